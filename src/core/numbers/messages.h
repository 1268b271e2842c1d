#pragma once

// The messages and run-time captions of the program: indexed strings of
// group 600, by index. Their texts are in the string table
// (resources/strings/string_table.txt); the program fetches them by these
// names. Index 31 is not used.

#include <cstdint>

namespace bandex::message {

inline constexpr int32_t kGroup = 600;

// The heading of a map on the screen.
inline constexpr int32_t kTrialSequence = 1; // "TRIAL SEQUENCE", in the answers file's map too
inline constexpr int32_t kNameCaption = 2; // "Name"
inline constexpr int32_t kNumberCaption = 3; // "Number"
inline constexpr int32_t kSequenceLengthCaption = 4; // "Sequence length"

// Captions of the Trial and Answers menu items, each with its Alt letter.
inline constexpr int32_t kShowMap = 5; // "&Show map", when a trial starts
inline constexpr int32_t kEndTrial = 6; // "&End trial"
inline constexpr int32_t kNewSequence = 7; // "&New sequence"
inline constexpr int32_t kStartTrial = 22; // "&Start trial", when a trial ends
inline constexpr int32_t kHideMap = 29; // "&Hide map"
inline constexpr int32_t kShowMapAgain = 30; // "&Show map", once the map is hidden

// The answers file.
inline constexpr int32_t kSaveAnswersTo = 8; // "Save answers to"
inline constexpr int32_t kAnswersFileName = 9; // "Answers", the name first offered
inline constexpr int32_t kStudentNameCaption = 10; // "Student Name:"
inline constexpr int32_t kStudentNumberCaption = 11; // "Student No."
inline constexpr int32_t kLengthCaption = 12; // "Length ="
inline constexpr int32_t kCircular = 13; // "CIRCULAR"
inline constexpr int32_t kLinear = 14; // "LINEAR"

// Photographs.
inline constexpr int32_t kNoRoomForPhotos = 15; // "No more room for photos.  Discard one or more first"
inline constexpr int32_t kSavedAsGelPhoto = 16; // "Saved as gel photo", then the gel number
inline constexpr int32_t kPhotoOfGel = 17; // "Photo of gel", then the gel number: the window's title

// Cut DNA and loading.
inline constexpr int32_t kNoMoreThanTwoEnzymes = 18; // "No more than 2 enzymes"
inline constexpr int32_t kNoDnaSelected = 19; // "No DNA selected"
inline constexpr int32_t kWholeDna = 20; // "Whole DNA": the name of the whole molecule's sample
inline constexpr int32_t kMovePipetteToSlot = 25; // "Click on pipette and move it to an empty slot"

// The gel cutter.
inline constexpr int32_t kNoMoreSamples = 21; // "Sorry!  No more samples possible"
inline constexpr int32_t kCannotCutMarker = 23; // "Can't cut out marker DNA"
inline constexpr int32_t kCannotCutPartial = 24; // "Sorry.  Can't cut out partially digested fragments"
inline constexpr int32_t kMoveCutterOverFragment
    = 26; // "Move the cutter over the fragment you wish to cut out"
inline constexpr int32_t kNotEnoughDna = 27; // "Not enough DNA there for a sample"
inline constexpr int32_t kNoDnaThere = 28; // "No DNA there!  Move cutter over a fragment"

// The map options.
inline constexpr int32_t kNominateAnEnzyme = 32; // "You need to nominate at least one enzyme"

// The first pour dialog's advice.
inline constexpr int32_t kPourOrCheckAnswers
    = 33; // "You can start this exercise by pouring a gel.  ..." (trial mode)
inline constexpr int32_t kPourFirst = 35; // "You should start by pouring a gel."

// The instructor's set-up and the session's start.
inline constexpr int32_t kPasswordNotLost = 34; // "Please be sure that the password is not lost"
inline constexpr int32_t kSetupFileLocation = 36; // where the set-up file must be (not shown by this program)
inline constexpr int32_t kStartWithTrial = 37; // "Start with a trial?"

} // namespace bandex::message
