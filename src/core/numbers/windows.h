#pragma once

// The number of every window of the program: the number by which the logic
// opens, runs and closes it, and the Tag its layout carries in the window
// catalogue (resources/windows/catalogue.txt).

#include <cstdint>

namespace bandex::window {

inline constexpr int32_t kMain = 753; // the workbench, open for the whole run

inline constexpr int32_t kAbout = 200;
inline constexpr int32_t kQuitConfirm = 221;
inline constexpr int32_t kSaveBeforeLeaving = 223; // Save, Don't save, Cancel
inline constexpr int32_t kMarkerChoice = 232;

// The instructor's set-up.
inline constexpr int32_t kPasswordEntry = 299;
inline constexpr int32_t kControlMode = 300;
inline constexpr int32_t kPasswordDialog = 301;
inline constexpr int32_t kDefaultsOrChange = 310;
inline constexpr int32_t kConfirmSetupChanges = 320;
inline constexpr int32_t kConfirmSetupNoChanges = 321;
inline constexpr int32_t kSetupFinished = 325;
inline constexpr int32_t kParameters = 330;
inline constexpr int32_t kSaveInstructions = 335;
inline constexpr int32_t kInstructionsText = 350;

// Opening the session.
inline constexpr int32_t kWelcome = 400;
inline constexpr int32_t kWelcomeVariant = 401;
inline constexpr int32_t kOpenSavedNotice = 405;
inline constexpr int32_t kOpening = 410; // name or number entry
inline constexpr int32_t kStart = 411;
inline constexpr int32_t kNumberAsName = 412; // a number typed into the name field
inline constexpr int32_t kSavedFileOpened = 420;
inline constexpr int32_t kConfirmRestart = 422;

// Trial mode.
inline constexpr int32_t kConfirmTrial = 500;
inline constexpr int32_t kNewSequenceNotice = 501;
inline constexpr int32_t kConfirmNewTrial = 502;
inline constexpr int32_t kConfirmEndTrial = 520;
inline constexpr int32_t kTrialEndedUnknownNext = 521;
inline constexpr int32_t kTrialEndedNewName = 522;
inline constexpr int32_t kTrialOrUnknown = 701;

// Tutorial and help screens.
inline constexpr int32_t kTutorialFirst = 601;
inline constexpr int32_t kTutorialSecond = 602;
inline constexpr int32_t kHelp = 901;
inline constexpr int32_t kHelpScreenFirst = 902;
inline constexpr int32_t kHelpScreenLast = 906;

// The workbench dialogs.
inline constexpr int32_t kFirstPour = 730;
inline constexpr int32_t kLaterPour = 731;
inline constexpr int32_t kThrowOutGel = 732;
inline constexpr int32_t kCutWithList = 733;
inline constexpr int32_t kCutWholeDna = 734;
inline constexpr int32_t kMapEnzymes = 735;
inline constexpr int32_t kNameFragment = 736;
inline constexpr int32_t kRunGel = 739;
inline constexpr int32_t kThrowOutUnphotographed = 743;
inline constexpr int32_t kRetrievePhoto = 750;
inline constexpr int32_t kCutBeforePhoto = 751;
inline constexpr int32_t kPhotograph = 756; // stays open while a photograph is shown
inline constexpr int32_t kSizes = 757; // sizes from a marker, opened from the photograph; no modal run
inline constexpr int32_t kAnswersStudent = 758;
inline constexpr int32_t kAnswersFileThere = 759; // the answers file chosen is there: add to it or replace it
inline constexpr int32_t kThrowOutPhoto = 760;
inline constexpr int32_t kMap = 766; // shown and hidden without a modal run
inline constexpr int32_t kGelInfo = 768;
inline constexpr int32_t kMarkerPicture = 769;
inline constexpr int32_t kStudentNumber = 785;
inline constexpr int32_t kAnswersStart = 786;
inline constexpr int32_t kLargeFonts = 798;

} // namespace bandex::window
