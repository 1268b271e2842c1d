// Bandex: with a sub-command it runs the instructor's command line without
// a window; otherwise it starts the workbench.

#include "command_line.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/dispatch/program_state.h"
#include "controller/startup/startup.h"
#include "facade/application.h"
#include "facade/file_writing.h"
#include "facade/setup_store_file.h"
#include "facade/view_settings.h"

#include <iostream>

int main(int argc, char** argv) {
    // Before anything is written: a file past the account's size limit, the
    // command line's output included, fails with a message instead of ending
    // the program unannounced.
    bandex::IgnoreFileSizeLimitSignal();
    // Every argument is decided before the windowing system starts, so a
    // mistake is reported even where no display is available.
    const bandex::CommandLineOutcome outcome = bandex::RunCommandLine(argc, argv, std::cout, std::cerr);
    if (outcome.exitStatus) return *outcome.exitStatus;
    // The state every test starts from too; the options and handlers follow.
    bandex::ResetProgramState();
    if (outcome.setupPath) bandex::SetSetupStoreOverride(*outcome.setupPath);
    bandex::AskForSetUpAtStart(outcome.openSetup);
    bandex::KeepViewSettingsForUser();
    bandex::InstallMainWindowHandlers();
    // The windowing system gets only the program's name: the arguments are ours.
    int windowArgc = argc > 0 ? 1 : 0;
    return bandex::RunApplication(windowArgc, argv, bandex::FormCreate);
}
