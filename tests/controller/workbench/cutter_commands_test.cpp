// The gel cutter on a run gel: where it waits, what dragging it over a band
// shows and offers, the messages about bands it may not take, and cutting a
// band out into a stored sample.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/workbench/workbench_digest.h"
#include "core/bench/sample_list.h"
#include "cutter_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace bandex {
namespace {

class GelCutter : public test_support::CutterTest { };

// Four and five tracks bring out the tall cutter control, 12 by 31, and six and seven tracks the
// short one, 12 by 25. In each case the other control stays hidden.
TEST_F(GelCutter, WaitsAboveTheGelAfterARunInTheSizeTheLanesAskFor) {
    struct Case {
        int32_t tracks, control, hidden, width, height;
    };
    constexpr int32_t tall = control::main_window::kCutter;
    constexpr int32_t small = control::main_window::kShortCutter;
    for (const Case& c : { Case { 4, tall, small, 12, 31 }, Case { 5, tall, small, 12, 31 },
             Case { 6, small, tall, 12, 25 }, Case { 7, small, tall, 12, 25 } }) {
        SCOPED_TRACE(c.tracks);
        // When a gel is already there, NewGel(0) throws it out without pouring. Pour can then
        // start the next track count from no gel, with both cutters hidden again.
        if (!CurrentGel().noGel) NewGel(0);
        EXPECT_TRUE(Control(window::kMain, control::main_window::kCutter)->isHidden());
        EXPECT_TRUE(Control(window::kMain, control::main_window::kShortCutter)->isHidden());
        // A marker in slot 1 is enough to run the gel, and the cutter appears only after the run.
        Pour(c.tracks);
        TakeMarker(1);
        LoadSlot(1);
        Run();
        QWidget* cutter = Control(window::kMain, c.control);
        EXPECT_FALSE(cutter->isHidden());
        EXPECT_TRUE(Control(window::kMain, c.hidden)->isHidden());
        // Home is (5, 10) for both sizes, and a finished cut returns the cutter to this same
        // corner.
        EXPECT_EQ(cutter->geometry(), QRect(5, 10, c.width, c.height));
        // Drawn to be seen on white: a black outline and a grey frame inside it.
        EXPECT_EQ(CutterPixel(0, 0), QColor(Qt::black));
        EXPECT_EQ(CutterPixel(c.width - 1, c.height - 1), QColor(Qt::black));
        // Column 2 lies inside the black outline, in the frame whose colour shows the cue. Before
        // any drag it is the waiting colour.
        EXPECT_EQ(CutterPixel(2, c.height / 2), CueColour(CutterCue::Waiting));
        EXPECT_EQ(CutterPixel(1, 1), QColor(Qt::white)) << "the colour a drag makes see-through";
        // Until the cutter rests over a band, Cut out fragment is off and Activate gel cutter is
        // on.
        EXPECT_FALSE(Enabled("Cutoutfragment1"));
        EXPECT_TRUE(Enabled("Activategelcutter1"));
    }
    // Pouring, running and showing the cutter raise no message in any of the four cases.
    EXPECT_TRUE(script.messages().empty());
}

// Activate gel cutter only answers with messages. From home it asks for a move, and once the
// cutter is dropped over empty gel it says there is no DNA.
TEST_F(GelCutter, ActivateGelCutterAsksForTheCutterToBeMovedUntilItIs) {
    RunWithALoneBand();
    Choose("Activategelcutter1");
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(script.messages()[0].text, "Move the cutter over the fragment you wish to cut out");

    DragCutterTo(QPoint(200, 20)); // above the gel, over nothing
    Choose("Activategelcutter1");
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1].text, "No DNA there!  Move cutter over a fragment");
    // Dropping over nothing leaves the frame in the waiting colour, not the blocked one.
    EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Waiting));
}

