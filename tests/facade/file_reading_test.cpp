// The one reader of files, on real paths: whatever stands at a path is told
// apart before anything is read, a pipe is never waited on, no more is read
// than allowed; and the set-up and work files read through it.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_examples.h"
#include "core/files/work_file_reading.h"
#include "facade/file_reading.h"
#include "facade/setup_store_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

namespace fs = std::filesystem;
using Found = FileRead::Status;
using test_support::FullestContents;

// A folder of the test's own, with a pipe and a folder in it besides the files it writes.
class FileReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path()
            / ("bandex-file-reading-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "a folder");
        ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, std::string_view bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

using RegularFileReading = FileReadingTest;

TEST_F(RegularFileReading, WhatIsNoRegularFileIsToldApartWithoutWaitingOrReading) {
    const struct {
        std::string path;
        Found status;
    } cases[] = {
        { Path("missing"), Found::Missing },
        { Path("a folder"), Found::Folder },
        { Path("pipe"), Found::NotRegular },
        { "/dev/null", Found::NotRegular },
        { "/dev/zero", Found::NotRegular },
    };
    for (const auto& c : cases) {
        const FileRead read = ReadRegularFile(c.path, 100);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
        bool taken = false;
        EXPECT_EQ(ReadRegularFileInPieces(c.path,
                      [&](std::string_view) {
                          taken = true;
                          return true;
                      }),
            c.status)
            << c.path;
        EXPECT_FALSE(taken) << c.path;
    }
}

TEST_F(RegularFileReading, AFileIsReadWholeUpToItsCapAndRefusedPastIt) {
    const std::string bytes = std::string("a\0b\r\n\x1a", 6) + std::string(200000, 'z');
    const std::string path = Write("file", bytes);
    const FileRead exact = ReadRegularFile(path, bytes.size());
    EXPECT_EQ(exact.status, Found::Read);
    EXPECT_EQ(exact.bytes, bytes) << "every byte as it is, line ends and all";
    const FileRead over = ReadRegularFile(path, bytes.size() - 1);
    EXPECT_EQ(over.status, Found::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    const FileRead empty = ReadRegularFile(Write("empty", ""), 0);
    EXPECT_EQ(empty.status, Found::Read);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(RegularFileReading, PiecesComeInOrderUntilTheEndOrUntilTheReaderStops) {
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + "\n";
    const std::string path = Write("long", bytes);
    std::string joined;
    int pieces = 0;
    EXPECT_EQ(ReadRegularFileInPieces(path,
                  [&](std::string_view piece) {
                      joined += piece;
                      ++pieces;
                      return true;
                  }),
        Found::Read);
    EXPECT_EQ(joined, bytes);
    EXPECT_GT(pieces, 1) << "read a buffer at a time, not whole";

    int seen = 0;
    EXPECT_EQ(ReadRegularFileInPieces(path, [&](std::string_view) { return ++seen < 2; }), Found::Read);
    EXPECT_EQ(seen, 2);
}

TEST_F(RegularFileReading, AFileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::string path = Write("locked", "S1041/1/12\n");
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(ReadRegularFile(path, 100).status, Found::Unreadable);
    EXPECT_EQ(ReadRegularFileInPieces(path, [](std::string_view) { return true; }), Found::Unreadable);
}

using SetupStoreReading = FileReadingTest;

TEST_F(SetupStoreReading, RecordsAndBlankLinesAreReadWhole) {
    for (const std::string& text : { std::string(), std::string("S1041/3/60"),
             std::string("S1041/3/60\r\n\r\nT300/1/2\n \t\r\n"), std::string("\xEF\xBB\xBFS1041/3/60\n") }) {
        const SetupStoreRead read = ReadSetupStoreText(Write("setup.txt", text));
        EXPECT_EQ(read.status, SetupStoreRead::Status::Read) << text << ": " << read.problem;
        EXPECT_EQ(read.text, text);
        EXPECT_TRUE(read.problem.empty());
    }
}

// The check of the lines is the core's tests; here, that what stands at the
// path is refused without waiting and the cap holds on a real file.
TEST_F(SetupStoreReading, WhatIsNoSetUpFileIsRefusedWithoutWaitingOrReadingOn) {
    using Status = SetupStoreRead::Status;
    const std::string records = "S1041/1/12\n";
    std::string big;
    while (big.size() <= kSetupStoreMaxBytes) big += records;
    const struct {
        std::string path;
        Status status;
        std::string problem;
    } cases[] = {
        { Path("absent.txt"), Status::Missing, "does not exist" },
        { Path("a folder"), Status::NotAFile, "is a folder, not a set-up file" },
        { Path("pipe"), Status::NotAFile, "is not a regular file" },
        { "/dev/null", Status::NotAFile, "is not a regular file" },
        { "/dev/zero", Status::NotAFile, "is not a regular file" },
        { Write("big.txt", big), Status::TooLarge, "too large for a set-up file" },
        { Write("note.txt", "S1041/1/12\n\nhello\n"), Status::NotRecords,
            "is not a set-up file: line 3, \"hello\", is not a set-up record" },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = ReadSetupStoreText(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.path << ": " << read.problem;
        EXPECT_TRUE(read.text.empty()) << c.path;
    }
}

using WorkFileReading = FileReadingTest;

WorkFileLoad LoadWorkFile(const std::string& path) {
    return WorkFileFromFile(ReadRegularFile(path, MaxWorkFileBytes()));
}

TEST_F(WorkFileReading, TheLargestFileIsExactlyTheSizeLimitAndIsRead) {
    const EncodedWorkFile largest = EncodeWorkFile(FullestContents());
    ASSERT_FALSE(largest.problem);
    EXPECT_EQ(largest.bytes.size(), MaxWorkFileBytes());
    const WorkFileLoad load = LoadWorkFile(Write("largest", largest.bytes));
    ASSERT_TRUE(load.contents) << load.problem;
    EXPECT_EQ(*load.contents, FullestContents());
}

// The codec's own refusals are the core's tests; here, that what stands at
// the path and every byte of the file reach it.
TEST_F(WorkFileReading, WhatIsNoWorkFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> longer = EncodeWorkFile(FullestContents()).bytes;
    longer.insert(longer.end(), { 0, 0, 0, 0 });
    std::vector<std::uint8_t> annTrailing = EncodeWorkFile(test_support::AnnContents()).bytes;
    annTrailing.push_back(7);

    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        { Path("missing"), "The file does not exist." },
        { Path("a folder"), "It is a folder, not a work file." },
        { Path("pipe"), "It is not a regular file." },
        { Write("empty", std::vector<std::uint8_t>()), "The file ends before gel number (byte 0)." },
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
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::string path = Write("locked", EncodeWorkFile(test_support::AnnContents()).bytes);
    fs::permissions(path, fs::perms::none);
    const WorkFileLoad load = LoadWorkFile(path);
    EXPECT_FALSE(load.contents);
    EXPECT_EQ(load.problem, "The file cannot be read (no permission).");
}

} // namespace
} // namespace bandex
