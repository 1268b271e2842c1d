// The instructor's set-up: password, parameters, confirmation and the store.

#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/setup/setup_flow.h"
#include "controller/startup/session_start.h"
#include "controller/startup/startup.h"
#include "core/identity/password_entry.h"
#include "core/numbers/parameters.h"
#include "setup_fixture.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace bandex {
namespace {

using test_support::SetupTest;
namespace pw = control::password_dialog;
namespace params = control::parameters;

// Three fixed texts: the one shown when the two password entries differ, the one shown once both
// entries agree, and a string of seventeen characters, one more than the password fields accept.
constexpr const char* kNoCheck = "Number does not check.  Please repeat procedure";
constexpr const char* kNotLost = "Please be sure that the password is not lost";
constexpr const char* kSeventeen = "0123456789abcdefg";

// The answers that lead through window 301 with a password typed twice.
void TypePasswordTwice(ScriptedInteraction& script, const std::string& first, const std::string& second) {
    // The dialog runs twice. The first run takes the first entry, and the second run of the same
    // window takes the repeat in its second field.
    script.inWindow(window::kPasswordDialog).type(pw::kFirstPassword, first).press(kOkButton);
    script.inWindow(window::kPasswordDialog).type(pw::kSecondPassword, second).press(kOkButton);
}

// Keeps the texts in the order they were shown, so comparing the vectors checks both the count and
// the order of the messages.
std::vector<std::string> MessageTexts(const ScriptedInteraction& script) {
    std::vector<std::string> texts;
    for (const auto& message : script.messages()) texts.push_back(message.text);
    return texts;
}

// The full path with no store yet: control mode, the password typed twice, accepting the defaults,
// the confirmation without changes and the finished window. A second start then reads what was
// written.
TEST_F(SetupTest, AcceptingTheDefaultsStoresThemWithAChecksumThatTheNextStartAccepts) {
    std::string welcome, page;
    // Both flags start opposite to what is expected, so the test passes only if the act really ran
    // inside the control-mode window.
    bool goOn = false, reset = true;
    script.inWindow(window::kControlMode)
        .act([&](FacadeWindow&) {
            welcome = LabelText(window::kControlMode, control::control_mode::kHeading);
            page = MemoText(window::kControlMode, control::kPageText);
            goOn = Shown(window::kControlMode, kOkButton);
            reset = Shown(window::kControlMode, control::control_mode::kReset);
        })
        .press(kOkButton); // "Go on"
    // The scripted answers are queued before the flow starts, and each is used when its window
    // opens, in this order.
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kOkButton); // "Accept defaults"
    script.inWindow(window::kConfirmSetupNoChanges).press(kOkButton);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    // A successful set-up still ends by asking to quit, which the status 0 checked below tells
    // apart from a failure.
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));

    EXPECT_EQ(welcome, "Welcome, instructor, to the set-up of Bandex.");
    EXPECT_NE(page.find("This run sets up Bandex for use by a class."), std::string::npos);
    EXPECT_TRUE(goOn);
    EXPECT_FALSE(reset);
    // Exactly one message: the reminder not to lose the password, with no warning before or after
    // it.
    EXPECT_EQ(MessageTexts(script), std::vector<std::string> { kNotLost });
    EXPECT_EQ(RequestedExitStatus(), 0);

    const std::optional<std::string> stored = FileText(UserStorePath());
    ASSERT_TRUE(stored);
    auto records = Records(*stored);
    // The nine defaults are indexed by i - 1, so the loop takes the parameters as numbered from
    // one, from kSequenceLength to kNoTrial.
    const char* expected[] = { "12", "50", "50", "0", "0", "0", "0", "1", "0" };
    for (int32_t i = parameter::kSequenceLength; i <= parameter::kNoTrial; ++i)
        EXPECT_EQ((records[{ parameter::kGroup, i }]), expected[i - 1]) << i;
    // The store holds the decimal text of the password's hash, never the password itself.
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kPasswordHash }]), std::to_string(HashOf("secret")));
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kStudentsMaySave }]), "0");
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kSizesWindowOffered }]), "1");
    // Written whole: every line a record, the last one ended too.
    EXPECT_FALSE(CheckSetupStoreText(*stored).damaged);
    // Thirteen records: ten checksummed values (the hash is the tenth), the two choices kept
    // outside the checksum, and the checksum record.
    EXPECT_EQ(CheckSetupStoreText(*stored).records, 13);
    EXPECT_EQ(records.size(), 13u);
    // The final newline shows the last record was ended too, not cut off.
    EXPECT_EQ(stored->back(), '\n');

    // The next start takes it: the class's seed, no tutorial, and it goes on.
    StartAgain();
    // The second start: the welcome window, a student number in the opening window, then the first
    // pour cancelled.
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    // The quit count is taken first, so the next lines can show that this start added no quit
    // request of its own.
    const int quitsBefore = quitRequests;
    EXPECT_FALSE(RunsToQuit([] { FormCreate(); }));
    EXPECT_EQ(quitRequests, quitsBefore);
    EXPECT_TRUE(SetupValuesMatch());
    // The class's seed offset is the stored password hash, so every student of the class starts
    // from the same seed.
    EXPECT_EQ(Session().SeedOffset, HashOf("secret"));
    EXPECT_FALSE(Session().TutorialAllowed);
    // The first file menu is used because the students-may-save choice was stored as 0.
    EXPECT_EQ(Session().FileGroup, menu::kFileMenu);
}

