// The windows that zoom, drawn at actual size and at twice it through the
// real canvas: the pictures are drawn again as vectors at the larger size
// (texts twice as high, bands and lines twice as thick, and not the small
// picture enlarged), the logic's coordinates stay those of actual size, and a
// window too large for the screen is shown at the largest zoom that fits.
// The same tests run again at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).

#include "core/bench/molecule.h"
#include "core/bench/molecule_builder.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/graphics/lane_numbers.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/map_layout.h"
#include "core/graphics/photo_drawing.h"
#include "core/graphics/zoom_steps.h"
#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/program_drawing.h"
#include "support/test_application.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace bandex {
namespace {

using test_support::FacadeTest;

QColor ColourOf(const ColourTriple& triple) {
    const Rgb rgb = RgbFromTriple(triple);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

std::filesystem::path RenderDirectory() {
    const char* dir = std::getenv("BANDEX_RENDER_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// A rectangle of the picture's own pixels (window coordinates less the
// control's place) in the image's pixels, at whatever zoom and ratio it is kept.
QRect InImage(const QImage& image, const Rect& r, const Rect& control) {
    const qreal k = image.devicePixelRatio();
    return QRect(QPoint(qRound((r.left - control.left) * k), qRound((r.top - control.top) * k)),
        QPoint(qRound((r.right - control.left) * k) - 1, qRound((r.bottom - control.top) * k) - 1));
}

// The box round the dark pixels (ink of black text) within an area of the image.
QRect InkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (image.pixelColor(x, y).lightness() < 110) box |= QRect(x, y, 1, 1);
    return box;
}

// An image enlarged from a smaller one by whole pixels has every aligned
// square of `block` pixels in one colour; a picture drawn afresh at the
// larger size has edges inside such squares wherever its text runs.
int SquaresWithAnEdge(const QImage& image, const QRect& area, int block) {
    int found = 0;
    for (int y = area.top() - area.top() % block; y + block <= area.bottom() + 1; y += block)
        for (int x = area.left() - area.left() % block; x + block <= area.right() + 1; x += block) {
            const QRgb first = image.pixel(x, y);
            bool same = true;
            for (int dy = 0; dy < block && same; ++dy)
                for (int dx = 0; dx < block && same; ++dx) same = image.pixel(x + dx, y + dy) == first;
            if (!same) ++found;
        }
    return found;
}

// The mean difference of the colour channels of two images of one size (0..255).
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

class ZoomRender : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // A projector's screen: the workbench fits it at twice its size.
        SetScreenSizeOverride(std::pair { 1920, 1080 });
        MainWindow().widget->show();
    }

    ImageControl* Picture(int32_t window, int32_t control) {
        return qobject_cast<ImageControl*>(Control(window, control));
    }

    Rect ControlRectOf(int32_t window, int32_t control) {
        SelectControl(window, control);
        return Shared().ControlRect;
    }

    // A run gel of 5 tracks numbered 7 on the bench, bands in tracks 1, 2 and 5.
    GelState DrawARunGel() {
        Drawing& drawing = ProgramDrawing();
        LaggedGenerator generator;
        SeedGenerator(generator, 583907);
        GelState record;
        record.trackCount = 5;
        record.gelCount = 7;
        SelectControl(window::kMain, control::main_window::kBenchPicture);
        BeginImage(drawing);
        DrawGel(drawing, kNewGelColours, record, generator);
        const std::vector<TrackBands> tracks { { 30, 121, 250 }, { 60 }, {}, {}, { 200, 359 } };
        DrawBandsOn(drawing, record.geometry, record.colours, tracks);
        EndImage(drawing);
        ShowControl(window::kMain, control::main_window::kBenchPicture);
        return record;
    }

    void Save(const QImage& image, const char* name) {
        const std::filesystem::path file = RenderDirectory() / name;
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()))) << file;
    }

    const qreal ratio = qApp->devicePixelRatio();
};

