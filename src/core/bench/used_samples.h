#pragma once

// Samples loaded twice are used up; they leave the table when the gel is
// thrown out.

#include "core/bench/samples.h"

namespace bandex {

// Removes every stored sample (1..sampleCount) whose uses reached 2, keeping
// the order of the others; the whole molecule (entry 0) stays.
void RemoveUsedSamples(SampleTable& table);

} // namespace bandex
