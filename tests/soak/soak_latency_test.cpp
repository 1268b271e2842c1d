// The soak's latency figures: percentiles by the nearest rank, the share
// within a frame, the count over the limit, and the slowest actions kept.

#include "soak_latency.h"

#include <gtest/gtest.h>
#include <numeric>

namespace bandex::soak {
namespace {

std::vector<double> OneTo(int last) {
    std::vector<double> values(static_cast<std::size_t>(last));
    std::iota(values.rbegin(), values.rend(), 1.0); // given slowest first: the order must not matter
    return values;
}

TEST(SoakLatency, FiguresOfADistribution) {
    struct Case {
        const char* name;
        std::vector<double> milliseconds;
        LatencyFigures expected;
    };
    const Case cases[] = {
        { "nothing timed", {}, {} },
        { "one action", { 20.5 }, { 1, 20.5, 20.5, 20.5, 20.5, 0.0, 0 } },
        { "1 to 100 ms", OneTo(100), { 100, 50, 90, 99, 100, 0.16, 0 } },
        { "1 to 200 ms", OneTo(200), { 200, 100, 180, 198, 200, 0.08, 100 } },
        { "a frame exactly is within it", { 16.0, 16.5, 100.0, 100.5 },
            { 4, 16.5, 100.5, 100.5, 100.5, 0.25, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LatencyFigures got = FiguresOf(c.milliseconds);
        EXPECT_EQ(got.count, c.expected.count);
        EXPECT_DOUBLE_EQ(got.median, c.expected.median);
        EXPECT_DOUBLE_EQ(got.ninetieth, c.expected.ninetieth);
        EXPECT_DOUBLE_EQ(got.ninetyNinth, c.expected.ninetyNinth);
        EXPECT_DOUBLE_EQ(got.maximum, c.expected.maximum);
        EXPECT_DOUBLE_EQ(got.shareWithinFrame, c.expected.shareWithinFrame);
        EXPECT_EQ(got.aboveLimit, c.expected.aboveLimit);
    }
}

TEST(SoakLatency, TheRecordKeepsKindsApartAndTheSlowestInOrder) {
    LatencyRecord record;
    for (int n = 1; n <= 15; ++n)
        record.add({ n % 2 ? "click" : "menu Run the gel", "action", n,
            { static_cast<double>((n * 7) % 15), static_cast<double>(n) } });
    EXPECT_EQ(record.overall().count, 15);
    EXPECT_DOUBLE_EQ(record.overall().maximum, 14);
    EXPECT_DOUBLE_EQ(record.overall(Measure::Cpu).maximum, 15);
    EXPECT_EQ(record.allBut("click").count, 7);
    EXPECT_DOUBLE_EQ(record.allBut("click", Measure::Cpu).maximum, 14);
    const auto kinds = record.byKind();
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds.at("click").count, 8);
    EXPECT_EQ(kinds.at("menu Run the gel").count, 7);
    EXPECT_DOUBLE_EQ(record.byKind(Measure::Cpu).at("menu Run the gel").maximum, 14);

    ASSERT_EQ(record.slowest().size(), LatencyRecord::kSlowestKept);
    for (std::size_t i = 0; i < record.slowest().size(); ++i)
        EXPECT_DOUBLE_EQ(record.slowest()[i].time.milliseconds, 14.0 - static_cast<double>(i));
    EXPECT_EQ(record.slowest().front().number, 2); // 2 * 7 = 14
    EXPECT_EQ(record.slowest().front().kind, "menu Run the gel");
}

} // namespace
} // namespace bandex::soak
