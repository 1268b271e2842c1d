/*
 * Pins molecule generation: exact length, shift and site table for chosen seeds, the order of
 * equal positions, and the generator state left after generating. ExpectSoundMolecule checks the
 * invariants of any molecule, applied to 600 seeds for each parameter set, and further tests cover
 * impossible spacing, nonsense parameters, VariabilityShare rounding, trial numbers from the tick
 * count and ChooseMoleculeSeed. MoleculeParameters are given in order as length in kb, minimum
 * site spacing, percent circular and run variability, as ExpectSoundMolecule reads them.
 */
#include "core/bench/molecule_generation.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace bandex {
namespace {

TEST(Molecule, Seed1000WithDefaultParametersIsLinearWithKnownLengthAndShift) {
    // The length 12637 lies in the 12500..12999 range of a 12 kb molecule.
    const Molecule m = GenerateMoleculeFromSeed(1000, MoleculeParameters { 12, 50, 50, 0 });
    EXPECT_FALSE(m.circular);
    EXPECT_EQ(m.circularShift, 1000);
    EXPECT_EQ(m.length, 12637);
}

TEST(Molecule, TheDefaultClassMoleculeOfStudent2309IsPinned) {
    // Seed offset 583907 + student 2309 ("abc") with parameter 4 = 5: the whole site table.
    LaggedGenerator generator;
    // The overload that takes the generator leaves it in the caller's hands, so the draw after
    // generation can be checked.
    const Molecule m
        = GenerateMoleculeFromSeed(generator, 583907 + 2309, MoleculeParameters { 12, 50, 50, 5 });
    EXPECT_TRUE(m.circular);
    EXPECT_EQ(m.circularShift, -1000);
    EXPECT_EQ(m.length, 12629);
    EXPECT_EQ(m.moleculeVariability, 2);
    const std::vector<std::pair<int32_t, int32_t>> expected
        = { { 70, 6 }, { 431, 3 }, { 758, 3 }, { 923, 4 }, { 1457, 3 }, { 2176, 3 }, { 2749, 9 }, { 2867, 8 },
              { 3111, 12 }, { 3195, 3 }, { 3254, 4 }, { 3551, 4 }, { 3695, 4 }, { 4333, 1 }, { 5445, 11 },
              { 5634, 12 }, { 5700, 1 }, { 6003, 1 }, { 6064, 4 }, { 6197, 2 }, { 7139, 8 }, { 7195, 10 },
              { 7307, 5 }, { 7667, 9 }, { 8309, 1 }, { 8761, 7 }, { 9640, 4 }, { 9877, 10 }, { 9971, 8 },
              { 10097, 10 }, { 10224, 3 }, { 10340, 10 }, { 10590, 4 }, { 10912, 8 } };
    ASSERT_EQ(m.siteCount, static_cast<int32_t>(expected.size()));
    for (int32_t j = 1; j <= m.siteCount; ++j) {
        EXPECT_EQ(m.sitePositions[j], expected[j - 1].first) << "site " << j;
        EXPECT_EQ(m.siteEnzymes[j], expected[j - 1].second) << "site " << j;
    }
    // Pins the next draw, so any extra or missing draw during generation changes it.
    EXPECT_EQ(NextRandom(generator), 14515);
}

TEST(Molecule, EqualPositionsKeepTheExchangeSortOrder) {
    // Spacing 0 allows equal positions; a molecule over 32768 bp draws its
    // sites in 0..32767 only, so seed 3 puts an MluI and an XhoI site at
    // 15857, which the exchange sort leaves XhoI first.
    const Molecule m = GenerateMoleculeFromSeed(3, MoleculeParameters { 100, 0, 50, 0 });
    // At least 105 sites, so that places 104 and 105 exist.
    ASSERT_GE(m.siteCount, 105);
    EXPECT_EQ(m.sitePositions[104], 15857);
    EXPECT_EQ(m.sitePositions[105], 15857);
    EXPECT_EQ(m.siteEnzymes[104], 12);
    EXPECT_EQ(m.siteEnzymes[105], 8);
}

TEST(Molecule, GenerationContinuesTheGeneratorItSeeded) {
    // Later draws (gel colours, run variability) follow the molecule's draws.
    LaggedGenerator a;
    LaggedGenerator b;
    GenerateMoleculeFromSeed(a, 4321, MoleculeParameters {});
    GenerateMoleculeFromSeed(b, 4321, MoleculeParameters {});
    EXPECT_EQ(NextRandom(a), NextRandom(b));
    LaggedGenerator fresh;
    SeedGenerator(fresh, 4321);
    // A fresh seed leaves firstPosition elsewhere, showing that generation drew from the
    // generator.
    EXPECT_NE(a.firstPosition, fresh.firstPosition);
}

void ExpectSoundMolecule(const Molecule& m, const MoleculeParameters& p) {
    ASSERT_GE(m.siteCount, 0);
    ASSERT_LE(m.siteCount, kMaxSites);
    // Places 0 and siteCount + 1 are bounds, position 0 and the length, with no enzyme.
    EXPECT_EQ(m.sitePositions[0], 0);
    EXPECT_EQ(m.sitePositions[m.siteCount + 1], m.length);
    EXPECT_EQ(m.siteEnzymes[0], 0);
    EXPECT_EQ(m.siteEnzymes[m.siteCount + 1], 0);
    // For lengthKb 12 the length must lie in 12500..12999.
    EXPECT_GE(m.length, p.lengthKb * 1000 + 500);
    EXPECT_LE(m.length, p.lengthKb * 1000 + 999);
    EXPECT_TRUE(m.circularShift == 1000 || m.circularShift == -1000);
    EXPECT_GE(m.moleculeVariability, 0);
    EXPECT_LE(m.moleculeVariability, p.runVariability);
    int32_t total = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        // The per-enzyme counts must add up to siteCount, and each listed position must appear in
        // the sorted table under the same enzyme.
        ASSERT_LE(m.sitesPerEnzyme[e], kMaxSitesPerEnzyme);
        total += m.sitesPerEnzyme[e];
        // Each drawn position of the enzyme is in the sorted table under that enzyme.
        for (int32_t k = 0; k < m.sitesPerEnzyme[e]; ++k) {
            bool found = false;
            for (int32_t j = 1; j <= m.siteCount; ++j)
                found = found || (m.sitePositions[j] == m.positionsPerEnzyme[e][k] && m.siteEnzymes[j] == e);
            EXPECT_TRUE(found) << "enzyme " << e << " position " << m.positionsPerEnzyme[e][k];
        }
    }
    EXPECT_EQ(total, m.siteCount);
    for (int32_t j = 1; j <= m.siteCount; ++j) {
        EXPECT_GE(m.siteEnzymes[j], 1);
        EXPECT_LE(m.siteEnzymes[j], kEnzymeCount);
        EXPECT_GE(m.sitePositions[j], 0);
        EXPECT_LT(m.sitePositions[j], m.length);
        if (j > 1) {
            // Neighbouring sites keep the minimum spacing, and on a linear molecule each site also
            // keeps it from both ends.
            EXPECT_GE(m.sitePositions[j] - m.sitePositions[j - 1], p.minSiteSpacing);
        }
        if (!m.circular) {
            EXPECT_GE(m.sitePositions[j], p.minSiteSpacing);
            EXPECT_GE(m.length - m.sitePositions[j], p.minSiteSpacing);
        }
    }
}

