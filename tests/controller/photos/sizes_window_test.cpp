// Sizes from a marker: a student measures the marker bands of a photograph
// (typing the distances, or laying the ruler on each band and taking its
// reading), types the distances of a digest's bands and reads their sizes off
// the standard curve; the curve and the table export as the screen shows
// them; and an instructor may switch the window off.

#include "../picture_checks.h"
#include "../workbench/workbench_fixture.h"
#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/photos/sizes_state.h"
#include "controller/photos/sizes_window.h"
#include "controller/workbench/workbench_digest.h"
#include "core/bench/gel_run.h"
#include "core/graphics/photo_drawing.h"
#include "core/numbers/parameters.h"
#include "core/sizes/ruler_reading.h"
#include "core/sizes/sizes_sheet.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace bandex {
namespace {

namespace sizes = control::sizes;
using test_support::Placed;
using test_support::PlacedExport;
using test_support::RenderSvg;

constexpr int32_t kDigestTrack = 1;
constexpr int32_t kMarkerTrack = 3;
// The middle of the SPP1 marker's range (8510 bp down to 360 bp).
constexpr int32_t kMiddleLow = 600;
constexpr int32_t kMiddleHigh = 7000;

class SizesWindowTest : public test_support::WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        ASSERT_TRUE(files.isValid());
    }

    void TearDown() override {
        if (WindowExists(window::kPhotograph)) PutAwayPhoto();
        WorkbenchTest::TearDown();
    }

    // The fragments of a complete digest of the whole molecule by these enzymes.
    std::vector<int32_t> DigestSizes(std::initializer_list<int32_t> enzymes) {
        PipetteLoad load;
        for (int32_t e : enzymes) load.enzymes[static_cast<std::size_t>(e - 1)] = true;
        Lane lane;
        DigestIntoLane(lane, load, CurrentBench().samples, CurrentBench().molecule);
        std::vector<int32_t> sizes;
        for (const Fragment& f : lane.fragments) sizes.push_back(f.size);
        return sizes;
    }

    // The one or two enzymes whose digest gives the most bands in the middle
    // of the SPP1 marker's range.
    std::vector<int32_t> EnzymesWithMostMiddleBands() {
        std::vector<int32_t> best;
        std::size_t most = 0;
        for (int32_t a = 1; a <= kEnzymeCount; ++a)
            for (int32_t b = a; b <= kEnzymeCount; ++b) {
                std::size_t middle = 0;
                for (int32_t size : a == b ? DigestSizes({ a }) : DigestSizes({ a, b }))
                    if (size >= kMiddleLow && size <= kMiddleHigh) ++middle;
                if (middle > most) {
                    most = middle;
                    best = a == b ? std::vector<int32_t> { a } : std::vector<int32_t> { a, b };
                }
            }
        return best;
    }

    // A 4-track gel: a digest in track 1, the SPP1 marker in track 3; run,
    // photographed and the photograph shown.
    void PhotographAGel() {
        EnterStage(Stage::BenchReset);
        Pour(4);
        const std::vector<int32_t> enzymes = EnzymesWithMostMiddleBands();
        ASSERT_FALSE(enzymes.empty());
        auto& answer = script.inWindow(window::kCutWholeDna);
        for (int32_t e : enzymes) answer.tick(control::Check(e));
        answer.press(kOkButton);
        CutDnaCommand();
        LoadSlot(kDigestTrack);
        TakeMarker(1);
        LoadSlot(kMarkerTrack);
        Run();
        Choose("Takeaphoto1");
        script.clearMessages();
        script.inWindow(window::kRetrievePhoto).press(kOkButton);
        Choose("Retrievephoto1");
        ASSERT_TRUE(WindowExists(window::kPhotograph));
    }

    QWidget* PhotoWindow() { return WindowRegistry::instance().find(window::kPhotograph)->widget; }
    FacadeWindow* SizesWindow() { return WindowRegistry::instance().find(window::kSizes); }
    QWidget* Field(int32_t control) { return Control(window::kSizes, control); }

    void Type(int32_t control, const std::string& text) {
        auto* field = qobject_cast<QLineEdit*>(Field(control));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        PressKey(field, Qt::Key_Delete);
        TypeText(field, text);
    }

    QString Shown(int32_t control) {
        auto* label = qobject_cast<QLabel*>(Field(control));
        return label ? label->text() : QString();
    }

    // The distance of band j of a track, in ruler units, as the student reads it.
    static std::string RulerDistance(int32_t pixels) { return DistanceText(PixelsToRulerUnits(pixels)); }

    // The row of band `band` (from 1) of a lane in the window: 0 for none.
    int32_t RowOf(int32_t lane, int32_t band) {
        const std::vector<UnknownBand>& bands = ShownSizesPage()->sheet.unknownBands;
        for (std::size_t row = 0; row < bands.size(); ++row)
            if (bands[row].lane == lane && bands[row].band == band) return static_cast<int32_t>(row) + 1;
        return 0;
    }

    // Types the marker's band distances as the run placed them, and the
    // distances of the digest's bands that lie within the marker's range,
    // each into its own lane's row. Returns the rows typed and the digest's
    // true size of each.
    std::vector<std::pair<int32_t, int32_t>> MeasureTheGel() {
        const auto& marker = CurrentGel().lanes[kMarkerTrack].fragments;
        for (std::size_t j = 0; j < marker.size(); ++j)
            Type(
                sizes::kFirstMarkerDistance + static_cast<int32_t>(j), RulerDistance(marker[j].bandDistance));
        std::vector<std::pair<int32_t, int32_t>> truth;
        const auto& digest = CurrentGel().lanes[kDigestTrack].fragments;
        for (std::size_t j = 0; j < digest.size(); ++j) {
            const Fragment& f = digest[j];
            if (f.size < kMiddleLow || f.size > kMiddleHigh) continue;
            const int32_t row = RowOf(kDigestTrack, static_cast<int32_t>(j) + 1);
            if (row == 0) continue;
            Type(sizes::kFirstUnknownDistance - 1 + row, RulerDistance(f.bandDistance));
            truth.push_back({ row, f.size });
        }
        return truth;
    }

    void ExpectSizesWithin(const std::vector<std::pair<int32_t, int32_t>>& truth, double part) {
        for (const auto& [row, size] : truth) {
            const QString shown = Shown(sizes::kFirstUnknownSize - 1 + row);
            ASSERT_FALSE(shown.isEmpty()) << "row " << row;
            EXPECT_FALSE(shown.endsWith('*')) << "within the marker bands: " << shown.toStdString();
            EXPECT_NEAR(shown.split(' ').front().toDouble() / size, 1.0, part)
                << size << " bp read as " << shown.toStdString();
        }
    }

    // Ctrl+M on the photograph: the button's key presses it as a click does (shown pressed a moment).
    void SizesKey() {
        KeyToWindow(PhotoWindow(), Qt::Key_M, Qt::ControlModifier);
        (void)QTest::qWaitFor([] { return WindowExists(window::kSizes); }, 1000);
    }

    QImage Plot() { return qobject_cast<ImageControl*>(Field(sizes::kPlot))->image(); }

    QTemporaryDir files;
};

