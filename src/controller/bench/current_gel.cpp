/*
 * Gives every caller the same gel record, built on first use.
 */
#include "controller/bench/current_gel.h"

namespace bandex {

GelState& CurrentGel() {
    static GelState gel;
    return gel;
}

} // namespace bandex
