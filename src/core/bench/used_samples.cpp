#include "core/bench/used_samples.h"

#include <algorithm>

namespace bandex {

void RemoveUsedSamples(SampleTable& table) {
    const int32_t count = std::clamp(table.sampleCount, 0, kMaxStoredSamples);
    int32_t kept = 0;
    for (int32_t s = 1; s <= count; ++s) {
        if (table.samples[s].uses >= 2) continue;
        ++kept;
        if (kept != s) table.samples[kept] = std::move(table.samples[s]);
    }
    for (int32_t s = kept + 1; s <= count; ++s) table.samples[s] = Sample {};
    table.sampleCount = kept;
}

} // namespace bandex
