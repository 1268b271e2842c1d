#pragma once

// A person who answers every modal window, message box and file dialog at
// random: ticks boxes, picks radios and list lines, moves scroll bars, types
// into edit fields and ends the run with one of its buttons, all through the
// same events a user's clicks and keys produce. Seeded, so a run repeats.
// A window is shown and painted before the person answers it; the answering
// is left out of the action's time.

#include "facade/interaction.h"
#include "soak_latency.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace bandex::soak {

class RandomInteraction : public InteractionDriver {
public:
    RandomInteraction(std::mt19937& random, std::string folder, ActionTimer& timer);

    int runModal(FacadeWindow& window) override;
    void showMessage(MessageIcon icon, const std::string& text) override;
    // A file in the folder named for what is saved (a work file, the
    // answers, a picture), a file saved before to open, or something that
    // is not a work file; or cancels.
    std::optional<std::string> askFile(bool save, const std::string& initialName) override;
    // Prints to a PDF file in the folder, or cancels.
    bool choosePrinter(QPrinter& printer) override;
    bool confirmReplace(const std::string& path) override;

    // Starts counting afresh for the next action.
    void newAction() {
        m_runsThisAction = 0;
        m_errorsThisAction = 0;
    }
    int modalRuns() const { return m_modalRuns; }
    int messages() const { return m_messages; }
    // Error messages shown during the current action.
    int errorsThisAction() const { return m_errorsThisAction; }
    // Work files opened: the window that says so was shown.
    int opens() const { return m_opens; }
    // What went wrong in a modal run (a window that could not be ended).
    std::vector<std::string> takeProblems() { return std::exchange(m_problems, {}); }

private:
    void fiddle(FacadeWindow& window);
    // The button the person ends the run with; null: a click on the window.
    QWidget* chooseEnder(FacadeWindow& window, bool giveUp);
    bool end(FacadeWindow& window, bool giveUp);
    std::string randomText();

    std::mt19937& m_random;
    std::string m_folder;
    ActionTimer& m_timer; // where saved work files go
    std::vector<std::string> m_saved; // work files chosen for saving, to open again
    int m_runsThisAction = 0;
    int m_errorsThisAction = 0;
    int m_modalRuns = 0;
    int m_messages = 0;
    int m_opens = 0;
    std::vector<std::string> m_problems;
};

} // namespace bandex::soak
