/*
 * Implements the "digest" sub-command for one student. It checks the option combinations, opens
 * the class set-up and generates the student's molecule from the set-up's seed offset plus the
 * student number. The whole molecule becomes sample 0 and is digested into a lane with the chosen
 * enzymes. When a time and voltage are given, the lane is also run. LaneText formats the result,
 * and it is written in one WriteAll.
 */
#include "cli_arguments.h"
#include "cli_class_access.h"
#include "cli_commands.h"
#include "cli_students.h"
#include "core/bench/gel_run.h"
#include "core/bench/molecule_generation.h"
#include "core/bench/samples.h"
#include "core/strings/number_text.h"

#include <charconv>
#include <optional>

namespace bandex {

const std::string_view kDigestHelp
    = "Usage: bandex digest [OPTIONS] STUDENT\n"
      "\n"
      "Prints the gel lane a student would see after digesting the whole\n"
      "molecule: each fragment's from-site and to-site (indices in the sorted\n"
      "site table, 0 and N + 1 being the ends) and size in list order, and\n"
      "whether an uncut circle is left. STUDENT is a name or a four-digit number.\n"
      "\n"
      "Only the class's instructor may see what its students should measure: for\n"
      "a class set up with a password, the command asks for that password on the\n"
      "terminal (nothing is shown as it is typed), or reads it from\n"
      "--password-file FILE.\n"
      "\n"
      "Options:\n"
      "  --setup FILE       the class's set-up file (default: the one the workbench\n"
      "                     would read; without one, the program's defaults)\n"
      "  --password-file FILE  the class password, on the file's first line\n"
      "  --enzymes E1[,E2]  one or two enzymes (default: uncut DNA)\n"
      "  --partial          a partial digest\n"
      "  --time MIN         running time, 30..240 minutes, and with it\n"
      "  --voltage V        voltage, 25..400 volts: adds each band's distance in\n"
      "                     pixels from the slot (the gel is 360 long) at rate\n"
      "                     factor 100 + the molecule's variability\n"
      "  -h, --help         show this help\n";

namespace {

constexpr std::string_view kCommand = "digest";

struct DigestOptions {
    ClassAccessOptions access;
    // All false by default, meaning uncut DNA.
    std::array<bool, kEnzymeCount> enzymes {};
    bool partial = false;
    std::optional<int32_t> time;
    std::optional<int32_t> voltage;
    std::vector<std::string> operands;
};

// Bounds are inclusive: for the time, 30 and 240 pass and 29 fails. target is left untouched on
// failure.
bool ParseRange(const std::string& value, std::string_view what, int32_t low, int32_t high,
    std::optional<int32_t>& target, std::string& error) {
    const std::optional<int32_t> number = ParseWholeNumber(value);
    if (!number || *number < low || *number > high) {
        error = std::string(what) + " must be " + std::to_string(low) + ".." + std::to_string(high)
            + ", not \"" + value + "\"";
        return false;
    }
    target = number;
    return true;
}

std::optional<DigestOptions> ParseOptions(
    const std::vector<std::string_view>& arguments, bool& help, std::string& error) {
    DigestOptions options;
    std::vector<CliOption> known {
        { "--partial", false,
            [&](const std::string&, std::string&) {
                options.partial = true;
                return true;
            } },
        { "--enzymes", true,
            [&](const std::string& value, std::string& e) {
                return ParseEnzymeList(value, options.enzymes, e);
            } },
        { "--time", true,
            [&](const std::string& value, std::string& e) {
                return ParseRange(value, "the time", 30, 240, options.time, e);
            } },
        { "--voltage", true,
            [&](const std::string& value, std::string& e) {
                return ParseRange(value, "the voltage", 25, 400, options.voltage, e);
            } },
    };
    AddClassAccessOptions(known, options.access);
    if (!TakeCliArguments(arguments, known, options.operands, help, error)) return std::nullopt;
    return options;
}

// Right-aligns value in width columns and never truncates: 42 at width 8 is six spaces and "42".
// 24 bytes holds any int64_t, sign included.
void AppendNumber(std::string& out, int64_t value, std::size_t width) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width) out.append(width - length, ' ');
    out.append(digits, length);
}