class MoleculeProperties : public ::testing::TestWithParam<MoleculeParameters> { };

TEST_P(MoleculeProperties, SitesAreSortedSpacedAndCountedOverManySeeds) {
    const MoleculeParameters p = GetParam();
    int circular = 0;
    // Six hundred seeds past the seed offset for each parameter set.
    for (int32_t seed = 583907 + 1000; seed < 583907 + 1600; ++seed) {
        const Molecule m = GenerateMoleculeFromSeed(seed, p);
        ExpectSoundMolecule(m, p);
        // Stops at the first seed with a failure and names it, instead of repeating failures for
        // later seeds.
        if (::testing::Test::HasFailure()) FAIL() << "seed " << seed;
        circular += m.circular ? 1 : 0;
    }
    if (p.circularPercent <= 0) {
        EXPECT_EQ(circular, 0);
    }
    if (p.circularPercent >= 100) {
        EXPECT_EQ(circular, 600);
    }
    // At 50 percent the circular count of 600 is only held to loose bounds, 200 to 400.
    if (p.circularPercent == 50) {
        EXPECT_GT(circular, 200);
        EXPECT_LT(circular, 400);
    }
}

// The sets cover short and long molecules, tight and wide spacing, all linear and all circular,
// and several run variabilities.
INSTANTIATE_TEST_SUITE_P(SetupDialogRange, MoleculeProperties,
    ::testing::Values(MoleculeParameters { 12, 50, 50, 0 }, MoleculeParameters { 4, 100, 0, 20 },
        MoleculeParameters { 4, 100, 100, 20 }, MoleculeParameters { 30, 6, 50, 2 },
        MoleculeParameters { 30, 100, 0, 0 }));

