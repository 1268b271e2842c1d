#pragma once

// The soak's view of the program's writes: some are made to fail at a
// random step (opening, part way through the bytes, the final flush, the
// replacing), as a full disk would; every write that completed is kept, and
// each file is read back after every action to see that it holds exactly
// what the program last wrote there, never a damaged or half-written file.

#include "facade/file_writing.h"
#include "soak_latency.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bandex::soak {

struct WriteFigures {
    int64_t completed = 0; // writes that completed, of every kind
    int64_t workFilesSaved = 0; // of them, work files
    int64_t failuresInjected = 0; // writes made to fail
    int64_t readBacks = 0; // files read back and compared
};

class SoakWrites : public WriteFaults {
public:
    // failPercent of the writes fail at one of their steps.
    // The soak's keeping of what was written is left out of the action's time.
    SoakWrites(std::mt19937& random, int failPercent, ActionTimer& timer);

    std::optional<std::string> before(const WriteStep& step) override;
    void completed(const std::string& path, bool appended, std::span<const std::uint8_t> bytes) override;

    // Starts the next action's count of injected failures.
    void newAction() { m_failedThisAction = 0; }
    int failedThisAction() const { return m_failedThisAction; }
    // Every file written reads back as last written; a work file also opens.
    std::vector<std::string> check(int32_t seedOffset);
    const WriteFigures& figures() const { return m_figures; }

private:
    std::mt19937& m_random;
    int m_failPercent;
    ActionTimer& m_timer;
    // The step the current write fails at, chosen when it opens.
    std::optional<WriteStage> m_failAt;
    std::size_t m_failAfter = 0; // a failing run of bytes: the first run starting at or after this
    std::map<std::string, std::vector<std::uint8_t>> m_expected;
    int m_failedThisAction = 0;
    WriteFigures m_figures;
};

} // namespace bandex::soak
