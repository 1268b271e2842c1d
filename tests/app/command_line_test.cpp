/*
 * Tests bandex's command line from outside the program. Most tests run in the test process through
 * RunCommandLine, with string streams and a password prompt of the test's choosing. Where the exit
 * status, the environment, a missing display or a file size limit matter, the tests run the built
 * executable through the shell or through fork and exec. A global environment points the
 * configuration folders and the lab's set-up file at an empty folder of the process, so no set-up
 * on the machine takes part. TempDir gives each test its own folder for the lists, set-up stores
 * and password files it writes, and BadInput runs a table of wrong arguments and files, each of
 * which must end in status 2 with a message and no output. Expected answers are rebuilt here from
 * the molecule, hash and checksum functions.
 */
#include "command_line.h"
#include "core/bench/molecule_generation.h"
#include "core/files/map_text.h"
#include "core/identity/name_to_number.h"
#include "core/identity/password_hash.h"
#include "core/identity/setup_checksum.h"
#include "core/strings/setup_store_reader.h"
#include "facade/setup_store_file.h"
#include "support/student_names.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bandex {
namespace {

// status is empty when the command line hands over to the windowed program or, for the executable,
// when the process did not exit normally; setupPath and openSetup only mean something when the
// window starts.
struct Result {
    std::optional<int> status;
    std::string out;
    std::string err;
    std::optional<std::string> setupPath; // the window's set-up file, when the window starts
    bool openSetup = false; // the window starts at the instructor's set-up
};

// Nobody at a terminal: a class password is never typed.
std::optional<std::string> NoOneToAsk(std::ostream&) {
    return std::nullopt;
}

// argv[0] is the program's name, as the system gives it. The pointers point into the strings of
// the local copy, which lives until the call returns, and argv ends in a null pointer as main's
// does, with argc not counting it.
Result RunBandex(std::vector<std::string> arguments, const PasswordPrompt& prompt = NoOneToAsk) {
    arguments.insert(arguments.begin(), "bandex");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const CommandLineOutcome outcome
        = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err, prompt);
    return { outcome.exitStatus, out.str(), err.str(), outcome.setupPath, outcome.openSetup };
}

// Returns the whole file with its bytes unchanged; a file that cannot be opened reads as empty,
// which a test then sees as missing output.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The executable itself, with standard input no terminal: its status, output
// and errors. environment is given to env ("-u NAME" first, then "NAME=value").
Result RunExecutable(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
    const std::string& environment = "") {
    // Both outputs go to files in the given folder and are overwritten on each run.
    const std::filesystem::path out = folder / "out.txt";
    const std::filesystem::path err = folder / "err.txt";
    // env removes DISPLAY and WAYLAND_DISPLAY and selects the xcb platform, so a window the
    // program tried to open would find no display. environment goes in between, where env reads
    // its -u options and assignments before the program's name.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " QT_QPA_PLATFORM=xcb '"
        + BANDEX_EXECUTABLE + "'";
    // Each argument is put in single quotes, so the shell passes spaces and line breaks in it
    // unchanged.
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode; a process ended
    // by a signal leaves status empty.
    const int status = std::system(command.c_str());
    return { WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt, FileText(out),
        FileText(err), std::nullopt };
}

// The executable with its standard output going to `output` (a file, or a
// device such as /dev/full) and its errors to a pipe (no file limit applies
// to a pipe): its status, or nothing when a signal ended it, and its errors.
// With a limit, files may grow to that many bytes and the system's signal
// for a file grown past it (SIGXFSZ) is at its default, which ends a
// program that does not ignore it.
Result RunExecutableInto(
    const std::string& output, const std::vector<std::string>& arguments, std::optional<std::size_t> limit) {
    // Standard error goes through a pipe, so the message can still be read when the file limit is
    // 0.
    int errors[2];
    if (::pipe(errors) != 0) return {};
    const pid_t child = ::fork();
    // Runs in the child only; the settings made below hold for the program that execv starts.
    if (child == 0) {
        // An ignored SIGXFSZ would stay ignored across execv. The default disposition makes a
        // write past the limit end any program that does nothing about the signal, so status 1
        // shows that the program handles the failure itself.
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit) {
            rlimit limited {};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = static_cast<rlim_t>(*limit);
            if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) ::_exit(126);
        }
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        // Status 126 for a failed set-up and 127 for a failed exec keep these failures apart from
        // the program's own statuses.
        if (out < 0 || in < 0 || ::dup2(out, 1) < 0 || ::dup2(in, 0) < 0 || ::dup2(errors[1], 2) < 0)
            ::_exit(126);
        std::vector<std::string> words = arguments;
        words.insert(words.begin(), BANDEX_EXECUTABLE);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(BANDEX_EXECUTABLE, argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    Result result;
    char buffer[4096];
    // Reading to end of file before waiting keeps the child from blocking on a full pipe. End of
    // file comes once the child has closed its write end, the parent having closed its own first.
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        result.err.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(errors[0]);
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    // Adding the signal's name to err makes the expected-message check fail and show the reason.
    if (WIFSIGNALED(status)) result.err += std::string("ended by signal ") + ::strsignal(WTERMSIG(status));
    return result;
}

// The hash a class's set-up keeps for its password.
int32_t HashOf(std::string_view password) {
    // A new table and generator on each call, so no state carries over from one hash to the next.
    PasswordTable table {};
    LaggedGenerator generator;
    return HashPassword(1, PasswordCodes(password), table, generator);
}

