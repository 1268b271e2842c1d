#include "command_line.h"
#include "core/identity/setup_checksum.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace bandex {
namespace {

struct Result {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Result RunBandex(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "bandex");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status
        = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err);
    return { status, out.str(), err.str() };
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path()
            / ("bandex_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir_;
};

TEST(CommandLine, OtherArgumentsStartTheWindowedProgram) {
    EXPECT_EQ(RunBandex({}).status, std::nullopt);
    EXPECT_EQ(RunBandex({ "-platform", "offscreen" }).status, std::nullopt);
    EXPECT_EQ(RunBandex({ "somefile.bdx" }).status, std::nullopt);
    const Result help = RunBandex({ "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("answers"), std::string::npos);
    EXPECT_NE(help.out.find("digest"), std::string::npos);
}

TEST(CommandLine, SubcommandHelp) {
    for (const char* command : { "answers", "digest" }) {
        const Result help = RunBandex({ command, "--help" });
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.starts_with(std::string("Usage: bandex ") + command)) << command;
        EXPECT_TRUE(help.err.empty());
    }
}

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
    ASSERT_NE(byDefault.out.find("CIRCULAR\r\n\r\n           0   ApaI\r\n"), std::string::npos);
    EXPECT_NE(byApex.out.find("CIRCULAR\r\n\r\n           0   BamHI\r\n"), std::string::npos);
}

TEST_F(TempDir, StudentListsComeFromFilesAndBlocksFollowInOrder) {
    const std::string names = Write("names.txt", "abc\r\n\r\n2309\nZoe\n");
    const Result result = RunBandex({ "answers", "--enzymes=EcoRI", "@" + names, "1000" });
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::size_t> headings;
    for (std::size_t at = result.out.find("Student No."); at != std::string::npos;
         at = result.out.find("Student No.", at + 1))
        headings.push_back(at);
    ASSERT_EQ(headings.size(), 4u);
    EXPECT_LT(result.out.find("Student Name:  Zoe"), headings[3]);
    EXPECT_NE(result.out.find("Student No.    1000"), std::string::npos);
}

TEST(Answers, MirrorAndTrialChangeTheBlocks) {
    const Result plain = RunBandex({ "answers", "--enzymes", "all", "4321" });
    const Result mirrored = RunBandex({ "answers", "--mirror", "4321" });
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(mirrored.status, 0);
    EXPECT_NE(plain.out, mirrored.out);
    const Result trial = RunBandex({ "answers", "--trial", "77" });
    ASSERT_EQ(trial.status, 0) << trial.err;
    EXPECT_TRUE(trial.out.starts_with("\r\n\r\n$\r\nTRIAL SEQUENCE\r\n\r\n"));
    const Result trialAndStudent = RunBandex({ "answers", "--trial=77", "4321" });
    EXPECT_EQ(trialAndStudent.out, trial.out + plain.out);
}

TEST_F(TempDir, TheSetUpStoreChangesSeedOffsetAndParameters) {
    // Parameter 3 = 100 makes every molecule circular; the checksum must match.
    const std::array<int32_t, kSetupValueCount> values = { 12, 50, 100, 0, 0, 0, 0, 1, 0, 123456 };
    const std::string store = Write("setup.txt",
        "S1041/3/100\r\nS1041/8/1\r\nS1041/10/123456\r\nS1038/3/" + std::to_string(SetupChecksum(values))
            + "\r\n");
    for (const char* student : { "1000", "2000", "3000", "4000", "5000" }) {
        const Result result = RunBandex({ "answers", "--setup", store, student });
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("\r\nCIRCULAR\r\n"), std::string::npos) << student;
    }
    EXPECT_NE(RunBandex({ "answers", "--setup", store, "1000" }).out, RunBandex({ "answers", "1000" }).out);
}

TEST_F(TempDir, AnEditedSetUpStoreIsRefusedAsTheProgramRefusesIt) {
    const std::string store = Write("setup.txt", "S1041/3/100\n");
    const Result result = RunBandex({ "answers", "--setup", store, "1000" });
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("checksum"), std::string::npos);
}

struct BadCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class BadInput : public ::testing::TestWithParam<BadCase> { };

TEST_P(BadInput, GivesAMessageAndStatusTwoAndWritesNothing) {
    const Result result = RunBandex(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput,
    ::testing::Values(
        BadCase { "UnknownOption", { "answers", "--colour", "abc" }, "unknown option --colour" },
        BadCase { "BadNumber", { "answers", "abc", "0999" }, "Need a name or valid number" },
        BadCase { "NumberTooLarge", { "answers", "10000" }, "Need a name or valid number" },
        BadCase { "NoStudent", { "answers" }, "no student given" },
        BadCase { "MissingValue", { "answers", "abc", "--setup" }, "needs a value" },
        BadCase { "UnknownEnzyme", { "answers", "--enzymes", "EcoRI,Foo", "abc" }, "unknown enzyme" },
        BadCase { "TrialOutOfRange", { "answers", "--trial", "32767" }, "0..32766" },
        BadCase { "UnreadableSetUp", { "answers", "--setup", "no/such/file", "abc" }, "cannot read" },
        BadCase { "UnreadableList", { "answers", "@no/such/list" }, "cannot read" },
        BadCase { "ThreeEnzymes", { "digest", "abc", "--enzymes", "E,B,H" }, "No more than 2 enzymes" },
        BadCase { "TimeWithoutVoltage", { "digest", "abc", "--time", "60" }, "go together" },
        BadCase { "VoltageOutOfRange", { "digest", "abc", "--time", "60", "--voltage", "500" }, "25..400" },
        BadCase { "TwoStudents", { "digest", "abc", "def" }, "exactly one student" },
        BadCase { "FlagWithValue", { "digest", "abc", "--partial=yes" }, "takes no value" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Digest, CompleteDigestListsFragmentsLargestFirstSummingToTheLength) {
    const Result result = RunBandex({ "digest", "2309", "--enzymes", "EcoRI,HindIII" });
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    int32_t length = 0;
    int64_t sum = 0;
    int32_t previous = std::numeric_limits<int32_t>::max();
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("Length = ")) length = std::stoi(line.substr(9));
        if (line.starts_with("    from")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.empty()) continue;
        std::istringstream fields(line);
        int32_t from = 0;
        int32_t to = 0;
        int32_t size = 0;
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
        EXPECT_NE(run.out.find("       -       -"), std::string::npos);
        EXPECT_EQ(plain.out.find("       -       -"), std::string::npos);
        return;
    }
    FAIL() << "no circular molecule among the first hundred students";
}

} // namespace
} // namespace bandex
