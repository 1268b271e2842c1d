#pragma once

// The central dispatcher's ordered rules: which rule an event matches.
// The first rule whose condition holds is the one that acts.

#include "core/bench/gel_state.h"
#include "core/session/session_state.h"

#include <cstdint>
#include <span>

namespace bandex {

enum class Rule : int32_t {
    None = 0,
    TeacherAnswersStep = 1,
    About = 2,
    Exit = 3,
    PipettePickUp = 4,
    RulerDrag = 5,
    CutterDrag = 6,
    GelInfo = 7,
    NewExercise = 8,
    SaveAs = 9,
    OpenWorkFile = 10,
    PourGel = 11,
    CutDna = 12,
    PickGelSlotNotice = 13,
    LoadDnaFromMenu = 14,
    ThrowOutDna = 15,
    LoadDnaByEnter = 16,
    TakePhoto = 17,
    SizeMarkers = 18,
    StartTrial = 19,
    EndTrial = 20,
    NewSequence = 21,
    ActivateCutter = 22,
    FlipMap = 23,
    ChangeOrigin = 24,
    SaveToAnswersFile = 25,
    ShowMapInTrial = 26,
    ShowMapInShowAnswers = 27,
    HideMapInShowAnswers = 28,
    HideMapInTrial = 29,
    NextStudent = 30,
    SetSizeUnit = 31,
    CutOutFromMenu = 32,
    CutOutByEnter = 33,
    RunGel = 34,
    RetrievePhoto = 35,
    PutAwayPhoto = 36,
    ThrowOutPhoto = 37,
    NewGel = 38,
    GeneralHelp = 39,
    SizesWindow = 40, // "Sizes..." on the photograph window
    ZoomIn = 41, // the View menu: in every mode, never asking for the next student
    ZoomOut = 42,
    ActualSize = 43,
};

// What the rules look at.
struct DispatchInput {
    int32_t group = 0; // CurrentGroup
    int32_t control = 0; // EventControl
    int32_t item = 0; // CurrentItem
    int32_t modalItem = 0; // ModalItem
    bool answerStep = false;
    bool trialMode = false;
    bool showAnswers = false;
    bool pipetteActive = false; // the gel's
    int32_t slotUnderTip = 0; // the gel's
    bool cutterReady = false; // the gel's
    // Enter on the bench neither loads nor cuts while a photograph is shown:
    // the workbench's commands wait until it is put away.
    bool photoShown = false;
    int32_t workbenchGroup = menu::kWorkbenchMenu;
    int32_t fileGroup = menu::kFileMenu;
};

// The event and modes of the session, and what the gel on the bench says
// about its pipette and cutter.
DispatchInput DispatchInputOf(const SessionState& session, const GelState& gel, int32_t modalItem);

struct DispatchRule {
    Rule rule;
    const char* name;
    bool (*matches)(const DispatchInput&);
};

// The rules in the order they are tried.
std::span<const DispatchRule> DispatchRules();

// The first matching rule, or Rule::None.
Rule MatchRule(const DispatchInput& input);

} // namespace bandex