TEST_F(SizesWindowTest, TheSpp1MarkerAsTheGelRanItGivesTheDigestsSizesWithinThreePercent) {
    SetScreenSizeOverride(std::pair { 1280, 1024 });
    PhotographAGel();
    auto* sizesButton = qobject_cast<QPushButton*>(Control(window::kPhotograph, control::photograph::kSizes));
    ASSERT_NE(sizesButton, nullptr);
    EXPECT_TRUE(sizesButton->isVisible());
    EXPECT_EQ(sizesButton->accessibleName(), "Sizes");
    ClickWidget(sizesButton);
    ASSERT_NE(SizesWindow(), nullptr) << "Sizes... opens the window";
    EXPECT_TRUE(SizesWindow()->widget->isVisible());
    EXPECT_EQ(SizesWindow()->widget->windowTitle(), "Sizes from a marker: photo of gel 1");
    EXPECT_FALSE(SizesWindow()->widget->frameGeometry().intersects(PhotoWindow()->frameGeometry()))
        << "the photograph's ruler stays within reach";
    // The marker's bands are listed with their sizes; the program measures nothing itself.
    EXPECT_EQ(Shown(sizes::kFirstMarkerSize), "8510 bp");
    EXPECT_EQ(Shown(sizes::kFirstMarkerSize + 14), "360 bp");
    for (int32_t band = 0; band < 15; ++band)
        EXPECT_EQ(qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance + band))->text(), "");
    EXPECT_EQ(Shown(sizes::kNote).toStdString(),
        "Type the distances of at least two marker bands, or measure them with From ruler.");

    const auto truth = MeasureTheGel();
    ASSERT_GE(truth.size(), 2u) << "the digest has bands in the middle of the marker's range";
    ExpectSizesWithin(truth, 0.03);
    const QString fit = Shown(sizes::kNote);
    ASSERT_TRUE(fit.startsWith("Straight line through 15 marker bands, r² = ")) << fit.toStdString();
    EXPECT_GE(fit.section(' ', -1).chopped(1).toDouble(), 0.999)
        << "the bands lie on a line: " << fit.toStdString();
    const QImage straight = Plot();

    // The second kind of curve: from marker point to marker point.
    ClickWidget(Field(sizes::kPointToPoint));
    EXPECT_EQ(ShownSizesPage()->sheet.curve, CurveKind::PointToPoint);
    ExpectSizesWithin(truth, 0.03);
    EXPECT_EQ(Shown(sizes::kNote).toStdString(), "Point to point through 15 marker bands.");
    EXPECT_NE(Plot(), straight) << "the curve is drawn again";
    EXPECT_NE(Field(sizes::kPlot)->accessibleDescription().indexOf("curve from point to point"), -1);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SizesWindowTest, EachMarkerBandIsMeasuredByLayingTheRulerOnItAndTakingItsReading) {
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr) << "Ctrl+M on the photograph opens the window";
    EXPECT_EQ(FocusedControl(window::kSizes), sizes::kFirstMarkerDistance) << "the first band to measure";

    const auto& marker = CurrentGel().lanes[kMarkerTrack].fragments;
    QWidget* ruler = Control(window::kPhotograph, control::photograph::kRuler);
    QWidget* photoArea = ClientArea(*WindowRegistry::instance().find(window::kPhotograph));
    for (std::size_t j = 0; j < 3; ++j) {
        // Drag the ruler by its middle until its left end lies on band j.
        const QPoint grip = ruler->geometry().center();
        const int32_t bandLeft = PhotoBandRect(4, kMarkerTrack, marker[j].bandDistance).left;
        const QPoint moveBy(bandLeft - ruler->x(), 40);
        DragAt(photoArea, grip, { grip + QPoint(5, 5), grip + moveBy });
        ASSERT_EQ(ruler->x(), bandLeft) << "band " << j;
        ClickWidget(Field(sizes::kFromRuler));
        EXPECT_EQ(
            qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance + static_cast<int32_t>(j)))->text(),
            QString::fromStdString(DistanceText(PixelsToRulerUnits(marker[j].bandDistance))));
        EXPECT_EQ(FocusedControl(window::kSizes), sizes::kFirstMarkerDistance + static_cast<int32_t>(j) + 1)
            << "on to the next band";
    }
    EXPECT_EQ(Shown(sizes::kNote).toStdString().substr(0, 32), "Straight line through 3 marker b");

    // The reading goes into the row the student chose, an unknown band's too;
    // read from point to point, a marker band's distance gives its size.
    ClickWidget(Field(sizes::kPointToPoint));
    Field(sizes::kFirstUnknownDistance + 4)->setFocus();
    ClickWidget(Field(sizes::kFromRuler));
    EXPECT_EQ(ShownSizesPage()->sheet.unknownBands[4].distance,
        DistanceText(PixelsToRulerUnits(marker[2].bandDistance)));
    EXPECT_EQ(Shown(sizes::kFirstUnknownSize + 4), "6110") << "where the 6110 bp band lies";
    EXPECT_TRUE(script.messages().empty());
}

