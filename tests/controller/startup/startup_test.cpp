// Start-up from the main window's creation to the first Pour a Gel dialog.

#include "controller/bench/bench_state.h"
#include "controller/common/indexed_number.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/setup/setup_state.h"
#include "controller/startup/startup.h"
#include "core/bench/molecule_generation.h"
#include "core/identity/name_to_number.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "startup_fixture.h"

#include <QDir>
#include <array>
#include <cstdint>
#include <sys/stat.h>

namespace bandex {
namespace {

using test_support::StartupTest;

// Each field of the bench's molecule is compared with a molecule regenerated from the seed, so a
// failure names the field that differs.
void ExpectMoleculeOf(int32_t seed, const MoleculeParameters& parameters) {
    const Molecule expected = GenerateMoleculeFromSeed(seed, parameters);
    const Molecule& made = CurrentBench().molecule;
    EXPECT_EQ(made.length, expected.length);
    EXPECT_EQ(made.circular, expected.circular);
    EXPECT_EQ(made.siteCount, expected.siteCount);
    EXPECT_EQ(made.sitePositions, expected.sitePositions);
    EXPECT_EQ(made.siteEnzymes, expected.siteEnzymes);
}

// A set-up store with its checksum, as the set-up writes it.
std::string SetupStoreText(const std::array<int32_t, kSetupValueCount>& values) {
    std::string text;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\n";
    text += "S1038/3/" + std::to_string(SetupChecksum(values)) + "\n";
    return text;
}

// With no set-up store, a name goes through the student number window and the trial question
// before the first gel.
TEST_F(StartupTest, ANameLeadsToItsNumberItsMoleculeAndTheFirstGel) {
    std::string shownNumber;
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kName, "Ada Lovelace").press(kOkButton);
    script.inWindow(window::kStudentNumber)
        .act([&](FacadeWindow&) {
            // The shown number is read while the window is open, before its OK closes it.
            shownNumber = LabelText(window::kStudentNumber, control::student_number::kNumber);
        })
        .press(kOkButton);
    script.inWindow(window::kTrialOrUnknown).press(kFourthButton); // "Unknown sequence"
    script.inWindow(window::kFirstPour).press(kCancelButton);
    FormCreate();

    const int32_t number = NumberOfName("Ada Lovelace");
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kWelcome, window::kOpening, window::kStudentNumber,
            window::kTrialOrUnknown, window::kFirstPour }));
    EXPECT_EQ(shownNumber, std::to_string(number));
    EXPECT_EQ(Session().StudentNumber, number);
    EXPECT_EQ(Session().StudentName, "Ada Lovelace");
    EXPECT_TRUE(Session().NameEntered);
    EXPECT_FALSE(Session().AnswerStep);
    // Without a store the seed is kNotSetUpSeedOffset plus the name's number, with default
    // molecule parameters.
    ExpectMoleculeOf(kNotSetUpSeedOffset + number, MoleculeParameters {});
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(quitRequests, 0);

    // The session has started: Pour a Gel and Gel Info, nothing else of the bench.
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_TRUE(Enabled("Getinfo1"));
    for (const char* item :
        { "CutDNA1", "LoadDNA1", "Runthegel1", "Newgel1", "Takeaphoto1", "Throwoutphoto1" })
        EXPECT_FALSE(Enabled(item)) << item;
    // The main window is visible, while its templates and tools stay hidden until used.
    EXPECT_TRUE(MainWindow().widget->isVisible());
    for (int32_t hidden : { control::main_window::kHoleTemplate, control::main_window::kCutter,
             control::main_window::kPipette, control::main_window::kKeyEntry,
             control::main_window::kNegativeElectrode, control::main_window::kPositiveElectrode,
             control::main_window::kSpareImageFirst, control::main_window::kSlotMarkTemplate })
        EXPECT_FALSE(Control(window::kMain, hidden)->isVisible());
}

