// "bandex grade" through the command line: a class's hand-ins graded as CSV
// against the class's own molecules, behind the class password, and nothing
// printed when any hand-in is damaged.

#include "command_line.h"
#include "core/bench/molecule_generation.h"
#include "core/handin/hand_in_file.h"
#include "core/identity/name_to_number.h"
#include "core/identity/password_hash.h"
#include "core/identity/setup_checksum.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bandex {
namespace {

// Captures one run of the command line: the exit status exactly as CommandLineOutcome reports it,
// and the full text written to the output and error streams.
struct Result {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// The default prompt answers with no password, so a run without --password-file has no password to
// check and must be refused.
std::optional<std::string> NoOneToAsk(std::ostream&) {
    return std::nullopt;
}

// Takes the arguments by value, puts "bandex" in front as argv[0], and runs RunCommandLine with
// string streams in place of the terminal.
Result RunBandex(std::vector<std::string> arguments, const PasswordPrompt& prompt = NoOneToAsk) {
    arguments.insert(arguments.begin(), "bandex");
    std::vector<char*> argv;
    // The pointers point into the strings of the local vector, which is not changed again before
    // RunCommandLine returns, so they stay valid for the call.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // As in main, argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const CommandLineOutcome outcome
        = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err, prompt);
    return { outcome.exitStatus, out.str(), err.str() };
}

int32_t HashOf(std::string_view password) {
    // The table and generator are built fresh on each call, so nothing carries over from one hash
    // to the next.
    PasswordTable table {};
    LaggedGenerator generator;
    return HashPassword(1, PasswordCodes(password), table, generator);
}

// A class with the password "owl" whose molecules are all circular
// (parameter 3 = 100) or all linear (0), its set-up written with its checksum.
class GradeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the test name and the process id, so tests and test processes
        // running at the same time never share files.
        dir_ = std::filesystem::temp_directory_path()
            / ("bandex_grade_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Every test starts with the right class password on disk; the file ends in a newline, as
        // a typed line would.
        password_ = Write("password.txt", "owl\n");
    }
    // Removes the directory and every file the test wrote.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_ / name;
        // Binary mode writes the "\r\n" endings and the byte-order mark in lists and setups
        // unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Writes one "S1041/i/value" line per setup value, numbered from 1 with "\r\n" endings, then a
    // "S1038/3/" line holding SetupChecksum of the values. The third value is circularPercent and
    // the last is the hash of "owl". The percentage goes into the file name, so a circular setup
    // and a linear setup can exist in the same test.
    std::string ClassSetup(int32_t circularPercent) {
        const std::array<int32_t, kSetupValueCount> values
            = { 12, 50, circularPercent, 0, 0, 0, 0, 1, 0, HashOf("owl") };
        std::string text;
        for (int32_t i = 1; i <= kSetupValueCount; ++i)
            text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\r\n";
        text += "S1038/3/" + std::to_string(SetupChecksum(values)) + "\r\n";
        return Write("setup" + std::to_string(circularPercent) + ".txt", text);
    }

    // The student's true map, as a hand-in: a circle listed from its last
    // site and run the other way round, a line from its right end.
    HandIn TrueMapTurned(int32_t circularPercent, int32_t number, const std::string& name = "") {
        // The seed is the class hash plus the student number, using WrapAdd, so each number gets
        // its own molecule in this class.
        const Molecule m
            = GenerateMoleculeFromSeed(WrapAdd(HashOf("owl"), number), { 12, 50, circularPercent, 0 });
        HandIn handIn { name, number, m.circular, m.length, {} };
        for (int32_t j = 1; j <= m.siteCount; ++j) {
            // Sites are numbered from 1. A circle is measured backwards from its last site, using
            // (from - p + length) % length. With length 1000 and the last site at 900, a site at
            // 200 becomes 700 and the last site becomes 0. A line is measured from its right end:
            // a site at 200 becomes 800.
            const int32_t from = m.circular ? m.sitePositions[m.siteCount] : m.length;
            handIn.sites.push_back({ m.siteEnzymes[j], (from - m.sitePositions[j] + m.length) % m.length });
        }
        return handIn;
    }

    Result Grade(const std::string& setup, std::vector<std::string> handIns) {
        // The command and its options go before the hand-in paths, because the command line
        // rejects options placed before "grade".
        handIns.insert(handIns.begin(), { "grade", "--setup", setup, "--password-file", password_ });
        return RunBandex(handIns);
    }

    std::filesystem::path dir_;
    std::string password_;
};

