// Set-up files as labs write them: the workbench's start and the
// instructor's command line give every file the same verdict, the one check
// both use. A file either runs the class's set-up in both, or is refused in
// both with the file and what is wrong (the workbench in a message before it
// closes with status 2; values edited by hand close it without a word).

#include "command_line.h"
#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "core/bench/molecule_generation.h"
#include "core/identity/password_hash.h"
#include "core/identity/setup_checksum.h"
#include "startup_fixture.h"

#include <array>
#include <sstream>
#include <vector>

namespace bandex {
namespace {

using test_support::StartupTest;

// The hash uses slot 1 with a table and generator made for this call, not the bench's, so kClass
// can be built before any test runs.
int32_t HashOf(std::string_view password) {
    PasswordTable table {};
    LaggedGenerator generator;
    return HashPassword(1, PasswordCodes(password), table, generator);
}

// The class: 20 kb and up, every molecule circular, its own password.
const std::array<int32_t, kSetupValueCount> kClass = { 20, 50, 100, 0, 0, 0, 0, 1, 0, HashOf("owl") };

// The class's records as the set-up writes them, with this line end.
std::string ClassRecords(const std::string& end = "\n") {
    // The ten value records come first, each as S1041/index/value, and the checksum record last.
    // The line end is a parameter so the CRLF case can reuse this text.
    std::string text;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(kClass[i - 1]) + end;
    return text + "S1038/3/" + std::to_string(SetupChecksum(kClass)) + end;
}

// Only the first occurrence is replaced. The text must contain it: with none, find gives npos and
// std::string::replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// status holds the outcome's exit status; out and err hold what the command wrote to each stream.
struct CommandLineResult {
    std::optional<int> status;
    std::string out, err;
};

// `bandex answers` in this process, as the instructor types it; no one at a terminal.
CommandLineResult RunAnswers(std::vector<std::string> arguments) {
    // The program and subcommand names are put in front, so the arguments sit where the real
    // command line has them.
    arguments.insert(arguments.begin(), { "bandex", "answers" });
    std::vector<char*> argv;
    // The char pointers point into the strings of arguments, so argv is valid only while that
    // vector lives unchanged.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // argv ends with a null pointer, as a program's argv does.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const CommandLineOutcome outcome = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out,
        err, [](std::ostream&) { return std::optional<std::string>(); });
    return { outcome.exitStatus, out.str(), err.str() };
}

class SetupFileVerdicts : public StartupTest {
protected:
    // Binary mode writes the text byte for byte, with no line-end translation.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(SetupFileVerdicts, TheWorkbenchAndTheCommandLineAgreeOnEveryFile) {
    std::string anotherGroupFirst;
    // The 201 records of another group plus the class's 11 records make 212, the count quoted in
    // the refusal, which is above the 200 allowed.
    for (int i = 1; i <= 201; ++i) anotherGroupFirst += "T5000/" + std::to_string(i) + "/a page of our own\n";
    const struct {
        const char* name;
        std::string text;
        std::string problem; // empty: the class's set-up runs
        bool silent = false; // the workbench closes without a message
    } cases[] = {
        { "notes that begin with S or T", "Set up for Biology 101\nTerm 2\nSee the office\n" + ClassRecords(),
            "" },
        { "indented records",
            Replaced(Replaced(ClassRecords(), "S1041/1/", "  S1041/1/"), "S1038/3/", "\tS1038/3/"), "" },
        { "a byte-order mark and CRLF line ends", "\xEF\xBB\xBFTerm 2\r\n" + ClassRecords("\r\n"), "" },
        { "201 records of another group ahead of the class's", anotherGroupFirst + ClassRecords(),
            "holds 212 set-up records, more than the 200 Bandex can hold" },
        { "an empty password hash",
            Replaced(ClassRecords(), "S1041/10/" + std::to_string(kClass[9]), "S1041/10/"),
            "is damaged: line 10, \"S1041/10/\", holds no number for the password hash" },
        { "a password hash that is no number",
            Replaced(ClassRecords(), "S1041/10/" + std::to_string(kClass[9]), "S1041/10/owl"),
            "is damaged: line 10, \"S1041/10/owl\", holds no number for the password hash" },
        { "a damaged record", "Term 2\n" + Replaced(ClassRecords(), "S1041/3/100", "S1041/3 100"),
            "is not a set-up file: line 4, \"S1041/3 100\", is not a set-up record" },
        { "values edited by hand", Replaced(ClassRecords(), "S1041/7/0", "S1041/7/1"),
            "holds set-up values that do not match their checksum", true },
    };
    // The reference run reads an untouched copy of the class's records. Its answers are what every
    // accepted case must print.
    const std::string password = Write("password.txt", "owl\n");
    const std::string reference = Write("reference.txt", ClassRecords());
    const CommandLineResult expected
        = RunAnswers({ "--setup", reference, "--password-file", password, "1000" });
    ASSERT_EQ(expected.status, 0) << expected.err;
    // Answers without a set-up must differ from the reference, so an equal output below proves the
    // class's set-up was used.
    ASSERT_NE(expected.out, RunAnswers({ "1000" }).out) << "the class's answers are its own";

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh program state, then points the lab's set-up file at this
        // test's folder again.
        StartProgram();
        UseTestsLabSetupFile();
        script.clearMessages();
        // The window count before this case lets a refusal be shown to open no window at all.
        const std::size_t windowsRunBefore = script.modalRuns().size();
        const std::string path = UseSetupStore(c.text);
        // The command line reads the same file the workbench is about to load, so both verdicts
        // are about identical bytes.
        const CommandLineResult answers
            = RunAnswers({ "--setup", path, "--password-file", password, "1000" });
        if (c.problem.empty()) {
            // An accepted file runs through the welcome window, number 1000 and a cancelled first
            // pour, and must not quit.
            script.inWindow(window::kWelcome).pressWindow();
            script.inWindow(window::kOpening).type(control::identity::kNumber, "1000").press(kOkButton);
            script.inWindow(window::kFirstPour).press(kCancelButton);
            EXPECT_FALSE(RunsToQuit([] { FormCreate(); }));
            EXPECT_TRUE(script.messages().empty());
            // The seed offset is the tenth value, the password hash.
            EXPECT_EQ(Session().SeedOffset, kClass[9]);
            // The expected molecule comes from the hash plus the student number 1000 and the
            // class's first four values.
            const Molecule expectedMolecule = GenerateMoleculeFromSeed(kClass[9] + 1000, { 20, 50, 100, 0 });
            EXPECT_EQ(CurrentBench().molecule.sitePositions, expectedMolecule.sitePositions);
            EXPECT_TRUE(CurrentBench().molecule.circular);
            EXPECT_EQ(answers.status, 0) << answers.err;
            EXPECT_EQ(answers.out, expected.out);
            continue;
        }
        // A refused file ends FormCreate with exit status 2 before any window runs.
        EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
        EXPECT_EQ(RequestedExitStatus(), 2);
        EXPECT_EQ(script.modalRuns().size(), windowsRunBefore) << "no window before the refusal";
        EXPECT_TRUE(Strings().overrides.empty()) << "nothing of the file is left loaded";
        if (c.silent) {
            EXPECT_TRUE(script.messages().empty());
        } else {
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
            // The workbench message names the path and the problem and says the program will
            // close.
            EXPECT_EQ(script.messages()[0].text,
                "The set-up file " + path + " " + c.problem + ".  Bandex will close now.");
        }
        EXPECT_EQ(answers.status, 2);
        EXPECT_EQ(answers.out, "");
        // The command line writes the same problem to its error stream, with a lower-case "the",
        // and prints no answers.
        EXPECT_NE(answers.err.find("the set-up file " + path + " " + c.problem), std::string::npos)
            << answers.err;
    }
    // The refused cases leave quit requests counted, and the counter is cleared before the test
    // ends.
    quitRequests = 0;
}

} // namespace
} // namespace bandex
