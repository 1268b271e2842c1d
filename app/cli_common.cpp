/*
 * Holds the texts and helpers shared by the sub-commands: the top-level help and version,
 * enzyme-list parsing, the whole-write helper, chunked output, and the two error reporters that
 * give exit statuses 1 and 2.
 */
#include "cli_commands.h"

namespace bandex {

const std::string_view kCommandLineHelp
    = "Usage: bandex [--setup FILE]\n"
      "       bandex setup [--setup FILE]\n"
      "       bandex COMMAND [OPTIONS] ...\n"
      "\n"
      "Without a command the workbench opens, with the class's set-up file FILE\n"
      "when one is given (otherwise the usual places are searched), unless the\n"
      "lab has locked the computer's set-up to its own file. \"bandex setup\"\n"
      "opens the workbench at the instructor's set-up (a class already set up asks\n"
      "for its password first).\n"
      "\n"
      "Commands for the instructor:\n"
      "  answers   print the answers-file block of each student's map\n"
      "  digest    print the gel lane a student would see for a digest\n"
      "  grade     grade the maps students handed in, as CSV\n"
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
    // The set is cleared first, so a list replaces any earlier choice, and a failed parse leaves
    // only the names read so far set.
    enzymes.fill(false);
    if (list == "all" || list == "All" || list == "ALL") {
        enzymes.fill(true);
        return true;
    }
    // Each pass takes the text up to the next comma. "E,B" sets two entries, while "E,,B" and a
    // trailing "E," both stop at an empty name.
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const std::optional<int32_t> enzyme = EnzymeNumberFromText(name);
        if (!enzyme) {
            error = name.empty() ? std::string("empty enzyme name in the enzyme list")
                                 : "unknown enzyme \"" + std::string(name) + "\"";
            return false;
        }
        // Entries are indexed by enzyme number minus one.
        enzymes[*enzyme - 1] = true;
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

bool WriteAll(std::ostream& out, std::string_view text) {
    // A stream that takes fewer bytes than it is given fails; so does the flush.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // The stream's failure state covers both the write and the flush.
    return static_cast<bool>(out);
}

namespace {

constexpr std::size_t kWriteChunk = 1 << 16;

} // namespace

ChunkedOutput::ChunkedOutput(std::ostream& out, std::string_view start)
    : m_out(out)
    , m_text(start) {
    // The reserve leaves slack above a chunk, because a whole block is appended before Flush
    // checks the size, so the text can run past 64 KiB.
    m_text.reserve(kWriteChunk + 4096);
}

bool ChunkedOutput::Flush(bool whole) {
    if (m_failed) return false;
    // With whole, any non-empty text is written; otherwise only text of at least 65536 bytes. For
    // example, 100 bytes are kept back, while 70000 bytes go out at once.
    if (m_text.size() < (whole ? 1 : kWriteChunk)) return true;
    // The text is cleared even after a failure. From then on m_failed makes every Flush return
    // false without writing.
    m_failed = !WriteAll(m_out, m_text);
    m_text.clear();
    return !m_failed;
}

int OutputFailed(std::ostream& err, std::string_view command, std::string_view what) {
    // An empty command gives "bandex: the WHAT could not be written".
    err << "bandex" << (command.empty() ? "" : " ") << command << ": the " << what
        << " could not be written\n";
    return kExitOutputFailed;
}

int BadInput(std::ostream& err, std::string_view command, std::string_view message) {
    err << "bandex " << command << ": " << message << "\n"
        << "Try \"bandex " << command << " --help\".\n";
    return kExitBadInput;
}

} // namespace bandex
