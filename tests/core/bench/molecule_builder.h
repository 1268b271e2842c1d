#pragma once

// Hand-made molecules for tests: sites given in ascending order.

#include "core/bench/molecule.h"

#include <utility>
#include <vector>

namespace bandex::test_support {

inline Molecule MakeMolecule(
    int32_t length, bool circular, const std::vector<std::pair<int32_t, int32_t>>& sites) {
    Molecule m;
    m.length = length;
    m.circular = circular;
    m.siteCount = static_cast<int32_t>(sites.size());
    for (int32_t j = 1; j <= m.siteCount; ++j) {
        const auto [position, enzyme] = sites[j - 1];
        m.sitePositions[j] = position;
        m.siteEnzymes[j] = enzyme;
        // Crowded test molecules may exceed the room of the per-enzyme lists; those keep their first entries.
        if (m.sitesPerEnzyme[enzyme] < kEnzymePositionRoom)
            m.positionsPerEnzyme[enzyme][m.sitesPerEnzyme[enzyme]] = position;
        m.sitesPerEnzyme[enzyme] += 1;
    }
    m.sitePositions[m.siteCount + 1] = length;
    return m;
}

constexpr int32_t kBamHI = 2;
constexpr int32_t kEcoRI = 5;

} // namespace bandex::test_support
