// Start-up: from process start to the moment the student can pour a gel.

#include "controller/startup/startup.h"

#include "controller/bench/bench_state.h"
#include "controller/common/indexed_number.h"
#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/common/text_page_commands.h"
#include "controller/common/view_zoom.h"
#include "controller/map/trial_commands.h"
#include "controller/setup/control_mode_entry.h"
#include "controller/setup/parameters.h"
#include "controller/setup/setup_flow.h"
#include "controller/setup/setup_state.h"
#include "controller/startup/session_start.h"
#include "controller/workbench/workbench_gel.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "core/strings/setup_store_codec.h"
#include "core/strings/short_text.h"
#include "facade/facade.h"
#include "facade/setup_store_file.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bandex {
namespace {

constexpr int32_t kLargeFontsPage = 799;
constexpr int32_t kLargeFontsDotsPerInch = 120;
// The exit status of a start refused for its set-up, as the command line's bad input.
constexpr int kSetupRefusedStatus = 2;

// Main-window controls that stay hidden until the workbench needs them.
namespace bench = control::main_window;
constexpr int32_t kHiddenAtStart[]
    = { bench::kHoleTemplate, bench::kCutter, bench::kShortHoleTemplate, bench::kShortCutter, bench::kPipette,
          bench::kKeyEntry, bench::kNegativeElectrode, bench::kPositiveElectrode, bench::kSpareImageFirst,
          bench::kSpareImageFirst + 1, bench::kSpareImageLast, bench::kSlotMarkTemplate };

void SizeMainWindow() {
    int32_t width = std::min(ScreenWidth(), 1280);
    int32_t height = std::min(ScreenHeight(), 960);
    PlaceWindow(window::kMain, 0, 40);
    SetWindowSize(window::kMain, height, width);
}

void ShowError(std::string text) {
    Shared().TextBuffer = CutToShortString(text);
    ShowErrorMessage();
}

} // namespace

void LoadSetupStoreAtStart() {
    const SetupStoreText file = ReadSetupStoreFile();
    if (file.status == SetupStoreText::Status::Refused) {
        // Running on the defaults would give every student a molecule the
        // instructor's answers do not match.
        Strings().overrides.clear();
        CurrentSetup().storeNotes.clear();
        ShowError("The set-up file " + file.path + " " + file.problem + ".  Bandex will close now.");
        Quit(kSetupRefusedStatus);
        return;
    }
    LoadSetupStoreResult result = LoadSetupStore(Strings(), file.text);
    CurrentSetup().storeNotes = std::move(result.notes);
    if (result.refusedLines > 0) ShowError(std::string(kStoreFullMessage));
}

bool SetupValuesMatch() {
    return SetupChecksumOfStore()
        == ReadIndexedNumber(parameter::kChecksumGroup, parameter::kChecksumIndex, kLongKind);
}

void LargeFontsNote() {
    OpenWindow(window::kLargeFonts, kOpenHidden);
    ShowPage(window::kLargeFonts, control::kPageText, kLargeFontsPage);
    RunModal(window::kLargeFonts);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(window::kLargeFonts);
    if (answer == kOkButton) Quit();
}

void WelcomeWindow() {
    OpenWindow(window::kWelcome, kOpenHidden);
    HideControl(window::kWelcome, control::welcome::kSetupButton);
    Shared().ModalItem = 0;
    RunModal(window::kWelcome);
    const int32_t endedBy = Shared().ModalItem;
    CloseWindow(window::kWelcome);
    if (endedBy == control::welcome::kControlModePicture) ControlModeEntry();
}

void RunStartup() {
    InitTextTables();
    // The workbench at the zoom of the last run, before it is sized for the screen.
    ApplyKeptZoom();
    SizeMainWindow();
    for (int32_t control : kHiddenAtStart) HideControl(window::kMain, control);
    ShowWindow(window::kMain);
    if (LogicalDotsPerInch() == kLargeFontsDotsPerInch) LargeFontsNote();

    LoadSetupStoreAtStart();
    ReadParametersAtStart();
    SetWindowTitleEntry(1, window::kPasswordEntry, "Password");
    SetWindowTitleEntry(2, window::kMap, "The map");

    // Set-up values edited by hand end the program without a word.
    if (!SetupValuesMatch()) Quit(kSetupRefusedStatus);
    GetIndexedString(parameter::kGroup, parameter::kPasswordHash);
    if (Shared().TextBuffer.size() < 2) SetupFlow();

    WelcomeWindow();
    auto& session = Session();
    if (!session.AnswerStep) SessionStart();
    // Teacher answers mode has an Answers menu of its own: the students' way
    // of showing their map gives way to it.
    if (session.AnswerStep) session.ShowAnswers = false;
    if (session.ShowAnswers) {
        ArrangeAnswersMenu();
        HideMenu(menu::kTrialMenu);
    }
    // Every later random draw of the run differs from run to run; the
    // molecule was made from the student's number before this.
    SeedGenerator(CurrentBench().generator, Ticks());
    if (session.NameEntered && session.TrialAllowed && !session.ShowAnswers) TrialQuestion();
    if (!session.AnswerStep) PourGelCommand();
}

} // namespace bandex
