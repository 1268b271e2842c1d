#pragma once

// Checking a set-up store file, for the workbench and the command line alike:
// one verdict on every file, so the command line answers for exactly the
// set-up the workbench runs with. A set-up file must be a regular file (a
// folder, a device or a pipe could stand where it belongs), no larger than a
// store the program writes, holding at least one set-up record, no damaged
// record line (see CheckSetupStoreText: lines that do not look like records
// are notes), no more records than the store holds, and values that match
// their checksum. Anything else is refused whole, so a class never runs on a
// set-up that is not the one the instructor meant. The file is read by the
// platform's reader (facade/file_reading.h, at most kSetupStoreMaxBytes);
// this checks what it found.

#include "core/files/file_read.h"

#include <cstddef>
#include <string>

namespace bandex {

// 200 records of at most 255 characters each fit many times over.
constexpr std::size_t kSetupStoreMaxBytes = 1 << 20;

struct SetupStoreRead {
    // NotRecords: a damaged record line; NoRecords: nothing but notes and
    // blank lines; TooManyRecords: more than the override store holds;
    // ValuesEdited: the values (1041, 1..10) do not match their checksum.
    enum class Status {
        Read,
        Missing,
        Unreadable,
        NotAFile,
        TooLarge,
        NotRecords,
        NoRecords,
        TooManyRecords,
        ValuesEdited
    };
    Status status = Status::Unreadable;
    std::string text; // the whole file when read
    std::string problem; // when refused: what is wrong, to follow the file's name in a message
    // The file holds the lab's lock (S1041/13/1): where it is the lab's
    // set-up file, it is the only set-up of the computer.
    bool labLock = false;
};

// What the reading of a set-up file found, checked: its text when it is a
// set-up store, otherwise why not.
SetupStoreRead SetupStoreFromFile(FileRead file);

} // namespace bandex
