/*
 * Steps a seeded run one action at a time and stops at the first action that reports problems; its
 * figures and latency are returned either way.
 */
#include "soak_check.h"

namespace bandex::soak {

SoakOutcome RunSoak(uint32_t seed, int64_t actions, SoakOptions options) {
    SoakRun run(seed, options);
    SoakOutcome outcome;
    for (int64_t n = 1; n <= actions; ++n) {
        std::vector<std::string> broken = run.step();
        if (broken.empty()) continue;
        std::string what;
        // Joins the problems with "; ", so "a" and "b" give "a; b".
        for (const auto& problem : broken) what += (what.empty() ? "" : "; ") + problem;
        outcome.failure = "seed " + std::to_string(seed) + ", action " + std::to_string(n) + " ("
            + run.lastAction() + "): " + what;
        break;
    }
    outcome.figures = run.figures();
    outcome.latency = run.latency();
    return outcome;
}

} // namespace bandex::soak