// An OK on an empty first field shows the dialog again, still asking for the first entry, with the
// second field and its prompt hidden.
TEST_F(SetupTest, OkWithNothingTypedKeepsOneFieldAndBackspaceOnNothingTakesNothing) {
    // Starts true so that only the check inside the act can make it false.
    bool secondShownAtFirst = true;
    std::string firstField, secondField;
    script.inWindow(window::kControlMode).press(kOkButton);
    script.inWindow(window::kPasswordDialog).press(kOkButton); // nothing typed
    script.inWindow(window::kPasswordDialog)
        .act([&](FacadeWindow& window) {
            secondShownAtFirst = Shown(window::kPasswordDialog, pw::kSecondPassword)
                || Shown(window::kPasswordDialog, pw::kSecondPrompt);
            QWidget* field = Control(window.number, pw::kFirstPassword);
            // A backspace on an empty buffer must remove nothing. Then "ab", a backspace and "c"
            // leave "ac", two characters.
            PressKey(field, Qt::Key_Backspace); // on an empty buffer
            TypeText(field, "ab");
            PressKey(field, Qt::Key_Backspace);
            TypeText(field, "c");
            firstField = FieldText(window.number, pw::kFirstPassword);
        })
        .press(kOkButton);
    script.inWindow(window::kPasswordDialog)
        .act([&](FacadeWindow& window) {
            QWidget* field = Control(window.number, pw::kSecondPassword);
            // Three backspaces on the empty second field remove nothing, so typing "ac" gives the
            // same password as the first entry.
            for (int i = 0; i < 3; ++i) PressKey(field, Qt::Key_Backspace);
            TypeText(field, "ac");
            secondField = FieldText(window.number, pw::kSecondPassword);
        })
        .press(kOkButton);
    script.inWindow(window::kDefaultsOrChange).press(kOkButton);
    // Cancelling the confirmation writes no store, so the hash is read from the in-memory strings
    // below.
    script.inWindow(window::kConfirmSetupNoChanges).press(kCancelButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));

    EXPECT_FALSE(secondShownAtFirst);
    // The fields show one placeholder per character and never the password.
    EXPECT_EQ(firstField, "\u00A5\u00A5");
    EXPECT_EQ(secondField, "\u00A5\u00A5");
    // "ac" both times: the entries agreed.
    EXPECT_EQ(MessageTexts(script), std::vector<std::string> { kNotLost });
    EXPECT_EQ(FetchIndexedString(Strings(), parameter::kGroup, parameter::kPasswordHash, nullptr),
        std::to_string(HashOf("ac")));
}

// "secret" and "secreT" differ only in case, and that alone is enough to end the set-up with the
// warning.
TEST_F(SetupTest, TwoDifferentPasswordsEndTheSetUpAndTheStoreStaysAsItWas) {
    const std::string before = StoreFor("tutor");
    const std::string path = UseSetupStore(before);
    // With a store already in place, control mode is left through its reset button rather than "Go
    // on".
    script.inWindow(window::kControlMode).press(control::control_mode::kReset);
    TypePasswordTwice(script, "secret", "secreT");
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(script.messages()[0].text, kNoCheck);
    // Only the warning was shown, and the file still holds exactly what it held before.
    EXPECT_EQ(FileText(path), before);
}

