// The lab's lock: a set-up file at the lab's place (the computer's own,
// fixed when Bandex is installed) that holds S1041/13/1 is the only set-up
// of the computer, whatever a student's environment, own file or --setup
// says. The instructor's command line still reads a file it names; without
// one it reads what the workbench reads. Without the lock the search is as
// it always was: --setup, the user's file, the system folders' (the lab's
// file among them), beside the program.

#include "command_line.h"
#include "controller/common/indexed_number.h"
#include "controller/setup/setup_state.h"
#include "controller/startup/startup.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "startup_fixture.h"

#include <QDir>
#include <array>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace bandex {
namespace {

using test_support::StartupTest;

// A class set-up without a password whose sequences start at lengthKb.
std::string ClassWithLength(int32_t lengthKb) {
    const std::array<int32_t, kSetupValueCount> values
        = { lengthKb, 50, 50, 0, 0, 0, 0, 1, 0, kNotSetUpSeedOffset };
    std::string text;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\n";
    return text + "S1038/3/" + std::to_string(SetupChecksum(values)) + "\n";
}

constexpr const char* kLock = "S1041/13/1\n";

struct CommandLineResult {
    std::optional<int> status;
    std::string out, err;
};

CommandLineResult RunAnswers(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), { "bandex", "answers" });
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const CommandLineOutcome outcome = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out,
        err, [](std::ostream&) { return std::optional<std::string>(); });
    return { outcome.exitStatus, out.str(), err.str() };
}

// The molecule's length in an answers block ("Length = 24180").
int MoleculeLength(const std::string& answers) {
    const std::size_t at = answers.find("Length = ");
    return at == std::string::npos ? 0 : std::atoi(answers.c_str() + at + 9);
}

// A student's environment: HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS point
// at folders the student writes; each set back after the test.
class LabSetupLock : public StartupTest {
protected:
    void SetUp() override {
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS" })
            saved.push_back(qgetenv(name));
        StartupTest::SetUp();
        qputenv("HOME", folder.filePath("home").toUtf8());
        qunsetenv("XDG_CONFIG_HOME"); // the student's own file is found through HOME
        qputenv("XDG_CONFIG_DIRS", folder.filePath("students-system").toUtf8());
    }
    void TearDown() override {
        StartupTest::TearDown();
        const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS" };
        for (std::size_t i = 0; i < saved.size(); ++i) qputenv(names[i], saved[i]);
    }

    std::string Place(const QString& folderName) {
        return QDir(folder.filePath(folderName))
            .filePath(QString(kSetupStoreFolderName) + "/" + kSetupStoreFileName)
            .toStdString();
    }
    std::string Write(const std::string& path, const std::string& text) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::vector<QByteArray> saved;
};

TEST_F(LabSetupLock, ALockedLabSetUpIsTheOnlySetUpWhateverTheStudentsEnvironmentSays) {
    const std::string user = Place("home/.config");
    const std::string system = Place("students-system");
    const std::string named = folder.filePath("named.txt").toStdString();
    const std::string lab = LabFile();
    const std::string damagedLab = "S1041/13/1\nS1041/3 60\n";
    const struct {
        const char* name;
        std::string labText; // empty: nothing at the lab's place
        bool userFile, systemFile, namedFile;
        std::string used; // the file the workbench and `bandex answers` read; empty: refused
        int32_t lengthKb; // its first parameter
        std::string answersWithoutSetup; // the file `bandex answers` reads without --setup
    } cases[] = {
        { "locked, with every other file", ClassWithLength(21) + kLock, true, true, true, lab, 21, lab },
        { "locked, with the student's files", ClassWithLength(21) + kLock, true, true, false, lab, 21, lab },
        { "a lock alone keeps the defaults", kLock, true, true, true, lab, 12, lab },
        { "unlocked: --setup first", ClassWithLength(21), true, true, true, named, 24, user },
        { "unlocked: the user's file next", ClassWithLength(21), true, true, false, user, 22, user },
        { "unlocked: the system folders' next", ClassWithLength(21), false, true, false, system, 23, system },
        { "unlocked: the lab's file last", ClassWithLength(21), false, false, false, lab, 21, lab },
        { "no lab's file", "", true, true, false, user, 22, user },
        { "a damaged lab's file could be a lock", damagedLab, true, true, true, "", 0, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartProgram();
        UseTestsLabSetupFile();
        for (const std::string& path : { lab, user, system, named })
            QFile::remove(QString::fromStdString(path));
        if (!c.labText.empty()) Write(lab, c.labText);
        if (c.userFile) Write(user, ClassWithLength(22));
        if (c.systemFile) Write(system, ClassWithLength(23));
        if (c.namedFile) SetSetupStoreOverride(Write(named, ClassWithLength(24)));

        const bool locked = c.used == lab && c.labText.find(kLock) != std::string::npos;
        const bool refused = RunsToQuit([] { LoadSetupStoreAtStart(); });
        const CommandLineResult withoutSetup = RunAnswers({ "1000" });
        if (c.used.empty()) {
            EXPECT_TRUE(refused);
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_NE(
                script.messages()[0].text.find(lab + " is not a set-up file: line 2"), std::string::npos);
            EXPECT_EQ(withoutSetup.status, 2);
            EXPECT_NE(withoutSetup.err.find(lab), std::string::npos);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_EQ(FindSetupStoreFile(), c.used);
            EXPECT_EQ(
                ReadIndexedNumber(parameter::kGroup, parameter::kSequenceLength, kShortKind), c.lengthKb);
            EXPECT_EQ(CurrentSetup().labSetupFile, locked ? std::optional(lab) : std::nullopt);
            // Only a student who named a file hears that it is not used.
            if (locked && c.namedFile) {
                ASSERT_EQ(script.messages().size(), 1u);
                EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
                EXPECT_EQ(script.messages()[0].text,
                    "The set-up of this computer is the lab's: " + lab
                        + ".  The set-up file named with --setup is not used.");
            } else {
                EXPECT_TRUE(script.messages().empty());
            }
            EXPECT_EQ(withoutSetup.status, 0) << withoutSetup.err;
            EXPECT_EQ(withoutSetup.out, RunAnswers({ "--setup", c.answersWithoutSetup, "1000" }).out);
        }
        // The instructor's command line reads the file it names, lock or none.
        if (c.namedFile) {
            const CommandLineResult named24 = RunAnswers({ "--setup", named, "1000" });
            EXPECT_EQ(named24.status, 0) << named24.err;
            EXPECT_GE(MoleculeLength(named24.out), 24000) << named24.out;
        }
        script.clearMessages();
        quitRequests = 0;
    }
}

} // namespace
} // namespace bandex
