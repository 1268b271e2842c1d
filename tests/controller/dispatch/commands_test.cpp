// The table of commands: every row runs for its own event and no other, the
// rows are tried in order, and the events no row takes.

#include "controller/dispatch/commands.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace bandex {
namespace {

// A menu choice: modalItem copies control so that rows reading modalItem see the same number, and
// kOtherControl can move both together.
DispatchInput Menu(int32_t group, int32_t control, int32_t item = 0) {
    DispatchInput input;
    input.group = group;
    input.control = control;
    input.modalItem = control;
    input.item = item;
    return input;
}

// A press or an Enter: only modalItem is set, and group, control and item keep their defaults.
DispatchInput Modal(int32_t modalItem) {
    DispatchInput input;
    input.modalItem = modalItem;
    return input;
}

// change works on the by-value copy, so a case's firing event stays as it was for the next
// neighbour.
template <typename Fn> DispatchInput With(DispatchInput input, Fn change) {
    change(input);
    return input;
}

struct Neighbour {
    const char* what;
    std::function<void(DispatchInput&)> change;
};

// The name of the row that takes the event ("" for none).
std::string Taker(const DispatchInput& event) {
    // When nothing matches, the null result is reported as "", so tests can expect that no row
    // takes an event with EXPECT_EQ.
    const CommandRow* command = MatchCommand(event);
    return command ? std::string(command->name) : std::string();
}

// A window's own event: kind is set, group carries the window number, and modalItem keeps its
// default.
DispatchInput WindowOwn(EventKind kind, int32_t window, int32_t control = 0) {
    DispatchInput input;
    input.kind = kind;
    input.group = window;
    input.control = control;
    return input;
}

// fires is the event that the command's row must take, and each neighbour is an edit of it that
// must not reach that row.
struct RuleCase {
    std::string command;
    DispatchInput fires;
    std::vector<Neighbour> neighbours; // none of these may reach the rule
};

// Both control and modalItem are bumped, so neither a row keyed on the menu control nor one keyed
// on the modal item still sees its number.
const Neighbour kOtherControl { "control + 1", [](DispatchInput& e) { ++e.control, ++e.modalItem; } };
const Neighbour kOtherGroup { "group 0", [](DispatchInput& e) { e.group = 0; } };
// 211 - group maps each group of a pair summing to 211 onto the other, so applying it twice gives
// back the original group.
const Neighbour kOtherWorkbench { "the other Workbench menu",
    [](DispatchInput& e) { e.group = 211 - e.group; } };
// The flag neighbours flip rather than set, so they test the other side of the condition whichever
// way the firing event had it.
const Neighbour kAnswerStep { "answer step", [](DispatchInput& e) { e.answerStep = !e.answerStep; } };
const Neighbour kTrial { "trial mode", [](DispatchInput& e) { e.trialMode = !e.trialMode; } };
const Neighbour kShowAnswers { "show answers", [](DispatchInput& e) { e.showAnswers = !e.showAnswers; } };
const Neighbour kACommand { "a command", [](DispatchInput& e) { e.kind = EventKind::Command; } };
const Neighbour kMenusNotArranged { "teacher mode's menus not arranged",
    [](DispatchInput& e) { e.mapMenusReady = false; } };

std::vector<RuleCase> Cases() {
    // trial, shown and step take and return events by value so they can nest, as in
    // step(trial(...)).
    auto trial = [](DispatchInput e) {
        e.trialMode = true;
        return e;
    };
    auto shown = [](DispatchInput e) {
        e.showAnswers = true;
        return e;
    };
    auto step = [](DispatchInput e) {
        e.answerStep = true;
        return e;
    };
    auto wb = [](int32_t control) { return Menu(menu::kWorkbenchMenu, control); };
    // Some events serve several rows that only flags tell apart: the Start trial item gives Start
    // trial or End trial by trialMode, and the Next student item gives Next student, Show map or
    // Hide map by trialMode, showAnswers and answerStep, which is why those cases mostly list flag
    // neighbours. A case that fires with default flags also shows that its row needs no flag set.
    return {
        { "teacher answers step", step(Modal(0)), { kTrial, kShowAnswers, kAnswerStep } },
        { "About Bandex", Menu(menu::kHelpMenu, menu::kAbout, 1), { kOtherControl } },
        { "Exit", Menu(menu::kFileMenu, menu::kExit, 2), { kOtherControl, kOtherGroup } },
        { "pipette pick-up",
            With(Modal(control::main_window::kBenchPicture), [](auto& e) { e.pipetteActive = true; }),
            { kOtherControl, { "no pipette", [](auto& e) { e.pipetteActive = false; } } } },
        { "ruler drag", Modal(control::photograph::kRuler), { kOtherControl } },
        { "cutter drag", Modal(control::main_window::kCutter), { kOtherControl } },
        { "Gel Info", Menu(menu::kFileMenu, menu::kGelInfo, 1), { kOtherControl, kOtherGroup } },
        { "New exercise", Menu(menu::kFileMenu, menu::kNewExercise), { kOtherControl, kOtherGroup } },
        { "Save As", Menu(menu::kFileMenu, menu::kSaveAs), { kOtherControl, kOtherGroup } },
        { "Open", Menu(menu::kFileMenu, menu::kOpenWorkFile), { kOtherControl, kOtherGroup } },
        { "Pour a Gel", wb(menu::kPourGel), { kOtherGroup, kOtherWorkbench } },
        { "Cut DNA", wb(menu::kCutDna), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { "Pick gel slot", wb(menu::kPickGelSlot), { kOtherControl, kOtherGroup } },
        { "Load DNA", wb(menu::kLoadDna), { kOtherControl, kOtherGroup } },
        { "Throw out DNA", wb(menu::kThrowOutDna), { kOtherControl, kOtherGroup } },
        { "Load DNA by Enter",
            With(Modal(control::main_window::kHiddenOk), [](auto& e) { e.slotUnderTip = 3; }),
            { { "no slot", [](auto& e) { e.slotUnderTip = 0; } }, kOtherControl } },
        { "Take a photo", Menu(menu::kPhotoMenu, menu::kTakePhoto), { kOtherControl, kOtherGroup } },
        { "Size markers", wb(menu::kSizeMarkers), { kOtherControl, kOtherGroup } },
        { "Start trial", Menu(menu::kTrialMenu, menu::kStartTrial, 1), { kTrial, kOtherGroup } },
        { "End trial", trial(Menu(menu::kTrialMenu, menu::kStartTrial, 1)), { kTrial, kOtherGroup } },
        { "New sequence", Menu(menu::kTrialMenu, menu::kNewSequence, 2),
            { { "item 1", [](auto& e) { e.item = 1; } }, kOtherGroup } },
        { "Activate gel cutter", wb(menu::kActivateCutter), { kOtherControl, kOtherGroup } },
        { "Flip", Menu(menu::kAnswersMenu, menu::kFlip, 1), { kOtherControl, kOtherGroup } },
        { "Change origin", Menu(menu::kAnswersMenu, menu::kChangeOrigin, 2), { kOtherControl, kOtherGroup } },
        { "Save to Answers file", Menu(menu::kAnswersMenu, menu::kSaveToAnswers, 5),
            { kOtherControl, kOtherGroup } },
        { "Show map (trial)", trial(Menu(menu::kAnswersMenu, menu::kNextStudent, 7)),
            { kAnswerStep, kOtherGroup } },
        { "Show map (show answers)", shown(Menu(menu::kAnswersMenu, menu::kNextStudent, 7)),
            { kAnswerStep, kOtherGroup } },
        { "Hide map (show answers)", step(shown(Menu(menu::kAnswersMenu, menu::kNextStudent, 7))),
            { kAnswerStep, kShowAnswers } },
        { "Hide map (trial)", step(trial(Menu(menu::kAnswersMenu, menu::kNextStudent, 7))),
            { kAnswerStep, kTrial } },
        { "Next student", Menu(menu::kAnswersMenu, menu::kNextStudent, 7),
            { kTrial, kOtherGroup, kOtherControl } },
        { "Fragment sizes", Menu(menu::kFragmentSizesMenu, 0, 2), { kOtherGroup } },
        { "Cut out fragment", wb(menu::kCutOutFragment), { kOtherControl, kOtherGroup } },
        { "Cut out by Enter",
            With(Modal(control::main_window::kHiddenOk), [](auto& e) { e.cutterReady = true; }),
            { { "cutter not ready", [](auto& e) { e.cutterReady = false; } } } },
        { "Run the gel", wb(menu::kRunGel), { kOtherControl, kOtherGroup, kOtherWorkbench } },
        { "Retrieve photo", Menu(menu::kPhotoMenu, menu::kRetrievePhoto), { kOtherControl, kOtherGroup } },
        { "Put away photo", Menu(menu::kPhotoMenu, menu::kPutAwayPhoto), { kOtherControl, kOtherGroup } },
        { "Throw out photo", Menu(menu::kPhotoMenu, menu::kThrowOutPhoto), { kOtherControl, kOtherGroup } },
        { "New gel", wb(menu::kNewGel), { kOtherControl, kOtherGroup } },
        { "General help", Menu(menu::kHelpMenu, menu::kGeneralHelp, 3), { kOtherControl } },
        { "Sizes from a marker", Menu(window::kPhotograph, control::photograph::kSizes),
            { kOtherControl, kOtherGroup } },
        { "Zoom in", Menu(menu::kViewMenu, menu::kZoomIn, 1), { kOtherControl, kOtherGroup } },
        // The sizes window's buttons, and its own events.
        { "From ruler", Menu(window::kSizes, control::sizes::kFromRuler), { kOtherGroup } },
        { "Close the sizes window", Menu(window::kSizes, control::sizes::kClose), { kOtherGroup } },
        { "sizes: marker, curve or band chosen", WindowOwn(EventKind::Clicked, window::kSizes, 41),
            { kOtherGroup, kACommand } },
        { "sizes: distance typed", WindowOwn(EventKind::Edited, window::kSizes, 30001),
            { kOtherGroup, kACommand } },
        { "sizes: Enter in a distance", WindowOwn(EventKind::Entered, window::kSizes, 30001),
            { kOtherGroup, kACommand } },
        { "sizes window closed", WindowOwn(EventKind::Dismissed, window::kSizes),
            { kOtherGroup, kACommand } },
        // Windows closed by their close box.
        { "photograph closed", WindowOwn(EventKind::Dismissed, window::kPhotograph),
            { kOtherGroup, kACommand } },
        { "map closed", step(trial(WindowOwn(EventKind::Dismissed, window::kMap))), { kAnswerStep, kTrial } },
        { "teacher's map closed",
            With(WindowOwn(EventKind::Dismissed, window::kMap), [](auto& e) { e.mapMenusReady = true; }),
            { kAnswerStep, kTrial, kShowAnswers, kMenusNotArranged } },
        { "main window closed", WindowOwn(EventKind::Dismissed, window::kMain), { kOtherGroup, kACommand } },
        { "Zoom out", Menu(menu::kViewMenu, menu::kZoomOut, 2), { kOtherControl, kOtherGroup } },
        { "Actual size", Menu(menu::kViewMenu, menu::kActualSize, 3), { kOtherGroup } },
    };
}

TEST(Commands, EveryRowRunsForItsEventAndNotForItsNeighbours) {
    const auto cases = Cases();
    std::set<std::string> tried;
    for (const auto& c : cases) {
        tried.insert(c.command);
        // Each case must land on its own row, and each neighbour must land elsewhere, on another
        // row or on none.
        EXPECT_EQ(Taker(c.fires), c.command);
        for (const auto& neighbour : c.neighbours)
            EXPECT_NE(Taker(With(c.fires, neighbour.change)), c.command)
                << c.command << " with " << neighbour.what;
    }
    std::set<std::string> rows;
    for (const CommandRow& command : Commands()) rows.insert(std::string(command.name));
    // A set drops duplicates, so if two rows shared a name the set would be smaller than the
    // table.
    EXPECT_EQ(rows.size(), Commands().size()) << "every row has a name of its own";
    // A row added without a case fails here; a case naming no row has already failed at the
    // EXPECT_EQ in the loop.
    EXPECT_EQ(tried, rows) << "every row needs a case";
}

// Where an event fits two rows, the row reached first takes it, and each block below pins down one
// such pair.
TEST(Commands, RowsAreTriedInOrder) {
    // Teacher mode's step wins over any menu command.
    DispatchInput about = Menu(menu::kHelpMenu, menu::kAbout, 1);
    about.answerStep = true;
    EXPECT_EQ(Taker(about), "teacher answers step");
    // Except Exit: teacher mode can always be left.
    DispatchInput exit = Menu(menu::kFileMenu, menu::kExit, 2);
    exit.answerStep = true;
    EXPECT_EQ(Taker(exit), "Exit");
    // And the zoom: the teacher may make the map larger without moving on.
    for (int32_t item : { menu::kZoomIn, menu::kZoomOut, menu::kActualSize }) {
        DispatchInput zoom = Menu(menu::kViewMenu, item);
        zoom.answerStep = true;
        // Checks both that the step did not take the zoom item and that some row did take it.
        EXPECT_NE(Taker(zoom), "teacher answers step") << item;
        EXPECT_NE(Taker(zoom), "") << item;
    }
    // Next student only once neither trial nor show-answers rule took item 155.
    DispatchInput trialShown = Menu(menu::kAnswersMenu, menu::kNextStudent, 7);
    trialShown.trialMode = trialShown.showAnswers = true;
    // With both modes on, the trial row is reached before the show-answers row for the same item.
    EXPECT_EQ(Taker(trialShown), "Show map (trial)");
    // Enter with both a slot and a ready cutter loads the DNA.
    DispatchInput enter = Modal(control::main_window::kHiddenOk);
    enter.slotUnderTip = 1;
    enter.cutterReady = true;
    // Load DNA wins even though Cut out by Enter would also match a ready cutter.
    EXPECT_EQ(Taker(enter), "Load DNA by Enter");
    // A window's own event never starts the teacher's step.
    DispatchInput closed = WindowOwn(EventKind::Dismissed, window::kMap);
    closed.answerStep = true;
    EXPECT_EQ(Taker(closed), "") << "the map window is simply hidden";
}

TEST(Commands, APressOnEitherCutterDragsIt) {
    namespace bench = control::main_window;
    for (int32_t cutter : { bench::kCutter, bench::kShortCutter })
        EXPECT_EQ(Taker(Modal(cutter)), "cutter drag") << cutter;
    for (int32_t hole : { bench::kHoleTemplate, bench::kShortHoleTemplate })
        EXPECT_EQ(Taker(Modal(hole)), "") << "the hole templates take no presses";
}

TEST(Commands, EventsNoRowTakes) {
    // A window's own event is never taken for a command of the same number.
    EXPECT_EQ(Taker(WindowOwn(EventKind::Clicked, window::kCutWholeDna, menu::kAbout)), "");
    // The Help window's close box has no row, unlike the sizes, photograph, map and main windows.
    EXPECT_EQ(Taker(WindowOwn(EventKind::Dismissed, window::kHelp)), "");
    EXPECT_EQ(Taker(Modal(control::main_window::kBenchPicture)),
        ""); // a click on the gel with no pipette out
    EXPECT_EQ(Taker(Modal(control::main_window::kHiddenOk)), ""); // Enter with nothing to do
    EXPECT_EQ(Taker(Menu(menu::kAnswersMenu, menu::kFragmentSizes, 3)),
        ""); // the Fragment sizes parent item
    // The same item in kWorkbenchMenuWithoutCutter goes untaken, so the cutter rows answer only to
    // their own menu group.
    EXPECT_EQ(Taker(Menu(menu::kWorkbenchMenuWithoutCutter, menu::kActivateCutter)),
        ""); // cutter items in the menu not in use
}

// The event and the modes come from the session; the pipette and the
// cutter the Enter and pick-up rules look at come from the gel on the bench.
TEST(Commands, TheInputReadsTheSessionAndTheGel) {
    // The session and the gel are set field by field, and DispatchInputOf must copy each one into
    // the input, taking the modal item from its third argument rather than from the session.
    SessionState session;
    session.event.CurrentGroup = menu::kPhotoMenu;
    session.event.EventControl = menu::kTakePhoto;
    session.event.CurrentItem = 1;
    session.TrialMode = true;
    session.WorkbenchGroup = menu::kWorkbenchMenuWithoutCutter;
    GelState gel;
    gel.pipette.active = true;
    gel.pipette.slotUnderTip = 3;
    gel.cutter.ready = true;
    const DispatchInput input = DispatchInputOf(session, gel, control::main_window::kHiddenOk);
    EXPECT_EQ(input.group, menu::kPhotoMenu);
    EXPECT_EQ(input.control, menu::kTakePhoto);
    EXPECT_EQ(input.item, 1);
    EXPECT_EQ(input.modalItem, control::main_window::kHiddenOk);
    EXPECT_TRUE(input.trialMode);
    EXPECT_EQ(input.workbenchGroup, menu::kWorkbenchMenuWithoutCutter);
    EXPECT_TRUE(input.pipetteActive);
    EXPECT_EQ(input.slotUnderTip, 3);
    EXPECT_TRUE(input.cutterReady);
    // An empty SessionState carries no menu event, so only the gel and the modal item decide the
    // row: slot 3 under the tip loads.
    EXPECT_EQ(
        Taker(DispatchInputOf(SessionState {}, gel, control::main_window::kHiddenOk)), "Load DNA by Enter");
    // With no slot under the tip, the still-ready cutter makes Enter cut out instead.
    gel.pipette.slotUnderTip = 0;
    EXPECT_EQ(
        Taker(DispatchInputOf(SessionState {}, gel, control::main_window::kHiddenOk)), "Cut out by Enter");
}

} // namespace
} // namespace bandex
