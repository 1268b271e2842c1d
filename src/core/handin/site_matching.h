#pragma once

// Pairing the sites of one enzyme on a student's map with the true ones, one
// to one, each pair within a distance limit. Sorting both and pairing greedily
// is not always best (on a circle the pairs may wrap; on a line a site
// between two others can take the wrong one), so the pairing is found
// exactly, as an assignment.

#include <cstdint>
#include <vector>

namespace bandex {

struct SitePairing {
    // For each row (a handed-in site), the column (a true site) it is paired
    // with, or -1.
    std::vector<int32_t> columnOfRow;
    int32_t pairs = 0;
    int64_t totalDistance = 0; // of the pairs made
};

// The pairing of `rows` sites with `columns` sites that makes the most pairs
// within limit and, among those, has the least total distance. distance
// holds rows × columns values, row by row, none negative. Meant for the few
// sites one enzyme has (at most 16 on either side): O(n² m).
SitePairing ClosestPairing(
    int32_t rows, int32_t columns, const std::vector<int64_t>& distance, int64_t limit);

} // namespace bandex
