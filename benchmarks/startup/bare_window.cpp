// The yardstick for Bandex's start-up: a bare Qt main window with a menu bar,
// shown as soon as the application exists. benchmarks/startup/measure_startup.sh
// starts it beside Bandex and compares the time to the first window on
// screen and the peak memory by then.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : { "&File", "&Edit", "&Workbench", "Photo", "Trial", "Help" })
        window.menuBar()->addMenu(title)->addAction("Item");
    window.resize(1100, 900); // the size Bandex gives its main window on this screen
    window.show();
    return QApplication::exec();
}
