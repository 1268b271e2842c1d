#include "controller/setup/setup_state.h"

namespace bandex {

// The static is built on the first call and shared by every later caller.
SetupState& CurrentSetup() {
    static SetupState setup;
    return setup;
}

} // namespace bandex
