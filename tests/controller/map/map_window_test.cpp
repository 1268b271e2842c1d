// The map window as the Answers menu redraws it: flipped, turned to the apex
// enzyme's next site, sizes in another unit; and pictures of a circular and a
// linear map kept for the eye, with no label over another.

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "controller/map/trial_commands.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/map_layout.h"
#include "core/graphics/map_origin.h"
#include "facade/controls.h"
#include "facade/program_drawing.h"
#include "trial_fixture.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>

namespace bandex {
namespace {

// Adds helpers that pick a fitting molecule, recompute the layout the window drew, read or save
// the picture, and check that no two label rectangles overlap.
class MapWindowTest : public test_support::TrialTest {
protected:
    // Show-answers mode on the molecule of the first student number from 1000
    // that fits: the map is the student's own, the same on every run.
    template <typename Fits> void ShowAnswersFor(Fits fits) {
        // The search is deterministic, so the same molecule is chosen on every run. If no number
        // fits, the molecule of 9999 stays.
        for (int32_t number = 1000; number <= 9999; ++number) {
            Session().StudentNumber = number;
            GenerateMolecule();
            if (fits(CurrentBench().molecule)) break;
        }
        SetParameter(7, "1");
        ArrangeAnswersMenu();
    }

    // The layout of the map as last drawn, from the settings it was drawn with.
    MapLayout DrawnLayout() {
        // Works on a copy with advanceOrigin cleared, so recomputing the layout leaves the
        // window's own settings unchanged.
        MapSettings settings = CurrentMap().settings;
        settings.advanceOrigin = false;
        Drawing& drawing = ProgramDrawing();
        // The map's font and size codes are set on the shared program drawing before measuring, so
        // text widths match those the map was laid out with.
        SelectControl(window::kMap, control::map::kPicture);
        SetTextFontCode(drawing, kMapFontCode);
        SetTextSizeCode(drawing, kMapTextSizeCode);
        MapHeading heading;
        heading.studentNumber = Session().StudentNumber;
        return LayOutMap(CurrentBench().molecule, settings, heading,
            [&drawing](std::string_view text) { return TextWidthOf(drawing, text); });
    }

    // Returns a null image when the control is not an image control, so a missing picture shows up
    // as an unequal comparison rather than a crash.
    QImage Picture() {
        auto* picture = qobject_cast<ImageControl*>(Control(window::kMap, control::map::kPicture));
        return picture ? picture->image() : QImage();
    }

