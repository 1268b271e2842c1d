#include "core/handin/map_grading.h"

#include "core/handin/site_matching.h"
#include "core/identity/name_to_number.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace bandex {

namespace {

// The sites of one enzyme: indices into the hand-in's sites and into the true site table.
struct EnzymeSites {
    std::vector<std::size_t> handedIn;
    std::vector<int32_t> truth;
    std::vector<int32_t> truePositions; // of those true sites, ascending as the site table is
};

using SitesByEnzyme = std::array<EnzymeSites, kEnzymeCount + 1>;

SitesByEnzyme SortByEnzyme(const HandIn& handIn, const Molecule& truth) {
    SitesByEnzyme sites;
    for (std::size_t i = 0; i < handIn.sites.size(); ++i) {
        const int32_t enzyme = handIn.sites[i].enzyme;
        if (enzyme >= 1 && enzyme <= kEnzymeCount)
            sites[static_cast<std::size_t>(enzyme)].handedIn.push_back(i);
    }
    for (int32_t j = 1; j <= truth.siteCount; ++j) {
        const int32_t enzyme = truth.siteEnzymes[j];
        if (enzyme < 1 || enzyme > kEnzymeCount) continue;
        sites[static_cast<std::size_t>(enzyme)].truth.push_back(j);
        sites[static_cast<std::size_t>(enzyme)].truePositions.push_back(truth.sitePositions[j]);
    }
    return sites;
}

// On a circle both positions lie in 0..length - 1 (alignments take them round it).
int64_t Distance(int64_t a, int64_t b, const Molecule& truth) {
    const int64_t d = std::llabs(a - b);
    return truth.circular ? std::min(d, truth.length - d) : d;
}

struct Matching {
    int32_t found = 0;
    int64_t distance = 0;
    std::vector<int32_t> trueSiteOf;
};

// The distance from a position to the nearest of an enzyme's true sites.
int64_t NearestDistance(int32_t position, const std::vector<int32_t>& positions, const Molecule& truth) {
    const auto above = std::lower_bound(positions.begin(), positions.end(), position);
    int64_t nearest = std::numeric_limits<int64_t>::max();
    if (above != positions.end()) nearest = Distance(position, *above, truth);
    if (above != positions.begin()) nearest = std::min(nearest, Distance(position, *(above - 1), truth));
    if (truth.circular) { // round the origin
        nearest = std::min(nearest, Distance(position, positions.front(), truth));
        nearest = std::min(nearest, Distance(position, positions.back(), truth));
    }
    return nearest;
}

// At most how many sites the alignment can find: of each enzyme, the
// handed-in sites that have a true site within the tolerance, and no more
// than it has true sites. Cheap, so that only alignments that could win are
// matched in full.
int32_t MostFoundIn(const MapAlignment& alignment, const HandIn& handIn, const Molecule& truth,
    const SitesByEnzyme& sites, int64_t tolerance) {
    int32_t most = 0;
    for (const EnzymeSites& enzyme : sites) {
        if (enzyme.handedIn.empty() || enzyme.truth.empty()) continue;
        int32_t within = 0;
        for (const std::size_t i : enzyme.handedIn) {
            const int32_t landed = AlignedPosition(alignment, handIn.sites[i].position, truth.length);
            within += NearestDistance(landed, enzyme.truePositions, truth) <= tolerance ? 1 : 0;
        }
        most += std::min(within, static_cast<int32_t>(enzyme.truth.size()));
    }
    return most;
}

// The pairs of one enzyme when no site has a choice: every site within the
// tolerance of at most one site of the other side. Most are so (the sites of
// one enzyme lie far apart), and need no assignment; false otherwise.
bool PairWithoutChoice(
    const EnzymeSites& enzyme, const std::vector<int64_t>& distances, int64_t tolerance, Matching& matching) {
    const std::size_t columns = enzyme.truth.size();
    std::array<int32_t, kMaxSitesPerEnzyme> rowsOfColumn {};
    for (std::size_t r = 0; r < enzyme.handedIn.size(); ++r) {
        int32_t within = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            if (distances[r * columns + c] > tolerance) continue;
            within += 1;
            rowsOfColumn[c] += 1;
            if (within > 1 || rowsOfColumn[c] > 1) return false;
        }
    }
    for (std::size_t r = 0; r < enzyme.handedIn.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const int64_t d = distances[r * columns + c];
            if (d > tolerance) continue;
            matching.found += 1;
            matching.distance += d;
            matching.trueSiteOf[enzyme.handedIn[r]] = enzyme.truth[c];
        }
    }
    return true;
}

// The sites found with the map laid down so; distances is room to work in.
void MatchIn(const MapAlignment& alignment, const HandIn& handIn, const Molecule& truth,
    const SitesByEnzyme& sites, int64_t tolerance, std::vector<int64_t>& distances, Matching& matching) {
    matching.found = 0;
    matching.distance = 0;
    matching.trueSiteOf.assign(handIn.sites.size(), 0);
    for (const EnzymeSites& enzyme : sites) {
        if (enzyme.handedIn.empty() || enzyme.truth.empty()) continue;
        distances.clear();
        for (const std::size_t i : enzyme.handedIn) {
            const int32_t landed = AlignedPosition(alignment, handIn.sites[i].position, truth.length);
            for (const int32_t j : enzyme.truth)
                distances.push_back(Distance(landed, truth.sitePositions[j], truth));
        }
        // The sites of a hand-in and of a true molecule are at most 16 an enzyme.
        if (enzyme.truth.size() <= kMaxSitesPerEnzyme
            && PairWithoutChoice(enzyme, distances, tolerance, matching))
            continue;
        const auto rows = static_cast<int32_t>(enzyme.handedIn.size());
        const auto columns = static_cast<int32_t>(enzyme.truth.size());
        const SitePairing pairing = ClosestPairing(rows, columns, distances, tolerance);
        matching.found += pairing.pairs;
        matching.distance += pairing.totalDistance;
        for (std::size_t r = 0; r < enzyme.handedIn.size(); ++r) {
            const int32_t column = pairing.columnOfRow[r];
            if (column >= 0)
                matching.trueSiteOf[enzyme.handedIn[r]] = enzyme.truth[static_cast<std::size_t>(column)];
        }
    }
}

