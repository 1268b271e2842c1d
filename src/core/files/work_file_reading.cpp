/*
 * Turns the outcome of reading a file from disk into work file contents, or into a sentence saying
 * why the file is refused. WorkFileFromFile maps each read status to a message and caps the size.
 * ReadWorkFileBytes then splits off the trailer, decodes the layout, checks the identity and
 * compares the trailer's seed offset with the class's. These steps run in that order, so the first
 * one that fails gives the message. The size limits are worked out from the layout with every
 * count at its largest.
 */
#include "core/files/work_file_reading.h"

#include "core/bench/molecule_generation.h"
#include "core/files/file_error_text.h"
#include "core/files/work_file_codec.h"
#include "core/files/work_file_trailer.h"
#include "core/strings/aid_texts.h"

#include <cerrno>
#include <cstdint>
#include <span>

namespace bandex {
namespace {

constexpr std::size_t kIntBytes = 4;
constexpr int32_t kLowestStudentNumber = 1000;
constexpr int32_t kHighestStudentNumber = 9999;

// Group 610 of the aid texts: why a work file's identity is refused.
constexpr int32_t kRefusalTexts = 610;
constexpr int32_t kNotATrialNumber = 1;
constexpr int32_t kNoTrialsInThisClass = 2;

WorkFileLoad Refused(std::string problem) {
    return { std::nullopt, std::move(problem) };
}

} // namespace

// Two integers for the gel number and photograph count; per photograph three heading integers, a
// count and a flag per track and kMaxPhotoPositions positions; then three identity integers, the
// name's length and characters, the sample count, and per sample its piece count, three integers
// per piece, uses, name length and characters.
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

WorkFileLoad WorkFileFromFile(const FileRead& file, const WorkFileClass& forClass) {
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
        // Without the system's reason, opening failed for want of permission.
        return Refused(
            "The file cannot be read (" + FileErrorText(file.error != 0 ? file.error : EACCES) + ").");
    case Found::Folder:
        return Refused("It is a folder, not a work file.");
    case Found::NotRegular:
        return Refused("It is not a regular file.");
    case Found::TooLarge:
        return tooLong();
    case Found::ReadFailed:
        if (file.error == 0) return Refused("The file cannot be read.");
        return Refused("The file cannot be read (" + FileErrorText(file.error) + ").");
    case Found::Read:
        break;
    }
    // The cap holds whoever read the file.
    if (file.bytes.size() > limit) return tooLong();
    return ReadWorkFileBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()), forClass);
}

WorkFileLoad ReadWorkFileBytes(std::span<const std::uint8_t> bytes, const WorkFileClass& forClass) {
    const WorkFileParts parts = SplitWorkFileTrailer(bytes);
    if (parts.damage) return Refused(WorkFileProblemText(*parts.damage));
    DecodedWorkFile decoded = DecodeWorkFile(parts.layout);
    if (!decoded.contents) return Refused(WorkFileProblemText(decoded.problem));
    if (std::optional<std::string> identity = IdentityProblem(*decoded.contents, forClass.trialsAllowed))
        return Refused(*identity);
    // Its molecules are not this set-up's: the photographs and samples would
    // lie on another molecule than the one they were made from.
    if (parts.seedOffset && *parts.seedOffset != forClass.seedOffset)
        return Refused(
            "It was saved under another class set-up, which gives every student another molecule.");
    return { std::move(decoded.contents), {} };
}

std::optional<std::string> IdentityProblem(const WorkFileContents& contents, bool trialsAllowed) {
    if (contents.studentNumber < kLowestStudentNumber || contents.studentNumber > kHighestStudentNumber)
        return "The student number is " + std::to_string(contents.studentNumber) + "; it must be "
            + std::to_string(kLowestStudentNumber) + " to " + std::to_string(kHighestStudentNumber) + ".";
    // A student's file passes on its number alone; only trial files go on to the trial checks.
    if (!contents.trial) return std::nullopt;
    if (!IsTrialNumber(contents.trialNumber))
        return FillIn(AidText(kRefusalTexts, kNotATrialNumber), { std::to_string(contents.trialNumber) });
    if (!trialsAllowed) return AidText(kRefusalTexts, kNoTrialsInThisClass);
    return std::nullopt;
}

} // namespace bandex
