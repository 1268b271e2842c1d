#pragma once

// The one way the program writes files: the work file, the set-up store,
// the answers file, exported pictures and printed PDFs. Every write either
// completes or changes nothing, and says which:
// - a whole file goes to a temporary file beside it; every write and the
//   final flush to the disk are checked, and only then does it replace the
//   file of that name, which a failure leaves byte for byte as it was;
// - bytes added to the end of a file are taken back when any of them could
//   not be written, so the file keeps exactly what it held.
// Only regular files are written: a folder, a pipe or a device at the path
// is refused, never waited on. Qt-free: the logic includes it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bandex {

// Nothing when the file at path now holds exactly these bytes; otherwise
// why not, as a phrase for a message ("the disk is full", "no permission").
std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text);

// Nothing when the bytes were added to the end of the file at path, which
// must exist already (appending would otherwise start a file holding only
// the newest part); otherwise why not.
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes);

// True when a regular file stands at path (followed through symbolic
// links): a write there may add to it or replace it.
bool RegularFileExists(const std::string& path);

// A file that grows past the account's limit on file sizes (a quota) makes
// the system send SIGXFSZ, which by default ends the program at once and
// loses the work. Ignored, the write fails instead (EFBIG) and is reported
// like a full disk. main calls this before anything else, so the command
// line's output fails the same way; every write above makes sure of it too.
void IgnoreFileSizeLimitSignal();

// A test's way to make writes fail as a full disk would, and to see what was
// written. The program installs none; ResetProgramState removes it.
enum class WriteStage {
    Open, // the temporary file, or the file appended to, is about to be opened
    Bytes, // a run of bytes is about to be written (`done` of `total` written so far)
    Flush, // everything is written; it is about to be flushed to the disk
    Replace, // the temporary file is about to take the place of the file
};

struct WriteStep {
    std::string path;
    bool appending = false;
    WriteStage stage = WriteStage::Open;
    std::size_t done = 0;
    std::size_t total = 0;
};

class WriteFaults {
public:
    virtual ~WriteFaults() = default;
    // A reason makes this step fail (a failing run of bytes first writes part
    // of itself, as a disk that fills up does); nothing lets it go on.
    virtual std::optional<std::string> before(const WriteStep& step) = 0;
    // The write completed: the file now holds `bytes`, or ends with them.
    virtual void completed(const std::string& path, bool appended, std::span<const std::uint8_t> bytes) = 0;
};

// Installs the faults (nullptr: none). The caller keeps ownership.
void SetWriteFaults(WriteFaults* faults);

} // namespace bandex
