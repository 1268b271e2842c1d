// The answers file: chosen once, one block per map, the texts of a trial and
// of a student without a name, the circular listing both ways round, and a
// file that cannot be written.

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_state.h"
#include "core/bench/molecule_builder.h"
#include "core/files/answers_file_texts.h"
#include "support/failing_writes.h"
#include "teacher_fixture.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

constexpr const char* kPassword = "owl";

class AnswersFileTest : public test_support::TeacherTest {
protected:
    // Teacher mode on a class set up with kPassword, with this student's map on show.
    void StartTeacherMode(const std::string& student = "1234", std::initializer_list<int32_t> enzymes = {}) {
        UseSetupStore(StoreFor(kPassword));
        ScriptPasswordAtOpening(kPassword);
        ScriptStudent(student);
        ScriptMapOptions(enzymes);
        FormCreate();
        ASSERT_NE(MapWindow(), nullptr);
    }

    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : script.messages()) texts.push_back(message.text);
        return texts;
    }
};

// The site listing of a block: between the form line and "Number of sites per enzyme".
std::string Listing(const std::string& block) {
    const std::string form = "CIRCULAR\r\n\r\n";
    const std::size_t from = block.find(form) + form.size();
    return block.substr(from, block.find("\r\nNumber of sites per enzyme") - from);
}

TEST_F(AnswersFileTest, TheCircularExampleIsListedFromItsOriginBothWaysRound) {
    // A student whose own molecule is circular, so that Change origin is offered.
    StartTeacherMode(
        std::to_string(CircularStudentNumber(kPassword)), { test_support::kBamHI, test_support::kEcoRI });
    // The student's molecule replaced by the example: 12000 base pairs, EcoRI
    // at 1000 and 9000, BamHI at 4000, and a HindIII site that is not shown.
    CurrentBench().molecule = test_support::MakeMolecule(12000, true,
        { { 1000, test_support::kEcoRI }, { 4000, test_support::kBamHI }, { 6000, 6 },
            { 9000, test_support::kEcoRI } });
    MapSettings& settings = CurrentMap().settings;
    settings.apexEnzyme = test_support::kEcoRI;
    settings.apexOccurrence = 0;
    Choose("Changeorigin1"); // to EcoRI's first site
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    Choose("Flip1");

    const std::vector<std::string> blocks = Blocks(FileBytes(AnswersPath()));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0],
        "\r\n\r\n$\r\n"
        "Student No.    "
            + std::to_string(CircularStudentNumber(kPassword))
            + "\r\n"
              "\r\n"
              "Length = 12000\r\n"
              "CIRCULAR\r\n"
              "\r\n"
              "           0   EcoRI\r\n"
              "                     3000\r\n"
              "        3000   BamHI\r\n"
              "                     5000\r\n"
              "        8000   EcoRI\r\n"
              "                     4000\r\n"
              "       12000   EcoRI\r\n"
              "\r\n"
              "Number of sites per enzyme\r\n"
              "\r\n"
              "   BamHI         1\r\n"
              "   EcoRI         2\r\n"
              "   Total         3\r\n");
    // Mirrored: from the origin downwards, across position 0 first.
    EXPECT_EQ(Listing(blocks[1]),
        "           0   EcoRI\r\n"
        "                     4000\r\n"
        "        4000   EcoRI\r\n"
        "                     5000\r\n"
        "        9000   BamHI\r\n"
        "                     3000\r\n"
        "       12000   EcoRI\r\n");
}

TEST_F(AnswersFileTest, ATrialSequenceHasItsHeadingAndNoStudentAndANameOnlyWhenTyped) {
    StartTeacherMode("Ann");
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");

    // A map of a trial sequence, should one be drawn with the file open.
    Session().TrialMode = true;
    Choose("Flip1");
    Session().TrialMode = false;

    const std::vector<std::string> blocks = Blocks(FileBytes(AnswersPath()));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(blocks[0].starts_with("\r\n\r\n$\r\nStudent Name:  Ann\r\nStudent No.  "
        + std::to_string(NumberOfName("Ann")).insert(0, 2, ' ') + "\r\n\r\nLength ="))
        << blocks[0];
    EXPECT_TRUE(blocks[1].starts_with("\r\n\r\n$\r\nTRIAL SEQUENCE\r\n\r\nLength =")) << blocks[1];
    EXPECT_EQ(blocks[1].find("Student"), std::string::npos);

    // A new size unit redraws the map, which goes into the file too; Gel Info
    // stays on the File menu and leaves the file alone.
    Choose("N11");
    script.inWindow(window::kGelInfo).press(kOkButton);
    Choose("Getinfo1");
    ASSERT_EQ(Blocks(FileBytes(AnswersPath())).size(), 3u);
    Choose("N1231");

    // A student typed by number: the number line only.
    ScriptStudent("1234");
    ScriptMapOptions();
    Choose("Nextstudent1");
    const std::vector<std::string> all = Blocks(FileBytes(AnswersPath()));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[2].substr(all[2].find("Length =")), all[1].substr(all[1].find("Length =")))
        << "the unit changes the picture, not the text";
    EXPECT_TRUE(all[4].starts_with("\r\n\r\n$\r\nStudent No.    1234\r\n\r\nLength =")) << all[4];
}

