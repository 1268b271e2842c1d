/*
 * Starts the Qt program: picks a font family present on the system, creates the main window, runs
 * the start-up callback and then the event loop.
 */
#include "facade/application.h"

#include "facade/facade.h"
#include "facade/qt_canvas.h"
#include "facade/window_factory.h"
#include "facade/window_registry.h"

#include <QApplication>
#include <QFontDatabase>

namespace bandex {

const char* DefaultFontFamily() {
    // Chosen once, on the first call, which needs an existing QApplication. The returned pointer
    // stays valid because it points into a static string.
    static const std::string family = [] {
        for (const char* candidate : { "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans" })
            if (QFontDatabase::hasFamily(candidate)) return std::string(candidate);
        return QApplication::font().family().toStdString();
    }();
    return family.c_str();
}

void CreateMainWindow() {
    InstallQtCanvasProvider();
    if (WindowRegistry::instance().mainWindow()) return;
    QApplication::setFont(QFont(DefaultFontFamily(), 9));
    if (FacadeWindow* main = CreateWindow(window::kMain)) main->widget->setWindowTitle(" Bandex");
}

int RunApplication(int argc, char** argv, const std::function<void()>& formCreate) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Bandex");
    QApplication::setApplicationDisplayName("Bandex");
    // Lets the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName("org.bandex.Bandex");
    CreateMainWindow();
    if (formCreate) {
        try {
            formCreate();
        } catch (const ProgramQuit&) {
            return 0;
        }
    }
    return QApplication::exec();
}

} // namespace bandex
