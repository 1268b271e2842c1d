// Cut DNA and Size markers: what fills the pipette, what is refused, and the
// bench and menus once the pipette is out.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/workbench/pipette.h"
#include "controller/workbench/workbench_digest.h"
#include "core/bench/sample_list.h"
#include "facade/controls.h"
#include "workbench_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPaintEvent>

namespace bandex {
namespace {

// Every test starts from a poured 5-track gel. It also starts with an empty message log, so
// message counts see only what the test body raises.
class DigestCommands : public test_support::WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        // Pour runs the first-pour dialog, which is why window::kFirstPour heads every modalRuns
        // expectation in this file.
        Pour(5);
        script.clearMessages();
    }

    // A fragment stored from an earlier gel, listed in the Cut DNA dialog.
    void StoreSample(const char* name, int32_t uses) {
        // The sample table is filled from index 1. Pre-incrementing sampleCount and writing at the
        // new count makes the first stored sample samples[1], the slot the tests check for uses.
        auto& table = CurrentBench().samples;
        Sample& s = table.samples[++table.sampleCount];
        s.name = name;
        s.uses = uses;
        s.pieceCount = 1;
        // Each stored sample gets exactly one piece, matching pieceCount of 1.
        s.pieces[0] = { 0, 1, false };
        // The name goes into the shared text buffer right before SetIndexedString, which is given
        // no name of its own. Keep these two steps in this order.
        Shared().TextBuffer = name;
        // The index is sampleCount + 1, so the first stored sample is registered at index 2.
        SetIndexedString(1032, table.sampleCount + 1, 0);
    }

    // Cut DNA from the list of dialog 733: line 0 is "Whole DNA".
    void CutFromList(int line, int32_t enzyme) {
        // The script is queued before CutDnaCommand runs. The command then opens the dialog and
        // replays the line choice, the tick and OK.
        script.inWindow(window::kCutWithList)
            .selectLine(control::kList, line)
            .tick(control::Check(enzyme))
            .press(kOkButton);
        CutDnaCommand();
    }
};

// Three enzymes are refused with a message, and the dialog stays open with
// the ticks and the sample as the student left them; Cancel then loads nothing.
TEST_F(DigestCommands, ThreeEnzymesAreRefusedAndTheDialogKeepsTheTicks) {
    StoreSample("1.1", 0);
    // First run of the dialog: three ticks (1, 5 and 6) and OK. This is the run that raises the
    // refusal.
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 1)
        .tick(control::Check(1))
        .tick(control::Check(5))
        .tick(control::Check(6))
        .press(kOkButton);
    std::vector<int32_t> ticked;
    // Second run of the same dialog, after the message. It reads back which boxes are still
    // ticked, then cancels, so nothing reaches the pipette.
    script.inWindow(window::kCutWithList)
        .act([&](FacadeWindow& window) {
            for (int32_t e = 1; e <= kEnzymeCount; ++e) {
                // Every enzyme box from 1 to kEnzymeCount is checked. A box that is missing or is
                // not a QCheckBox is skipped, not counted.
                auto* box = qobject_cast<QCheckBox*>(window.findControl(control::Check(e))->widget());
                if (box && box->isChecked()) ticked.push_back(e);
            }
        })
        .press(kCancelButton);
    CutDnaCommand();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(script.messages()[0].text, "No more than 2 enzymes");
    EXPECT_EQ(ticked, (std::vector<int32_t> { 1, 5, 6 }));
    // kCutWithList appears twice. The refused dialog is run a second time rather than closed and
    // reopened by a new command.
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kFirstPour, window::kCutWithList, window::kCutWithList }))
        << "one dialog, run on after the message";
    EXPECT_FALSE(CurrentGel().pipette.active);
    EXPECT_FALSE(PipetteShown());
    // The sample was chosen but never loaded, so its uses stay at 0.
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 0);
    EXPECT_TRUE(Enabled("CutDNA1")) << "the command can be repeated";
}

// Ticks given as 6 then 5 still produce EcoRI before HindIII; the gel information test ticks 5
// then 6 and gets the same label. The label starts with a space, and a partial digest adds " (P)".
TEST_F(DigestCommands, TwoEnzymesMakeTheLabelAndAPartialDigestIsMarked) {
    CutWhole({ 6, 5 }, true);
    const PipetteLoad& load = CurrentBench().pipette;
    EXPECT_EQ(load.enzymeLabel, " EcoRI HindIII (P)");
    EXPECT_TRUE(load.partial);
    EXPECT_EQ(load.dnaName, "Whole DNA");
    EXPECT_EQ(load.sampleIndex, 0);
    // With no sample stored, the whole-DNA dialog runs in place of the list dialog.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kFirstPour, window::kCutWholeDna }))
        << "no sample stored: dialog 734";
}

