#pragma once

// Everything the program knows about the session in progress, in one record
// that lives for the whole run: who the student is, which modes are on (and
// so which commands exist), the instructor's parameters and what follows from
// them, and the event being handled. The gel on the bench, which the
// dispatcher consults as well, is a record of its own (GelState).

#include "core/numbers/codes.h"
#include "core/numbers/menus.h"

#include <array>
#include <cstdint>
#include <string>

namespace bandex {

// What happened. A command: a menu item chosen, a button clicked, a press on
// the bench, Enter on the workbench; the rest are a window's own events,
// which only the rows of their kind take.
enum class EventKind : int32_t {
    Command = 0,
    Clicked, // a check box or radio button of a window without a modal run
    Edited, // the text of an edit field that reports its edits changed
    Entered, // Enter in such a field
    Dismissed, // a window shown without a modal run was closed (its close box, Escape)
};

// The fields of the current event, written by the capture operations.
struct EventRecord {
    int32_t EventControl = 0;
    int32_t EventItem = 0;
    int32_t EventWindow = 0;
    int32_t CurrentGroup = 0;
    int32_t CurrentItem = 0;
    int32_t KeyEventKind = 0; // kTypedKeyEvent after a typed key
    int32_t KeyCode = 0;
    EventKind Kind = EventKind::Command; // a command, or a window's own event
};

// Characters typed into a password field, at most 16.
struct PasswordBuffer {
    std::array<int32_t, 16> codes {};
    int32_t count = 0;
    int32_t overflow = 0; // characters typed after the buffer was full: the password is too long
};

struct SessionState {
    // Identity
    std::string StudentName;
    int32_t StudentNumber = 0;
    bool NameEntered = false;
    bool NumberEntered = false;
    int32_t TrialNumber = 0;
    int32_t SeedOffset = 583907;

    // Mode flags
    bool TrialMode = false;
    bool ShowAnswers = false;
    bool AnswerStep = false;
    bool MapMenusReady = false; // teacher mode's menus are arranged (once)
    bool AnswersSeparatorHidden = false; // the students' Answers menu has hidden its separator (once)
    bool UnsavedWork = false; // a fragment was cut out since the work was last saved
    bool PhotosUnsaved = false; // a photograph was taken since the work was last saved
    bool DialogAccepted = false;
    bool AnswersFileOpen = false;

    // Instructor parameters 5 to 9 and what derives from them
    bool NoFragments = false;
    bool FullGelsOnly = false;
    bool TutorialAllowed = true;
    bool TrialAllowed = true;
    int32_t WorkbenchGroup = menu::kWorkbenchMenu;
    int32_t FileGroup = menu::kFileMenu;
    // The instructor's set-up offers the sizes window on photographs.
    bool SizesWindowOffered = true;

    EventRecord event;
    PasswordBuffer password;
};

// Applies parameter i (1..9) with value v to the session's fields; parameters
// 1 to 4 have none (the molecule and the run read them where they are used).
void ApplyParameter(SessionState& session, int32_t i, int32_t v);

} // namespace bandex