    // Saves a grab of the map window as a PNG, for looking at by eye. It goes into
    // BANDEX_RENDER_DIR when that is set and not empty, otherwise into the current directory.
    void Keep(const char* name) {
        const char* dir = std::getenv("BANDEX_RENDER_DIR");
        const std::filesystem::path file
            = (dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / name;
        ASSERT_NE(MapWindow(), nullptr);
        EXPECT_TRUE(MapWindow()->grab().save(QString::fromStdString(file.string()))) << file;
    }

    static void ExpectNoLabelOverAnother(const MapLayout& layout) {
        std::vector<Rect> labels;
        for (const MapLabel& label : layout.siteLabels) labels.push_back(label.rect);
        for (const MapLabel& label : layout.sizeLabels) labels.push_back(label.rect);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const Rect& a = labels[i];
                const Rect& b = labels[j];
                // Strict comparisons, so rectangles that only touch are not counted as
                // overlapping. For example, a.right 50 and b.left 50 give 50 < 50, which is false.
                const bool overlap
                    = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap) << "labels " << i << " and " << j;
            }
    }
};

// Returns the lowest enzyme number from 1 to kEnzymeCount with exactly `count` sites, or 0 when
// there is none.
int32_t EnzymeWithSites(const Molecule& m, int32_t count) {
    for (int32_t e = 1; e <= kEnzymeCount; ++e)
        if (m.sitesPerEnzyme[e] == count) return e;
    return 0;
}

TEST_F(MapWindowTest, ChangeOfOriginTurnsThroughTheApexEnzymesSitesAndFlipKeepsTheOrigin) {
    // Only a circular molecule qualifies, because Change origin is enabled only for circular maps.
    ShowAnswersFor([](const Molecule& m) { return m.circular && EnzymeWithSites(m, 3) != 0; });
    const Molecule& m = CurrentBench().molecule;
    const int32_t apex = EnzymeWithSites(m, 3);
    ASSERT_NE(apex, 0);
    ShowTheMap({}, apex);
    ASSERT_NE(MapWindow(), nullptr);
    EXPECT_TRUE(Enabled("Changeorigin1"));

    // The first entry is the origin as first shown, which must be the apex enzyme's first site.
    // After three changes through three sites, the fourth entry wraps back to the first site.
    std::vector<int32_t> origins { CurrentMap().result.originSite };
    for (int i = 0; i < 3; ++i) {
        Choose("Changeorigin1");
        origins.push_back(CurrentMap().result.originSite);
    }
    const std::vector<int32_t> expected { NthSiteOfEnzyme(m, apex, 1), NthSiteOfEnzyme(m, apex, 2),
        NthSiteOfEnzyme(m, apex, 3), NthSiteOfEnzyme(m, apex, 1) };
    EXPECT_EQ(origins, expected);

    const QImage before = Picture();
    Choose("Flip1");
    // One Flip sets mirror to -1; the origin must not move with it.
    EXPECT_EQ(CurrentMap().settings.mirror, -1);
    EXPECT_EQ(CurrentMap().result.originSite, expected.back()) << "the origin stays";
    EXPECT_NE(Picture(), before);
    Choose("Flip1");
    // Comparing whole images shows that two flips give back the very same pixels.
    EXPECT_EQ(Picture(), before) << "flipping twice gives the same picture";
}

TEST_F(MapWindowTest, FragmentSizesFollowTheChosenUnit) {
    ShowAnswersFor([](const Molecule& m) { return m.circular; });
    ShowTheMap();
    const std::vector<int32_t> sizes = CurrentMap().result.fragmentSizes;
    ASSERT_FALSE(sizes.empty());
    struct Case {
        const char* item;
        int32_t decimals;
    };
    // Each unit item sets the number of decimals, and the last case returns to 0 after 1 and 2.
    // The first size label must read as FragmentSizeText writes sizes[0] with those decimals.
    for (const Case& c : { Case { "N11", 1 }, Case { "N121", 2 }, Case { "N1231", 0 } }) {
        Choose(c.item);
        EXPECT_EQ(CurrentMap().settings.sizeDecimals, c.decimals) << c.item;
        // The layout is recomputed rather than read from pixels, so label text can be compared as
        // strings.
        const MapLayout layout = DrawnLayout();
        ASSERT_EQ(layout.sizeLabels.size(), sizes.size());
        EXPECT_EQ(layout.sizeLabels[0].text.text, FragmentSizeText(sizes[0], c.decimals)) << c.item;
    }
    // A screen reader reads the map's sites and fragments, redrawn with it.
    const QString described = Control(window::kMap, control::map::kPicture)->accessibleDescription();
    EXPECT_TRUE(described.startsWith("Circular map, ")) << described.toStdString();
    EXPECT_TRUE(described.contains("Fragments: " + QString::number(sizes[0]))) << described.toStdString();
    // Changing the unit must leave the underlying sizes exactly as they were.
    EXPECT_EQ(CurrentMap().result.fragmentSizes, sizes) << "the unit changes nothing else";
}

TEST_F(MapWindowTest, CircularAndLinearMapsAreDrawnWithNoLabelOverAnother) {
    struct Case {
        bool circular;
        const char* file;
    };
    for (const Case& c : { Case { true, "map_circular.png" }, Case { false, "map_linear.png" } }) {
        SCOPED_TRACE(c.file);
        // At least 12 sites, so the labels are crowded enough for overlaps to be possible.
        ShowAnswersFor([&](const Molecule& m) { return m.circular == c.circular && m.siteCount >= 12; });
        ShowTheMap();
        ASSERT_NE(MapWindow(), nullptr);
        // Change origin is offered for a circular map and refused for a linear one.
        EXPECT_EQ(Enabled("Changeorigin1"), c.circular);
        const MapLayout layout = DrawnLayout();
        EXPECT_EQ(layout.siteLabels.size(), static_cast<size_t>(CurrentBench().molecule.siteCount));
        ExpectNoLabelOverAnother(layout);

        // Every letter is drawn where its label stands: dark pixels inside its rectangle.
        const QImage image = Picture();
        // Layout coordinates are logical units; scaling by the device pixel ratio reads the right
        // pixel on a high-density image.
        const qreal ratio = image.devicePixelRatio();
        for (const MapLabel& label : layout.siteLabels) {
            bool inked = false;
            // Each label's rectangle is searched with extra room above, below and to the right.
            // Every point is shifted by 8 in x and y, then scaled, before its pixel is read. A
            // lightness below 128 (of 255) counts as ink and ends both loops.
            for (int32_t y = label.rect.top - 8; y < label.rect.bottom + 2 && !inked; ++y)
                for (int32_t x = label.rect.left; x < label.rect.right + 4 && !inked; ++x)
                    inked
                        = QColor(image.pixel(QPoint(int((x - 8) * ratio), int((y - 8) * ratio)))).lightness()
                        < 128;
            EXPECT_TRUE(inked) << label.text.text;
        }
        // Saved before hiding, because once hidden MapWindow is null and Keep's assertion would
        // fail.
        Keep(c.file);
        Choose("Nextstudent1"); // Hide map
    }
}

} // namespace
} // namespace bandex
