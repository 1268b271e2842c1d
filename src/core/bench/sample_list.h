#pragma once

// The list of DNA offered by the Cut DNA dialog: "Whole DNA" first, then the
// stored samples in table order, a used-up one shown with a leading "-".

#include "core/bench/samples.h"

#include <cstdint>
#include <string>

namespace bandex {

// The list line of a stored sample: its name, or "-" and its name once used up.
std::string SampleListText(const Sample& sample);

enum class SampleChoiceKind {
    WholeDna, // line 1, or a choice outside the list
    Sample, // a stored sample that can still be loaded
    UsedUp, // a stored sample loaded twice already: nothing is loaded
};

struct SampleChoice {
    SampleChoiceKind kind = SampleChoiceKind::WholeDna;
    int32_t sampleIndex = 0; // 0 for the whole molecule, else 1..sampleCount
};

// What the student chose at 1-based list position `listChoice`.
SampleChoice ChooseFromSampleList(int32_t listChoice, const SampleTable& table);

// Said when a used-up sample is chosen, so the choice does not end in silence.
inline constexpr const char* kUsedUpSampleMessage = "That sample is used up";

} // namespace bandex
