// The restriction map taken away for a lab report: saved as PNG and SVG by
// its window's shortcut, compared with the map window's picture.

#include "../picture_checks.h"
#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "controller/map/trial_commands.h"
#include "core/graphics/map_layout.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "trial_fixture.h"

#include <QTemporaryDir>
#include <cmath>
#include <set>

namespace bandex {
namespace {

using test_support::FileBytes;
using test_support::InkMatches;
using test_support::Placed;
using test_support::PlacedExport;
using test_support::RenderSvg;

// Adds a temporary folder for exported files and a way to read the map picture as shown, placed
// where it stands in the map window, so an export can be laid over it pixel for pixel.
class MapExportTest : public test_support::TrialTest {
protected:
    // Takes the picture control's current image and its top-left corner in window coordinates. If
    // the control is not an image control, the test fails and an empty image comes back.
    Placed OnScreen() {
        auto* image = qobject_cast<ImageControl*>(Control(window::kMap, control::map::kPicture));
        EXPECT_NE(image, nullptr);
        // The registry lookup is dereferenced directly, so the map window must already be shown
        // before this is called.
        const Rect at = WindowRectOf(*WindowRegistry::instance().find(window::kMap), image);
        return { image ? image->image() : QImage(), QPoint(at.left, at.top) };
    }

    // Holds the PNG and SVG files of both runs and is removed with the fixture; its validity is
    // checked at the start of the test.
    QTemporaryDir files;
};

TEST_F(MapExportTest, CircularAndLinearMapsAreSavedWithTheirLabelsWhereTheWindowShowsThem) {
    ASSERT_TRUE(files.isValid());
    for (const bool circular : { true, false }) {
        SCOPED_TRACE(circular ? "circular" : "linear");
        // Takes the first student number from 1000 whose molecule has the wanted shape and at
        // least 8 sites, so every run exports the same map. If none fits, the molecule of 9999
        // stays.
        for (int32_t number = 1000; number <= 9999; ++number) {
            Session().StudentNumber = number;
            GenerateMolecule();
            if (CurrentBench().molecule.circular == circular && CurrentBench().molecule.siteCount >= 8) break;
        }
        SetParameter(7, "1"); // show-answers mode
        ArrangeAnswersMenu();
        ShowTheMap();
        ASSERT_NE(MapWindow(), nullptr);
        // The plan gives the export's size and the region of the window it covers. That region is
        // read in the same coordinates as OnScreen's placement.
        const std::optional<PicturePlan> plan = PlanPicture(window::kMap, control::map::kPicture);
        ASSERT_TRUE(plan);
        const Placed screen = OnScreen();

        const QString png = files.filePath(circular ? "circular.png" : "linear.png");
        script.answerFile(png.toStdString());
        // Ctrl+Shift+S opens a save dialog answered with the scripted path. The name it offers
        // must be "map-" and the student number, for example map-1234.png for student 1234.
        KeyToWindow(MapWindow(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(script.fileDialogs().back().initialName,
            "map-" + std::to_string(Session().StudentNumber) + ".png");
        const QImage saved(png);
        ASSERT_EQ(saved.size(), PictureSize(*plan));
        const Placed exported = PlacedExport(saved, *plan);
        // Counts pixels inside the plan's region where the screen image has a pixel and the
        // export's colour differs; a single one fails the test.
        int differing = 0;
        for (int y = plan->region.top(); y <= plan->region.bottom(); ++y)
            for (int x = plan->region.left(); x <= plan->region.right(); ++x)
                if (screen.Covers(x, y) && exported.At(x, y) != screen.At(x, y)) ++differing;
        EXPECT_EQ(differing, 0);

        const QString svg = files.filePath(circular ? "circular.svg" : "linear.svg");
        script.answerFile(svg.toStdString());
        // The same shortcut answered with a name ending in .svg must produce an SVG file whose
        // labels are text elements.
        KeyToWindow(MapWindow(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(FileBytes(svg).contains("<text")) << "labels stay text";
        // The SVG is rendered at the plan's picture size and placed like the PNG, so its ink can
        // be set against the screen's.
        const Placed drawn = PlacedExport(RenderSvg(svg, PictureSize(*plan)), *plan);
        ASSERT_FALSE(drawn.image.isNull());
        // Every label is a text element starting at its pen's x, its baseline the
        // same distance above its pen's y as every other's (one font).
        const std::vector<test_support::SvgText> texts = test_support::SvgTexts(FileBytes(svg));
        const MapLayout& layout = CurrentMap().layout;
        std::set<double> drops;
        for (const auto* labels : { &layout.siteLabels, &layout.sizeLabels })
            for (const MapLabel& label : *labels) {
                // Label pens are in window coordinates; subtracting the region's top-left gives
                // the SVG's own coordinates.
                const QPointF pen(
                    label.text.pen.x - plan->region.left(), label.text.pen.y - plan->region.top());
                const test_support::SvgText* found = nullptr;
                // A text is matched by its string and an x within 0.01 of the pen. Among such
                // matches, the one whose y is nearest the pen is kept, so a string that appears
                // more than once is paired with its own copy.
                for (const auto& text : texts)
                    if (text.text == QString::fromStdString(label.text.text)
                        && std::abs(text.at.x() - pen.x()) < 0.01
                        && (!found || std::abs(text.at.y() - pen.y()) < std::abs(found->at.y() - pen.y())))
                        found = &text;
                ASSERT_NE(found, nullptr) << label.text.text;
                // Rounded to hundredths so floating-point noise does not split one drop into two.
                // For example, a pen y of 120 and a baseline of 116.004 give 3.996, which is
                // stored as 4.
                drops.insert(std::round((pen.y() - found->at.y()) * 100) / 100);
            }
        // A single drop shared by every label, greater than 0 and less than 6, means each baseline
        // sits a little above its pen, the same for all.
        ASSERT_EQ(drops.size(), 1U);
        EXPECT_GT(*drops.begin(), 0);
        EXPECT_LT(*drops.begin(), 6);
        // Drawn back, it looks the same: its ink covers the same part of the picture.
        EXPECT_TRUE(InkMatches(drawn.InkIn(plan->region), screen.InkIn(plan->region), 2));
        EXPECT_TRUE(script.failures().empty());

        Choose("Nextstudent1"); // Hide map: nothing left to take away
        EXPECT_FALSE(PlanPicture(window::kMap, control::map::kPicture));
    }
}

} // namespace
} // namespace bandex
