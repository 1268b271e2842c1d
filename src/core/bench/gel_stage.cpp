#include "core/bench/gel_stage.h"

#include "core/numbers/controls.h"
#include "core/strings/short_text.h"

#include <algorithm>

namespace bandex {
namespace {

int32_t Tracks(const WorkbenchFlags& bench) {
    return std::clamp(bench.TrackCount, 0, 7);
}

} // namespace

bool AnyTrackLoaded(const WorkbenchFlags& bench) {
    for (int32_t i = 1; i <= Tracks(bench); ++i)
        if (bench.LaneLoaded[i]) return true;
    return false;
}

bool AnyTrackEmpty(const WorkbenchFlags& bench) {
    for (int32_t i = 1; i <= Tracks(bench); ++i)
        if (!bench.LaneLoaded[i]) return true;
    return false;
}

bool RunGelAllowed(const WorkbenchFlags& bench, bool fullGelsOnly) {
    return fullGelsOnly ? !AnyTrackEmpty(bench) : AnyTrackLoaded(bench);
}

int32_t GelStatusRadio(bool noGel, bool gelRun, bool photographed) {
    // " No gel", " Gel loading", " Gel run, not photographed", " Gel run and photographed"
    if (noGel) return control::Radio(1);
    if (gelRun) return photographed ? control::Radio(4) : control::Radio(3);
    return control::Radio(2);
}

std::string LaneText(std::string_view text) {
    return FirstCharacters(text, 30);
}

} // namespace bandex
