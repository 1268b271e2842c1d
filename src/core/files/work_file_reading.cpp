#include "core/files/work_file_reading.h"

#include "core/files/work_file_codec.h"

#include <cstdint>
#include <span>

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

std::size_t MaxWorkFileBytes() {
    constexpr std::size_t photo = 3 + 2 * kMaxPhotoTracks + kMaxPhotoPositions;
    constexpr std::size_t sample = 1 + 3 * kMaxPieces + 1 + 1 + kMaxSampleNameCharacters;
    constexpr std::size_t ints
        = 2 + kMaxPhotos * photo + 3 + 1 + kMaxStudentNameCharacters + 1 + (kMaxStoredSamples + 1) * sample;
    return ints * kIntBytes;
}

WorkFileLoad WorkFileFromFile(const FileRead& file) {
    using Found = FileRead::Status;
    const std::size_t limit = MaxWorkFileBytes();
    const auto tooLong = [&] {
        return Refused(
            "The file is longer than the largest work file (" + std::to_string(limit) + " bytes).");
    };
    switch (file.status) {
    case Found::Missing:
        return Refused("The file does not exist.");
    case Found::Unreadable:
        return Refused("The file cannot be read (no permission).");
    case Found::Folder:
        return Refused("It is a folder, not a work file.");
    case Found::NotRegular:
        return Refused("It is not a regular file.");
    case Found::TooLarge:
        return tooLong();
    case Found::ReadFailed:
        return Refused("The file cannot be read.");
    case Found::Read:
        break;
    }
    // The cap holds whoever read the file.
    if (file.bytes.size() > limit) return tooLong();
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());

    DecodedWorkFile decoded = DecodeWorkFile(bytes);
    if (!decoded.contents) return Refused(WorkFileProblemText(decoded.problem));
    if (std::optional<std::string> identity = IdentityProblem(*decoded.contents)) return Refused(*identity);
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
