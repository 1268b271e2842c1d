#pragma once

// What lies on the bench besides the gel: the generator, the molecule, the
// stored samples and what the pipette holds. They outlive every gel; the gel
// itself, with its lanes, its number and where the pipette stands over it,
// is CurrentGel(). One record for the whole run (reset by ResetProgramState).

#include "core/bench/lagged_generator.h"
#include "core/bench/molecule.h"
#include "core/bench/samples.h"

#include <cstdint>

namespace bandex {

struct BenchState {
    LaggedGenerator generator;
    Molecule molecule;
    SampleTable samples;
    PipetteLoad pipette; // what the pipette holds (where it stands is the gel's)
    bool workFileOpened = false; // this session's work came from a work file
};

BenchState& CurrentBench();

// Rebuilds the molecule and the whole-DNA sample (sample 0) from the student
// or trial number, the class's seed offset (1041, 10) and parameters 1..4,
// all read through the facade; the generator continues from the molecule's draws.
void GenerateMolecule();

// A molecule drawn for an identity on a copy of the generator, so that it
// can be looked at before anything of the bench changes.
struct MoleculeDraw {
    LaggedGenerator generator; // as it stands after the molecule's draws
    Molecule molecule;
    int32_t seedOffset = 0;
    int32_t trialNumber = 0; // in a trial with no gel poured, a newly drawn one
};
MoleculeDraw DrawMolecule(int32_t studentNumber, bool trial, int32_t trialNumber, int32_t gelCount);

// Makes the drawn molecule the bench's, as GenerateMolecule does.
void KeepMolecule(MoleculeDraw draw);

} // namespace bandex
