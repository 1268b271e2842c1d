/*
 * Tests for cutting bands out of a run gel into stored samples, naming those samples, and the
 * samples' life as they are loaded again and used up. TestGel loads lanes from a built molecule
 * and places a cutter rectangle on a band. CheckCutter reports whether a cut-out is possible, and
 * CollectCutOut turns every band under the cutter into one sample in the SampleTable, clearing
 * those bands' cuttable marks. Stored samples go back onto the gel through a sample index on Load,
 * and each load counts against the sample's uses until ChooseFromSampleList calls it used up and
 * RemoveUsedSamples drops it.
 */
#include "core/bench/cut_out.h"
#include "core/bench/cutter.h"
#include "core/bench/gel_stage.h"
#include "core/bench/sample_list.h"
#include "core/bench/used_samples.h"
#include "molecule_builder.h"
#include "test_gel.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;
using test_support::TestGel;

// Cut with both enzymes: 5400, 3100, 3000 and 1000; 3100 and 3000 run 3 pixels apart.
const Molecule kCloseBands
    = MakeMolecule(12500, false, { { 1000, kEcoRI }, { 4000, kBamHI }, { 7100, kEcoRI } });
// A circle with one EcoRI and one BamHI site, so an uncut lane shows a single circular band.
const Molecule kCircle = MakeMolecule(12500, true, { { 1000, kEcoRI }, { 4000, kBamHI } });

// Returns the first fragment of that size, or null; the tests dereference the result at once, so
// the size must be in the lane.
const Fragment* FragmentOfSize(const Lane& lane, int32_t size) {
    for (const Fragment& f : lane.fragments)
        if (f.size == size) return &f;
    return nullptr;
}

// The lane's sizes in lane order, so a whole band list can be compared in one assertion.
std::vector<int32_t> Sizes(const Lane& lane) {
    std::vector<int32_t> sizes;
    for (const Fragment& f : lane.fragments) sizes.push_back(f.size);
    return sizes;
}

// The lane's cuttable marks in lane order, to check which bands a cut-out used up.
std::vector<bool> Cuttable(const Lane& lane) {
    std::vector<bool> marks;
    for (const Fragment& f : lane.fragments) marks.push_back(f.cuttable);
    return marks;
}

TEST(CutOut, TwoBandsUnderTheCutterBecomeOneSampleOfTwoPieces) {
    TestGel gel { kCloseBands, 4 };
    Lane& lane = gel.Load(1, { kEcoRI, kBamHI });
    ASSERT_EQ(Sizes(lane), (std::vector<int32_t> { 5400, 3100, 3000, 1000 }));
    // Placed on the 3100 band, the cutter also covers the 3000 band 3 pixels away.
    const Rect cutter = gel.CutterOn(1, FragmentOfSize(lane, 3100)->bandDistance);
    ASSERT_TRUE(CheckCutter(cutter, gel.Lanes(), gel.geometry, 4).CutOutAvailable());

    const CutOutResult result = CollectCutOut(lane, 1, cutter, gel.geometry, gel.samples);
    ASSERT_EQ(result.outcome, CutOutOutcome::Stored);
    // Sample indexes start at 1, so the first stored sample sits at samples[1].
    EXPECT_EQ(result.sampleIndex, 1);
    EXPECT_EQ(gel.samples.sampleCount, 1);
    const Sample& sample = gel.samples.samples[1];
    ASSERT_EQ(sample.pieceCount, 2);
    // Pieces are named by molecule sites: site 1 at 1000 (EcoRI), site 2 at 4000 (BamHI), site 3
    // at 7100 (EcoRI).
    EXPECT_EQ(sample.pieces[0].fromSite, 2); // 3100: sites 2 to 3
    EXPECT_EQ(sample.pieces[0].toSite, 3);
    EXPECT_EQ(sample.pieces[1].fromSite, 1); // 3000: sites 1 to 2
    EXPECT_EQ(sample.pieces[1].toSite, 2);
    EXPECT_FALSE(sample.pieces[0].circular || sample.pieces[1].circular);
    // Only the two bands under the cutter lose their marks; 5400 and 1000 stay cuttable.
    EXPECT_EQ(Cuttable(lane), (std::vector<bool> { true, false, false, true }));

    // A band cut once cannot be cut again.
    EXPECT_TRUE(CheckCutter(cutter, gel.Lanes(), gel.geometry, 4).nothingCuttable);
    EXPECT_EQ(
        CollectCutOut(lane, 1, cutter, gel.geometry, gel.samples).outcome, CutOutOutcome::NothingUnderCutter);
    EXPECT_EQ(gel.samples.sampleCount, 1);

    // The stored sample holds the DNA of both bands.
    const Lane& uncut = gel.Load(2, {}, false, 1);
    // Loading stored sample 1 with no enzyme gives both pieces back as separate bands.
    EXPECT_EQ(Sizes(uncut), (std::vector<int32_t> { 3100, 3000 }));
    const Lane& cut = gel.Load(3, { kBamHI }, false, 1);
    // BamHI's only site, 4000, is an end of both pieces (4000 to 7100 and 1000 to 4000), so
    // neither is cut.
    EXPECT_EQ(Sizes(cut), (std::vector<int32_t> { 3100, 3000 })) << "no BamHI site inside either piece";
}

