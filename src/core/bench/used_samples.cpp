/*
 * Compacts the sample table in place, dropping used-up samples while keeping order and the held
 * sample.
 */
#include "core/bench/used_samples.h"

#include <algorithm>

namespace bandex {

void RemoveUsedSamples(SampleTable& table) {
    // Zero matches no sample, because the scan starts at 1.
    int32_t none = 0;
    RemoveUsedSamplesExceptHeld(table, none);
}

void RemoveUsedSamplesExceptHeld(SampleTable& table, int32_t& heldIndex) {
    const int32_t count = std::clamp(table.sampleCount, 0, kMaxStoredSamples);
    int32_t kept = 0;
    int32_t heldAt = heldIndex;
    for (int32_t s = 1; s <= count; ++s) {
        const bool held = s == heldIndex;
        if (table.samples[s].uses >= 2 && !held) continue;
        ++kept;
        // For example, with sample 1 used up, held sample 2 moves to slot 1 and heldIndex becomes
        // 1.
        if (held) heldAt = kept;
        if (kept != s) table.samples[kept] = std::move(table.samples[s]);
    }
    // A held index outside 1..count is returned unchanged.
    heldIndex = heldAt;
    // Freed entries past the kept ones are reset to empty samples.
    for (int32_t s = kept + 1; s <= count; ++s) table.samples[s] = Sample {};
    table.sampleCount = kept;
}

} // namespace bandex
