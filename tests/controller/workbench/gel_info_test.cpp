// The gel information window: identity, stage and what each track holds.

#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/workbench/workbench_info.h"
#include "workbench_fixture.h"

namespace bandex {
namespace {

using GelInfo = test_support::WorkbenchTest;

// Track 1 holds a partial EcoRI and HindIII digest, track 4 holds marker 3, and track 2 is left
// empty, so its DNA text reads "". Every value is read while the dialog is open.
TEST_F(GelInfo, ShowsTheStudentTheStageAndTheTracks) {
    Pour(5);
    CutWhole({ 5, 6 }, true);
    LoadSlot(1);
    TakeMarker(3);
    LoadSlot(4);

    QString name, number, gelNumber, dna1, label1, dna4, label4, dna2;
    bool loading = false, noGel = true, row5 = false, row6 = true, trialHidden = false,
         noNumberHidden = false;
    script.inWindow(window::kGelInfo)
        .act([&](FacadeWindow& w) {
            name = TextOf(w, 52);
            number = TextOf(w, 54);
            gelNumber = TextOf(w, 81);
            dna1 = TextOf(w, 21);
            label1 = TextOf(w, 31);
            dna2 = TextOf(w, 22);
            dna4 = TextOf(w, 24);
            label4 = TextOf(w, 34);
            loading = Radio(w, 42)->isChecked();
            noGel = Radio(w, 41)->isChecked();
            // Track rows beyond the gel's track count are hidden. With 5 tracks, row 5 is shown
            // and row 6 is hidden.
            row5 = !w.findControl(control::gel_info::kTrackBase + 5)->widget()->isHidden();
            row6 = !w.findControl(control::gel_info::kTrackBase + 6)->widget()->isHidden();
            trialHidden = w.findControl(50)->widget()->isHidden();
            noNumberHidden = w.findControl(55)->widget()->isHidden();
        })
        .press(kThirdButton);
    script.inWindow(window::kMarkerPicture).press(kOkButton);
    script.inWindow(window::kGelInfo).press(kOkButton);
    GelInfoCommand();

    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(number, "2309");
    EXPECT_EQ(gelNumber, "1");
    EXPECT_EQ(dna1, "Whole DNA");
    EXPECT_EQ(label1, " EcoRI HindIII (P)");
    EXPECT_EQ(dna2, "");
    EXPECT_EQ(dna4, "Lambda");
    EXPECT_EQ(label4, " HindIII");
    EXPECT_TRUE(loading);
    EXPECT_FALSE(noGel);
    EXPECT_TRUE(row5);
    EXPECT_FALSE(row6);
    EXPECT_TRUE(trialHidden);
    EXPECT_TRUE(noNumberHidden);
    // kGelInfo appears twice because the window is run again after the marker picture closes.
    // Afterwards the window no longer exists.
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kFirstPour, window::kCutWholeDna, window::kMarkerChoice,
            window::kGelInfo, window::kMarkerPicture, window::kGelInfo }));
    EXPECT_FALSE(WindowExists(window::kGelInfo));
}

TEST_F(GelInfo, StagesAndIdentityVariants) {
    // Each default is the opposite of the value the test expects, so a read that never happens
    // shows up as a failure.
    struct Seen {
        int radio = 0;
        bool gelNumberShown = true;
        bool trialShown = false;
        bool nameShown = true;
        bool noNumberShown = false;
    };
    auto look = [&] {
        Seen seen;
        script.inWindow(window::kGelInfo)
            .act([&](FacadeWindow& w) {
                // seen.radio keeps the last checked radio from 41 to 44. It stays 0 if none is
                // checked.
                for (int32_t r = 41; r <= 44; ++r)
                    if (Radio(w, r)->isChecked()) seen.radio = r;
                seen.gelNumberShown = !w.findControl(81)->widget()->isHidden();
                seen.trialShown = !w.findControl(50)->widget()->isHidden();
                seen.nameShown = !w.findControl(51)->widget()->isHidden();
                seen.noNumberShown = !w.findControl(55)->widget()->isHidden();
            })
            .press(kOkButton);
        GelInfoCommand();
        return seen;
    };

    // With the student name and number cleared, the window hides the name and the gel number and
    // shows control 55.
    Session().StudentName.clear();
    Session().StudentNumber = 0;
    Seen before = look();
    // Before any pour, radio 41 is checked. During loading it was 42 in the test above, after a
    // run it is 43, and once photographed it is 44.
    EXPECT_EQ(before.radio, 41);
    EXPECT_FALSE(before.gelNumberShown);
    EXPECT_FALSE(before.nameShown);
    EXPECT_TRUE(before.noNumberShown);

    Pour(4);
    TakeMarker(1);
    LoadSlot(1);
    Run();
    EXPECT_EQ(look().radio, 43);
    CurrentGel().photographed = true;
    EXPECT_EQ(look().radio, 44);

    // In trial mode control 50 is shown, and both 51 and 55 are hidden.
    Session().TrialMode = true;
    Seen trial = look();
    EXPECT_TRUE(trial.trialShown);
    EXPECT_FALSE(trial.nameShown);
    EXPECT_FALSE(trial.noNumberShown);
}

TEST_F(GelInfo, EnterClosesTheWindowRatherThanShowingTheMarkers) {
    Pour(5);
    // The Return key goes to the window itself, not a button. It must close the window without
    // opening the marker picture.
    script.inWindow(window::kGelInfo).act([](FacadeWindow& w) { KeyToWindow(w.widget, Qt::Key_Return); });
    GelInfoCommand();
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kFirstPour, window::kGelInfo }))
        << "no marker picture (769)";
    EXPECT_FALSE(WindowExists(window::kGelInfo));
}

} // namespace
} // namespace bandex
