// The one reader of files, on real paths: whatever stands at a path is told
// apart before anything is read, a pipe is never waited on, no more is read
// than allowed; and the set-up and work files read through it.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_examples.h"
#include "core/files/work_file_reading.h"
#include "core/files/work_file_trailer.h"
#include "facade/file_reading.h"
#include "facade/setup_store_file.h"
#include "support/unprivileged.h"

#include <QThreadPool>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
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
        // The name joins the process number and the test's name so that concurrent runs and
        // separate tests never share a folder.
        folder = fs::temp_directory_path()
            / ("bandex-file-reading-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left from an earlier run at the same name is removed first, so mkfifo does not
        // fail on an existing pipe.
        fs::remove_all(folder);
        fs::create_directories(folder / "a folder");
        // A named pipe blocks whoever opens it for reading until a writer comes, so a reader that
        // opened it would hang the test.
        ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    }
    // remove_all also removes the pipe and any symbolic links the test made.
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, std::string_view bytes) {
        const fs::path path = folder / name;
        // Bytes are written in binary mode so line ends and NUL bytes reach the file as given.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // Only builds the path; nothing is created there.
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Runs body where permissions stop reads, as the superuser too (see
    // support/unprivileged.h), with this test's folder handed over.
    void AsUnprivilegedUser(const std::function<void()>& body) {
        // A forked child must not count on the thread pool's idle threads.
        QThreadPool::globalInstance()->waitForDone();
        test_support::AsUnprivilegedUser({ folder.string() }, body);
    }

    // Set afresh by SetUp for each test.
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
    // Both entry points must classify the same way, and the piece reader must never call its
    // callback for anything but a regular file.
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
    // A NUL, CR LF and 0x1A are included to show no byte is translated or taken as an end.
    const std::string bytes = std::string("a\0b\r\n\x1a", 6) + std::string(200000, 'z');
    const std::string path = Write("file", bytes);
    const FileRead exact = ReadRegularFile(path, bytes.size());
    EXPECT_EQ(exact.status, Found::Read);
    EXPECT_EQ(exact.bytes, bytes) << "every byte as it is, line ends and all";
    // A cap one byte short of the file refuses it whole and returns no bytes rather than a
    // cut-down prefix.
    const FileRead over = ReadRegularFile(path, bytes.size() - 1);
    EXPECT_EQ(over.status, Found::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    // An empty file with a cap of 0 is still a successful read.
    const FileRead empty = ReadRegularFile(Write("empty", ""), 0);
    EXPECT_EQ(empty.status, Found::Read);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(RegularFileReading, PiecesComeInOrderUntilTheEndOrUntilTheReaderStops) {
    std::string bytes;
    // The lines are added until there are at least 300000 bytes, enough for more than one buffer.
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
    // The callback returns true the first time and false the second, so reading stops after two
    // pieces and the status is still Read.
    EXPECT_EQ(ReadRegularFileInPieces(path, [&](std::string_view) { return ++seen < 2; }), Found::Read);
    EXPECT_EQ(seen, 2);
}

TEST_F(RegularFileReading, AFileWithoutReadPermissionIsUnreadable) {
    AsUnprivilegedUser([&] {
        const std::string path = Write("locked", "S1041/1/12\n");
        // With no permissions at all, opening fails with EACCES, which is reported as Unreadable.
        fs::permissions(path, fs::perms::none);
        const FileRead read = ReadRegularFile(path, 100);
        EXPECT_EQ(read.status, Found::Unreadable);
        EXPECT_EQ(read.error, EACCES);
        EXPECT_EQ(ReadRegularFileInPieces(path, [](std::string_view) { return true; }), Found::Unreadable);
    });
}

// The system's reason comes with a path that cannot be followed, so that it
// is told apart from a missing permission.
TEST_F(RegularFileReading, APathThatCannotBeFollowedIsUnreadableWithTheSystemsReason) {
    const std::string file = Write("a file", "S1041/1/12\n");
    // Each link points at the other, so following either one never ends and the system reports
    // ELOOP.
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    const struct {
        std::string path;
        int error;
    } cases[] = {
        { Path("loop-a"), ELOOP },
        { file + "/inside", ENOTDIR },
    };
    for (const auto& c : cases) {
        const FileRead read = ReadRegularFile(c.path, 100);
        EXPECT_EQ(read.status, Found::Unreadable) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
    }
}

using SetupStoreReading = FileReadingTest;

TEST_F(SetupStoreReading, RecordsBlankLinesAndNotesAreReadWhole) {
    // A BOM, CR LF, blank and whitespace-only lines and note lines all come back byte for byte,
    // with no problem text.
    for (const std::string& text : { std::string("S1041/11/1"),
             std::string("S1041/11/1\r\n\r\nT300/1/2\n \t\r\n"), std::string("\xEF\xBB\xBFS1041/11/1\n"),
             std::string("# notes\nSet up for Term 2\n  S1041/11/1\n") }) {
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
        { Write("damaged.txt", "S1041/1/12\n\nSunday\nS1041/3 60\n"), Status::NotRecords,
            "is not a set-up file: line 4, \"S1041/3 60\", is not a set-up record" },
        { Write("empty.txt", ""), Status::NoRecords, "holds no set-up records" },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = ReadSetupStoreText(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.path << ": " << read.problem;
        // On any refusal the text is empty, so no part of a refused file reaches the caller.
        EXPECT_TRUE(read.text.empty()) << c.path;
    }
}

using WorkFileReading = FileReadingTest;

// The same offset is put into the trailer when a file is written and given to the reader when it
// is loaded.
constexpr int32_t kSeedOffset = 583907;

WorkFileLoad LoadWorkFile(const std::string& path) {
    // Reads with the work-file cap, then hands the result, bytes or status, to the codec.
    return WorkFileFromFile(ReadRegularFile(path, MaxWorkFileBytes()), { .seedOffset = kSeedOffset });
}

TEST_F(WorkFileReading, TheLargestFileIsExactlyTheSizeLimitAndIsRead) {
    const EncodedWorkFile largest = EncodeWorkFile(FullestContents());
    ASSERT_FALSE(largest.problem);
    const std::vector<std::uint8_t> written = WithWorkFileTrailer(largest.bytes, kSeedOffset);
    // The fullest contents plus the trailer come to exactly the size limit, so this file is read
    // under the cap and not refused.
    EXPECT_EQ(written.size(), MaxWorkFileBytes());
    const WorkFileLoad load = LoadWorkFile(Write("largest", written));
    ASSERT_TRUE(load.contents) << load.problem;
    EXPECT_EQ(*load.contents, FullestContents());
}

// The codec's own refusals are the core's tests; here, that what stands at
// the path and every byte of the file reach it.
TEST_F(WorkFileReading, WhatIsNoWorkFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> longer = WithWorkFileTrailer(EncodeWorkFile(FullestContents()).bytes, 1);
    // Four more bytes take the file past the cap, so it is refused for its size.
    longer.insert(longer.end(), { 0, 0, 0, 0 });
    std::vector<std::uint8_t> annTrailing = EncodeWorkFile(test_support::AnnContents()).bytes;
    // No trailer is added here, and one extra byte is appended after the encoded contents.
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

TEST_F(WorkFileReading, APathThatCannotBeFollowedIsReportedAsWhatItIs) {
    const std::string file = Write("a file", EncodeWorkFile(test_support::AnnContents()).bytes);
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        { Path("loop-a"), "The file cannot be read (the path goes round a loop of symbolic links)." },
        { file + "/inside", "The file cannot be read (a part of the path is a file, not a folder)." },
    };
    for (const auto& c : cases) {
        const WorkFileLoad load = LoadWorkFile(c.path);
        EXPECT_FALSE(load.contents) << c.path;
        EXPECT_EQ(load.problem, c.problem) << c.path;
    }
}

TEST_F(WorkFileReading, AnUnreadableFileIsRefused) {
    AsUnprivilegedUser([&] {
        const std::string path = Write("locked", EncodeWorkFile(test_support::AnnContents()).bytes);
        // The file holds valid contents, so the only reason for the refusal is the missing
        // permission.
        fs::permissions(path, fs::perms::none);
        const WorkFileLoad load = LoadWorkFile(path);
        EXPECT_FALSE(load.contents);
        EXPECT_EQ(load.problem, "The file cannot be read (no permission).");
    });
}

} // namespace
} // namespace bandex