// Zoomed in, the photograph and its ruler are larger on the screen, but a
// band measured with the ruler (dragged there with the mouse) reads what it
// reads at actual size: the ruler comes to rest on a pixel of the photograph's own.
TEST_F(SizesWindowTest, ABandMeasuredAtTwiceTheSizeReadsWhatItReadsAtActualSize) {
    SetScreenSizeOverride(std::pair { 1920, 1080 });
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    const auto& marker = CurrentGel().lanes[kMarkerTrack].fragments;
    QWidget* ruler = Control(window::kPhotograph, control::photograph::kRuler);
    QWidget* photoArea = ClientArea(*WindowRegistry::instance().find(window::kPhotograph));
    auto layRulerAt = [&](int32_t x) {
        const QPoint grip = ruler->geometry().center();
        DragAt(photoArea, grip, { grip + QPoint(5, 5), grip + QPoint(x - ruler->x(), 60) });
    };
    auto reading = [&](int32_t band) {
        Field(sizes::kFirstMarkerDistance - 1 + band)->setFocus();
        ClickWidget(Field(sizes::kFromRuler));
        return qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance - 1 + band))->text();
    };
    const int32_t bandLeft = PhotoBandRect(4, kMarkerTrack, marker[4].bandDistance).left;
    layRulerAt(bandLeft);
    ASSERT_EQ(ruler->x(), bandLeft);
    const QString atActualSize = reading(1);
    EXPECT_EQ(atActualSize.toStdString(), DistanceText(PixelsToRulerUnits(marker[4].bandDistance)));

    for (int i = 0; i < 3; ++i) Choose("Zoomin1");
    ASSERT_EQ(WindowZoom(window::kPhotograph), 200);
    // Beside the photograph at 200 % the screen has room for the sizes window at actual size only.
    ASSERT_EQ(WindowZoom(window::kSizes), 100);
    EXPECT_EQ(ruler->width(), 2 * kRulerWidth);
    // The band's left edge, twice as far from the window's edge on the screen.
    layRulerAt(2 * bandLeft);
    EXPECT_EQ(ruler->x(), 2 * bandLeft);
    EXPECT_EQ(reading(2), atActualSize);
    EXPECT_EQ(Shown(sizes::kFirstMarkerSize + 1), "7350 bp");

    // Let go between two of the photograph's pixels: it rests on the nearer.
    layRulerAt(2 * bandLeft + 1);
    EXPECT_EQ(ruler->x() % 2, 0) << ruler->x();
    EXPECT_NEAR(ruler->x(), 2 * bandLeft + 1, 1);
    // The arrow keys move it by one of the photograph's pixels, two of the screen's.
    layRulerAt(2 * bandLeft);
    KeyToWindow(PhotoWindow(), Qt::Key_Right);
    EXPECT_EQ(ruler->x(), 2 * bandLeft + 2);
    EXPECT_EQ(reading(3).toStdString(), DistanceText(PixelsToRulerUnits(marker[4].bandDistance + 1)));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SizesWindowTest, EnterGoesDownTheRowsAndWhatWasTypedStaysWithThePhotograph) {
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    Type(sizes::kFirstMarkerDistance, "1.5");
    KeyToWindow(SizesWindow()->widget, Qt::Key_Return);
    EXPECT_TRUE(WindowExists(window::kSizes)) << "Enter does not close the window";
    EXPECT_EQ(FocusedControl(window::kSizes), sizes::kFirstMarkerDistance + 1);
    Type(sizes::kFirstMarkerDistance + 1, "abc");
    EXPECT_EQ(Shown(sizes::kNote).toStdString(),
        "The 7350 bp marker band: \"abc\" is not a number of ruler units.");

    // Another marker keeps its own rows; back again, the typed ones return.
    ClickWidget(Field(sizes::kFirstMarker + 2));
    EXPECT_EQ(Shown(sizes::kFirstMarkerSize), "23700 bp †");
    EXPECT_TRUE(Field(sizes::kFirstMarkerDistance + 7)->isVisible());
    EXPECT_FALSE(Field(sizes::kFirstMarkerDistance + 8)->isVisible()) << "lambda/HindIII has 8 bands";
    EXPECT_EQ(qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance))->text(), "");
    ClickWidget(Field(sizes::kFirstMarker));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance))->text(), "1.5");

    // Closed and opened again, or the photograph put away and shown again.
    ClickWidget(Field(sizes::kClose));
    ProcessEvents();
    EXPECT_FALSE(WindowExists(window::kSizes));
    Choose("Putawayphot1");
    script.inWindow(window::kRetrievePhoto).press(kOkButton);
    Choose("Retrievephoto1");
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance))->text(), "1.5");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Field(sizes::kFirstMarkerDistance + 1))->text(), "abc");

    // Putting the photograph away takes the sizes window with it.
    Choose("Putawayphot1");
    ProcessEvents();
    EXPECT_FALSE(WindowExists(window::kSizes));
    EXPECT_EQ(CurrentSizes().pages.size(), 1u);
}

