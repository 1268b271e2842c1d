/*
 * Checks that a default SessionState has the values of a program never set up, then pushes
 * parameter and value pairs through ApplyParameter and tests each resulting state with a
 * predicate. All pairs act on one session in list order, so each check sees what every earlier
 * pair left behind.
 */
#include "core/numbers/parameters.h"
#include "core/session/session_state.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(SessionState, DefaultsAreThoseOfAProgramNeverSetUp) {
    SessionState session;
    EXPECT_EQ(session.SeedOffset, 583907);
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
             { parameter::kNoFragments, 1,
                 [](auto& s) {
                     // Turning kNoFragments on also switches WorkbenchGroup to the menu without
                     // the cutter; the next case, value 0, must switch both back.
                     return s.NoFragments && s.WorkbenchGroup == menu::kWorkbenchMenuWithoutCutter;
                 } },
             { parameter::kNoFragments, 0,
                 [](auto& s) { return !s.NoFragments && s.WorkbenchGroup == menu::kWorkbenchMenu; } },
             { parameter::kFullGelsOnly, 1, [](auto& s) { return s.FullGelsOnly; } },
             { parameter::kShowAnswers, 1, [](auto& s) { return s.ShowAnswers; } },
             { parameter::kShowAnswers, 2, [](auto& s) { return !s.ShowAnswers; } },
             { parameter::kNoTutorial, 1, [](auto& s) { return !s.TutorialAllowed; } },
             { parameter::kNoTrial, 1, [](auto& s) { return !s.TrialAllowed; } },
         }) {
        ApplyParameter(session, c.parameter, c.value);
        // The message names the pair, since the predicate alone cannot say which case failed.
        EXPECT_TRUE(c.holds(session)) << "parameter " << c.parameter << " = " << c.value;
    }
}

} // namespace
} // namespace bandex
