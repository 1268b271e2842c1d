/*
 * Injects random write failures into the program's writes through its fault seam and keeps what
 * each completed write left, so that after an action every file can be read back against it.
 * before() is called at each stage of a write, and its Open stage decides whether and where that
 * write fails; completed() records the bytes; check() compares every recorded file and also parses
 * work files.
 */
#include "soak_writes.h"

#include "core/files/work_file_reading.h"

#include <fstream>
#include <iterator>

namespace bandex::soak {
namespace {

// A file that cannot be opened reads back as no bytes, so a file that vanished shows in check() as
// a size mismatch.
std::vector<std::uint8_t> BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

SoakWrites::SoakWrites(std::mt19937& random, int failPercent, ActionTimer& timer)
    : m_random(random)
    , m_failPercent(failPercent)
    , m_timer(timer) { }

std::optional<std::string> SoakWrites::before(const WriteStep& step) {
    if (step.stage == WriteStage::Open) {
        m_failAt.reset();
        if (m_failPercent > 0 && std::uniform_int_distribution<int>(0, 99)(m_random) < m_failPercent) {
            constexpr WriteStage kStages[]
                = { WriteStage::Open, WriteStage::Bytes, WriteStage::Flush, WriteStage::Replace };
            m_failAt = kStages[std::uniform_int_distribution<int>(0, 3)(m_random)];
            if (step.appending && m_failAt == WriteStage::Replace)
                m_failAt = WriteStage::Flush; // nothing to replace
            m_failAfter = std::uniform_int_distribution<std::size_t>(0, step.total)(m_random);
        }
    }
    if (!m_failAt || *m_failAt != step.stage) return std::nullopt;
    // A run of bytes passes while it starts at least 64 KiB below m_failAfter: with m_failAfter
    // 100000, the run at done 0 passes (65536 <= 100000) and the run at done 65536 fails.
    if (step.stage == WriteStage::Bytes && step.done + 64 * 1024 <= m_failAfter) return std::nullopt;
    // Cleared so the later stages of the same write are not failed again.
    m_failAt.reset();
    ++m_figures.failuresInjected;
    ++m_failedThisAction;
    return "the disk is full";
}

void SoakWrites::completed(const std::string& path, bool appended, std::span<const std::uint8_t> bytes) {
    const ActionTimer::Pause keeping(m_timer);
    ++m_figures.completed;
    if (path.ends_with(".bdx")) ++m_figures.workFilesSaved;
    std::vector<std::uint8_t>& expected = m_expected[path];
    // A write that replaced the file leaves only these bytes expected; an append adds them to what
    // was there.
    if (!appended) expected.clear();
    expected.insert(expected.end(), bytes.begin(), bytes.end());
}

std::vector<std::string> SoakWrites::check(int32_t seedOffset) {
    std::vector<std::string> broken;
    for (const auto& [path, expected] : m_expected) {
        ++m_figures.readBacks;
        const std::vector<std::uint8_t> held = BytesOf(path);
        if (held != expected) {
            broken.push_back(path + " reads back " + std::to_string(held.size()) + " bytes, not the "
                + std::to_string(expected.size()) + " last written");
            continue;
        }
        if (!path.ends_with(".bdx")) continue;
        const WorkFileLoad load = ReadWorkFileBytes(held, { .seedOffset = seedOffset });
        if (!load.contents) broken.push_back(path + " was saved but does not open: " + load.problem);
    }
    return broken;
}

} // namespace bandex::soak
