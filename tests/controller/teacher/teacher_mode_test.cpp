// Teacher answers mode as the instructor uses it: the class's password at the
// opening window, one student after another, the Answers menu, the answers
// file, and the ways out.

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/map/map_state.h"
#include "controller/teacher/teacher_answers.h"
#include "core/files/map_text.h"
#include "core/graphics/map_origin.h"
#include "facade/status_line.h"
#include "teacher_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace bandex {
namespace {

using test_support::TeacherTest;

constexpr const char* kPassword = "owl";

TEST_F(TeacherTest, TwoStudentsInARowFillTheAnswersFileAsTheCommandLineWritesIt) {
    const std::string store = SetUpClass(kPassword);
    const std::string first = CircularStudentName(kPassword);
    const int32_t second = CircularStudentNumber(kPassword);
    const std::string secondText = std::to_string(second);

    // The password in the opening window's hidden field opens teacher mode at once.
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent(first);
    ScriptMapOptions();
    FormCreate();
    EXPECT_EQ(RunsSinceSetUp(),
        (std::vector<int32_t> {
            window::kWelcome, window::kOpening, window::kAnswersStudent, window::kMapEnzymes }));
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_FALSE(Session().AnswerStep);
    EXPECT_EQ(Session().StudentNumber, NumberOfName(first));
    EXPECT_EQ(Session().SeedOffset, HashOf(kPassword));

    // Only File and Answers remain, with every Answers command.
    EXPECT_TRUE(MenuShown(menu::kFileMenu));
    EXPECT_TRUE(MenuShown(menu::kAnswersMenu));
    for (int32_t hidden : { menu::kWorkbenchMenu, menu::kWorkbenchMenuWithoutCutter, menu::kPhotoMenu,
             menu::kTrialMenu, menu::kHelpMenu })
        EXPECT_FALSE(MenuShown(hidden)) << hidden;
    for (const char* item : { "Flip1", "Changeorigin1", "Fragmentsizes1", "SavetoAnswersfile1",
             "Nextstudent1", "Getinfo1", "Exit2" })
        EXPECT_TRUE(ItemShownAndEnabled(item)) << item;
    EXPECT_EQ(Item("Nextstudent1")->text(), "&Next student");

    // Save, Flip, Change origin: the file, chosen once, gets one block each.
    const std::string answers = AnswersPath();
    script.answerFile(answers);
    Choose("SavetoAnswersfile1");
    ASSERT_EQ(script.fileDialogs(), (std::vector<RecordedFileDialog> { { true, "Answers" } }));
    EXPECT_TRUE(Session().AnswersFileOpen);
    Choose("Flip1");
    Choose("Changeorigin1");
    EXPECT_EQ(Blocks(FileBytes(answers)).size(), 3u);

    // Next student: the entry again, and the new map goes into the file by itself.
    ScriptStudent(secondText);
    ScriptMapOptions();
    Choose("Nextstudent1");
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_EQ(Session().StudentNumber, second);
    EXPECT_EQ(script.fileDialogs().size(), 1u) << "the file is asked for once";

    const std::string text = FileBytes(answers);
    const std::vector<std::string> blocks = Blocks(text);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(text, blocks[0] + blocks[1] + blocks[2] + blocks[3]) << "nothing between or around the blocks";

    // The command line, given the set-up file the set-up flow wrote and the
    // class password, writes the same blocks.
    const std::string password = PasswordFile(kPassword);
    EXPECT_EQ(blocks[0], CommandLine({ "answers", "--setup", store, "--password-file", password, first }));
    EXPECT_EQ(blocks[1],
        CommandLine({ "answers", "--setup", store, "--password-file", password, "--mirror", first }));
    // The flip stays for the next student, as it stays on screen.
    EXPECT_EQ(blocks[3],
        CommandLine({ "answers", "--setup", store, "--password-file", password, "--mirror", secondText }));
    // Without --setup it reads the set-up the workbench reads: the class's.
    EXPECT_EQ(blocks[0], CommandLine({ "answers", "--password-file", password, first }));
    // The change of origin: the same map from ApaI's second site.
    MapSettings turned;
    turned.shownEnzymes.fill(true);
    turned.mirror = -1;
    turned.apexOccurrence = 1;
    turned.advanceOrigin = true;
    const Molecule molecule = MoleculeOf(NumberOfName(first), kPassword);
    MapResult result;
    result.originSite = SelectMapOrigin(turned, molecule);
    EXPECT_EQ(result.originSite, NthSiteOfEnzyme(molecule, 1, 2));
    std::string expected;
    AppendMapText(expected, molecule, turned, result, { false, first, NumberOfName(first) });
    EXPECT_EQ(blocks[2], expected);

    // A student typed by number has no name line; every line ends with CR LF.
    EXPECT_NE(blocks[0].find("Student Name:  " + first + "\r\n"), std::string::npos);
    EXPECT_EQ(blocks[3].find("Student Name:"), std::string::npos);
    EXPECT_NE(blocks[3].find("\r\nStudent No.    " + secondText + "\r\n"), std::string::npos);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_EQ(text[at - 1], '\r') << "at " << at;

    // Exit ends the program and closes the file; what it holds stays.
    Choose("Exit2");
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(Session().AnswersFileOpen);
    EXPECT_EQ(FileBytes(answers), text);
}

TEST_F(TeacherTest, ExitAndQuitLeaveTeacherModeWhateverIsDue) {
    SetUpClass(kPassword);

    // Cancel in the map options: the next student's entry stays due ...
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent("1234");
    script.inWindow(window::kMapEnzymes).press(kCancelButton);
    FormCreate();
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(MapWindow(), nullptr);

    // ... and any action but Exit asks for it again: Enter on the main window, say.
    ScriptStudent("2345");
    script.inWindow(window::kMapEnzymes).press(kCancelButton);
    KeyToWindow(MainWindow().widget, Qt::Key_Return);
    EXPECT_EQ(Session().StudentNumber, 2345);
    EXPECT_EQ(quitRequests, 0);

    // Exit ends the program straight away, without asking for a student.
    const auto runsBefore = script.modalRuns().size();
    Choose("Exit2");
    EXPECT_EQ(quitRequests, 1);
    EXPECT_EQ(script.modalRuns().size(), runsBefore);

    // "&Quit" in the student entry ends it too, closing the answers file.
    StartAgain();
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent("1234");
    ScriptMapOptions();
    const int quitsBefore = quitRequests;
    FormCreate();
    script.answerFile(AnswersPath());
    Choose("SavetoAnswersfile1");
    ASSERT_TRUE(Session().AnswersFileOpen);
    script.inWindow(window::kAnswersStudent).press(kCancelButton); // "&Quit"
    Choose("Nextstudent1");
    EXPECT_EQ(quitRequests, quitsBefore + 1);
    EXPECT_FALSE(Session().AnswersFileOpen);
    EXPECT_FALSE(WindowExists(window::kAnswersStudent));
    EXPECT_EQ(Blocks(FileBytes(AnswersPath())).size(), 1u);
}

TEST_F(TeacherTest, EntriesAndEnzymesAreCheckedUntilAMapCanBeShown) {
    SetUpClass(kPassword);
    ScriptPasswordAtOpening(kPassword);
    // Both entries, then a number out of range, then a name.
    script.inWindow(window::kAnswersStudent)
        .type(control::identity::kName, "Ann")
        .type(control::identity::kNumber, "1234")
        .press(kOkButton);
    script.inWindow(window::kAnswersStudent).type(control::identity::kNumber, "0999").press(kOkButton);
    ScriptStudent("Ann");
    // No enzyme ticked: the message, and the options again.
    script.inWindow(window::kMapEnzymes).press(kOkButton);
    ScriptMapOptions({ 5 });
    FormCreate();

    std::vector<std::string> texts;
    for (const auto& message : script.messages()) texts.push_back(message.text);
    EXPECT_EQ(texts,
        (std::vector<std::string> { "Shouldn't have entry in both name and number ",
            "Need a name or valid number", "You need to nominate at least one enzyme" }));
    EXPECT_EQ(Session().StudentNumber, NumberOfName("Ann"));
    EXPECT_FALSE(Session().AnswerStep);
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_TRUE(CurrentMap().settings.shownEnzymes[4]);

    // No enzyme, then Cancel: no map is drawn, so the next student stays due.
    ScriptStudent("1234");
    script.inWindow(window::kMapEnzymes).press(kOkButton);
    script.inWindow(window::kMapEnzymes).press(kCancelButton);
    Choose("Nextstudent1");
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(MapWindow(), nullptr);
}

TEST_F(TeacherTest, TheNumberOfANameIsTheOneTheStudentSawAndTheMapIsTheStudentsMolecule) {
    SetUpClass(kPassword);
    // A student of the class starts with a name and is told a number.
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kName, "Grace Hopper").press(kOkButton);
    int32_t told = 0;
    script.inWindow(window::kStudentNumber)
        .act([&](FacadeWindow&) { told = Session().StudentNumber; })
        .press(kOkButton);
    script.inWindow(window::kTrialOrUnknown).press(kFourthButton); // "Unknown sequence"
    script.inWindow(window::kFirstPour).press(kCancelButton);
    FormCreate();
    const Molecule students = CurrentBench().molecule;