TEST_F(ZoomRender, TheBenchAtTwiceItsSizeIsDrawnAgainWithTextAndBandsTwiceAsLarge) {
    const GelState gel = DrawARunGel();
    ImageControl* bench = Picture(window::kMain, control::main_window::kBenchPicture);
    ASSERT_NE(bench, nullptr);
    const Rect place = ControlRectOf(window::kMain, control::main_window::kBenchPicture);
    EXPECT_EQ(place, (Rect { 0, 4, 425, 705 }));
    const QImage actual = bench->image();
    EXPECT_EQ(actual.size(), QSize(701, 425) * ratio);
    const GelGeometry& g = gel.geometry;
    const Rect number { g.innerFrame.bottom - 18, g.innerFrame.right - 28, g.innerFrame.bottom,
        g.innerFrame.right };
    const Rect lane1 { g.slotRects[1].top - 2, g.frame.left - 16, g.slotRects[1].bottom + 2, g.frame.left };
    const QRect numberInk = InkBox(actual, InImage(actual, number, place));
    const QRect laneInk = InkBox(actual, InImage(actual, lane1, place));
    ASSERT_FALSE(numberInk.isEmpty());
    ASSERT_FALSE(laneInk.isEmpty());

    SetViewZoom(200);
    EXPECT_EQ(WindowZoom(window::kMain), 200);
    EXPECT_EQ(bench->size(), QSize(1402, 850));
    EXPECT_EQ(bench->pos(), QPoint(8, 0));
    // The logic still works in the bench's own pixels.
    EXPECT_EQ(ControlRectOf(window::kMain, control::main_window::kBenchPicture), place);
    const QImage twice = bench->image();
    EXPECT_EQ(twice.size(), QSize(1402, 850) * ratio) << "the backing store: its own size x zoom x ratio";
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2 * ratio);

    // Text twice as high: the gel number at least 18 screen pixels.
    const QRect numberTwice = InkBox(twice, InImage(twice, number, place));
    const QRect laneTwice = InkBox(twice, InImage(twice, lane1, place));
    EXPECT_GE(numberTwice.height(), 18 * ratio) << "9-pixel text is 18 pixels at 200 %";
    EXPECT_NEAR(numberTwice.height(), 2 * numberInk.height(), 2 * ratio);
    EXPECT_NEAR(laneTwice.height(), 2 * laneInk.height(), 2 * ratio);
    EXPECT_NEAR(numberTwice.width(), 2 * numberInk.width(), 3 * ratio);

    // Bands and lines exactly twice as thick, where they were, with hard edges.
    const QColor dna = ColourOf(gel.colours.dna);
    for (const auto& [track, distance] : { std::pair { 1, 30 }, std::pair { 2, 60 }, std::pair { 5, 359 } }) {
        const QRect band = InImage(twice, BandRect(g, track, distance), place);
        EXPECT_EQ(band.width(), qRound(4 * ratio)) << "a 2-pixel band is 4 pixels at 200 %";
        const int y = band.center().y();
        for (int x = band.left(); x <= band.right(); ++x)
            EXPECT_EQ(twice.pixelColor(x, y), dna) << track << " at " << distance << ", x " << x;
        EXPECT_NE(twice.pixelColor(band.left() - 1, y), dna) << track << " at " << distance;
        EXPECT_NE(twice.pixelColor(band.right() + 1, y), dna) << track << " at " << distance;
    }
    const QColor gelColour = ColourOf(gel.colours.gel);
    const int frameX = InImage(twice, { 0, g.frame.left + 100, 1, g.frame.left + 101 }, place).left();
    const int frameTop = InImage(twice, { g.frame.top, 0, g.frame.top + 1, 1 }, place).top();
    for (int dy = 0; dy < 2 * ratio; ++dy)
        EXPECT_EQ(twice.pixelColor(frameX, frameTop + dy), gelColour) << dy;
    EXPECT_NE(twice.pixelColor(frameX, frameTop - 1), gelColour);

    // Drawn afresh, not the small picture enlarged: the digits' edges fall
    // inside the squares an enlargement would fill with one colour.
    const int block = qRound(2 * ratio);
    EXPECT_GT(SquaresWithAnEdge(twice, numberTwice, block), 0);
    // And yet the same picture: made small again, it is the picture at actual size.
    const QImage shrunk = twice.scaled(actual.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(shrunk, actual), 3.0);
    Save(actual, ratio > 1 ? "zoom_bench_100_ratio2.png" : "zoom_bench_100.png");
    Save(twice, ratio > 1 ? "zoom_bench_200_ratio2.png" : "zoom_bench_200.png");

    // Back at actual size, the very picture it was.
    SetViewZoom(100);
    EXPECT_EQ(bench->size(), QSize(701, 425));
    EXPECT_EQ(bench->image(), actual);
}