// With no row count, OverBand puts the cutter's top at the slot's top, so the whole band counts as
// covered.
TEST_F(GelCutter, OverABandItTurnsGreenAndOffersTheCutOverTooLittleItTurnsRed) {
    const std::size_t band = RunWithALoneBand();

    DragCutterTo(OverBand(1, band));
    EXPECT_TRUE(CurrentGel().cutter.ready);
    EXPECT_TRUE(Enabled("Cutoutfragment1"));
    // The two menu items swap: a ready cutter enables Cut out fragment and disables Activate gel
    // cutter.
    EXPECT_FALSE(Enabled("Activategelcutter1"));
    EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Ready));
    EXPECT_EQ(CutterAt(), OverBand(1, band));

    // Only a few rows of the band under the cutter: not enough DNA.
    const int32_t few = CurrentGel().geometry.bandHitHeight - 4;
    // OverBand sets the top at slot.top + laneWidth - few, so only `few` rows of the lane lie
    // under the cutter. That is four fewer than bandHitHeight.
    DragCutterTo(OverBand(1, band, few));
    EXPECT_FALSE(CurrentGel().cutter.ready);
    // The check tells too little DNA apart from nothing cuttable; the cut test's drag back over
    // the hole sees the other flag.
    EXPECT_TRUE(CurrentGel().cutter.check.tooLittle);
    EXPECT_FALSE(Enabled("Cutoutfragment1"));
    EXPECT_TRUE(Enabled("Activategelcutter1"));
    EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Blocked));
    // The shortage is reported when Activate gel cutter is chosen, and only the last message is
    // compared.
    Choose("Activategelcutter1");
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().text, "Not enough DNA there for a sample");
    // Enter cuts nothing while the cutter is not ready.
    Enter();
    EXPECT_EQ(SampleCount(), 0);
}

// The drag image carries the cue. It shows waiting, then ready over the band, then waiting again
// as it moves on, all before the drop.
TEST_F(GelCutter, TheFrameChangesColourWhileTheCutterIsStillBeingDragged) {
    const std::size_t band = RunWithALoneBand();
    const QPoint over = OverBand(1, band);
    // Offset (6, 15) is the middle of the 12 by 31 cutter of a five-track gel, the same grip
    // DragCutterTo takes.
    const QPoint grip = CutterAt() + QPoint(6, 15);
    // The middle point moves the grip by the offset that takes the cutter's corner from home to
    // over the band. The last point is 40 pixels right of the start, above the gel.
    const std::vector<QPoint> path { grip + QPoint(20, 0), grip + (over - CutterAt()), grip + QPoint(40, 0) };

    // What follows the mouse is the drag image: read its frame after each move.
    std::vector<QColor> seen;
    // The watcher runs after each move and reads the frame pixel of every pixmap label that
    // ignores mouse events. The three expected colours need exactly one such label per move.
    DragAt(Client(), grip, path, [&](std::size_t) {
        for (QLabel* label : Client()->findChildren<QLabel*>())
            if (label->testAttribute(Qt::WA_TransparentForMouseEvents) && !label->pixmap().isNull()) {
                const QImage image = label->pixmap().toImage();
                const qreal ratio = image.devicePixelRatio();
                // Coordinates are scaled by the pixmap's device pixel ratio, so logical pixel (2,
                // 10) is read on high-density screens too.
                seen.push_back(image.pixelColor(QPoint(int(2 * ratio), int(10 * ratio))));
            }
    });
    EXPECT_EQ(seen,
        (std::vector<QColor> {
            CueColour(CutterCue::Waiting), CueColour(CutterCue::Ready), CueColour(CutterCue::Waiting) }));
    // Releasing 40 pixels right of home, above the gel, leaves the cutter not ready and its
    // picture back in the waiting colour.
    EXPECT_FALSE(CurrentGel().cutter.ready) << "dropped above the gel";
    EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Waiting));
}

// Unlike too little DNA, marker and partial bands raise an error as soon as the cutter is dropped
// on them. No menu command is chosen first.
TEST_F(GelCutter, MarkerAndPartialBandsCannotBeCutAndSaySo) {
    struct Case {
        bool marker;
        const char* message;
    };
    for (const Case& c : { Case { true, "Can't cut out marker DNA" },
             Case { false, "Sorry.  Can't cut out partially digested fragments" } }) {
        SCOPED_TRACE(c.message);
        if (!CurrentGel().noGel) NewGel(0);
        // Messages are cleared per case, so the single-message check sees only this case's error.
        script.clearMessages();
        Pour(5);
        if (c.marker)
            TakeMarker(2);
        else
            CutWhole({ 5 }, true);
        LoadSlot(1);
        Run();
        const Lane& lane = CurrentGel().lanes[1];
        ASSERT_FALSE(lane.fragments.empty());
        // Picks the first band that OnGel accepts, or the last band if none is, so j is always a
        // valid index.
        std::size_t j = 0;
        while (j + 1 < lane.fragments.size() && !OnGel(lane.fragments[j].bandDistance)) ++j;
        DragCutterTo(OverBand(1, j));
        EXPECT_FALSE(CurrentGel().cutter.ready);
        EXPECT_FALSE(Enabled("Cutoutfragment1"));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        EXPECT_EQ(script.messages()[0].text, c.message);
        // A refused band turns the frame to the blocked colour.
        EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Blocked));
    }
}

