/*
 * Turns the bands under the gel cutter into a new stored sample. FragmentsUnderCutter picks the
 * lane's fragments that the cutter touches, SampleFromFragments makes pieces of them, and
 * CollectCutOut checks for room in the table, stores the sample and clears the taken bands'
 * cuttable marks. The other helpers give the sample its label, name and uses. The lane's cuttable
 * flags and the SampleTable are the state these steps share and change.
 */
#include "core/bench/cut_out.h"

#include "core/bench/cutter.h"
#include "core/bench/gel_run.h"
#include "core/strings/short_text.h"

#include <algorithm>

namespace bandex {

std::vector<std::size_t> FragmentsUnderCutter(
    const Lane& lane, int32_t laneNumber, const Rect& cutter, const GelGeometry& geometry) {
    std::vector<std::size_t> taken;
    for (std::size_t j = 0; j < lane.fragments.size(); ++j) {
        const Fragment& fragment = lane.fragments[j];
        // Bands cut out before (no longer cuttable) and bands at 360 or more, which ran off the
        // gel, are passed over.
        if (!fragment.cuttable || !OnGel(fragment.bandDistance)) continue;
        // Any overlap at all counts here; whether enough of the band lies under the cutter is
        // decided by CheckCutter.
        if (CutterOverlapHeight(cutter, BandHitRect(geometry, laneNumber, fragment.bandDistance)))
            taken.push_back(j);
    }
    return taken;
}

Sample SampleFromFragments(const Lane& lane, const std::vector<std::size_t>& fragments) {
    Sample sample;
    for (std::size_t j : fragments) {
        // Fragments beyond kMaxPieces are not stored, though CollectCutOut still clears their
        // cuttable marks.
        if (sample.pieceCount == kMaxPieces) break;
        const Fragment& fragment = lane.fragments[j];
        sample.pieces[static_cast<std::size_t>(sample.pieceCount)]
            = { fragment.fromSite, fragment.toSite, false };
        ++sample.pieceCount;
    }
    // An uncut circle is still a circle once cut out of the gel.
    if (sample.pieceCount > 0 && (lane.uncutCircular || lane.partial)) sample.pieces[0].circular = true;
    return sample;
}

CutOutResult CollectCutOut(
    Lane& lane, int32_t laneNumber, const Rect& cutter, const GelGeometry& geometry, SampleTable& table) {
    // The full-table check comes before the search, so a full table leaves the lane untouched.
    if (table.sampleCount >= kMaxStoredSamples) return { CutOutOutcome::NoMoreSamples, 0 };
    const std::vector<std::size_t> taken = FragmentsUnderCutter(lane, laneNumber, cutter, geometry);
    if (taken.empty()) return { CutOutOutcome::NothingUnderCutter, 0 };

    // Samples are stored from index 1, one past the count, with a negative count read as 0: a
    // count of 3 puts the new sample at 4.
    const int32_t index = std::max(table.sampleCount, 0) + 1;
    table.samples[static_cast<std::size_t>(index)] = SampleFromFragments(lane, taken);
    table.sampleCount = index;
    // The marks are cleared after the sample is stored, so the same bands cannot be cut out a
    // second time.
    for (std::size_t j : taken) lane.fragments[j].cuttable = false;
    return { CutOutOutcome::Stored, index };
}

std::string SampleLabel(int32_t gelCount, int32_t cutCount) {
    // Gel 2, third cut gives "2.3".
    return std::to_string(gelCount) + "." + std::to_string(cutCount);
}

int32_t InitialUses(std::string_view laneDnaName, std::string_view wholeDnaName) {
    return laneDnaName == wholeDnaName ? 0 : 1;
}

std::string SampleNameFromField(std::string_view fieldText, std::string_view label) {
    std::string name = FirstCharacters(fieldText, kSampleNameLimit);
    // An empty or all-space field has no non-space character, so the name falls back to the label,
    // also cut to 20 characters.
    if (name.find_first_not_of(' ') == std::string::npos) return FirstCharacters(label, kSampleNameLimit);
    return name;
}

void NameNewSample(
    Sample& sample, std::string_view label, std::string_view laneDnaName, std::string_view wholeDnaName) {
    sample.name = FirstCharacters(label, kSampleNameLimit);
    sample.uses = InitialUses(laneDnaName, wholeDnaName);
}

} // namespace bandex