TEST_F(ZoomRender, ThePhotographAndItsRulerAtEveryStep) {
    OpenWindow(window::kPhotograph, kOpenToolWindow);
    Photo photo;
    photo.trackCount = 4;
    photo.gelNumber = 3;
    photo.loaded = { false, true, false, true, false, false, false, false };
    photo.bandCount = { 0, 2, 0, 1, 0, 0, 0, 0 };
    photo.positions = { 90, 150, 240 };
    photo.bandTotal = 3;
    SelectControl(window::kPhotograph, control::photograph::kPhoto);
    BeginImage(ProgramDrawing());
    DrawPhoto(ProgramDrawing(), photo);
    EndImage(ProgramDrawing());
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    MoveControl(kRulerHomeTop, kRulerHomeLeft, kMovePlace);
    DrawRuler(ProgramDrawing());
    ShowWindow(window::kPhotograph);
    ImageControl* picture = Picture(window::kPhotograph, control::photograph::kPhoto);
    ImageControl* ruler = Picture(window::kPhotograph, control::photograph::kRuler);
    const Rect photoAt = ControlRectOf(window::kPhotograph, control::photograph::kPhoto);
    const Rect rulerAt = ControlRectOf(window::kPhotograph, control::photograph::kRuler);
    const QRect labels = InkBox(ruler->image(), InImage(ruler->image(), rulerAt, rulerAt));

    for (int32_t step : kZoomSteps) {
        SCOPED_TRACE("zoom " + std::to_string(step));
        SetViewZoom(step);
        ASSERT_EQ(WindowZoom(window::kPhotograph), step);
        QWidget* window = WindowRegistry::instance().find(window::kPhotograph)->widget;
        EXPECT_EQ(window->size(), QSize(Zoomed(460, step), Zoomed(306, step)));
        EXPECT_EQ(ControlRectOf(window::kPhotograph, control::photograph::kRuler), rulerAt);
        EXPECT_EQ(ruler->pos(), QPoint(Zoomed(rulerAt.left, step), Zoomed(rulerAt.top, step)));
        // A band of the photograph where it lies, as wide as the zoom makes its 2 pixels.
        const QImage& image = picture->image();
        const QRect band = InImage(image, PhotoBandRect(4, 1, 90), photoAt);
        EXPECT_EQ(image.pixelColor(band.left(), band.center().y()), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(band.left() - 1, band.center().y()), QColor(Qt::black));
        EXPECT_NEAR(InkBox(image, band.adjusted(-2, 0, 2, 0)).width(), 2 * step / 100.0 * ratio, 1.0);
        // The ruler's first long tick, 30 of its pixels in.
        const QImage& scale = ruler->image();
        const int tick = qRound(kRulerUnit * scale.devicePixelRatio());
        const int y = qRound((kRulerHeight - 10) * scale.devicePixelRatio());
        EXPECT_EQ(scale.pixelColor(tick, y), QColor(Qt::black));
        EXPECT_NE(scale.pixelColor(tick - qCeil(scale.devicePixelRatio()), y), QColor(Qt::black));
        EXPECT_NEAR(InkBox(scale, InImage(scale, rulerAt, rulerAt)).height(), labels.height() * step / 100.0,
            2 * ratio);
        if (step == 200)
            Save(window->grab().toImage(), ratio > 1 ? "zoom_photo_200_ratio2.png" : "zoom_photo_200.png");
    }
    CloseWindow(window::kPhotograph);
}