// Cancel in the photo question cuts nothing, and the fourth button photographs instead of cutting.
// After that, Cut out fragment goes straight to naming.
TEST_F(GelCutter, AnUnphotographedGelAsksFirstAndAPhotographLetsTheNextCutGoAhead) {
    const std::size_t band = RunWithALoneBand();
    DragCutterTo(OverBand(1, band));

    script.inWindow(window::kCutBeforePhoto).press(kCancelButton);
    Choose("Cutoutfragment1");
    EXPECT_EQ(SampleCount(), 0);
    // Cancel leaves the cutter ready and the band in place, so the command can be chosen again.
    EXPECT_TRUE(CurrentGel().cutter.ready) << "the student may still cut";

    // "Photograph the gel": the photograph is taken and nothing is cut yet.
    script.inWindow(window::kCutBeforePhoto).press(kFourthButton);
    Choose("Cutoutfragment1");
    EXPECT_EQ(SampleCount(), 0);
    EXPECT_TRUE(CurrentGel().photographed);
    // Photographing does not use up the band; it stays cuttable for the next choice.
    EXPECT_TRUE(CurrentGel().lanes[1].fragments[band].cuttable);
    ASSERT_EQ(script.messages().size(), 1u) << "the photograph's notice";
    EXPECT_FALSE(Enabled("Takeaphoto1"));

    // Photographed: the cut goes straight to naming the sample.
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 1);
    const std::vector<int32_t> runs = script.modalRuns();
    EXPECT_EQ(runs.back(), window::kNameFragment);
    // The photo question ran exactly twice, for Cancel and for the photograph, and not on the
    // third choice.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), window::kCutBeforePhoto), 2);
}

// OK in the photo question means cut anyway: the sample is stored and no photograph is taken.
TEST_F(GelCutter, CutAnywayCutsAnUnphotographedGel) {
    const std::size_t band = RunWithALoneBand();
    DragCutterTo(OverBand(1, band));
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 1);
    EXPECT_FALSE(CurrentGel().photographed);
    // Clearing runNotYetPhotographed makes NewGel pick the plain throw-out window instead of the
    // unphotographed one.
    EXPECT_FALSE(CurrentGel().runNotYetPhotographed) << "New gel no longer warns about the photograph";
}

