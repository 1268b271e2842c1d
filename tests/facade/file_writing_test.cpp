// The one writing routine: a whole file replaces the earlier one only once
// every byte is on the disk, bytes added to a file are taken back when any of
// them could not be written, and only regular files are written. Writes fail
// through a file-size limit, the fault seam and a file system that fills up.

#include "facade/file_writing.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

using test_support::FailingWrites;
using test_support::kEveryWriteFailure;
using test_support::NameOf;
using test_support::ReasonOf;
using test_support::SmallFileSystem;

std::string Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

void Put(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
}

// The files of a folder, hidden ones (a temporary file left behind) included.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(WholeFileWriting, ReplacesAFileWholeOrLeavesItAsItWas) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("gels").toStdString();
    const std::vector<std::uint8_t> first(3000, 1);
    const std::vector<std::uint8_t> second = { 9, 8, 7 };
    EXPECT_EQ(WriteWholeFile(path, first), std::nullopt);
    EXPECT_EQ(WriteWholeFile(path, second), std::nullopt);
    EXPECT_EQ(Contents(path), std::string("\x09\x08\x07", 3));
    EXPECT_EQ(FilesIn(folder.path()).size(), 1) << "no temporary file left";

    EXPECT_EQ(WriteWholeFile(folder.path().toStdString(), second), "that is a folder");
    EXPECT_EQ(WriteWholeFile(folder.filePath("no/such/folder/gels").toStdString(), second),
        "there is no such file or folder");

    if (::geteuid() != 0) {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const std::optional<std::string> refused = WriteWholeFile(path, first);
        QFile::setPermissions(
            folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(refused, "no permission");
        EXPECT_EQ(Contents(path).size(), 3u) << "the file is as it was";
    }
}

TEST(FileAppending, AddsToTheEndAndNeverStartsAFileOfItsOwn) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("answers").toStdString();
    Put(path, "first\r\n");
    EXPECT_EQ(AppendToFile(path, "second\r\n"), std::nullopt);
    EXPECT_EQ(AppendToFile(path, ""), std::nullopt);
    EXPECT_EQ(Contents(path), "first\r\nsecond\r\n");

    // A file gone is not made again with only the newest part.
    const std::string gone = folder.filePath("gone").toStdString();
    EXPECT_EQ(AppendToFile(gone, "x"), "the file is no longer there");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gone)));
    EXPECT_EQ(AppendToFile(folder.path().toStdString(), "x"), "that is a folder");
}

// Both ways of writing, failing anywhere: the file keeps exactly what it
// held (and no temporary file is left); with room the same write is done.
TEST(FileWriting, AWriteThatFailsAnywhereLeavesTheFileByteForByte) {
    const std::string earlier(3000, 'e');
    const std::string newer(5000, 'n');
    const struct {
        const char* what;
        std::optional<std::string> (*write)(const std::string&, std::string_view);
        std::size_t start; // bytes the file holds before the write reaches it
        std::string done; // the file once written
    } writers[] = {
        { "whole", [](const std::string& path, std::string_view text) { return WriteWholeFile(path, text); },
            0, newer },
        { "appended", AppendToFile, earlier.size(), earlier + newer },
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.what);
        QTemporaryDir folder;
        const std::string path = folder.filePath("file").toStdString();
        Put(path, earlier);
        for (const auto failure : kEveryWriteFailure) {
            SCOPED_TRACE(NameOf(failure));
            std::optional<std::string> reason;
            {
                FailingWrites failing(failure, newer.size(), writer.start);
                reason = writer.write(path, newer);
            }
            EXPECT_EQ(reason, ReasonOf(failure));
            EXPECT_EQ(Contents(path), earlier);
            EXPECT_EQ(FilesIn(folder.path()), QStringList { "file" }) << "no temporary file left";
        }
        EXPECT_EQ(writer.write(path, newer), std::nullopt);
        EXPECT_EQ(Contents(path), writer.done);
    }
}

