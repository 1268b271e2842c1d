#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "core/bench/molecule_generation.h"
#include "core/numbers/parameters.h"
#include "support/controller_fixture.h"

namespace bandex {
namespace {

using GenerateMoleculeTest = test_support::ControllerTest;

void ExpectSameMolecule(const Molecule& a, const Molecule& b) {
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.circular, b.circular);
    EXPECT_EQ(a.siteCount, b.siteCount);
    EXPECT_EQ(a.sitePositions, b.sitePositions);
    EXPECT_EQ(a.siteEnzymes, b.siteEnzymes);
}

TEST_F(GenerateMoleculeTest, TheStudentsNumberAndTheClassSettingsMakeTheMolecule) {
    Session().StudentNumber = 2309;
    GenerateMolecule();
    // A class never set up: 12 kb, sites at least 50 bases apart, half the
    // molecules circular, no variability between runs.
    const MoleculeParameters neverSetUp {
        .lengthKb = 12, .minSiteSpacing = 50, .circularPercent = 50, .runVariability = 0
    };
    ExpectSameMolecule(CurrentBench().molecule, GenerateMoleculeFromSeed(583907 + 2309, neverSetUp));
    EXPECT_EQ(CurrentBench().samples.samples[0].pieceCount, 1);

    // A class set up with its own password and a longer sequence.
    for (auto [index, text] : { std::pair { 10, "1234567" }, std::pair { 1, "20" } }) {
        Shared().TextBuffer = text;
        SetIndexedString(parameter::kGroup, index, 1);
    }
    GenerateMolecule();
    MoleculeParameters longer = neverSetUp;
    longer.lengthKb = 20;
    ExpectSameMolecule(CurrentBench().molecule, GenerateMoleculeFromSeed(1234567 + 2309, longer));
    EXPECT_EQ(Session().SeedOffset, 1234567);
}

} // namespace
} // namespace bandex
