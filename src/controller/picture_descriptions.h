#pragma once

// The words assistive technology reads for the pictures the program draws,
// set each time the picture is drawn from what was drawn.

#include "core/graphics/gel_drawing.h"
#include "core/graphics/photo_store.h"

#include <span>

namespace bandex {

// The gel on the bench: its tracks, what each holds and, after a run, the
// distances of its bands (`bands`, one entry per track; empty before a run).
void DescribeBenchPicture(std::span<const TrackBands> bands = {});
// The photograph shown in the photograph window.
void DescribePhotoPicture(const Photo& photo);
// The restriction map as last drawn.
void DescribeMapPicture();

} // namespace bandex
