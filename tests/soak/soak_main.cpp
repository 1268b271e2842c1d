// The long random session: `bandex_soak [actions] [seed] [failing-writes]`
// runs that many random actions (100000 by default) and prints what it did,
// how long it took, the peak memory and how quickly the program answered
// each kind of action (the distribution and the slowest actions); it stops
// at the first broken invariant, naming the seed and the action, and exits
// with 1. With a third argument the set-up lets students save and reopen
// their work, and that percentage of the program's writes fail part way.

#include "facade/application.h"
#include "soak_check.h"
#include "support/program_usage.h"

#include <QApplication>
#include <QFont>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
    return " unknown";
}

constexpr std::string_view kUsage
    = "usage: bandex_soak [ACTIONS [SEED [FAILING-WRITES]]]\n"
      "Drives Bandex headless with ACTIONS random actions (100000 by default) from\n"
      "SEED (1 by default), checking its invariants after each, and prints what\n"
      "it did and how quickly each kind of action was answered. With\n"
      "FAILING-WRITES (0 to 100) students may save, and that percentage of the\n"
      "program's writes fail part way. Exits with 1 at the first broken\n"
      "invariant, 2 for arguments it does not take.\n";

// A whole decimal number within [lowest, highest], or nothing.
std::optional<long long> NumberArgument(const char* text, long long lowest, long long highest) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != std::string(text).size() || value < lowest || value > highest) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::optional<long long> actions = argc > 1 ? NumberArgument(argv[1], 1, 1'000'000'000) : 100000;
    const std::optional<long long> seed = argc > 2 ? NumberArgument(argv[2], 0, 0xFFFFFFFF) : 1;
    const std::optional<long long> failing = argc > 3 ? NumberArgument(argv[3], 0, 100) : 0;
    if (argc > 4 || !actions || !seed || !failing) {
        std::cerr << kUsage;
        return 2;
    }
    bandex::soak::SoakOptions options;
    if (argc > 3) {
        options.savingAllowed = true;
        options.failingWritesPercent = static_cast<int>(*failing);
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setFont(QFont(bandex::DefaultFontFamily(), 9));

    const auto started = std::chrono::steady_clock::now();
    const bandex::soak::SoakOutcome outcome
        = bandex::soak::RunSoak(static_cast<uint32_t>(*seed), *actions, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto& f = outcome.figures;
    std::cout << f.actions << " actions (seed " << *seed << ") in " << seconds << " s: " << f.starts
              << " starts, " << f.modalRuns << " modal runs, " << f.messages << " messages; peak memory"
              << PeakMemory() << "\n"
              << "actions after which: a gel was poured " << f.withGel << ", the pipette was filled "
              << f.withPipetteFilled << ", a track was loaded " << f.withLoadedTrack << ", a gel had run "
              << f.withRunGel << ", a photograph was shown " << f.withPhotographShown
              << ", the map was shown " << f.withMapShown << ", a trial was on " << f.inTrial
              << ", a fragment was stored " << f.withStoredSample << ", the sizes window was open "
              << f.withSizesShown << "\n"
              << "files: " << f.writes.workFilesSaved << " work files saved, " << f.opens << " opened, "
              << f.writes.completed << " writes completed, " << f.writes.failuresInjected
              << " writes made to fail, " << f.writes.readBacks << " files read back\n"
              << bandex::soak::LatencyReport(outcome.latency, bandex::soak::kStartKind);
    if (outcome.failure) {
        std::cout << "BROKEN: " << *outcome.failure << "\n";
        return 1;
    }
    return 0;
}
