// A probe for the drag loop's cost under a real X server: the workbench
// window whose bench picture starts a drag of the pipette image on a press.
// benchmarks/idle/measure_idle_cpu.sh holds the mouse button still over it
// and reads the process's CPU time.

#include "facade/application.h"
#include "facade/facade.h"
#include "facade/window_registry.h"
#include "support/program_usage.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (bandex::test_support::PrintedUsageOnRequest(argc, argv,
            "usage: drag_idle_probe\n"
            "The workbench window, whose bench picture starts a drag of the pipette on\n"
            "a press: the probe of benchmarks/idle/measure_idle_cpu.sh, which holds\n"
            "the mouse button over it under an X server; it runs until it is closed.\n"))
        return 0;
    QApplication application(argc, argv);
    bandex::CreateMainWindow();
    bandex::InitTextTables();
    bandex::ProgramHooks hooks;
    hooks.mouseDown = [](const bandex::EventSender& sender) {
        if (sender.number != bandex::control::main_window::kBenchPicture) return;
        bandex::SelectControl(bandex::window::kMain, bandex::control::main_window::kPipette);
        bandex::MoveControl(0, 0, bandex::kMoveDragControl);
        const auto& moved = bandex::Shared().MovedRect;
        std::printf("drag ended with the pipette at left %d, top %d\n", moved.left, moved.top);
        std::fflush(stdout);
    };
    bandex::SetProgramHooks(hooks);
    bandex::SelectControl(bandex::window::kMain, bandex::control::main_window::kPipette);
    bandex::MoveControl(100, 80, bandex::kMovePlace);
    bandex::ShowControl(bandex::window::kMain, bandex::control::main_window::kPipette);
    auto* main = bandex::WindowRegistry::instance().mainWindow()->widget.data();
    main->move(0, 0);
    main->resize(1000, 700);
    main->show();
    return QApplication::exec();
}