// Choosing Trial shows a notice window before the first pour. Both the pour advice and Gel Info
// then reflect the trial.
TEST_F(StartupTest, TrialOnTheQuestionStartsATrialWhosePourAndGelInfoSaySo) {
    std::string pourAdvice;
    bool trialShown = false;
    bool nameShown = true;
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kName, "Ada Lovelace").press(kOkButton);
    script.inWindow(window::kStudentNumber).press(kOkButton);
    script.inWindow(window::kTrialOrUnknown).press(kThirdButton); // "Trial"
    script.inWindow(window::kNewSequenceNotice).press(kOkButton);
    script.inWindow(window::kFirstPour)
        .act([&](FacadeWindow&) { pourAdvice = LabelText(window::kFirstPour, control::pour::kAdvice); })
        .press(kCancelButton);
    FormCreate();

    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kWelcome, window::kOpening, window::kStudentNumber,
            window::kTrialOrUnknown, window::kNewSequenceNotice, window::kFirstPour }));
    EXPECT_TRUE(Session().TrialMode);
    EXPECT_EQ(pourAdvice,
        "You can start this exercise by pouring a gel.  Alternatively, start by checking the Answers menu.");
    // A trial's molecule is seeded from the trial number, not from the student's number.
    ExpectMoleculeOf(kNotSetUpSeedOffset + Session().TrialNumber, MoleculeParameters {});
    EXPECT_EQ(Session().StudentNumber, NumberOfName("Ada Lovelace")) << "the student's number is kept";
    // During a trial the menu item offers to end it.
    EXPECT_EQ(Item("Starttrial1")->text(), "&End trial");

    // Gel Info is scripted before Choose opens it. The start values are the opposite of the
    // expected ones, so if the window never opens both checks fail.
    script.inWindow(window::kGelInfo)
        .act([&](FacadeWindow& w) {
            trialShown = !w.findControl(control::gel_info::kTrialSequence)->widget()->isHidden();
            nameShown = !w.findControl(control::gel_info::kName)->widget()->isHidden();
        })
        .press(kOkButton);
    Choose("Getinfo1");
    EXPECT_TRUE(trialShown);
    EXPECT_FALSE(nameShown);
}

// A typed number skips the student number window and the trial question.
TEST_F(StartupTest, ANumberSkipsTheNumberWindowAndTheTrialQuestion) {
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    FormCreate();
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kWelcome, window::kOpening, window::kFirstPour }));
    EXPECT_TRUE(Session().NumberEntered);
    EXPECT_EQ(Session().StudentName, "");
    ExpectMoleculeOf(kNotSetUpSeedOffset + 4321, MoleculeParameters {});
}

// The ninth value 1 turns trials off, and the tenth gives the seed offset 1234567.
TEST_F(StartupTest, TheClassSetUpDecidesTheMoleculeAndTheQuestions) {
    // Sequence length 20 kb, no trials (parameter 9), the class's own seed offset.
    UseSetupStore(SetupStoreText({ 20, 50, 50, 0, 0, 0, 0, 1, 1, 1234567 }));
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kName, "abc").press(kOkButton);
    script.inWindow(window::kStudentNumber).press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    FormCreate();

    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> {
            window::kWelcome, window::kOpening, window::kStudentNumber, window::kFirstPour }));
    EXPECT_FALSE(Session().TrialAllowed);
    EXPECT_EQ(Session().SeedOffset, 1234567);
    MoleculeParameters longer;
    longer.lengthKb = 20;
    // The test expects 2309 for "abc", so the seed is 1234567 + 2309 = 1236876 with a 20 kb
    // length.
    ExpectMoleculeOf(1234567 + 2309, longer);
}

TEST_F(StartupTest, SetUpValuesThatDoNotMatchTheirChecksumEndTheProgramSilently) {
    std::string edited = SetupStoreText({ 12, 50, 50, 0, 0, 0, 0, 1, 0, 1234567 });
    // "S1041/1/12" is 10 characters long, so the first value becomes 30 and the checksum no longer
    // matches.
    edited.replace(edited.find("S1041/1/12"), 10, "S1041/1/30");
    UseSetupStore(edited);
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(quitRequests, 1);
    EXPECT_EQ(RequestedExitStatus(), 2);
    // The mismatch ends the program with status 2, before any window and without a message.
    EXPECT_TRUE(script.modalRuns().empty());
    EXPECT_TRUE(script.messages().empty());
}

