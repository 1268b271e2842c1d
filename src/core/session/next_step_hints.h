#pragma once

// The next-step line: for each stage of the command table, one short
// sentence saying what the student can do next. A row may offer a few
// sentences, the first whose condition holds being the one shown (a gel
// cutter or none, a track still empty, ...). Over a photograph or a map the
// line speaks of them, and when they are put away it goes back to the
// bench's own stage.

#include "core/session/command_stages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace bandex {

// The group of the line's texts in the aid texts.
inline constexpr int32_t kNextStepTexts = 753;

enum class HintCondition {
    Always,
    CutterInUse, // the exercise uses the gel cutter
    SizesOffered, // the sizes window is offered
    FullGelAwaited, // full gels are asked for and a track is still empty
    TrackEmpty, // a track of the gel is still empty
    AnyLoadedNotFullGels, // a track is loaded and full gels are not asked for
};

struct HintChoice {
    HintCondition when = HintCondition::Always;
    int32_t text = 0; // index in kNextStepTexts; 0 ends the choices
};

struct StageHint {
    Stage stage;
    std::array<HintChoice, 3> choices {};
    // In teacher answers mode this text instead (0: the choices).
    int32_t teacherText = 0;
    // A photograph or a map over the bench: the bench's stage is kept.
    bool overlay = false;
    // The photograph or map goes: the line says again what the bench's stage said.
    bool benchAgain = false;
};

// The row of every stage, in the order of the Stage enumeration.
std::span<const StageHint> StageHints();
const StageHint& HintOf(Stage stage);

// What the conditions and the mode are now.
struct HintFacts {
    bool cutterInUse = true;
    bool sizesOffered = true;
    bool fullGelsOnly = false;
    bool trackEmpty = false;
    bool anyTrackLoaded = false;
    bool trial = false;
    bool teacher = false;
};

// The text index the row gives with these facts (0 for a row that goes back
// to the bench's stage).
int32_t HintTextIndex(const StageHint& row, const HintFacts& facts);

// The line for a text index: the text, marked as a trial in trial mode.
std::string NextStepLine(int32_t textIndex, const HintFacts& facts);

} // namespace bandex
