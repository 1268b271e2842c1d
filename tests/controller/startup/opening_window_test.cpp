// The opening window: names, numbers, their warnings and the hidden password.

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/startup/session_start.h"
#include "controller/startup/startup.h"
#include "core/identity/name_to_number.h"
#include "core/identity/password_hash.h"
#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "startup_fixture.h"
#include "support/student_names.h"

#include <QLabel>
#include <QLineEdit>

namespace bandex {
namespace {

using test_support::StartupTest;
using OpeningWindowTest = StartupTest;

// Each case types one string into the number field and presses OK. The cases pin acceptance to
// 1000 through 9999: "0999" has four characters but is still refused, and so are "999" and "10000"
// for their length, and "-1000" and "12a4" for a sign or a letter. Every refused entry gets the
// same no-entry warning.
TEST_F(OpeningWindowTest, OnlyFourDigitNumbersAreAccepted) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        { "0999", false },
        { "10000", false },
        { "999", false },
        { "-1000", false },
        { "12a4", false },
        { "1000", true },
        { "9999", true },
    };
    for (const auto& c : cases) {
        // The queue of recorded messages runs across the loop, so it is emptied first; the
        // single-message check below then counts only this case's warning.
        script.clearMessages();
        script.inWindow(window::kOpening).type(control::identity::kNumber, c.typed).press(kOkButton);
        // After a refusal the opening window runs a second time. This queued Cancel answers that
        // second run and ends the program, which is why a quit is expected exactly for the refused
        // cases.
        if (!c.accepted) script.inWindow(window::kOpening).press(kCancelButton); // then give up
        const bool quit = RunsToQuit([] { OpeningWindow(); });
        EXPECT_EQ(quit, !c.accepted) << c.typed;
        EXPECT_EQ(Session().NumberEntered, c.accepted) << c.typed;
        if (c.accepted) {
            // For an accepted entry the stored number is the typed digits read as an integer, e.g.
            // "1000" gives 1000.
            EXPECT_EQ(Session().StudentNumber, std::stoi(c.typed));
            EXPECT_TRUE(script.messages().empty()) << c.typed;
        } else {
            // ASSERT rather than EXPECT, because the next two lines index messages()[0] and need
            // that element to exist.
            ASSERT_EQ(script.messages().size(), 1u) << c.typed;
            EXPECT_EQ(script.messages()[0].icon, MessageIcon::Warning);
            EXPECT_EQ(script.messages()[0].text, kNoEntryWarning);
        }
    }
}

