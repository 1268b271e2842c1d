#pragma once

// The instructor's set-up values: indexed strings of group 1041, by index,
// and the checksum that guards them. Their defaults are in the string table;
// the set-up store overrides them.

#include <cstdint>

namespace bandex::parameter {

inline constexpr int32_t kGroup = 1041;

// The nine exercise parameters.
inline constexpr int32_t kSequenceLength = 1; // bottom of the range, in kb
inline constexpr int32_t kSiteSpacing = 2; // minimum bases between sites
inline constexpr int32_t kCircularPercent = 3; // probability of a circular sequence
inline constexpr int32_t kRunVariability = 4; // variability between gel runs, in percent
inline constexpr int32_t kNoFragments = 5; // "1": the Workbench menu without the gel cutter
inline constexpr int32_t kFullGelsOnly = 6; // "1": only full gels are run
inline constexpr int32_t kShowAnswers = 7; // "1": students may show their own map
inline constexpr int32_t kNoTutorial = 8; // "1": no tutorial
inline constexpr int32_t kNoTrial = 9; // "1": no trial, and no Trial menu

// The hash of the instructor's password, which is also the class's seed offset.
inline constexpr int32_t kPasswordHash = 10;

// The checksum of the ten values (1041, 1..10) is kept as (1038, 3).
inline constexpr int32_t kChecksumGroup = 1038;
inline constexpr int32_t kChecksumIndex = 3;

// The instructor's choice "Students may save and reopen their work" ("1" yes,
// "0" or no record no), a record of the same group kept outside the ten
// checksummed values and the string table, so a store written before the
// choice existed stays valid and means no.
inline constexpr int32_t kStudentsMaySave = 11;
// The instructor's choice whether the sizes window is offered, kept the same
// way: "0" switches it off; no record (or any other text) leaves it on.
inline constexpr int32_t kSizesWindowOffered = 12;
// The lab's lock, kept the same way: "1" in the lab's set-up file (the
// computer's own place, fixed when Bandex is installed) makes that file the
// only set-up of the computer; anywhere else, or any other text, no lock.
inline constexpr int32_t kLabLock = 13;

} // namespace bandex::parameter
