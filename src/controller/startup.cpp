// Start-up: from process start to the moment the student can pour a gel.

#include "controller/startup.h"

#include "controller/bench_state.h"
#include "controller/commands.h"
#include "controller/indexed_number.h"
#include "controller/parameters.h"
#include "controller/session.h"
#include "controller/session_start.h"
#include "core/identity/setup_checksum.h"
#include "core/strings/setup_store_codec.h"
#include "facade/facade.h"
#include "facade/setup_store_file.h"

#include <algorithm>
#include <array>

namespace bandex {
namespace {

constexpr int32_t kMain = 753;
constexpr int32_t kOk = 1000;
constexpr int32_t kWelcomeWindow = 400;
constexpr int32_t kControlModePicture = 31;
constexpr int32_t kSetupButton = 56;
constexpr int32_t kLargeFontsWindow = 798;
constexpr int32_t kLargeFontsPage = 799;
constexpr int32_t kLargeFontsDotsPerInch = 120;
constexpr int32_t kChecksumGroup = 1038;
constexpr int32_t kChecksumIndex = 3;
constexpr int32_t kPasswordHashIndex = 10;
// The exit status of a start refused for its set-up, as the command line's bad input.
constexpr int kSetupRefusedStatus = 2;

// Main-window controls that stay hidden until the workbench needs them.
constexpr int32_t kHiddenAtStart[] = { 47, 48, 49, 50, 51, 52, 61, 62, 231, 232, 233, 234 };

void SizeMainWindow() {
    int32_t width = std::min(ScreenWidth(), 1280);
    int32_t height = std::min(ScreenHeight(), 960);
    PlaceWindow(kMain, 0, 40);
    SetWindowSize(kMain, height, width);
}

void ShowError(std::string text) {
    Shared().TextBuffer = text.substr(0, 255);
    ShowErrorMessage();
}

} // namespace

void LoadSetupStoreAtStart() {
    const SetupStoreText file = ReadSetupStoreFile();
    if (file.status == SetupStoreText::Status::Refused) {
        // Running on the defaults would give every student a molecule the
        // instructor's answers do not match.
        Strings().overrides.clear();
        ShowError("The set-up file " + file.path + " " + file.problem + ".  Bandex will close now.");
        Quit(kSetupRefusedStatus);
        return;
    }
    const LoadSetupStoreResult result = LoadSetupStore(Strings(), file.text);
    if (result.refusedLines > 0) ShowError(std::string(kStoreFullMessage));
}

bool SetupValuesMatch() {
    std::array<int32_t, kSetupValueCount> values {};
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = ReadIndexedNumber(kEventCodes.parameterGroup, i, kLongKind);
    return SetupChecksum(values) == ReadIndexedNumber(kChecksumGroup, kChecksumIndex, kLongKind);
}

void LargeFontsNote() {
    OpenWindow(kLargeFontsWindow, 0);
    ShowPage(kLargeFontsWindow, 41, kLargeFontsPage);
    RunModal(kLargeFontsWindow);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(kLargeFontsWindow);
    if (answer == kOk) Quit();
}

void WelcomeWindow() {
    OpenWindow(kWelcomeWindow, 0);
    HideControl(kWelcomeWindow, kSetupButton);
    Shared().ModalItem = 0;
    RunModal(kWelcomeWindow);
    const int32_t endedBy = Shared().ModalItem;
    CloseWindow(kWelcomeWindow);
    if (endedBy == kControlModePicture) ControlModeEntry();
}

void RunStartup() {
    InitTextTables();
    SizeMainWindow();
    for (int32_t control : kHiddenAtStart) HideControl(kMain, control);
    ShowWindow(kMain);
    if (LogicalDotsPerInch() == kLargeFontsDotsPerInch) LargeFontsNote();

    LoadSetupStoreAtStart();
    ReadParametersAtStart();
    SetWindowTitleEntry(1, 299, "Password");
    SetWindowTitleEntry(2, 766, "The map");

    // Set-up values edited by hand end the program without a word.
    if (!SetupValuesMatch()) Quit(kSetupRefusedStatus);
    GetIndexedString(kEventCodes.parameterGroup, kPasswordHashIndex);
    if (Shared().TextBuffer.size() < 2) SetupFlow();

    WelcomeWindow();
    auto& session = Session();
    if (!session.AnswerStep) SessionStart();
    if (session.ShowAnswers) {
        ArrangeAnswersMenu();
        SetMenuItem(kEventCodes.trialMenu, -2, 0, 0);
    }
    // Every later random draw of the run differs from run to run; the
    // molecule was made from the student's number before this.
    SeedGenerator(Bench().generator, Ticks());
    if (session.NameEntered && session.TrialAllowed && !session.ShowAnswers) TrialQuestion();
    if (!session.AnswerStep) PourGelCommand();
}

} // namespace bandex
