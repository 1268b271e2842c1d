/*
 * Sets each headless test up and tears it down around a shared window registry and program state.
 * StartProgram releases every window, lets their deletions run, resets the state, installs this
 * test's script and a quit counter, then builds a new main window. TearDown turns the script's
 * failures, any unused answers and any non-main window still open into test failures, then clears
 * everything again. The child-process wrappers call TearDown inside the child, because the child's
 * windows, script and failures end with it.
 */
#include "support/test_application.h"

#include "controller/dispatch/program_state.h"
#include "facade/application.h"
#include "support/failing_writes.h"
#include "support/unprivileged.h"

#include <QApplication>
#include <QThreadPool>
#include <unistd.h>

namespace bandex::test_support {

void FacadeTest::SetUp() {
    StartProgram();
}

void FacadeTest::StartProgram() {
    // Windows are released before ProcessEvents so that deletions they post run before the state
    // is reset and a new main window is made.
    ReleaseAllWindows();
    ProcessEvents();
    ResetProgramState();
    SetInteractionDriver(&script);
    SetQuitHandler([this] { ++quitRequests; });
    InitTextTables();
    CreateMainWindow();
}

void FacadeTest::TearDown() {
    for (const auto& failure : script.failures()) ADD_FAILURE() << failure;
    EXPECT_TRUE(script.allAnswersUsed()) << "some scripted answers were never asked for";
    const std::vector<int32_t> leftOpen = WindowsLeftOpen();
    if (!leftOpen.empty()) {
        std::string numbers;
        // Left-open windows 3 and 7 give the text "3, 7".
        for (int32_t number : leftOpen) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
        ADD_FAILURE() << "the test left window(s) " << numbers << " open; close what the test opens";
    }
    ReleaseAllWindows();
    ResetProgramState();
    ProcessEvents();
}

std::vector<int32_t> FacadeTest::WindowsLeftOpen() {
    std::vector<int32_t> numbers;
    for (const auto& window : WindowRegistry::instance().windows())
        if (!window->isMain) numbers.push_back(window->number);
    return numbers;
}

void FacadeTest::AsUnprivilegedUser(
    const std::vector<std::string>& folders, const std::function<void()>& body) {
    // Image conversion may leave worker threads waiting for more work; a
    // forked child must not count on them.
    QThreadPool::globalInstance()->waitForDone();
    // A child's state ends with it: it tears the test down itself, with
    // TearDown's checks, before it ends.
    const bool inChild = ::geteuid() == 0;
    test_support::AsUnprivilegedUser(folders, [&] {
        body();
        // When this process is not the superuser, body runs here and gtest's own TearDown follows,
        // so calling it here too would run the checks twice.
        if (inChild) TearDown();
    });
}

void FacadeTest::UnderFileSizeLimit(std::size_t limit, const std::function<void()>& body) {
    QThreadPool::globalInstance()->waitForDone();
    test_support::UnderFileSizeLimit(limit, [&] {
        body();
        // This wrapper always runs body in a child, so TearDown is always called here.
        TearDown();
    });
}

FacadeWindow& FacadeTest::MainWindow() {
    return *WindowRegistry::instance().mainWindow();
}

QAction* FacadeTest::Menu(int32_t group) {
    for (auto& c : MainWindow().components)
        if (c.kind == ControlKind::Menu && c.number == group && c.action()) return c.action();
    ADD_FAILURE() << "the main window has no menu " << group;
    return nullptr;
}

bool FacadeTest::MenuShown(int32_t group) {
    QAction* menu = Menu(group);
    return menu && menu->isVisible();
}

bool FacadeTest::MenuEnabled(int32_t group) {
    QAction* menu = Menu(group);
    return menu && menu->isEnabled();
}

QWidget* FacadeTest::Control(int32_t window, int32_t control) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    Component* component = found ? found->findControl(control) : nullptr;
    return component ? component->widget() : nullptr;
}

void FacadeTest::ProcessEvents() {
    // QApplication::processEvents does not deliver DeferredDelete events by itself, so they are
    // sent first to finish pending deleteLater calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace bandex::test_support
