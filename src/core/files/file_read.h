#pragma once

// What reading a whole file found, as plain data. The platform's reader
// (facade/file_reading.h) fills it in and the core's checks of set-up and
// work files start from it, so that the core itself makes no file system
// call and builds the same on every platform.

#include <string>

namespace bandex {

struct FileRead {
    // Unreadable: the file could not be opened (no permission, for one);
    // ReadFailed: it was opened but reading it failed part way; TooLarge:
    // it holds more than the reader was allowed to read.
    enum class Status { Read, Missing, Unreadable, Folder, NotRegular, TooLarge, ReadFailed };
    Status status = Status::Unreadable;
    std::string bytes; // the whole file when Read, empty otherwise
    // The system's error number when Unreadable or ReadFailed (0 when it
    // gave none), so that messages can say what stood in the way: a loop of
    // symbolic links or a path through a file is not a missing permission.
    int error = 0;
};

} // namespace bandex