TEST_F(GradeCommand, GradesEachHandInInOrderAsCsv) {
    const std::string circles = ClassSetup(100);
    const std::string rosalind
        = Write("rosalind.txt", FormatHandIn(TrueMapTurned(100, NumberOfName("Rosalind"), "Rosalind")));
    // This hand-in has no name, so its student column is empty.
    HandIn missingOne = TrueMapTurned(100, 2124);
    // Dropping one site makes one "missed" in the CSV.
    missingOne.sites.pop_back();
    // With integer division, the length grows by a twentieth, which shows as "5.0" in the length
    // column.
    missingOne.length += missingOne.length / 20; // 5 % too long
    const std::string second = Write("2124.txt", FormatHandIn(missingOne));
    // A name that gives another number, with a comma and a leading "=": the
    // number is graded; the name is quoted, never a formula, and flagged.
    HandIn borrowed = TrueMapTurned(100, 3000, "=Lee, \"Bo\"");
    const std::string third = Write("3000.txt", FormatHandIn(borrowed));

    const Result result = Grade(circles, { rosalind, second, third });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Adds the dropped site back to get the true site count.
    const int32_t sites = static_cast<int32_t>(missingOne.sites.size()) + 1;
    // Rounds 80 × found / (found + missed) half up, with one site missed and none extra. With 5
    // sites, (640 + 5) / 10 = 64. With 6 sites, (800 + 6) / 12 = 67, from 66.67. The expected
    // score is 10 plus this share.
    const int32_t sitesShare = (160 * (sites - 1) + sites) / (2 * sites);
    // The rows come in argument order. The third name gets a leading apostrophe, its quotes are
    // doubled, and the whole field is quoted. Its note gives the number that the name itself
    // yields.
    EXPECT_EQ(result.out,
        "student,number,form,length,found,missed,extra,score,note\n"
        "Rosalind,"
            + std::to_string(NumberOfName("Rosalind")) + ",right,0.0,"
            + std::to_string(TrueMapTurned(100, NumberOfName("Rosalind")).sites.size())
            + ",0,0,100,\n"
              ",2124,right,5.0,"
            + std::to_string(sites - 1) + ",1,0," + std::to_string(10 + sitesShare)
            + ",\n"
              "\"'=Lee, \"\"Bo\"\"\",3000,right,0.0,"
            + std::to_string(borrowed.sites.size())
            + ",0,0,100,"
              "\"the name gives "
            + std::to_string(NumberOfName("=Lee, \"Bo\"")) + ", not this number\"\n");

    // A linear class: the same maps handed in are the wrong form, and a
    // line listed from its right end is found whole.
    const std::string lines = ClassSetup(0);
    // The linear molecule for 2124, listed from its right end, is expected to be found whole.
    const std::string line = Write("line.txt", FormatHandIn(TrueMapTurned(0, 2124)));
    // The second hand-in was drawn from the circular class, so in the linear class it is the wrong
    // form.
    const Result mixed = Grade(lines, { line, second });
    ASSERT_EQ(mixed.status, 0) << mixed.err;
    std::istringstream csv(mixed.out);
    std::string header, first, wrongForm;
    std::getline(csv, header);
    std::getline(csv, first);
    std::getline(csv, wrongForm);
    EXPECT_TRUE(first.starts_with(",2124,right,0.0,")) << first;
    EXPECT_TRUE(first.ends_with(",0,0,100,")) << first;
    EXPECT_TRUE(wrongForm.starts_with(",2124,wrong,")) << wrongForm;
}

TEST_F(GradeCommand, ListsAndTheToleranceChangeWhatIsGraded) {
    const std::string circles = ClassSetup(100);
    HandIn off = TrueMapTurned(100, 4321);
    // A site 600 bp out, near 5 % of the length: no turn of the whole map
    // brings it and the others within 2 % at once, 5 % takes it.
    off.sites.front().position = (off.sites.front().position + 600) % off.length;
    const std::string offPath = Write("off.txt", FormatHandIn(off));
    // The list starts with a UTF-8 byte-order mark, uses "\r\n", has a blank line and names the
    // same file twice. The expected output grades the file twice and skips the blank line.
    const std::string list = Write("list.txt", "\xEF\xBB\xBF" + offPath + "\r\n\r\n" + offPath + "\n");
    const Result byList = Grade(circles, { "@" + list });
    ASSERT_EQ(byList.status, 0) << byList.err;
    const Result strict = Grade(circles, { offPath });
    const Result loose = Grade(circles, { "--tolerance=5", offPath });
    ASSERT_EQ(loose.status, 0) << loose.err;
    const std::string header = "student,number,form,length,found,missed,extra,score,note\n";
    // One header, followed by the strict row twice.
    EXPECT_EQ(byList.out, strict.out + strict.out.substr(header.size()));
    EXPECT_NE(strict.out.find(",1,1,"), std::string::npos) << strict.out; // one missed, one extra
    EXPECT_NE(loose.out.find(",0,0,100,"), std::string::npos) << loose.out;

    // The refused values are below 0, above 25, not a number, and "nan". The separate-argument
    // form "--tolerance X" is refused here, while "--tolerance=5" is accepted above.
    for (const char* tolerance : { "-1", "25.5", "two", "nan" }) {
        const Result refused = Grade(circles, { "--tolerance", tolerance, offPath });
        EXPECT_EQ(refused.status, 2) << tolerance;
        EXPECT_EQ(refused.out, "") << tolerance;
        EXPECT_NE(refused.err.find("the tolerance must be 0 to 25 percent"), std::string::npos)
            << refused.err;
    }
}

