// The instructor's set-up: window 300 (set up, or in control mode reset or
// get answers), the password typed twice (301), defaults or changes (310 and
// the parameter dialog), a confirmation (320 or 321), and the store written
// with its checksum. It ends the program, except with "Answers".

#include "controller/setup/setup_flow.h"

#include "controller/common/dialog_runner.h"
#include "controller/common/indexed_number.h"
#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/common/text_page_commands.h"
#include "controller/setup/password_fields.h"
#include "controller/setup/setup_state.h"
#include "core/files/short_string.h"
#include "core/files/write_failure_texts.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/messages.h"
#include "core/numbers/parameters.h"
#include "core/strings/setup_file_texts.h"
#include "core/strings/setup_store_codec.h"
#include "facade/facade.h"
#include "facade/setup_store_file.h"
#include "facade/setup_store_writer.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bandex {
namespace {

constexpr int32_t kKeepRecord = 1;
// The exit status of a set-up that could not be written: a script or an
// installer that runs the set-up sees that it failed.
constexpr int kSetupNotWrittenStatus = 1;

constexpr int32_t kNotSetUpPage = 299; // what a set-up run is for
constexpr int32_t kControlModePage = 298; // "You can either:" reset or get answers
constexpr int32_t kSetupTexts = 300;
constexpr int32_t kWelcomeText = 1;
constexpr int32_t kControlModeText = 5;

namespace control_mode = control::control_mode;
namespace password_dialog = control::password_dialog;
namespace setup_texts = control::setup_texts;

void ShowMessage(const std::string& text, void (*show)()) {
    Shared().TextBuffer = ShortString(text);
    show();
}

void ShowOrHide(int32_t window, int32_t control, bool shown) {
    if (shown)
        ShowControl(window, control);
    else
        HideControl(window, control);
}

// Window 300; the button that ended it.
int32_t ControlModeChoice() {
    const int32_t w = window::kControlMode;
    const bool notSetUp = StoredPasswordHash() == kNotSetUpSeedOffset;
    OpenWindow(w, kOpenHidden);
    ShowPage(w, control::kPageText, notSetUp ? kNotSetUpPage : kControlModePage);
    ShowIndexedText(kSetupTexts, notSetUp ? kWelcomeText : kControlModeText, w, control_mode::kHeading);
    ShowOrHide(w, kOkButton, notSetUp); // "Go on"
    ShowOrHide(w, kCancelButton, notSetUp); // "Quit"
    ShowOrHide(w, control_mode::kReset, !notSetUp);
    ShowOrHide(w, control_mode::kAnswers, !notSetUp);
    Shared().ModalItem = 0;
    RunModal(w);
    const int32_t choice = Shared().ModalItem;
    CloseWindow(w);
    return choice;
}

struct TwoEntries {
    int32_t first = 0;
    int32_t second = 0;
};

// Window 301 until the password has been typed twice; nothing when it was
// cancelled (the program has been asked to quit).
std::optional<TwoEntries> PasswordTypedTwice() {
    const int32_t w = window::kPasswordDialog;
    OpenWindow(w, kOpenHidden);
    HideControl(w, password_dialog::kSecondPrompt);
    HideControl(w, password_dialog::kSecondPassword);
    ShowIndexedText(301, 1, w, password_dialog::kFirstPrompt);
    ShowIndexedText(301, 2, w, password_dialog::kSecondPrompt);
    BeginPasswordEntry(w, password_dialog::kFirstPassword);

    TwoEntries hashes;
    bool secondEntry = false;
    for (;;) {
        RunModal(w);
        if (Shared().ModalItem != kOkButton) {
            EndPasswordEntry();
            CloseWindow(w);
            Quit();
            return std::nullopt;
        }
        const int32_t field
            = secondEntry ? password_dialog::kSecondPassword : password_dialog::kFirstPassword;
        // Nothing typed: the window stays as it is.
        if (RefusedAsTooLong(w, field) || Session().password.count < 1) continue;
        if (secondEntry) break;
        hashes.first = HashTypedPassword(1);
        secondEntry = true;
        // The first entry is done: the keys go to the second field only.
        DisableControl(w, password_dialog::kFirstPassword);
        ShowControl(w, password_dialog::kSecondPrompt);
        ShowControl(w, password_dialog::kSecondPassword);
        BeginPasswordEntry(w, password_dialog::kSecondPassword);
    }
    hashes.second = HashTypedPassword(2);
    EndPasswordEntry();
    CloseWindow(w);
    return hashes;
}

void StoreNumber(int32_t group, int32_t index, int32_t value) {
    Shared().LongNumber = value;
    NumtoS(kLongKind, 0);
    SetIndexedString(group, index, kKeepRecord);
}

// Window 310; true for "Change".
bool ChangeChosen() {
    const int32_t w = window::kDefaultsOrChange;
    OpenWindow(w, kOpenHidden);
    ShowIndexedText(310, 1, w, setup_texts::kFirst);
    ShowIndexedText(310, 2, w, setup_texts::kSecond);
    RunModal(w);
    const bool change = Shared().ModalItem == kCancelButton;
    CloseWindow(w);
    return change;
}

// The records the store was loaded with are written back with the new
// values, so that a set-up done again keeps what it does not change (pages
// of the instructor's own, say).
void KeepLoadedRecords() {
    for (StringOverride& record : Strings().overrides)
        if (record.group > 0) record.keep = true;
}

// The checksum goes into the store before it is written: the store on disk
// is only ever one whose values match their checksum. False when it could
// not be written (the message, naming the whole path, has been shown).
bool SaveSetup() {
    StoreNumber(parameter::kChecksumGroup, parameter::kChecksumIndex, SetupChecksumOfStore());
    const std::string path = SetupStoreFileForWriting();
    // The instructor's notes first, as they usually stand at the top.
    std::vector<std::string> lines = CurrentSetup().storeNotes;
    for (std::string& record : SetupStoreLines(Strings())) lines.push_back(std::move(record));
    const SetupStoreWrite written = WriteSetupStoreFile(path, lines);
    if (!written.written) {
        ShowErrorText(SetupNotSavedMessage(path, written.problem));
        return false;
    }
    RunDialog(window::kSetupFinished, 0, 0, 0, 0);
    return true;
}

} // namespace