TEST_F(SetupTest, CancellingTheConfirmationLeavesTheStoreByteForByteUnchanged) {
    // Odd spacing and a page line of the instructor's own: nothing rewrites it.
    const std::string before = "\r\n" + StoreFor("tutor", { 20, 50, 50, 0, 0, 0, 0, 1, 0 }) + "T5000/1/2\n";
    const std::string path = UseSetupStore(before);
    script.inWindow(window::kControlMode).press(control::control_mode::kReset);
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kCancelButton); // "Change"
    // Moving one bar counts as a change, so the confirmation with changes opens rather than the
    // one without.
    script.inWindow(window::kParameters).scrollTo(params::kSequenceLengthBar, 30).press(kOkButton);
    script.inWindow(window::kConfirmSetupChanges).press(kCancelButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    EXPECT_EQ(FileText(path), before);
    // Nor is a new store made at the user's place.
    EXPECT_FALSE(FileText(UserStorePath()));
}

TEST_F(SetupTest, TheParameterDialogStartsFromTheDefaultsAndItsLabelsFollowTheBars) {
    // The store holds values unlike the defaults, yet the dialog must show the defaults: 12, 50,
    // 50, 0.
    UseSetupStore(StoreFor("tutor", { 20, 60, 10, 4, 1, 1, 1, 0, 1 }));
    std::map<int32_t, std::string> labelsAtStart, labelsMoved;
    std::map<int32_t, bool> radiosAtStart;
    std::string savingCaption;
    script.inWindow(window::kControlMode).press(control::control_mode::kReset);
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kCancelButton); // "Change"
    script.inWindow(window::kParameters)
        .act([&](FacadeWindow&) {
            // Labels 41, 43, 45 and 47 show the values of the four bars.
            for (int32_t label : { 41, 43, 45, 47 })
                labelsAtStart[label] = LabelText(window::kParameters, label);
            // qobject_cast gives null for a control that is not a radio button, so only radio ids
            // in 14..30 enter the map.
            for (int32_t radio = 14; radio <= 30; ++radio)
                if (auto* button = qobject_cast<QRadioButton*>(Control(window::kParameters, radio)))
                    radiosAtStart[radio] = button->isChecked();
            // Control 29 is the "Yes" of the saving choice. It starts unchecked, with 30 checked.
            savingCaption
                = qobject_cast<QRadioButton*>(Control(window::kParameters, 29))->text().toStdString();
        })
        .scrollTo(params::kSequenceLengthBar, 25)
        .scrollTo(params::kSiteSpacingBar, 6)
        .scrollTo(params::kCircularBar, 100)
        .scrollTo(params::kVariabilityBar, 20)
        .act([&](FacadeWindow&) {
            for (int32_t label : { 41, 43, 45, 47 })
                labelsMoved[label] = LabelText(window::kParameters, label);
        })
        .choose(15) // no fragments
        .choose(27) // no trial
        .choose(params::kStudentsMaySave) // "Yes"
        .press(kOkButton);
    script.inWindow(window::kConfirmSetupChanges).press(kOkButton);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));

    EXPECT_EQ(labelsAtStart,
        (std::map<int32_t, std::string> { { 41, "12" }, { 43, "50" }, { 45, "50" }, { 47, "0" } }));
    EXPECT_EQ(labelsMoved,
        (std::map<int32_t, std::string> { { 41, "25" }, { 43, "6" }, { 45, "100" }, { 47, "20" } }));
    EXPECT_EQ(radiosAtStart,
        (std::map<int32_t, bool> { { 14, true }, { 15, false }, { 17, true }, { 18, false }, { 20, true },
            { 21, false }, { 23, false }, { 24, true }, { 26, true }, { 27, false }, { 29, false },
            { 30, true } }));
    EXPECT_EQ(savingCaption, "Yes");

    auto records = Records(FileText(FindSetupStoreFile().value()).value());
    const char* expected[] = { "25", "6", "100", "20", "1", "0", "0", "1", "1" };
    for (int32_t i = parameter::kSequenceLength; i <= parameter::kNoTrial; ++i)
        EXPECT_EQ((records[{ parameter::kGroup, i }]), expected[i - 1]) << i;
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kStudentsMaySave }]), "1");
    // The choice is outside the checksum: the values 1..10 alone give it.
    std::array<int32_t, kSetupValueCount> values { 25, 6, 100, 20, 1, 0, 0, 1, 1, HashOf("secret") };
    // The record in group 1038 at index 3 holds the checksum.
    EXPECT_EQ((records[{ 1038, 3 }]), std::to_string(SetupChecksum(values)));
}

