#pragma once

// A run gel for cutter tests: lanes loaded by digestion, run at the
// reference time and voltage, laid out on the bench as the drawing does.

#include "core/bench/cutter.h"
#include "core/bench/gel_run.h"
#include "core/bench/samples.h"
#include "core/graphics/gel_geometry.h"

#include <array>
#include <initializer_list>

namespace bandex::test_support {

struct TestGel {
    Molecule molecule;
    SampleTable samples;
    GelGeometry geometry;
    int32_t trackCount = 0; // as the gel's record keeps it; the geometry keeps only the layout
    LaneTable lanes {};

    TestGel(const Molecule& m, int32_t tracks)
        : molecule(m)
        , trackCount(tracks) {
        samples.samples[0] = WholeDnaSample(m);
        LayOutGel(geometry, tracks);
    }

    const LaneTable& Lanes() const { return lanes; }
    int32_t Tracks() const { return trackCount; }

    // Loads the lane with a digest of sample `sampleIndex` and runs it.
    Lane& Load(
        int32_t lane, std::initializer_list<int32_t> enzymes, bool partial = false, int32_t sampleIndex = 0) {
        PipetteLoad load;
        for (const int32_t e : enzymes) load.enzymes[e - 1] = true;
        load.partial = partial;
        load.sampleIndex = sampleIndex;
        return LoadAndRun(lane, load);
    }

    Lane& LoadMarker(int32_t lane, int32_t marker) {
        PipetteLoad load;
        load.marker = true;
        load.markerNumber = marker;
        return LoadAndRun(lane, load);
    }

    Lane& LoadAndRun(int32_t lane, const PipetteLoad& load) {
        Lane& l = lanes[lane];
        l = Lane {};
        l.partial = load.marker ? false : load.partial;
        l.marker = load.marker;
        DigestIntoLane(l, load, samples, molecule);
        PrepareLaneForRun(l, molecule);
        RunLane(l, 100, kReferenceTimeVoltage);
        l.loaded = true;
        return l;
    }

    // The cutter with its left edge `before` pixels left of the band at
    // `distance` in `lane`, its top `down` pixels below the lane's top.
    Rect CutterOn(int32_t lane, int32_t distance, int32_t down = 1, int32_t before = 5) const {
        const Rect band = BandHitRect(geometry, lane, distance);
        return CutterRectAt(band.left - before, band.top + down, CutterImagesFor(Tracks()));
    }
};

} // namespace bandex::test_support