TEST_F(ZoomRender, TheMapsTextsFollowTheZoomAndItsLayoutDoesNot) {
    using test_support::MakeMolecule;
    const Molecule molecule
        = MakeMolecule(12000, true, { { 1000, 5 }, { 4000, 2 }, { 7000, 5 }, { 9000, 6 } });
    MapHeading heading;
    heading.studentNumber = 2309;
    heading.moleculeLine = "Circular molecule, 12000 bp";
    auto layOut = [&] {
        MapSettings settings;
        settings.shownEnzymes.fill(true);
        Drawing& drawing = ProgramDrawing();
        SelectControl(window::kMap, control::map::kPicture);
        SetTextFontCode(drawing, kMapFontCode);
        SetTextSizeCode(drawing, kMapTextSizeCode);
        return LayOutMap(
            molecule, settings, heading, [&drawing](std::string_view t) { return TextWidthOf(drawing, t); });
    };
    auto draw = [&](const MapLayout& layout) {
        SelectControl(window::kMap, control::map::kPicture);
        BeginImage(ProgramDrawing());
        DrawMapLayout(ProgramDrawing(), layout);
        EndImage(ProgramDrawing());
        ShowControl(window::kMap, control::map::kPicture);
    };
    OpenWindow(window::kMap, kOpenKeepVisibility);
    ShowWindow(window::kMap);
    const MapLayout actualLayout = layOut();
    draw(actualLayout);
    ImageControl* map = Picture(window::kMap, control::map::kPicture);
    const Rect at = ControlRectOf(window::kMap, control::map::kPicture);
    const Rect line { kMapMoleculePen.y - 14, kMapMoleculePen.x - 2, kMapMoleculePen.y + 4,
        kMapMoleculePen.x + 200 };
    const QRect ink = InkBox(map->image(), InImage(map->image(), line, at));
    ASSERT_FALSE(ink.isEmpty()) << "the heading says what the molecule is";

    SetViewZoom(200);
    ASSERT_EQ(WindowZoom(window::kMap), 200);
    // Laid out again at 200 %: the same places, measured in the map's own pixels.
    const MapLayout twiceLayout = layOut();
    ASSERT_EQ(twiceLayout.sizeLabels.size(), actualLayout.sizeLabels.size());
    for (std::size_t i = 0; i < twiceLayout.sizeLabels.size(); ++i)
        EXPECT_EQ(twiceLayout.sizeLabels[i].rect, actualLayout.sizeLabels[i].rect) << i;
    draw(twiceLayout);
    const QImage& twice = map->image();
    const QRect inkTwice = InkBox(twice, InImage(twice, line, at));
    EXPECT_NEAR(inkTwice.height(), 2 * ink.height(), 2 * ratio);
    EXPECT_NEAR(inkTwice.width(), 2 * ink.width(), 4 * ratio);
    EXPECT_GE(inkTwice.height(), 14 * ratio) << "the map's 7-pixel text";
    Save(WindowRegistry::instance().find(window::kMap)->widget->grab().toImage(),
        ratio > 1 ? "zoom_map_200_ratio2.png" : "zoom_map_200.png");
    CloseWindow(window::kMap);
}

// A window that does not fit the screen at the zoom is shown at the largest
// step at which it does; the workbench never grows past the screen.
TEST_F(ZoomRender, AWindowTooLargeForTheScreenIsCappedAtTheLargestStepThatFits) {
    SetScreenSizeOverride(std::pair { 1366, 768 });
    OpenWindow(window::kPhotograph, kOpenToolWindow);
    OpenWindow(window::kMap, kOpenKeepVisibility);
    SetViewZoom(300);
    EXPECT_EQ(ViewZoom(), 300) << "the choice stays, for a larger screen";
    EXPECT_EQ(WindowZoom(window::kMain), 150) << "its pictures, 790 x 432, at 150 %: 1185 x 648";
    EXPECT_EQ(WindowZoom(window::kPhotograph), 200) << "460 x 306 at 200 %: 920 x 612";
    EXPECT_EQ(WindowZoom(window::kMap), 150) << "609 x 440 at 150 %: 914 x 660";
    QWidget* main = MainWindow().widget;
    EXPECT_LE(main->width(), 1366);
    EXPECT_LE(main->height(), 768);
    EXPECT_GE(main->width(), Zoomed(790, 150)) << "its pictures shown whole";
    SetViewZoom(125);
    EXPECT_EQ(WindowZoom(window::kMain), 125);
    EXPECT_EQ(WindowZoom(window::kMap), 125);
    CloseWindow(window::kPhotograph);
    CloseWindow(window::kMap);
}

} // namespace
} // namespace bandex
