#include "core/handin/map_grading.h"

#include "core/handin/site_matching.h"
#include "core/identity/name_to_number.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace bandex {

namespace {

// The sites of one enzyme: indices into the hand-in's sites and into the true site table.
struct EnzymeSites {
    std::vector<std::size_t> handedIn;
    std::vector<int32_t> truth;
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
        if (enzyme >= 1 && enzyme <= kEnzymeCount) sites[static_cast<std::size_t>(enzyme)].truth.push_back(j);
    }
    return sites;
}

int64_t Distance(int64_t a, int64_t b, const Molecule& truth) {
    int64_t d = std::llabs(a - b);
    if (!truth.circular || truth.length <= 0) return d;
    d %= truth.length;
    return std::min(d, truth.length - d);
}

struct Matching {
    int32_t found = 0;
    int64_t distance = 0;
    std::vector<int32_t> trueSiteOf;
};

Matching MatchIn(const MapAlignment& alignment, const HandIn& handIn, const Molecule& truth,
    const SitesByEnzyme& sites, int64_t tolerance) {
    Matching matching;
    matching.trueSiteOf.assign(handIn.sites.size(), 0);
    std::vector<int64_t> distances;
    for (const EnzymeSites& enzyme : sites) {
        if (enzyme.handedIn.empty() || enzyme.truth.empty()) continue;
        distances.clear();
        bool anyWithin = false;
        for (const std::size_t i : enzyme.handedIn) {
            const int32_t landed = AlignedPosition(alignment, handIn.sites[i].position, truth.length);
            for (const int32_t j : enzyme.truth) {
                const int64_t d = Distance(landed, truth.sitePositions[j], truth);
                anyWithin = anyWithin || d <= tolerance;
                distances.push_back(d);
            }
        }
        if (!anyWithin) continue;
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
    return matching;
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
    const int32_t mostFound = std::min(static_cast<int32_t>(handIn.sites.size()), truth.siteCount);
    Matching best;
    bool first = true;
    for (const MapAlignment& alignment : AlignmentsToTry(handIn, truth, sites)) {
        Matching matching = MatchIn(alignment, handIn, truth, sites, grade.toleranceBasePairs);
        const bool better = first || matching.found > best.found
            || (matching.found == best.found && matching.distance < best.distance);
        if (better) {
            best = std::move(matching);
            grade.alignment = alignment;
            first = false;
        }
        // Nothing can do better than every site found exactly.
        if (best.found == mostFound && best.distance == 0) break;
    }
    grade.found = best.found;
    grade.missed = truth.siteCount - best.found;
    grade.extra = static_cast<int32_t>(handIn.sites.size()) - best.found;
    grade.trueSiteOf = std::move(best.trueSiteOf);
    grade.score = MapScore(grade.formRight, grade.lengthRight, grade.found, grade.missed, grade.extra);
    return grade;
}

} // namespace bandex
