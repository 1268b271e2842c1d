#pragma once

// A run gel with the cutter on it, and a student's hand on the cutter: the
// cutter is dragged with the mouse to the place a test names, through the
// real press, moves and release.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "core/bench/cutter.h"
#include "core/graphics/cutter_drawing.h"
#include "facade/controls.h"
#include "workbench_fixture.h"

#include <QImage>
#include <optional>

namespace bandex::test_support {

class CutterTest : public WorkbenchTest {
protected:
    // The first enzyme whose complete digest of the whole molecule gives a
    // band on the gel with no other band within `clearance` pixels of it, so
    // that the cutter can take that band alone.
    std::optional<int32_t> EnzymeWithALoneBand(int32_t clearance = 16) {
        const Molecule& molecule = CurrentBench().molecule;
        const int64_t k = RateFactor(0, molecule.moleculeVariability);
        for (int32_t e = 1; e <= kEnzymeCount; ++e) {
            PipetteLoad load;
            load.enzymes[static_cast<std::size_t>(e - 1)] = true;
            Lane lane;
            DigestIntoLane(lane, load, CurrentBench().samples, molecule);
            PrepareLaneForRun(lane, molecule);
            RunLane(lane, k, kReferenceTimeVoltage);
            if (LoneBand(lane, clearance)) return e;
        }
        return std::nullopt;
    }

    // A band of the lane at least `clearance` pixels from every other and
    // well inside the gel: its index in the fragment list.
    static std::optional<std::size_t> LoneBand(const Lane& lane, int32_t clearance = 16) {
        for (std::size_t j = 0; j < lane.fragments.size(); ++j) {
            const int32_t d = lane.fragments[j].bandDistance;
            if (!lane.fragments[j].cuttable || d < clearance || d > kGelLength - clearance) continue;
            bool alone = true;
            for (std::size_t i = 0; i < lane.fragments.size(); ++i)
                if (i != j && std::abs(lane.fragments[i].bandDistance - d) < clearance) alone = false;
            if (alone) return j;
        }
        return std::nullopt;
    }

    QWidget* Cutter() { return Control(window::kMain, CurrentGel().cutter.control); }
    QPoint CutterAt() { return Cutter()->pos(); }

    // Where the cutter's top-left corner goes to cover band j of a lane by
    // `rows` pixels of its height (all of the cutter's height by default).
    QPoint OverBand(int32_t lane, std::size_t j, std::optional<int32_t> rows = std::nullopt) {
        const Rect slot = CurrentGel().geometry.slotRects[static_cast<std::size_t>(lane)];
        const int32_t d = CurrentGel().lanes[static_cast<std::size_t>(lane)].fragments[j].bandDistance;
        const int32_t top = rows ? slot.top + CurrentGel().geometry.laneWidth - *rows : slot.top;
        return QPoint(slot.right + d - 5, top);
    }

    // Takes the cutter by its middle and lets go of it with its top-left corner at `to`.
    void DragCutterTo(QPoint to, const std::function<void(std::size_t)>& watch = {}) {
        const QPoint grip = CutterAt() + QPoint(Cutter()->width() / 2, Cutter()->height() / 2);
        const QPoint end = grip + (to - CutterAt());
        DragAt(Client(), grip, { grip + QPoint(3, 3), (grip + end) / 2, end }, watch);
    }

    // The cutter's own picture, pixel (x, y) of it.
    QColor CutterPixel(int x, int y) {
        auto* image = qobject_cast<ImageControl*>(Cutter());
        if (!image) return {};
        const qreal ratio = image->image().devicePixelRatio();
        return image->image().pixelColor(QPoint(int(x * ratio), int(y * ratio)));
    }

    static QColor Colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
    static QColor CueColour(CutterCue cue) { return Colour(CutterCueColour(cue)); }

    // Pour, fill slot 1 with a complete digest of the whole DNA with
    // `enzyme`, and run the gel at 60 minutes and 100 volts.
    void RunDigest(int32_t tracks, int32_t enzyme) {
        Pour(tracks);
        CutWhole({ enzyme });
        LoadSlot(1);
        Run();
    }

    // A run with a band that the cutter can take alone in lane 1: its index.
    std::size_t RunWithALoneBand(int32_t tracks = 5) {
        const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
        EXPECT_TRUE(enzyme) << "the student's molecule has no enzyme with a lone band";
        RunDigest(tracks, enzyme.value_or(5));
        const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
        EXPECT_TRUE(band);
        return band.value_or(0);
    }

    int32_t SampleCount() { return CurrentBench().samples.sampleCount; }

    // New gel: throws the gel out (the question for an unphotographed run
    // that nothing was cut from is window 743) and pours one of `tracks`
    // tracks, or none when `tracks` is 0.
    void NewGel(int32_t tracks) {
        const bool asksAboutPhoto
            = CurrentGel().gelRun && CurrentGel().runNotYetPhotographed && !CurrentGel().photographed;
        script.inWindow(asksAboutPhoto ? window::kThrowOutUnphotographed : window::kThrowOutGel)
            .choose(control::Radio(tracks > 0 ? 1 : 2))
            .press(kOkButton);
        if (tracks > 0)
            script.inWindow(window::kLaterPour).choose(control::Radio(tracks - 3)).press(kOkButton);
        Choose("Newgel1");
    }

    // The naming window's answer: the offered label erased, `name` typed, OK.
    void NameTheCut(const std::string& name) {
        script.inWindow(window::kNameFragment)
            .act([](FacadeWindow& window) {
                QWidget* field = window.findControl(control::fragment_name::kName)->widget();
                field->setFocus();
                for (int i = 0; i < 8; ++i) PressKey(field, Qt::Key_Backspace);
            })
            .type(control::fragment_name::kName, name)
            .press(kOkButton);
    }
};

} // namespace bandex::test_support