    // The instructor, on the same set-up, types the same name.
    StartAgain();
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent("Grace Hopper");
    ScriptMapOptions();
    FormCreate();
    EXPECT_EQ(Session().StudentNumber, told);
    EXPECT_EQ(CurrentBench().molecule.length, students.length);
    EXPECT_EQ(CurrentBench().molecule.circular, students.circular);
    EXPECT_EQ(CurrentBench().molecule.siteCount, students.siteCount);
    EXPECT_EQ(CurrentBench().molecule.sitePositions, students.sitePositions);
    EXPECT_EQ(CurrentBench().molecule.siteEnzymes, students.siteEnzymes);
}

// In front of a class: the map says what molecule it is, and the View menu
// makes it larger, texts and all, without moving on to the next student.
TEST_F(TeacherTest, TheMapSaysWhatItShowsAndZoomsWithoutAskingForTheNextStudent) {
    SetUpClass(kPassword);
    SetScreenSizeOverride(std::pair { 1920, 1080 });
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent(CircularStudentName(kPassword));
    ScriptMapOptions();
    FormCreate();
    ASSERT_NE(MapWindow(), nullptr);
    const Molecule& molecule = CurrentBench().molecule;
    ASSERT_TRUE(molecule.circular);
    const std::string line = "Circular molecule, " + std::to_string(molecule.length) + " bp";
    const auto& headings = CurrentMap().layout.headings;
    EXPECT_TRUE(std::any_of(headings.begin(), headings.end(), [&](const MapText& t) {
        return t.text == line;
    })) << line;
    EXPECT_TRUE(MenuShown(menu::kViewMenu));

    const std::vector<int32_t> runs = RunsSinceSetUp();
    KeyToWindow(MainWindow().widget, Qt::Key_Plus, Qt::ControlModifier);
    Choose("Zoomin1");
    Choose("Zoomin1");
    EXPECT_EQ(WindowZoom(window::kMap), 200);
    EXPECT_EQ(Control(window::kMap, control::map::kPicture)->size(), QSize(1186, 770));
    EXPECT_EQ(RunsSinceSetUp(), runs) << "no entry of the next student";
    EXPECT_FALSE(Session().AnswerStep);
    // Drawn again at 200 %: the same layout.
    const MapLayout before = CurrentMap().layout;
    Choose("Flip1");
    Choose("Flip1");
    ASSERT_EQ(CurrentMap().layout.sizeLabels.size(), before.sizeLabels.size());
    for (std::size_t i = 0; i < before.sizeLabels.size(); ++i)
        EXPECT_EQ(CurrentMap().layout.sizeLabels[i].rect, before.sizeLabels[i].rect) << i;
    Choose("Exit2");
}

