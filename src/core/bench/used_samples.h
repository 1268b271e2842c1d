#pragma once

// Samples loaded twice are used up; they leave the table when the gel is
// thrown out.

#include "core/bench/samples.h"

namespace bandex {

// Removes every stored sample (1..sampleCount) whose uses reached 2, keeping
// the order of the others; the whole molecule (entry 0) stays.
void RemoveUsedSamples(SampleTable& table);

// The same, except for the sample a filled pipette still holds (heldIndex
// 1..sampleCount; 0 or less for none): it stays until it is loaded, and
// heldIndex follows it to its new place.
void RemoveUsedSamplesExceptHeld(SampleTable& table, int32_t& heldIndex);

} // namespace bandex
