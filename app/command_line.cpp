#include "command_line.h"

#include "cli_commands.h"

#include <string_view>
#include <vector>

namespace bandex {

std::optional<int> RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc < 2 || argv == nullptr || argv[1] == nullptr) return std::nullopt;
    const std::string_view command = argv[1];
    std::vector<std::string_view> arguments;
    for (int i = 2; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);

    if (command == "answers") return RunAnswersCommand(arguments, out, err);
    if (command == "digest") return RunDigestCommand(arguments, out, err);
    if (command == "--help" || command == "-h") {
        out << kCommandLineHelp;
        out.flush();
        return out ? kExitDone : kExitOutputFailed;
    }
    return std::nullopt;
}

} // namespace bandex
