#include "cli_arguments.h"
#include "cli_class_access.h"
#include "cli_commands.h"
#include "cli_lists.h"
#include "cli_students.h"
#include "core/bench/molecule_generation.h"
#include "core/handin/hand_in_file.h"
#include "core/handin/hand_in_texts.h"
#include "core/handin/map_grading.h"
#include "core/strings/number_text.h"
#include "embedded_resource.h"
#include "facade/file_reading.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace bandex {

std::string_view GradeHelp() {
    return EmbeddedResource("help/grade_command.txt");
}

namespace {

constexpr std::string_view kCommand = "grade";
constexpr std::string_view kCsvHeader = "student,number,form,length,found,missed,extra,score,note\n";

// A line of a hand-in list names a file: a path has at most a few thousand bytes.
constexpr std::size_t kHandInListLineMax = 4096;

struct GradeOptions {
    ClassAccessOptions access;
    int32_t toleranceMilliPercent = kDefaultToleranceMilliPercent;
    std::vector<std::string> operands;
};

std::optional<GradeOptions> ParseOptions(
    const std::vector<std::string_view>& arguments, bool& help, std::string& error) {
    GradeOptions options;
    std::vector<CliOption> known {
        { "--tolerance", true,
            [&](const std::string& value, std::string& e) {
                const std::optional<double> percent = ParseRealNumber(value);
                const double most = kMaxToleranceMilliPercent / 1000.0;
                if (!percent || *percent < 0 || *percent > most) {
                    e = HandInText(
                        hand_in_text::kBadTolerance, { std::to_string(static_cast<int>(most)), value });
                    return false;
                }
                options.toleranceMilliPercent = static_cast<int32_t>(std::lround(*percent * 1000));
                return true;
            } },
    };
    AddClassAccessOptions(known, options.access);
    if (!TakeCliArguments(arguments, known, options.operands, help, error)) return std::nullopt;
    return options;
}

// Calls take with the path of every hand-in of the operands, in order, a
// list "@FILE" giving the paths on its lines.
bool ForEachHandIn(const std::vector<std::string>& operands,
    const std::function<bool(const std::string&)>& take, std::string& error) {
    for (const std::string& operand : operands) {
        if (!IsStudentList(operand)) {
            if (!take(operand)) return false;
            continue;
        }
        const std::string path = operand.substr(1);
        const bool listed = ForEachListLine(
            path, HandInText(hand_in_text::kHandInList, { path }), kHandInListLineMax,
            HandInText(hand_in_text::kEmptyHandInList, { path }),
            [&](std::string_view line) { return take(std::string(line)); }, error);
        if (!listed) return false;
    }
    return true;
}

// The hand-in at path, or nothing with error saying what is wrong with it.
std::optional<HandIn> ReadHandIn(const std::string& path, std::string& error) {
    HandInParse parse = HandInFromFile(ReadRegularFile(path, kHandInFileMaxBytes));
    if (!parse.handIn) error = HandInProblemMessage(path, parse.problem);
    return std::move(parse.handIn);
}

// A CSV field: quoted when it holds a comma, a quote or a line break. A text
// that a spreadsheet would take for a formula (it starts with =, +, -, @ or
// a control character) gets a leading apostrophe, so a name handed in is
// only ever shown, never run.
void AppendCsvField(std::string& out, std::string_view text) {
    std::string field;
    if (!text.empty()
        && (std::string_view("=+-@").find(text.front()) != std::string_view::npos
            || static_cast<unsigned char>(text.front()) < 0x20))
        field += '\'';
    field += text;
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Tenths as a signed decimal with one place: -15 is "-1.5".
std::string TenthsText(int32_t tenths) {
    const int64_t magnitude = std::llabs(int64_t { tenths });
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

void AppendGradeLine(std::string& out, const HandIn& handIn, const MapGrade& grade) {
    AppendCsvField(out, handIn.studentName);
    out += ',' + std::to_string(handIn.studentNumber);
    out += grade.formRight ? ",right," : ",wrong,";
    out += TenthsText(grade.lengthErrorTenthsPercent);
    for (const int32_t count : { grade.found, grade.missed, grade.extra, grade.score })
        out += ',' + std::to_string(count);
    out += ',';
    if (!grade.nameGivesNumber) {
        AppendCsvField(
            out, HandInText(hand_in_text::kNameGivesOtherNumber, { std::to_string(grade.numberOfName) }));
    }
    out += '\n';
}

} // namespace

int RunGradeCommand(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
    const PasswordPrompt& prompt) {
    bool help = false;
    std::string error;
    const std::optional<GradeOptions> options = ParseOptions(arguments, help, error);
    if (help) return WriteAll(out, GradeHelp()) ? kExitDone : OutputFailed(err, kCommand, "help");
    if (!options) return BadInput(err, kCommand, error);
    if (options->operands.empty()) return BadInput(err, kCommand, HandInText(hand_in_text::kNoHandInGiven));

    // Every hand-in is read and checked before the first line is written, so
    // bad input writes nothing; they are then read again as the lines go
    // out, and memory stays the same however many there are.
    const auto check = [&](const std::string& path) { return ReadHandIn(path, error).has_value(); };
    if (!ForEachHandIn(options->operands, check, error)) return BadInput(err, kCommand, error);

    const std::optional<ClassSetup> setup = OpenClassSetup(options->access, prompt, err, error);
    if (!setup) return BadInput(err, kCommand, error);

    ChunkedOutput output(out, kCsvHeader);
    LaggedGenerator generator;
    const bool graded = ForEachHandIn(
        options->operands,
        [&](const std::string& path) {
            const std::optional<HandIn> handIn = ReadHandIn(path, error);
            if (!handIn) return false;
            const Molecule truth = GenerateMoleculeFromSeed(
                generator, WrapAdd(setup->seedOffset, handIn->studentNumber), setup->parameters);
            AppendGradeLine(
                output.Text(), *handIn, GradeHandIn(*handIn, truth, options->toleranceMilliPercent));
            return output.Flush();
        },
        error);
    if (!output.Flush(true)) return OutputFailed(err, kCommand, "grades");
    // Only a hand-in or list changed between its two readings gets here.
    if (!graded) return BadInput(err, kCommand, error);
    return kExitDone;
}

} // namespace bandex
