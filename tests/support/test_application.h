#pragma once

// The fixture of every headless Qt test: the program state as at load
// (ResetProgramState), the main window, a scripted interaction driver that
// answers modal windows, message boxes and file dialogs, and a quit handler
// that records instead of exiting. A test that leaves a window open besides
// the main window fails, naming the windows.

#include "facade/facade.h"
#include "facade/window_registry.h"
#include "support/scripted_interaction.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bandex::test_support {

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program as freshly started: no windows but a new main window, every
    // record reset, this test's script and quit handler installed.
    void StartProgram();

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
    // The main window's menu of this group (the action of its title); a group
    // the window has not fails the test, so that no check passes by finding
    // nothing (a menu expected hidden or disabled that does not exist).
    QAction* Menu(int32_t group);
    bool MenuShown(int32_t group);
    bool MenuEnabled(int32_t group);
    // Lets deferred deletions and posted events run.
    void ProcessEvents();
    // The numbers of the open windows besides the main window.
    static std::vector<int32_t> WindowsLeftOpen();

    // Runs body as an unprivileged user with the folders handed to it, in a
    // child process when the suite runs as the superuser (see
    // support/unprivileged.h), the test's TearDown and its checks included;
    // the thread pool's idle threads end first.
    void AsUnprivilegedUser(const std::vector<std::string>& folders, const std::function<void()>& body);

    // Runs body in a child process whose files may grow to `limit` bytes,
    // with SIGXFSZ at its default disposition (support/failing_writes.h),
    // the test's TearDown and its checks included; the thread pool's idle
    // threads end first. Scripted answers for body are queued inside it.
    void UnderFileSizeLimit(std::size_t limit, const std::function<void()>& body);

    ScriptedInteraction script;
    int quitRequests = 0;
};

} // namespace bandex::test_support