TEST(CutOut, SixCoMigratingBandsGiveFivePiecesAndAllLoseTheirMarks) {
    TestGel gel { kCloseBands, 5 };
    Lane& lane = gel.lanes[2];
    gel.lanes[2].loaded = true;
    // Six fragments all at band distance 150, each spanning sites k to k+1, so all lie under the
    // same cutter.
    for (int32_t k = 0; k < 6; ++k) lane.fragments.push_back({ k, k + 1, 2000, 150, true });
    lane.fragments.push_back({ 0, 4, 12500, 40, true }); // elsewhere on the lane
    const Rect cutter = gel.CutterOn(2, 150);

    const CutOutResult result = CollectCutOut(lane, 2, cutter, gel.geometry, gel.samples);
    ASSERT_EQ(result.outcome, CutOutOutcome::Stored);
    const Sample& sample = gel.samples.samples[result.sampleIndex];
    // A sample holds at most kMaxPieces pieces; the extra band is left out of it.
    ASSERT_EQ(sample.pieceCount, kMaxPieces);
    for (int32_t p = 0; p < kMaxPieces; ++p) {
        EXPECT_EQ(sample.pieces[p].fromSite, p) << "pieces in list order";
        EXPECT_EQ(sample.pieces[p].toSite, p + 1);
    }
    // Every band under the cutter loses its mark, including the one not stored, so it cannot be
    // cut again later.
    EXPECT_EQ(Cuttable(lane), (std::vector<bool> { false, false, false, false, false, false, true }))
        << "the sixth band is gone too; the band elsewhere stays";
}

// A cut-out circle is stored as a circular piece, and cutting it at one site gives one linear band
// of the full 12500.
TEST(CutOut, TheUncutCircleGivesACircularSampleThatOneSiteOpensToFullLength) {
    TestGel gel { kCircle, 4 };
    const Lane& lane = gel.Load(1, {});
    ASSERT_TRUE(lane.uncutCircular);
    ASSERT_EQ(lane.fragments.size(), 1u);
    const Rect cutter = gel.CutterOn(1, lane.fragments[0].bandDistance);
    ASSERT_TRUE(CheckCutter(cutter, gel.Lanes(), gel.geometry, 4).CutOutAvailable());

    ASSERT_EQ(
        CollectCutOut(gel.lanes[1], 1, cutter, gel.geometry, gel.samples).outcome, CutOutOutcome::Stored);
    const Sample& sample = gel.samples.samples[1];
    ASSERT_EQ(sample.pieceCount, 1);
    EXPECT_TRUE(sample.pieces[0].circular);

    const Lane& opened = gel.Load(2, { kBamHI }, false, 1);
    EXPECT_EQ(Sizes(opened), (std::vector<int32_t> { 12500 }));
    EXPECT_FALSE(opened.uncutCircular);
    const Lane& again = gel.Load(3, {}, false, 1);
    EXPECT_TRUE(again.uncutCircular) << "left uncut it is still a circle";
}

TEST(CutOut, OnlyTheFirstPieceOfAnUncutCircleOrPartialLaneIsCircular) {
    Lane lane;
    // Three fragments; the cases below change only the lane's flags.
    for (int32_t k = 0; k < 3; ++k) lane.fragments.push_back({ k, k + 1, 1000, 100, true });
    struct Case {
        bool uncutCircular, partial, firstCircular;
    };
    for (const Case& c :
        { Case { false, false, false }, Case { true, false, true }, Case { false, true, true } }) {
        lane.uncutCircular = c.uncutCircular;
        lane.partial = c.partial;
        // The indexes pick which lane fragments become pieces, in that order.
        const Sample sample = SampleFromFragments(lane, { 0, 1, 2 });
        ASSERT_EQ(sample.pieceCount, 3);
        EXPECT_EQ(sample.pieces[0].circular, c.firstCircular);
        EXPECT_FALSE(sample.pieces[1].circular || sample.pieces[2].circular);
    }
}

