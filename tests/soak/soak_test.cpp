// A short random session through the real event path, and the seeds that
// once found a fault, kept so the fault stays fixed.

#include "soak_check.h"

#include <gtest/gtest.h>
#include <iostream>

namespace bandex::soak {
namespace {

TEST(Soak, AShortRandomSessionKeepsEveryInvariant) {
    const SoakOutcome outcome = RunSoak(20261212, 3000);
    EXPECT_FALSE(outcome.failure) << *outcome.failure;
    EXPECT_EQ(outcome.figures.actions, outcome.failure ? outcome.figures.actions : 3000);
    EXPECT_GT(outcome.figures.modalRuns, 0) << "the person never saw a dialog";
}

TEST(Soak, SavingWithFailingWritesNeverLeavesADamagedFile) {
    const SoakOutcome outcome
        = RunSoak(20261213, 3000, { .savingAllowed = true, .failingWritesPercent = 25 });
    EXPECT_FALSE(outcome.failure) << *outcome.failure;
    const WriteFigures& writes = outcome.figures.writes;
    EXPECT_GT(writes.workFilesSaved, 0) << "nothing was saved";
    EXPECT_GT(writes.failuresInjected, 0) << "no write was made to fail";
    EXPECT_GT(outcome.figures.opens, 0) << "no saved work was opened";
    std::cout << "[ soak ] " << outcome.figures.actions << " actions: " << writes.workFilesSaved
              << " work files saved, " << outcome.figures.opens << " opened, " << writes.completed
              << " writes completed, " << writes.failuresInjected << " made to fail, " << writes.readBacks
              << " files read back\n";
}

} // namespace
} // namespace bandex::soak
