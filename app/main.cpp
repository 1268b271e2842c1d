// Bandex: with a sub-command it runs the instructor's command line without
// a window; otherwise it starts the workbench.

#include "command_line.h"
#include "controller/main_window_events.h"
#include "facade/application.h"
#include "facade/setup_store_file.h"

#include <iostream>
#include <string_view>

namespace {

// "--setup FILE" (or "--setup=FILE") names the set-up store to use instead of
// the usual places; false when the option lacks its file.
bool TakeSetupOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--setup=")) {
            bandex::SetSetupStoreOverride(std::string(argument.substr(8)));
        } else if (argument == "--setup") {
            if (i + 1 >= argc) return false;
            bandex::SetSetupStoreOverride(std::string(argv[++i]));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (auto status = bandex::RunCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    if (!TakeSetupOption(argc, argv)) {
        std::cerr << "bandex: --setup needs the set-up file's name\n";
        return 2;
    }
    bandex::InstallMainWindowHandlers();
    return bandex::RunApplication(argc, argv, bandex::FormCreate);
}
