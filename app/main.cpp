// Bandex: with a sub-command it runs the instructor's command line without
// a window; otherwise it starts the workbench.

#include "command_line.h"
#include "controller/main_window_events.h"
#include "facade/application.h"

#include <iostream>

int main(int argc, char** argv) {
    if (auto status = bandex::RunCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    bandex::InstallMainWindowHandlers();
    return bandex::RunApplication(argc, argv, bandex::FormCreate);
}