TEST_F(GelCutter, ACutStoresTheBandAsANamedSampleAndLeavesAHole) {
    const std::size_t band = RunWithALoneBand();
    // The fragment is copied before the cut, since the cut changes the fragment in the lane.
    const Fragment cut = CurrentGel().lanes[1].fragments[band];
    const QPoint at = OverBand(1, band);
    DragCutterTo(at);

    QString offered;
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    // Reads the label the naming window offers, clears the field, then types a name longer than
    // the 20 characters kept.
    script.inWindow(window::kNameFragment)
        .act([&](FacadeWindow& window) {
            auto* field
                = qobject_cast<QLineEdit*>(window.findControl(control::fragment_name::kName)->widget());
            offered = field->text();
            field->clear();
        })
        .type(control::fragment_name::kName, "  big piece of Ada's molecule  ")
        .press(kOkButton);
    Enter(); // Enter cuts out as Cut out fragment does

    EXPECT_EQ(offered, "1.1") << "gel 1, first cut";
    ASSERT_EQ(SampleCount(), 1);
    const Sample& sample = CurrentBench().samples.samples[1];
    // The first 20 characters are kept, leading spaces included: 2 spaces plus the 18 characters
    // of "big piece of Ada's" make 20.
    EXPECT_EQ(sample.name, "  big piece of Ada's") << "the first 20 characters";
    EXPECT_EQ(sample.uses, 0) << "cut from the whole DNA: enough for two tracks";
    ASSERT_EQ(sample.pieceCount, 1);
    // The piece runs between the band's two sites, with the third field false for this cut.
    EXPECT_EQ(sample.pieces[0], (Piece { cut.fromSite, cut.toSite, false }));
    EXPECT_FALSE(CurrentGel().lanes[1].fragments[band].cuttable);

    // The hole: a copy of template 47 where the band was, and the cutter back home.
    QWidget* hole = Control(window::kMain, control::main_window::kFirstHoleMark);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->isHidden());
    // Worked example: a cutter dropped at (x, y) leaves a 14 by 30 hole at (x - 1, y + 1).
    EXPECT_EQ(hole->geometry(), QRect(at.x() + 19 - 20, at.y() + 1, 14, 30));
    EXPECT_EQ(CutterAt(), QPoint(5, 10));
    EXPECT_FALSE(CurrentGel().cutter.moved);
    EXPECT_FALSE(CurrentGel().cutter.ready);
    // A cut marks the session unsaved, enables Save As and disables Take a photo.
    EXPECT_TRUE(Session().UnsavedWork);
    EXPECT_FALSE(CurrentGel().runNotYetPhotographed);
    EXPECT_FALSE(Enabled("Cutoutfragment1"));
    EXPECT_TRUE(Enabled("Activategelcutter1"));
    EXPECT_FALSE(Enabled("Takeaphoto1"));
    EXPECT_TRUE(Enabled("SaveAs1"));

    // The same band cannot be cut again: the cutter over the hole finds nothing.
    DragCutterTo(at);
    EXPECT_FALSE(CurrentGel().cutter.ready);
    // Over the hole the check reports nothingCuttable, with no message and the cutter still shown.
    EXPECT_TRUE(CurrentGel().cutter.check.nothingCuttable);
    EXPECT_EQ(CutterPixel(2, 10), CueColour(CutterCue::Blocked));
    EXPECT_FALSE(Cutter()->isHidden());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelCutter, LaterCutsOfAGelCountOnAndTheNextGelStartsAgainAtOne) {
    const std::size_t band = RunWithALoneBand();
    DragCutterTo(OverBand(1, band));
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 1);
    // The offered label is accepted as it stands: the gel number, then the cut number on that gel.
    EXPECT_EQ(CurrentBench().samples.samples[1].name, "1.1");

    // The next lone band of the same gel: no photograph question this time.
    const std::optional<std::size_t> next = LoneBand(CurrentGel().lanes[1]);
    // LoneBand skips bands that are no longer cuttable, so this finds a different band from the
    // one just cut.
    ASSERT_TRUE(next);
    DragCutterTo(OverBand(1, *next));
    // Only naming is scripted: the first cut cleared runNotYetPhotographed, so the photo question
    // does not come back for this gel.
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 2);
    EXPECT_EQ(CurrentBench().samples.samples[2].name, "1.2");
    // Each cut on a gel adds a hole control, numbered on from kFirstHoleMark.
    EXPECT_NE(Control(window::kMain, control::main_window::kFirstHoleMark + 1), nullptr);

    // Gel 2: the cut count starts again.
    NewGel(5);
    // After a cut, NewGel goes through the plain throw-out window. The new gel has no holes and,
    // before its run, a hidden cutter.
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstHoleMark), nullptr)
        << "holes go with the gel";
    EXPECT_TRUE(Cutter()->isHidden());
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 0)
        .press(kOkButton); // the whole DNA, uncut
    Choose("CutDNA1");
    LoadSlot(1);
    Run();
    ASSERT_FALSE(CurrentGel().lanes[1].fragments.empty());
    DragCutterTo(OverBand(1, 0));
    // A new run brings the photo question back, and numbering restarts at 2.1.
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 3);
    EXPECT_EQ(CurrentBench().samples.samples[3].name, "2.1");
}

