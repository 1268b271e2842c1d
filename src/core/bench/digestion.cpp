#include "core/bench/samples.h"

#include <algorithm>
#include <utility>

namespace bandex {

Sample WholeDnaSample(const Molecule& molecule) {
    Sample sample;
    sample.pieceCount = 1;
    sample.pieces[0] = { 0, molecule.siteCount + 1, molecule.circular };
    return sample;
}

std::string EnzymeLabel(const std::array<bool, kEnzymeCount>& enzymes, bool partial) {
    std::string label;
    bool any = false;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (!enzymes[e - 1]) continue;
        label += ' ';
        label += EnzymeName(e);
        any = true;
    }
    if (partial && any) label += " (P)";
    return label;
}

namespace {

// Cuts one piece at the ticked sites, the piece's own end and the molecule's
// end; the scan runs on through the origin when the piece does. At most two
// passes over the table, so the loop is bounded.
std::vector<Fragment> ScanPiece(const Piece& piece, const PipetteLoad& load, const Molecule& m) {
    const int32_t end = m.siteCount + 1;
    const int32_t b = piece.toSite;
    std::vector<Fragment> produced;
    int32_t cur = piece.fromSite;
    int32_t step = 0;
    const int32_t maxSteps = 2 * (end + 1);
    for (int32_t guard = 0; guard < maxSteps; ++guard) {
        step += 1;
        const int32_t p = cur + step;
        const int32_t enzyme = m.siteEnzymes[p];
        const bool ticked = enzyme >= 1 && enzyme <= kEnzymeCount && load.enzymes[enzyme - 1];
        if (ticked || p == b || p == end) {
            produced.push_back({ cur, p, 0, 0, false });
            cur = p;
            step = 0;
            if (b < end && cur == end) cur = 0;
        }
        if (cur + step == b) break;
    }
    return produced;
}

// The origin of a circular molecule is no cut: the fragment ending at the
// end of the table and the one starting at index 0 are one fragment.
void RejoinAtOrigin(std::vector<Fragment>& fragments, int32_t end) {
    for (Fragment& x : fragments) {
        if (x.toSite != end) continue;
        for (Fragment& y : fragments) {
            if (y.fromSite != 0) continue;
            x.toSite = y.toSite;
            y.toSite = 0;
        }
    }
    std::erase_if(fragments, [](const Fragment& f) { return f.fromSite == 0 && f.toSite == 0; });
}

// Every run of adjacent fragments (linear piece) or every arc between two
// cut sites both ways round (circular piece), within the lane's bounds.
void AddPartialRuns(std::vector<Fragment>& lane, const std::vector<Fragment>& cut, bool circular) {
    const std::size_t k = cut.size();
    for (std::size_t x = 0; x + 1 < k; ++x) {
        for (std::size_t y = x + 1; y < k; ++y) {
            if (!circular) {
                if (lane.size() < kMaxLaneFragments)
                    lane.push_back({ cut[x].fromSite, cut[y].toSite, 0, 0, false });
            } else if (lane.size() < kMaxCircularPartialFragments) {
                lane.push_back({ cut[x].fromSite, cut[y].toSite, 0, 0, false });
                lane.push_back({ cut[y].fromSite, cut[x].toSite, 0, 0, false });
            }
        }
    }
    if (circular && lane.size() > kMaxCircularPartialFragments) lane.resize(kMaxCircularPartialFragments);
}

int32_t FragmentSize(const Fragment& f, const Molecule& m) {
    const int32_t span = m.sitePositions[f.toSite] - m.sitePositions[f.fromSite];
    // A fragment whose end is not after its start runs through the origin.
    return f.toSite > f.fromSite || f.toSite == 0 ? span : span + m.length;
}

// Exchange sort, largest first, exactly as the bench has always ordered complete digests.
void SortLargestFirst(std::vector<Fragment>& fragments) {
    for (std::size_t i = 0; i + 1 < fragments.size(); ++i) {
        for (std::size_t j = i + 1; j < fragments.size(); ++j) {
            if (fragments[i].size < fragments[j].size) std::swap(fragments[i], fragments[j]);
        }
    }
}

} // namespace

void DigestIntoLane(Lane& lane, const PipetteLoad& load, const SampleTable& samples, const Molecule& m) {
    lane.fragments.clear();
    if (load.marker) {
        const int32_t number = std::clamp(load.markerNumber, 1, kMarkerCount);
        const Marker& marker = MarkerTable[number - 1];
        for (int32_t i = 0; i < marker.count; ++i)
            lane.fragments.push_back({ 0, 0, marker.sizes[i], 0, false });
        return;
    }
    if (load.sampleIndex < 0 || load.sampleIndex > samples.sampleCount) return;

    const Sample& sample = samples.samples[load.sampleIndex];
    const int32_t end = m.siteCount + 1;
    const int32_t pieceCount = std::clamp(sample.pieceCount, 0, kMaxPieces);
    for (int32_t i = 0; i < pieceCount; ++i) {
        const Piece& piece = sample.pieces[i];
        // A piece that does not fit this molecule's site table (damaged work file) is left out.
        if (piece.fromSite < 0 || piece.fromSite >= end || piece.toSite < 0 || piece.toSite > end) continue;

        std::vector<Fragment> cut = ScanPiece(piece, load, m);
        if (piece.circular && m.circular) lane.uncutCircular = cut.size() <= 1;
        if (m.circular && cut.size() > 1) RejoinAtOrigin(cut, end);

        for (const Fragment& f : cut) {
            if (lane.fragments.size() < kMaxLaneFragments) lane.fragments.push_back(f);
        }
        if (lane.partial && cut.size() > 1) AddPartialRuns(lane.fragments, cut, piece.circular);
    }

    for (Fragment& f : lane.fragments) f.size = FragmentSize(f, m);
    if (!lane.partial) SortLargestFirst(lane.fragments);
}

} // namespace bandex
