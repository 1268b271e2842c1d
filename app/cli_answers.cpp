/*
 * Implements the "answers" sub-command, which prints the teacher-answers block for each named
 * student and, optionally, for one trial number. Options are parsed into AnswersOptions, then
 * checked: at least one enzyme must be shown, and there must be a student or a trial. The student
 * operands are walked twice. The first walk uses a do-nothing callback, so bad input is caught
 * before the class set-up is opened or anything is written. The second walk generates each
 * molecule and appends its block to a ChunkedOutput.
 */
#include "cli_arguments.h"
#include "cli_class_access.h"
#include "cli_commands.h"
#include "cli_students.h"
#include "core/bench/molecule_generation.h"
#include "core/files/map_text.h"
#include "core/strings/number_text.h"

#include <optional>

namespace bandex {

const std::string_view kAnswersHelp
    = "Usage: bandex answers [OPTIONS] STUDENT...\n"
      "\n"
      "Prints, for each STUDENT, the block that teacher answers mode appends to\n"
      "the answers file for that student's map (CR LF line ends). A STUDENT is a\n"
      "name or a four-digit number, as typed at the opening window; @FILE reads\n"
      "one per line from FILE. Put \"--\" before names that begin with \"-\".\n"
      "\n"
      "Only the class's instructor may see its answers: for a class set up with a\n"
      "password, the command asks for that password on the terminal (nothing is\n"
      "shown as it is typed), or reads it from --password-file FILE.\n"
      "\n"
      "Options:\n"
      "  --setup FILE      the class's set-up file (default: the one the workbench\n"
      "                    would read; without one, the program's defaults)\n"
      "  --password-file FILE  the class password, on the file's first line\n"
      "  --enzymes LIST    enzymes shown, e.g. EcoRI,BamHI or E,B (default: all)\n"
      "  --apex ENZYME     enzyme whose first site is the origin (default: the\n"
      "                    lowest-numbered shown enzyme)\n"
      "  --mirror          list the map mirrored (as after Flip)\n"
      "  --trial NUMBER    also print trial sequence NUMBER (0..32766) first;\n"
      "                    students may then be left out\n"
      "  -h, --help        show this help\n";

namespace {

constexpr std::string_view kCommand = "answers";
// The range check and its message both spell out 0..32766, so this constant and the message text
// must change together.
constexpr int32_t kHighestTrialNumber = 32766;

// Filled by ParseOptions. settings is the starting map state that every block copies, and operands
// holds the names, numbers and @FILE lists in the order they were typed.
struct AnswersOptions {
    ClassAccessOptions access;
    MapSettings settings;
    std::optional<int32_t> trialNumber;
    std::vector<std::string> operands;
};

// Parses the arguments; nothing with error set when they are wrong, and
// help set when only the help is wanted.
std::optional<AnswersOptions> ParseOptions(
    const std::vector<std::string_view>& arguments, bool& help, std::string& error) {
    AnswersOptions options;
    // Every enzyme is shown by default. A later --enzymes replaces this whole set, because
    // ParseEnzymeList clears it first.
    options.settings.shownEnzymes.fill(true);
    std::vector<CliOption> known {
        { "--mirror", false,
            [&](const std::string&, std::string&) {
                // This is a flag. TakeCliArguments rejects "--mirror=V" before this runs, so the
                // value passed in is always empty.
                options.settings.mirror = -1;
                return true;
            } },
        { "--enzymes", true,
            [&](const std::string& value, std::string& e) {
                return ParseEnzymeList(value, options.settings.shownEnzymes, e);
            } },
        { "--apex", true,
            [&](const std::string& value, std::string& e) {
                const std::optional<int32_t> apex = EnzymeNumberFromText(value);
                if (!apex) {
                    e = "unknown enzyme \"" + value + "\"";
                    return false;
                }
                options.settings.apexEnzyme = *apex;
                return true;
            } },
        { "--trial", true,
            [&](const std::string& value, std::string& e) {
                const std::optional<int32_t> trial = ParseWholeNumber(value);
                // Bounds are inclusive: "--trial 0" and "--trial 32766" are accepted, while
                // "--trial -1", "--trial 32767" and non-numbers are refused.
                if (!trial || *trial < 0 || *trial > kHighestTrialNumber) {
                    e = "the trial number must be 0..32766, not \"" + value + "\"";
                    return false;
                }
                options.trialNumber = *trial;
                return true;
            } },
    };
    // The lambdas in known capture options by reference, so they are only called inside the
    // TakeCliArguments call below, while options is alive.
    AddClassAccessOptions(known, options.access);
    // When help is asked for, TakeCliArguments returns false, so this returns nothing with help
    // set; the caller must check help before treating nothing as an error.
    if (!TakeCliArguments(arguments, known, options.operands, help, error)) return std::nullopt;
    return options;
}

// A fresh generator is built for each block, so no generator state carries from one block to the
// next. The seed is the set-up's offset plus the student (or trial) number, added through WrapAdd.
void AppendBlock(std::string& out, const ClassSetup& setup, const AnswersOptions& options, int32_t number,
    const MapTextHeader& header) {
    LaggedGenerator generator;
    const Molecule molecule
        = GenerateMoleculeFromSeed(generator, WrapAdd(setup.seedOffset, number), setup.parameters);
    // Each student starts from the chosen map options, as the map dialog does.
    MapSettings settings = options.settings;
    // The header is copied because it is passed by const reference; only the copy gets the
    // set-up's captions.
    MapTextHeader captioned = header;
    captioned.captions = setup.captions;
    AppendTeacherAnswers(out, molecule, settings, captioned);
}

} // namespace

int RunAnswersCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt) {
    bool help = false;
    std::string error;
    const std::optional<AnswersOptions> options = ParseOptions(arguments, help, error);
    // Help is checked before options, because a help request also leaves options empty.
    if (help) return WriteAll(out, kAnswersHelp) ? kExitDone : OutputFailed(err, kCommand, "help");
    if (!options) return BadInput(err, kCommand, error);

    bool anyShown = false;
    // ORs all the flags together; "--enzymes" with no usable names cannot reach here, so this
    // mainly guards an empty selection.
    for (const bool shown : options->settings.shownEnzymes) anyShown = anyShown || shown;
    if (!anyShown) return BadInput(err, kCommand, "You need to nominate at least one enzyme");
    // A trial number alone is enough; students are optional only then.
    if (options->operands.empty() && !options->trialNumber)
        return BadInput(err, kCommand, "no student given");

    // Every student is checked before the first block is written, so bad
    // input writes nothing; the lists are then read again as the blocks go
    // out, and memory stays the same however long they are.
    if (!ForEachStudent(
            options->operands, [](const StudentEntry&) { return true; }, error))
        return BadInput(err, kCommand, error);

    // The set-up, and with it the password prompt, is reached only after every argument and
    // student list has been checked.
    const std::optional<ClassSetup> setup = OpenClassSetup(options->access, prompt, err, error);
    if (!setup) return BadInput(err, kCommand, error);

    ChunkedOutput output(out);
    // The trial block goes out before any student block, and its number seeds the molecule just as
    // a student number does.
    if (options->trialNumber)
        AppendBlock(output.Text(), *setup, *options, *options->trialNumber, { true, "", 0 });
    // Flush without whole writes only once a chunk is full. Returning its result ends the walk at
    // the first failed write.
    const bool listed = ForEachStudent(
        options->operands,
        [&](const StudentEntry& student) {
            AppendBlock(output.Text(), *setup, *options, student.studentNumber,
                { false, student.studentName, student.studentNumber });
            return output.Flush();
        },
        error);
    // The remainder is written, and a failure is checked before listed. A walk stopped by a failed
    // write is therefore reported as an output failure, not as bad input.
    if (!output.Flush(true)) return OutputFailed(err, kCommand, "answers");
    // Only a list changed between its two readings gets here.
    if (!listed) return BadInput(err, kCommand, error);
    return kExitDone;
}

} // namespace bandex
