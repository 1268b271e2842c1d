// The one reset: whatever a session or a test changed, ResetProgramState
// gives back the program as it is at load, and every fixture starts there.

#include "controller/bench/current_gel.h"
#include "controller/bench/next_step_hint.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "controller/dispatch/dispatcher.h"
#include "controller/dispatch/program_state.h"
#include "controller/photos/sizes_state.h"
#include "core/graphics/gel_colours.h"
#include "core/graphics/gel_geometry.h"
#include "core/numbers/parameters.h"
#include "facade/file_writing.h"
#include "facade/setup_store_file.h"
#include "support/controller_fixture.h"

#include <QTemporaryDir>

namespace bandex {
namespace {

using ProgramState = test_support::ControllerTest;

// Changes a field in each record the reset covers: session, gel, dialog, shared buffer, string
// overrides, window titles, key capture, drag, size pages and the next-step line. Each one is then
// expected back at its load value.
TEST_F(ProgramState, TheResetGivesBackEveryRecordAsAtLoad) {
    Session().StudentNumber = 2309;
    CurrentGel().trackCount = 6;
    CurrentGel().gelCount = 3;
    CurrentGel().noGel = false;
    Dialog().ChosenRadio = 2;
    LayOutGel(CurrentGel().geometry, 6);
    CurrentGel().colours.dna = { 1, 2, 3 };
    Shared().TextBuffer = "left over";
    Strings().overrides.push_back({ parameter::kGroup, parameter::kSequenceLength, true, false, "30" });
    SetWindowTitleEntry(1, 299, "Password");
    SetKeyCapture(1);
    SetDragInProgress(true);
    CurrentSizes().pages.push_back({});
    CurrentSizes().shown = 0;
    CurrentNextStepLine().teacherMode = true;
    CurrentNextStepLine().benchStage = Stage::GelRun;

    ResetProgramState();
    // The fixture's script is installed again after the reset, so later calls in the test are
    // answered by it.
    SetInteractionDriver(&script);

    EXPECT_EQ(Session().StudentNumber, 0);
    EXPECT_EQ(CurrentGel().trackCount, 0);
    EXPECT_EQ(CurrentGel().gelCount, 0);
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_EQ(Dialog().ChosenRadio, 0);
    // No slot 1 remains, so the gel layout was cleared along with the track count.
    EXPECT_FALSE(HasSlot(CurrentGel().geometry, 1));
    EXPECT_EQ(CurrentGel().colours.dna, ColourTriple {});
    EXPECT_EQ(Shared().TextBuffer, "");
    EXPECT_TRUE(Strings().overrides.empty());
    EXPECT_FALSE(WindowTitleFor(299));
    EXPECT_FALSE(KeyCaptureOn());
    EXPECT_FALSE(DragInProgress());
    EXPECT_TRUE(CurrentSizes().pages.empty());
    EXPECT_FALSE(CurrentSizes().shown);
    EXPECT_FALSE(CurrentNextStepLine().teacherMode);
    EXPECT_FALSE(CurrentNextStepLine().benchStage);
}

TEST_F(ProgramState, TheResetTakesBackWhatWasInstalledAtLaunch) {
    // Overrides a test may install: a setup store file, a lab setup file, a screen size and write
    // faults.
    SetSetupStoreOverride("named-setup.txt");
    const std::string installedLabFile = LabSetupFile();
    SetLabSetupFileOverride("lab-setup.txt");
    SetScreenSizeOverride(std::pair { 1234, 567 });
    // Every write made to fail, as a test may.
    struct FailEveryWrite : WriteFaults {
        // Every write is refused with a message, so a write that succeeds after the reset shows
        // the faults were removed.
        std::optional<std::string> before(const WriteStep&) override { return "the disk is full"; }
        void completed(const std::string&, bool, std::span<const std::uint8_t>) override { }
    } failing;
    SetWriteFaults(&failing);

    ResetProgramState();
    SetInteractionDriver(&script);

    EXPECT_NE(SetupStoreFileForWriting(), "named-setup.txt");
    // The lab setup file returns to the one in place before the override.
    EXPECT_EQ(LabSetupFile(), installedLabFile);
    EXPECT_NE(ScreenWidth(), 1234);
    QTemporaryDir folder;
    // A nullopt result means the write went through with no error.
    EXPECT_EQ(WriteWholeFile(folder.filePath("written").toStdString(), "writes go through"), std::nullopt);
    // The dispatcher is watched no more: a pass records nothing.
    HandleEvent();
    EXPECT_TRUE(dispatchTrace.empty());
}

TEST_F(ProgramState, OnlyAnInstalledObserverSeesTheDispatcher) {
    HandleEvent();
    // With the fixture's observer installed, a pass that matches no command records its start and
    // its end with empty names.
    EXPECT_EQ(dispatchTrace, (std::vector<DispatchTraceEntry> { { "", false }, { "", true } }));
}

} // namespace
} // namespace bandex
