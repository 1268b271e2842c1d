/*
 * Sorts the arguments into a command run without a window, a help or version text, or the
 * workbench's own arguments. The first argument decides: a sub-command gets the rest, and its
 * status ends the program, while "setup" and anything else go to WindowArguments, which accepts
 * only "--setup FILE", once. Every refusal writes its message and a hint to err and ends with
 * kExitBadInput. An outcome without exitStatus lets the workbench start.
 */
#include "command_line.h"

#include "cli_arguments.h"
#include "cli_commands.h"

#include <string_view>
#include <vector>

namespace bandex {
namespace {

CommandLineOutcome Exit(int status) {
    return { status, std::nullopt };
}

CommandLineOutcome Refuse(std::ostream& err, const std::string& message) {
    err << "bandex: " << message << "\n"
        << "Try \"bandex --help\".\n";
    return Exit(kExitBadInput);
}

bool IsCommand(std::string_view argument) {
    return argument == "answers" || argument == "digest" || argument == "grade" || argument == "setup";
}

// Without a sub-command the only argument is the workbench's set-up file.
CommandLineOutcome WindowArguments(const std::vector<std::string_view>& arguments, std::ostream& err) {
    CommandLineOutcome outcome;
    CliArguments args(arguments);
    while (args.More()) {
        const std::string_view argument = args.Next();
        if (!args.IsOption()) {
            // A sub-command anywhere but first is reported as misplaced rather than as unknown.
            if (IsCommand(argument)) {
                return Refuse(err,
                    "the command " + std::string(argument) + " comes first: bandex " + std::string(argument)
                        + " [OPTIONS] ...");
            }
            return Refuse(err, "unknown command \"" + std::string(argument) + "\"");
        }
        if (argument != "--setup") return Refuse(err, "unknown option " + std::string(argument));
        std::string error;
        const std::optional<std::string> path = args.Value(argument, error);
        if (!path) return Refuse(err, error);
        if (path->empty()) return Refuse(err, "--setup needs the set-up file's name");
        // A second --setup is refused rather than letting one of them win.
        if (outcome.setupPath) return Refuse(err, "--setup is given twice");
        outcome.setupPath = *path;
    }
    return outcome;
}

} // namespace

CommandLineOutcome RunCommandLine(
    int argc, char** argv, std::ostream& out, std::ostream& err, const PasswordPrompt& prompt) {
    std::vector<std::string_view> arguments;
    // argv[0], the program's name, is skipped, and a null entry ends the list early.
    for (int i = 1; i < argc && argv != nullptr && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
    // With no arguments, the workbench starts with its usual set-up.
    if (arguments.empty()) return {};

    const std::string_view command = arguments.front();
    const std::vector<std::string_view> rest(arguments.begin() + 1, arguments.end());
    if (command == "answers") return Exit(RunAnswersCommand(rest, out, err, prompt));
    if (command == "digest") return Exit(RunDigestCommand(rest, out, err, prompt));
    if (command == "grade") return Exit(RunGradeCommand(rest, out, err, prompt));
    if (command == "setup") {
        // The workbench, opening the set-up; it takes the set-up file as the workbench does.
        CommandLineOutcome outcome = WindowArguments(rest, err);
        // openSetup is set only when WindowArguments refused nothing, so "bandex setup --setup
        // lab.txt" opens the set-up with lab.txt.
        outcome.openSetup = !outcome.exitStatus;
        return outcome;
    }
    if (command == "--help" || command == "-h" || command == "--version") {
        if (!rest.empty()) return Refuse(err, std::string(command) + " takes no other argument");
        const bool version = command == "--version";
        if (!WriteAll(out, version ? kVersionText : kCommandLineHelp))
            return Exit(OutputFailed(err, "", version ? "version" : "help"));
        return Exit(kExitDone);
    }
    // With no command, all the arguments, the first included, are the workbench's.
    return WindowArguments(arguments, err);
}

} // namespace bandex