std::string LaneText(const StudentEntry& student, const Molecule& molecule, const DigestOptions& options,
    const Lane& lane, std::optional<int64_t> rateFactor) {
    std::string text;
    // The name line appears only when a name was typed, while the number line always does.
    if (student.nameEntered) text += "Student Name:  " + student.studentName + "\n";
    text += "Student No.  " + std::to_string(student.studentNumber) + "\n";
    text += "Length = " + std::to_string(molecule.length) + "\n";
    text += molecule.circular ? "CIRCULAR\n" : "LINEAR\n";
    const std::string label = EnzymeLabel(options.enzymes, options.partial);
    text += "Digest:" + (label.empty() ? std::string(" Uncut") : label) + "\n";
    text += std::string("Uncut circular: ") + (lane.uncutCircular ? "yes" : "no") + "\n";
    if (rateFactor) {
        text += "Run: " + std::to_string(*options.time) + " min at " + std::to_string(*options.voltage)
            + " V, rate factor " + std::to_string(*rateFactor) + "\n";
    }
    text += "\n    from      to      size";
    text += rateFactor ? "  distance\n" : "\n";
    // After a run of a partial digest of a circle, the last fragment is printed with dashes
    // instead of sites. With 5 fragments, the first 4 show from and to sites and the fifth shows
    // "-".
    const std::size_t digested
        = lane.fragments.size() - (lane.partial && molecule.circular && rateFactor ? 1 : 0);
    for (std::size_t j = 0; j < lane.fragments.size(); ++j) {
        const Fragment& f = lane.fragments[j];
        if (j < digested) {
            AppendNumber(text, f.fromSite, 8);
            AppendNumber(text, f.toSite, 8);
        } else {
            text += "       -       -"; // the circles a partial digest leaves uncut
        }
        AppendNumber(text, f.size, 10);
        if (rateFactor) {
            AppendNumber(text, f.bandDistance, 10);
            // Distances that OnGel rejects are still printed, with a note.
            if (!OnGel(f.bandDistance)) text += "  off the gel";
        }
        text += "\n";
    }
    return text;
}

} // namespace

int RunDigestCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt) {
    bool help = false;
    std::string error;
    const std::optional<DigestOptions> options = ParseOptions(arguments, help, error);
    if (help) return WriteAll(out, kDigestHelp) ? kExitDone : OutputFailed(err, kCommand, "help");
    if (!options) return BadInput(err, kCommand, error);

    int ticked = 0;
    // Counts the ticked enzymes, which must number 0, 1 or 2.
    for (const bool enzyme : options->enzymes) ticked += enzyme ? 1 : 0;
    if (ticked > 2) return BadInput(err, kCommand, "No more than 2 enzymes");
    // The two values must both be given or both left out.
    if (options->time.has_value() != options->voltage.has_value())
        return BadInput(err, kCommand, "--time and --voltage go together");
    if (options->partial && ticked == 0)
        return BadInput(err, kCommand, "--partial needs the enzymes of the digest (--enzymes)");
    if (options->operands.size() != 1) return BadInput(err, kCommand, "give exactly one student");
    // Only a single student is allowed, so an "@FILE" list is refused.
    if (IsStudentList(options->operands.front())) {
        return BadInput(err, kCommand, "give one student, not a list (" + options->operands.front() + ")");
    }

    const StudentEntry student = StudentFromText(options->operands.front());
    // An incomplete entry is refused with the warning StudentFromText gave.
    if (!student.complete) {
        return BadInput(
            err, kCommand, "student \"" + options->operands.front() + "\": " + std::string(student.warning));
    }

    // The set-up and password are reached only after all the argument checks have passed.
    const std::optional<ClassSetup> setup = OpenClassSetup(options->access, prompt, err, error);
    if (!setup) return BadInput(err, kCommand, error);

    LaggedGenerator generator;
    const Molecule molecule = GenerateMoleculeFromSeed(
        generator, WrapAdd(setup->seedOffset, student.studentNumber), setup->parameters);
    SampleTable samples;
    // The digest starts from the whole molecule placed in sample slot 0.
    samples.samples[0] = WholeDnaSample(molecule);
    PipetteLoad load;
    load.enzymes = options->enzymes;
    load.partial = options->partial && ticked > 0;
    Lane lane;
    // The lane's partial flag must match the load, because LaneText reads it to decide which rows
    // lose their sites.
    lane.partial = load.partial;
    DigestIntoLane(lane, load, samples, molecule);

    std::optional<int64_t> rateFactor;
    if (options->time) {
        rateFactor = RateFactor(0, molecule.moleculeVariability);
        PrepareLaneForRun(lane, molecule);
        // The run uses time times voltage in 64 bits; at most that is 240 × 400 = 96000.
        RunLane(lane, *rateFactor, static_cast<int64_t>(*options->time) * *options->voltage);
    }
    // The options are copied so that the printed label uses the partial flag actually applied to
    // the load.
    DigestOptions shown = *options;
    shown.partial = load.partial;
    if (!WriteAll(out, LaneText(student, molecule, shown, lane, rateFactor)))
        return OutputFailed(err, kCommand, "lane");
    return kExitDone;
}

} // namespace bandex
