#include "core/bench/molecule_generation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace bandex {

namespace {

constexpr int32_t kPoissonTop = 16;

// Cumulative Poisson probabilities of 0..15 sites for the expected count
// lambda; entry 16 closes the table at 1.
std::array<double, kPoissonTop + 1> CumulativePoisson(double lambda) {
    std::array<double, kPoissonTop + 1> p {};
    p[0] = std::exp(-lambda);
    for (int k = 1; k <= kPoissonTop; ++k) p[k] = p[k - 1] * lambda / k;
    for (int k = 1; k <= kPoissonTop - 1; ++k) p[k] = p[k - 1] + p[k];
    p[kPoissonTop] = 1.0;
    return p;
}

int32_t SitesForDraw(const std::array<double, kPoissonTop + 1>& p, int32_t draw) {
    const double u = draw / 32768.0;
    for (int32_t k = 0; k < kPoissonTop; ++k) {
        if (u < p[k]) return k;
    }
    return kPoissonTop;
}

// The sites placed so far. With a spacing of at least 1 positions are
// distinct, so the table is kept sorted as it grows: a new position is checked
// against its two neighbours only, and the final order is the one the exchange
// sort would give (unique for distinct positions). With a smaller spacing
// equal positions can occur; the sites then stay in placement order and the
// exchange sort, which decides the order of ties, runs at the end.
struct PlacedSites {
    bool keptSorted = true;
    int32_t count = 0;
    std::array<int32_t, kMaxSites> positions {};
    std::array<int32_t, kMaxSites> enzymes {};
};

// Where pos belongs in the sorted table: the number of positions below it,
// counted without branches (a binary search mispredicts on random positions).
int32_t SlotFor(const PlacedSites& placed, int32_t pos) {
    int32_t below = 0;
    for (int32_t k = 0; k < placed.count; ++k) below += placed.positions[k] < pos ? 1 : 0;
    return below;
}

// Whether pos lies closer than spacing to a placed site; slot is where it goes.
bool TooCloseToPlaced(const PlacedSites& placed, int32_t pos, int32_t spacing, int32_t& slot) {
    if (placed.keptSorted) {
        slot = SlotFor(placed, pos);
        if (slot < placed.count && placed.positions[slot] - pos < spacing) return true;
        return slot > 0 && pos - placed.positions[slot - 1] < spacing;
    }
    slot = placed.count;
    // Plain distance even on a circle: the origin is not wrapped.
    for (int32_t k = 0; k < placed.count; ++k) {
        if (std::abs(placed.positions[k] - pos) < spacing) return true;
    }
    return false;
}

void AddPlaced(PlacedSites& placed, int32_t slot, int32_t pos, int32_t enzyme) {
    for (int32_t k = placed.count; k > slot; --k) {
        placed.positions[k] = placed.positions[k - 1];
        placed.enzymes[k] = placed.enzymes[k - 1];
    }
    placed.positions[slot] = pos;
    placed.enzymes[slot] = enzyme;
    placed.count += 1;
}

// Draws positions until one keeps its distance from the ends (linear only)
// and from every site placed so far; nothing after kMaxPlacementAttempts.
bool PlaceSite(LaggedGenerator& generator, const Molecule& m, const PlacedSites& placed, int32_t spacing,
    int32_t& position, int32_t& slot) {
    for (int32_t attempt = 0; attempt < kMaxPlacementAttempts; ++attempt) {
        const int32_t pos = NextRandom(generator) % m.length;
        const bool nearEnd = !m.circular && (pos < spacing || m.length - pos < spacing);
        if (!nearEnd && !TooCloseToPlaced(placed, pos, spacing, slot)) {
            position = pos;
            return true;
        }
    }
    return false;
}

// Simple exchange sort of sites 1..N by position, for tables that may hold equal positions.
void ExchangeSortSites(Molecule& m) {
    for (int32_t i = 1; i <= m.siteCount - 1; ++i) {
        for (int32_t j = i + 1; j <= m.siteCount; ++j) {
            if (m.sitePositions[i] > m.sitePositions[j]) {
                std::swap(m.sitePositions[i], m.sitePositions[j]);
                std::swap(m.siteEnzymes[i], m.siteEnzymes[j]);
            }
        }
    }
}

} // namespace