TEST(Molecule, SameSeedAndParametersGiveTheSameMolecule) {
    for (int32_t seed : { 0, 1, 583907 + 1234, -7, std::numeric_limits<int32_t>::max() }) {
        const Molecule a = GenerateMoleculeFromSeed(seed, MoleculeParameters { 9, 40, 50, 10 });
        const Molecule b = GenerateMoleculeFromSeed(seed, MoleculeParameters { 9, 40, 50, 10 });
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.circular, b.circular);
        EXPECT_EQ(a.siteCount, b.siteCount);
        EXPECT_EQ(a.sitePositions, b.sitePositions);
        EXPECT_EQ(a.siteEnzymes, b.siteEnzymes);
        EXPECT_EQ(a.positionsPerEnzyme, b.positionsPerEnzyme);
        EXPECT_EQ(a.moleculeVariability, b.moleculeVariability);
    }
}

TEST(Molecule, ImpossibleSpacingEndsWithFewerSitesInsteadOfHanging) {
    // A linear molecule with spacing above L / 2 has no free position at all.
    const Molecule m = GenerateMoleculeFromSeed(77, MoleculeParameters { 4, 3000, 0, 0 });
    EXPECT_EQ(m.siteCount, 0);
    EXPECT_EQ(m.sitePositions[1], m.length);
    // A crowded circle keeps what fits.
    const Molecule crowded = GenerateMoleculeFromSeed(77, MoleculeParameters { 4, 1500, 100, 0 });
    ExpectSoundMolecule(crowded, MoleculeParameters { 4, 1500, 100, 0 });
    EXPECT_LE(crowded.siteCount, 4);
}

TEST(Molecule, NonsenseParametersFromAHandEditedStoreStaySafe) {
    for (const MoleculeParameters p :
        { MoleculeParameters { -50, -5, 200, -3 }, MoleculeParameters { 0, 0, 50, 0 },
            MoleculeParameters {
                std::numeric_limits<int32_t>::max(), 10, 50, std::numeric_limits<int32_t>::max() },
            // From 2147484 on a value times 1000 leaves 32 bits.
            MoleculeParameters { 2147484, 2147484, 2147484, 2147484 },
            MoleculeParameters { -2147484, -2147484, -2147484, -2147484 },
            MoleculeParameters { std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min() } }) {
        const Molecule m = GenerateMoleculeFromSeed(1000, p);
        // Whatever the parameters, the length stays in 500..kMaxLengthKb * 1000 + 999 and
        // positions never decrease, starting from the bound at place 0.
        EXPECT_GE(m.length, 500);
        EXPECT_LE(m.length, kMaxLengthKb * 1000 + 999);
        for (int32_t j = 1; j <= m.siteCount; ++j) EXPECT_LE(m.sitePositions[j - 1], m.sitePositions[j]);
    }
}

// A random draw, a percent, and the share VariabilityShare must give for them.
struct ShareCase {
    int32_t draw;
    int32_t percent;
    int32_t share;
};

class VariabilityShares : public ::testing::TestWithParam<ShareCase> { };

std::string ShareName(const ::testing::TestParamInfo<ShareCase>& info) {
    return "draw" + std::to_string(info.param.draw) + "_percent" + std::to_string(info.param.percent);
}

TEST_P(VariabilityShares, RoundHalfToEven) {
    EXPECT_EQ(VariabilityShare(GetParam().draw, GetParam().percent), GetParam().share);
}

