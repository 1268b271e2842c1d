#include "controller/gel_state.h"

#include "controller/session.h"

namespace bandex {

GelState& Gel() {
    static GelState state;
    return state;
}

void ResetGel() {
    Gel() = GelState {};
}

int32_t PourDialogTrackCount() {
    const int32_t tracks = Session().bench.TrackCount;
    return tracks >= 4 && tracks <= 7 ? tracks : kDefaultTrackCount;
}

} // namespace bandex
