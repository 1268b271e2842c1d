#pragma once

#include "core/session/command_stages.h"

namespace bandex {

// Makes the menu changes of a stage of the bench or of a mode, in the
// table's order, each where its condition holds now, and puts the stage's
// sentence on the next-step line.
void EnterStage(Stage stage);

} // namespace bandex
