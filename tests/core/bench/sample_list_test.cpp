/*
 * Checks the text a sample shows in the sample list and how a list position maps back to a sample.
 * TableOf fills places from 1 with a name, a use count and one piece.
 */
#include "core/bench/sample_list.h"
#include "core/strings/indexed_strings.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

SampleTable TableOf(std::initializer_list<std::pair<const char*, int32_t>> samples) {
    SampleTable table;
    for (auto [name, uses] : samples) {
        Sample& s = table.samples[++table.sampleCount];
        s.name = name;
        s.uses = uses;
        s.pieceCount = 1;
    }
    return table;
}

TEST(SampleList, UsedUpSamplesShowADashAndTheirName) {
    const SampleTable table = TableOf({ { "1.1", 0 }, { "1.2", 1 }, { "-odd", 0 }, { "1.4", 2 } });
    IndexedStrings strings;
    InitTextTables(strings);
    // A sample goes to list position s + 1, as position 1 holds the whole DNA.
    for (int32_t s = 1; s <= table.sampleCount; ++s)
        StoreIndexedString(strings, 1032, s + 1, 0, SampleListText(table.samples[s]));
    // A sample with two uses is shown with a dash; "-odd" has no uses and keeps its own name
    // unchanged.
    EXPECT_EQ(strings.sampleList, (std::vector<std::string> { "Whole DNA", "1.1", "1.2", "-odd", "-1.4" }));

    // Used up while listed: the line is rewritten in place and stays readable.
    StoreIndexedString(strings, 1032, 3, 0, "-1.2");
    EXPECT_EQ(strings.sampleList[2], "-1.2");
}

TEST(SampleList, AChoiceNamesTheWholeDnaASampleOrAUsedUpSample) {
    const SampleTable table = TableOf({ { "1.1", 2 }, { "1.2", 1 }, { "-odd", 0 } });
    struct Case {
        int32_t listChoice;
        SampleChoiceKind kind;
        int32_t sampleIndex;
    };
    // Positions up to 1 and past the last sample give the whole DNA; position 2 is sample 1, which
    // has two uses and so counts as used up, and positions 3 and 4 are samples 2 and 3.
    for (const Case& c : { Case { 1, SampleChoiceKind::WholeDna, 0 },
             Case { 0, SampleChoiceKind::WholeDna, 0 }, Case { -3, SampleChoiceKind::WholeDna, 0 },
             Case { 2, SampleChoiceKind::UsedUp, 1 }, Case { 3, SampleChoiceKind::Sample, 2 },
             Case { 4, SampleChoiceKind::Sample, 3 }, Case { 5, SampleChoiceKind::WholeDna, 0 } }) {
        const SampleChoice choice = ChooseFromSampleList(c.listChoice, table);
        EXPECT_EQ(choice.kind, c.kind) << "list position " << c.listChoice;
        EXPECT_EQ(choice.sampleIndex, c.sampleIndex) << "list position " << c.listChoice;
    }
}

} // namespace
} // namespace bandex