TEST_F(TeacherTest, ClosingTheMapWindowAsksForTheNextStudent) {
    SetUpClass(kPassword);
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent("1234");
    ScriptMapOptions();
    FormCreate();
    ASSERT_NE(MapWindow(), nullptr);

    // Its close box: the map goes and the entry of the next student comes.
    ScriptStudent("2345");
    ScriptMapOptions();
    MapWindow()->close();
    ProcessEvents();
    EXPECT_EQ(Session().StudentNumber, 2345);
    EXPECT_FALSE(Session().AnswerStep);
    ASSERT_NE(MapWindow(), nullptr);

    // Its OK button, then Cancel in the options: the main window, the entry still due.
    ScriptStudent("3456");
    script.inWindow(window::kMapEnzymes).press(kCancelButton);
    ClickWidget(Control(window::kMap, kOkButton));
    ProcessEvents();
    EXPECT_EQ(MapWindow(), nullptr);
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(quitRequests, 0);

    // Quit in the entry the close brought: the program ends there.
    ScriptStudent("4567");
    ScriptMapOptions();
    Choose("Flip1"); // an action while the entry is due asks for it
    ASSERT_NE(MapWindow(), nullptr);
    script.inWindow(window::kAnswersStudent).press(kCancelButton);
    MapWindow()->close();
    ProcessEvents();
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(WindowExists(window::kAnswersStudent));
}

