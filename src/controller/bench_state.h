#pragma once

// The workbench's program-wide records: the generator, the molecule, the
// samples, the lanes and the gel count. They live for the whole run.

#include "core/bench/lagged_generator.h"
#include "core/bench/molecule.h"
#include "core/bench/samples.h"

#include <array>
#include <cstdint>

namespace bandex {

struct BenchState {
    LaggedGenerator generator;
    Molecule molecule;
    SampleTable samples;
    PipetteLoad pipette;
    std::array<Lane, kLaneCount + 1> lanes {}; // tracks 1..7
    int32_t gelCount = 0; // gels poured so far
};

BenchState& Bench();

// Back to the state at load (tests and start-up).
void ResetBench();

// Rebuilds the molecule and the whole-DNA sample (sample 0) from the student
// or trial number, the class's seed offset (1041, 10) and parameters 1..4,
// all read through the facade; the generator continues from the molecule's draws.
void GenerateMolecule();

} // namespace bandex
