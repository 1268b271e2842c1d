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
    EXPECT_EQ(allUsed.sampleCount, 0);
}

} // namespace
} // namespace bandex
