#pragma once

// Checking a set-up store file, for the workbench and the command line alike:
// it must be a regular file (a folder, a device or a pipe could stand where it
// belongs), no larger than a store the program writes, and holding at least
// one set-up record and no damaged one (lines that do not begin with "S" or
// "T" are notes and are ignored). Anything else is refused whole, so a class
// never runs on a set-up that is not the one the instructor meant. The file
// is read by the platform's reader (facade/file_reading.h, at most
// kSetupStoreMaxBytes); this checks what it found.

#include "core/files/file_read.h"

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

// What the reading of a set-up file found, checked: its text when it is a
// set-up store, otherwise why not.
SetupStoreRead SetupStoreFromFile(FileRead file);

} // namespace bandex