// With every slot from 1 to kMaxStoredSamples filled, the cut is refused after the photo question.
// Nothing is stored and no hole is made.
TEST_F(GelCutter, NineteenStoredSamplesLeaveNoRoomAndTheBandStaysCuttable) {
    auto& table = CurrentBench().samples;
    // Slot 0 is left alone; it holds the whole molecule, as the copy in the last test relies on.
    for (int32_t s = 1; s <= kMaxStoredSamples; ++s) {
        table.samples[static_cast<std::size_t>(s)].name = "old " + std::to_string(s);
        table.samples[static_cast<std::size_t>(s)].pieceCount = 1;
    }
    table.sampleCount = kMaxStoredSamples;
    Pour(5);
    const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
    ASSERT_TRUE(enzyme);
    script.inWindow(window::kCutWithList).tick(control::Check(*enzyme)).press(kOkButton);
    CutDnaCommand();
    LoadSlot(1);
    Run();
    const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
    ASSERT_TRUE(band);
    DragCutterTo(OverBand(1, *band));

    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    Choose("Cutoutfragment1");
    EXPECT_EQ(table.sampleCount, kMaxStoredSamples);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(script.messages()[0].text, "Sorry!  No more samples possible");
    // The refused cut leaves the band cuttable and makes no hole.
    EXPECT_TRUE(CurrentGel().lanes[1].fragments[*band].cuttable);
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstHoleMark), nullptr);
}

// On a seven-track gel the short cutter drags to the same spot and cuts.
TEST_F(GelCutter, TheShortCutterOfASevenTrackGelDragsAndCutsToo) {
    const std::size_t band = RunWithALoneBand(7);
    ASSERT_EQ(CurrentGel().cutter.control, control::main_window::kShortCutter);
    DragCutterTo(OverBand(1, band));
    EXPECT_EQ(CutterAt(), OverBand(1, band));
    ASSERT_TRUE(CurrentGel().cutter.ready);
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(SampleCount(), 1);
    QWidget* hole = Control(window::kMain, control::main_window::kFirstHoleMark);
    ASSERT_NE(hole, nullptr);
    // The hole is 14 by 26, against 14 by 30 on the tall cutter's gel.
    EXPECT_EQ(hole->size(), QSize(14, 26)) << "a copy of template 49";
}

// Dropping far outside puts the cutter back within the bench area rather than leaving it where
// released.
TEST_F(GelCutter, ACutterDroppedBesideTheBenchIsPutBackOnIt) {
    RunWithALoneBand();
    DragCutterTo(QPoint(900, 600));
    // Covers x from 4 to 704 and y from 0 to 424.
    const QRect bench(4, 0, 701, 425);
    EXPECT_TRUE(bench.contains(Cutter()->geometry()))
        << "the cutter at " << CutterAt().x() << ", " << CutterAt().y();
    // A later drag still lands exactly where asked.
    DragCutterTo(QPoint(100, 20));
    EXPECT_EQ(CutterAt(), QPoint(100, 20)) << "and it can be taken again";
}

// A sample cut from a lane holding a stored sample gets one use, and once loaded it is listed with
// a leading minus.
TEST_F(GelCutter, ASampleCutFromAStoredSampleServesOneTrackOnly) {
    // A stored sample of the whole molecule, digested into lane 1.
    auto& table = CurrentBench().samples;
    table.sampleCount = 1;
    // Sample 1 is a copy of slot 0, the whole molecule, under another name.
    table.samples[1] = table.samples[0];
    table.samples[1].name = "whole again";
    Pour(5);
    const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
    ASSERT_TRUE(enzyme);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 1)
        .tick(control::Check(*enzyme))
        .press(kOkButton);
    CutDnaCommand();
    LoadSlot(1);
    Run();
    const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
    ASSERT_TRUE(band);
    DragCutterTo(OverBand(1, *band));
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    script.inWindow(window::kNameFragment).press(kOkButton);
    Choose("Cutoutfragment1");
    ASSERT_EQ(table.sampleCount, 2);
    // The whole-DNA cut in the earlier test got uses 0; this one gets 1.
    EXPECT_EQ(table.samples[2].uses, 1) << "cut from a lane that did not hold the whole DNA";

    // On the next gel it is offered, loaded once, and then listed as used up.
    NewGel(5);
    // The list starts with slot 0, followed by each stored sample in order.
    EXPECT_EQ(Strings().sampleList, (std::vector<std::string> { "Whole DNA", "whole again", "1.1" }));
    script.inWindow(window::kCutWithList).selectLine(control::kList, 2).press(kOkButton);
    CutDnaCommand();
    EXPECT_EQ(CurrentBench().pipette.dnaName, "1.1");
    // Loading it once marks it with a minus prefix in the list.
    EXPECT_EQ(Strings().sampleList.at(2), "-1.1");
}

} // namespace
} // namespace bandex
