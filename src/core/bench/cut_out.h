#pragma once

// Cutting bands out of a run gel into a new stored sample, and the sample's
// label and name. The Cut out fragment command asks about photographing
// first, shows the messages and runs the naming window around these.

#include "core/bench/samples.h"
#include "core/graphics/gel_geometry.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

constexpr std::size_t kSampleNameLimit = 20; // characters of a stored sample's name

// Fragments (0-based, in list order) of the lane that the cutter would take:
// on the gel, under the cutter and still cuttable.
std::vector<std::size_t> FragmentsUnderCutter(
    const Lane& lane, int32_t laneNumber, const Rect& cutter, const GelGeometry& geometry);

// A sample of the given fragments of the lane: the first five become its
// pieces, linear except the first when the lane holds an uncut circle or a
// partial digest.
Sample SampleFromFragments(const Lane& lane, const std::vector<std::size_t>& fragments);

enum class CutOutOutcome {
    Stored, // a new sample was added and its bands lost their cuttable marks
    NoMoreSamples, // the table is full: "Sorry!  No more samples possible"; nothing changed
    NothingUnderCutter, // no cuttable band of the lane under the cutter; nothing changed
};

struct CutOutResult {
    CutOutOutcome outcome = CutOutOutcome::NothingUnderCutter;
    int32_t sampleIndex = 0; // the new sample when stored
};

// The collection step of Cut out fragment from the selected lane: clears the
// cuttable marks of every band taken (a sixth and later band too, though only
// five are stored) and appends the sample, named later. Uses and name are
// left for NameNewSample.
CutOutResult CollectCutOut(
    Lane& lane, int32_t laneNumber, const Rect& cutter, const GelGeometry& geometry, SampleTable& table);

// "gel.cut" in plain decimal: "1.1", "12.3", "123.45".
std::string SampleLabel(int32_t gelCount, int32_t cutCount);

// A fragment of the whole molecule is enough for two tracks (uses starts at
// 0), any other for one (uses starts at 1). wholeDnaName is the text of message::kWholeDna.
int32_t InitialUses(std::string_view laneDnaName, std::string_view wholeDnaName);

// The sample's name from the naming window's field: its first 20 characters;
// the label when the student left nothing but spaces, so that the sample is
// never a blank line of the Cut DNA list.
std::string SampleNameFromField(std::string_view fieldText, std::string_view label);

// Gives a freshly cut sample its label as name and its uses; the naming
// window then offers the label for editing.
void NameNewSample(
    Sample& sample, std::string_view label, std::string_view laneDnaName, std::string_view wholeDnaName);

} // namespace bandex