// A returning student types the number into the name field, which has the
// focus: asked whether it is the number, Yes takes it as the number, No
// keeps it as the name. Digits that make no student number are a name.
TEST_F(OpeningWindowTest, DigitsInTheNameFieldAskWhetherTheyAreTheNumber) {
    // asked says whether the number-as-name question appears, yes is the answer pressed there, and
    // number is the StudentNumber expected afterwards. "9680" appears twice, once for each answer;
    // with No it falls back to the number of the name. Digits outside 1000 to 9999, and "12ab",
    // are never asked about.
    const struct {
        const char* typed;
        bool asked;
        bool yes;
        int32_t number;
    } cases[] = {
        { "9680", true, true, 9680 },
        { "9680", true, false, NumberOfName("9680") },
        { "0999", false, false, NumberOfName("0999") },
        { "10000", false, false, NumberOfName("10000") },
        { "12ab", false, false, NumberOfName("12ab") },
    };
    for (const auto& c : cases) {
        // "9680" occurs in two cases, so the trace adds the answer to tell their failures apart.
        SCOPED_TRACE(std::string(c.typed) + (c.yes ? " Yes" : " No"));
        script.inWindow(window::kOpening).type(control::identity::kName, c.typed).press(kOkButton);
        std::string question;
        // A script for the question window is queued only when the question is expected. Its act
        // reads the label while the window is open, before the answer closes it.
        if (c.asked)
            script.inWindow(window::kNumberAsName)
                .act([&](FacadeWindow& window) {
                    auto* label = qobject_cast<QLabel*>(
                        window.findControl(control::number_as_name::kQuestion)->widget());
                    question = label->text().toStdString();
                })
                .press(c.yes ? kOkButton : kCancelButton);
        // modalRuns keeps growing over the loop, so the count before this call is taken and only
        // the runs added by this OpeningWindow call are compared.
        const std::size_t runsBefore = script.modalRuns().size();
        OpeningWindow();
        const std::vector<int32_t> runs = script.modalRuns();
        const std::vector<int32_t> expectedRuns = c.asked
            ? std::vector<int32_t> { window::kOpening, window::kNumberAsName }
            : std::vector<int32_t> { window::kOpening };
        EXPECT_EQ(std::vector<int32_t>(runs.begin() + static_cast<std::ptrdiff_t>(runsBefore), runs.end()),
            expectedRuns);
        // The question quotes the typed digits. In the unasked cases the act never runs, so
        // question keeps its empty start value.
        EXPECT_EQ(question, c.asked ? "You typed a number where your name goes. Is 9680 your number?" : "");
        EXPECT_EQ(Session().StudentNumber, c.number);
        EXPECT_EQ(Session().NumberEntered, c.yes);
        EXPECT_EQ(Session().NameEntered, !c.yes);
        // With Yes the typed digits become the number and the name is left empty; with No they
        // stay as the name.
        EXPECT_EQ(Session().StudentName, c.yes ? "" : c.typed);
        EXPECT_TRUE(script.messages().empty());
        // Either answer must close the question window, not merely hide it.
        EXPECT_FALSE(WindowExists(window::kNumberAsName));
        // Clearing at the end keeps the next case's empty-message check about that case alone.
        script.clearMessages();
    }
}

// Each name of the shared table is typed and confirmed on its own. The test expects the exact name
// to be kept, the table's number for it, and the name flag to be set.
TEST_F(OpeningWindowTest, TypedNamesGiveTheNumbersOfTheirCharacters) {
    for (const auto& [name, number] : test_support::kStudentNames) {
        script.inWindow(window::kOpening).type(control::identity::kName, std::string(name)).press(kOkButton);
        OpeningWindow();
        EXPECT_EQ(Session().StudentName, name);
        EXPECT_EQ(Session().StudentNumber, number) << name;
        EXPECT_TRUE(Session().NameEntered) << name;
    }
    // The name keeps its first 40 characters, whole: 39 two-byte letters and "Z".
    std::string accented;
    for (int i = 0; i < 39; ++i) accented += "\u00E9";
    script.inWindow(window::kOpening).type(control::identity::kName, accented + "Zo\u00EB").press(kOkButton);
    OpeningWindow();
    EXPECT_EQ(Session().StudentName, accented + "Z");
    EXPECT_EQ(Session().StudentNumber, 8549);
    EXPECT_TRUE(script.messages().empty());
}

// Both a name and a number, or neither, draw a warning, and the opening window runs again instead
// of finishing.
TEST_F(OpeningWindowTest, BothOrNeitherEntryWarnsAndKeepsTheWindowOpen) {
    const struct {
        const char* name;
        const char* number;
        std::string_view warning;
    } cases[] = {
        { "abc", "1234", kBothEntriesWarning },
        { "", "", kNoEntryWarning },
    };
    for (const auto& c : cases) {
        script.clearMessages();
        // This first queued run gives the case's entries and OK, which the test expects to be
        // refused with the case's warning.
        script.inWindow(window::kOpening)
            .type(control::identity::kName, c.name)
            .type(control::identity::kNumber, c.number)
            .press(kOkButton);
        // The window comes back with empty fields; a name then completes the entry.
        std::string nameField = "<not asked>";
        // The second run first reads the name field, to check that it was cleared, then types
        // "ABC" and presses OK. That name alone completes the entry.
        script.inWindow(window::kOpening)
            .act([&](FacadeWindow&) {
                nameField = qobject_cast<QLineEdit*>(Control(window::kOpening, control::identity::kName))
                                ->text()
                                .toStdString();
            })
            .type(control::identity::kName, "ABC")
            .press(kOkButton);
        OpeningWindow();
        // Exactly one warning is expected, from the first run; the second run is accepted without
        // one.
        ASSERT_EQ(script.messages().size(), 1u) << c.name;
        EXPECT_EQ(script.messages()[0].text, c.warning);
        EXPECT_EQ(nameField, "");
        // The test expects 2309 for "ABC", the same number other tests expect for "abc".
        EXPECT_EQ(Session().StudentNumber, 2309);
        EXPECT_TRUE(Session().NameEntered);
        EXPECT_FALSE(Session().NumberEntered);
        // Once the entry is accepted, the opening window is closed and no longer exists.
        EXPECT_FALSE(WindowExists(window::kOpening));
    }
}

