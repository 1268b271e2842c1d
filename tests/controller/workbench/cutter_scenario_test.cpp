// A fragment mapped further, as a student does it: a digest is run, the
// cutter dragged onto one of its bands with the mouse, the band cut out and
// named, a new gel poured, the stored fragment digested with a second enzyme
// and run. The picture of the cutter over a band of the second gel is left as
// cutter_on_gel.png in BANDEX_RENDER_DIR (or the working directory).

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "cutter_fixture.h"

#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace bandex {
namespace {

class CutterScenario : public test_support::CutterTest {
protected:
    void ExpectMenus(const char* stage, const std::map<std::string, bool>& expected) {
        for (const auto& [item, enabled] : expected)
            EXPECT_EQ(Enabled(item.c_str()), enabled) << stage << ": " << item;
    }

    // An enzyme other than `not` that cuts the piece, if the molecule has one.
    static int32_t EnzymeCutting(const Piece& piece, const Molecule& molecule, int32_t other) {
        for (int32_t e = 1; e <= kEnzymeCount; ++e) {
            if (e == other) continue;
            SampleTable table;
            table.samples[1].pieceCount = 1;
            table.samples[1].pieces[0] = piece;
            table.sampleCount = 1;
            PipetteLoad load;
            load.sampleIndex = 1;
            load.enzymes[static_cast<std::size_t>(e - 1)] = true;
            Lane lane;
            DigestIntoLane(lane, load, table, molecule);
            if (lane.fragments.size() > 1) return e;
        }
        return other == 1 ? 2 : 1;
    }

