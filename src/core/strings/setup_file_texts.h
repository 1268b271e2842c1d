#pragma once

// The texts about the class's set-up file (resources/strings/setup_file_texts.txt,
// group 1042): why a file is refused, and the lab's lock. The workbench and the
// command line word a refused file alike from these.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bandex {

namespace setup_file_text {

inline constexpr std::string_view kResource = "strings/setup_file_texts.txt";
inline constexpr int32_t kGroup = 1042;

// What is wrong with a file; each follows the file's name.
inline constexpr int32_t kMissing = 1;
inline constexpr int32_t kUnreadable = 2;
inline constexpr int32_t kFolder = 3;
inline constexpr int32_t kNotRegular = 4;
inline constexpr int32_t kTooLarge = 5; // %1 the largest size in bytes
inline constexpr int32_t kNoRecords = 6;
inline constexpr int32_t kNotARecord = 7; // %1 the line's number, %2 the line quoted
inline constexpr int32_t kHashNotANumber = 8; // the same
inline constexpr int32_t kChecksumNotANumber = 9; // the same
inline constexpr int32_t kTooManyRecords = 10; // %1 the records in the file, %2 the store's room
inline constexpr int32_t kValuesEdited = 11;

// The whole message: %1 the file, %2 what is wrong with it.
inline constexpr int32_t kRefusedAtStart = 20; // in the workbench's window, which then closes
inline constexpr int32_t kRefusedOnCommandLine = 21; // after "bandex COMMAND: "

// A computer whose set-up is the lab's: %1 the lab's set-up file.
inline constexpr int32_t kLabsSetUpNotChanged = 30; // the set-up flow's Go on or Reset
inline constexpr int32_t kLabsSetUpNamedFileUnused = 31; // the workbench started with --setup

} // namespace setup_file_text

// The text of index in group 1042 with "%1", "%2", ... filled in by values;
// empty when there is none.
std::string SetupFileText(int32_t index, std::initializer_list<std::string_view> values = {});

// A message for a window: the text of index with the file's path as "%1" and
// detail as "%2", in at most 255 bytes; a path too long for the room left
// loses its middle, never the rest of the message.
std::string SetupFileMessage(int32_t index, std::string_view path, std::string_view detail = {});

} // namespace bandex
