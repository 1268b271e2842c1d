// Checking a work file read from disk: what stood at the path, the file's
// size and the identity it names are checked before the contents are handed
// on. Reading real paths (pipes, folders, permissions) is the facade's
// reader's, tested with it.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "files/work_file_examples.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using Found = FileRead::Status;
using test_support::FullestContents;

FileRead ReadBytes(const std::vector<std::uint8_t>& bytes) {
    return { Found::Read, std::string(bytes.begin(), bytes.end()) };
}

TEST(WorkFileCheck, TheLargestFileIsExactlyTheSizeLimitAndIsTaken) {
    const EncodedWorkFile largest = EncodeWorkFile(FullestContents());
    ASSERT_FALSE(largest.problem);
    EXPECT_EQ(largest.bytes.size(), MaxWorkFileBytes());
    const WorkFileLoad load = WorkFileFromFile(ReadBytes(largest.bytes));
    ASSERT_TRUE(load.contents) << load.problem;
    EXPECT_EQ(*load.contents, FullestContents());
}

TEST(WorkFileCheck, WhatIsNoWorkFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> ann = EncodeWorkFile(test_support::AnnContents()).bytes;
    std::vector<std::uint8_t> longer = EncodeWorkFile(FullestContents()).bytes;
    longer.insert(longer.end(), { 0, 0, 0, 0 });
    std::vector<std::uint8_t> annTruncated(ann.begin(), ann.end() - 6);
    std::vector<std::uint8_t> annTrailing = ann;
    annTrailing.push_back(7);
    const std::string tooLong
        = "The file is longer than the largest work file (" + std::to_string(MaxWorkFileBytes()) + " bytes).";

    const struct {
        FileRead file;
        std::string problem;
    } cases[] = {
        { { Found::Missing, {} }, "The file does not exist." },
        { { Found::Unreadable, {} }, "The file cannot be read (no permission)." },
        { { Found::ReadFailed, {} }, "The file cannot be read." },
        { { Found::Folder, {} }, "It is a folder, not a work file." },
        { { Found::NotRegular, {} }, "It is not a regular file." },
        { { Found::TooLarge, {} }, tooLong },
        // A reader that allowed more than the limit is held to it all the same.
        { ReadBytes(longer), tooLong },
        { ReadBytes({}), "The file ends before gel number (byte 0)." },
        { ReadBytes(annTruncated), "The file ends inside sample 0, uses (byte 168)." },
        { ReadBytes(annTrailing), "The file goes on for 1 byte after the last sample (byte 176)." },
    };
    for (const auto& c : cases) {
        const WorkFileLoad load = WorkFileFromFile(c.file);
        EXPECT_FALSE(load.contents) << c.problem;
        EXPECT_EQ(load.problem, c.problem);
    }
}

TEST(WorkFileIdentity, OnlyNumbersAMoleculeCanBeRebuiltFromAreAccepted) {
    const struct {
        int32_t student;
        bool trial;
        int32_t trialNumber;
        std::optional<std::string> problem;
    } cases[] = {
        { 1000, false, 0, std::nullopt },
        { 9999, false, -5, std::nullopt }, // the trial number means nothing outside a trial
        { 999, false, 0, "The student number is 999; it must be 1000 to 9999." },
        { 10000, true, 3, "The student number is 10000; it must be 1000 to 9999." },
        { 1402, true, 32766, std::nullopt },
        { 1402, true, 32767, "The trial number is 32767; it must be 0 to 32766." },
        { 1402, true, -1, "The trial number is -1; it must be 0 to 32766." },
    };
    for (const auto& c : cases) {
        WorkFileContents contents = test_support::AnnContents();
        contents.studentNumber = c.student;
        contents.trial = c.trial;
        contents.trialNumber = c.trialNumber;
        EXPECT_EQ(IdentityProblem(contents), c.problem) << c.student << " " << c.trialNumber;
    }
}

} // namespace
} // namespace bandex
