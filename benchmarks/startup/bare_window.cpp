// The yardstick for Bandex's start-up: a bare Qt main window with a menu bar,
// shown as soon as the application exists. benchmarks/startup/measure_startup.sh
// starts it beside Bandex and compares the time to the first window on
// screen and the peak memory by then.

#include "support/program_usage.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv,
            "usage: startup_bare_window\n"
            "A bare Qt main window with a menu bar, the yardstick of\n"
            "benchmarks/startup/measure_startup.sh; it runs until it is closed.\n"))
        return 0;
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : { "&File", "&Edit", "&Workbench", "Photo", "Trial", "Help" })
        window.menuBar()->addMenu(title)->addAction("Item");
    window.resize(1100, 900); // the size Bandex gives its main window on this screen
    window.show();
    return QApplication::exec();
}
