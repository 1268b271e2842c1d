// The one reader of set-up files: what it reads and what it refuses.

#include "core/strings/setup_store_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

using Status = SetupStoreRead::Status;

class SetupStoreReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path()
            / ("bandex_reader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    std::filesystem::path dir_;
};

TEST_F(SetupStoreReaderTest, RecordsBlankLinesAndNotesAreReadWhole) {
    for (const std::string& text : { std::string("S1041/3/60"),
             std::string("S1041/3/60\r\n\r\nT300/1/2\n \t\r\n"), std::string("\xEF\xBB\xBFS1041/3/60\n"),
             std::string("Class 3B\r\nS1041/3/60\r\n# spring\r\nS1041/4/0\r\n"),
             std::string("[Bandex]\r\nS1041/1/12\r\n"),
             std::string("S1041/1/12\n" + std::string(100, 'x')) }) {
        const SetupStoreRead read = ReadSetupStoreText(Write("setup.txt", text));
        EXPECT_EQ(read.status, Status::Read) << text << ": " << read.problem;
        EXPECT_EQ(read.text, text);
        EXPECT_TRUE(read.problem.empty());
    }
}

TEST_F(SetupStoreReaderTest, WhatIsNoSetUpFileIsRefusedWithoutWaitingOrReadingOn) {
    std::filesystem::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    const std::string records = "S1041/1/12\n";
    std::string big;
    while (big.size() <= kSetupStoreMaxBytes) big += records;
    const struct {
        std::string path;
        Status status;
        std::string problem;
    } cases[] = {
        { (dir_ / "absent.txt").string(), Status::Missing, "does not exist" },
        { (dir_ / "folder").string(), Status::NotAFile, "is a folder, not a set-up file" },
        { (dir_ / "fifo").string(), Status::NotAFile, "is not a regular file" },
        { "/dev/null", Status::NotAFile, "is not a regular file" },
        { "/dev/zero", Status::NotAFile, "is not a regular file" },
        { Write("big.txt", big), Status::TooLarge, "too large for a set-up file" },
        { Write("damaged.txt", "S1041/1/12\n\nSunday\n"), Status::NotRecords,
            "is not a set-up file: line 3, \"Sunday\", is not a set-up record" },
        { Write("ini.txt", "[Bandex]\r\nS1041/1\r\n"), Status::NotRecords, "line 2, \"S1041/1\"" },
        { Write("long.txt", "S1041/1/12\nT" + std::string(100, 'x')), Status::NotRecords,
            "line 2, \"T" + std::string(39, 'x') + "...\"" },
        { Write("empty.txt", ""), Status::NoRecords, "holds no set-up records" },
        { Write("notes.txt", "\xEF\xBB\xBF# set up on Monday\r\n\r\nnothing else\r\n"), Status::NoRecords,
            "holds no set-up records" },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = ReadSetupStoreText(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.path << ": " << read.problem;
        EXPECT_TRUE(read.text.empty()) << c.path;
    }
}

} // namespace
} // namespace bandex
