#include "support/test_application.h"

#include "facade/application.h"
#include "facade/qt_canvas.h"

#include <QApplication>

namespace bandex::testing {

void FacadeTest::SetUp() {
    ReleaseAllWindows();
    ProcessEvents();
    ResetFacade();
    SetInteractionDriver(&script);
    SetQuitHandler([this] { ++quitRequests; });
    SetScreenSizeOverride(std::nullopt);
    InitTextTables();
    CreateMainWindow();
    InstallQtCanvasProvider();
}

void FacadeTest::TearDown() {
    for (const auto& failure : script.failures()) ADD_FAILURE() << failure;
    EXPECT_TRUE(script.allAnswersUsed()) << "some scripted answers were never asked for";
    SetInteractionDriver(nullptr);
    SetQuitHandler(nullptr);
    SetProgramHooks({});
    ReleaseAllWindows();
    ResetFacade();
    ProcessEvents();
}

FacadeWindow& FacadeTest::MainWindow() {
    return *WindowRegistry::instance().mainWindow();
}

QWidget* FacadeTest::Control(int32_t window, int32_t control) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    Component* component = found ? found->findControl(control) : nullptr;
    return component ? component->widget() : nullptr;
}

void FacadeTest::ProcessEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace bandex::testing
