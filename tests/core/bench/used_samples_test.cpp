/*
 * Checks that RemoveUsedSamples drops samples with two uses, moves the rest down in order with
 * their pieces, empties the freed places and leaves entry 0 alone. RemoveUsedSamplesExceptHeld
 * also keeps the sample the pipette holds, even when used up, and updates the held index to its
 * new place.
 */
#include "core/bench/used_samples.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

SampleTable TableOf(std::initializer_list<std::pair<const char*, int32_t>> samples) {
    SampleTable table;
    table.samples[0].pieceCount = 1;
    for (auto [name, uses] : samples) {
        Sample& s = table.samples[++table.sampleCount];
        s.name = name;
        s.uses = uses;
        s.pieceCount = 1;
        // Each piece's fromSite is the sample's starting place, so after a move it shows where the
        // sample came from.
        s.pieces[0] = { table.sampleCount, table.sampleCount + 1, false };
    }
    return table;
}

std::vector<std::string> Names(const SampleTable& table) {
    std::vector<std::string> names;
    for (int32_t s = 1; s <= table.sampleCount; ++s) names.push_back(table.samples[s].name);
    return names;
}

TEST(RemoveUsedSamples, SamplesUsedTwiceGoAndTheOthersKeepTheirOrderAndPieces) {
    SampleTable table = TableOf({ { "1.1", 2 }, { "1.2", 0 }, { "1.3", 2 }, { "1.4", 2 }, { "2.1", 1 } });
    RemoveUsedSamples(table);
    EXPECT_EQ(Names(table), (std::vector<std::string> { "1.2", "2.1" }));
    EXPECT_EQ(table.samples[2].uses, 1);
    // 2.1 started at place 5 and is now at place 2.
    EXPECT_EQ(table.samples[2].pieces[0].fromSite, 5) << "pieces move with their sample";
    EXPECT_TRUE(table.samples[3].name.empty()) << "places after the last are emptied";
    EXPECT_EQ(table.samples[0].pieceCount, 1) << "the whole molecule stays";
}

TEST(RemoveUsedSamples, NothingUsedUpOrNothingStoredChangesNothing) {
    SampleTable table = TableOf({ { "a", 0 }, { "b", 1 } });
    RemoveUsedSamples(table);
    EXPECT_EQ(Names(table), (std::vector<std::string> { "a", "b" }));
    SampleTable empty;
    RemoveUsedSamples(empty);
    EXPECT_EQ(empty.sampleCount, 0);
    SampleTable allUsed = TableOf({ { "a", 2 }, { "b", 2 } });
    RemoveUsedSamples(allUsed);
    // When every sample is used up, none remain.
    EXPECT_EQ(allUsed.sampleCount, 0);
}

TEST(RemoveUsedSamples, ASampleThePipetteHoldsStaysAndTheHoldFollowsIt) {
    struct Case {
        int32_t held;
        std::vector<std::string> left;
        int32_t heldAfter;
    };
    // 1.1 used up, 1.2 fresh, 1.3 used up (just cut for the pipette), 2.1 used once.
    const Case cases[] = {
        { 3, { "1.2", "1.3", "2.1" }, 2 }, // the held used-up sample stays, one place down
        { 4, { "1.2", "2.1" }, 2 }, // a held sample still usable moves down with the rest
        { 0, { "1.2", "2.1" }, 0 }, // nothing held
        { -1, { "1.2", "2.1" }, -1 },
    };
    // 1.1 at place 1 and 1.3 at place 3 have two uses; a held 1.3 stays and drops to place 2, a
    // held 2.1 drops from 4 to 2, and a held index of 0 or below is left unchanged.
    for (const Case& c : cases) {
        SampleTable table = TableOf({ { "1.1", 2 }, { "1.2", 0 }, { "1.3", 2 }, { "2.1", 1 } });
        int32_t held = c.held;
        RemoveUsedSamplesExceptHeld(table, held);
        EXPECT_EQ(Names(table), c.left) << c.held;
        EXPECT_EQ(held, c.heldAfter) << c.held;
        if (held > 0) {
            // fromSite still equals the held sample's starting place.
            EXPECT_EQ(table.samples[held].pieces[0].fromSite, c.held) << "its pieces came with it";
        }
    }
}

} // namespace
} // namespace bandex
