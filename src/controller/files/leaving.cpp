#include "controller/files/leaving.h"

#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/files/work_file.h"
#include "controller/map/answers_file.h"
#include "facade/facade.h"

namespace bandex {
namespace {

constexpr int32_t kDontSave = kThirdButton; // "Don't save" of window 223

int32_t AskInWindow(int32_t window) {
    OpenWindow(window, kOpenHidden);
    RunModal(window);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(window);
    return answer;
}

// Photographs and cut fragments are work a student would miss: a work file
// keeps both.
bool WorkWouldBeLost(const SessionState& session) {
    return session.UnsavedWork || session.PhotosUnsaved;
}

// Students who may save are offered to save first; leaving waits for the
// save to succeed, so a cancelled or failed save keeps everything.
bool SavedOrGivenUp() {
    const int32_t answer = AskInWindow(window::kSaveBeforeLeaving);
    if (answer == kDontSave) return true;
    if (answer != kOkButton) return false;
    SaveWork();
    return !WorkWouldBeLost(Session());
}

} // namespace

bool ConfirmLeaving() {
    const SessionState& session = Session();
    if (!WorkWouldBeLost(session)) return true;
    if (session.FileGroup == menu::kSecondFileMenu) return SavedOrGivenUp();
    return AskInWindow(window::kQuitConfirm) == kOkButton;
}

void LeaveProgram() {
    if (!ConfirmLeaving()) return;
    CloseAnswersFile();
    Quit();
}

} // namespace bandex
