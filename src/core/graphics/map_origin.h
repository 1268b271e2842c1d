#pragma once

// The pure parts of drawing the map: which site becomes the origin and the
// sizes of the fragments between the shown sites.

#include "core/bench/molecule.h"
#include "core/graphics/map_settings.h"

#include <cstdint>

namespace bandex {

// The lowest-numbered shown enzyme, 1 when none is shown.
int32_t LowestShownEnzyme(const std::array<bool, kEnzymeCount>& shown);

// Index of the occurrence-th site (1 = first) of the enzyme in table order, 0 when there is none.
int32_t NthSiteOfEnzyme(const Molecule& molecule, int32_t enzyme, int32_t occurrence);

// Chooses the origin site as a drawing does, updating the apex enzyme and
// occurrence: the chosen apex (the default one on a linear molecule), moved on
// by one site when asked, back to its first site after its last, then the
// default apex's first site, and site N when even that enzyme has none.
int32_t SelectMapOrigin(MapSettings& settings, const Molecule& molecule);

// Origin, shown site count and fragment sizes of a drawing with these settings.
MapResult ComputeMapResult(MapSettings& settings, const Molecule& molecule);

} // namespace bandex
