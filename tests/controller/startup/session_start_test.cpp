// Session start (New exercise) and the menus of the bench cleared for a new session.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/startup/session_start.h"
#include "controller/workbench/new_session_bench.h"
#include "startup_fixture.h"

namespace bandex {
namespace {

using test_support::StartupTest;
using SessionStartTest = StartupTest;

// These are the menu items looked up by name through Item and Enabled. The bench commands must be
// off after a reset.
constexpr const char* kWorkbenchItems[] = { "PouraGel1", "CutDNA1", "Sizemarkers1", "Pickgelslot1",
    "LoadDNA1", "ThrowoutDNA1", "Runthegel1", "Activategelcutter1", "Cutoutfragment1", "Newgel1" };
// The photo commands must also be off after a reset.
constexpr const char* kPhotoItems[] = { "Takeaphoto1", "Retrievephoto1", "Putawayphot1", "Throwoutphoto1" };
// The file commands must be on after a reset.
constexpr const char* kFileItems[] = { "Getinfo1", "Exit2", "New1", "Open1", "SaveAs1", "N2", "Exit1" };

TEST_F(SessionStartTest, TheBenchResetLeavesOnlyTheFileCommands) {
    // Turning the file commands off first lets the check below show that the reset itself turns
    // them on.
    for (auto* name : kFileItems) Item(name)->setEnabled(false);
    // These set flags, an active pipette and a gel count give the reset state that it must clear.
    Session().NameEntered = Session().NumberEntered = Session().UnsavedWork = true;
    CurrentGel().pipette.active = true;
    CurrentGel().gelCount = 3;

    ClearBenchForNewSession();
    for (auto* name : kFileItems) EXPECT_TRUE(Enabled(name)) << name;
    for (auto* name : kWorkbenchItems) EXPECT_FALSE(Enabled(name)) << name;
    for (auto* name : kPhotoItems) EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(Session().NameEntered || Session().NumberEntered || Session().UnsavedWork);
    EXPECT_FALSE(CurrentGel().pipette.active);
    EXPECT_EQ(CurrentGel().gelCount, 0);

    // The Workbench menu without the cutter has fewer positions; the rest are skipped.
    Session().WorkbenchGroup = menu::kWorkbenchMenuWithoutCutter;
    // The items are turned on first, so their being off afterwards shows the reset reached them.
    for (auto* name : { "PouraGel2", "Runthegel2", "Newgel3", "LoadDNA2", "ThrowoutDNA2" })
        Item(name)->setEnabled(true);
    ClearBenchForNewSession();
    for (auto* name : { "PouraGel2", "Runthegel2", "Newgel3", "LoadDNA2", "ThrowoutDNA2" })
        EXPECT_FALSE(Enabled(name)) << name;
}

// Once a gel exists, a new exercise first asks for confirmation. Cancel keeps the name, the gel
// count and the samples.
TEST_F(SessionStartTest, ANewExerciseAfterAGelAsksFirstAndCancelKeepsTheSession) {
    Session().NameEntered = true;
    Session().StudentNumber = 2309;
    CurrentGel().gelCount = 1;
    CurrentBench().samples.sampleCount = 2;
    script.inWindow(window::kConfirmRestart).press(kCancelButton);
    NewExerciseCommand();
    // Only the confirmation runs; after Cancel the opening window is not shown.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kConfirmRestart }));
    EXPECT_TRUE(Session().NameEntered);
    EXPECT_EQ(CurrentGel().gelCount, 1);
    EXPECT_EQ(CurrentBench().samples.sampleCount, 2);

    // On the second call OK clears the bench and the opening window takes a number. The new
    // session keeps only the number flag, and Pour a Gel and Gel Info are on again.
    script.inWindow(window::kConfirmRestart).press(kOkButton);
    script.inWindow(window::kOpening).type(control::identity::kNumber, "5555").press(kOkButton);
    NewExerciseCommand();
    EXPECT_EQ(CurrentBench().samples.sampleCount, 0);
    EXPECT_EQ(CurrentGel().gelCount, 0);
    EXPECT_TRUE(Session().NumberEntered);
    EXPECT_FALSE(Session().NameEntered);
    EXPECT_EQ(Session().StudentNumber, 5555);
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_TRUE(Enabled("Getinfo1"));
}

// Without gels or samples the confirmation still appears, but Cancel and OK both lead on to the
// opening window.
TEST_F(SessionStartTest, WithoutWorkTheQuestionIsAskedButEitherAnswerGoesOn) {
    for (int32_t answer : { kCancelButton, kOkButton }) {
        Session().NumberEntered = true;
        script.inWindow(window::kConfirmRestart).press(answer);
        script.inWindow(window::kOpening).type(control::identity::kName, "abc").press(kOkButton);
        // A typed name shows the student number window, so its OK is queued as well.
        script.inWindow(window::kStudentNumber).press(kOkButton);
        SessionStart();
        // The test expects 2309 for "abc", whichever answer was given to the question.
        EXPECT_EQ(Session().StudentNumber, 2309) << answer;
        EXPECT_TRUE(Session().NameEntered);
    }
}

} // namespace
} // namespace bandex
