/*
 * Times actions on the wall clock and in process CPU time, leaving out any span spent under a
 * Pause guard, and gathers the times per kind of action in a LatencyRecord that also keeps the
 * slowest actions. FiguresOf turns a list of times into median, percentiles, maximum and counts
 * against the frame and limit thresholds. LatencyReport prints those figures as a table, one row
 * per kind sorted by 99th percentile, then lists the slowest actions. An action's start must come
 * before its pauses and its stop.
 */
#include "soak_latency.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bandex::soak {
namespace {

double Milliseconds(std::clock_t cpu) {
    return 1000.0 * static_cast<double>(cpu) / CLOCKS_PER_SEC;
}

// Nearest rank: rank is ceil(fraction times size), clamped to 1..size and read 1-based; with 10
// times, 0.9 gives rank 9, sorted[8], and 0.99 gives ceil(9.9) = 10, sorted[9]. The list must be
// non-empty and sorted ascending, which FiguresOf ensures.
double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// The name is padded or cut to 40 characters; the share within a frame is printed as a percentage,
// and the last two columns are the CPU 99th percentile and maximum.
std::string Row(const std::string& name, const LatencyFigures& f, const LatencyFigures& cpu) {
    char line[256];
    std::snprintf(line, sizeof line, "  %-40.40s %6lld %7.2f %7.2f %7.2f %7.2f %7.2f %% %5lld %7.2f %7.2f\n",
        name.c_str(), static_cast<long long>(f.count), f.median, f.ninetieth, f.ninetyNinth, f.maximum,
        100.0 * f.shareWithinFrame, static_cast<long long>(f.aboveLimit), cpu.ninetyNinth, cpu.maximum);
    return line;
}

} // namespace

void ActionTimer::start() {
    m_started = Clock::now();
    m_startedCpu = std::clock();
    // Clears the paused totals and the nesting depth so each action counts from zero.
    m_paused = {};
    m_pausedCpu = 0;
    m_pauses = 0;
    m_running = true;
}

ActionTime ActionTimer::stop() {
    m_running = false;
    // Both times are the span since start less what the pauses took.
    return { std::chrono::duration<double, std::milli>(Clock::now() - m_started - m_paused).count(),
        Milliseconds(std::clock() - m_startedCpu - m_pausedCpu) };
}

ActionTimer::Pause::Pause(ActionTimer& timer)
    : m_timer(timer)
    , m_from(Clock::now())
    , m_fromCpu(std::clock()) {
    // Pauses nest: this counts how many are open at once.
    ++m_timer.m_pauses;
}

ActionTimer::Pause::~Pause() {
    // Only the outermost guard adds its span, measured from its own construction, so time under
    // nested guards is taken off once.
    if (--m_timer.m_pauses > 0) return;
    m_timer.m_paused += Clock::now() - m_from;
    m_timer.m_pausedCpu += std::clock() - m_fromCpu;
}

LatencyFigures FiguresOf(std::vector<double> milliseconds) {
    LatencyFigures figures;
    // No times give default-constructed figures.
    if (milliseconds.empty()) return figures;
    std::sort(milliseconds.begin(), milliseconds.end());
    figures.count = static_cast<int64_t>(milliseconds.size());
    figures.median = Percentile(milliseconds, 0.5);
    figures.ninetieth = Percentile(milliseconds, 0.9);
    figures.ninetyNinth = Percentile(milliseconds, 0.99);
    figures.maximum = milliseconds.back();
    // upper_bound counts times up to and including the threshold, so a time equal to
    // kFrameMilliseconds is within a frame and one equal to kLimitMilliseconds is not above the
    // limit.
    const auto within = std::upper_bound(milliseconds.begin(), milliseconds.end(), kFrameMilliseconds);
    figures.shareWithinFrame
        = static_cast<double>(within - milliseconds.begin()) / static_cast<double>(milliseconds.size());
    figures.aboveLimit
        = milliseconds.end() - std::upper_bound(milliseconds.begin(), milliseconds.end(), kLimitMilliseconds);
    return figures;
}

void LatencyRecord::add(TimedAction timed) {
    Times& times = m_byKind[timed.kind];
    times.answer.push_back(timed.time.milliseconds);
    times.cpu.push_back(timed.time.cpuMilliseconds);
    const auto slower = [](const TimedAction& a, const TimedAction& b) {
        return a.time.milliseconds > b.time.milliseconds;
    };
    // m_slowest stays sorted slowest first; when full, a time not strictly slower than the last
    // kept one is dropped, and upper_bound places ties after earlier equal times.
    if (m_slowest.size() == kSlowestKept && !slower(timed, m_slowest.back())) return;
    m_slowest.insert(std::upper_bound(m_slowest.begin(), m_slowest.end(), timed, slower), std::move(timed));
    if (m_slowest.size() > kSlowestKept) m_slowest.pop_back();
}

LatencyFigures LatencyRecord::overall(Measure measure) const {
    // An empty name makes allBut leave out no kind.
    return allBut({}, measure);
}

LatencyFigures LatencyRecord::allBut(const std::string& left, Measure measure) const {
    std::vector<double> all;
    for (const auto& [kind, times] : m_byKind)
        if (left.empty() || kind != left)
            all.insert(all.end(), times.of(measure).begin(), times.of(measure).end());
    return FiguresOf(std::move(all));
}

std::map<std::string, LatencyFigures> LatencyRecord::byKind(Measure measure) const {
    std::map<std::string, LatencyFigures> figures;
    for (const auto& [kind, times] : m_byKind) figures[kind] = FiguresOf(times.of(measure));
    return figures;
}

std::string LatencyReport(const LatencyRecord& record, const std::string& apartKind) {
    std::string report = "latency, from an action's input to the end of its repaint (ms; the last two "
                         "columns: the process's CPU time for it):\n";
    char header[256];
    std::snprintf(header, sizeof header, "  %-40s %6s %7s %7s %7s %7s %9s %5s %7s %7s\n", "kind", "count",
        "median", "90th", "99th", "max", "<=16 ms", ">100", "cpu 99th", "cpu max");
    report += header;
    report += Row("every action", record.overall(), record.overall(Measure::Cpu));
    report += Row(
        "every action but " + apartKind, record.allBut(apartKind), record.allBut(apartKind, Measure::Cpu));
    const auto cpu = record.byKind(Measure::Cpu);
    std::vector<std::pair<std::string, LatencyFigures>> kinds;
    for (const auto& kind : record.byKind()) kinds.push_back(kind);
    // Stable, so kinds with equal 99th percentiles keep the map's name order; cpu.at finds every
    // kind because both maps come from the same m_byKind.
    std::stable_sort(kinds.begin(), kinds.end(),
        [](const auto& a, const auto& b) { return a.second.ninetyNinth > b.second.ninetyNinth; });
    for (const auto& [kind, figures] : kinds) report += Row(kind, figures, cpu.at(kind));
    report += "slowest actions:\n";
    for (const TimedAction& timed : record.slowest()) {
        char line[96];
        std::snprintf(line, sizeof line, "  %8.2f ms (cpu %6.2f)  action %lld, ", timed.time.milliseconds,
            timed.time.cpuMilliseconds, static_cast<long long>(timed.number));
        report += line + timed.kind + ": " + timed.action + "\n";
    }
    return report;
}

} // namespace bandex::soak
