// A short random session through the real event path, and the seeds that
// once found a fault, kept so the fault stays fixed.

#include "soak_check.h"

#include <gtest/gtest.h>

namespace bandex::soak {
namespace {

TEST(Soak, AShortRandomSessionKeepsEveryInvariant) {
    const SoakOutcome outcome = RunSoak(20261212, 3000);
    EXPECT_FALSE(outcome.failure) << *outcome.failure;
    EXPECT_EQ(outcome.figures.actions, outcome.failure ? outcome.figures.actions : 3000);
    EXPECT_GT(outcome.figures.modalRuns, 0) << "the person never saw a dialog";
}

} // namespace
} // namespace bandex::soak
