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
#include "core/strings/setup_file_texts.h"
#include "core/strings/setup_store_codec.h"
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

// The workbench fills the screen's free area, its frame, menu bar and
// next-step line included, up to its design size.
constexpr WindowSize kMainWindowMost { 1280, 960 };

void SizeMainWindow() {
    FitWindowToScreen(window::kMain, kMainWindowMost);
}

bool& SetUpAskedAtStart() {
    static bool asked = false;
    return asked;
}

} // namespace

void LoadSetupStoreAtStart() {
    const SetupStoreText file = ReadSetupStoreFile();
    if (file.status == SetupStoreText::Status::Refused) {
        // Running on the defaults would give every student a molecule the
        // instructor's answers do not match.
        Strings().overrides.clear();
        CurrentSetup().storeNotes.clear();
        // Values edited by hand end the program without a word, as the
        // check of the values at start does; any other refusal says why.
        if (file.refusedAs != SetupStoreRead::Status::ValuesEdited)
            ShowErrorText(SetupFileMessage(setup_file_text::kRefusedAtStart, file.path, file.problem));
        Quit(kSetupRefusedStatus);
        return;
    }
    // The file was checked whole: every record fits the store.
    LoadSetupStoreResult result = LoadSetupStore(Strings(), file.text);
    CurrentSetup().storeNotes = std::move(result.notes);
    if (file.lockedByLab) CurrentSetup().labSetupFile = file.path;
    if (file.namedFileUnused) {
        ShowNoticeText(SetupFileMessage(setup_file_text::kLabsSetUpNamedFileUnused, file.path));
    }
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
    // Its key presses the hidden "Setup program".
    if (endedBy == control::welcome::kSetupButton) EnterControlMode();
}

void AskForSetUpAtStart(bool asked) {
    SetUpAskedAtStart() = asked;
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

    // "bandex setup" goes to the set-up instead of the welcome window.
    if (SetUpAskedAtStart())
        EnterControlMode();
    else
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
