// Trial mode through the Trial and Answers menus: starting a trial, a new
// sequence, ending it, and showing and hiding the trial sequence's map.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "controller/map/trial_commands.h"
#include "controller/photos/photo_state.h"
#include "core/bench/molecule_generation.h"
#include "core/files/map_text.h"
#include "trial_fixture.h"

#include <map>

namespace bandex {
namespace {

using test_support::TrialTest;

// The molecule a trial number gives with the class's parameters as they stand.
Molecule TrialMolecule(int32_t trialNumber) {
    // The seed is the session's SeedOffset plus the trial number, with default parameters. For
    // example, an offset of 100 and trial 7 give seed 107.
    return GenerateMoleculeFromSeed(Session().SeedOffset + trialNumber, MoleculeParameters {});
}

TEST_F(TrialTest, StartingATrialWithoutUnsavedWorkAsksNothingAndOpensTheAnswersMenu) {
    StartATrial();

    // The new-sequence notice is the only window run; with no unsaved work, no confirmation comes
    // first.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kNewSequenceNotice }));
    EXPECT_TRUE(Session().TrialMode);
    const Molecule expected = TrialMolecule(Session().TrialNumber);
    EXPECT_EQ(CurrentBench().molecule.sitePositions, expected.sitePositions);
    EXPECT_EQ(CurrentBench().molecule.length, expected.length);
    // Slot 0 of the sample table holds the whole DNA, replaced by the trial molecule's.
    EXPECT_EQ(CurrentBench().samples.samples[0], WholeDnaSample(expected)) << "the whole DNA is the trial's";

    EXPECT_TRUE(MenuShown(menu::kAnswersMenu));
    EXPECT_EQ(Caption("Starttrial1"), "End trial");
    EXPECT_TRUE(Visible("Newsequence1"));
    EXPECT_EQ(Caption("Newsequence1"), "New sequence");
    EXPECT_EQ(Caption("Nextstudent1"), "Show map");
    EXPECT_TRUE(Enabled("Nextstudent1"));
    EXPECT_FALSE(Visible("SavetoAnswersfile1"));
    // The map items need a shown map and the photo items need a gel. Pour a gel stays available.
    for (const char* item : { "Flip1", "Changeorigin1", "Fragmentsizes1", "Takeaphoto1", "Retrievephoto1" })
        EXPECT_FALSE(Enabled(item)) << item;
    EXPECT_TRUE(Enabled("PouraGel1"));
}

TEST_F(TrialTest, UnsavedWorkIsConfirmedFirstAndCancelLeavesEverything) {
    struct Case {
        const char* item;
        int32_t confirmation;
        bool inTrial;
    };
    // The three cases run in order on one fixture. The first needs no trial and the other two need
    // one, so each case first enters or leaves trial mode as needed.
    for (const Case& c : { Case { "Starttrial1", window::kConfirmTrial, false },
             Case { "Newsequence1", window::kConfirmNewTrial, true },
             Case { "Starttrial1", window::kConfirmEndTrial, true } }) {
        SCOPED_TRACE(c.item);
        if (c.inTrial && !Session().TrialMode) StartATrial();
        if (!c.inTrial && Session().TrialMode) {
            // Leaving a trial shows this notice, so OK is scripted before Start trial is chosen.
            script.inWindow(window::kTrialEndedUnknownNext).press(kOkButton);
            Choose("Starttrial1");
        }
        // A poured gel gives the cancelled command something it would have cleared.
        Pour(4);
        Session().UnsavedWork = true;
        const int32_t trialNumber = Session().TrialNumber;
        const int32_t gels = CurrentGel().gelCount;
        script.inWindow(c.confirmation).press(kCancelButton);
        Choose(c.item);
        EXPECT_EQ(script.modalRuns().back(), c.confirmation);
        EXPECT_EQ(Session().TrialMode, c.inTrial);
        EXPECT_EQ(Session().TrialNumber, trialNumber);
        EXPECT_EQ(CurrentGel().gelCount, gels) << "the gel stays";
        EXPECT_TRUE(Session().UnsavedWork);
        // Cleared so entering or leaving trial mode for the next case asks no confirmation.
        Session().UnsavedWork = false;
    }
}

TEST_F(TrialTest, ANewSequenceClearsTheBenchAndDrawsAnotherTrialNumber) {
    StartATrial();
    RunAndPhotographAGel();
    ASSERT_EQ(Photos().Count(), 1);
    // The count is taken before the command, so any question it asks would show as a larger count.
    const size_t asked = script.modalRuns().size();
    Choose("Newsequence1");
    EXPECT_EQ(script.modalRuns().size(), asked) << "no question without unsaved work";
    EXPECT_EQ(Photos().Count(), 0);
    EXPECT_EQ(CurrentGel().gelCount, 0);
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_FALSE(Enabled("Retrievephoto1"));
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_FALSE(Enabled("CutDNA1"));
    const Molecule expected = TrialMolecule(Session().TrialNumber);
    EXPECT_EQ(CurrentBench().molecule.sitePositions, expected.sitePositions);
}

TEST_F(TrialTest, EndingATrialGoesBackToTheStudentsOwnMoleculeWithNothingOfTheTrialLeft) {
    const Molecule students = CurrentBench().molecule;
    StartATrial();
    RunAndPhotographAGel();
    CurrentBench().samples.sampleCount = 1; // a fragment of the trial's DNA stored
    script.inWindow(window::kTrialEndedUnknownNext).press(kOkButton);
    Choose("Starttrial1"); // "End trial"

    EXPECT_EQ(script.modalRuns().back(), window::kTrialEndedUnknownNext);
    EXPECT_FALSE(Session().TrialMode);
    EXPECT_EQ(CurrentBench().molecule.sitePositions, students.sitePositions);
    EXPECT_EQ(CurrentBench().molecule.length, students.length);
    EXPECT_EQ(Photos().Count(), 0) << "a trial's photographs are not the student's";
    EXPECT_EQ(CurrentBench().samples.sampleCount, 0) << "nor are its fragments";
    EXPECT_FALSE(MenuShown(menu::kAnswersMenu));
    EXPECT_FALSE(Visible("Newsequence1"));
    EXPECT_EQ(Caption("Starttrial1"), "Start trial");
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_FALSE(Enabled("Retrievephoto1"));
}

// With a student number of 0, End trial must request the program's end exactly once, as counted by
// quitRequests.
TEST_F(TrialTest, EndingATrialWithoutAStudentNumberEndsTheProgram) {
    StartATrial();
    Session().StudentNumber = 0;
    Choose("Starttrial1"); // "End trial"
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(TrialTest, ShowMapWithNoEnzymeTickedIsRefusedAndChangesNoMenu) {
    StartATrial();
    // OK with nothing ticked must be refused with an error message, and no menu may change.
    script.inWindow(window::kMapEnzymes).press(kOkButton);
    Choose("Nextstudent1");
    ASSERT_EQ(script.messages().size(), 1U);
    EXPECT_EQ(script.messages()[0].text, "You need to nominate at least one enzyme");
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(MapWindow(), nullptr);
    EXPECT_FALSE(Session().AnswerStep);
    EXPECT_EQ(Caption("Nextstudent1"), "Show map");
    EXPECT_TRUE(MenuEnabled(Session().WorkbenchGroup));
    EXPECT_TRUE(MenuEnabled(menu::kTrialMenu));
    EXPECT_FALSE(Enabled("Flip1"));

    // Cancel does nothing at all.
    script.inWindow(window::kMapEnzymes).tick(control::Check(1)).press(kCancelButton);
    Choose("Nextstudent1");
    EXPECT_EQ(script.messages().size(), 1U);
    EXPECT_EQ(MapWindow(), nullptr);
}

TEST_F(TrialTest, TheMapShownIsTheTrialSequencesAndLocksTheBenchUntilHidden) {
    StartATrial();
    ShowTheMap();
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_EQ(MapWindow()->windowTitle(), "The map");
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(Caption("Nextstudent1"), "Hide map");
    for (const char* item : { "Flip1", "Fragmentsizes1", "Nextstudent1" }) EXPECT_TRUE(Enabled(item)) << item;
    EXPECT_EQ(Enabled("Changeorigin1"), CurrentBench().molecule.circular);
    // While the map is shown, the workbench, photo and trial menus are all disabled.
    EXPECT_FALSE(MenuEnabled(Session().WorkbenchGroup));
    EXPECT_FALSE(MenuEnabled(menu::kPhotoMenu));
    EXPECT_FALSE(MenuEnabled(menu::kTrialMenu)) << "End trial cannot be reached while the map is shown";

    // What the map shows is the trial molecule's map, as the core writes it.
    const Molecule trial = TrialMolecule(Session().TrialNumber);
    MapSettings settings;
    settings.shownEnzymes.fill(true);
    std::string expected;
    const MapTextHeader trialHeader { .trial = true, .studentName = {}, .studentNumber = 0 };
    AppendTeacherAnswers(expected, trial, settings, trialHeader);
    MapSettings drawn = CurrentMap().settings;
    std::string shown;
    AppendMapText(shown, CurrentBench().molecule, drawn, CurrentMap().result, trialHeader);
    EXPECT_EQ(shown, expected);
    // Every enzyme is shown, so every one of the trial molecule's sites must be counted.
    EXPECT_EQ(CurrentMap().result.shownSiteCount, trial.siteCount);

    Choose("Nextstudent1"); // "Hide map"
    // Pending events are handled so the window's closing finishes before the registry is checked.
    ProcessEvents();
    EXPECT_EQ(MapWindow(), nullptr);
    EXPECT_FALSE(WindowExists(window::kMap));
    EXPECT_FALSE(Session().AnswerStep);
    EXPECT_FALSE(CurrentMap().settings.mapWindowOpen);
    EXPECT_EQ(Caption("Nextstudent1"), "Show map");
    EXPECT_TRUE(MenuEnabled(Session().WorkbenchGroup));
    EXPECT_TRUE(MenuEnabled(menu::kTrialMenu));
    for (const char* item : { "Flip1", "Changeorigin1", "Fragmentsizes1" })
        EXPECT_FALSE(Enabled(item)) << item;
}

TEST_F(TrialTest, ClosingTheMapWindowHidesTheMap) {
    StartATrial();
    ShowTheMap({ 5, 6 });
    ASSERT_NE(MapWindow(), nullptr);
    // Closing the window itself must do what Hide map does, leaving the trial menu usable again.
    MapWindow()->close();
    ProcessEvents();
    EXPECT_FALSE(WindowExists(window::kMap));
    EXPECT_FALSE(Session().AnswerStep);
    EXPECT_EQ(Caption("Nextstudent1"), "Show map");
    EXPECT_TRUE(MenuEnabled(menu::kTrialMenu));

    // And it comes back on Show map.
    ShowTheMap({ 5 });
    EXPECT_NE(MapWindow(), nullptr);
}

TEST_F(TrialTest, ShowAnswersModeShowsTheStudentsOwnMapAndNoTrialMenu) {
    SetParameter(7, "1");
    ArrangeAnswersMenu();
    // The test hides the Trial menu itself; show-answers mode must still show the Answers menu.
    HideMenu(menu::kTrialMenu);
    EXPECT_FALSE(MenuShown(menu::kTrialMenu));
    EXPECT_TRUE(MenuShown(menu::kAnswersMenu));

    ShowTheMap();
    ASSERT_NE(MapWindow(), nullptr);
    MapSettings settings;
    settings.shownEnzymes.fill(true);
    std::string expected;
    // Under a header that is not a trial's, the shown map must match the teacher's answers for the
    // student's own molecule.
    const MapTextHeader ada { .trial = false, .studentName = "Ada", .studentNumber = 2309 };
    AppendTeacherAnswers(expected, CurrentBench().molecule, settings, ada);
    MapSettings drawn = CurrentMap().settings;
    std::string shown;
    AppendMapText(shown, CurrentBench().molecule, drawn, CurrentMap().result, ada);
    EXPECT_EQ(shown, expected);

    // Choosing the same item again hides the map, and its caption returns to Show map.
    Choose("Nextstudent1");
    EXPECT_EQ(MapWindow(), nullptr);
    EXPECT_EQ(Caption("Nextstudent1"), "Show map");
}

} // namespace
} // namespace bandex
