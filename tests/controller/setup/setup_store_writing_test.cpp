// Where and how the set-up store is written: the file start-up reads, whole
// or not at all.

#include "controller/commands.h"
#include "facade/setup_store_writer.h"
#include "setup_fixture.h"

#include <QDir>
#include <QFile>

namespace bandex {
namespace {

using test_support::SetupTest;
namespace pw = control::password_dialog;

// Accepting the defaults with the password "secret", as far as the store is written.
void AcceptDefaults(ScriptedInteraction& script, int32_t firstButton) {
    script.inWindow(window::kControlMode).press(firstButton);
    script.inWindow(window::kPasswordDialog).type(pw::kFirstPassword, "secret").press(kOkButton);
    script.inWindow(window::kPasswordDialog).type(pw::kSecondPassword, "secret").press(kOkButton);
    script.inWindow(window::kDefaultsOrChange).press(kOkButton);
    script.inWindow(window::kConfirmSetupNoChanges).press(kOkButton);
}

TEST_F(SetupTest, TheStoreGoesToTheFileInUseAndKeepsWhatTheSetUpDoesNotChange) {
    const std::string path = UseSetupStore("Class 3B\r\n" + StoreFor("tutor")
        + "T5000/1/2\n# the page below is mine\nT5000/2/A page of my own\n");
    AcceptDefaults(script, control::control_mode::kReset);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    const std::string written = FileText(path).value();
    auto records = Records(written);
    EXPECT_EQ((records[{ 1041, 10 }]), std::to_string(HashOf("secret")));
    EXPECT_EQ((records[{ 5000, 2 }]), "A page of my own");
    // The notes stay, at the top, and the file reads as a set-up again.
    EXPECT_TRUE(written.starts_with("Class 3B\n# the page below is mine\nS1041/")) << written;
    EXPECT_FALSE(CheckSetupStoreText(written).damaged);
    EXPECT_FALSE(FileText(UserStorePath()));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "bandex-setup.txt" });
}

TEST_F(SetupTest, AFolderThatCannotBeWrittenIsReportedAndTheEarlierStoreStays) {
    AsUnprivilegedUser({ folder.path().toStdString() }, [&] {
        const QString user = folder.filePath("user");
        ASSERT_TRUE(QDir().mkpath(user));
        const struct {
            const char* what;
            std::string store; // the earlier store, or none
            QString lockedFolder;
        } cases[] = {
            { "the file in use", StoreFor("tutor"), folder.path() },
            { "no file yet", "", user },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            script.clearMessages();
            SetSetupStoreOverride(std::nullopt);
            const std::string path = c.store.empty() ? UserStorePath() : UseSetupStore(c.store);
            AcceptDefaults(script, c.store.empty() ? kOkButton : control::control_mode::kReset);
            StartAsFarAsTheWelcomeWindow();
            QFile::setPermissions(c.lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
            QFile::setPermissions(
                c.lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

            ASSERT_EQ(script.messages().size(), 2u);
            EXPECT_EQ(script.messages()[1].icon, MessageIcon::Error);
            const std::string& text = script.messages()[1].text;
            EXPECT_EQ(text.rfind(
                          "The set-up was not saved, and the set-up in use has not been changed; Bandex will "
                          "close now.  It could not be written to "
                              + path + " (",
                          0),
                0u)
                << text;
            if (c.store.empty())
                EXPECT_FALSE(FileText(path));
            else
                EXPECT_EQ(FileText(path), c.store);
        }
    });
}

TEST_F(SetupTest, AStoreIsWrittenWholeInPlaceOfTheEarlierOne) {
    const std::string path = folder.filePath("deeper/still/bandex-setup.txt").toStdString();
    EXPECT_TRUE(WriteSetupStoreFile(path, { "S1041/1/20", "S1041/2/60" }).written);
    EXPECT_EQ(FileText(path), "S1041/1/20\nS1041/2/60\n");
    EXPECT_TRUE(WriteSetupStoreFile(path, { "S1041/1/30" }).written);
    EXPECT_EQ(FileText(path), "S1041/1/30\n");

    const SetupStoreWrite nowhere = WriteSetupStoreFile("", { "S1041/1/30" });
    EXPECT_FALSE(nowhere.written);
    EXPECT_FALSE(nowhere.problem.empty());
}

} // namespace
} // namespace bandex
