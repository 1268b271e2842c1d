#pragma once

// The bench as a new session finds it: no gel, no pipette, no photographs,
// no identity yet, and only the File commands available.

namespace bandex {

void ResetTheBench();

} // namespace bandex