// Cutting with no enzyme still fills the pipette. It leaves an empty label and partial false.
TEST_F(DigestCommands, NoEnzymeIsAnEmptyLabelAndNeverPartial) {
    CutWhole({});
    EXPECT_EQ(CurrentBench().pipette.enzymeLabel, "");
    EXPECT_FALSE(CurrentBench().pipette.partial);
    EXPECT_TRUE(CurrentGel().pipette.active);
}

// A stored sample may be loaded twice. Its uses go 0, 1, 2. After the second load its list line
// gains a leading "-".
TEST_F(DigestCommands, AStoredSampleIsLoadedTwiceThenShownAndRefusedAsUsedUp) {
    StoreSample("1.1", 0);
    CutFromList(1, 5);
    EXPECT_EQ(CurrentBench().pipette.dnaName, "1.1");
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 1);
    ThrowOutDnaCommand(); // uses are not given back

    // The second load raises uses to 2, and the pipette is still filled normally at that count.
    CutFromList(1, 2);
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 2);
    EXPECT_TRUE(CurrentGel().pipette.active);
    EXPECT_EQ(Strings().sampleList.at(1), "-1.1") << "the list shows it used up";
    ThrowOutDnaCommand();

    // The dialog itself lists it as "-1.1"; choosing it says why nothing happens.
    QStringList listed;
    // The list texts are read before a line is chosen, so they show the list as the dialog opened
    // it.
    script.inWindow(window::kCutWithList)
        .act([&](FacadeWindow& window) {
            auto* list = qobject_cast<QListWidget*>(window.findControl(control::kList)->widget());
            for (int i = 0; list && i < list->count(); ++i) listed << list->item(i)->text();
        })
        .selectLine(control::kList, 1)
        .tick(22)
        .press(kOkButton);
    // The third choice of the used-up sample is refused with an information message. Uses stay at
    // 2 and the pipette stays empty.
    CutDnaCommand();
    EXPECT_EQ(listed, (QStringList { "Whole DNA", "-1.1" }));
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 2);
    EXPECT_FALSE(CurrentGel().pipette.active);
    EXPECT_FALSE(PipetteShown());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(script.messages()[0].text, kUsedUpSampleMessage);
}

TEST_F(DigestCommands, WholeDnaIsNeverCountedAndAChoiceBeyondTheListIsTheWholeDna) {
    StoreSample("1.1", 0);
    CutFromList(0, 5);
    EXPECT_EQ(CurrentBench().pipette.dnaName, "Whole DNA");
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 0);
    ThrowOutDnaCommand();
    // OK with no line selected falls back to the whole DNA, giving sampleIndex 0.
    script.inWindow(window::kCutWithList).tick(control::Check(5)).press(kOkButton); // no line chosen
    CutDnaCommand();
    EXPECT_EQ(CurrentBench().pipette.sampleIndex, 0);
}

TEST_F(DigestCommands, AMarkerNeverChangesASamplesUses) {
    // The sample starts at 1 use so the test can show that taking a marker leaves the count where
    // it was.
    StoreSample("1.1", 1);
    std::vector<std::string> captions;
    bool firstPreselected = false;
    // Radios 41 to 43 hold the marker captions, and 41 is preselected. Choosing control::Radio(3)
    // gives markerNumber 3, which loads as "Lambda" cut with HindIII.
    script.inWindow(window::kMarkerChoice)
        .act([&](FacadeWindow& w) {
            for (int32_t r = 41; r <= 43; ++r) captions.push_back(Radio(w, r)->text().toStdString());
            firstPreselected = Radio(w, 41)->isChecked();
        })
        .choose(control::Radio(3))
        .press(kOkButton);
    SizeMarkersCommand();
    // Captions are compared with MarkerTable in order, so caption m comes from entry m.
    for (int32_t m = 0; m < kMarkerCount; ++m) EXPECT_EQ(captions.at(m), MarkerTable[m].choiceCaption);
    EXPECT_TRUE(firstPreselected);
    const PipetteLoad& load = CurrentBench().pipette;
    EXPECT_TRUE(load.marker);
    EXPECT_EQ(load.markerNumber, 3);
    EXPECT_EQ(load.dnaName, "Lambda");
    EXPECT_EQ(load.enzymeLabel, " HindIII");
    EXPECT_EQ(CurrentBench().samples.samples[1].uses, 1);
    // A marker goes straight from its choice dialog into the pipette. No cut dialog runs.
    EXPECT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kFirstPour, window::kMarkerChoice }))
        << "straight to the pipette";
    EXPECT_TRUE(CurrentGel().pipette.active);
}

