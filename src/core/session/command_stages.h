#pragma once

// Which commands each stage of the bench and each mode offers: one table,
// read row by row, that every command applies through SetMenuItem instead
// of toggling items itself. A change may depend on the state (a track still
// empty, full gels asked for, ...), given as a condition that the caller
// evaluates.

#include <cstdint>
#include <span>

namespace bandex {

enum class Stage {
    BenchReset, // a session starts: File items on, Workbench and Photo items off
    SessionStarted,
    GelPoured,
    PipetteFilled, // DNA cut or a marker chosen: the pipette is on the bench
    PipettePickedUp, // the student takes hold of the pipette
    PipetteOverSlot, // dropped or keyed with its tip over an empty slot
    PipetteOffGel,
    PipetteOnGel, // on the gel but over no empty slot
    DnaLoaded,
    DnaThrownOut,
    GelRun,
    CutterOverBand, // the cutter lies over a band that may be cut out
    CutterNotOverBand,
    FragmentCutOut,
    PhotoTaken,
    PhotoStoreFull,
    PhotoShown,
    PhotoPutAway,
    BenchCleared, // the gel thrown out
    BenchStartedAfresh, // gel, photographs and samples gone (a trial starts or ends)
    TrialStarted,
    MapShown,
    MapHidden,
    CircularMapDrawn,
    LinearMapDrawn,
    TrialEnded,
    TeacherMode, // the instructor looks up students' maps: only File and Answers remain
};

// What a change is made to.
enum class MenuTarget {
    Item, // a menu item by its own number
    WorkbenchPositions, // positions 1..13 of the Workbench menu in use (a shorter menu skips the rest)
    FileItems, // every position of both File menus
    PhotoItems, // positions 1..4 of the Photo menu
    AnswersItems, // positions 1..`count` of the Answers menu
    WorkbenchMenu, // the Workbench menu in use, as a whole (enabled, disabled or hidden)
    WholeMenu, // the menu of group `number`, as a whole
};

enum class MenuChangeKind {
    Enable,
    Disable,
    Show,
    Hide,
    Caption, // caption := message `text` (group 600)
    ShowWithCaption, // shown, captioned with message `text` (group 600)
};

// When a change applies; the caller knows the state.
enum class StageCondition {
    Always,
    TrackEmpty, // a track of the gel is still empty
    RunAllowed, // not (full gels asked for and a track empty)
    AnyLoadedNotFullGels, // a track is loaded and full gels are not asked for
    MayPhotograph, // the current gel has been run and not yet photographed or cut from
    NotShowAnswers, // parameter 7 is off
};

struct MenuChange {
    MenuTarget target = MenuTarget::Item;
    int32_t number = 0; // item number, menu group, or count of Answers items
    MenuChangeKind kind = MenuChangeKind::Enable;
    StageCondition when = StageCondition::Always;
    int32_t text = 0; // message index of a caption
};

// The changes of one stage, in the order they are made.
std::span<const MenuChange> ChangesOf(Stage stage);

} // namespace bandex