int32_t VariabilityShare(int32_t draw, int32_t percent) {
    // Exact integer form of round(draw / 32768 * percent), halves to even.
    const int64_t numerator = static_cast<int64_t>(draw) * percent;
    int64_t quotient = numerator / 32768;
    int64_t remainder = numerator % 32768;
    if (remainder < 0) {
        remainder += 32768;
        quotient -= 1;
    }
    if (remainder > 16384 || (remainder == 16384 && (quotient & 1) != 0)) quotient += 1;
    return static_cast<int32_t>(quotient);
}

namespace {

// Numbers below the students' own: 0..999.
constexpr int32_t kNumbersBeforeStudents = 1000;
constexpr uint64_t kTrialNumberCount
    = kNumbersBeforeStudents + (kHighestTrialNumber - kFirstNumberAfterStudents + 1);

} // namespace

bool IsTrialNumber(int32_t number) {
    return (number >= 0 && number < kNumbersBeforeStudents)
        || (number >= kFirstNumberAfterStudents && number <= kHighestTrialNumber);
}

int32_t TrialNumberFromTicks(uint32_t tickMilliseconds) {
    const uint64_t sixtieths = static_cast<uint64_t>(tickMilliseconds) * 60u / 1000u;
    const auto draw = static_cast<int32_t>(sixtieths % kTrialNumberCount);
    return draw < kNumbersBeforeStudents ? draw : draw - kNumbersBeforeStudents + kFirstNumberAfterStudents;
}

SeedChoice ChooseMoleculeSeed(int32_t seedOffset, int32_t studentNumber, bool trial, int32_t gelCount,
    int32_t savedTrialNumber, uint32_t tickMilliseconds) {
    if (!trial) return { WrapAdd(seedOffset, studentNumber), savedTrialNumber };
    // Once a gel is poured the trial keeps its number, so reopened work rebuilds the same molecule.
    const int32_t trialNumber = gelCount == 0 ? TrialNumberFromTicks(tickMilliseconds) : savedTrialNumber;
    return { WrapAdd(seedOffset, trialNumber), trialNumber };
}

Molecule GenerateMoleculeFromSeed(
    LaggedGenerator& generator, int32_t seed, const MoleculeParameters& parameters) {
    SeedGenerator(generator, seed);
    Molecule m;
    m.circular = NextRandom(generator) % 100 < parameters.circularPercent;
    m.circularShift = NextRandom(generator) % 2 == 0 ? 1000 : -1000;
    const int32_t lengthKb = std::clamp(parameters.lengthKb, 0, kMaxLengthKb);
    m.length = NextRandom(generator) % 500 + lengthKb * 1000 + 500;

    const auto p = CumulativePoisson(static_cast<double>(m.length) / 4096.0);
    PlacedSites placed;
    placed.keptSorted = parameters.minSiteSpacing >= 1;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        const int32_t wanted = SitesForDraw(p, NextRandom(generator));
        for (int32_t s = 0; s < wanted; ++s) {
            int32_t pos = 0;
            int32_t slot = 0;
            if (!PlaceSite(generator, m, placed, parameters.minSiteSpacing, pos, slot)) break;
            AddPlaced(placed, slot, pos, e);
            m.positionsPerEnzyme[e][m.sitesPerEnzyme[e]] = pos;
            m.sitesPerEnzyme[e] += 1;
        }
    }

    m.siteCount = placed.count;
    for (int32_t j = 1; j <= m.siteCount; ++j) {
        m.sitePositions[j] = placed.positions[j - 1];
        m.siteEnzymes[j] = placed.enzymes[j - 1];
    }
    m.sitePositions[0] = 0;
    m.siteEnzymes[0] = 0;
    m.sitePositions[m.siteCount + 1] = m.length;
    m.siteEnzymes[m.siteCount + 1] = 0;
    if (!placed.keptSorted) ExchangeSortSites(m);

    m.moleculeVariability = VariabilityShare(NextRandom(generator), parameters.runVariability);
    return m;
}

Molecule GenerateMoleculeFromSeed(int32_t seed, const MoleculeParameters& parameters) {
    LaggedGenerator generator;
    return GenerateMoleculeFromSeed(generator, seed, parameters);
}

} // namespace bandex