INSTANTIATE_TEST_SUITE_P(Table, VariabilityShares,
    ::testing::Values(ShareCase { 0, 20, 0 }, ShareCase { 16384, 1, 0 }, ShareCase { 16384, 3, 2 },
        ShareCase { 8192, 2, 0 }, ShareCase { 24576, 2, 2 }, ShareCase { 16385, 1, 1 },
        ShareCase { 32767, 20, 20 }, ShareCase { 1639, 20, 1 }, ShareCase { 1638, 20, 1 },
        ShareCase { 819, 20, 0 }, ShareCase { 5000, 0, 0 }),
    ShareName);

// A trial never draws a student's number, which would rebuild that
// student's own molecule, and every other number is drawn as often.
TEST(TrialSeed, NoClockValueDrawsAStudentsNumber) {
    // How often each number from 0 to kHighestTrialNumber is drawn.
    std::vector<int> drawn(kHighestTrialNumber + 1, 0);
    // One full round of the trial numbers, a sixtieth of a second apart.
    for (uint32_t sixtieth = 0; sixtieth < 23'767; ++sixtieth) {
        // The first tick inside each sixtieth at 1000 ticks per 60 sixtieths; sixtieth 1 gives
        // 1059 / 60 = 17.
        const uint32_t ticks = (sixtieth * 1000u + 59u) / 60u;
        const int32_t number = TrialNumberFromTicks(ticks);
        ASSERT_TRUE(IsTrialNumber(number)) << ticks << " drew " << number;
        ++drawn[static_cast<std::size_t>(number)];
    }
    for (int32_t number = 0; number <= kHighestTrialNumber; ++number)
        EXPECT_EQ(drawn[static_cast<std::size_t>(number)], IsTrialNumber(number) ? 1 : 0) << number;
    // And over the whole range of the clock, in odd steps.
    for (uint64_t ticks = 0; ticks <= 0xFFFF'FFFFu; ticks += 4'099)
        ASSERT_TRUE(IsTrialNumber(TrialNumberFromTicks(static_cast<uint32_t>(ticks)))) << ticks;
}

TEST(TrialSeed, TrialNumberComesFromTheTickCountUntilAGelIsPoured) {
    const struct {
        uint32_t ticks;
        int32_t trialNumber;
    } draws[] = {
        { 0, 0 }, { 999, 59 }, { 1000, 60 }, { 16'650, 999 }, // the last sixtieth below the students' numbers
        { 16'667, 10000 }, // the next goes on after them
        { 123'456'789, 24'870 }, // 7 407 407 sixtieths, 15 870 into the 23 767 trial numbers
        { 396'100, 32'766 }, // 23 766 sixtieths: the last trial number
        { 396'117, 0 }, // once round, back to the start
        { 4'294'967'295u, 25'223 }, // the tick count is unsigned
    };
    // For example 1000 ticks are 60 sixtieths and give 60, and 16667 ticks are 1000 sixtieths, the
    // first after 999, and give 10000.
    for (const auto& d : draws) EXPECT_EQ(TrialNumberFromTicks(d.ticks), d.trialNumber) << d.ticks;

    // With true and a fourth argument of 0, the trial number comes from the 1000 ticks as 60; with
    // 3 the given 5 is kept, and with false the student's 2309 makes the seed while the trial
    // number stays 5.
    const SeedChoice fresh = ChooseMoleculeSeed(583907, 2309, true, 0, 5, 1000);
    EXPECT_EQ(fresh.trialNumber, 60);
    EXPECT_EQ(fresh.seed, 583907 + 60);
    const SeedChoice kept = ChooseMoleculeSeed(583907, 2309, true, 3, 5, 1000);
    EXPECT_EQ(kept.trialNumber, 5);
    EXPECT_EQ(kept.seed, 583907 + 5);
    const SeedChoice student = ChooseMoleculeSeed(583907, 2309, false, 0, 5, 1000);
    EXPECT_EQ(student.seed, 583907 + 2309);
    EXPECT_EQ(student.trialNumber, 5);
    // Any seed offset is allowed: the sum wraps in 32 bits.
    EXPECT_EQ(ChooseMoleculeSeed(std::numeric_limits<int32_t>::max(), 1000, false, 0, 0, 0).seed,
        std::numeric_limits<int32_t>::min() + 999);
}

} // namespace
} // namespace bandex
