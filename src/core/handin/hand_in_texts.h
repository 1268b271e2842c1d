#pragma once

// The texts about hand-ins and their grading (resources/strings/hand_in_texts.txt,
// group 1060): why a hand-in is refused, by line or as a whole, and the words
// of the command that grades a class's hand-ins.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bandex {

namespace hand_in_text {

inline constexpr std::string_view kResource = "strings/hand_in_texts.txt";
inline constexpr int32_t kGroup = 1060;

// What is wrong with a line; each follows "line N: ".
inline constexpr int32_t kNoHeading = 1;
inline constexpr int32_t kNoNumber = 2;
inline constexpr int32_t kNoForm = 3;
inline constexpr int32_t kNoLength = 4;
inline constexpr int32_t kBadNumber = 5; // %1 the value given
inline constexpr int32_t kBadForm = 6; // %1 the value given
inline constexpr int32_t kBadLength = 7; // %1 the longest length, %2 the value given
inline constexpr int32_t kEmptyName = 8;
inline constexpr int32_t kNameTooLong = 9; // %1 the most characters
inline constexpr int32_t kNotASite = 10;
inline constexpr int32_t kUnknownEnzyme = 11; // %1 the name given
inline constexpr int32_t kBadPosition = 12; // %1 the length, %2 the value given
inline constexpr int32_t kTooManySites = 13; // %1 the most sites, %2 the enzyme
inline constexpr int32_t kNotUtf8 = 14;

// What is wrong with the file as a whole; each follows its name.
inline constexpr int32_t kNoMap = 20;
inline constexpr int32_t kEndsBeforeNumber = 21;
inline constexpr int32_t kEndsBeforeForm = 22;
inline constexpr int32_t kEndsBeforeLength = 23;
inline constexpr int32_t kTooLarge = 24; // %1 the most bytes
inline constexpr int32_t kMissing = 25;
inline constexpr int32_t kUnreadable = 26;
inline constexpr int32_t kFolder = 27;
inline constexpr int32_t kNotRegular = 28;

// The whole message: %1 the file, then what is wrong with it (%2), or the
// line's number (%2) and what is wrong with that line (%3).
inline constexpr int32_t kFileRefused = 30;
inline constexpr int32_t kLineRefused = 31;

// The grading command.
inline constexpr int32_t kNameGivesOtherNumber = 40; // %1 the name's number
inline constexpr int32_t kNoHandInGiven = 41;
inline constexpr int32_t kBadTolerance = 42; // %1 the largest tolerance, %2 the value given
inline constexpr int32_t kHandInList = 43; // %1 the list's file
inline constexpr int32_t kEmptyHandInList = 44; // the same

} // namespace hand_in_text

// The text of index in group 1060 with "%1", "%2", ... filled in by values;
// empty when there is none.
std::string HandInText(int32_t index, std::initializer_list<std::string_view> values = {});

} // namespace bandex
