#include "soak_latency.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bandex::soak {
namespace {

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string Row(const std::string& name, const LatencyFigures& f) {
    char line[256];
    std::snprintf(line, sizeof line, "  %-40.40s %7lld %8.2f %8.2f %8.2f %8.2f %8.2f %% %6lld\n",
        name.c_str(), static_cast<long long>(f.count), f.median, f.ninetieth, f.ninetyNinth, f.maximum,
        100.0 * f.shareWithinFrame, static_cast<long long>(f.aboveLimit));
    return line;
}

} // namespace

void ActionTimer::start() {
    m_started = Clock::now();
    m_paused = {};
    m_pauses = 0;
    m_running = true;
}

double ActionTimer::stop() {
    m_running = false;
    return std::chrono::duration<double, std::milli>(Clock::now() - m_started - m_paused).count();
}

ActionTimer::Pause::Pause(ActionTimer& timer)
    : m_timer(timer)
    , m_from(Clock::now()) {
    ++m_timer.m_pauses;
}

ActionTimer::Pause::~Pause() {
    if (--m_timer.m_pauses == 0) m_timer.m_paused += Clock::now() - m_from;
}

LatencyFigures FiguresOf(std::vector<double> milliseconds) {
    LatencyFigures figures;
    if (milliseconds.empty()) return figures;
    std::sort(milliseconds.begin(), milliseconds.end());
    figures.count = static_cast<int64_t>(milliseconds.size());
    figures.median = Percentile(milliseconds, 0.5);
    figures.ninetieth = Percentile(milliseconds, 0.9);
    figures.ninetyNinth = Percentile(milliseconds, 0.99);
    figures.maximum = milliseconds.back();
    const auto within = std::upper_bound(milliseconds.begin(), milliseconds.end(), kFrameMilliseconds);
    figures.shareWithinFrame
        = static_cast<double>(within - milliseconds.begin()) / static_cast<double>(milliseconds.size());
    figures.aboveLimit
        = milliseconds.end() - std::upper_bound(milliseconds.begin(), milliseconds.end(), kLimitMilliseconds);
    return figures;
}

void LatencyRecord::add(TimedAction timed) {
    m_byKind[timed.kind].push_back(timed.milliseconds);
    const auto slower
        = [](const TimedAction& a, const TimedAction& b) { return a.milliseconds > b.milliseconds; };
    if (m_slowest.size() == kSlowestKept && !slower(timed, m_slowest.back())) return;
    m_slowest.insert(std::upper_bound(m_slowest.begin(), m_slowest.end(), timed, slower), std::move(timed));
    if (m_slowest.size() > kSlowestKept) m_slowest.pop_back();
}

LatencyFigures LatencyRecord::overall() const {
    std::vector<double> all;
    for (const auto& [kind, times] : m_byKind) all.insert(all.end(), times.begin(), times.end());
    return FiguresOf(std::move(all));
}

std::map<std::string, LatencyFigures> LatencyRecord::byKind() const {
    std::map<std::string, LatencyFigures> figures;
    for (const auto& [kind, times] : m_byKind) figures[kind] = FiguresOf(times);
    return figures;
}

std::string LatencyReport(const LatencyRecord& record) {
    std::string report = "latency, from an action's input to the end of its repaint (ms):\n";
    char header[256];
    std::snprintf(header, sizeof header, "  %-40s %7s %8s %8s %8s %8s %10s %6s\n", "kind", "count", "median",
        "90th", "99th", "max", "<=16 ms", ">100");
    report += header;
    report += Row("every action", record.overall());
    std::vector<std::pair<std::string, LatencyFigures>> kinds;
    for (const auto& kind : record.byKind()) kinds.push_back(kind);
    std::stable_sort(kinds.begin(), kinds.end(),
        [](const auto& a, const auto& b) { return a.second.ninetyNinth > b.second.ninetyNinth; });
    for (const auto& [kind, figures] : kinds) report += Row(kind, figures);
    report += "slowest actions:\n";
    for (const TimedAction& timed : record.slowest()) {
        char line[64];
        std::snprintf(line, sizeof line, "  %8.2f ms  action %lld, ", timed.milliseconds,
            static_cast<long long>(timed.number));
        report += line + timed.kind + ": " + timed.action + "\n";
    }
    return report;
}

} // namespace bandex::soak