TEST_F(AnswersFileTest, ACancelledDialogWritesNothingAndTheNextSaveAsksAgain) {
    StartTeacherMode();
    script.answerFile(std::nullopt);
    Choose("SavetoAnswersfile1");
    EXPECT_FALSE(Session().AnswersFileOpen);
    Choose("Flip1");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AnswersPath())));

    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    EXPECT_EQ(script.fileDialogs().size(), 2u);
    EXPECT_EQ(Blocks(FileBytes(AnswersPath())).size(), 1u);
    EXPECT_TRUE(script.messages().empty());
}

// An answers file chosen that is there already (yesterday's, with two maps)
// is added to unless the instructor says to replace it; Cancel writes
// nothing and leaves it out of use.
TEST_F(AnswersFileTest, AFileThatIsThereAlreadyIsAddedToUnlessReplaced) {
    StartTeacherMode();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    Choose("Flip1");
    const std::string yesterday = FileBytes(AnswersPath());
    ASSERT_EQ(Blocks(yesterday).size(), 2u);

    const struct {
        const char* what;
        int32_t answer;
        std::size_t blocks;
        bool inUse;
    } cases[] = {
        { "add", kOkButton, 3, true },
        { "replace", control::answers_file_there::kReplace, 1, true },
        { "cancel", kCancelButton, 2, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(AnswersPath(), std::ios::binary) << yesterday;
        // A new teacher session, as on the next day.
        StartAgain();
        StartTeacherMode("Ann");
        script.answerFile(AnswersPath());
        script.inWindow(window::kAnswersFileThere).press(c.answer);
        Choose("SavetoAnswersfile1");
        const std::string text = FileBytes(AnswersPath());
        EXPECT_EQ(Blocks(text).size(), c.blocks);
        EXPECT_EQ(Session().AnswersFileOpen, c.inUse);
        if (c.answer == kOkButton) {
            EXPECT_TRUE(text.starts_with(yesterday)) << "the earlier maps byte for byte";
        }
        if (c.answer != kCancelButton) {
            EXPECT_NE(Blocks(text).back().find("Student Name:  Ann"), std::string::npos);
        }
        EXPECT_TRUE(script.messages().empty());
    }
}

// After a map could not be added, the file is out of use; choosing it again
// adds to it, the maps it held kept.
TEST_F(AnswersFileTest, AfterAFailedAddChoosingTheFileAgainAddsToIt) {
    StartTeacherMode();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    const std::string block = FileBytes(AnswersPath());
    Choose("Flip1");
    const std::string before = FileBytes(AnswersPath());
    {
        test_support::FailingWrites failing(test_support::WriteFailure::Middle, block.size(), before.size());
        Choose("Flip1");
    }
    EXPECT_EQ(FileBytes(AnswersPath()), before);
    EXPECT_FALSE(Session().AnswersFileOpen);
    EXPECT_EQ(MessageTexts(),
        std::vector<std::string> { AnswersFileNotWrittenMessage(
            AnswersPath(), test_support::ReasonOf(test_support::WriteFailure::Middle)) });

    script.answerFile(AnswersPath());
    script.inWindow(window::kAnswersFileThere).press(kOkButton);
    Choose("SavetoAnswersfile1");
    const std::string after = FileBytes(AnswersPath());
    EXPECT_TRUE(after.starts_with(before));
    EXPECT_EQ(Blocks(after).size(), 3u);
    EXPECT_TRUE(Session().AnswersFileOpen);
    Choose("Flip1");
    EXPECT_EQ(Blocks(FileBytes(AnswersPath())).size(), 4u);
}

TEST_F(AnswersFileTest, AFileThatCannotBeCreatedIsNamedAndStaysClosed) {
    StartTeacherMode();
    const std::string nowhere = folder.filePath("no such folder/Answers").toStdString();
    script.answerFile(nowhere);
    Choose("SavetoAnswersfile1");
    EXPECT_FALSE(Session().AnswersFileOpen);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    const std::string& text = script.messages()[0].text;
    EXPECT_TRUE(text.starts_with("The answers file \"" + nowhere + "\" could not be created: ")) << text;
    EXPECT_NE(text.find("asks for a file again"), std::string::npos) << text;

    // Nothing is written until a file that works is chosen.
    Choose("Flip1");
    EXPECT_EQ(script.messages().size(), 1u);
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    EXPECT_TRUE(Session().AnswersFileOpen);
    EXPECT_EQ(Blocks(FileBytes(AnswersPath())).size(), 1u);
}

TEST_F(AnswersFileTest, AFileThatTurnsIntoAFolderKeepsNothingHalfWritten) {
    StartTeacherMode();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    ASSERT_TRUE(Session().AnswersFileOpen);
    const std::string before = FileBytes(AnswersPath());
    ASSERT_TRUE(QFile::rename(QString::fromStdString(AnswersPath()), folder.filePath("kept.txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("answers.txt"));

    Choose("Flip1");
    EXPECT_FALSE(Session().AnswersFileOpen);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
        "The map could not be added to the answers file \"" + AnswersPath()
            + "\": that is a folder.  The maps written to it before are kept.  Save to Answers file asks for "
              "a file again.");
    EXPECT_EQ(FileBytes(folder.filePath("kept.txt").toStdString()), before);
}

// The first block into a file that is there already, added to it or
// replacing it, on a disk that fails anywhere: the earlier file stays byte
// for byte, the message names the file, and the file is not taken into use.
// With room it is.
TEST_F(AnswersFileTest, AFirstBlockThatFailsAnywhereLeavesTheEarlierFile) {
    StartTeacherMode();
    script.answerFile(AnswersPath("measure.txt"));
    Choose("SavetoAnswersfile1");
    const std::size_t size = FileBytes(AnswersPath("measure.txt")).size();
    CloseAnswersFile();

    const std::string earlier = "last year's answers\r\n";
    for (const bool add : { true, false }) {
        SCOPED_TRACE(add ? "added to" : "replaced");
        // The first block to `path` is refused for `reason`, and changes nothing.
        const auto refused = [&](const std::string& path, const std::string& reason, auto&& failing) {
            std::ofstream(path, std::ios::binary) << earlier;
            script.clearMessages();
            script.answerFile(path);
            script.inWindow(window::kAnswersFileThere)
                .press(add ? kOkButton : control::answers_file_there::kReplace);
            failing([this] { Choose("SavetoAnswersfile1"); });
            EXPECT_EQ(FileBytes(path), earlier);
            EXPECT_FALSE(Session().AnswersFileOpen);
            EXPECT_EQ(MessageTexts(),
                std::vector<std::string> { add ? AnswersFileNotWrittenMessage(path, reason)
                                               : AnswersFileNotCreatedMessage(path, reason) });
        };
        for (const auto failure : test_support::kEveryWriteFailure) {
            SCOPED_TRACE(test_support::NameOf(failure));
            refused(AnswersPath(), test_support::ReasonOf(failure), [&](auto save) {
                test_support::FailingWrites failing(failure, size, add ? earlier.size() : 0);
                save();
            });
        }
        // A disk that is really full, where the machine lets the test have one
        // (a file added to may still have room in its last page).
        test_support::SmallFileSystem disk(64 * 1024);
        if (disk.mounted() && !add) {
            refused(disk.path("answers.txt"), "the disk is full", [&](auto save) {
                disk.fillLeaving(0);
                save();
            });
        }
    }
    script.clearMessages();
    QFile::remove(QString::fromStdString(AnswersPath()));
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    EXPECT_TRUE(Session().AnswersFileOpen);
    EXPECT_EQ(FileBytes(AnswersPath()), FileBytes(AnswersPath("measure.txt")));
    EXPECT_TRUE(script.messages().empty());
}

// Every later map added to the file, on a disk that fails anywhere: the maps
// already there are kept byte for byte and the file is given up with a
// message. A new unit redraws the same map, so each block has one size.
TEST_F(AnswersFileTest, AMapAddedThatFailsAnywhereIsTakenBack) {
    StartTeacherMode();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    const std::string first = FileBytes(AnswersPath());
    // The map added to the file in use at `path` is refused for `reason`, and changes nothing.
    const auto refused = [&](const std::string& path, const std::string& reason, auto&& failing) {
        const std::string before = FileBytes(path);
        Session().AnswersFileOpen = true; // in use again, as a new Save to Answers file would make it
        CurrentAnswersFile().path = path;
        script.clearMessages();
        failing([this] { Choose("N11"); });
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_FALSE(Session().AnswersFileOpen);
        EXPECT_EQ(MessageTexts(), std::vector<std::string> { AnswersFileNotWrittenMessage(path, reason) });
    };
    for (const auto failure : test_support::kEveryWriteFailure) {
        SCOPED_TRACE(test_support::NameOf(failure));
        refused(AnswersPath(), test_support::ReasonOf(failure), [&](auto add) {
            test_support::FailingWrites failing(failure, first.size(), first.size());
            add();
        });
    }
    test_support::SmallFileSystem disk(64 * 1024);
    if (disk.mounted()) {
        // A whole page of the file system, so the map needs a page more.
        std::ofstream(disk.path("answers.txt"), std::ios::binary) << std::string(4096, 'a');
        disk.fillLeaving(0);
        refused(disk.path("answers.txt"), "the disk is full", [](auto add) { add(); });
    }
    Session().AnswersFileOpen = true;
    CurrentAnswersFile().path = AnswersPath();
    script.clearMessages();
    Choose("N11");
    EXPECT_EQ(FileBytes(AnswersPath()), first + first);
    EXPECT_TRUE(script.messages().empty());
}

// A pipe or a device put in the answers file's place is refused at once,
// never waited on.
TEST_F(AnswersFileTest, AnAnswersFileReplacedByAPipeIsRefused) {
    StartTeacherMode();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(AnswersPath()), folder.filePath("kept.txt")));
    ASSERT_EQ(::mkfifo(AnswersPath().c_str(), 0600), 0);
    Choose("Flip1");
    EXPECT_FALSE(Session().AnswersFileOpen);
    EXPECT_EQ(MessageTexts(),
        std::vector<std::string> { AnswersFileNotWrittenMessage(
            AnswersPath(), "it is a pipe or a device with nothing at its other end") });
}

// Permissions stop everyone but the superuser: these run as an unprivileged user.
TEST_F(AnswersFileTest, AFolderThatMayNotBeWrittenIsReportedAndChangesNothing) {
    AsUnprivilegedUser({ folder.path().toStdString() }, [&] {
        const QString locked = folder.filePath("locked");
        ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        StartTeacherMode();
        script.answerFile((locked + "/Answers").toStdString());
        Choose("SavetoAnswersfile1");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_FALSE(Session().AnswersFileOpen);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_TRUE(script.messages()[0].text.starts_with(
            "The answers file \"" + (locked + "/Answers").toStdString() + "\" could not be created: "))
            << script.messages()[0].text;
        EXPECT_TRUE(QDir(locked).isEmpty());
    });
}

TEST_F(AnswersFileTest, AFileMadeReadOnlyKeepsItsEarlierMapsAndIsClosed) {
    AsUnprivilegedUser({ folder.path().toStdString() }, [&] {
        StartTeacherMode();
        script.answerFile(AnswersPath());
        Choose("SavetoAnswersfile1");
        Choose("Flip1");
        const std::string before = FileBytes(AnswersPath());
        ASSERT_EQ(Blocks(before).size(), 2u);
        ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(AnswersPath()), QFile::ReadOwner));

        Choose("Flip1");
        EXPECT_FALSE(Session().AnswersFileOpen);
        ASSERT_EQ(script.messages().size(), 1u);
        const std::string& text = script.messages()[0].text;
        EXPECT_TRUE(
            text.starts_with("The map could not be added to the answers file \"" + AnswersPath() + "\": "))
            << text;
        EXPECT_EQ(FileBytes(AnswersPath()), before);

        // Closed: later maps write nothing and ask nothing until the next save.
        Choose("Flip1");
        EXPECT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.fileDialogs().size(), 1u);
        QFile::setPermissions(QString::fromStdString(AnswersPath()), QFile::ReadOwner | QFile::WriteOwner);
    });
}

} // namespace
} // namespace bandex