// The answers open only for a password whose hash matches the stored one. A wrong password with
// empty name and number is treated as no entry at all.
TEST_F(OpeningWindowTest, TheClassPasswordOpensTheAnswersAndAWrongOneDoesNot) {
    // The class's password hash as the set-up stores it.
    PasswordTable table {};
    // The hash uses slot 1, the codes of "owl", a fresh table and the bench's current generator.
    const int32_t hash = HashPassword(1, PasswordCodes("owl"), table, CurrentBench().generator);
    // SetIndexedString is given no text of its own here; the value goes through
    // Shared().TextBuffer, so the buffer is filled first.
    Shared().TextBuffer = std::to_string(hash);
    SetIndexedString(parameter::kGroup, parameter::kPasswordHash, 1);

    // Typed into the field only Tab reaches, with the name and number empty.
    script.inWindow(window::kOpening).type(control::identity::kPassword, "crow").press(kOkButton);
    // "crow" does not match, so the window reports no entry and runs again; this Cancel answers
    // that second run and quits.
    script.inWindow(window::kOpening).press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { OpeningWindow(); }));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, kNoEntryWarning);
    EXPECT_FALSE(Session().AnswerStep);

    script.clearMessages();
    // With the right password, one OK is enough: no name, no number and no warning.
    script.inWindow(window::kOpening).type(control::identity::kPassword, "owl").press(kOkButton);
    OpeningWindow();
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_FALSE(Session().NameEntered);
    EXPECT_FALSE(Session().NumberEntered);
    EXPECT_TRUE(script.messages().empty());
    // The password count is 3, the length of "owl".
    EXPECT_EQ(Session().password.count, 3);
}

// The values follow the stored order, with the password hash tenth.
TEST_F(OpeningWindowTest, ThePasswordAtStartOpensTeacherModeWithoutTheStudentsWindows) {
    PasswordTable table {};
    const int32_t hash = HashPassword(1, PasswordCodes("owl"), table, CurrentBench().generator);
    // A class set up with this password: the hash and its checksum in the store.
    std::array<int32_t, 10> values { 12, 50, 50, 0, 0, 0, 0, 1, 0, hash };
    std::string text;
    // Records are numbered from 1 and take values[i - 1]; the checksum record S1038/3 comes after
    // them.
    for (int32_t i = 1; i <= 10; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\n";
    // The checksum is computed over the same array. Changed values without a matching checksum end
    // the program, as the start-up tests show.
    text += "S1038/3/" + std::to_string(SetupChecksum(values)) + "\n";
    UseSetupStore(text);

    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kPassword, "owl").press(kOkButton);
    RunStartup();
    // Only the welcome and opening windows run: the password skips the student number window, the
    // trial question and the first pour.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kWelcome, window::kOpening }));
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(quitRequests, 0);
}

// Cancel ends the program even with a name typed. Exactly one quit is requested, and the name is
// not recorded as entered.
TEST_F(OpeningWindowTest, CancelEndsTheProgram) {
    script.inWindow(window::kOpening).type(control::identity::kName, "someone").press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { OpeningWindow(); }));
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(Session().NameEntered);
}

} // namespace
} // namespace bandex