// A pipe or a device put where a file was is refused at once: nothing waits
// for a reader, and nothing of the system's is replaced.
TEST(FileWriting, OnlyRegularFilesAreWrittenAndNothingWaitsOnAPipe) {
    QTemporaryDir folder;
    const std::string pipe = folder.filePath("pipe").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string notRegular = "it is not a regular file but a pipe or a device";
    EXPECT_EQ(WriteWholeFile(pipe, "map"), notRegular);
    EXPECT_EQ(AppendToFile(pipe, "map"), "it is a pipe or a device with nothing at its other end");
    EXPECT_EQ(WriteWholeFile("/dev/null", "map"), notRegular);
    EXPECT_EQ(AppendToFile("/dev/null", "map"), notRegular);
    struct stat status { };
    ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still there";
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(FileWriting, APathThatCannotBeFollowedIsReportedAsWhatItIs) {
    QTemporaryDir folder;
    const std::string loop = folder.filePath("loop-a").toStdString();
    ASSERT_EQ(::symlink(folder.filePath("loop-b").toLocal8Bit().constData(), loop.c_str()), 0);
    ASSERT_EQ(::symlink(loop.c_str(), folder.filePath("loop-b").toLocal8Bit().constData()), 0);
    const std::string file = folder.filePath("a file").toStdString();
    Put(file, "kept");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        { loop, "the path goes round a loop of symbolic links" },
        { file + "/inside", "a part of the path is a file, not a folder" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteWholeFile(c.path, "map"), c.reason) << c.path;
        EXPECT_EQ(AppendToFile(c.path, "map"), c.reason) << c.path;
    }
    EXPECT_EQ(Contents(file), "kept");
}

// A real full disk: a small file system of the test's own fills up.
TEST(FileWriting, AFullFileSystemLeavesEveryFileAsItWas) {
    SmallFileSystem disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const std::string whole = disk.path("gels");
    const std::string answers = disk.path("answers");
    const std::string earlier(10000, 'e');
    Put(whole, earlier);
    Put(answers, earlier);
    const std::string newer(40000, 'n');

    // No room at all, then room for part of the bytes only.
    for (const std::size_t room : { std::size_t { 0 }, std::size_t { 16 * 1024 } }) {
        SCOPED_TRACE(room);
        disk.fillLeaving(room);
        EXPECT_EQ(WriteWholeFile(whole, newer), "the disk is full");
        EXPECT_EQ(AppendToFile(answers, newer), "the disk is full");
        EXPECT_EQ(Contents(whole), earlier);
        EXPECT_EQ(Contents(answers), earlier);
        disk.empty();
    }
    EXPECT_EQ(WriteWholeFile(whole, newer), std::nullopt);
    EXPECT_EQ(AppendToFile(answers, newer), std::nullopt);
    EXPECT_EQ(Contents(whole), newer);
    EXPECT_EQ(Contents(answers), earlier + newer);
}

// What the soak relies on: every step of a write passes the seam, and a
// completed write is reported with its bytes; a failed one is not.
TEST(FileWriting, TheFaultSeamSeesEachStepAndEachCompletedWrite) {
    struct Recorder : WriteFaults {
        std::vector<WriteStage> stages;
        std::vector<std::string> completedWrites;
        std::optional<WriteStage> failAt;
        std::optional<std::string> before(const WriteStep& step) override {
            stages.push_back(step.stage);
            if (failAt == step.stage) return "the disk is full";
            return std::nullopt;
        }
        void completed(const std::string&, bool appended, std::span<const std::uint8_t> bytes) override {
            completedWrites.push_back((appended ? "+" : "=") + std::string(bytes.begin(), bytes.end()));
        }
    } recorder;
    SetWriteFaults(&recorder);
    QTemporaryDir folder;
    const std::string path = folder.filePath("file").toStdString();
    EXPECT_EQ(WriteWholeFile(path, "whole"), std::nullopt);
    EXPECT_EQ(AppendToFile(path, " and more"), std::nullopt);
    EXPECT_EQ(recorder.stages,
        (std::vector<WriteStage> { WriteStage::Open, WriteStage::Bytes, WriteStage::Flush,
            WriteStage::Replace, WriteStage::Open, WriteStage::Bytes, WriteStage::Flush }));
    EXPECT_EQ(recorder.completedWrites, (std::vector<std::string> { "=whole", "+ and more" }));

    for (const WriteStage stage :
        { WriteStage::Open, WriteStage::Bytes, WriteStage::Flush, WriteStage::Replace }) {
        recorder.failAt = stage;
        EXPECT_EQ(WriteWholeFile(path, "replaced"), "the disk is full");
        if (stage != WriteStage::Replace) {
            EXPECT_EQ(AppendToFile(path, "!"), "the disk is full");
        }
    }
    SetWriteFaults(nullptr);
    EXPECT_EQ(Contents(path), "whole and more");
    EXPECT_EQ(recorder.completedWrites.size(), 2u);
    EXPECT_EQ(FilesIn(folder.path()), QStringList { "file" });
}

} // namespace
} // namespace bandex
