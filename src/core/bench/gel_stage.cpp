#include "core/bench/gel_stage.h"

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
    if (noGel) return 41;
    if (gelRun) return photographed ? 44 : 43;
    return 42;
}

std::string LaneText(std::string_view text) {
    return FirstCharacters(text, 30);
}

} // namespace bandex
