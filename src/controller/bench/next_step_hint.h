#pragma once

// The next-step line at the foot of the workbench: each stage of the command
// table says there what the student can do next.

#include "core/session/command_stages.h"

#include <optional>

namespace bandex {

struct NextStepLineState {
    // The bench's last stage, said again when a photograph or a map goes.
    std::optional<Stage> benchStage;
    // Teacher answers mode lasts until the program ends.
    bool teacherMode = false;
};

NextStepLineState& CurrentNextStepLine();

// Puts the stage's sentence on the line (called as the stage is entered).
void ShowNextStepHint(Stage stage);

} // namespace bandex