// A missing file and a folder are each refused with an error that names the path.
TEST_F(StartupTest, ASetUpFileThatCannotBeReadIsReportedAndEndsTheProgram) {
    for (const std::string& path :
        { folder.filePath("absent.txt").toStdString(), folder.path().toStdString() }) {
        SetSetupStoreOverride(path);
        script.clearMessages();
        EXPECT_TRUE(RunsToQuit([] { FormCreate(); })) << path;
        EXPECT_EQ(RequestedExitStatus(), 2) << path;
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        EXPECT_NE(script.messages()[0].text.find(path), std::string::npos);
        // Nothing of a store is left half loaded.
        EXPECT_TRUE(Strings().overrides.empty());
    }
    EXPECT_TRUE(script.modalRuns().empty());
}

TEST_F(StartupTest, ADamagedRecordOrNoRecordAtAllIsReportedAndEndsTheProgram) {
    std::string damaged = SetupStoreText({ 20, 50, 50, 0, 0, 0, 0, 1, 1, 1234567 });
    damaged.insert(damaged.find("S1041/3/"), "note\nS1041/3 50\n");
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        { damaged, "is not a set-up file: line 4, \"S1041/3 50\", is not a set-up record" },
        { "# Bandex for class 3B\r\n\r\nto be done\r\n", "holds no set-up records" },
        { "", "holds no set-up records" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        // Each case starts from a fresh program state, so one case's loaded store cannot affect
        // the next.
        StartProgram();
        UseTestsLabSetupFile();
        const std::string path = UseSetupStore(c.text);
        EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
        EXPECT_EQ(quitRequests, 1);
        // The counter is reset so the next case's count of one is its own.
        quitRequests = 0;
        EXPECT_EQ(RequestedExitStatus(), 2);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        EXPECT_EQ(script.messages()[0].text,
            "The set-up file " + path + " " + c.problem + ".  Bandex will close now.");
        EXPECT_TRUE(Strings().overrides.empty());
        EXPECT_TRUE(script.modalRuns().empty());
        script.clearMessages();
    }
}

TEST_F(StartupTest, BlankLinesNotesAndTheLastLineEndAreNoReasonToRefuseASetUpFile) {
    std::string text = SetupStoreText({ 20, 50, 50, 0, 0, 0, 0, 1, 1, 1234567 });
    // Blank lines with CR and whitespace, and a note line, go in before record 3.
    text.insert(text.find("S1041/3/"), "\r\n \t\ncircular: half of them\n");
    // Removing the final "\n" leaves the checksum record without a line end.
    text.pop_back(); // no line end after the last record
    UseSetupStore("Class 3B, spring term\r\n\n" + text);
    LoadSetupStoreAtStart();
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(quitRequests, 0);
    // There are 11 overrides: ten values and one checksum.
    EXPECT_EQ(Strings().overrides.size(), 11u);
    EXPECT_TRUE(SetupValuesMatch());
    EXPECT_EQ(ReadIndexedNumber(parameter::kGroup, parameter::kSequenceLength, kShortKind), 20);
    // The notes at the top and in the middle are kept for a set-up done again.
    EXPECT_EQ(CurrentSetup().storeNotes,
        (std::vector<std::string> { "Class 3B, spring term", "circular: half of them" }));
}

// mkpath(userFile) makes a folder under the file's own name. FindSetupStoreFile still returns that
// path rather than the system file, and loading refuses it.
TEST_F(StartupTest, AFolderWhereTheUsersSetUpFileBelongsIsReportedNotSkipped) {
    const QString app = kSetupStoreFolderName;
    const QString userFile = QDir(folder.filePath("user/" + app)).filePath("bandex-setup.txt");
    const QString systemFolder = folder.filePath("system/" + app);
    ASSERT_TRUE(QDir().mkpath(userFile));
    ASSERT_TRUE(QDir().mkpath(systemFolder));
    std::ofstream(QDir(systemFolder).filePath("bandex-setup.txt").toStdString())
        << SetupStoreText({ 12, 50, 50, 0, 0, 0, 0, 1, 0, 1234567 });
    EXPECT_EQ(FindSetupStoreFile(), userFile.toStdString());
    EXPECT_TRUE(RunsToQuit([] { LoadSetupStoreAtStart(); }));
    EXPECT_EQ(RequestedExitStatus(), 2);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
        "The set-up file " + userFile.toStdString()
            + " is a folder, not a set-up file.  Bandex will close now.");
}

