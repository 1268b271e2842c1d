#pragma once

// What the student typed into the sizes window, kept for each photograph
// while the program runs (not in the work file), so that a photograph shown
// again brings its measurements back.

#include "core/graphics/photo_store.h"
#include "core/sizes/sizes_sheet.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace bandex {

struct SizesPage {
    Photo photo; // the photograph the measurements belong to
    SizesSheet sheet;
};

struct SizesState {
    std::vector<SizesPage> pages; // at most one per photograph
    std::optional<std::size_t> shown; // the page in the sizes window while it is open
};

SizesState& CurrentSizes();

// The page of the window, or nothing while it is closed.
SizesPage* ShownSizesPage();

// The page of a photograph, made when there is none; pages of photographs no
// longer in the store are dropped first.
std::size_t SizesPageFor(const Photo& photo, const PhotoStore& store);

} // namespace bandex
