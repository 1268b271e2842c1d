#pragma once

// Reading a set-up store file, for the workbench and the command line alike:
// it must be a regular file (a folder, a device or a pipe could stand where it
// belongs), no larger than a store the program writes, and holding at least
// one set-up record and no damaged one (lines that do not begin with "S" or
// "T" are notes and are ignored). Anything else is refused whole, so a class
// never runs on a set-up that is not the one the instructor meant.

#include <cstddef>
#include <string>

namespace bandex {

// 200 records of at most 255 characters each fit many times over.
constexpr std::size_t kSetupStoreMaxBytes = 1 << 20;

struct SetupStoreRead {
    // NotRecords: a damaged record line; NoRecords: nothing but notes and blank lines.
    enum class Status { Read, Missing, Unreadable, NotAFile, TooLarge, NotRecords, NoRecords };
    Status status = Status::Unreadable;
    std::string text; // the whole file when read
    std::string problem; // when refused: what is wrong, to follow the file's name in a message
};

// Reads the file at path without ever waiting on it (a pipe with no writer is
// refused, not waited for) and without reading more than the size cap.
SetupStoreRead ReadSetupStoreText(const std::string& path);

} // namespace bandex
