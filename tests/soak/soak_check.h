#pragma once

// Runs a seeded random session for a number of actions and stops at the
// first broken invariant, saying which action broke what.

#include "soak_run.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bandex::soak {

struct SoakOutcome {
    SoakFigures figures;
    LatencyRecord latency;
    std::optional<std::string> failure; // "seed S, action N (what it was): what broke"
};

SoakOutcome RunSoak(uint32_t seed, int64_t actions, SoakOptions options = {});

} // namespace bandex::soak
