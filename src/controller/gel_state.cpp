/*
 * Keeps one shared gel state and chooses the track count the pour dialog preselects.
 */
#include "controller/gel_state.h"

#include "controller/session.h"

namespace bandex {

GelState& CurrentGelState() {
    static GelState state;
    return state;
}

int32_t PourDialogTrackCount() {
    const int32_t tracks = Session().workbenchFlags.TrackCount;
    // Any count outside 4..7, for example 0, gives 5.
    return tracks >= 4 && tracks <= 7 ? tracks : kDefaultTrackCount;
}

} // namespace bandex