TEST_F(SizesWindowTest, TheCurveAndTableExportAsTheScreenShowsThem) {
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    const auto truth = MeasureTheGel();
    const int32_t far = static_cast<int32_t>(ShownSizesPage()->sheet.unknownBands.size());
    Type(sizes::kFirstUnknownDistance - 1 + far, "13.9"); // read far beyond the marker bands

    const std::optional<PicturePlan> plan = PlanPicture(window::kSizes, sizes::kPlot);
    ASSERT_TRUE(plan);
    QWidget* plot = Field(sizes::kPlot);
    const Rect at = WindowRectOf(*SizesWindow(), plot);
    const Placed screen { Plot(), QPoint(at.left, at.top) };
    const QRegion plotRegion(QRect(at.left, at.top, at.right - at.left, at.bottom - at.top));
    EXPECT_TRUE(plan->region.contains(plotRegion.boundingRect()));
    EXPECT_TRUE(plan->region.contains(Field(sizes::kTable)->geometry()));

    script.answerFile(files.filePath("curve.png").toStdString());
    KeyToWindow(SizesWindow()->widget, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(script.fileDialogs().back().initialName, "sizes-gel-1.png");
    const QImage png(files.filePath("curve.png"));
    ASSERT_FALSE(png.isNull());
    const Placed exported = PlacedExport(png, *plan);
    int differing = 0;
    for (const QRect& part : plotRegion)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (exported.At(x, y) != screen.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the curve's picture is the screen's, pixel for pixel";

    // The table is drawn in the fields' place: the band sizes and the sizes read.
    script.answerFile(files.filePath("curve.svg").toStdString());
    KeyToWindow(SizesWindow()->widget, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QByteArray svg = test_support::FileBytes(files.filePath("curve.svg"));
    QStringList texts;
    for (const auto& text : test_support::SvgTexts(svg)) texts << text.text;
    for (const QString& expected : { QString("Phage SPP1 cut with EcoRI"), QString("8510 bp"),
             Shown(sizes::kFirstUnknownSize - 1 + truth[0].first), Shown(sizes::kFirstUnknownSize - 1 + far),
             QString("13.90"), QString("Size (bp)"), QString("Lane") })
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(Shown(sizes::kFirstUnknownSize - 1 + far).endsWith(" *"));
    const QImage drawn = RenderSvg(files.filePath("curve.svg"), PictureSize(*plan));
    EXPECT_FALSE(drawn.isNull());

    // The caption names the student, the gel and what the picture is.
    KeyToWindow(SizesWindow()->widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_NE(plan->caption.indexOf("Gel 1"), -1) << plan->caption.toStdString();
    EXPECT_NE(plan->caption.indexOf("Sizes from a marker"), -1) << plan->caption.toStdString();
    EXPECT_TRUE(script.messages().empty());
    (void)truth;
}

// The marker's bands are called what the marker windows and Gel Info call
// them; the lambda markers' largest band, beyond the range where distance
// follows the log of size, is marked and stays out of the curve until the
// student ticks it in.
TEST_F(SizesWindowTest, TheLambdaMarkersTopBandHasItsTrueSizeAndStaysOutOfTheCurveUntilTicked) {
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    auto checked = [this](int32_t band) {
        return qobject_cast<QCheckBox*>(Field(sizes::kFirstInCurve - 1 + band))->isChecked();
    };
    EXPECT_FALSE(Field(sizes::kRangeNote)->isVisible()) << "SPP1 has no such band";
    for (int32_t band = 1; band <= 15; ++band) EXPECT_TRUE(checked(band)) << band;

    for (int32_t m : { 2, 3 }) {
        ClickWidget(Field(sizes::kFirstMarker - 1 + m));
        const Marker& marker = MarkerTable[static_cast<std::size_t>(m - 1)];
        // The marker windows' picture labels each band with MarkerBandLabel.
        EXPECT_EQ(Shown(sizes::kFirstMarkerSize).toStdString(),
            std::to_string(MarkerBandLabel(marker, 0)) + " bp †");
        EXPECT_EQ(Shown(sizes::kFirstMarkerSize + 1).toStdString(),
            std::to_string(MarkerBandLabel(marker, 1)) + " bp");
        EXPECT_TRUE(Field(sizes::kRangeNote)->isVisible());
        EXPECT_FALSE(checked(1));
        EXPECT_TRUE(checked(2));
    }
    EXPECT_EQ(Shown(sizes::kFirstMarkerSize), "23700 bp †");

    Type(sizes::kFirstMarkerDistance, "2.4");
    Type(sizes::kFirstMarkerDistance + 1, "2.8");
    Type(sizes::kFirstMarkerDistance + 2, "3.9");
    EXPECT_EQ(Shown(sizes::kNote).toStdString().substr(0, 33), "Straight line through 2 marker ba");
    EXPECT_TRUE(Shown(sizes::kNote).endsWith("1 more measured, left out of the curve."));
    const QImage without = Plot();
    ClickWidget(Field(sizes::kFirstInCurve));
    EXPECT_TRUE(checked(1));
    EXPECT_TRUE(InCurve(ShownSizesPage()->sheet, 0));
    EXPECT_EQ(Shown(sizes::kNote).toStdString().substr(0, 33), "Straight line through 3 marker ba");
    EXPECT_NE(Plot(), without) << "the curve is drawn through the band";
    ClickWidget(Field(sizes::kFirstInCurve + 1)); // any band may be left out
    EXPECT_FALSE(InCurve(ShownSizesPage()->sheet, 1));
    EXPECT_TRUE(Shown(sizes::kNote).endsWith("1 more measured, left out of the curve."));
    EXPECT_TRUE(script.messages().empty());
}

// A gel of many bands: a row for every band on the photograph, with its lane,
// scrolling; Enter goes down all of them; the export lists the lanes.
TEST_F(SizesWindowTest, EveryBandOfTheGelHasARowWithItsLane) {
    PhotographAGel();
    SizesKey();
    ASSERT_NE(SizesWindow(), nullptr);
    const Photo& photo = Photos().photos.at(static_cast<std::size_t>(Photos().shown - 1));
    int32_t onGel = 0;
    for (int32_t lane = 1; lane <= photo.trackCount; ++lane)
        for (int32_t d : PhotoTrackBands(photo, lane))
            if (d > 0 && OnGel(d)) ++onGel;
    ASSERT_GT(onGel, 10) << "the digest and the 15 bands of the marker";
    const std::vector<UnknownBand>& bands = ShownSizesPage()->sheet.unknownBands;
    ASSERT_EQ(static_cast<int32_t>(bands.size()), onGel);
    for (int32_t row = 1; row <= onGel; ++row) {
        const UnknownBand& band = bands[static_cast<std::size_t>(row - 1)];
        ASSERT_NE(Field(sizes::kFirstUnknownDistance - 1 + row), nullptr) << row;
        EXPECT_EQ(Shown(sizes::kFirstUnknownLane - 1 + row).toInt(), band.lane) << row;
        EXPECT_EQ(Shown(sizes::kFirstUnknownBand - 1 + row).toInt(), band.band) << row;
        EXPECT_EQ(Field(sizes::kFirstUnknownDistance - 1 + row)->accessibleDescription().toStdString(),
            "Lane " + std::to_string(band.lane) + ", band " + std::to_string(band.band));
    }
    EXPECT_EQ(Field(sizes::kFirstUnknownDistance + onGel), nullptr) << "no row beyond the bands";
    EXPECT_EQ(bands.back().lane, kMarkerTrack);
    EXPECT_EQ(bands.back().band, 15);

    // The rows scroll; Enter goes down to the last, which comes into view.
    auto* rows = qobject_cast<QScrollArea*>(Field(sizes::kUnknownRows));
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(rows->widget()->height(), rows->viewport()->height());
    Field(sizes::kFirstUnknownDistance)->setFocus();
    for (int32_t row = 1; row < onGel; ++row) KeyToWindow(SizesWindow()->widget, Qt::Key_Return);
    QWidget* last = Field(sizes::kFirstUnknownDistance - 1 + onGel);
    EXPECT_EQ(FocusedControl(window::kSizes), sizes::kFirstUnknownDistance - 1 + onGel);
    const QRect seen(last->mapTo(rows->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(rows->viewport()->rect().contains(seen)) << "the row being filled in is in view";
    TypeText(last, "4.5");
    EXPECT_EQ(bands.back().distance, "4.5");

    // The export lists the band measured with its lane.
    script.answerFile(files.filePath("rows.svg").toStdString());
    KeyToWindow(SizesWindow()->widget, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList texts;
    for (const auto& text : test_support::SvgTexts(test_support::FileBytes(files.filePath("rows.svg"))))
        texts << text.text;
    EXPECT_TRUE(texts.contains("Lane"));
    EXPECT_TRUE(texts.contains("4.50"));
    EXPECT_TRUE(texts.contains(QString::number(kMarkerTrack)));
    EXPECT_TRUE(texts.contains("15"));

    ClickWidget(Field(sizes::kClose));
    ProcessEvents();
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SizesWindowTest, WithTheSetUpRecordOffTheButtonAndItsKeyAreGone) {
    SetParameter(parameter::kSizesWindowOffered, "0");
    ASSERT_FALSE(Session().SizesWindowOffered);
    PhotographAGel();
    QWidget* button = Control(window::kPhotograph, control::photograph::kSizes);
    EXPECT_FALSE(button->isVisible());
    SizesKey();
    EXPECT_FALSE(WindowExists(window::kSizes)) << "Ctrl+M does nothing";
    // Nor does the command reach it another way.
    OpenSizesWindow();
    EXPECT_FALSE(WindowExists(window::kSizes));

    // Back on: a record of "1", or none at all.
    SetParameter(parameter::kSizesWindowOffered, "1");
    EXPECT_TRUE(Session().SizesWindowOffered);
}

} // namespace
} // namespace bandex