TEST_F(StartupTest, SetUpFilesThatAreNoFilesOrTooLargeAreRefusedWithoutWaiting) {
    const std::string fifo = folder.filePath("fifo").toStdString();
    // Opening a FIFO to read blocks until a writer opens it. This one has no writer, so the test
    // finishes only if the loader refuses it without opening it to read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each line is 209 bytes, and lines are added until the text is larger than
    // kSetupStoreMaxBytes.
    std::string big;
    while (big.size() <= kSetupStoreMaxBytes) big += "T5000/1/" + std::string(200, 'x') + "\n";
    const std::string large = UseSetupStore(big);
    // /dev/zero never reaches an end, and /dev/null is no regular file; each path must give one
    // message naming it and load nothing.
    for (const std::string& path : { fifo, std::string("/dev/null"), std::string("/dev/zero"), large }) {
        SetSetupStoreOverride(path);
        script.clearMessages();
        EXPECT_TRUE(RunsToQuit([] { LoadSetupStoreAtStart(); })) << path;
        EXPECT_EQ(RequestedExitStatus(), 2);
        ASSERT_EQ(script.messages().size(), 1u) << path;
        EXPECT_NE(script.messages()[0].text.find(path), std::string::npos);
        EXPECT_TRUE(Strings().overrides.empty());
    }
}

class SetUpValuesAtTheEdgesOf32Bits : public StartupTest, public ::testing::WithParamInterface<int32_t> { };

TEST_P(SetUpValuesAtTheEdgesOf32Bits, StartTheProgram) {
    // Any set-up value with its checksum runs: the arithmetic on the values
    // stays defined (the sanitizer build checks it) and lengths stay in range.
    const int32_t v = GetParam();
    std::array<int32_t, kSetupValueCount> values {};
    // Nine values get the edge value, and the tenth is overwritten below.
    values.fill(v);
    values[9] = 1234567; // a password hash, so the set-up flow does not start
    UseSetupStore(SetupStoreText(values));
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    ASSERT_FALSE(RunsToQuit([] { FormCreate(); }));
    // Even at the edges, the molecule length stays between 500 and the top of kMaxLengthKb.
    EXPECT_GE(CurrentBench().molecule.length, 500);
    EXPECT_LE(CurrentBench().molecule.length, kMaxLengthKb * 1000 + 999);
}

// From 2147484 on a value times 1000 leaves 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, SetUpValuesAtTheEdgesOf32Bits, ::testing::Values(2147484, -2147484, INT32_MAX, INT32_MIN));

// With no store found, loading removes overrides left from before; the override planted below
// tests that.
TEST_F(StartupTest, WithoutASetUpFileTheDefaultsApply) {
    EXPECT_FALSE(FindSetupStoreFile());
    Strings().overrides.push_back({ parameter::kGroup, parameter::kSequenceLength, true, false, "30" });
    LoadSetupStoreAtStart();
    EXPECT_TRUE(Strings().overrides.empty());
    EXPECT_TRUE(SetupValuesMatch());
    EXPECT_TRUE(script.messages().empty());
}

