#pragma once

// The sub-commands of the instructor's command line. Each takes the arguments
// after its own name and returns the exit status: 0 done, 1 the output could
// not be written, 2 bad input (with a message on err and nothing on out).

#include "cli_password.h"
#include "core/bench/enzymes.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

constexpr int kExitDone = 0;
constexpr int kExitOutputFailed = 1;
constexpr int kExitBadInput = 2;

// prompt asks for the class password by hand where the class has one and
// no --password-file is given.
int RunAnswersCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt);
int RunDigestCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt);
int RunGradeCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt);

extern const std::string_view kCommandLineHelp;
extern const std::string_view kVersionText;
extern const std::string_view kAnswersHelp;
extern const std::string_view kDigestHelp;
// The grade command's help, kept with the program's texts.
std::string_view GradeHelp();

// "EcoRI,BamHI" (names in any letter case or one-letter codes) or "all";
// false with error set for an unknown or missing name.
bool ParseEnzymeList(std::string_view list, std::array<bool, kEnzymeCount>& enzymes, std::string& error);

// Writes text to out and flushes it at once; false when any of it could not
// be written (a short write, or a flush that fails, included).
bool WriteAll(std::ostream& out, std::string_view text);

// A command's output gathered in chunks of 64 KiB, each written whole with
// WriteAll: memory stays the same however long the output grows, and the
// first write that fails is remembered (nothing is written after it).
class ChunkedOutput {
public:
    explicit ChunkedOutput(std::ostream& out, std::string_view start = {});
    // What goes out next; add to it, then call Flush.
    std::string& Text() { return m_text; }
    // Writes the text once a chunk is full (or at once with whole); false once a write failed.
    bool Flush(bool whole = false);
    bool Failed() const { return m_failed; }

private:
    std::ostream& m_out;
    std::string m_text;
    bool m_failed = false;
};

// "bandex COMMAND: the WHAT could not be written" (COMMAND may be empty);
// returns kExitOutputFailed.
int OutputFailed(std::ostream& err, std::string_view command, std::string_view what);

// "bandex COMMAND: MESSAGE" and the pointer to the command's help; returns kExitBadInput.
int BadInput(std::ostream& err, std::string_view command, std::string_view message);

} // namespace bandex
