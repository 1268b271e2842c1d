#include "core/handin/site_matching.h"

#include <algorithm>
#include <limits>

namespace bandex {

namespace {

// The assignment of every row to its own column (rows <= columns) with the
// least total cost, by the shortest augmenting paths with potentials.
// cost(i, j) for rows and columns numbered from 1. Returns, for each column
// 1..columns, the row assigned to it (0: none).
template <typename Cost>
std::vector<int32_t> CheapestAssignment(int32_t rows, int32_t columns, const Cost& cost) {
    constexpr int64_t kInfinity = std::numeric_limits<int64_t>::max() / 4;
    const auto n = static_cast<std::size_t>(rows);
    const auto m = static_cast<std::size_t>(columns);
    std::vector<int64_t> u(n + 1, 0);
    std::vector<int64_t> v(m + 1, 0);
    std::vector<int32_t> rowOfColumn(m + 1, 0);
    std::vector<std::size_t> way(m + 1, 0);
    std::vector<int64_t> least(m + 1);
    std::vector<char> used(m + 1);
    for (std::size_t i = 1; i <= n; ++i) {
        rowOfColumn[0] = static_cast<int32_t>(i);
        std::size_t column = 0;
        std::fill(least.begin(), least.end(), kInfinity);
        std::fill(used.begin(), used.end(), 0);
        do {
            used[column] = 1;
            const auto row = static_cast<std::size_t>(rowOfColumn[column]);
            int64_t delta = kInfinity;
            std::size_t next = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (used[j]) continue;
                const int64_t reduced = cost(row, j) - u[row] - v[j];
                if (reduced < least[j]) {
                    least[j] = reduced;
                    way[j] = column;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    next = j;
                }
            }
            for (std::size_t j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[static_cast<std::size_t>(rowOfColumn[j])] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        do {
            const std::size_t previous = way[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    return rowOfColumn;
}

} // namespace

SitePairing ClosestPairing(
    int32_t rows, int32_t columns, const std::vector<int64_t>& distance, int64_t limit) {
    SitePairing pairing;
    pairing.columnOfRow.assign(static_cast<std::size_t>(std::max(rows, 0)), -1);
    if (rows <= 0 || columns <= 0) return pairing;
    const auto at = [&](std::size_t row, std::size_t column) {
        return distance[row * static_cast<std::size_t>(columns) + column];
    };
    // A pair beyond the limit costs more than every pair within it together,
    // so the cheapest assignment makes the most pairs within the limit first
    // and then keeps their distances least; the pairs beyond are dropped.
    const int64_t beyond = (limit + 1) * (std::min(rows, columns) + 1);
    const auto cost = [&](int64_t d) { return d <= limit ? d : beyond; };
    const bool byRows = rows <= columns;
    const std::vector<int32_t> assigned = byRows
        ? CheapestAssignment(
            rows, columns, [&](std::size_t i, std::size_t j) { return cost(at(i - 1, j - 1)); })
        : CheapestAssignment(
            columns, rows, [&](std::size_t i, std::size_t j) { return cost(at(j - 1, i - 1)); });
    for (std::size_t k = 1; k < assigned.size(); ++k) {
        if (assigned[k] == 0) continue;
        const std::size_t row = byRows ? static_cast<std::size_t>(assigned[k]) - 1 : k - 1;
        const std::size_t column = byRows ? k - 1 : static_cast<std::size_t>(assigned[k]) - 1;
        const int64_t d = at(row, column);
        if (d > limit) continue;
        pairing.columnOfRow[row] = static_cast<int32_t>(column);
        pairing.pairs += 1;
        pairing.totalDistance += d;
    }
    return pairing;
}

} // namespace bandex
