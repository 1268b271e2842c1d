#include "core/bench/molecule_generation.h"
#include "core/session/session_state.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(SessionState, DefaultsAreThoseOfAProgramNeverSetUp) {
    SessionState session;
    EXPECT_EQ(session.SeedOffset, 583907);
    EXPECT_EQ(session.SequenceLengthBase, 12000);
    EXPECT_EQ(session.MinSiteSpacing, 50);
    EXPECT_EQ(session.CircularPercent, 50);
    EXPECT_EQ(session.RunVariability, 0);
    EXPECT_FALSE(session.NoFragments);
    EXPECT_FALSE(session.FullGelsOnly);
    EXPECT_FALSE(session.ShowAnswers);
    EXPECT_TRUE(session.TutorialAllowed);
    EXPECT_EQ(session.WorkbenchGroup, menu::kWorkbenchMenu);
    EXPECT_EQ(session.FileGroup, menu::kFileMenu);
    EXPECT_TRUE(session.TrialAllowed);
    EXPECT_FALSE(session.AnswerStep);
}

TEST(SessionState, ParametersAndWhatDerivesFromThem) {
    SessionState session;
    struct Case {
        int32_t parameter, value;
        std::function<bool(const SessionState&)> holds;
    };
    for (const Case& c : std::initializer_list<Case> {
             { 1, 20, [](auto& s) { return s.SequenceLengthBase == 20000; } },
             { 1, 0, [](auto& s) { return s.SequenceLengthBase == 0; } }, // text that is no number reads 0
             // Hand-edited values: kept to the lengths molecules are built with.
             { 1, 2147484, [](auto& s) { return s.SequenceLengthBase == kMaxLengthKb * 1000; } },
             { 1, INT32_MAX, [](auto& s) { return s.SequenceLengthBase == kMaxLengthKb * 1000; } },
             { 1, -2147484, [](auto& s) { return s.SequenceLengthBase == 0; } },
             { 1, INT32_MIN, [](auto& s) { return s.SequenceLengthBase == 0; } },
             { 2, 6, [](auto& s) { return s.MinSiteSpacing == 6; } },
             { 3, 100, [](auto& s) { return s.CircularPercent == 100; } },
             { 4, 20, [](auto& s) { return s.RunVariability == 20; } },
             { 5, 1,
                 [](auto& s) {
                     return s.NoFragments && s.WorkbenchGroup == menu::kWorkbenchMenuWithoutCutter;
                 } },
             { 5, 0, [](auto& s) { return !s.NoFragments && s.WorkbenchGroup == menu::kWorkbenchMenu; } },
             { 6, 1, [](auto& s) { return s.FullGelsOnly; } },
             { 7, 1, [](auto& s) { return s.ShowAnswers; } },
             { 7, 2, [](auto& s) { return !s.ShowAnswers; } },
             { 8, 1, [](auto& s) { return !s.TutorialAllowed; } },
             { 9, 1, [](auto& s) { return !s.TrialAllowed; } },
         }) {
        ApplyParameter(session, c.parameter, c.value);
        EXPECT_TRUE(c.holds(session)) << "parameter " << c.parameter << " = " << c.value;
    }
}

} // namespace
} // namespace bandex