TEST_F(SetupTest, StudentsMaySaveTheirWorkAtTheNextStartWhenTheInstructorSaysYes) {
    // There is no store in this test, so control mode is left with "Go on".
    script.inWindow(window::kControlMode).press(kOkButton);
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kCancelButton); // "Change"
    script.inWindow(window::kParameters).choose(params::kStudentsMaySave).press(kOkButton);
    script.inWindow(window::kConfirmSetupChanges).press(kOkButton);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));

    StartAgain();
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    EXPECT_FALSE(RunsToQuit([] { FormCreate(); }));
    // A yes to saving makes the next start use the second file menu, with "SaveAs1" and "Open1"
    // shown and the first menu hidden.
    EXPECT_EQ(Session().FileGroup, menu::kSecondFileMenu);
    EXPECT_TRUE(Item("SaveAs1")->isVisible());
    EXPECT_TRUE(Item("Open1")->isVisible());
    EXPECT_TRUE(MenuShown(menu::kSecondFileMenu));
    EXPECT_FALSE(MenuShown(menu::kFileMenu));
}

TEST_F(SetupTest, TheSizesWindowIsOfferedUnlessTheInstructorSaysNot) {
    bool offeredAtFirst = false;
    script.inWindow(window::kControlMode).press(kOkButton);
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kCancelButton); // "Change"
    script.inWindow(window::kParameters)
        .act([&](FacadeWindow&) {
            // The sizes window is offered by default; the radio after it means "Not offered".
            offeredAtFirst = qobject_cast<QRadioButton*>(Control(window::kParameters, params::kSizesOffered))
                                 ->isChecked();
        })
        .choose(params::kSizesOffered + 1) // "Not offered"
        .press(kOkButton);
    script.inWindow(window::kConfirmSetupChanges).press(kOkButton);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    EXPECT_TRUE(offeredAtFirst);

    const std::string stored = FileText(FindSetupStoreFile().value()).value();
    auto records = Records(stored);
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kSizesWindowOffered }]), "0");
    // Outside the checksum, like the choice to save: the values 1..10 alone give it.
    std::array<int32_t, kSetupValueCount> values { 12, 50, 50, 0, 0, 0, 0, 1, 0, HashOf("secret") };
    EXPECT_EQ((records[{ 1038, 3 }]), std::to_string(SetupChecksum(values)));

    StartAgain();
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
    script.inWindow(window::kFirstPour).press(kCancelButton);
    EXPECT_FALSE(RunsToQuit([] { FormCreate(); }));
    // The choice stored as 0 reaches the session at the next start.
    EXPECT_FALSE(Session().SizesWindowOffered);
}

TEST_F(SetupTest, CancelInTheParameterDialogAsksToRepeatTheSetUp) {
    script.inWindow(window::kControlMode).press(kOkButton);
    TypePasswordTwice(script, "secret", "secret");
    script.inWindow(window::kDefaultsOrChange).press(kCancelButton);
    script.inWindow(window::kParameters).press(kCancelButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
    // Cancelling the parameters shows the request to repeat after the password reminder, and
    // nothing is written.
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string> { kNotLost, "Please repeat setup" }));
    EXPECT_FALSE(FileText(UserStorePath()));
}

TEST_F(SetupTest, QuitOrClosingTheFirstWindowsEndsTheProgramAndChangesNothing) {
    // The first pass quits from control mode. The second cancels the password dialog after typing
    // "abc". In both, no message is shown and no store is made.
    for (int32_t ended : { int32_t(kCancelButton), 0 }) {
        script.clearMessages();
        if (ended == kCancelButton)
            script.inWindow(window::kControlMode).press(kCancelButton); // "Quit"
        else {
            script.inWindow(window::kControlMode).press(kOkButton);
            script.inWindow(window::kPasswordDialog).type(pw::kFirstPassword, "abc").press(kCancelButton);
        }
        StartAsFarAsTheWelcomeWindow();
        EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_FALSE(FileText(UserStorePath()));
    }
}

// With a store, control mode shows its own heading, hides "Go on" and offers Answers, which leads
// on without quitting.
TEST_F(SetupTest, AnswersInControlModeStartsTeacherModeWithoutAQuestion) {
    UseSetupStore(StoreFor("tutor"));
    std::string heading;
    bool goOn = true, answers = false;
    script.inWindow(window::kControlMode)
        .act([&](FacadeWindow&) {
            heading = LabelText(window::kControlMode, control::control_mode::kHeading);
            goOn = Shown(window::kControlMode, kOkButton);
            answers = Shown(window::kControlMode, control::control_mode::kAnswers);
        })
        .press(control::control_mode::kAnswers);
    StartAsFarAsTheWelcomeWindow();
    // False here: pressing Answers sets the answer step and the flow returns without a quit
    // request.
    EXPECT_FALSE(RunsToQuit([] { SetupFlow(); }));
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_EQ(heading, "Bandex control mode");
    EXPECT_FALSE(goOn);
    EXPECT_TRUE(answers);
}

