/*
 * One map record for the whole run, made on first call.
 */
#include "controller/map_state.h"

namespace bandex {

MapState& CurrentMap() {
    static MapState state;
    return state;
}

} // namespace bandex
