/*
 * Exercises RunDialog by queueing steps with script.inWindow(...), which the fixture plays while
 * the window is held modal, then reading the outcome from Dialog(), Session().DialogAccepted,
 * Shared().ModalItem and script.modalRuns(). The steps of one chain run in the order written: act
 * checks the live window, while tick, choose, selectLine, scrollTo and press work its controls. A
 * press on an ending button closes the run. A chain must be queued before the RunDialog call that
 * plays it, and each modal run takes one chain, so a rerun window needs a second chain.
 */
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "facade/window_factory.h"
#include "support/controller_fixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace bandex {
namespace {

class DialogRunner : public test_support::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Clearing Dialog() after the base set-up gives every result field its value-initialised
        // state, so a test that presets a field, as OkWithNoRadioOnLeavesTheChosenRadio does with
        // ChosenRadio, sees only its own value.
        Dialog() = {};
    }
    // Checks, in the middle of a modal run, which of the controls are on.
    static std::function<void(FacadeWindow&)> ExpectOn(std::vector<int32_t> on, std::vector<int32_t> off) {
        // on and off are captured by value because the lambda runs later, inside the modal run,
        // after ExpectOn has returned.
        return [on, off](FacadeWindow& window) {
            // The control number is streamed into each failure so that a wrong state names its
            // control.
            for (int32_t c : on)
                EXPECT_TRUE(qobject_cast<QAbstractButton*>(window.findControl(c)->widget())->isChecked())
                    << c;
            for (int32_t c : off)
                EXPECT_FALSE(qobject_cast<QAbstractButton*>(window.findControl(c)->widget())->isChecked())
                    << c;
        };
    }
};

TEST_F(DialogRunner, EnzymeBoxesDecideWhetherTheDigestKindCanBeChosen) {
    script.inWindow(window::kCutWholeDna)
        .act(ExpectOn(
            {}, { control::Radio(1), control::Radio(2) })) // no digest kind before an enzyme is ticked
        .tick(control::Check(5)) // EcoRI
        .act(ExpectOn({ control::Check(5), control::Radio(1) },
            { control::Radio(2) })) // "Complete digest" comes on with it
        .choose(control::Radio(2))
        .act(ExpectOn({ control::Radio(2) }, { control::Radio(1) }))
        .tick(control::Check(5)) // unticked: both kinds off, "Partial digest" remembered
        .act(ExpectOn({}, { control::Radio(1), control::Radio(2), control::Check(5) }))
        .tick(control::Check(5))
        .act(ExpectOn({ control::Check(5), control::Radio(2) }, { control::Radio(1) }))
        .tick(control::Check(6))
        .press(kOkButton);
    // Radio(1) is the initial radio, yet the first check finds it off: with enzyme check boxes, a
    // digest kind comes on only once an enzyme is ticked.
    RunDialog({ .window = window::kCutWholeDna, .radios = 2, .checks = kEnzymeChecks, .initialRadio = 1 });
    const auto& result = Dialog();
    EXPECT_EQ(result.DialogConfirmed, 1);
    EXPECT_EQ(result.ChosenRadio, 2);
    // DialogChecks is indexed by check-box number, so ticking Check(5) and Check(6) sets entries 5
    // and 6 and leaves the other eleven at zero.
    std::array<int32_t, 13> checks {};
    checks[5] = checks[6] = 1;
    EXPECT_EQ(result.DialogChecks, checks);
    EXPECT_TRUE(Session().DialogAccepted);
    EXPECT_FALSE(WindowExists(window::kCutWholeDna));
}

TEST_F(DialogRunner, AWindowThatCannotOpenLeavesNoOkOfTheDialogBefore) {
    script.inWindow(window::kCutWholeDna).press(kOkButton);
    RunDialog({ .window = window::kCutWholeDna, .radios = 2, .checks = kEnzymeChecks, .initialRadio = 1 });
    ASSERT_EQ(Dialog().DialogConfirmed, 1);
    ASSERT_TRUE(Session().DialogAccepted);
    // The failed open must clear the earlier run's confirmation and DialogAccepted, and modalRuns
    // shows that this window never went modal.
    RunDialog({ .window = 4242 }); // no such window
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
    EXPECT_EQ(Dialog().DialogCancelled, 0);
    EXPECT_FALSE(Session().DialogAccepted);
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kCutWholeDna }));
}

TEST_F(DialogRunner, OkWithNoRadioOnLeavesTheChosenRadio) {
    // With check boxes present and none ticked, no radio is on when OK is pressed, so the preset 2
    // survives instead of the initial 1.
    Dialog().ChosenRadio = 2;
    script.inWindow(window::kCutWholeDna).press(kOkButton);
    RunDialog(window::kCutWholeDna, 1, 2, kEnzymeChecks, 1); // the numbered form runs the same dialog
    EXPECT_EQ(Dialog().ChosenRadio, 2);
    EXPECT_EQ(Dialog().DialogConfirmed, 1);
}

TEST_F(DialogRunner, TheInitialRadioIsOnWhenThereAreNoCheckBoxes) {
    script.inWindow(window::kFirstPour)
        .act(ExpectOn({ control::Radio(3) }, { control::Radio(1), control::Radio(2), control::Radio(4) }))
        .press(kOkButton);
    RunDialog({ .window = window::kFirstPour, .radios = 4, .initialRadio = 3 });
    EXPECT_EQ(Dialog().ChosenRadio, 3);
}

