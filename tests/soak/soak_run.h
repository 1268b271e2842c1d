#pragma once

// A long random session: a seeded person fires random menu commands, clicks,
// drags and keys at the running program through the real event path, and
// answers its dialogs at random. After each action the program's invariants
// are checked; when the person quits, the program starts again. Each action
// is timed from its input to the end of the repaint it causes (see
// soak_latency.h); the checks are not part of that time.

#include "random_interaction.h"
#include "soak_latency.h"
#include "soak_writes.h"

#include <QObject>
#include <QTemporaryDir>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class QWidget;

namespace bandex::soak {

struct SoakFigures {
    int64_t actions = 0;
    int64_t starts = 0; // the program started (again after each quit)
    int64_t modalRuns = 0;
    int64_t messages = 0;
    // How far the sessions got: actions after which each was so.
    int64_t withGel = 0;
    int64_t withPipetteFilled = 0;
    int64_t withLoadedTrack = 0;
    int64_t withRunGel = 0;
    int64_t withPhotographShown = 0;
    int64_t withMapShown = 0;
    int64_t inTrial = 0;
    int64_t withStoredSample = 0;
    int64_t withSizesShown = 0;
    // Files: work files opened, and the writes (see SoakWrites).
    int64_t opens = 0;
    WriteFigures writes;
};

// The kind of action the soak's restarts are timed as: the program's start,
// its main window built and its opening windows shown, not one action in a session.
inline constexpr const char* kStartKind = "program start";

struct SoakOptions {
    // The set-up lets students save and reopen their work (File menu 103).
    bool savingAllowed = false;
    // Percentage of the program's writes made to fail part way.
    int failingWritesPercent = 0;
};

// Counts the events the application delivers, so that a pass of the event
// loop that delivered none shows the program idle.
class EventCounter : public QObject {
public:
    int64_t count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++m_count;
        return false;
    }

private:
    int64_t m_count = 0;
};

class SoakRun {
public:
    SoakRun(uint32_t seed, SoakOptions options);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // One random action; what it broke (empty when every invariant holds).
    std::vector<std::string> step();
    // The last action, for a report.
    const std::string& lastAction() const { return m_lastAction; }
    SoakFigures figures() const;
    // How long each action took to answer.
    const LatencyRecord& latency() const { return m_latency; }

private:
    // Starts timing an action of this kind, just before its input.
    void timeInput(std::string kind);
    // Handles the events an action caused, its repaints included, until a
    // pass of the event loop delivers nothing more.
    void settleUntilIdle();
    // A key typed into a window; making the window active first is not
    // part of the action's time.
    void keyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void start();
    void act();
    void chooseMenuItem();
    void clickOnBench();
    void dragOnBench();
    void typeKey();
    void loadASlot();
    void aimCutter();
    void usePhotoWindow();
    void useSizesWindow();
    void useMapWindow();
    std::vector<std::string> brokenInvariants();
    void countReached();
    int pick(int count);

    std::mt19937 m_random;
    ActionTimer m_timer;
    QTemporaryDir m_folder;
    RandomInteraction m_interaction;
    SoakWrites m_writes;
    SoakOptions m_options;
    std::string m_setupStore; // the set-up store the program starts with; empty: none
    bool m_quitRequested = false;
    std::string m_lastAction;
    std::string m_kind; // the kind of the action being timed
    SoakFigures m_figures;
    LatencyRecord m_latency;
    EventCounter m_events;
};

} // namespace bandex::soak
