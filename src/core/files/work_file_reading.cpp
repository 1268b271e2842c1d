#include "core/files/work_file_reading.h"

#include "core/files/file_error_text.h"
#include "core/files/regular_file.h"
#include "core/files/work_file_codec.h"
#include "core/files/work_file_trailer.h"

#include <cerrno>
#include <cstdint>
#include <vector>

namespace bandex {
namespace {

constexpr std::size_t kIntBytes = 4;
constexpr int32_t kLowestStudentNumber = 1000;
constexpr int32_t kHighestStudentNumber = 9999;
constexpr int32_t kHighestTrialNumber = 32766;

WorkFileLoad Refused(std::string problem) {
    return { std::nullopt, std::move(problem) };
}

} // namespace

std::size_t MaxWorkFileLayoutBytes() {
    constexpr std::size_t photo = 3 + 2 * kMaxPhotoTracks + kMaxPhotoPositions;
    constexpr std::size_t sample = 1 + 3 * kMaxPieces + 1 + 1 + kMaxSampleNameCharacters;
    constexpr std::size_t ints
        = 2 + kMaxPhotos * photo + 3 + 1 + kMaxStudentNameCharacters + 1 + (kMaxStoredSamples + 1) * sample;
    return ints * kIntBytes;
}

std::size_t MaxWorkFileBytes() {
    return MaxWorkFileLayoutBytes() + kWorkFileTrailerBytes;
}

WorkFileLoad LoadWorkFile(const std::string& path, int32_t seedOffset) {
    using Opened = OpenedForReading::Status;
    const OpenedForReading opened = OpenRegularFile(path);
    switch (opened.status) {
    case Opened::Missing:
        return Refused("The file does not exist.");
    case Opened::Unreadable:
        return Refused("The file cannot be read (" + FileErrorText(opened.error) + ").");
    case Opened::Folder:
        return Refused("It is a folder, not a work file.");
    case Opened::NotRegular:
        return Refused("It is not a regular file.");
    case Opened::Open:
        break;
    }
    const std::size_t limit = MaxWorkFileBytes();
    const auto tooLong = [&] {
        return Refused(
            "The file is longer than the largest work file (" + std::to_string(limit) + " bytes).");
    };
    if (opened.size < 0 || static_cast<std::uint64_t>(opened.size) > limit) return tooLong();

    // One byte more than the limit is asked for, so a file that grew since it was measured is caught.
    std::vector<std::uint8_t> bytes(limit + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ReadSome(
            opened.file.get(), reinterpret_cast<char*>(bytes.data() + filled), bytes.size() - filled);
        if (n < 0) return Refused("The file cannot be read (" + FileErrorText(errno) + ").");
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > limit) return tooLong();
    bytes.resize(filled);
    return ReadWorkFileBytes(bytes, seedOffset);
}

WorkFileLoad ReadWorkFileBytes(std::span<const std::uint8_t> bytes, int32_t seedOffset) {
    const WorkFileParts parts = SplitWorkFileTrailer(bytes);
    if (parts.damage) return Refused(WorkFileProblemText(*parts.damage));
    DecodedWorkFile decoded = DecodeWorkFile(parts.layout);
    if (!decoded.contents) return Refused(WorkFileProblemText(decoded.problem));
    if (std::optional<std::string> identity = IdentityProblem(*decoded.contents)) return Refused(*identity);
    // Its molecules are not this set-up's: the photographs and samples would
    // lie on another molecule than the one they were made from.
    if (parts.seedOffset && *parts.seedOffset != seedOffset)
        return Refused(
            "It was saved under another class set-up, which gives every student another molecule.");
    return { std::move(decoded.contents), {} };
}

std::optional<std::string> IdentityProblem(const WorkFileContents& contents) {
    if (contents.studentNumber < kLowestStudentNumber || contents.studentNumber > kHighestStudentNumber)
        return "The student number is " + std::to_string(contents.studentNumber) + "; it must be "
            + std::to_string(kLowestStudentNumber) + " to " + std::to_string(kHighestStudentNumber) + ".";
    if (contents.trial && (contents.trialNumber < 0 || contents.trialNumber > kHighestTrialNumber))
        return "The trial number is " + std::to_string(contents.trialNumber) + "; it must be 0 to "
            + std::to_string(kHighestTrialNumber) + ".";
    return std::nullopt;
}

} // namespace bandex
