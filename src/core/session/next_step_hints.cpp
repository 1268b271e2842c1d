/*
 * Picks the next-step sentence for a stage. Each constexpr row lists up to three conditioned text
 * indexes, HintTextIndex chooses one from a HintFacts snapshot, and NextStepLine turns the index
 * into text, wrapped in the trial mark in trial mode. Photograph and map rows are flagged as
 * overlays, and the rows for putting them away yield index 0.
 */
#include "core/session/next_step_hints.h"

#include "core/strings/aid_texts.h"

namespace bandex {
namespace {

using enum HintCondition;

// Indexes of the texts (resources/strings/aid_texts.txt, group 753).
enum HintText : int32_t {
    kTypeNameOrNumber = 1,
    kPourGel = 2,
    kFillPipette = 3,
    kDragPipette = 4,
    kLetGoOverSlot = 5,
    kTipInSlot = 6,
    kPipetteOffGel = 7,
    kNextTrackOrRun = 8,
    kLoadEveryTrack = 9,
    kEveryTrackLoaded = 10,
    kPhotoOrCutter = 11,
    kPhotoThenRuler = 12,
    kCutterOverBand = 13,
    kCutterOntoBand = 14,
    kFragmentStored = 15,
    kPhotoKeptWithCutter = 16,
    kPhotoKept = 17,
    kNoRoomForPhotos = 18,
    kMeasureWithSizes = 19,
    kMeasure = 20,
    kTrialBench = 21,
    kCircularMap = 22,
    kLinearMap = 23,
    kNameTheStudent = 24,
    kNextStudent = 25,
    kTrialMark = 30,
};

// A row with a single sentence that always holds.
constexpr StageHint Row(Stage stage, int32_t text) {
    return { stage, { { { Always, text } } } };
}

// Choices are tried in the order given; a third left out has text 0 and is never chosen.
constexpr StageHint Row(Stage stage, HintChoice first, HintChoice second, HintChoice third = {}) {
    return { stage, { { first, second, third } } };
}

constexpr StageHint Overlay(StageHint row, int32_t teacherText = 0) {
    row.overlay = true;
    row.teacherText = teacherText;
    return row;
}

constexpr StageHint BenchAgain(Stage stage) {
    StageHint row { stage };
    row.benchAgain = true;
    return row;
}

// Rows follow the Stage order, though HintOf searches by stage and does not depend on it.
constexpr std::array kHints {
    Row(Stage::BenchReset, kTypeNameOrNumber),
    Row(Stage::SessionStarted, kPourGel),
    Row(Stage::GelPoured, kFillPipette),
    Row(Stage::PipetteFilled, kDragPipette),
    Row(Stage::PipettePickedUp, kLetGoOverSlot),
    Row(Stage::PipetteOverSlot, kTipInSlot),
    Row(Stage::PipetteOffGel, kPipetteOffGel),
    Row(Stage::PipetteOnGel, kDragPipette),
    Row(Stage::DnaLoaded, { FullGelAwaited, kLoadEveryTrack }, { TrackEmpty, kNextTrackOrRun },
        { Always, kEveryTrackLoaded }),
    Row(Stage::DnaThrownOut, { AnyLoadedNotFullGels, kNextTrackOrRun }, { FullGelAwaited, kLoadEveryTrack },
        { Always, kFillPipette }),
    Row(Stage::GelRun, { CutterInUse, kPhotoOrCutter }, { Always, kPhotoThenRuler }),
    Row(Stage::CutterOverBand, kCutterOverBand),
    Row(Stage::CutterNotOverBand, kCutterOntoBand),
    Row(Stage::FragmentCutOut, kFragmentStored),
    Row(Stage::PhotoTaken, { CutterInUse, kPhotoKeptWithCutter }, { Always, kPhotoKept }),
    Row(Stage::PhotoStoreFull, kNoRoomForPhotos),
    Overlay(Row(Stage::PhotoShown, { SizesOffered, kMeasureWithSizes }, { Always, kMeasure })),
    BenchAgain(Stage::PhotoPutAway),
    Row(Stage::BenchCleared, kPourGel),
    Row(Stage::BenchStartedAfresh, kPourGel),
    Row(Stage::TrialStarted, kTrialBench),
    Overlay(Row(Stage::MapShown, kCircularMap), kNextStudent),
    BenchAgain(Stage::MapHidden),
    Overlay(Row(Stage::CircularMapDrawn, kCircularMap), kNextStudent),
    Overlay(Row(Stage::LinearMapDrawn, kLinearMap), kNextStudent),
    Row(Stage::TrialEnded, kPourGel),
    [] {
        // In teacher mode teacherText gives the same sentence that the choices give otherwise.
        StageHint row = Row(Stage::TeacherMode, kNameTheStudent);
        row.teacherText = kNameTheStudent;
        return row;
    }(),
};

bool Holds(HintCondition condition, const HintFacts& facts) {
    switch (condition) {
    case Always:
        return true;
    case CutterInUse:
        return facts.cutterInUse;
    case SizesOffered:
        return facts.sizesOffered;
    case FullGelAwaited:
        // Needs both facts; with full gels asked for but no track empty, the row's next choice is
        // tried.
        return facts.fullGelsOnly && facts.trackEmpty;
    case TrackEmpty:
        return facts.trackEmpty;
    case AnyLoadedNotFullGels:
        return facts.anyTrackLoaded && !facts.fullGelsOnly;
    }
    return false;
}

} // namespace

std::span<const StageHint> StageHints() {
    return kHints;
}

// Linear search; a stage with no row gets the first row, which is BenchReset's.
const StageHint& HintOf(Stage stage) {
    for (const StageHint& row : kHints)
        if (row.stage == stage) return row;
    return kHints.front();
}

// Tests in this order: a bench-again row gives 0, then teacherText in teacher mode, then the first
// choice with non-zero text whose condition holds. For DnaLoaded with full gels asked for and a
// track empty this is kLoadEveryTrack (9); without full gels but with a track empty it is
// kNextTrackOrRun (8); with no track empty it is kEveryTrackLoaded (10).
int32_t HintTextIndex(const StageHint& row, const HintFacts& facts) {
    if (row.benchAgain) return 0;
    if (facts.teacher && row.teacherText != 0) return row.teacherText;
    for (const HintChoice& choice : row.choices)
        if (choice.text != 0 && Holds(choice.when, facts)) return choice.text;
    return 0;
}

// Outside teacher mode, a trial's non-empty text is filled into the kTrialMark text; an empty text
// is returned unmarked.
std::string NextStepLine(int32_t textIndex, const HintFacts& facts) {
    std::string text = AidText(kNextStepTexts, textIndex);
    if (facts.trial && !facts.teacher && !text.empty())
        text = FillIn(AidText(kNextStepTexts, kTrialMark), { text });
    return text;
}

} // namespace bandex
