// Bytes added to the end of a file, or, when that fails part way, nothing:
// the file keeps exactly what it held.

#include "facade/file_appending.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace bandex {
namespace {

std::string Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

TEST(FileAppending, AddsToTheEndAndNeverStartsAFileOfItsOwn) {
    QTemporaryDir folder;
    const QString path = folder.filePath("answers");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first\r\n");
    }
    EXPECT_EQ(AppendToFile(path.toStdString(), "second\r\n"), std::nullopt);
    EXPECT_EQ(AppendToFile(path.toStdString(), ""), std::nullopt);
    EXPECT_EQ(Contents(path), "first\r\nsecond\r\n");

    // A file gone is not made again with only the newest part.
    const std::string gone = folder.filePath("gone").toStdString();
    EXPECT_EQ(AppendToFile(gone, "x"), "the file is no longer there");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gone)));
    EXPECT_EQ(AppendToFile(folder.path().toStdString(), "x"), "that is a folder");
}

TEST(FileAppending, AWriteThatStopsPartWayIsTakenBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath("answers");
    const std::string earlier(1000, 'a');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier.data(), static_cast<qint64>(earlier.size()));
    }
    // A limit on the size of files lets only part of the new bytes through,
    // as a disk that fills up does.
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = earlier.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::optional<std::string> failure = AppendToFile(path.toStdString(), std::string(5000, 'b'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(Contents(path), earlier);
}

} // namespace
} // namespace bandex