    static std::filesystem::path RenderDirectory() {
        const char* dir = std::getenv("BANDEX_RENDER_DIR");
        return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
    }
};

TEST_F(CutterScenario, ABandCutOutIsDigestedAgainOnTheNextGel) {
    const std::optional<int32_t> first = EnzymeWithALoneBand();
    ASSERT_TRUE(first);

    // Gel 1: the whole DNA cut with the first enzyme in slot 1, and run.
    script.inWindow(window::kFirstPour).choose(control::Radio(2)).press(kOkButton);
    Choose("PouraGel1");
    script.inWindow(window::kCutWholeDna).tick(control::Check(*first)).press(kOkButton);
    Choose("CutDNA1");
    LoadSlot(1);
    script.inWindow(window::kRunGel).press(kOkButton);
    Choose("Runthegel1");
    ExpectMenus("gel run",
        { { "Activategelcutter1", true }, { "Cutoutfragment1", false }, { "Takeaphoto1", true },
            { "Newgel1", true } });
    const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
    ASSERT_TRUE(band);
    const Fragment taken = CurrentGel().lanes[1].fragments[*band];

    // The cutter dragged onto the band with the mouse.
    DragCutterTo(OverBand(1, *band));
    ExpectMenus("cutter over the band", { { "Activategelcutter1", false }, { "Cutoutfragment1", true } });

    // Cut out: the gel was not photographed, the student cuts anyway and names the piece.
    script.inWindow(window::kCutBeforePhoto).press(kOkButton);
    NameTheCut("piece A");
    Choose("Cutoutfragment1");
    ASSERT_EQ(CurrentBench().samples.sampleCount, 1);
    const Sample stored = CurrentBench().samples.samples[1];
    EXPECT_EQ(stored.name, "piece A");
    ASSERT_EQ(stored.pieceCount, 1);
    EXPECT_EQ(stored.pieces[0].fromSite, taken.fromSite);
    EXPECT_EQ(stored.pieces[0].toSite, taken.toSite);
    ExpectMenus("fragment cut out",
        { { "Activategelcutter1", true }, { "Cutoutfragment1", false }, { "Takeaphoto1", false },
            { "SaveAs1", true }, { "Newgel1", true } });
    EXPECT_TRUE(Session().UnsavedWork);

    // Gel 2 of 4 tracks: the piece is offered in the Cut DNA list.
    script.inWindow(window::kThrowOutGel).press(kOkButton);
    script.inWindow(window::kLaterPour).choose(control::Radio(1)).press(kOkButton);
    Choose("Newgel1");
    ASSERT_EQ(CurrentGel().trackCount, 4);
    ExpectMenus("gel 2 poured", { { "Activategelcutter1", false }, { "Cutoutfragment1", false } });
    const int32_t second = EnzymeCutting(stored.pieces[0], CurrentBench().molecule, *first);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 1)
        .tick(control::Check(second))
        .press(kOkButton);
    Choose("CutDNA1");
    EXPECT_EQ(CurrentBench().pipette.dnaName, "piece A");
    LoadSlot(1);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 0)
        .tick(control::Check(second))
        .press(kOkButton);
    Choose("CutDNA1");
    LoadSlot(2);
    script.inWindow(window::kRunGel).press(kOkButton);
    Choose("Runthegel1");

    // Lane 1 holds what the core makes of that piece with the second enzyme.
    const Molecule& molecule = CurrentBench().molecule;
    PipetteLoad load;
    load.sampleIndex = 1;
    load.enzymes[static_cast<std::size_t>(second - 1)] = true;
    Lane expected;
    DigestIntoLane(expected, load, CurrentBench().samples, molecule);
    PrepareLaneForRun(expected, molecule);
    RunLane(expected, RateFactor(CurrentGel().run.variability, molecule.moleculeVariability),
        kReferenceTimeVoltage);
    const Lane& lane1 = CurrentGel().lanes[1];
    ASSERT_EQ(lane1.fragments.size(), expected.fragments.size());
    int32_t pieceSize = 0;
    for (std::size_t j = 0; j < lane1.fragments.size(); ++j) {
        EXPECT_EQ(lane1.fragments[j].fromSite, expected.fragments[j].fromSite) << j;
        EXPECT_EQ(lane1.fragments[j].toSite, expected.fragments[j].toSite) << j;
        EXPECT_EQ(lane1.fragments[j].size, expected.fragments[j].size) << j;
        EXPECT_EQ(lane1.fragments[j].bandDistance, expected.fragments[j].bandDistance) << j;
        pieceSize += lane1.fragments[j].size;
    }
    EXPECT_EQ(pieceSize, taken.size) << "the pieces add up to the band that was cut";
    ExpectMenus("gel 2 run",
        { { "Activategelcutter1", true }, { "Cutoutfragment1", false }, { "Takeaphoto1", true } });

    // The cutter over a band of the whole-DNA lane, as the student sees it.
    const std::optional<std::size_t> shown = LoneBand(CurrentGel().lanes[2], 12);
    ASSERT_TRUE(shown);
    const QPoint at = OverBand(2, *shown);
    DragCutterTo(at);
    ASSERT_TRUE(CurrentGel().cutter.ready);

    const QImage picture = Client()->grab(QRect(0, 0, 710, 430)).toImage();
    const qreal ratio = picture.devicePixelRatio();
    auto pixel = [&](QPoint p) { return picture.pixelColor(QPoint(int(p.x() * ratio), int(p.y() * ratio))); };
    const Rect bandRect
        = BandRect(CurrentGel().geometry, 2, CurrentGel().lanes[2].fragments[*shown].bandDistance);
    const Rgb dna = RgbFromTriple(CurrentGel().colours.dna);
    EXPECT_EQ(pixel(at), QColor(Qt::black)) << "the cutter's outline";
    EXPECT_EQ(pixel(at + QPoint(11, 30)), QColor(Qt::black)) << "the cutter's outline";
    EXPECT_EQ(pixel(at + QPoint(2, 15)), CueColour(CutterCue::Ready)) << "a cut is possible";
    EXPECT_EQ(pixel(QPoint(bandRect.left, bandRect.top + 12)), Colour(dna)) << "the band shows through";
    EXPECT_EQ(pixel(QPoint(5, 10)), QColor(Qt::white)) << "the cutter has left its home";

    const std::filesystem::path file = RenderDirectory() / "cutter_on_gel.png";
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string()))) << file;
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.allAnswersUsed());
}

} // namespace
} // namespace bandex
