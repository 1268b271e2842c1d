#pragma once

// The one gel on the bench, whole: its stage, its layout and colours, its
// lanes, the last run, where the pipette stands over it, the cutter and the
// marks left on it. The controller keeps the current one (CurrentGel()); the
// steps below change the record only, and the commands around them open the
// dialogs, draw, and set the menus.
//
// What the bench holds besides the gel (the molecule, the generator, the
// stored samples and what the pipette is filled with) is not the gel's: it
// outlives every gel.

#include "core/bench/cutter.h"
#include "core/bench/molecule.h"
#include "core/bench/samples.h"
#include "core/graphics/gel_colours.h"
#include "core/graphics/gel_geometry.h"
#include "core/numbers/controls.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <optional>

namespace bandex {

constexpr int32_t kDefaultTrackCount = 5; // offered by the first pour dialog

// The values of the last run, kept until the next one.
struct GelRunValues {
    int32_t time = 60; // minutes
    int32_t voltage = 100; // volts
    int32_t variability = 0; // percent, drawn for each run
};

// Where the pipette stands. It is filled and put on the bench only while a
// gel is there, the slot under its tip is one of this gel's, and it goes
// when the gel goes; what it holds is the bench's PipetteLoad.
struct PipettePlace {
    bool active = false; // a filled pipette is on the bench
    int32_t slotUnderTip = 0; // the empty slot (1-based) under its tip; 0 for none
    bool offGel = false; // its tip lies outside the gel
};

// The gel cutter of a run gel.
struct CutterState {
    int32_t control = control::main_window::kCutter; // the short cutter for 6 or 7 tracks
    int32_t holeTemplate = control::main_window::kHoleTemplate; // the short one with the short cutter
    bool placed = false; // put above the gel by the run; false again once the gel is gone
    bool moved = false; // dragged since it was placed or sent back above the gel
    CutterCheck check; // what lay under it after its last drag
    // Enter cuts out: the last check allowed it, and nothing has been cut,
    // poured or cleared since.
    bool ready = false;
    CutterCue cue = CutterCue::Waiting; // what its frame shows now
    int32_t cutCount = 0; // fragments cut from this gel; each run starts again at 0
    int32_t holeCount = 0; // hole marks kFirstHoleMark upward
};

struct GelState {
    // Stage.
    bool firstPourOffered = false; // the start-up pour (the first pour dialog) has been offered
    bool noGel = true;
    bool gelRun = false;
    bool photographed = false; // a photo of the current run was taken
    bool runNotYetPhotographed = false; // set by the run; cleared by a cut or the next pour
    int32_t gelCount = 0; // gels poured in this exercise: the current gel's number

    // Layout and look, as last drawn.
    int32_t trackCount = 0; // of the current (or last) gel; 0 before the first
    GelGeometry geometry;
    GelColours colours;
    std::optional<ColourTriple> pipetteColour; // the DNA colour the pipette picture was drawn in

    LaneTable lanes {}; // tracks 1..7
    int32_t loadedMarkCount = 0; // slot marks kFirstSlotMark upward

    GelRunValues run;
    PipettePlace pipette;
    CutterState cutter;
};

// A new gel of trackCount tracks (4..7): the next number, nothing loaded,
// not run; the caller draws it (and chooses its colours).
void PourGel(GelState& gel, int32_t trackCount);

// Whether the pipette is on the bench with its tip over an empty slot of the gel.
bool SlotUnderTipLoadable(const GelState& gel);

// Loads what the pipette holds into the slot under its tip: the lane's flags
// and texts (" Uncut" for no enzyme) and its fragments. The pipette is then
// empty and off the bench. False, and nothing changed, when that slot cannot
// be loaded.
bool LoadLane(GelState& gel, PipetteLoad& load, const SampleTable& samples, const Molecule& molecule);

// The gel thrown out: no gel, no marks, no lane texts, no pipette and no
// cutter on the bench. The caller destroys the marks' controls first.
void ClearGel(GelState& gel);

// The gel has run: the slot marks are gone, the cutter's holes and cuts
// start again, and the run waits to be photographed.
void MarkGelRun(GelState& gel);

// The cutter for this gel's track count, above the gel, unmoved, over nothing.
void PlaceCutterFor(GelState& gel);
// The cutter back above the gel after a cut: unmoved, over nothing.
void SendCutterHome(CutterState& cutter);
// What the last drag found under the cutter; Enter may cut when it allows.
void RecordCutterCheck(CutterState& cutter, const CutterCheck& check);

// What lies under the cutter at `cutter` on this gel.
CutterCheck CheckCutter(const Rect& cutter, const GelState& gel);

} // namespace bandex
