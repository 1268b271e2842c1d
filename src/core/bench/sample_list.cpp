/*
 * Turns stored samples into Cut DNA list lines and maps a chosen list line back to a sample index.
 */
#include "core/bench/sample_list.h"

#include <algorithm>

namespace bandex {

std::string SampleListText(const Sample& sample) {
    return sample.uses >= 2 ? "-" + sample.name : sample.name;
}

SampleChoice ChooseFromSampleList(int32_t listChoice, const SampleTable& table) {
    // The count is clamped so that a damaged sampleCount cannot index past the table.
    const int32_t count = std::clamp(table.sampleCount, 0, kMaxStoredSamples);
    const int32_t index = listChoice - 1;
    if (index < 1 || index > count) return { SampleChoiceKind::WholeDna, 0 };
    const bool usedUp = table.samples[static_cast<std::size_t>(index)].uses >= 2;
    return { usedUp ? SampleChoiceKind::UsedUp : SampleChoiceKind::Sample, index };
}

} // namespace bandex
