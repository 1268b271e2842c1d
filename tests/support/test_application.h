#pragma once

// The fixture of every headless Qt test: a fresh facade with the main
// window, a scripted interaction driver that answers modal windows, message
// boxes and file dialogs, and a quit handler that records instead of exiting.

#include "facade/facade.h"
#include "facade/window_registry.h"
#include "support/scripted_interaction.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace bandex::testing {

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs logic that may quit; true when it asked to quit.
    template <typename Fn> bool RunsToQuit(Fn&& fn) {
        try {
            fn();
        } catch (const ProgramQuit&) {
            return true;
        }
        return false;
    }

    FacadeWindow& MainWindow();
    QWidget* Control(int32_t window, int32_t control);
    // Lets deferred deletions and posted events run.
    void ProcessEvents();

    ScriptedInteraction script;
    int quitRequests = 0;
};

} // namespace bandex::testing
