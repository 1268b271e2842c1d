/*
 * Holds, for each Stage, the fixed list of menu changes that stage makes, and hands it out by
 * stage. Each list is a constexpr array of MenuChange, built with On and Off or spelled out for
 * whole menus, groups of positions and captions. kStages ties each array to its Stage, and
 * ChangesOf finds a row by the stage's numeric value. A change's condition travels with it
 * unevaluated, so the caller must test each `when` against the session before applying the list in
 * its order.
 */
#include "core/session/command_stages.h"

#include "core/numbers/menus.h"
#include "core/numbers/messages.h"

#include <array>
#include <cstddef>

namespace bandex {
namespace {

using enum MenuTarget;
using enum MenuChangeKind;
using enum StageCondition;
using namespace menu;

// An Item change enabling one item by its own number; with no condition given it always applies,
// and it carries no caption text.
constexpr MenuChange On(int32_t item, StageCondition when = Always) {
    return { Item, item, Enable, when, 0 };
}
constexpr MenuChange Off(int32_t item, StageCondition when = Always) {
    return { Item, item, Disable, when, 0 };
}

constexpr std::array kBenchReset { MenuChange { FileItems, 0, Enable },
    MenuChange { WorkbenchPositions, 0, Disable }, MenuChange { PhotoItems, 0, Disable } };
constexpr std::array kSessionStarted { On(kPourGel), On(kGelInfo) };
constexpr std::array kGelPoured { Off(kPourGel), On(kCutDna), On(kSizeMarkers), On(kNewGel),
    Off(kThrowOutPhoto) };
constexpr std::array kPipetteFilled { Off(kCutDna), Off(kSizeMarkers), Off(kRunGel), On(kPickGelSlot) };
constexpr std::array kPipettePickedUp { On(kPickGelSlot), Off(kLoadDna), Off(kThrowOutDna) };
// Over the gel again: nothing to throw out until the tip leaves it.
constexpr std::array kPipetteOverSlot { Off(kPickGelSlot), On(kLoadDna), Off(kThrowOutDna) };
constexpr std::array kPipetteOffGel { On(kThrowOutDna), On(kPickGelSlot), Off(kLoadDna) };
constexpr std::array kPipetteOnGel { On(kPickGelSlot), Off(kLoadDna), Off(kThrowOutDna) };
// After a load, Cut DNA and Size markers come back only while some track is still empty, and Run
// the gel only when RunAllowed holds, so a gel that must be full is not offered a run early.
constexpr std::array kDnaLoaded { On(kCutDna, TrackEmpty), On(kSizeMarkers, TrackEmpty), Off(kLoadDna),
    On(kRunGel, RunAllowed) };
constexpr std::array kDnaThrownOut { Off(kPickGelSlot), Off(kLoadDna), Off(kThrowOutDna), On(kCutDna),
    On(kSizeMarkers), On(kRunGel, AnyLoadedNotFullGels) };
// Every Workbench position is disabled before the items a run gel offers are enabled, since the
// list is applied in its order.
constexpr std::array kGelRun { MenuChange { WorkbenchPositions, 0, Disable }, On(kTakePhoto),
    On(kActivateCutter), On(kNewGel) };
constexpr std::array kCutterOverBand { Off(kActivateCutter), On(kCutOutFragment) };
constexpr std::array kCutterNotOverBand { On(kActivateCutter), Off(kCutOutFragment) };
constexpr std::array kFragmentCutOut { Off(kCutOutFragment), On(kActivateCutter), Off(kTakePhoto),
    On(kSaveAs) };
constexpr std::array kPhotoTaken { Off(kTakePhoto), On(kRetrievePhoto) };
constexpr std::array kPhotoStoreFull { On(kThrowOutPhoto) };
// While a photograph is shown, the Workbench menu and the whole Answers and Trial menus go off,
// and Put away is the Photo item turned on.
constexpr std::array kPhotoShown { MenuChange { WorkbenchMenu, 0, Disable },
    MenuChange { WholeMenu, kAnswersMenu, Disable }, MenuChange { WholeMenu, kTrialMenu, Disable },
    Off(kTakePhoto), Off(kRetrievePhoto), On(kPutAwayPhoto) };
// Undoes kPhotoShown, except that Take a photo returns only under MayPhotograph, so a gel already
// photographed or cut from is not offered again.
constexpr std::array kPhotoPutAway { On(kRetrievePhoto), Off(kPutAwayPhoto),
    MenuChange { WorkbenchMenu, 0, Enable }, MenuChange { WholeMenu, kTrialMenu, Enable },
    MenuChange { WholeMenu, kAnswersMenu, Enable }, On(kTakePhoto, MayPhotograph) };
constexpr std::array kBenchCleared { MenuChange { WorkbenchPositions, 0, Disable }, Off(kTakePhoto),
    On(kPourGel) };
constexpr std::array kBenchStartedAfresh { MenuChange { PhotoItems, 0, Disable } };
// A trial disables the first three Answers positions, hides Save to Answers, recaptions Next
// student and Start trial, and shows New sequence with its own caption.
constexpr std::array kTrialStarted { MenuChange { PhotoItems, 0, Disable },
    MenuChange { AnswersItems, 3, Disable }, MenuChange { Item, kSaveToAnswers, Hide },
    MenuChange { Item, kNextStudent, Caption, Always, message::kShowMap },
    MenuChange { Item, kStartTrial, Caption, Always, message::kEndTrial },
    MenuChange { Item, kNewSequence, ShowWithCaption, Always, message::kNewSequence } };
constexpr std::array kMapShown { MenuChange { AnswersItems, kShowMapItemCount, Enable },
    MenuChange { Item, kNextStudent, Caption, Always, message::kHideMap },
    MenuChange { WorkbenchMenu, 0, Disable }, MenuChange { WholeMenu, kPhotoMenu, Disable },
    MenuChange { WholeMenu, kTrialMenu, Disable } };
constexpr std::array kMapHidden { MenuChange { AnswersItems, kShowMapItemCount, Disable },
    MenuChange { Item, kNextStudent, Caption, Always, message::kShowMapAgain }, On(kNextStudent),
    MenuChange { WorkbenchMenu, 0, Enable }, MenuChange { WholeMenu, kPhotoMenu, Enable },
    MenuChange { WholeMenu, kTrialMenu, Enable } };
constexpr std::array kCircularMapDrawn { On(kChangeOrigin) };
constexpr std::array kLinearMapDrawn { Off(kChangeOrigin) };
// The Answers menu and New sequence are hidden only when NotShowAnswers holds, while Start trial
// gets its caption back in every mode.
constexpr std::array kTrialEnded { MenuChange { WholeMenu, kAnswersMenu, Hide, NotShowAnswers },
    MenuChange { Item, kNewSequence, Hide, NotShowAnswers },
    MenuChange { Item, kStartTrial, Caption, Always, message::kStartTrial },
    MenuChange { FileItems, 0, Enable } };
// Hides the second File menu and the Workbench, Photo, Help and Trial menus, shows File and
// Answers, and enables kAnswersItemCount Answers positions.
constexpr std::array kTeacherMode { MenuChange { WholeMenu, kSecondFileMenu, Hide },
    MenuChange { WholeMenu, kFileMenu, Show }, MenuChange { WorkbenchMenu, 0, Hide },
    MenuChange { WholeMenu, kPhotoMenu, Hide }, MenuChange { WholeMenu, kHelpMenu, Hide },
    MenuChange { WholeMenu, kTrialMenu, Hide }, MenuChange { WholeMenu, kAnswersMenu, Show },
    MenuChange { AnswersItems, kAnswersItemCount, Enable } };

// Each stage's changes, in the order of the stages.
struct StageRow {
    Stage stage;
    // A view of one of the arrays above; they are namespace-scope constants with static storage,
    // so the span stays valid.
    std::span<const MenuChange> changes;
};
// Row i must hold the Stage whose value is i, because ChangesOf indexes by that value; the
// static_asserts below stop the build if a row is missing or out of place.
constexpr std::array<StageRow, 27> kStages { {
    { Stage::BenchReset, kBenchReset },
    { Stage::SessionStarted, kSessionStarted },
    { Stage::GelPoured, kGelPoured },
    { Stage::PipetteFilled, kPipetteFilled },
    { Stage::PipettePickedUp, kPipettePickedUp },
    { Stage::PipetteOverSlot, kPipetteOverSlot },
    { Stage::PipetteOffGel, kPipetteOffGel },
    { Stage::PipetteOnGel, kPipetteOnGel },
    { Stage::DnaLoaded, kDnaLoaded },
    { Stage::DnaThrownOut, kDnaThrownOut },
    { Stage::GelRun, kGelRun },
    { Stage::CutterOverBand, kCutterOverBand },
    { Stage::CutterNotOverBand, kCutterNotOverBand },
    { Stage::FragmentCutOut, kFragmentCutOut },
    { Stage::PhotoTaken, kPhotoTaken },
    { Stage::PhotoStoreFull, kPhotoStoreFull },
    { Stage::PhotoShown, kPhotoShown },
    { Stage::PhotoPutAway, kPhotoPutAway },
    { Stage::BenchCleared, kBenchCleared },
    { Stage::BenchStartedAfresh, kBenchStartedAfresh },
    { Stage::TrialStarted, kTrialStarted },
    { Stage::MapShown, kMapShown },
    { Stage::MapHidden, kMapHidden },
    { Stage::CircularMapDrawn, kCircularMapDrawn },
    { Stage::LinearMapDrawn, kLinearMapDrawn },
    { Stage::TrialEnded, kTrialEnded },
    { Stage::TeacherMode, kTeacherMode },
} };

constexpr bool InStageOrder() {
    for (std::size_t i = 0; i < kStages.size(); ++i)
        if (static_cast<std::size_t>(kStages[i].stage) != i) return false;
    return true;
}
static_assert(InStageOrder(), "kStages lists every stage once, in the order of Stage");
static_assert(kStages.size() == static_cast<std::size_t>(Stage::TeacherMode) + 1, "every stage has its row");

} // namespace

// The stage's value is its row: GelPoured is 2, so ChangesOf returns the five changes of
// kGelPoured. A value past TeacherMode (26), reachable only by casting an integer, gives an empty
// span instead of reading past the table.
std::span<const MenuChange> ChangesOf(Stage stage) {
    const auto index = static_cast<std::size_t>(stage);
    return index < kStages.size() ? kStages[index].changes : std::span<const MenuChange> {};
}

} // namespace bandex
