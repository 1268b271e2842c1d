// The file dialogs hand the logic a path it can keep whole, and a file is
// written completely or not at all.

#include "facade/file_writing.h"
#include "support/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <unistd.h>

namespace bandex {
namespace {

using test_support::FacadeTest;
using FileDialogs = FacadeTest;

TEST_F(FileDialogs, APathLongerThanTheFileNameBufferIsRefusedRatherThanCut) {
    for (const bool save : { false, true }) {
        script.clearMessages();
        // Five characters of prefix plus 251 gives 256, one more than FileNameBuffer takes.
        const std::string tooLong = "/tmp/" + std::string(251, 'x'); // 256 characters
        script.answerFile(tooLong);
        save ? AskSaveFile() : AskOpenFile();
        // The path is refused rather than cut, so FileChosen stays 0 and one error message names
        // the limit.
        EXPECT_EQ(Shared().FileChosen, 0) << save;
        ASSERT_EQ(script.messages().size(), 1u) << save;
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        EXPECT_THAT(script.messages()[0].text, ::testing::HasSubstr("longer than 255 characters"));

        // 5 plus 250 gives 255 characters, the longest path that is accepted, and it is kept
        // whole.
        const std::string longest = "/tmp/" + std::string(250, 'y');
        script.answerFile(longest);
        save ? AskSaveFile() : AskOpenFile();
        EXPECT_EQ(Shared().FileChosen, 1) << save;
        EXPECT_EQ(Shared().FileNameBuffer, longest) << save;
    }
}

TEST(WholeFileWriting, ReplacesAFileWholeOrLeavesItAsItWas) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("gels").toStdString();
    const std::vector<std::uint8_t> first(3000, 1);
    const std::vector<std::uint8_t> second = { 9, 8, 7 };
    // A second write replaces the first file whole: 3000 bytes become 3.
    EXPECT_EQ(WriteWholeFile(path, first), std::nullopt);
    EXPECT_EQ(WriteWholeFile(path, second), std::nullopt);
    QFile written(QString::fromStdString(path));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\x09\x08\x07", 3));
    // Hidden files are counted too, so a temporary file left beside the target would make the
    // count 2.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left";

    EXPECT_EQ(WriteWholeFile(folder.path().toStdString(), second), "that is a folder");
    // A missing parent folder gives some failure text; its wording is not fixed here.
    EXPECT_TRUE(WriteWholeFile(folder.filePath("no/such/folder/gels").toStdString(), second).has_value());

    // The superuser is not stopped by folder permissions, so this part runs only for other users.
    if (::geteuid() != 0) {
        // A folder without write permission stops a new file being made beside the target.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const std::optional<std::string> refused = WriteWholeFile(path, first);
        QFile::setPermissions(
            folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(refused.has_value());
        EXPECT_FALSE(refused->empty());
        // After the refused write, the file on disk still holds the 3 bytes of the earlier write.
        EXPECT_EQ(written.size(), 3) << "the file is as it was";
    }
}

} // namespace
} // namespace bandex
