#pragma once

#include "core/session/session_state.h"

namespace bandex {

// The one session record of the run.
SessionState& Session();

// Back to the state at load: start-up and every test fixture call this.
void ResetSession();

} // namespace bandex
