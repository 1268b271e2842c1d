/*
 * Runs the start of a student's session. SessionStart asks for confirmation when a name or number
 * was already entered, and once a gel has been poured, a refusal keeps the current work. Otherwise
 * the bench is reset and OpeningWindow repeats its modal window until the password's hash matches
 * the stored number or NameToNumber reports a complete entry. The typed texts live in one static
 * record bound to the window's fields, which WriteControl and ReadControl fill and read.
 * Afterwards the gel menu items are set, a molecule is generated and, for a typed name, the number
 * window is shown.
 */
#include "controller/session_start.h"

#include "controller/bench_reset.h"
#include "controller/bench_state.h"
#include "controller/commands.h"
#include "controller/indexed_number.h"
#include "controller/session.h"
#include "core/identity/name_to_number.h"
#include "core/identity/password_hash.h"
#include "core/strings/number_text.h"
#include "facade/facade.h"

#include <algorithm>
#include <string>

namespace bandex {
namespace {

constexpr int32_t kOk = 1000;
constexpr int32_t kCancel = 990;
constexpr int32_t kTrialAnswer = 970;

constexpr int32_t kConfirmWindow = 422;
constexpr int32_t kOpeningWindow = 410;
constexpr int32_t kNumberWindow = 785;
constexpr int32_t kTrialWindow = 701;

constexpr int32_t kNameField = 11;
constexpr int32_t kNumberField = 12;
constexpr int32_t kPasswordField = 13;

// The opening window's three texts; bound to its fields for the whole run.
struct OpeningTexts {
    std::string name;
    std::string number;
    std::string password;
};

OpeningTexts& Texts() {
    // Static storage keeps the bound string pointers valid for the whole run.
    static OpeningTexts texts;
    return texts;
}

// After binding, WriteControl and ReadControl copy text between each field and its string.
void BindOpeningFields() {
    auto& texts = Texts();
    const std::pair<int32_t, std::string*> fields[] = { { kNameField, &texts.name },
        { kNumberField, &texts.number }, { kPasswordField, &texts.password } };
    for (auto [control, text] : fields) {
        SelectControl(kOpeningWindow, control);
        BindControl(kTextKind, text);
    }
}

// The typed password opens teacher answers mode when its hash is the class's.
bool PasswordOpensAnswers() {
    const std::string& password = Texts().password;
    // An empty password never opens answers mode, so the name and number are checked instead.
    if (password.empty()) return false;
    auto& buffer = Session().password;
    const std::vector<uint8_t> codes = PasswordCodes(password);
    buffer.count = static_cast<int32_t>(codes.size());
    std::copy(codes.begin(), codes.end(), buffer.codes.begin());

    // The hash of the typed codes is compared with the number stored at index 10 of the parameter
    // group.
    PasswordTable table {};
    const int32_t hash = HashPassword(1, codes, table, Bench().generator);
    if (hash != ReadIndexedNumber(kEventCodes.parameterGroup, 10, kLongKind)) return false;
    Session().AnswerStep = true;
    return true;
}

// The name or number decides the student's identity; false (after its
// warning) when the entry is not complete.
bool EntryComplete() {
    const StudentEntry entry = NameToNumber(Texts().name, Texts().number);
    // The identity is recorded for every outcome except the both-entries warning, where nothing is
    // taken.
    if (entry.warning != kBothEntriesWarning) {
        auto& session = Session();
        session.StudentName = entry.studentName;
        session.StudentNumber = entry.studentNumber;
        session.NameEntered = entry.nameEntered;
        session.NumberEntered = entry.numberEntered;
    }
    // A warning is shown whenever there is one, even for an entry that is complete.
    if (!entry.warning.empty()) {
        Shared().TextBuffer = std::string(entry.warning);
        ShowWarningMessage();
    }
    return entry.complete;
}

void NumberWindow() {
    OpenWindow(kNumberWindow, 0);
    SelectControl(kNumberWindow, 7);
    SetCtlTitle(LongNumberText(Session().StudentNumber));
    RunModal(kNumberWindow);
    CloseWindow(kNumberWindow);
}

// A gel poured since the session started means there is work to lose.
bool WorkStarted() {
    // A gel count above zero means a gel has been poured this session.
    return Bench().gelCount > 0;
}

void ClearStoredSamples() {
    Bench().samples.sampleCount = 0;
    Strings().sampleList.resize(1); // "Whole DNA" stays
}

} // namespace

void OpeningWindow() {
    auto& session = Session();
    OpenWindow(kOpeningWindow, 0);
    // The flags are cleared first, so a later session reflects only what is typed now.
    session.AnswerStep = false;
    session.NameEntered = false;
    session.NumberEntered = false;
    BindOpeningFields();

    for (bool complete = false; !complete;) {
        // The texts are emptied on every pass, so a refused entry comes back with blank fields.
        Texts() = OpeningTexts {};
        for (int32_t field : { kNameField, kNumberField, kPasswordField })
            WriteControl(kOpeningWindow, field);
        RunModal(kOpeningWindow);
        for (int32_t field : { kNameField, kNumberField, kPasswordField }) ReadControl(kOpeningWindow, field);
        // Cancel closes the window and quits without checking anything that was typed.
        if (Shared().ModalItem == kCancel) {
            CloseWindow(kOpeningWindow);
            Quit();
            return;
        }
        // The password is tried first. When it matches, EntryComplete is never called, so no
        // identity is taken and no warning is shown.
        complete = PasswordOpensAnswers() || EntryComplete();
    }
    CloseWindow(kOpeningWindow);
}

void SessionStart() {
    auto& session = Session();
    // Confirmation is asked only when an earlier session recorded a name or number.
    if (session.NameEntered || session.NumberEntered) {
        OpenWindow(kConfirmWindow, 0);
        RunModal(kConfirmWindow);
        const int32_t answer = Shared().ModalItem;
        CloseWindow(kConfirmWindow);
        // The answer matters only once work has started: anything but OK leaves the session as it
        // was, and OK also clears the stored samples.
        if (WorkStarted()) {
            if (answer != kOk) return;
            ClearStoredSamples();
            ResetTheBench();
        }
    }
    // Every path that carries on reaches this reset before the opening window.
    ResetTheBench();
    OpeningWindow();

    SetMenuItem(0, kEventCodes.pourGel, 2, 1);
    SetMenuItem(0, kEventCodes.gelInfo, 2, 1);
    GenerateMolecule();
    // Only a typed name leads to the number window, which shows the student number kept in the
    // session.
    if (session.NameEntered) NumberWindow();
}

void NewExerciseCommand() {
    SessionStart();
}

void TrialQuestion() {
    OpenWindow(kTrialWindow, 0);
    ShowPage(kTrialWindow, 41, kTrialWindow);
    ShowIndexedText(600, 37, kTrialWindow, 21);
    RunModal(kTrialWindow);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(kTrialWindow);
    // Only the trial answer starts a trial; every other way of closing the window does nothing
    // more.
    if (answer == kTrialAnswer) StartTrial();
}

} // namespace bandex
