#include "bench/molecule_generation.h"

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

// Draws positions until one keeps its distance from the ends (linear only)
// and from every site placed so far; nothing after kMaxPlacementAttempts.
bool PlaceSite(LaggedGenerator& generator, const Molecule& m, int32_t spacing, int32_t& position) {
    for (int32_t attempt = 0; attempt < kMaxPlacementAttempts; ++attempt) {
        const int32_t pos = NextRandom(generator) % m.length;
        bool tooClose = !m.circular && (pos < spacing || m.length - pos < spacing);
        for (int32_t j = 1; j <= m.siteCount && !tooClose; ++j) {
            // Plain distance even on a circle: the origin is not wrapped.
            tooClose = std::abs(m.sitePositions[j] - pos) < spacing;
        }
        if (!tooClose) {
            position = pos;
            return true;
        }
    }
    return false;
}

// Simple exchange sort of sites 1..N by position; kept as it is so that
// equal positions (spacing 0) come out in the same order as always.
void SortSites(Molecule& m) {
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

int32_t TrialNumberFromTicks(uint32_t tickMilliseconds) {
    const uint64_t sixtieths = static_cast<uint64_t>(tickMilliseconds) * 60u / 1000u;
    return static_cast<int32_t>(sixtieths % 32767u);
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
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        const int32_t wanted = SitesForDraw(p, NextRandom(generator));
        for (int32_t s = 0; s < wanted; ++s) {
            int32_t pos = 0;
            if (!PlaceSite(generator, m, parameters.minSiteSpacing, pos)) break;
            m.siteCount += 1;
            m.sitePositions[m.siteCount] = pos;
            m.siteEnzymes[m.siteCount] = e;
            m.positionsPerEnzyme[e][m.sitesPerEnzyme[e]] = pos;
            m.sitesPerEnzyme[e] += 1;
        }
    }

    m.sitePositions[0] = 0;
    m.siteEnzymes[0] = 0;
    m.sitePositions[m.siteCount + 1] = m.length;
    m.siteEnzymes[m.siteCount + 1] = 0;
    SortSites(m);

    m.moleculeVariability = VariabilityShare(NextRandom(generator), parameters.runVariability);
    return m;
}

Molecule GenerateMoleculeFromSeed(int32_t seed, const MoleculeParameters& parameters) {
    LaggedGenerator generator;
    return GenerateMoleculeFromSeed(generator, seed, parameters);
}

} // namespace bandex