// Any hand-in that cannot be graded stops the command before anything is
// printed, naming the file, the line and what is wrong.
TEST_F(GradeCommand, ADamagedHandInStopsEverythingWithStatusTwo) {
    const std::string circles = ClassSetup(100);
    const std::string good = Write("good.txt", FormatHandIn(TrueMapTurned(100, 2124)));
    const std::string damaged = Write("damaged.txt", "Bandex map\nNumber: 2124\nForm: oval\n");
    // The file is one byte over the size limit.
    const std::string large = Write("large.txt", std::string(kHandInFileMaxBytes + 1, '#'));
    std::filesystem::create_directories(dir_ / "folder");
    // In several rows a good hand-in comes before the bad one, yet the standard output must still
    // be empty. So no row may be printed until every hand-in has been read.
    const struct {
        const char* what;
        std::vector<std::string> handIns;
        std::string err;
    } rows[] = {
        { "a damaged line", { good, damaged },
            "the hand-in " + damaged + ", line 3: the form is \"linear\" or \"circular\", not \"oval\"" },
        { "in a list", { "@" + Write("list.txt", good + "\n" + damaged + "\n") }, damaged + ", line 3:" },
        { "too large", { large, good }, "the hand-in " + large + " is larger than 65536 bytes" },
        { "missing", { good, (dir_ / "none.txt").string() }, "none.txt does not exist" },
        { "a folder", { (dir_ / "folder").string() }, "is a folder, not a hand-in" },
        { "an empty list", { "@" + Write("empty.txt", "\n\n") }, "empty.txt names no hand-in" },
        { "none at all", {}, "no hand-in given" },
    };
    for (const auto& row : rows) {
        const Result result = Grade(circles, row.handIns);
        EXPECT_EQ(result.status, 2) << row.what;
        EXPECT_EQ(result.out, "") << row.what;
        EXPECT_NE(result.err.find(row.err), std::string::npos) << row.what << ": " << result.err;
    }
}

TEST_F(GradeCommand, TheClassPasswordGuardsTheGrades) {
    const std::string circles = ClassSetup(100);
    const std::string good = Write("good.txt", FormatHandIn(TrueMapTurned(100, 2124)));
    // There is no password file, and the default prompt gives nothing.
    const Result unasked = RunBandex({ "grade", "--setup", circles, good });
    EXPECT_EQ(unasked.status, 2);
    EXPECT_EQ(unasked.out, "");
    EXPECT_NE(unasked.err.find("for its instructor only"), std::string::npos) << unasked.err;
    const Result wrong
        = RunBandex({ "grade", "--setup", circles, "--password-file", Write("cat.txt", "cat\n"), good });
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("not the class password"), std::string::npos) << wrong.err;
    // The prompt supplies the password that the password file would otherwise give.
    const Result typed = RunBandex({ "grade", "--setup", circles, good },
        [](std::ostream&) -> std::optional<std::string> { return "owl"; });
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_TRUE(typed.out.ends_with(",0,0,100,\n")) << typed.out;
}

TEST_F(GradeCommand, HelpExplainsTheFileTheColumnsAndTheScore) {
    const Result help = RunBandex({ "grade", "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: bandex grade")) << help.out;
    for (const char* part :
        { "student,number,form,length,found,missed,extra,score,note", "80 x found / (found + missed + extra)",
            "Bandex map", "--tolerance PERCENT", "--password-file" })
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    // The top-level help must list grade among the commands.
    EXPECT_NE(RunBandex({ "--help" }).out.find("  grade "), std::string::npos);
    // An option placed before the command is refused with status 2.
    const Result misplaced = RunBandex({ "--setup", "x.txt", "grade" });
    EXPECT_EQ(misplaced.status, 2);
    EXPECT_NE(misplaced.err.find("the command grade comes first"), std::string::npos) << misplaced.err;
}

} // namespace
} // namespace bandex
