/*
 * Answers the workbench's questions about the gel's stage from GelState alone: which tracks are
 * loaded, whether a run may start, whether a run still lacks a photograph, and which controls to
 * preselect. Each track loop goes through Tracks, which limits the count to 0..kLaneCount.
 */
#include "core/bench/gel_stage.h"

#include "core/numbers/controls.h"
#include "core/strings/short_text.h"

#include <algorithm>

namespace bandex {
namespace {

int32_t Tracks(const GelState& gel) {
    return std::clamp(gel.trackCount, 0, kLaneCount);
}

} // namespace

bool AnyTrackLoaded(const GelState& gel) {
    for (int32_t i = 1; i <= Tracks(gel); ++i)
        if (gel.lanes[static_cast<std::size_t>(i)].loaded) return true;
    return false;
}

bool AnyTrackEmpty(const GelState& gel) {
    for (int32_t i = 1; i <= Tracks(gel); ++i)
        if (!gel.lanes[static_cast<std::size_t>(i)].loaded) return true;
    return false;
}

bool RunGelAllowed(const GelState& gel, bool fullGelsOnly) {
    return fullGelsOnly ? !AnyTrackEmpty(gel) : AnyTrackLoaded(gel);
}

bool RunUnphotographed(const GelState& gel) {
    // All three flags are needed: a run that was photographed or cut from no longer counts.
    return gel.gelRun && gel.runNotYetPhotographed && !gel.photographed;
}

int32_t PourDialogTrackCount(const GelState& gel) {
    // A count outside 4..kLaneCount, such as the 0 of a gel not yet poured, gives
    // kDefaultTrackCount.
    return gel.trackCount >= 4 && gel.trackCount <= kLaneCount ? gel.trackCount : kDefaultTrackCount;
}

int32_t GelStatusRadio(bool noGel, bool gelRun, bool photographed) {
    // " No gel", " Gel loading", " Gel run, not photographed", " Gel run and photographed"
    if (noGel) return control::Radio(1);
    // noGel is tested first, so it wins over the other flags; a gel that has run but was not
    // photographed gives Radio(3).
    if (gelRun) return photographed ? control::Radio(4) : control::Radio(3);
    return control::Radio(2);
}

std::string LaneText(std::string_view text) {
    // Cuts the text to 30 characters using FirstCharacters.
    return FirstCharacters(text, 30);
}

} // namespace bandex
