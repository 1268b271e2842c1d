/*
 * Tests that DrawMapLayout paints a laid-out map onto the map picture exactly where the layout
 * puts each part. Layouts are made with the recording canvas's own text measure, so label widths
 * match what the canvas draws. The tests then compare the circle or axis, each tick and each text
 * with the layout, shifted by the picture's corner at 8, 8. Drawing happens between BeginImage and
 * EndImage, after which the picture has been presented once.
 */
#include "core/bench/molecule_builder.h"
#include "core/graphics/map_drawing.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::kBamHI;
using test_support::kEcoRI;
using test_support::MakeMolecule;
using test_support::RecordingTarget;

// Rect order is top, left, bottom, right, so every layout point is shifted by 8 in both directions
// to reach picture coordinates.
constexpr Rect kMapPictureAt { 8, 8, 393, 601 }; // the map picture: 593 by 385 at 8, 8

// Shows BamHI and EcoRI with BamHI at the apex. Labels are measured with TextWidthOf on the
// drawing, so their sizes are those of the canvas's font.
MapLayout LayOutWithTheCanvasFont(Drawing& drawing, const Molecule& m) {
    MapSettings settings;
    settings.shownEnzymes[kBamHI - 1] = true;
    settings.shownEnzymes[kEcoRI - 1] = true;
    settings.defaultApex = kBamHI;
    return LayOutMap(m, settings, { false, "Ann", 2309 },
        [&drawing](std::string_view text) { return TextWidthOf(drawing, text); });
}

TEST(MapDrawing, PaintsEveryPartOfTheLayoutOnThePicture) {
    RecordingTarget target { kMapPictureAt };
    const MapLayout layout = LayOutWithTheCanvasFont(
        target.drawing, MakeMolecule(12000, true, { { 1000, kEcoRI }, { 4000, kBamHI }, { 9000, kEcoRI } }));
    BeginImage(target.drawing);
    DrawMapLayout(target.drawing, layout);
    EndImage(target.drawing);

    const std::vector<DrawCall> ovals = target.canvas->OfKind(DrawCall::Ellipse);
    ASSERT_EQ(ovals.size(), 1u);
    // The circle's box in picture coordinates is 320 by 320, from left 42 to 362 and from top 32
    // to 352.
    EXPECT_EQ((Rect { ovals[0].y1, ovals[0].x1, ovals[0].y2, ovals[0].x2 }), (Rect { 32, 42, 352, 362 }));
    EXPECT_EQ(ovals[0].settings.fillStyle, FillStyle::None);

    const std::vector<DrawCall> lines = target.canvas->OfKind(DrawCall::Line);
    // Each tick of the layout becomes one line, in the layout's order.
    ASSERT_EQ(lines.size(), layout.ticks.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ((PolyPoint { lines[i].x1, lines[i].y1 }),
            (PolyPoint { layout.ticks[i].from.x - 8, layout.ticks[i].from.y - 8 }));
        EXPECT_EQ((PolyPoint { lines[i].x2, lines[i].y2 }),
            (PolyPoint { layout.ticks[i].to.x - 8, layout.ticks[i].to.y - 8 }));
    }

    // Every text once, 7-point "MS Sans Serif" in black, its bottom edge at
    // the layout's pen (the recording canvas's texts are 13 high).
    std::vector<MapText> expected = layout.headings;
    for (const MapLabel& label : layout.siteLabels) expected.push_back(label.text);
    for (const MapLabel& label : layout.sizeLabels) expected.push_back(label.text);
    expected.insert(expected.end(), layout.enzymeTable.begin(), layout.enzymeTable.end());
    const std::vector<DrawCall> texts = target.canvas->OfKind(DrawCall::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ((PolyPoint { texts[i].x1, texts[i].y1 }),
            (PolyPoint { expected[i].pen.x - 8, expected[i].pen.y - 8 - 13 }));
        EXPECT_EQ(texts[i].settings.fontFamily, "MS Sans Serif");
        EXPECT_EQ(texts[i].settings.fontSize, 7);
        EXPECT_EQ(texts[i].textColour, (Rgb { 0, 0, 0 }));
    }
    EXPECT_EQ(target.canvas->presented, 1);
    // After EndImage the drawing's text size is 0 again, so the map's 7-point text is not left set
    // for later pictures.
    EXPECT_EQ(target.drawing.state.textSize, 0) << "the map's text size stays with the map";
}

TEST(MapDrawing, ALinearMapIsALineWithItsTicks) {
    RecordingTarget target { kMapPictureAt };
    const MapLayout layout
        = LayOutWithTheCanvasFont(target.drawing, MakeMolecule(12000, false, { { 6000, kBamHI } }));
    BeginImage(target.drawing);
    DrawMapLayout(target.drawing, layout);
    EXPECT_TRUE(target.canvas->OfKind(DrawCall::Ellipse).empty());
    const std::vector<DrawCall> lines = target.canvas->OfKind(DrawCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The axis runs from layout x 20 to 520 at y 250, minus the picture's 8. The BamHI tick sits
    // at the middle, layout x 270, from y 245 to 252.
    EXPECT_EQ((Rect { lines[0].y1, lines[0].x1, lines[0].y2, lines[0].x2 }), (Rect { 242, 12, 242, 512 }));
    EXPECT_EQ((Rect { lines[1].y1, lines[1].x1, lines[1].y2, lines[1].x2 }), (Rect { 237, 262, 244, 262 }));
    // The size labels were measured in the canvas's font: "6000" is 24 wide.
    EXPECT_EQ(layout.sizeLabels[0].rect, (Rect { 260, 132, 270, 158 }));
}

} // namespace
} // namespace bandex
