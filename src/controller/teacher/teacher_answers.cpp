// Teacher answers mode: the instructor types one student's name or number
// after another and sees that student's true map, which the Answers menu
// flips, turns, relabels and adds to the answers file.

#include "controller/teacher/teacher_answers.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/common/messages.h"
#include "controller/common/program_end.h"
#include "controller/common/session.h"
#include "controller/files/leaving.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_commands.h"
#include "controller/map/map_state.h"
#include "controller/startup/session_start.h"
#include "core/catalogue/window_catalogue.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

constexpr int32_t kIdentityFields[]
    = { control::identity::kName, control::identity::kNumber, control::identity::kPassword };

// A trial or show-answers mode earlier in this run left the Answers menu as
// students have it: the separator above Save to Answers file hidden, that item
// hidden, and Next student captioned as their Show map. Teacher mode puts back
// the menu the catalogue gives.
void RestoreAnswersMenu() {
    Shared().TextBuffer.clear();
    SetMenuItem({ .group = menu::kAnswersMenu,
        .item = menu::kAnswersSeparatorPosition,
        .attribute = menu::MenuAttribute::ShownWithCaption,
        .value = menu::kItemShown });
    Session().AnswersSeparatorHidden = false;
    ShowMenu(menu::kSaveToAnswers);
    const WindowSpec* main = FindWindowSpec(ProgramCatalogue(), window::kMain);
    const ControlSpec* nextStudent = main ? FindControlSpec(*main, menu::kNextStudent) : nullptr;
    if (!nextStudent) return;
    Shared().TextBuffer = nextStudent->text;
    SetMenuItem({ .item = menu::kNextStudent, .attribute = menu::MenuAttribute::Caption });
}

// The menus of teacher mode, arranged once: File and Answers only. The File
// menu is the short one (Gel Info, Exit) even where students may save their
// work: teacher mode has no work of its own to start, open or save.
void ArrangeTeacherMenus() {
    auto& session = Session();
    if (session.MapMenusReady) return;
    session.MapMenusReady = true;
    session.FileGroup = menu::kFileMenu;
    CurrentMap().settings.mirror = 1;
    EnterStage(Stage::TeacherMode);
    RestoreAnswersMenu();
}

// Window 758 until a name or a valid number is typed; "&Quit" ends the program.
void AskForStudent() {
    OpenWindow(window::kAnswersStudent, kOpenHidden);
    BindIdentityFields(window::kAnswersStudent);
    for (bool complete = false; !complete;) {
        ResetOpeningTexts();
        for (int32_t field : kIdentityFields) WriteControl(window::kAnswersStudent, field);
        RunModal(window::kAnswersStudent);
        for (int32_t field : kIdentityFields) ReadControl(window::kAnswersStudent, field);
        if (Shared().ModalItem == kCancelButton) {
            // "&Quit" asks as every way out does; staying asks for the student again.
            if (!ConfirmLeaving()) continue;
            CloseWindow(window::kAnswersStudent);
            CloseAnswersFile();
            Quit();
            return;
        }
        complete = IdentityEntryComplete();
    }
    CloseWindow(window::kAnswersStudent);
}

// The map options until the map is drawn (the next student's entry is then
// no longer due) or the dialog is cancelled (it stays due, and the next
// action asks again).
void ShowStudentsMap() {
    for (;;) {
        const int32_t shown = ChooseMapEnzymes();
        if (shown < 0) return;
        if (shown > 0) {
            // The origin is the apex enzyme's first site.
            MapSettings& settings = CurrentMap().settings;
            settings.apexOccurrence = 0;
            settings.advanceOrigin = true;
            DrawMap();
            Session().AnswerStep = false;
            return;
        }
        ShowIndexedMessage(message::kGroup, message::kNominateAnEnzyme, MessageIcon::Error);
    }
}

} // namespace

void TeacherAnswersStep() {
    ArrangeTeacherMenus();
    AskForStudent();
    const SessionState& session = Session();
    if (session.NameEntered || session.NumberEntered) GenerateMolecule();
    ShowStudentsMap();
}

void NextStudent() {
    HideWindow(window::kMap);
    Session().AnswerStep = true;
}

bool MapOfTeacherMode() {
    const SessionState& session = Session();
    return session.MapMenusReady && !session.AnswerStep && !session.TrialMode && !session.ShowAnswers;
}

} // namespace bandex