int32_t SetupChecksumOfStore() {
    std::array<int32_t, kSetupValueCount> values {};
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = ReadIndexedNumber(parameter::kGroup, i, kLongKind);
    return SetupChecksum(values);
}

void SetupFlow() {
    const int32_t choice = ControlModeChoice();
    if (choice == control_mode::kAnswers) {
        // Teacher answers mode starts once the main window is made.
        Session().AnswerStep = true;
        return;
    }
    if (choice != kOkButton && choice != control_mode::kReset) {
        Quit();
        return;
    }
    // A computer whose set-up is the lab's keeps it: the instructor changes
    // the lab's file instead, for every computer at once.
    if (const std::optional<std::string>& lab = CurrentSetup().labSetupFile) {
        ShowNoticeText(SetupFileMessage(setup_file_text::kLabsSetUpNotChanged, *lab));
        Quit();
        return;
    }

    KeepLoadedRecords();
    const std::optional<TwoEntries> hashes = PasswordTypedTwice();
    if (!hashes) return;
    if (hashes->first != hashes->second) {
        ShowMessage("Number does not check.  Please repeat procedure", ShowWarningMessage);
        Quit();
        return;
    }
    StoreNumber(parameter::kGroup, parameter::kPasswordHash, hashes->first);
    GetIndexedString(message::kGroup, message::kPasswordNotLost);
    ShowWarningMessage();

    const bool change = ChangeChosen();
    ParameterDialog(change);
    RunDialog(change ? window::kConfirmSetupChanges : window::kConfirmSetupNoChanges, 0, 0, 0, 0);
    if (Session().DialogAccepted && !SaveSetup()) {
        Quit(kSetupNotWrittenStatus);
        return;
    }
    Quit();
}

} // namespace bandex