TEST_F(TeacherTest, TheAnswersButtonOfTheSetUpOpensTeacherModeWithoutTheStudentsStart) {
    SetUpClass(kPassword);
    ScriptAnswersFromControlMode(kPassword);
    ScriptStudent("1234");
    ScriptMapOptions();
    FormCreate();
    EXPECT_EQ(RunsSinceSetUp(),
        (std::vector<int32_t> { window::kWelcome, window::kPasswordEntry, window::kControlMode,
            window::kAnswersStudent, window::kMapEnzymes }));
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_FALSE(MenuShown(menu::kWorkbenchMenu));
    EXPECT_TRUE(MenuShown(menu::kAnswersMenu));
    // The platform remembers the keys of the last event: let go of Alt.
    if (QWindow* handle = MainWindow().widget->windowHandle()) QTest::mouseMove(handle, QPoint(5, 5));
}

// Where students may save their work, their File menu is the longer one;
// teacher mode keeps to Gel Info and Exit all the same, whichever way it is
// entered.
TEST_F(TeacherTest, TeacherModeOffersGelInfoAndExitOnlyEvenWhereStudentsMaySave) {
    const auto fileMenusOfTeacherMode = [this](bool byPassword) {
        StartAgain();
        UseSetupStore(StoreFor(kPassword) + "S1041/11/1\n");
        if (byPassword)
            ScriptPasswordAtOpening(kPassword);
        else
            ScriptAnswersFromControlMode(kPassword);
        ScriptStudent("1234");
        ScriptMapOptions();
        FormCreate();
        EXPECT_NE(MapWindow(), nullptr);
        // The platform remembers the keys of the last event: let go of Alt.
        if (QWindow* handle = MainWindow().widget->windowHandle()) QTest::mouseMove(handle, QPoint(5, 5));
        return FileMenusShown();
    };
    // The students' own start offers the longer menu.
    StartAgain();
    UseSetupStore(StoreFor(kPassword) + "S1041/11/1\n");
    StartAsFarAsTheWelcomeWindow();
    ASSERT_EQ(FileMenusShown().size(), 1u);
    EXPECT_EQ(FileMenusShown()[0].size(), 5u);
    for (const bool byPassword : { true, false }) {
        EXPECT_EQ(fileMenusOfTeacherMode(byPassword),
            (std::vector<std::vector<std::string>> { { "Gel &Info", "E&xit" } }))
            << (byPassword ? "the opening window's password" : "the set-up's Answers");
    }
    // Exit on the short menu leaves teacher mode.
    Choose("Exit2");
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(TeacherTest, AClassThatShowsStudentsTheirAnswersStillGetsTeacherMode) {
    // Parameter 7 on: the students' Show map gives way to teacher mode's own menu.
    UseSetupStore(StoreFor(kPassword, { 12, 50, 50, 0, 0, 0, 1, 1, 0 }));
    ScriptPasswordAtOpening(kPassword);
    ScriptStudent("1234");
    ScriptMapOptions();
    FormCreate();
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_FALSE(Session().ShowAnswers);
    EXPECT_EQ(Item("Nextstudent1")->text(), "&Next student");
    EXPECT_TRUE(ItemShownAndEnabled("SavetoAnswersfile1"));
    ScriptStudent("2345");
    ScriptMapOptions();
    Choose("Nextstudent1");
    EXPECT_EQ(Session().StudentNumber, 2345);
}

// A trial leaves the student's session a student's session: the map window
// is no teacher's, and the class's password typed into the opening window of
// a new exercise later still gives teacher mode its own menus.
TEST_F(TeacherTest, AfterATrialTheSessionIsAStudentsAndTeacherModeStillGetsItsMenus) {
    UseSetupStore(StoreFor(kPassword) + "S1041/11/1\n"); // New exercise is on the File menu
    StartWithATrial();
    ASSERT_TRUE(Session().TrialMode);
    script.inWindow(window::kTrialEndedUnknownNext).press(kOkButton);
    Choose("Starttrial1"); // "End trial"
    ASSERT_FALSE(Session().TrialMode);
    EXPECT_FALSE(MapOfTeacherMode());
    EXPECT_FALSE(MenuShown(menu::kAnswersMenu));

    script.inWindow(window::kConfirmRestart).press(kOkButton);
    script.inWindow(window::kOpening).type(control::identity::kPassword, kPassword).press(kOkButton);
    Choose("New1");
    ASSERT_TRUE(Session().AnswerStep);
    ScriptStudent("1234");
    ScriptMapOptions();
    KeyToWindow(MainWindow().widget, Qt::Key_Return); // the next action asks for the student
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_EQ(Session().StudentNumber, 1234);
    EXPECT_TRUE(MapOfTeacherMode());
    EXPECT_TRUE(MenuShown(menu::kFileMenu));
    EXPECT_TRUE(MenuShown(menu::kAnswersMenu));
    for (int32_t hidden : { menu::kSecondFileMenu, menu::kWorkbenchMenu, menu::kWorkbenchMenuWithoutCutter,
             menu::kPhotoMenu, menu::kTrialMenu, menu::kHelpMenu })
        EXPECT_FALSE(MenuShown(hidden)) << hidden;
    for (const char* item : { "Flip1", "Fragmentsizes1", "Nextstudent1" })
        EXPECT_TRUE(ItemShownAndEnabled(item)) << item;
    // The Answers menu is the teacher's again, not the trial's.
    QAction* save = Item("SavetoAnswersfile1");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isVisible());
    EXPECT_EQ(Item("Nextstudent1")->text().toStdString(), "&Next student");
    auto* answers = qobject_cast<QMenu*>(save->parent());
    ASSERT_NE(answers, nullptr);
    const QAction* separator = answers->actions().at(menu::kAnswersSeparatorPosition - 1);
    EXPECT_TRUE(separator->isSeparator() && separator->isVisible());
}