// Stored samples stop at 19: at 19 the cut-out is refused and changes nothing; at 18 it stores at
// index 19.
TEST(CutOut, NineteenSamplesAreTheLimitAndNothingIsCutBeyondIt) {
    TestGel gel { kCloseBands, 4 };
    Lane& lane = gel.Load(1, { kEcoRI, kBamHI });
    const Rect cutter = gel.CutterOn(1, FragmentOfSize(lane, 5400)->bandDistance);

    gel.samples.sampleCount = 19;
    const std::vector<bool> before = Cuttable(lane);
    EXPECT_EQ(
        CollectCutOut(lane, 1, cutter, gel.geometry, gel.samples).outcome, CutOutOutcome::NoMoreSamples);
    EXPECT_EQ(gel.samples.sampleCount, 19);
    EXPECT_EQ(Cuttable(lane), before) << "the bands keep their marks";

    gel.samples.sampleCount = 18;
    const CutOutResult last = CollectCutOut(lane, 1, cutter, gel.geometry, gel.samples);
    EXPECT_EQ(last.outcome, CutOutOutcome::Stored);
    EXPECT_EQ(last.sampleIndex, 19);
    EXPECT_EQ(gel.samples.sampleCount, 19);
}

// A label is the gel number, a dot and the cut number, with no padding, up to the largest int32_t.
TEST(SampleNaming, LabelIsGelDotCutInPlainDecimal) {
    struct Case {
        int32_t gel, cut;
        const char* label;
    };
    for (const Case& c :
        { Case { 1, 1, "1.1" }, Case { 1, 2, "1.2" }, Case { 2, 1, "2.1" }, Case { 9, 10, "9.10" },
            Case { 10, 9, "10.9" }, Case { 99, 99, "99.99" }, Case { 100, 1, "100.1" },
            Case { 123, 4, "123.4" }, Case { 7, 100, "7.100" }, Case { 2147483647, 1, "2147483647.1" } })
        EXPECT_EQ(SampleLabel(c.gel, c.cut), c.label);
}

// SampleNameFromField keeps at most 20 UTF-8 characters, not bytes, and never cuts a multi-byte
// character in half. An empty or all-space field falls back to the label; leading spaces are kept
// as typed.
TEST(SampleNaming, NamesKeepTwentyCharactersAndNeverSplitOne) {
    const std::string lambda = "\xce\xbb"; // two bytes
    const std::string note = "\xf0\x9f\x8e\xb5"; // four bytes
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string field;
        std::string name;
    };
    const Case cases[] = {
        { "label kept", "1.1", "1.1" },
        { "edited", "EcoRI 3.5 kb", "EcoRI 3.5 kb" },
        { "exactly twenty", std::string(20, 'x'), std::string(20, 'x') },
        { "cut at twenty", std::string(25, 'x'), std::string(20, 'x') },
        { "two-byte characters counted once", repeat(lambda, 25), repeat(lambda, 20) },
        { "a four-byte twentieth character is kept whole", std::string(19, 'a') + note + "b",
            std::string(19, 'a') + note },
        { "a four-byte twenty-first character is left out", std::string(20, 'a') + note,
            std::string(20, 'a') },
        { "emptied field keeps the label", "", "1.1" },
        { "spaces only keep the label", "   ", "1.1" },
        { "leading spaces are the student's", "  x", "  x" },
    };
    for (const Case& c : cases) EXPECT_EQ(SampleNameFromField(c.field, "1.1"), c.name) << c.what;
    // Lane text is capped the same way at 30 characters.
    EXPECT_EQ(LaneText(repeat(lambda, 31)), repeat(lambda, 30)) << "lane names count characters too";
}

// A sample cut from whole DNA starts with 0 uses; one cut from any other lane DNA starts with 1,
// so it can be loaded one time fewer.
TEST(SampleNaming, NewSampleTakesItsLabelAndUsesFromTheLane) {
    Sample sample;
    NameNewSample(sample, "1.1", "Whole DNA", "Whole DNA");
    EXPECT_EQ(sample.name, "1.1");
    EXPECT_EQ(sample.uses, 0);
    NameNewSample(sample, "2.1", "1.1", "Whole DNA");
    EXPECT_EQ(sample.name, "2.1");
    EXPECT_EQ(sample.uses, 1);
    EXPECT_EQ(InitialUses("Whole DNA ", "Whole DNA"), 1) << "only the exact name is the whole molecule";
}