int32_t Round(int64_t value, int32_t length) {
    return static_cast<int32_t>(((value % length) + length) % length);
}

// The alignments to try, the map as it stands first.
std::vector<MapAlignment> AlignmentsToTry(
    const HandIn& handIn, const Molecule& truth, const SitesByEnzyme& sites) {
    if (!truth.circular && !handIn.circular) return { { false, false, 0 }, { false, true, 0 } };
    std::vector<MapAlignment> turns;
    for (const EnzymeSites& enzyme : sites) {
        for (const std::size_t i : enzyme.handedIn) {
            const int64_t p = handIn.sites[i].position;
            for (const int32_t j : enzyme.truth) {
                const int64_t t = truth.sitePositions[j];
                turns.push_back({ true, false, Round(t - p, truth.length) });
                turns.push_back({ true, true, Round(t + p, truth.length) });
            }
        }
    }
    std::sort(turns.begin(), turns.end(), [](const MapAlignment& a, const MapAlignment& b) {
        return a.mirrored != b.mirrored ? !a.mirrored : a.shift < b.shift;
    });
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
    std::vector<MapAlignment> alignments { { true, false, 0 }, { true, true, 0 } };
    alignments.insert(alignments.end(), turns.begin(), turns.end());
    return alignments;
}

} // namespace

int32_t AlignedPosition(const MapAlignment& alignment, int32_t position, int32_t trueLength) {
    if (!alignment.aroundCircle) return alignment.mirrored ? trueLength - position : position;
    if (trueLength <= 0) return 0;
    const int64_t laid
        = (alignment.mirrored ? -int64_t { position } : int64_t { position }) + alignment.shift;
    return Round(laid, trueLength);
}

int32_t MapScore(bool formRight, bool lengthRight, int32_t found, int32_t missed, int32_t extra) {
    const int64_t compared = int64_t { found } + missed + extra;
    // 80 × found / compared, rounded half up.
    const int64_t sites
        = compared == 0 ? kSitePoints : (2 * kSitePoints * int64_t { found } + compared) / (2 * compared);
    return (formRight ? kFormPoints : 0) + (lengthRight ? kLengthPoints : 0) + static_cast<int32_t>(sites);
}

int32_t ToleranceBasePairs(int32_t toleranceMilliPercent, int32_t trueLength) {
    return static_cast<int32_t>(int64_t { toleranceMilliPercent } * trueLength / 100000);
}

MapGrade GradeHandIn(const HandIn& handIn, const Molecule& truth, int32_t toleranceMilliPercent) {
    MapGrade grade;
    if (!handIn.studentName.empty()) {
        grade.numberOfName = NumberOfName(handIn.studentName);
        grade.nameGivesNumber = grade.numberOfName == handIn.studentNumber;
    }
    grade.formRight = handIn.circular == truth.circular;
    grade.toleranceBasePairs = ToleranceBasePairs(toleranceMilliPercent, truth.length);
    grade.lengthError = handIn.length - truth.length;
    if (truth.length > 0) {
        const int64_t thousandths = std::llabs(int64_t { grade.lengthError }) * 1000;
        const int64_t tenths = (2 * thousandths + truth.length) / (2 * int64_t { truth.length });
        grade.lengthErrorTenthsPercent = static_cast<int32_t>(grade.lengthError < 0 ? -tenths : tenths);
    }
    grade.lengthRight = std::abs(grade.lengthError) <= grade.toleranceBasePairs;

    const SitesByEnzyme sites = SortByEnzyme(handIn, truth);
    // The alignments are matched in full from the one that could find most,
    // until none left could find as many as the best so far; of alignments
    // that find as many as close, the first tried counts.
    const std::vector<MapAlignment> alignments = AlignmentsToTry(handIn, truth, sites);
    std::vector<int32_t> mostFound(alignments.size());
    for (std::size_t k = 0; k < alignments.size(); ++k)
        mostFound[k] = MostFoundIn(alignments[k], handIn, truth, sites, grade.toleranceBasePairs);
    std::vector<std::size_t> order(alignments.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return mostFound[a] > mostFound[b]; });
    Matching best;
    Matching trial;
    std::vector<int64_t> distances;
    std::size_t bestIndex = alignments.size();
    for (const std::size_t k : order) {
        if (bestIndex < alignments.size() && mostFound[k] < best.found) break;
        MatchIn(alignments[k], handIn, truth, sites, grade.toleranceBasePairs, distances, trial);
        const bool better = bestIndex == alignments.size() || trial.found > best.found
            || (trial.found == best.found
                && (trial.distance < best.distance || (trial.distance == best.distance && k < bestIndex)));
        if (!better) continue;
        std::swap(best, trial);
        bestIndex = k;
    }
    grade.alignment = alignments[bestIndex];
    grade.found = best.found;
    grade.missed = truth.siteCount - best.found;
    grade.extra = static_cast<int32_t>(handIn.sites.size()) - best.found;
    grade.trueSiteOf = std::move(best.trueSiteOf);
    grade.score = MapScore(grade.formRight, grade.lengthRight, grade.found, grade.missed, grade.extra);
    return grade;
}

} // namespace bandex
