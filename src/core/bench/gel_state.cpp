/*
 * These steps change one GelState record through a gel's life. PourGel starts a gel, LoadLane
 * fills one slot at a time while SlotUnderTipLoadable holds, and MarkGelRun marks the run.
 * PlaceCutterFor, SendCutterHome and RecordCutterCheck set the cutter, and ClearGel throws the gel
 * out. cutter.ready is derived only in RecordCutterCheck and is forced false by pouring and
 * clearing, so a cut needs a check made on the current gel.
 */
#include "core/bench/gel_state.h"

#include "core/bench/gel_stage.h"

#include <algorithm>

namespace bandex {

void PourGel(GelState& gel, int32_t trackCount) {
    gel.trackCount = trackCount;
    gel.gelCount += 1;
    gel.noGel = false;
    gel.gelRun = false;
    gel.photographed = false;
    gel.runNotYetPhotographed = false;
    gel.cutter.ready = false; // Enter must not cut from a gel that is gone
    gel.loadedMarkCount = 0;
    // Only the loaded flag is reset: fragments stay in the lanes, but each slot can take DNA
    // again.
    for (Lane& lane : gel.lanes) lane.loaded = false;
}

bool SlotUnderTipLoadable(const GelState& gel) {
    const int32_t slot = gel.pipette.slotUnderTip;
    // The slot is bounded by both trackCount and kLaneCount, so the index stays in 1..7 even for
    // an out-of-range trackCount; for example, trackCount 5 with slot 6 gives false, and slot 0
    // (none) always fails.
    return gel.pipette.active && slot >= 1 && slot <= std::min(gel.trackCount, kLaneCount)
        && !gel.lanes[static_cast<std::size_t>(slot)].loaded;
}

bool LoadLane(GelState& gel, PipetteLoad& load, const SampleTable& samples, const Molecule& molecule) {
    if (!SlotUnderTipLoadable(gel)) return false;
    Lane& lane = gel.lanes[static_cast<std::size_t>(gel.pipette.slotUnderTip)];
    // A marker lane is never partial, whatever the load says.
    lane.partial = load.marker ? false : load.partial;
    lane.marker = load.marker;
    lane.uncutCircular = false;
    lane.loaded = true;
    lane.dnaName = LaneText(load.dnaName);
    lane.enzymeLabel = LaneText(load.enzymeLabel.empty() ? " Uncut" : load.enzymeLabel);
    // Called after the flags above are set, as DigestIntoLane requires.
    DigestIntoLane(lane, load, samples, molecule);

    gel.pipette.active = false;
    gel.pipette.slotUnderTip = 0;
    // Only the marker flag of the load is cleared; the rest of what the pipette held stays for the
    // next fill.
    load.marker = false;
    return true;
}

void ClearGel(GelState& gel) {
    gel.noGel = true;
    gel.gelRun = false;
    gel.loadedMarkCount = 0;
    // Loaded flags are left as they are here; PourGel resets them for the next gel.
    for (Lane& lane : gel.lanes) {
        lane.dnaName.clear();
        lane.enzymeLabel.clear();
    }
    gel.pipette = PipettePlace {};
    // No cutter on the bench: Enter cuts nothing, and Activate gel cutter asks for it to be moved.
    gel.cutter.holeCount = 0;
    gel.cutter.placed = false;
    gel.cutter.moved = false;
    gel.cutter.check = CutterCheck {};
    gel.cutter.ready = false;
}

void MarkGelRun(GelState& gel) {
    gel.loadedMarkCount = 0;
    gel.cutter.holeCount = 0;
    gel.cutter.cutCount = 0;
    gel.gelRun = true;
    gel.runNotYetPhotographed = true;
}

void PlaceCutterFor(GelState& gel) {
    const CutterImages images = CutterImagesFor(gel.trackCount);
    gel.cutter.control = images.cutterControl;
    gel.cutter.holeTemplate = images.holeTemplate;
    // Sent home before being marked placed, so ready follows the default check that SendCutterHome
    // records.
    SendCutterHome(gel.cutter);
    gel.cutter.placed = true;
}

void SendCutterHome(CutterState& cutter) {
    cutter.moved = false;
    RecordCutterCheck(cutter, CutterCheck {});
}

void RecordCutterCheck(CutterState& cutter, const CutterCheck& check) {
    cutter.check = check;
    // This is the one place ready is set from a check.
    cutter.ready = check.CutOutAvailable();
}

CutterCheck CheckCutter(const Rect& cutter, const GelState& gel) {
    return CheckCutter(cutter, gel.lanes, gel.geometry, gel.trackCount);
}

} // namespace bandex