// The user's file wins over the system's, and a named store wins over both, for finding as well as
// for writing.
TEST_F(StartupTest, TheSetUpFileIsTheUsersThenTheSystemsUnlessOneIsNamed) {
    const QString app = kSetupStoreFolderName;
    const QString userFolder = folder.filePath("user/" + app);
    const QString systemFolder = folder.filePath("system/" + app);
    const std::string userFile = QDir(userFolder).filePath("bandex-setup.txt").toStdString();
    const std::string systemFile = QDir(systemFolder).filePath("bandex-setup.txt").toStdString();
    ASSERT_TRUE(QDir().mkpath(systemFolder));
    ASSERT_TRUE(QDir().mkpath(userFolder));

    // Nothing yet: the set-up would write into the user's folder.
    EXPECT_FALSE(FindSetupStoreFile());
    // With no file anywhere, a set-up would be written into the user's folder.
    EXPECT_EQ(SetupStoreFileForWriting(), userFile);

    std::ofstream(systemFile) << "S1041/11/0\n"; // a whole lab's
    // The system file is found while the user's is absent, and is given up once the user's file
    // exists.
    EXPECT_EQ(FindSetupStoreFile(), systemFile);
    std::ofstream(userFile) << "S1041/11/1\n";
    EXPECT_EQ(FindSetupStoreFile(), userFile);
    EXPECT_EQ(ReadSetupStoreFile().text, "S1041/11/1\n");

    // The named store is an empty file and is used even so.
    const std::string named = UseSetupStore("");
    EXPECT_EQ(FindSetupStoreFile(), named);
    EXPECT_EQ(SetupStoreFileForWriting(), named);
}

TEST_F(StartupTest, TheMainWindowFillsTheScreenWithItsFrameUpToItsLimits) {
    const struct {
        int32_t screenWidth, screenHeight;
        bool filled; // the frame fills the screen; else the window's limits decide
        int32_t width, height; // the window's own size where its limits decide
    } cases[] = {
        { 1600, 1200, false, 1100, 900 }, // asks 1280 x 960, its own maximum wins
        { 1024, 768, true, 0, 0 }, { 640, 350, false, 0, 400 }, // its own minimum height
    };
    // A width or height of 0 in a case means that side is not checked.
    for (const auto& c : cases) {
        SetScreenSizeOverride(std::pair { c.screenWidth, c.screenHeight });
        script.inWindow(window::kWelcome).pressWindow();
        // Cancel at the opening window ends the program, after the main window has already been
        // placed and sized.
        script.inWindow(window::kOpening).press(kCancelButton);
        EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
        QWidget* main = MainWindow().widget;
        const QRect frame = main->frameGeometry();
        EXPECT_EQ(frame.topLeft(), QPoint(0, 0)) << c.screenWidth;
        if (c.filled) {
            EXPECT_EQ(frame.size(), QSize(c.screenWidth, c.screenHeight));
        }
        if (c.width > 0) {
            EXPECT_EQ(main->width(), c.width) << c.screenWidth;
        }
        if (c.height > 0) {
            EXPECT_EQ(main->height(), c.height) << c.screenHeight;
        }
    }
}

TEST_F(StartupTest, TheWelcomeWindowEndsWithAClickAnywhere) {
    // The window itself, its title text, and the small picture (without Alt
    // the control-mode entry changes nothing).
    for (int32_t target : { 0, 31, -1 }) {
        // Each pass queues one answer for WelcomeWindow; target picks the window itself, control
        // 31 or the first component.
        auto& answer = script.inWindow(window::kWelcome);
        if (target == 0)
            answer.pressWindow();
        else if (target == 31)
            answer.press(31);
        else
            answer.act([](FacadeWindow& window) { ClickWidget(window.components.front().widget()); });
        WelcomeWindow();
        EXPECT_FALSE(WindowExists(window::kWelcome));
        EXPECT_FALSE(Session().AnswerStep);
    }
    EXPECT_EQ(quitRequests, 0);
}

TEST_F(StartupTest, TheLargeFontsNoteClosesTheProgramOrIsIgnored) {
    std::string note;
    script.inWindow(window::kLargeFonts)
        .act([&](FacadeWindow&) { note = MemoText(window::kLargeFonts, control::kPageText); })
        .press(kCancelButton);
    LargeFontsNote();
    EXPECT_EQ(quitRequests, 0);
    EXPECT_EQ(
        note.rfind("PLEASE NOTE\n\nThe program has detected that you have LARGE FONTS selected.", 0), 0u);
    EXPECT_FALSE(WindowExists(window::kLargeFonts));

    // OK, labelled "&Close", ends the program; Cancel before it left the program running.
    script.inWindow(window::kLargeFonts).press(kOkButton); // "&Close"
    EXPECT_TRUE(RunsToQuit([] { LargeFontsNote(); }));
}

} // namespace
} // namespace bandex
