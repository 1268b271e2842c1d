#pragma once

// The state of the one gel on the bench besides what the dispatcher reads
// (the track count, the loaded lanes and the pipette's place live in the
// session's workbench flags, Session().workbenchFlags, their only home) and
// the gel count (kept with the bench, CurrentBench()).

#include "core/bench/cutter.h"
#include "core/numbers/controls.h"
#include "core/types/shared_types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace bandex {

constexpr int32_t kDefaultTrackCount = 5; // offered by the first pour dialog
constexpr int32_t kLaneTextLimit = 30; // lane names and enzyme labels

struct GelState {
    bool firstPourOffered = false; // the start-up pour (the first pour dialog) has been offered
    bool noGel = true;
    bool gelRun = false;
    bool photographed = false; // a photo of the current run was taken
    bool runNotYetPhotographed = false; // set by the run; cleared by a cut or the next pour
    int32_t loadedMarkCount = 0; // slot marks kFirstSlotMark upward
    int32_t holeCount = 0; // hole marks kFirstHoleMark upward
    int32_t cutCount = 0; // fragments cut from the current gel
    int32_t cutterControl = control::main_window::kCutter; // the short cutter for 6 or 7 tracks
    int32_t holeTemplate = control::main_window::kHoleTemplate; // the short one with the short cutter
    int32_t selectedLane = 0; // the lane a cut takes its bands from (the last check under the cutter)
    CutterCue cutterCue = CutterCue::Waiting; // what the cutter's frame shows now

    // Shown by the gel information window; cleared when the gel is thrown out.
    std::array<std::string, 8> laneNames {}; // tracks 1..7
    std::array<std::string, 8> laneLabels {}; // tracks 1..7

    // The last run.
    int32_t runTime = 60; // minutes
    int32_t runVoltage = 100; // volts
    int32_t runVariability = 0; // percent

    // The DNA colour the pipette picture was last drawn in.
    std::optional<ColourTriple> pipetteColour;
};

// The state of the gel on the bench (its layout is CurrentGelGeometry()).
GelState& CurrentGelState();

// The track count the pour dialog preselects: the current one, 5 before any gel.
int32_t PourDialogTrackCount();

} // namespace bandex