TEST_F(SetupTest, AStoredHashOfOneCharacterOpensControlModeAtStart) {
    // Values that match their checksum, with a hash too short to be one the set-up stores.
    std::array<int32_t, kSetupValueCount> values { 12, 50, 50, 0, 0, 0, 0, 1, 0, 7 };
    std::string store;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        store += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\n";
    store += "S1038/3/" + std::to_string(SetupChecksum(values)) + "\n";
    const std::string path = UseSetupStore(store);
    bool reset = false;
    script.inWindow(window::kControlMode)
        .act([&](FacadeWindow&) { reset = Shown(window::kControlMode, control::control_mode::kReset); })
        .press(control::control_mode::kReset);
    script.inWindow(window::kPasswordDialog).press(kCancelButton);
    // The whole start runs here, and the stored hash makes control mode open with its reset
    // button.
    EXPECT_TRUE(RunsToQuit([] { FormCreate(); }));
    EXPECT_TRUE(reset);
    // Only the two modal windows ran: control mode, then the cancelled password dialog.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kControlMode, window::kPasswordDialog }));
    // Cancelling leaves the handmade store exactly as written.
    EXPECT_EQ(FileText(path), store);
}

TEST_F(SetupTest, APasswordOfSeventeenCharactersIsRefusedInEitherEntryWithOneMessage) {
    std::string emptiedField = "<not looked at>";
    script.inWindow(window::kControlMode).press(kOkButton);
    script.inWindow(window::kPasswordDialog).type(pw::kFirstPassword, kSeventeen).press(kOkButton);
    // After the seventeen-character refusal, the first field is read back and must be empty.
    script.inWindow(window::kPasswordDialog)
        .act([&](FacadeWindow& window) { emptiedField = FieldText(window.number, pw::kFirstPassword); })
        .type(pw::kFirstPassword, "0123456789abcdef") // sixteen fit
        .press(kOkButton);
    script.inWindow(window::kPasswordDialog).type(pw::kSecondPassword, kSeventeen).press(kOkButton);
    script.inWindow(window::kPasswordDialog).type(pw::kSecondPassword, "0123456789abcdef").press(kOkButton);
    script.inWindow(window::kDefaultsOrChange).press(kOkButton);
    script.inWindow(window::kConfirmSetupNoChanges).press(kOkButton);
    script.inWindow(window::kSetupFinished).press(kOkButton);
    StartAsFarAsTheWelcomeWindow();
    EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));

    const std::string tooLong(kPasswordTooLongMessage);
    // One too-long message per refused entry, then the reminder once the sixteen-character entries
    // agree.
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string> { tooLong, tooLong, kNotLost }));
    EXPECT_EQ(emptiedField, "");
    auto records = Records(FileText(UserStorePath()).value());
    EXPECT_EQ((records[{ parameter::kGroup, parameter::kPasswordHash }]),
        std::to_string(HashOf("0123456789abcdef")));
}

TEST_F(SetupTest, TheOpeningWindowRefusesAPasswordOfSeventeenCharactersWithTheSameMessage) {
    // The first sixteen are the class's password: cut short, it would open teacher mode.
    UseSetupStore(StoreFor("0123456789abcdef"));
    StartAsFarAsTheWelcomeWindow();
    script.inWindow(window::kOpening)
        .type(control::identity::kName, "Ada")
        .type(control::identity::kPassword, kSeventeen)
        .press(kOkButton);
    // Cancelling after the refusal ends the opening window with a quit.
    script.inWindow(window::kOpening).press(kCancelButton);
    EXPECT_TRUE(RunsToQuit([] { OpeningWindow(); }));
    EXPECT_EQ(MessageTexts(script), std::vector<std::string> { std::string(kPasswordTooLongMessage) });
    // The refused entry opened no teacher mode and recorded no name.
    EXPECT_FALSE(Session().AnswerStep);
    EXPECT_FALSE(Session().NameEntered);

    // Sixteen are a password.
    script.clearMessages();
    script.inWindow(window::kOpening).type(control::identity::kPassword, "0123456789abcdef").press(kOkButton);
    // Called directly, without RunsToQuit, because the sixteen-character password leads to the
    // answer step without quitting.
    OpeningWindow();
    EXPECT_TRUE(Session().AnswerStep);
    EXPECT_TRUE(script.messages().empty());
}

} // namespace
} // namespace bandex
