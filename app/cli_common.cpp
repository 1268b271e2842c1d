#include "cli_commands.h"

namespace bandex {

const std::string_view kCommandLineHelp
    = "Usage: bandex [--setup FILE]\n"
      "       bandex setup [--setup FILE]\n"
      "       bandex COMMAND [OPTIONS] ...\n"
      "\n"
      "Without a command the workbench opens, with the class's set-up file FILE\n"
      "when one is given (otherwise the usual places are searched). \"bandex setup\"\n"
      "opens the workbench at the instructor's set-up (a class already set up asks\n"
      "for its password first).\n"
      "\n"
      "Commands for the instructor:\n"
      "  answers   print the answers-file block of each student's map\n"
      "  digest    print the gel lane a student would see for a digest\n"
      "\n"
      "They read the class's set-up as the workbench does (or the file given with\n"
      "--setup FILE). Only the instructor may run them for a class set up with a\n"
      "password: they ask for it on the terminal without showing it, or read it\n"
      "from --password-file FILE; a missing or wrong password gives status 2.\n"
      "\n"
      "\"bandex COMMAND --help\" describes each command.\n"
      "  -h, --help   show this help\n"
      "  --version    show the program's version\n"
      "\n"
      "Exit status: 0 done, 1 the output could not be written, 2 bad input\n"
      "(a message says what; nothing is printed on the standard output). The\n"
      "workbench ends with status 2 when it refuses its set-up file.\n";

const std::string_view kVersionText = "bandex " BANDEX_VERSION "\n";

bool ParseEnzymeList(std::string_view list, std::array<bool, kEnzymeCount>& enzymes, std::string& error) {
    enzymes.fill(false);
    if (list == "all" || list == "All" || list == "ALL") {
        enzymes.fill(true);
        return true;
    }
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const std::optional<int32_t> enzyme = EnzymeNumberFromText(name);
        if (!enzyme) {
            error = name.empty() ? std::string("empty enzyme name in the enzyme list")
                                 : "unknown enzyme \"" + std::string(name) + "\"";
            return false;
        }
        enzymes[*enzyme - 1] = true;
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

bool WriteAll(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

int BadInput(std::ostream& err, std::string_view command, std::string_view message) {
    err << "bandex " << command << ": " << message << "\n"
        << "Try \"bandex " << command << " --help\".\n";
    return kExitBadInput;
}

} // namespace bandex
