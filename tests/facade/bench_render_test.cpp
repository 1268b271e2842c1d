// Renders the bench with a poured 5-track gel, one loaded slot and the
// pipette through the real canvas, checks a few pixels and leaves the
// picture as bench_render.png in BANDEX_RENDER_DIR (or the working directory)
// to be looked at.

#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"
#include "facade/qt_canvas.h"
#include "support/test_application.h"

#include <QPainter>
#include <cstdlib>
#include <filesystem>

namespace bandex {
namespace {

using test_support::FacadeTest;

// Builds the expected colour from the same triple the drawing used, through RgbFromTriple, so the
// check follows that conversion rather than fixed numbers.
QColor ColourOf(const ColourTriple& triple) {
    const Rgb rgb = RgbFromTriple(triple);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The colour at a logical pixel of an image kept at any pixel ratio.
QColor PixelAt(const QImage& image, int x, int y) {
    // Logical coordinates are scaled by the image's device pixel ratio; at ratio 2, logical (12,
    // 58) reads physical pixel (24, 116).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
}

std::filesystem::path RenderDirectory() {
    const char* dir = std::getenv("BANDEX_RENDER_DIR");
    // An unset or empty variable falls back to the working directory.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

class BenchRender : public FacadeTest {
protected:
    // qobject_cast gives null when the control is absent or not an ImageControl, which each test
    // asserts against before use.
    ImageControl* Image(int32_t control) {
        return qobject_cast<ImageControl*>(Control(window::kMain, control));
    }
};

TEST_F(BenchRender, GelSlotMarkAndPipetteLookRight) {
    Drawing& drawing = ProgramDrawing();
    LaggedGenerator generator;
    // A fixed seed makes the drawn gel the same on every run.
    SeedGenerator(generator, 583907);

    GelState record;
    record.trackCount = 5;
    record.gelCount = 7;
    // The control is selected before BeginImage, drawn between BeginImage and EndImage, and only
    // shown after EndImage.
    SelectControl(window::kMain, control::main_window::kBenchPicture);
    BeginImage(drawing);
    DrawGel(drawing, kNewGelColours, record, generator);
    DrawLoadedSlot(drawing, record.geometry, record.colours, 2);
    EndImage(drawing);
    ShowControl(window::kMain, control::main_window::kBenchPicture);

    SelectControl(window::kMain, control::main_window::kPipette);
    // Arguments run top then left: the pipette ends up with its top-left at x 80, y 100, as
    // checked below.
    MoveControl(100, 80, 0);
    DrawPipette(drawing, record.colours.dna);
    ShowControl(window::kMain, control::main_window::kPipette);

    ImageControl* bench = Image(control::main_window::kBenchPicture);
    ImageControl* pipette = Image(control::main_window::kPipette);
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(pipette, nullptr);
    const QImage& gel = bench->image();
    const GelGeometry& geometry = record.geometry;
    const QColor gelColour = ColourOf(record.colours.gel);
    const QColor dnaColour = ColourOf(record.colours.dna);
    // Bench picture coordinates are window coordinates less (4, 0).
    auto benchPixel = [&](int x, int y) { return PixelAt(gel, x - 4, y); };

    EXPECT_EQ(benchPixel(geometry.frame.left + 100, geometry.frame.top), gelColour) << "outer frame";
    EXPECT_EQ(benchPixel(geometry.innerFrame.left + 100, geometry.innerFrame.top), gelColour)
        << "inner frame";
    EXPECT_EQ(benchPixel(geometry.frame.left + 100, geometry.frame.top + 60), QColor(Qt::white))
        << "gel body";
    // slotRects is indexed by slot number, starting at 1.
    const Rect& slot1 = geometry.slotRects[1];
    EXPECT_EQ(benchPixel(slot1.left + 1, (slot1.top + slot1.bottom) / 2), QColor(Qt::white)) << "slot 1";
    const Rect& slot2 = geometry.slotRects[2];
    // Slots include their left and top edges and exclude right and bottom, so the DNA colour fills
    // up to right - 1 and the grey outline starts at right.
    EXPECT_EQ(benchPixel(slot2.left, slot2.top), dnaColour) << "loaded slot 2, first pixel";
    EXPECT_EQ(benchPixel(slot2.right - 1, slot2.bottom - 1), dnaColour) << "loaded slot 2, last pixel";
    EXPECT_EQ(benchPixel(slot2.right, slot2.top), QColor(128, 128, 128))
        << "loaded slot 2 is 4 pixels wide: its grey outline lies beside it";

    // The gel number "  7" sits left of and above (X + 371, Y + 186): some pixel there is dark.
    bool numberInk = false;
    // Scans a 23 by 14 pixel area inside the inner frame's bottom-right corner for any pixel with
    // lightness below 100.
    for (int y = geometry.innerFrame.bottom - 16; y < geometry.innerFrame.bottom - 2; ++y)
        for (int x = geometry.innerFrame.right - 25; x < geometry.innerFrame.right - 2; ++x)
            if (benchPixel(x, y).lightness() < 100) numberInk = true;
    EXPECT_TRUE(numberInk) << "gel number";

    EXPECT_EQ(pipette->geometry().topLeft(), QPoint(80, 100));
    EXPECT_EQ(PixelAt(pipette->image(), 12, 58), dnaColour) << "inside the tip";
    EXPECT_EQ(PixelAt(pipette->image(), 40, 20), QColor(Qt::white)) << "inside the barrel";
    EXPECT_EQ(PixelAt(pipette->image(), 52, 78), QColor(Qt::white)) << "beside the pipette";

    // The bench as the student sees it: both pictures at their places.
    QImage shot(QSize(760, 430) * gel.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(gel.devicePixelRatio());
    // The grey backdrop shows wherever neither picture covers the saved shot.
    shot.fill(QColor(192, 192, 192));
    {
        // The painter lives in its own scope so it is destroyed, ending painting, before the image
        // is saved.
        QPainter painter(&shot);
        painter.drawImage(bench->geometry().topLeft(), gel);
        painter.drawImage(pipette->geometry().topLeft(), pipette->image());
    }
    const std::filesystem::path file = RenderDirectory() / "bench_render.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(file.string()))) << file;
    RecordProperty("picture", file.string());
}

TEST_F(BenchRender, DraggedPipetteIsCapturedIntoTheDragImage) {
    Drawing& drawing = ProgramDrawing();
    // The green component -1 reads as 65535 and converts to 255, hence QColor(0, 255, 0) inside
    // the tip below.
    const ColourTriple green { 0, -1, 0 };
    ImageControl* pipette = Image(control::main_window::kPipette);
    ASSERT_NE(pipette, nullptr);
    // Clearing the control's image lets the last check tell whether anything drew on it.
    pipette->image() = QImage();

    // 54 by 81 logical pixels at ratio 2, filled black so any clearing by the drawing shows.
    QImage dragImage(QSize(54, 81) * 2, QImage::Format_ARGB32_Premultiplied);
    dragImage.setDevicePixelRatio(2);
    dragImage.fill(Qt::black);
    QtCanvas capture(&dragImage, MainWindow().widget);
    // While the capture hook is set, DrawPipette draws into dragImage; resetting it afterwards
    // keeps later drawing off this local canvas, which ends with the test.
    drawing.hooks.capture = &capture;
    DrawPipette(drawing, green);
    drawing.hooks.capture = nullptr;

    // The black fill has become white, so drawing the pipette clears the capture before drawing on
    // it.
    EXPECT_EQ(PixelAt(dragImage, 1, 1), QColor(Qt::white)) << "cleared: the transparent colour of the drag";
    EXPECT_EQ(PixelAt(dragImage, 12, 58), QColor(0, 255, 0)) << "inside the tip";
    EXPECT_FALSE(pipette->hasImage()) << "Image1 itself is not drawn on";
}

// Every slot of a fresh 7-track gel, and of the same gel after a run, shows
// as a white slot inside a grey line on the white gel body; the bands stay
// where the geometry puts them. Both pictures are left as files to be looked at.
TEST_F(BenchRender, EverySlotIsVisibleOnAFreshAndOnARunGel) {
    Drawing& drawing = ProgramDrawing();
    LaggedGenerator generator;
    SeedGenerator(generator, 2026);
    ImageControl* bench = Image(control::main_window::kBenchPicture);
    ASSERT_NE(bench, nullptr);
    const QColor outline(128, 128, 128);
    const QColor white(Qt::white);
    GelState record;
    record.trackCount = 7;
    record.gelCount = 1;

    // For each of the 7 slots: a 4 by 18 white interior, a one-pixel grey outline on every side
    // and at two corners, and white gel body two pixels left and one pixel right of the slot.
    auto checkSlots = [&](const char* stage) {
        const QImage& gel = bench->image();
        auto pixel = [&](int x, int y) { return PixelAt(gel, x - 4, y); };
        const GelGeometry& geometry = record.geometry;
        ASSERT_TRUE(HasSlot(geometry, 7)) << stage;
        for (int e = 1; e <= 7; ++e) {
            const Rect& slot = geometry.slotRects[e];
            const int midX = (slot.left + slot.right) / 2, midY = (slot.top + slot.bottom) / 2;
            EXPECT_EQ(slot.right - slot.left, 4) << stage << ", slot " << e;
            EXPECT_EQ(slot.bottom - slot.top, 18) << stage << ", slot " << e;
            EXPECT_EQ(pixel(slot.left - 1, midY), outline) << stage << ", left of slot " << e;
            EXPECT_EQ(pixel(slot.right, midY), outline) << stage << ", right of slot " << e;
            EXPECT_EQ(pixel(midX, slot.top - 1), outline) << stage << ", above slot " << e;
            EXPECT_EQ(pixel(midX, slot.bottom), outline) << stage << ", below slot " << e;
            EXPECT_EQ(pixel(slot.left - 1, slot.top - 1), outline) << stage << ", corner of slot " << e;
            EXPECT_EQ(pixel(slot.right, slot.bottom), outline) << stage << ", corner of slot " << e;
            // ASSERT ends this slot check at the first wrong pixel instead of reporting up to 72
            // per slot.
            for (int x = slot.left; x < slot.right; ++x)
                for (int y = slot.top; y < slot.bottom; ++y)
                    ASSERT_EQ(pixel(x, y), white)
                        << stage << ", inside slot " << e << " at " << x << ", " << y;
            EXPECT_EQ(pixel(slot.left - 2, midY), white) << stage << ", gel body left of slot " << e;
            EXPECT_EQ(pixel(slot.right + 1, midY), white) << stage << ", gel body right of slot " << e;
        }
    };
    auto save = [&](const char* name) {
        const std::filesystem::path file = RenderDirectory() / name;
        EXPECT_TRUE(bench->image().save(QString::fromStdString(file.string()))) << file;
    };

    SelectControl(window::kMain, control::main_window::kBenchPicture);
    BeginImage(drawing);
    DrawGel(drawing, kNewGelColours, record, generator);
    EndImage(drawing);
    ShowControl(window::kMain, control::main_window::kBenchPicture);
    checkSlots("fresh gel");
    save("gel_fresh_7_tracks.png");

    // The run: the gel drawn again, then bands in tracks 1, 4 and 7, the
    // nearest 2 pixels right of its slot.
    const std::vector<TrackBands> tracks { { 2, 120, 300 }, {}, {}, { 60, 200 }, {}, {}, { 5, 359 } };
    SelectControl(window::kMain, control::main_window::kBenchPicture);
    BeginImage(drawing);
    // The gel is drawn again with kSameGelColours in place of kNewGelColours before the bands, and
    // the slot checks must still pass on the result.
    DrawGel(drawing, kSameGelColours, record, generator);
    DrawBandsOn(drawing, record.geometry, record.colours, tracks);
    EndImage(drawing);
    ShowControl(window::kMain, control::main_window::kBenchPicture);
    checkSlots("run gel");
    const QColor dna = ColourOf(record.colours.dna);
    for (int t = 1; t <= 7; ++t)
        for (int32_t d : tracks[t - 1]) {
            // The band's first and last pixel, shifted 4 left into bench image coordinates, must
            // both be the DNA colour.
            const Rect band = BandRect(record.geometry, t, d);
            EXPECT_EQ(PixelAt(bench->image(), band.left - 4, band.top), dna) << "track " << t << " at " << d;
            EXPECT_EQ(PixelAt(bench->image(), band.right - 1 - 4, band.bottom - 1), dna)
                << "track " << t << " at " << d;
        }
    save("gel_run_7_tracks.png");
}

} // namespace
} // namespace bandex
