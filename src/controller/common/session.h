#pragma once

#include "core/session/session_state.h"

namespace bandex {

// The one session record of the run.
SessionState& Session();

} // namespace bandex
