#include "controller/map/map_state.h"

#include "controller/common/session.h"
#include "facade/facade.h"

namespace bandex {

MapState& CurrentMap() {
    static MapState state;
    return state;
}

MapTextHeader MapOwnerOfSession() {
    const SessionState& session = Session();
    MapTextHeader owner;
    owner.trial = session.TrialMode;
    // A name typed now or brought back by an opened work file; empty when a number was typed.
    owner.studentName = session.StudentName;
    owner.studentNumber = session.StudentNumber;
    owner.captions = MapTextCaptionsOf(Strings());
    return owner;
}

} // namespace bandex
