#include "controller/startup/session_start.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/indexed_number.h"
#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/common/text_page_commands.h"
#include "controller/map/map_commands.h"
#include "controller/map/trial_commands.h"
#include "controller/photos/photo_commands.h"
#include "controller/setup/password_fields.h"
#include "controller/workbench/new_session_bench.h"
#include "controller/workbench/workbench_gel.h"
#include "core/identity/name_to_number.h"
#include "core/identity/number_typed_as_name.h"
#include "core/identity/password_entry.h"
#include "core/identity/password_hash.h"
#include "core/numbers/messages.h"
#include "core/numbers/parameters.h"
#include "core/strings/number_text.h"
#include "facade/facade.h"

#include <optional>
#include <string>
#include <utility>

namespace bandex {
namespace {

constexpr int32_t kTrialAnswer = kThirdButton; // "Trial" of the trial question

constexpr int32_t kNameField = control::identity::kName;
constexpr int32_t kNumberField = control::identity::kNumber;
constexpr int32_t kPasswordField = control::identity::kPassword;

// The opening window's three texts; bound to its fields for the whole run.
struct OpeningTexts {
    std::string name;
    std::string number;
    std::string password;
};

OpeningTexts& Texts() {
    static OpeningTexts texts;
    return texts;
}

} // namespace

void ResetOpeningTexts() {
    Texts() = OpeningTexts {};
}

namespace {

// The typed password opens teacher answers mode when its hash is the class's.
bool PasswordOpensAnswers() {
    const std::string& password = Texts().password;
    if (password.empty()) return false;
    auto& buffer = Session().password;
    FillPasswordBuffer(buffer, password);
    const std::vector<uint8_t> codes = PasswordBufferCodes(buffer);

    PasswordTable table {};
    const int32_t hash = HashPassword(1, codes, table, CurrentBench().generator);
    if (hash != ReadIndexedNumber(parameter::kGroup, parameter::kPasswordHash, kLongKind)) return false;
    Session().AnswerStep = true;
    return true;
}

} // namespace

void BindIdentityFields(int32_t window) {
    auto& texts = Texts();
    const std::pair<int32_t, std::string*> fields[] = { { kNameField, &texts.name },
        { kNumberField, &texts.number }, { kPasswordField, &texts.password } };
    for (auto [control, text] : fields) {
        SelectControl(window, control);
        BindControl(kTextKind, text);
    }
}

namespace {

// Digits alone in the name field, with the number field empty, are most
// likely a returning student's number: Yes takes them as the number, No
// keeps them as the name they were typed as.
void AskWhetherNameIsANumber() {
    OpeningTexts& texts = Texts();
    const std::optional<int32_t> number = NumberTypedAsName(texts.name, texts.number);
    if (!number) return;
    OpenWindow(window::kNumberAsName, kOpenHidden);
    SelectControl(window::kNumberAsName, control::number_as_name::kQuestion);
    SetCtlTitle(NumberTypedAsNameQuestion(*number));
    RunModal(window::kNumberAsName);
    const bool isNumber = Shared().ModalItem == kOkButton;
    CloseWindow(window::kNumberAsName);
    if (isNumber) texts.number = std::exchange(texts.name, std::string());
}

} // namespace

bool IdentityEntryComplete() {
    AskWhetherNameIsANumber();
    const StudentEntry entry = NameToNumber(Texts().name, Texts().number);
    if (entry.warning != kBothEntriesWarning) {
        auto& session = Session();
        session.StudentName = entry.studentName;
        session.StudentNumber = entry.studentNumber;
        session.NameEntered = entry.nameEntered;
        session.NumberEntered = entry.numberEntered;
    }
    if (!entry.warning.empty()) {
        Shared().TextBuffer = std::string(entry.warning);
        ShowWarningMessage();
    }
    return entry.complete;
}

namespace {

void NumberWindow() {
    OpenWindow(window::kStudentNumber, kOpenHidden);
    SelectControl(window::kStudentNumber, control::student_number::kNumber);
    SetCtlTitle(LongNumberText(Session().StudentNumber));
    RunModal(window::kStudentNumber);
    CloseWindow(window::kStudentNumber);
}

} // namespace

bool WorkStarted() {
    return CurrentGel().gelCount > 0 || CurrentBench().workFileOpened;
}

void GiveUpWorkOnBench() {
    auto& session = Session();
    // A photograph or the map left open would show work that is gone.
    PutAwayPhoto();
    if (session.AnswerStep && (session.TrialMode || session.ShowAnswers)) HideMap();
    // The gel goes with its cutter and pipette: its lanes hold pieces of the old molecule.
    if (!CurrentGel().noGel) ClearTheGel();
    ClearStoredSamples();
}

void OpeningWindow() {
    auto& session = Session();
    OpenWindow(window::kOpening, kOpenHidden);
    session.AnswerStep = false;
    session.NameEntered = false;
    session.NumberEntered = false;
    BindIdentityFields(window::kOpening);

    for (bool complete = false; !complete;) {
        Texts() = OpeningTexts {};
        for (int32_t field : { kNameField, kNumberField, kPasswordField })
            WriteControl(window::kOpening, field);
        RunModal(window::kOpening);
        for (int32_t field : { kNameField, kNumberField, kPasswordField })
            ReadControl(window::kOpening, field);
        if (Shared().ModalItem == kCancelButton) {
            CloseWindow(window::kOpening);
            Quit();
            return;
        }
        // A password longer than any the set-up takes is refused, not cut
        // short to one that might open teacher mode.
        if (PasswordTextTooLong(Texts().password)) {
            ShowPasswordTooLong();
            continue;
        }
        complete = PasswordOpensAnswers() || IdentityEntryComplete();
    }
    CloseWindow(window::kOpening);
}

void SessionStart() {
    StartNewSession(false);
}

namespace {

// A new exercise is never a trial: the trial's map goes and its menus are
// given back before the opening window asks who works now, so a name starts
// that student's own molecule and the class password opens teacher mode.
void EndTrialForNewExercise() {
    auto& session = Session();
    if (!session.TrialMode) return;
    if (session.AnswerStep) HideMap();
    session.TrialMode = false;
    EnterStage(Stage::TrialEnded);
}

} // namespace

void StartNewSession(bool workGivenUp) {
    auto& session = Session();
    if (!workGivenUp && (session.NameEntered || session.NumberEntered)) {
        OpenWindow(window::kConfirmRestart, kOpenHidden);
        RunModal(window::kConfirmRestart);
        const int32_t answer = Shared().ModalItem;
        CloseWindow(window::kConfirmRestart);
        if (WorkStarted() && answer != kOkButton) return;
    }
    if (workGivenUp || WorkStarted()) GiveUpWorkOnBench();
    ClearBenchForNewSession();
    EndTrialForNewExercise();
    OpeningWindow();

    EnterStage(Stage::SessionStarted);
    GenerateMolecule();
    if (session.NameEntered) NumberWindow();
}

void NewExerciseCommand() {
    SessionStart();
}

void TrialQuestion() {
    OpenWindow(window::kTrialOrUnknown, kOpenHidden);
    ShowPage(window::kTrialOrUnknown, control::kPageText, window::kTrialOrUnknown); // its page has its number
    ShowIndexedText(
        message::kGroup, message::kStartWithTrial, window::kTrialOrUnknown, control::trial_question::kLabel);
    RunModal(window::kTrialOrUnknown);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(window::kTrialOrUnknown);
    if (answer == kTrialAnswer) StartTrial();
}

} // namespace bandex