// New exercise in the middle of a trial that was never ended: whatever the
// trial left, the opening window's answer decides. A name is that student's
// own molecule, the one the command line answers for, with no trial menus
// and no "(Trial sequence)" on the next-step line; the class password opens
// teacher mode.
TEST_F(TeacherTest, NewExerciseDuringATrialEndsItForAStudentAndForTheInstructor) {
    const std::string setUp = StoreFor(kPassword) + "S1041/11/1\n"; // New exercise offered
    const std::string name = "Rosalind Franklin";
    for (const bool byPassword : { false, true }) {
        SCOPED_TRACE(byPassword ? "the class password" : "the student's name");
        if (byPassword) StartAgain();
        const std::string store = UseSetupStore(setUp);
        StartWithATrial();
        ASSERT_TRUE(Session().TrialMode);
        ScriptMapOptions();
        Choose("Nextstudent1"); // the trial's "Show map"
        ASSERT_NE(MapWindow(), nullptr);

        script.inWindow(window::kConfirmRestart).press(kOkButton);
        if (byPassword) {
            script.inWindow(window::kOpening).type(control::identity::kPassword, kPassword).press(kOkButton);
        } else {
            script.inWindow(window::kOpening).type(control::identity::kName, name).press(kOkButton);
            script.inWindow(window::kStudentNumber).press(kOkButton);
        }
        Choose("New1");
        EXPECT_FALSE(Session().TrialMode);
        EXPECT_EQ(MapWindow(), nullptr) << "the trial's map is gone";
        EXPECT_EQ(StatusLineLabel()->text().indexOf("Trial"), -1) << StatusLineLabel()->text().toStdString();
        EXPECT_EQ(Caption("Starttrial1"), "Start trial");
        if (!byPassword) {
            const int32_t number = NumberOfName(name);
            EXPECT_EQ(Session().StudentNumber, number);
            const Molecule own = MoleculeOf(number, kPassword);
            EXPECT_EQ(CurrentBench().molecule.length, own.length);
            EXPECT_EQ(CurrentBench().molecule.sitePositions, own.sitePositions);
            EXPECT_EQ(CurrentBench().molecule.siteEnzymes, own.siteEnzymes);
            const std::string answer = CommandLine(
                { "answers", "--setup", store, "--password-file", PasswordFile(kPassword), name });
            EXPECT_NE(answer.find(std::to_string(own.length)), std::string::npos) << answer;
            EXPECT_FALSE(MenuShown(menu::kAnswersMenu));
            EXPECT_FALSE(Item("Newsequence1")->isVisible());
            continue;
        }
        ASSERT_TRUE(Session().AnswerStep);
        ScriptStudent("1234");
        ScriptMapOptions();
        KeyToWindow(MainWindow().widget, Qt::Key_Return); // the next action asks for the student
        ASSERT_NE(MapWindow(), nullptr);
        EXPECT_EQ(Session().StudentNumber, 1234);
        EXPECT_TRUE(MapOfTeacherMode());
        EXPECT_TRUE(ItemShownAndEnabled("SavetoAnswersfile1"));
        EXPECT_EQ(Caption("Nextstudent1"), "Next student");
        EXPECT_FALSE(MenuShown(menu::kTrialMenu));
    }
}

} // namespace
} // namespace bandex
