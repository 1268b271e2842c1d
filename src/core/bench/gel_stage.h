#pragma once

// Decisions about the gel's stage that the workbench commands and their
// menus share: which tracks are loaded, whether the gel may be run, and the
// stage the gel information window shows.

#include "core/bench/gel_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bandex {

bool AnyTrackLoaded(const GelState& gel);
bool AnyTrackEmpty(const GelState& gel);

// Run the gel is offered once a track is loaded; with full gels asked, only
// when every track is.
bool RunGelAllowed(const GelState& gel, bool fullGelsOnly);

// The gel has run and nothing shows it yet: no photograph was taken and
// nothing was cut out. Throwing it out or cutting from it asks first.
bool RunUnphotographed(const GelState& gel);

// The track count the pour dialog preselects: the current one, 5 before any gel.
int32_t PourDialogTrackCount(const GelState& gel);

// The status radio button of the gel information window: the first for no
// gel, the second while loading, the third run and not photographed, the
// fourth run and photographed.
int32_t GelStatusRadio(bool noGel, bool gelRun, bool photographed);

// Cuts a lane name or enzyme label to its 30 characters (not bytes: a
// multi-byte character is kept whole or left out).
std::string LaneText(std::string_view text);

} // namespace bandex
