#pragma once

// How quickly the program answers each soak action: the time from just
// before the action's input is sent to the end of the repaint it causes,
// kept by kind of action. Time the person spends answering a dialog, and
// waits the harness itself makes (a window made active before a key), are
// left out. The process's CPU time over the same span is kept beside it, so
// that a machine busy with other work shows as the difference between the
// two. A measurement only: nothing checks it against a limit.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace bandex::soak {

// One frame, the goal for most actions, and the most any action should take.
constexpr double kFrameMilliseconds = 16.0;
constexpr double kLimitMilliseconds = 100.0;

// How long an action took to answer, and the CPU time the process spent on it.
struct ActionTime {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
};

// Times one action at a time; pauses leave out what is not the program's.
class ActionTimer {
public:
    using Clock = std::chrono::steady_clock;

    // Just before the action's input is sent.
    void start();
    bool running() const { return m_running; }
    // The time since start, pauses left out; the timer stops.
    ActionTime stop();

    // Leaves the time until it goes out of the action's time; nested pauses
    // count once.
    class Pause {
    public:
        explicit Pause(ActionTimer& timer);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ActionTimer& m_timer;
        Clock::time_point m_from;
        std::clock_t m_fromCpu;
    };

private:
    Clock::time_point m_started;
    std::clock_t m_startedCpu = 0;
    Clock::duration m_paused {};
    std::clock_t m_pausedCpu = 0;
    int m_pauses = 0;
    bool m_running = false;
};

struct LatencyFigures {
    int64_t count = 0;
    double median = 0;
    double ninetieth = 0;
    double ninetyNinth = 0;
    double maximum = 0;
    double shareWithinFrame = 0; // of 1
    int64_t aboveLimit = 0;
};

// The distribution of these durations (milliseconds); percentiles by the
// nearest rank.
LatencyFigures FiguresOf(std::vector<double> milliseconds);

struct TimedAction {
    std::string kind;
    std::string action; // as the soak names it in a report
    int64_t number = 0; // the action's place in the run
    ActionTime time;
};

// Which of an action's times a distribution is of.
enum class Measure { Answer, Cpu };

class LatencyRecord {
public:
    void add(TimedAction timed);
    LatencyFigures overall(Measure measure = Measure::Answer) const;
    // Every action but those of one kind.
    LatencyFigures allBut(const std::string& kind, Measure measure = Measure::Answer) const;
    std::map<std::string, LatencyFigures> byKind(Measure measure = Measure::Answer) const;
    // The slowest actions, slowest first (at most kSlowestKept).
    const std::vector<TimedAction>& slowest() const { return m_slowest; }
    static constexpr std::size_t kSlowestKept = 10;

private:
    struct Times {
        std::vector<double> answer;
        std::vector<double> cpu;
        const std::vector<double>& of(Measure measure) const {
            return measure == Measure::Cpu ? cpu : answer;
        }
    };
    std::map<std::string, Times> m_byKind;
    std::vector<TimedAction> m_slowest;
};

// The distribution, overall, without the actions of `apartKind` (the
// program's starts, say), and by kind (slowest kinds first), and the slowest
// actions, as lines for the soak's summary.
std::string LatencyReport(const LatencyRecord& record, const std::string& apartKind);

} // namespace bandex::soak
