#pragma once

// Checking a work file read from disk, whole, before anything of the session
// is touched: a path that is not a regular file, a file longer than the
// largest work file, and bytes the codec refuses all come back as a problem to
// show. The file is read by the platform's reader (facade/file_reading.h, at
// most MaxWorkFileBytes()); this checks and decodes what it found.

#include "core/files/file_read.h"
#include "core/files/work_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace bandex {

// The size of the largest layout: 20 photographs of 7 tracks and 1199
// positions, a name of 255 characters and 19 stored samples with names of 20
// characters.
std::size_t MaxWorkFileLayoutBytes();
// The largest work file the program writes: the largest layout and its
// trailer. A longer file is refused unread.
std::size_t MaxWorkFileBytes();

// What the class in use allows a work file to bring back.
struct WorkFileClass {
    int32_t seedOffset = 0; // the seed offset of the class's set-up
    bool trialsAllowed = true; // the class offers trial sequences
};

struct WorkFileLoad {
    std::optional<WorkFileContents> contents; // nothing when refused
    std::string problem; // why, as a sentence, e.g. "The file ends before sample 0, uses (byte 88)."
};

// Decodes what the reading of a work file found (see ReadWorkFileBytes); a
// file that could not be read is refused with the reason the reader gave.
WorkFileLoad WorkFileFromFile(const FileRead& file, const WorkFileClass& forClass);

// The contents of a whole file's bytes: a trailer whose check fails, a layout
// the codec refuses, an identity the class does not allow, and a trailer
// that names another set-up's seed offset than the class's are refused. A
// file without a trailer is the layout alone.
WorkFileLoad ReadWorkFileBytes(std::span<const std::uint8_t> bytes, const WorkFileClass& forClass);

// The identity a file restores must be one the program can rebuild a
// molecule from: a student number of 1000..9999, and in a trial a trial
// number (never a student's number: a "trial" on it would show that
// student's true map), in a class that offers trials. The problem as a
// sentence, or nothing.
std::optional<std::string> IdentityProblem(const WorkFileContents& contents, bool trialsAllowed);

} // namespace bandex