// A set-up store of these values with their checksum, as the set-up writes it.
std::string SetupStoreText(const std::array<int32_t, kSetupValueCount>& values) {
    // One record per value, numbered from 1, then the checksum record, each ending in CR LF; a
    // first value of 12 gives S1041/1/12.
    std::string text;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\r\n";
    return text + "S1038/3/" + std::to_string(SetupChecksum(values)) + "\r\n";
}

// The block teacher answers mode writes for a student of a class.
std::string AnswersOf(int32_t seedOffset, int32_t number, const std::string& name = "",
    const MoleculeParameters& parameters = {}) {
    // The seed is the set-up's offset wrap-added to the student number. All enzymes are shown and
    // the heading is not a trial, matching what the command writes when no enzyme list is given.
    LaggedGenerator generator;
    const Molecule molecule = GenerateMoleculeFromSeed(generator, WrapAdd(seedOffset, number), parameters);
    MapSettings settings;
    settings.shownEnzymes.fill(true);
    std::string block;
    AppendTeacherAnswers(block, molecule, settings, { false, name, number });
    return block;
}

// No set-up of this machine or its user is in use: configuration folders and
// a lab's set-up file of the tests' own, empty unless a test fills them (the
// command line searches them as the workbench does).
class ConfigurationOfOurOwn : public ::testing::Environment {
public:
    // The folder is named after the process id so parallel test processes do not share it. Only
    // the folder itself is created, so the user, system and lab folders inside it start out
    // absent.
    void SetUp() override {
        folder_
            = std::filesystem::temp_directory_path() / ("bandex_cli_config_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "user").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (folder_ / "system").c_str(), 1);
        // Nor is a lab's set-up file installed on this computer.
        SetLabSetupFileOverride((folder_ / "lab" / kSetupStoreFolderName / kSetupStoreFileName).string());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

// Registered during static initialisation, so it is set up before any test runs; GoogleTest takes
// ownership of the environment.
[[maybe_unused]] const ::testing::Environment* const kConfiguration
    = ::testing::AddGlobalTestEnvironment(new ConfigurationOfOurOwn);

class TempDir : public ::testing::Test {
protected:
    // The test's name and the process id make the folder unique to this test in this process, so
    // tests and parallel runs do not share files.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path()
            / ("bandex_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_ / name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete by the time its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir_;
};

// With no command the outcome has no status, because the windowed program starts. --setup, in
// either form, only passes its file on, and nothing is printed.
TEST(CommandLine, NoArgumentsOrASetUpFileStartTheWindowedProgram) {
    const Result none = RunBandex({});
    EXPECT_EQ(none.status, std::nullopt);
    EXPECT_EQ(none.setupPath, std::nullopt);
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> { "--setup", "class.txt" }, { "--setup=class.txt" } }) {
        const Result result = RunBandex(arguments);
        EXPECT_EQ(result.status, std::nullopt) << arguments.front();
        EXPECT_EQ(result.setupPath, "class.txt");
        EXPECT_TRUE(result.out.empty() && result.err.empty());
    }
}

// The command setup asks the window to open at the instructor's set-up, with or without a set-up
// file; --setup on its own does not.
TEST(CommandLine, SetupOpensTheWindowedProgramAtTheSetUp) {
    EXPECT_FALSE(RunBandex({}).openSetup);
    EXPECT_FALSE(RunBandex({ "--setup", "class.txt" }).openSetup);
    const Result setup = RunBandex({ "setup" });
    EXPECT_EQ(setup.status, std::nullopt);
    EXPECT_TRUE(setup.openSetup);
    EXPECT_EQ(setup.setupPath, std::nullopt);
    const Result withFile = RunBandex({ "setup", "--setup", "class.txt" });
    EXPECT_EQ(withFile.status, std::nullopt);
    EXPECT_TRUE(withFile.openSetup);
    EXPECT_EQ(withFile.setupPath, "class.txt");
    EXPECT_TRUE(withFile.out.empty() && withFile.err.empty());
    EXPECT_NE(RunBandex({ "--help" }).out.find("bandex setup"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    const Result help = RunBandex({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("answers"), std::string::npos);
    EXPECT_NE(help.out.find("digest"), std::string::npos);
    EXPECT_NE(help.out.find("--setup FILE"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
    const Result version = RunBandex({ "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("bandex ")) << version.out;
    EXPECT_TRUE(version.err.empty());
}

TEST(CommandLine, SubcommandHelp) {
    for (const char* command : { "answers", "digest" }) {
        const Result help = RunBandex({ command, "--help" });
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.starts_with(std::string("Usage: bandex ") + command)) << command;
        EXPECT_TRUE(help.err.empty());
    }
}

// The name abc has number 2309. The block for the name has a Student Name line that the block for
// the number lacks, and from "Length =" on the two must match.
TEST(Answers, ANameAndItsNumberGiveTheSameMapUnderTheirOwnHeadings) {
    const Result byName = RunBandex({ "answers", "abc" });
    const Result byNumber = RunBandex({ "answers", "2309" });
    ASSERT_EQ(byName.status, 0) << byName.err;
    ASSERT_EQ(byNumber.status, 0) << byNumber.err;
    EXPECT_TRUE(
        byName.out.starts_with("\r\n\r\n$\r\nStudent Name:  abc\r\nStudent No.    2309\r\n\r\nLength ="));
    EXPECT_TRUE(byNumber.out.starts_with("\r\n\r\n$\r\nStudent No.    2309\r\n\r\nLength ="));
    const std::size_t fromName = byName.out.find("Length =");
    const std::size_t fromNumber = byNumber.out.find("Length =");
    EXPECT_EQ(byName.out.substr(fromName), byNumber.out.substr(fromNumber));
    // All twelve enzymes are listed by default.
    EXPECT_NE(byName.out.find("   XhoI        "), std::string::npos);
    EXPECT_NE(byName.out.find("   ApaI        "), std::string::npos);
}

// kStudentNames pairs each name with the number the window gives it.
TEST(Answers, NamesGiveTheNumbersOfTheirCharactersAsInTheWindow) {
    for (const auto& [name, number] : test_support::kStudentNames) {
        const Result result = RunBandex({ "answers", std::string(name) });
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(result.out.starts_with("\r\n\r\n$\r\nStudent Name:  " + std::string(name)
            + "\r\nStudent No.    " + std::to_string(number) + "\r\n"))
            << name;
    }
    // Only the first 40 characters count, as in the window's name field.
    std::string accented;
    // 39 two-byte characters, then Zoë: 42 characters in 82 bytes. The 41st and 42nd characters
    // must not change the number, and counting bytes would stop partway through the é's.
    for (int i = 0; i < 39; ++i) accented += "\u00E9";
    const Result longName = RunBandex({ "answers", accented + "Zo\u00EB" });
    EXPECT_NE(longName.out.find("Student No.    8549\r\n"), std::string::npos) << longName.out.substr(0, 200);
}

// Only the chosen enzymes, given by their short forms, appear in the table; the Total line stays.
TEST(Answers, TheEnzymeListLimitsTheSitesAndTheTable) {
    const Result result = RunBandex({ "answers", "1000", "--enzymes", "E,B" });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("   BamHI       "), std::string::npos);
    EXPECT_NE(result.out.find("   EcoRI       "), std::string::npos);
    EXPECT_EQ(result.out.find("ApaI"), std::string::npos);
    EXPECT_EQ(result.out.find("XhoI"), std::string::npos);
    EXPECT_NE(result.out.find("   Total       "), std::string::npos);
}

TEST(Answers, TheApexEnzymeSetsTheOriginOfACircle) {
    // "abc" (2309) has a circular molecule under the default set-up.
    const Result byDefault = RunBandex({ "answers", "abc" });
    const Result byApex = RunBandex({ "answers", "abc", "--apex", "BamHI" });
    // Site lines pad the position to 12 columns, so the origin reads as eleven spaces and 0,
    // followed by its enzyme.
    ASSERT_NE(byDefault.out.find("CIRCULAR\r\n\r\n           0   ApaI\r\n"), std::string::npos);
    EXPECT_NE(byApex.out.find("CIRCULAR\r\n\r\n           0   BamHI\r\n"), std::string::npos);
}

TEST_F(TempDir, StudentListsComeFromFilesAndBlocksFollowInOrder) {
    // The blank line is skipped, so the list gives abc, 2309 and Zoe, and 1000 after it makes a
    // fourth block, in the order given.
    const std::string names = Write("names.txt", "abc\r\n\r\n2309\nZoe\n");
    const Result result = RunBandex({ "answers", "--enzymes=EcoRI", "@" + names, "1000" });
    ASSERT_EQ(result.status, 0) << result.err;
    // Blocks are found by "Student No.", which every block has; a number given alone has no
    // Student Name line.
    std::vector<std::size_t> headings;
    for (std::size_t at = result.out.find("Student No."); at != std::string::npos;
         at = result.out.find("Student No.", at + 1))
        headings.push_back(at);
    ASSERT_EQ(headings.size(), 4u);
    // Zoe is third, so her name line comes before the fourth heading.
    EXPECT_LT(result.out.find("Student Name:  Zoe"), headings[3]);
    EXPECT_NE(result.out.find("Student No.    1000"), std::string::npos);
}

TEST(Answers, MirrorAndTrialChangeTheBlocks) {
    // plain uses --enzymes all, which gives the same blocks as no list, so it can be compared with
    // blocks written without one.
    const Result plain = RunBandex({ "answers", "--enzymes", "all", "4321" });
    const Result mirrored = RunBandex({ "answers", "--mirror", "4321" });
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(mirrored.status, 0);
    EXPECT_NE(plain.out, mirrored.out);
    const Result trial = RunBandex({ "answers", "--trial", "77" });
    ASSERT_EQ(trial.status, 0) << trial.err;
    EXPECT_TRUE(trial.out.starts_with("\r\n\r\n$\r\nTRIAL SEQUENCE\r\n\r\n"));
    const Result trialAndStudent = RunBandex({ "answers", "--trial=77", "4321" });
    // The trial block comes before the student's block.
    EXPECT_EQ(trialAndStudent.out, trial.out + plain.out);
}

TEST_F(TempDir, TheSetUpStoreChangesSeedOffsetAndParameters) {
    // Parameter 3 = 100 makes every molecule circular; the checksum must match.
    const std::array<int32_t, kSetupValueCount> values = { 12, 50, 100, 0, 0, 0, 0, 1, 0, HashOf("owl") };
    const std::string store = Write("setup.txt", SetupStoreText(values));
    const std::string password = Write("password.txt", "owl\n");
    for (const char* student : { "1000", "2000", "3000", "4000", "5000" }) {
        const Result result
            = RunBandex({ "answers", "--setup", store, "--password-file", password, student });
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("\r\nCIRCULAR\r\n"), std::string::npos) << student;
    }
    EXPECT_EQ(RunBandex({ "answers", "--setup", store, "--password-file", password, "1000" }).out,
        AnswersOf(HashOf("owl"), 1000, "", { 12, 50, 100, 0 }));
    // The same student without the set-up gets different answers, so the set-up's seed offset and
    // parameters are in use.
    EXPECT_NE(RunBandex({ "answers", "--setup", store, "--password-file", password, "1000" }).out,
        RunBandex({ "answers", "1000" }).out);
}

// A class set up with a password: its answers are for whoever knows it, and
// only the password decides. Through the executable, standard input no
// terminal, every row checks the status, both outputs, and that a refusal
// shows nothing of the answers.
TEST_F(TempDir, TheClassPasswordGuardsEveryAnswer) {
    const int32_t hash = HashOf("owl");
    const std::string store = Write("setup.txt", SetupStoreText({ 12, 50, 50, 0, 0, 0, 0, 1, 0, hash }));
    const std::string right = Write("right.txt", "owl\n");
    // A byte-order mark, a CR LF line end and a second line: only the first line counts as the
    // password.
    const std::string rightWithMore = Write("right-crlf.txt", "\xEF\xBB\xBFowl\r\nnext line\r\n");
    const std::string wrong = Write("wrong.txt", "cat\n");
    // "owl" followed by 14 more l's starts with the password, so a match on the prefix alone would
    // let it through.
    const std::string longer = Write("longer.txt", "owl" + std::string(14, 'l') + "\n");
    const std::string empty = Write("empty.txt", "");
    std::filesystem::create_directories(dir_ / "folder");
    const std::string folder = (dir_ / "folder").string();
    const std::string missing = (dir_ / "missing.txt").string();

    // Two blocks: the number first, then Ann with her name, in the order the rows give the
    // students.
    const std::string expected = AnswersOf(hash, 1000) + AnswersOf(hash, NumberOfName("Ann"), "Ann");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        const char* err; // a part of the standard error; "" for none at all
    } rows[] = {
        { "no password", { "answers", "1000", "Ann" }, 2, "for its instructor only" },
        { "a wrong one", { "answers", "--password-file", wrong, "1000", "Ann" }, 2,
            "not the class password" },
        { "a longer one", { "answers", "--password-file", longer, "1000", "Ann" }, 2,
            "not the class password" },
        { "an empty file", { "answers", "--password-file", empty, "1000", "Ann" }, 2,
            "not the class password" },
        { "a folder", { "answers", "--password-file", folder, "1000", "Ann" }, 2, "is a folder" },
        { "a missing file", { "answers", "--password-file", missing, "1000", "Ann" }, 2, "does not exist" },
        { "the right one", { "answers", "--password-file", right, "1000", "Ann" }, 0, "" },
        { "on its first line", { "answers", "--password-file=" + rightWithMore, "1000", "Ann" }, 0, "" },
        { "digest, no password", { "digest", "Ann", "--enzymes", "E" }, 2, "for its instructor only" },
        { "digest, a wrong one", { "digest", "Ann", "--password-file", wrong }, 2, "not the class password" },
        { "digest, the right one", { "digest", "Ann", "--enzymes", "E", "--password-file", right }, 0, "" },
    };
    for (const auto& row : rows) {
        std::vector<std::string> arguments = row.arguments;
        // The set-up file goes right after the command word in every row.
        arguments.insert(arguments.begin() + 1, { "--setup", store });
        const Result result = RunExecutable(dir_, arguments);
        EXPECT_EQ(result.status, row.status) << row.what;
        if (row.status != 0) {
            EXPECT_EQ(result.out, "") << row.what;
            EXPECT_NE(result.err.find(row.err), std::string::npos) << row.what << ": " << result.err;
            // A refusal must show no part of an answer block on either stream.
            EXPECT_EQ(result.err.find("Length"), std::string::npos) << row.what;
            EXPECT_EQ(result.err.find("Student"), std::string::npos) << row.what;
            continue;
        }
        EXPECT_EQ(result.err, "") << row.what;
        if (row.arguments.front() == "answers") {
            EXPECT_EQ(result.out, expected) << row.what;
        } else {
            // Digest lines end in LF alone, unlike the answer blocks.
            EXPECT_TRUE(result.out.starts_with("Student Name:  Ann\nStudent No.  ")) << row.what;
        }
    }
}

TEST_F(TempDir, APasswordTypedByHandIsCheckedAsAFilesIs) {
    const int32_t hash = HashOf("owl");
    const std::string store = Write("setup.txt", SetupStoreText({ 12, 50, 50, 0, 0, 0, 0, 1, 0, hash }));
    std::string asked;
    // typing(x) makes a prompt that records each time it is asked and then returns x; asked is
    // captured by reference, so every prompt adds to the same string.
    const auto typing = [&](std::string typed) {
        return [&asked, typed](std::ostream&) -> std::optional<std::string> {
            asked += "asked;";
            return typed;
        };
    };
    const Result right = RunBandex({ "answers", "--setup", store, "1000" }, typing("owl"));
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(right.out, AnswersOf(hash, 1000));
    const Result wrong = RunBandex({ "answers", "--setup", store, "1000" }, typing("owls"));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    // Each of the two runs asked exactly once.
    EXPECT_EQ(asked, "asked;asked;");
    // A password file goes first: no one is asked.
    const std::string file = Write("password.txt", "owl");
    EXPECT_EQ(
        RunBandex({ "answers", "--setup", store, "--password-file", file, "1000" }, typing("x")).status, 0);
    // A class that was never set up has no secret to keep: no one is asked.
    EXPECT_EQ(RunBandex({ "answers", "1000" }, typing("x")).status, 0);
    // Still two: neither a password file nor a class that was never set up led to another
    // question.
    EXPECT_EQ(asked, "asked;asked;");
}

// Without --setup the command line reads the set-up the workbench would:
// here the user's own, found through HOME.
TEST_F(TempDir, WithoutASetUpFileTheCommandsReadTheClassSetUpInUse) {
    const int32_t hash = HashOf("owl");
    const std::array<int32_t, kSetupValueCount> values = { 12, 50, 100, 0, 0, 0, 0, 1, 0, hash };
    // The set-up goes where the XDG rules place the user's folder when XDG_CONFIG_HOME is unset,
    // that is, HOME/.config.
    std::filesystem::create_directories(dir_ / "home/.config/Bandex");
    std::ofstream(dir_ / "home/.config/Bandex/bandex-setup.txt", std::ios::binary) << SetupStoreText(values);
    const std::string password = Write("password.txt", "owl\n");
    // -u XDG_CONFIG_HOME undoes the global environment's setting for this child, and
    // XDG_CONFIG_DIRS points at a folder that does not exist.
    const std::string environment = "-u XDG_CONFIG_HOME HOME='" + (dir_ / "home").string()
        + "' XDG_CONFIG_DIRS='" + (dir_ / "none").string() + "'";
    const Result result = RunExecutable(dir_, { "answers", "--password-file", password, "Ann" }, environment);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, AnswersOf(hash, NumberOfName("Ann"), "Ann", { 12, 50, 100, 0 }));
    // Without the password the class's answers stay closed.
    const Result closed = RunExecutable(dir_, { "answers", "Ann" }, environment);
    EXPECT_EQ(closed.status, 2);
    EXPECT_EQ(closed.out, "");
    // A system folder's set-up counts when the user has none, as in the workbench.
    const std::string system = "-u XDG_CONFIG_HOME HOME='" + (dir_ / "nohome").string()
        + "' XDG_CONFIG_DIRS='" + (dir_ / "home/.config").string() + "'";
    // Without the password, the system's set-up keeps the digest closed as well.
    EXPECT_EQ(RunExecutable(dir_, { "digest", "Ann" }, system).status, 2);
    EXPECT_EQ(RunExecutable(dir_, { "digest", "--password-file", password, "Ann" }, system).status, 0);
}

TEST_F(TempDir, TheChoiceWhetherStudentsMaySaveChangesNoAnswerAndNoDigest) {
    // The record lies outside the checksummed values: the answers of a class
    // that lets students save are the answers of one that does not.
    const std::vector<std::vector<std::string>> commands
        = { { "answers", "1000", "Ann" }, { "digest", "Ann", "--enzymes", "EcoRI,BamHI", "--partial" } };
    // Record 11 is written as 1, as 0 and even as a word. The store has no checksum record at all
    // and is still accepted.
    for (const char* choice : { "1", "0", "yes" }) {
        const std::string store = Write("setup.txt", std::string("S1041/11/") + choice + "\n");
        for (const std::vector<std::string>& command : commands) {
            std::vector<std::string> withStore = command;
            withStore.insert(withStore.begin() + 1, { "--setup", store });
            const Result with = RunBandex(withStore);
            const Result without = RunBandex(command);
            ASSERT_EQ(with.status, 0) << choice << " " << with.err;
            // Output and errors must match those of a run with no set-up at all.
            EXPECT_EQ(with.out, without.out) << choice << " " << command[0];
            EXPECT_EQ(with.err, without.err) << choice << " " << command[0];
        }
    }
}

TEST_F(TempDir, AnEditedSetUpStoreIsRefusedAsTheProgramRefusesIt) {
    // A checksummed value without its checksum record is refused, unlike record 11 on its own
    // above.
    const std::string store = Write("setup.txt", "S1041/3/100\n");
    const Result result = RunBandex({ "answers", "--setup", store, "1000" });
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("checksum"), std::string::npos);
}

// name becomes the test's name in the table below, so it must be unique and made only of
// characters GoogleTest accepts in a name.
struct BadCase {
    const char* name;
    std::vector<std::string> arguments; // "{dir}" stands for a folder of the files below
    const char* message;
};

// Files that are not what they should be, for the table below: a folder, a
// pipe with no writer, an oversized store, a store with a line that is no
// record, and student lists that are empty, hold only a byte-order mark, or
// end in a bad student.
class BadInput : public ::testing::TestWithParam<BadCase> {
protected:
    static void SetUpTestSuite() {
        // One folder per process: the test runner starts cases side by side.
        dir_
            = std::filesystem::temp_directory_path() / ("bandex_cli_bad_input_" + std::to_string(::getpid()));
        // Clears whatever an earlier run with the same process id left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "folder");
        // A pipe with no writer: a command that opened it to read would wait forever for one.
        ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
        std::string big;
        while (big.size() <= kSetupStoreMaxBytes) big += "T5000/1/" + std::string(100, 'x') + "\n";
        Write("big.txt", big);
        Write("damaged.txt", "S1041/3/100\r\n\r\nSet the password first\r\nS1038/3 1\r\n");
        // Notes only, with no record at all.
        Write("notes.txt", "Class 3B\r\n\r\nnot set up yet\r\n");
        Write("bad-group.txt", "S0/1/x\n");
        Write("empty.txt", "");
        // A byte-order mark, then lines holding nothing but line ends and spaces.
        Write("blank.txt", "\xEF\xBB\xBF\r\n  \n\n");
        // Three good students and then a bad one: the whole list is refused, with no blocks
        // written for the good ones.
        Write("late-bad.txt", "abc\n2309\nZoe\n0999\n");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    // Replaces the first {dir} (5 characters) in each argument with the suite's folder.
    static std::vector<std::string> Arguments(std::vector<std::string> arguments) {
        for (std::string& argument : arguments) {
            const std::size_t at = argument.find("{dir}");
            if (at != std::string::npos) argument.replace(at, 5, dir_.string());
        }
        return arguments;
    }

    static std::filesystem::path dir_;
};

// The static member's single definition, outside the class.
std::filesystem::path BadInput::dir_;

// Every case must give status 2, nothing on standard output, and its message somewhere among the
// errors.
TEST_P(BadInput, GivesAMessageAndStatusTwoAndWritesNothing) {
    const Result result = RunBandex(Arguments(GetParam().arguments));
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

// Several number cases sit just past a limit: 2147483648 is one past the largest int32_t and
// 4294967296 one past the largest 32-bit unsigned value, so neither may wrap round into a valid
// number. The case name becomes each test's name.
INSTANTIATE_TEST_SUITE_P(Table, BadInput,
    ::testing::Values(
        // Options and students
        BadCase { "UnknownOption", { "answers", "--colour", "abc" }, "unknown option --colour" },
        BadCase { "BadNumber", { "answers", "abc", "0999" }, "Need a name or valid number" },
        BadCase { "NumberTooLarge", { "answers", "10000" }, "Need a name or valid number" },
        BadCase { "NumberBeyond32Bits", { "answers", "2147483648" }, "Need a name or valid number" },
        BadCase { "LongDigitString", { "answers", "123456789012345678901234567890" }, "valid number" },
        BadCase { "NoStudent", { "answers" }, "no student given" },
        BadCase { "MissingValue", { "answers", "abc", "--setup" }, "needs a value" },
        BadCase { "UnknownEnzyme", { "answers", "--enzymes", "EcoRI,Foo", "abc" }, "unknown enzyme" },
        BadCase { "TrialOutOfRange", { "answers", "--trial", "32767" }, "0..32766" },
        BadCase { "ThreeEnzymes", { "digest", "abc", "--enzymes", "E,B,H" }, "No more than 2 enzymes" },
        BadCase { "TimeWithoutVoltage", { "digest", "abc", "--time", "60" }, "go together" },
        BadCase { "VoltageOutOfRange", { "digest", "abc", "--time", "60", "--voltage", "500" }, "25..400" },
        BadCase { "TwoStudents", { "digest", "abc", "def" }, "exactly one student" },
        BadCase { "FlagWithValue", { "digest", "abc", "--partial=yes" }, "takes no value" },
        BadCase { "DigestOfAList", { "digest", "@{dir}/late-bad.txt" }, "not a list (@" },
        BadCase { "PartialWithoutEnzymes", { "digest", "abc", "--partial" }, "--partial needs" },
        BadCase { "DigestNumberBeyond32Bits", { "digest", "4294967296" }, "Need a name or valid number" },
        // Student lists
        BadCase { "UnreadableList", { "answers", "@no/such/list" }, "cannot read" },
        BadCase { "EmptyList", { "answers", "@{dir}/empty.txt" }, "holds no student" },
        BadCase { "BlankList", { "answers", "@{dir}/blank.txt" }, "holds no student" },
        BadCase {
            "EmptyListWithATrial", { "answers", "--trial", "7", "@{dir}/empty.txt" }, "holds no student" },
        BadCase { "BadStudentLateInAList", { "answers", "@{dir}/late-bad.txt" }, "student \"0999\"" },
        BadCase { "ListOfZeros", { "answers", "@/dev/zero" }, "/dev/zero is not a regular file" },
        BadCase { "ListThatIsAPipe", { "answers", "@{dir}/fifo" }, "not a regular file" },
        BadCase { "ListThatIsAFolder", { "answers", "@{dir}/folder" }, "not a regular file" },
        // Set-up files, refused by the same reader and checks as the workbench
        BadCase { "MissingSetUp", { "answers", "--setup", "no/such/file", "abc" }, "does not exist" },
        BadCase { "SetUpFolder", { "answers", "--setup", "{dir}/folder", "abc" }, "is a folder" },
        BadCase { "SetUpDevNull", { "answers", "--setup", "/dev/null", "abc" }, "not a regular file" },
        BadCase { "SetUpZeros", { "digest", "--setup", "/dev/zero", "abc" }, "not a regular file" },
        BadCase { "SetUpPipe", { "answers", "--setup", "{dir}/fifo", "abc" }, "not a regular file" },
        BadCase { "SetUpTooLarge", { "answers", "--setup", "{dir}/big.txt", "abc" }, "too large" },
        BadCase { "SetUpWithADamagedRecord", { "answers", "--setup", "{dir}/damaged.txt", "abc" },
            "damaged.txt is not a set-up file: line 4, \"S1038/3 1\", is not a set-up record" },
        BadCase { "SetUpOfNotesOnly", { "answers", "--setup", "{dir}/notes.txt", "abc" },
            "notes.txt holds no set-up records" },
        BadCase { "EmptySetUp", { "digest", "--setup", "{dir}/empty.txt", "abc" },
            "empty.txt holds no set-up records" },
        BadCase {
            "PasswordFileWithoutAName", { "answers", "--password-file=", "abc" }, "needs a file's name" },
        BadCase { "PasswordFileThatIsAPipe", { "answers", "--password-file", "{dir}/fifo", "abc" },
            "is not a regular file" },
        BadCase { "SetUpRecordOfGroupZero", { "digest", "--setup={dir}/bad-group.txt", "abc" }, "line 1" },
        // The window's arguments
        BadCase { "MistypedCommand", { "anwsers", "Alice" }, "bandex: unknown command \"anwsers\"" },
        BadCase {
            "CommandAfterSetUp", { "--setup", "F", "answers", "Alice" }, "the command answers comes first" },
        BadCase { "SetupAfterSetUpFile", { "--setup", "F", "setup" }, "the command setup comes first" },
        BadCase { "SetupWithAStudent", { "setup", "Alice" }, "unknown command \"Alice\"" },
        BadCase { "SetupWithAnOption", { "setup", "--enzymes", "all" }, "unknown option --enzymes" },
        BadCase { "QtOption", { "-platform", "offscreen" }, "unknown option -platform" },
        BadCase { "FileToOpen", { "somefile.bdx" }, "unknown command \"somefile.bdx\"" },
        BadCase { "SetUpWithoutItsFile", { "--setup" }, "needs a value" },
        BadCase { "SetUpWithAnEmptyName", { "--setup=" }, "needs the set-up file's name" },
        BadCase { "SetUpTwice", { "--setup", "a", "--setup", "b" }, "given twice" },
        BadCase { "HelpWithMore", { "--help", "answers" }, "takes no other argument" },
        BadCase { "VersionWithMore", { "--version", "x" }, "takes no other argument" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A byte-order mark, CR LF line ends, a blank line, a line of spaces and no final line end must
// give the same students as the command line itself.
TEST_F(TempDir, ListsMayStartWithAByteOrderMarkAndHoldBlankLines) {
    const std::string list = Write("names.txt",
        "\xEF\xBB\xBF"
        "1234\r\n\r\n   \r\nabc");
    const Result result = RunBandex({ "answers", "@" + list });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, RunBandex({ "answers", "1234", "abc" }).out);
}

TEST_F(TempDir, NamesWithLineBreaksStayOnTheirLine) {
    // A bare CR inside a list line, like a LF inside an argument, becomes a space, giving a single
    // student named Ann Bob.
    const std::string list = Write("names.txt", "Ann\rBob\r\n");
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> { "answers", "Ann\nBob" }, { "answers", "@" + list } }) {
        const Result result = RunBandex(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("\r\nStudent Name:  Ann Bob\r\nStudent No.    "
                      + std::to_string(NumberOfName("Ann Bob"))),
            std::string::npos);
        // Every CR or LF in the output must begin a CR LF pair; the step of 2 skips the pair just
        // checked.
        for (std::size_t at = 0; (at = result.out.find_first_of("\r\n", at)) != std::string::npos; at += 2)
            ASSERT_EQ(result.out.compare(at, 2, "\r\n"), 0) << "a bare line end at " << at;
    }
    const Result digest = RunBandex({ "digest", "Ann\nBob" });
    ASSERT_EQ(digest.status, 0);
    EXPECT_TRUE(digest.out.starts_with("Student Name:  Ann Bob\n"));
}

TEST_F(TempDir, ASetUpFileMayHoldBlankLinesAndNotesAndEndWithOrWithoutALineEnd) {
    // Only values 3 and 8 are written. The checksum covers all values, so the test expects the
    // others to read as the ones in this array.
    const std::array<int32_t, kSetupValueCount> values
        = { 12, 50, 100, 0, 0, 0, 0, 1, 0, kNotSetUpSeedOffset };
    const std::string records
        = "Class 3B: all circular\r\nS1041/3/100\r\n\r\nS1041/8/1\n  \nsee the README\nS1038/3/"
        + std::to_string(SetupChecksum(values));
    const std::string withEnd = Write("with-end.txt", records + "\r\n\r\n");
    const std::string withoutEnd = Write("without-end.txt", "\xEF\xBB\xBF" + records);
    const Result a = RunBandex({ "answers", "--setup", withEnd, "1000" });
    const Result b = RunBandex({ "answers", "--setup", withoutEnd, "1000" });
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    // The offset for a class with no password keeps the answers open without a password file.
    EXPECT_EQ(a.out, AnswersOf(kNotSetUpSeedOffset, 1000, "", { 12, 50, 100, 0 }));
    EXPECT_NE(a.out.find("\r\nCIRCULAR\r\n"), std::string::npos);
}

TEST_F(TempDir, SetUpValuesAtTheEdgesOf32BitsGiveAnswers) {
    // From 2147484 on a value times 1000 no longer fits; every value must
    // still give a defined molecule (the sanitizer build checks the arithmetic).
    for (const int32_t v : { 2147484, -2147484, INT32_MAX, INT32_MIN }) {
        std::array<int32_t, kSetupValueCount> values {};
        values.fill(v);
        values[9] = kNotSetUpSeedOffset; // no password: any other hash needs its own
        const std::string store = Write("edge.txt", SetupStoreText(values));
        for (const char* command : { "answers", "digest" }) {
            const Result result = RunBandex({ command, "--setup", store, "1000", "--enzymes", "E" });
            EXPECT_EQ(result.status, 0) << command << " " << v << ": " << result.err;
            EXPECT_NE(result.out.find("Length ="), std::string::npos);
        }
    }
}

TEST(Digest, CompleteDigestListsFragmentsLargestFirstSummingToTheLength) {
    const Result result = RunBandex({ "digest", "2309", "--enzymes", "EcoRI,HindIII" });
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    int32_t length = 0;
    int64_t sum = 0;
    // Starts at the largest value, so the first size always passes the order check.
    int32_t previous = std::numeric_limits<int32_t>::max();
    bool inTable = false;
    while (std::getline(lines, line)) {
        // The digest writes "Length = " with one space and no padding, unlike the answer blocks.
        if (line.starts_with("Length = ")) length = std::stoi(line.substr(9));
        // The header line starting "    from" marks the start of the table; lines before it are
        // skipped.
        if (line.starts_with("    from")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.empty()) continue;
        std::istringstream fields(line);
        int32_t from = 0;
        int32_t to = 0;
        int32_t size = 0;
        // Each row holds from, to and size; only the size is checked.
        fields >> from >> to >> size;
        EXPECT_LE(size, previous);
        previous = size;
        sum += size;
    }
    EXPECT_GT(length, 0);
    EXPECT_EQ(sum, length);
    EXPECT_NE(result.out.find("Digest: EcoRI HindIII\n"), std::string::npos);
}

TEST(Digest, RunDistancesUseTheMoleculesRateAndMarkBandsOffTheGel) {
    const Result result = RunBandex({ "digest", "abc", "--time", "240", "--voltage", "400" });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Digest: Uncut\n"), std::string::npos);
    EXPECT_NE(result.out.find("Run: 240 min at 400 V, rate factor 100\n"), std::string::npos);
    // 16 times the reference run: even the whole molecule runs off the gel.
    EXPECT_NE(result.out.find("off the gel"), std::string::npos);
}

TEST(Digest, PartialDigestOfACircleGainsTheUncutCirclesWhenRun) {
    // Find a circular molecule among a few students and digest it partially.
    for (int number = 1000; number < 1100; ++number) {
        const Result plain = RunBandex({ "digest", std::to_string(number), "--enzymes", "E", "--partial" });
        ASSERT_EQ(plain.status, 0);
        if (plain.out.find("CIRCULAR") == std::string::npos) continue;
        const Result run = RunBandex({ "digest", std::to_string(number), "--enzymes", "E", "--partial",
            "--time", "60", "--voltage", "100" });
        ASSERT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("Digest: EcoRI (P)\n"), std::string::npos);
        // Rows whose from and to are dashes appear only once the digest is run.
        EXPECT_NE(run.out.find("       -       -"), std::string::npos);
        EXPECT_EQ(plain.out.find("       -       -"), std::string::npos);
        return;
    }
    FAIL() << "no circular molecule among the first hundred students";
}

// Output that cannot be written, to a file past an account's size limit or
// on a full disk, ends the command with status 1 and a message, never
// unannounced by the system's signal: the file holds what fitted, a part of
// the output as it would have been, and nothing else.
TEST_F(TempDir, OutputThatCannotBeWrittenEndsWithStatusOneAndAMessage) {
    // Several blocks, so the output is long enough to be cut partway through.
    const std::vector<std::string> answers = { "answers", "Ann", "Bob", "1000", "2000", "3000" };
    const std::string full = RunBandex(answers).out;
    ASSERT_GT(full.size(), 2u);
    const std::string answersFailed = "bandex answers: the answers could not be written\n";
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::optional<std::size_t> limit; // nothing: a full disk
        std::string message;
    } cases[] = {
        { "no byte fits", answers, 0, answersFailed },
        { "half fits", answers, full.size() / 2, answersFailed },
        { "all but the last byte fits", answers, full.size() - 1, answersFailed },
        { "a full disk", answers, std::nullopt, answersFailed },
        { "the help", { "--help" }, 0, "bandex: the help could not be written\n" },
        { "a digest", { "digest", "Ann", "--enzymes", "EcoRI" }, 0,
            "bandex digest: the lane could not be written\n" },
    };
    // One file for every case with a limit; RunExecutableInto truncates it on each run.
    const std::string output = (dir_ / "out.txt").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a limit the output goes to /dev/full, where every write fails.
        const Result result = RunExecutableInto(c.limit ? output : "/dev/full", c.arguments, c.limit);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_EQ(result.err, c.message);
        if (c.limit && c.arguments == answers) {
            // The file must hold exactly the first limit bytes of the full output; a limit of half
            // the size, for example, leaves the first half and nothing more.
            EXPECT_EQ(FileText(output), full.substr(0, *c.limit));
        }
    }
    // With room the same command writes it all.
    const Result written = RunExecutableInto(output, answers, full.size());
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(FileText(output), full);
}

// The executable itself decides its arguments before the windowing system
// starts: without a display a mistake still gets its message and status 2.
TEST_F(TempDir, TheExecutableRefusesBadArgumentsWithoutEverStartingAWindow) {
    // A mistyped command, a command after --setup, and a windowing option: each must be refused
    // even though the child has no display.
    const std::vector<std::vector<std::string>> mistakes
        = { { "anwsers", "Alice" }, { "--setup", "F", "answers", "Alice" }, { "-platform", "offscreen" } };
    for (const std::vector<std::string>& arguments : mistakes) {
        const Result result = RunExecutable(dir_, arguments);
        EXPECT_EQ(result.status, 2) << arguments[0];
        EXPECT_TRUE(result.out.empty()) << arguments[0];
        EXPECT_TRUE(result.err.starts_with("bandex: ")) << arguments[0] << ": " << result.err;
    }
    const Result version = RunExecutable(dir_, { "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("bandex ")) << version.out;
    // Reading /dev/zero would never reach an end; the refusal names it as not a regular file.
    const Result zeros = RunExecutable(dir_, { "answers", "--setup", "/dev/zero", "1000" });
    EXPECT_EQ(zeros.status, 2);
    EXPECT_NE(zeros.err.find("not a regular file"), std::string::npos);
}

} // namespace
} // namespace bandex