// Loads a stored sample the way Cut DNA does: a used-up sample loads nothing.
bool LoadFromList(SampleTable& table, int32_t listChoice) {
    const SampleChoice choice = ChooseFromSampleList(listChoice, table);
    if (choice.kind != SampleChoiceKind::Sample) return false;
    table.samples[choice.sampleIndex].uses += 1;
    return true;
}

// Gel 1: a band of whole DNA is cut ("1.1"); gel 2: sample 1.1 is loaded and
// a band of it cut ("2.1") next to one of whole DNA ("2.2").
TEST(SampleLifeCycle, WholeDnaCutsLoadTwiceSampleCutsOnceAndUsedUpSamplesGo) {
    TestGel gel { kCloseBands, 4 };
    int32_t gelCount = 1;
    int32_t cutCount = 0;
    // Puts the cutter on the band of the given size, stores the sample and names it from the
    // running gel and cut counters.
    auto cut = [&](int32_t laneNumber, int32_t size, const char* laneDnaName) {
        Lane& lane = gel.lanes[laneNumber];
        const Rect cutter = gel.CutterOn(laneNumber, FragmentOfSize(lane, size)->bandDistance);
        const CutOutResult result = CollectCutOut(lane, laneNumber, cutter, gel.geometry, gel.samples);
        EXPECT_EQ(result.outcome, CutOutOutcome::Stored);
        cutCount += 1;
        NameNewSample(gel.samples.samples[result.sampleIndex], SampleLabel(gelCount, cutCount), laneDnaName,
            "Whole DNA");
    };

    gel.Load(1, { kEcoRI });
    // 6100 is the stretch between the EcoRI sites at 1000 and 7100.
    cut(1, 6100, "Whole DNA"); // the DNA between the two EcoRI sites
    ASSERT_EQ(gel.samples.samples[1].name, "1.1");

    gelCount = 2;
    cutCount = 0;
    // First load of 1.1, which started at 0 uses.
    ASSERT_TRUE(LoadFromList(gel.samples, 2));
    gel.LoadAndRun(1, [] {
        PipetteLoad load;
        load.sampleIndex = 1;
        // Enzyme numbers start at 1 and the array at 0, hence kBamHI - 1.
        load.enzymes[kBamHI - 1] = true;
        return load;
    }());
    gel.Load(2, { kBamHI });
    // BamHI at 4000 splits the 1000-to-7100 piece into 3000 and 3100; the 3100 part is taken.
    cut(1, 3100, "1.1");
    // BamHI alone on the whole 12500 molecule gives 4000 and 8500.
    cut(2, 8500, "Whole DNA");
    ASSERT_EQ(gel.samples.sampleCount, 3);
    EXPECT_EQ(gel.samples.samples[2].name, "2.1");
    EXPECT_EQ(gel.samples.samples[3].name, "2.2");

    EXPECT_EQ(SampleListText(gel.samples.samples[1]), "1.1");
    EXPECT_TRUE(LoadFromList(gel.samples, 2)) << "whole-DNA cut, second load";
    EXPECT_FALSE(LoadFromList(gel.samples, 2)) << "used up";
    // A leading minus marks a used-up sample in the list.
    EXPECT_EQ(SampleListText(gel.samples.samples[1]), "-1.1");
    EXPECT_TRUE(LoadFromList(gel.samples, 3)) << "sample cut, first load";
    // 2.1 started at 1 use, so a single load used it up.
    EXPECT_EQ(ChooseFromSampleList(3, gel.samples).kind, SampleChoiceKind::UsedUp);
    EXPECT_TRUE(LoadFromList(gel.samples, 4)) << "whole-DNA cut, first load";

    // Used-up samples are removed and the rest move down, so 2.2 becomes sample 1 with its use
    // count kept.
    RemoveUsedSamples(gel.samples);
    ASSERT_EQ(gel.samples.sampleCount, 1);
    EXPECT_EQ(gel.samples.samples[1].name, "2.2");
    EXPECT_EQ(gel.samples.samples[1].uses, 1);
    EXPECT_TRUE(LoadFromList(gel.samples, 2)) << "its second load is still there";
}

} // namespace
} // namespace bandex
