#pragma once

// The gel on the bench: one record (GelState, src/core/bench/gel_state.h)
// for the whole run, reset by ResetProgramState. The dispatcher, the
// workbench commands, the cutter, the photographs, the pictures offered for
// export and the work file all read it here.

#include "core/bench/gel_state.h"

namespace bandex {

GelState& CurrentGel();

} // namespace bandex
