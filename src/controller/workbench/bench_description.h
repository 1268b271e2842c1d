#pragma once

// The words assistive technology reads for the gel on the bench, set each
// time it is drawn from what was drawn.

#include "core/graphics/gel_drawing.h"

#include <span>

namespace bandex {

// The gel on the bench: its tracks, what each holds and, after a run, the
// distances of its bands (`bands`, one entry per track; empty before a run).
void DescribeBenchPicture(std::span<const TrackBands> bands = {});
} // namespace bandex
