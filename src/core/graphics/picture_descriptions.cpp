/*
 * Builds plain sentences that describe a gel, a photograph and a map. Each walks its tracks or
 * sites in order and appends one part per item. The helpers join numbers with commas, squeeze runs
 * of spaces and word a band list.
 */
#include "core/graphics/picture_descriptions.h"

#include "core/bench/enzymes.h"

namespace bandex {
namespace {

std::string NumberList(std::span<const int32_t> numbers) {
    std::string text;
    // Example: 3, 7, 12 gives "3, 7, 12"; an empty span gives an empty string.
    for (int32_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

// Runs of spaces (the lane texts start with one and join with two) read as one.
std::string Squeezed(const std::string& text) {
    std::string out;
    // A space is kept only after a non-space, so leading spaces drop and runs shrink to one. The
    // loop below drops the one trailing space left. Example: " A  B " gives "A B".
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string Bands(std::span<const int32_t> bands) {
    return bands.empty() ? "no band on the gel" : "bands at " + NumberList(bands);
}

} // namespace

std::string DescribeGel(const GelDescription& gel) {
    if (!gel.present) return "No gel on the bench.";
    std::string text = "Gel " + std::to_string(gel.gelNumber) + ", " + std::to_string(gel.tracks.size())
        + " tracks, " + (gel.run ? "run." : "not run yet.");
    for (std::size_t t = 0; t < gel.tracks.size(); ++t) {
        const TrackDescription& track = gel.tracks[t];
        text += " Track " + std::to_string(t + 1) + ": ";
        if (!track.loaded) {
            text += "empty.";
            continue;
        }
        text += Squeezed(track.contents);
        // Bands are listed only once the gel has run; before that, the contents end the sentence.
        text += gel.run ? "; " + Bands(track.bands) + "." : ".";
    }
    return text;
}

std::string DescribePhoto(const Photo& photo) {
    std::string text = "Photograph of gel " + std::to_string(photo.gelNumber) + ", "
        + std::to_string(photo.trackCount) + " tracks.";
    // The kLaneCount bound keeps `loaded` in range even for a larger track count.
    for (int32_t t = 1; t <= photo.trackCount && t <= kLaneCount; ++t) {
        text += " Track " + std::to_string(t) + ": ";
        if (!photo.loaded[static_cast<std::size_t>(t)]) {
            text += "no DNA.";
            continue;
        }
        // PhotoTrackBands leaves out positions cut at the 1199 cap, so a track can list fewer
        // bands than it had.
        const std::vector<int32_t> bands = PhotoTrackBands(photo, t);
        text += Bands(bands) + ".";
    }
    return text;
}

std::string DescribeMap(const Molecule& molecule, const MapSettings& settings, const MapResult& result) {
    std::string text = std::string(molecule.circular ? "Circular" : "Linear") + " map, "
        + std::to_string(molecule.length) + " base pairs.";
    std::string sites;
    // The site table is 1-based and bounded by kMaxSites. Hidden and out-of-range enzymes are
    // skipped by the same test ComputeMapResult uses.
    for (int32_t s = 1; s <= molecule.siteCount && s <= kMaxSites; ++s) {
        const int32_t enzyme = molecule.siteEnzymes[static_cast<std::size_t>(s)];
        if (enzyme < 1 || enzyme > kEnzymeCount
            || !settings.shownEnzymes[static_cast<std::size_t>(enzyme - 1)])
            continue;
        sites += (sites.empty() ? "" : ", ") + std::string(EnzymeName(enzyme)) + " at "
            + std::to_string(molecule.sitePositions[static_cast<std::size_t>(s)]);
    }
    text += sites.empty() ? " No sites shown." : " Sites: " + sites + ".";
    // Fragments follow the result's order, so a circle lists its wrap-around fragment first. A
    // circle with no shown site has none, and the part is left out.
    if (!result.fragmentSizes.empty()) text += " Fragments: " + NumberList(result.fragmentSizes) + ".";
    return text;
}

} // namespace bandex
