// Reading a work file from disk: what stands at the path, the file's size
// and the identity it names are checked before the contents are handed on.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "files/work_file_examples.h"
#include "support/unprivileged.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

namespace fs = std::filesystem;

class WorkFileReading : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path()
            / ("bandex-work-file-reading-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder;
};

// The largest example, with a name of 20 characters even on the whole
// molecule's entry, which the file has room for too.
WorkFileContents FullestContents() {
    WorkFileContents contents = test_support::LargestContents();
    contents.samples.samples[0].name = std::string(kMaxSampleNameCharacters, 'w');
    return contents;
}

TEST_F(WorkFileReading, TheLargestFileIsExactlyTheSizeLimitAndIsRead) {
    const EncodedWorkFile largest = EncodeWorkFile(FullestContents());
    ASSERT_FALSE(largest.problem);
    EXPECT_EQ(largest.bytes.size(), MaxWorkFileBytes());
    const WorkFileLoad load = LoadWorkFile(Write("largest", largest.bytes));
    ASSERT_TRUE(load.contents) << load.problem;
    EXPECT_EQ(*load.contents, FullestContents());
}

TEST_F(WorkFileReading, WhatIsNoWorkFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> ann = EncodeWorkFile(test_support::AnnContents()).bytes;
    std::vector<std::uint8_t> longer = EncodeWorkFile(FullestContents()).bytes;
    longer.insert(longer.end(), { 0, 0, 0, 0 });
    std::vector<std::uint8_t> annTruncated(ann.begin(), ann.end() - 6);
    std::vector<std::uint8_t> annTrailing = ann;
    annTrailing.push_back(7);

    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder / "a folder");

    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        { (folder / "missing").string(), "The file does not exist." },
        { (folder / "a folder").string(), "It is a folder, not a work file." },
        { pipe.string(), "It is not a regular file." },
        { Write("empty", {}), "The file ends before gel number (byte 0)." },
        { Write("cut", annTruncated), "The file ends inside sample 0, uses (byte 168)." },
        { Write("trailing", annTrailing), "The file goes on for 1 byte after the last sample (byte 176)." },
        { Write("longer", longer),
            "The file is longer than the largest work file (" + std::to_string(MaxWorkFileBytes())
                + " bytes)." },
    };
    for (const auto& c : cases) {
        const WorkFileLoad load = LoadWorkFile(c.path);
        EXPECT_FALSE(load.contents) << c.path;
        EXPECT_EQ(load.problem, c.problem) << c.path;
    }
}

TEST_F(WorkFileReading, AnUnreadableFileIsRefused) {
    test_support::AsUnprivilegedUser({ folder.string() }, [&] {
        const std::string path = Write("locked", EncodeWorkFile(test_support::AnnContents()).bytes);
        fs::permissions(path, fs::perms::none);
        const WorkFileLoad load = LoadWorkFile(path);
        EXPECT_FALSE(load.contents);
        EXPECT_EQ(load.problem, "The file cannot be read (no permission).");
    });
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
