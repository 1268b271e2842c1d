// Where and how the set-up store is written: the file start-up reads, whole
// or not at all.

#include "controller/setup/setup_flow.h"
#include "core/files/write_failure_texts.h"
#include "core/numbers/parameters.h"
#include "facade/setup_store_writer.h"
#include "setup_fixture.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <unistd.h>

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
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kPasswordHash }]), std::to_string(HashOf("secret")));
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
            const char* reason;
        } cases[] = {
            { "the file in use", StoreFor("tutor"), folder.path(), "no permission" },
            { "no file yet", "", user, "its folder cannot be made (no permission)" },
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

            EXPECT_EQ(RequestedExitStatus(), 1);
            ASSERT_EQ(script.messages().size(), 2u);
            EXPECT_EQ(script.messages()[1].icon, MessageIcon::Error);
            EXPECT_EQ(script.messages()[1].text, SetupNotSavedMessage(path, c.reason));
            if (c.store.empty())
                EXPECT_FALSE(FileText(path));
            else
                EXPECT_EQ(FileText(path), c.store);
        }
    });
}

// The instructor's set-up on a disk that fails anywhere or under a file-size
// limit: the earlier store stays byte for byte (never an empty or half store,
// which would put the class on other molecules), the message names the file
// and the reason, the set-up is not said to be done, and the program ends
// with status 1. With room it is written.
TEST_F(SetupTest, ASetUpThatFailsAnywhereLeavesTheEarlierStore) {
    const std::string path = UseSetupStore(StoreFor("tutor"));
    // Once with room: the store the set-up writes, and its size.
    AcceptDefaults(script, control::control_mode::kReset);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    ASSERT_TRUE(RunsToQuit([] { SetupFlow(); }));
    EXPECT_EQ(RequestedExitStatus(), 0);
    const std::string written = FileText(path).value();
    ASSERT_NE(written, StoreFor("tutor"));

    const std::string earlier = StoreFor("tutor");
    // The set-up of a store at `store` is refused for `reason`, and changes nothing.
    const auto setUpRefused = [&](const std::string& store, const std::string& reason, auto&& failing) {
        script.clearMessages();
        AcceptDefaults(script, control::control_mode::kReset);
        StartAsFarAsTheWelcomeWindow();
        failing([this] { EXPECT_TRUE(RunsToQuit([] { SetupFlow(); })); });
        EXPECT_EQ(RequestedExitStatus(), 1) << "a set-up not written ends the program with status 1";
        EXPECT_EQ(FileText(store), earlier);
        ASSERT_EQ(script.messages().size(), 2u) << "the password warning, then the failure";
        EXPECT_EQ(script.messages()[1].icon, MessageIcon::Error);
        EXPECT_EQ(script.messages()[1].text, SetupNotSavedMessage(store, reason));
        const std::vector<int32_t> runs = script.modalRuns();
        EXPECT_EQ(std::count(runs.begin(), runs.end(), window::kSetupFinished), 1)
            << "only the set-up with room says it is done";
    };
    for (const auto failure : test_support::kEveryWriteFailure) {
        SCOPED_TRACE(test_support::NameOf(failure));
        UseSetupStore(earlier);
        setUpRefused(path, test_support::ReasonOf(failure), [&](auto setUp) {
            test_support::FailingWrites failing(failure, written.size());
            setUp();
        });
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "bandex-setup.txt" });
    }
    // An account's limit on file sizes, with the system's signal for it at its
    // default (which would end the program unannounced).
    UseSetupStore(earlier);
    UnderFileSizeLimit(written.size() / 2, [&] {
        setUpRefused(
            path, test_support::ReasonOf(test_support::WriteFailure::Middle), [](auto setUp) { setUp(); });
    });
    // A disk that is really full, where the machine lets the test have one.
    test_support::SmallFileSystem disk(64 * 1024);
    if (disk.mounted()) {
        const std::string store = disk.path("bandex-setup.txt");
        std::ofstream(store, std::ios::binary) << earlier;
        SetSetupStoreOverride(store);
        disk.fillLeaving(0);
        setUpRefused(store, "the disk is full", [](auto setUp) { setUp(); });
    }
}

// A message names the whole path of a store deep in folders, longer than a
// short string, with its reason.
TEST_F(SetupTest, TheFailureMessageOfADeepStoreNamesItsWholePath) {
    UseSetupStore(StoreFor("tutor"));
    AcceptDefaults(script, control::control_mode::kReset);
    StartAsFarAsTheWelcomeWindow();
    // Where the store is to go, a folder stands.
    const std::string deep
        = folder.filePath(QString(200, 'd') + "/" + QString(200, 'e') + "/bandex-setup.txt").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
    SetSetupStoreOverride(deep);
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().text, SetupNotSavedMessage(deep, "that is a folder"));
    EXPECT_NE(script.messages().back().text.find("\"" + deep + "\""), std::string::npos);
    EXPECT_EQ(RequestedExitStatus(), 1);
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

    // An empty store would be taken for no set-up at all: never written.
    const SetupStoreWrite empty = WriteSetupStoreFile(path, {});
    EXPECT_FALSE(empty.written);
    EXPECT_EQ(FileText(path), "S1041/1/30\n");
}

} // namespace
} // namespace bandex