TEST_F(DialogRunner, PourAGelTellsTheStudentWhereToStart) {
    auto caption = [](const char* expected) {
        return [expected](FacadeWindow& window) {
            EXPECT_EQ(qobject_cast<QLabel*>(window.findControl(2)->widget())->text().toStdString(), expected);
        };
    };
    script.inWindow(window::kFirstPour)
        .act(caption("You should start by pouring a gel."))
        .press(kCancelButton);
    RunDialog({ .window = window::kFirstPour, .radios = 4, .initialRadio = 2 });
    Session().TrialMode = true;
    script.inWindow(window::kFirstPour)
        .act(caption("You can start this exercise by pouring a gel.  Alternatively, start by checking the "
                     "Answers menu."))
        .press(kCancelButton);
    RunDialog({ .window = window::kFirstPour, .radios = 4, .initialRadio = 2 });
    // After two cancelled runs DialogCancelled is 1, not 2, because it holds the last run's
    // outcome rather than a count.
    EXPECT_EQ(Dialog().DialogCancelled, 1);
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
}

TEST_F(DialogRunner, TheAllBoxOfTheMapEnzymesComesBackAsTheListChoice) {
    script.inWindow(window::kMapEnzymes)
        .act(ExpectOn({}, { control::Check(1), control::Check(12), control::kList }))
        .tick(control::kList)
        .tick(control::Check(1))
        .press(kOkButton);
    RunDialog({ .window = window::kMapEnzymes, .radios = 12, .checks = kEnzymeChecksAndList });
    // Ticking the list control comes back as DialogListChoice 1, kept apart from the Check(1)
    // entry in DialogChecks.
    EXPECT_EQ(Dialog().DialogListChoice, 1);
    EXPECT_EQ(Dialog().DialogChecks[1], 1);
}

TEST_F(DialogRunner, TheSampleListChoiceCountsFromOne) {
    Shared().TextBuffer = "1.1";
    SetIndexedString(1032, 2, 0);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 1)
        .tick(control::Check(1))
        .press(kOkButton);
    RunDialog(
        { .window = window::kCutWithList, .radios = 2, .checks = kEnzymeChecksAndList, .initialRadio = 1 });
    EXPECT_EQ(Dialog().DialogListChoice, 2);
    EXPECT_EQ(Dialog().ChosenRadio, 1); // ticking ApaI brought "Complete digest" on
}

TEST_F(DialogRunner, ThrowOutWhichPhotographListsThePhotographsAndReturnsTheChoice) {
    for (const char* photo : { "Photo of gel 1", "Photo of gel 2" }) {
        Shared().TextBuffer = photo;
        SetIndexedString(1050, 9, 0);
    }
    script.inWindow(window::kThrowOutPhoto).selectLine(control::throw_out_photo::kList, 1).press(kOkButton);
    RunDialog({ .window = window::kThrowOutPhoto, .checks = kListOnly });
    EXPECT_EQ(Dialog().DialogListChoice, 2);
}

TEST_F(DialogRunner, RunTheGelReturnsTimeAndVoltageAndItsLabelsFollowTheBars) {
    auto label = [](int32_t control, const char* expected) {
        return [control, expected](FacadeWindow& window) {
            EXPECT_EQ(
                qobject_cast<QLabel*>(window.findControl(control)->widget())->text().toStdString(), expected);
        };
    };
    // DialogChecks[1] and [2] carry time and voltage both ways: the labels start from them, and
    // the bar positions come back in them.
    Dialog().DialogChecks[1] = 60;
    Dialog().DialogChecks[2] = 100;
    script.inWindow(window::kRunGel)
        .act(label(62, "60"))
        .act(label(64, "100"))
        .scrollTo(control::run_gel::kTimeBar, 90)
        .act(label(62, "90"))
        .scrollTo(control::run_gel::kVoltageBar, 150)
        .act(label(64, "150"))
        .press(kOkButton);
    RunDialog({ .window = window::kRunGel });
    EXPECT_EQ(Dialog().DialogChecks[1], 90);
    EXPECT_EQ(Dialog().DialogChecks[2], 150);
}

TEST_F(DialogRunner, AButtonThatIsNotOkOrCancelEndsWithItsNumber) {
    script.inWindow(window::kThrowOutUnphotographed).choose(control::Radio(1)).press(kFourthButton);
    RunDialog({ .window = window::kThrowOutUnphotographed, .radios = 2, .initialRadio = 1 });
    // kFourthButton ends the run and its number lands in Shared().ModalItem, with neither the
    // confirmed nor the cancelled flag set.
    EXPECT_EQ(Shared().ModalItem, kFourthButton);
    EXPECT_EQ(Dialog().DialogConfirmed, 0);
    EXPECT_EQ(Dialog().DialogCancelled, 0);
}

TEST_F(DialogRunner, AControlNumberedNinetyOrLessRunsTheWindowAgain) {
    static const WindowCatalogue catalogue = *ParseWindowCatalogue(R"(
window 9002 size=200x100
button tag=50 at=10,10 size=80x24 text="again" role=ends
button tag=1000 at=100,10 size=80x24 text="OK" role=ok
)")
                                                  .catalogue;
    // The window must exist before RunDialog, since a window that does not exist is never run.
    CreateWindowFrom(catalogue, 9002);
    // Tag 50 is at most 90, so its press reruns window 9002 instead of ending the dialog, and the
    // second chain then presses OK.
    script.inWindow(9002).press(50);
    script.inWindow(9002).press(kOkButton);
    RunDialog({ .window = 9002 });
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { 9002, 9002 }));
    EXPECT_EQ(Dialog().DialogConfirmed, 1);
}

TEST_F(DialogRunner, AWindowThatDoesNotExistIsNotRun) {
    // With nothing scripted, an empty modalRuns shows that the window never went modal.
    RunDialog({ .window = 4321, .radios = 2, .initialRadio = 1 });
    EXPECT_TRUE(script.modalRuns().empty());
}

} // namespace
} // namespace bandex