TEST_F(DigestCommands, CancelLeavesEverythingAsItWas) {
    // Cancel after a tick must discard the tick. Both commands are cancelled in turn, and neither
    // may fill the pipette or flag a marker.
    script.inWindow(window::kCutWholeDna).tick(control::Check(5)).press(kCancelButton);
    CutDnaCommand();
    script.inWindow(window::kMarkerChoice).press(kCancelButton);
    SizeMarkersCommand();
    EXPECT_FALSE(CurrentGel().pipette.active);
    EXPECT_FALSE(CurrentBench().pipette.marker);
    EXPECT_TRUE(Enabled("CutDNA1"));
}

TEST_F(DigestCommands, ThePipetteWaitsOnTheBenchWithTheMenusOfThatStage) {
    // These two items are set opposite to what the loaded pipette needs, so the assertions below
    // prove that filling the pipette switches both.
    Item("Runthegel1")->setEnabled(true);
    Item("Pickgelslot1")->setEnabled(false);
    CutWhole({ 5 });
    EXPECT_TRUE(PipetteShown());
    // Before a slot is chosen the pipette waits at (80, 100). The digit-key test in the gel life
    // file expects the same rest point.
    EXPECT_EQ(PipetteAt(), QPoint(80, 100));
    EXPECT_FALSE(Enabled("CutDNA1"));
    EXPECT_FALSE(Enabled("Sizemarkers1"));
    EXPECT_FALSE(Enabled("Runthegel1"));
    EXPECT_TRUE(Enabled("Pickgelslot1"));
    // Key capture is on and the key-entry control has focus, so digit and Enter keys reach the
    // pipette.
    EXPECT_TRUE(KeyCaptureOn());
    EXPECT_FALSE(Control(window::kMain, control::main_window::kKeyEntry)->isHidden());
    EXPECT_EQ(MainWindow().widget->focusWidget(), Control(window::kMain, control::main_window::kKeyEntry));
}

TEST_F(DigestCommands, ThePipetteIsPaintedInTheDnaColourThroughItsPaintBox) {
    auto* image = qobject_cast<ImageControl*>(Control(window::kMain, control::main_window::kPipette));
    ASSERT_NE(image, nullptr);
    auto tipColour = [&] {
        const QImage& picture = image->image();
        const qreal r = picture.devicePixelRatio();
        // The logical point (12, 58) is scaled by the image's device pixel ratio so the same spot
        // is read on high-DPI screens.
        return picture.pixelColor(QPoint(int(12 * r), int(58 * r))); // inside the filled tip
    };
    auto colourOf = [](const ColourTriple& triple) {
        // The expected colour is built from the gel's DNA triple through RgbFromTriple, the same
        // conversion the band-drawing test uses.
        const Rgb rgb = RgbFromTriple(triple);
        return QColor(rgb.red, rgb.green, rgb.blue);
    };
    CutWhole({ 5 });
    EXPECT_EQ(tipColour(), colourOf(CurrentGel().colours.dna)) << "drawn when the pipette is filled";

    // The colour is changed directly, with no command. The check after the paint event therefore
    // shows that the paint handler reads the current colour.
    CurrentGel().colours.dna = { 0, -1, 0 }; // green
    // A paint event of the paint box, as the windowing system sends one.
    QPaintEvent paint(QRect(0, 0, 54, 81));
    QApplication::sendEvent(Control(window::kMain, control::main_window::kPipettePaintBox), &paint);
    EXPECT_EQ(tipColour(), QColor(0, 255, 0)) << "the paint box's paint handler redraws it";
}

// Throwing out a marker clears the marker flag and key capture. The next Cut DNA then loads the
// whole DNA, not the old marker.
TEST_F(DigestCommands, ThrowingOutAMarkerEmptiesThePipetteOfIt) {
    TakeMarker(1);
    ThrowOutDnaCommand();
    EXPECT_FALSE(CurrentBench().pipette.marker);
    EXPECT_FALSE(KeyCaptureOn());
    CutWhole({ 5 }); // asks for enzymes again instead of refilling the marker
    EXPECT_EQ(CurrentBench().pipette.dnaName, "Whole DNA");
}

} // namespace
} // namespace bandex
