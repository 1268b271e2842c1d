// The Photo menu through the real event path: a run gel photographed, the
// photograph shown with its ruler, the ruler dragged and keyed, put away,
// thrown out; the full store; and "Photograph it, then chuck it".

#include "../workbench/workbench_fixture.h"
#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "core/graphics/photo_drawing.h"
#include "core/graphics/picture_descriptions.h"
#include "facade/controls.h"

#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace bandex {
namespace {

class PhotoTest : public test_support::WorkbenchTest {
protected:
    // A 4-track gel with EcoRI in track 1 and a marker in track 3, run.
    void RunAGel() {
        EnterStage(Stage::BenchReset); // as a session starts
        Pour(4);
        CutWhole({ 5 });
        LoadSlot(1);
        TakeMarker(1);
        LoadSlot(3);
        Run();
    }

    void ExpectMenus(const char* stage, const std::map<std::string, bool>& expected) {
        for (const auto& [item, enabled] : expected)
            EXPECT_EQ(Enabled(item.c_str()), enabled) << stage << ": " << item;
    }

    QWidget* PhotoWindow() {
        FacadeWindow* found = WindowRegistry::instance().find(window::kPhotograph);
        return found ? found->widget.data() : nullptr;
    }
};

TEST_F(PhotoTest, TakeRetrieveMeasureAndPutAwayAPhotograph) {
    RunAGel();
    ExpectMenus(
        "gel run", { { "Takeaphoto1", true }, { "Retrievephoto1", false }, { "Putawayphot1", false } });

    Choose("Takeaphoto1");
    ASSERT_EQ(script.messages().size(), 1U);
    EXPECT_EQ(script.messages()[0].text, "Saved as gel photo 1");
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Information);
    ExpectMenus("photo taken", { { "Takeaphoto1", false }, { "Retrievephoto1", true } });
    ASSERT_EQ(Photos().Count(), 1);
    const Photo& photo = Photos().photos[0];
    EXPECT_EQ(photo.trackCount, 4);
    EXPECT_TRUE(photo.loaded[1] && photo.loaded[3] && !photo.loaded[2]);
    EXPECT_EQ(PhotoTrackBands(photo, 1), BandDistancesOf(CurrentGel().lanes[1]));
    EXPECT_TRUE(CurrentGel().photographed);

    // One photograph and no line chosen: that one is shown.
    script.inWindow(window::kRetrievePhoto).press(kOkButton);
    Choose("Retrievephoto1");
    QWidget* shown = PhotoWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), "Photo of gel 1");
    // A screen reader reads the photograph's bands, track by track.
    EXPECT_EQ(
        Control(window::kPhotograph, control::photograph::kPhoto)->accessibleDescription().toStdString(),
        DescribePhoto(photo));
    EXPECT_TRUE(Control(window::kPhotograph, control::photograph::kPhoto)
                    ->accessibleDescription()
                    .startsWith("Photograph of gel 1, 4 tracks. Track 1: bands at "));
    EXPECT_TRUE(Photos().OnScreen());
    EXPECT_FALSE(MenuEnabled(Session().WorkbenchGroup));
    EXPECT_FALSE(MenuEnabled(menu::kTrialMenu));
    ExpectMenus(
        "photo shown", { { "Takeaphoto1", false }, { "Retrievephoto1", false }, { "Putawayphot1", true } });
    EXPECT_TRUE(Control(window::kMain, control::main_window::kCutter)->isHidden());

    // The photograph's bands lie at the live gel's window x, pixel for pixel.
    auto* picture = qobject_cast<ImageControl*>(Control(window::kPhotograph, control::photograph::kPhoto));
    ASSERT_NE(picture, nullptr);
    const QImage& image = picture->image();
    const qreal ratio = image.devicePixelRatio();
    auto pixel = [&](int x, int y) {
        return image.pixelColor(QPoint(int((x - 12) * ratio), int((y - 12) * ratio)));
    };
    for (int32_t d : PhotoTrackBands(photo, 1)) {
        if (d >= kGelLength) continue;
        const Rect band = PhotoBandRect(4, 1, d);
        EXPECT_EQ(band.left, BandRect(CurrentGel().geometry, 1, d).left) << d;
        EXPECT_EQ(pixel(band.left, band.top + 5), QColor(Qt::black)) << d;
    }

    // The ruler starts at its home, follows a drag exactly, then an arrow key.
    QWidget* ruler = Control(window::kPhotograph, control::photograph::kRuler);
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->pos(), QPoint(kRulerHomeLeft, kRulerHomeTop));
    const int32_t firstBand = PhotoTrackBands(photo, 1).front();
    const QPoint grip = ruler->pos() + QPoint(100, 12);
    const QPoint onBand(45 + firstBand, 30 + 35); // ruler's left edge on the band, under track 1
    DragAt(ClientArea(*WindowRegistry::instance().find(window::kPhotograph)), grip,
        { grip + QPoint(3, 3), grip + (onBand - ruler->pos()) });
    EXPECT_EQ(ruler->pos(), onBand);
    KeyToWindow(shown, Qt::Key_Right);
    EXPECT_EQ(ruler->pos(), onBand + QPoint(1, 0));
    KeyToWindow(shown, Qt::Key_Up);
    EXPECT_EQ(ruler->pos(), onBand + QPoint(1, -1));
    EXPECT_FALSE(Enabled("ThrowoutDNA1")) << "the ruler's keys leave the workbench alone";

    // Keep a picture of the photograph with its ruler to be looked at.
    const char* dir = std::getenv("BANDEX_RENDER_DIR");
    const std::filesystem::path file
        = (dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path())
        / "photo_with_ruler.png";
    EXPECT_TRUE(shown->grab().save(QString::fromStdString(file.string()))) << file;

    Choose("Putawayphot1");
    ProcessEvents();
    EXPECT_EQ(PhotoWindow(), nullptr);
    EXPECT_FALSE(Photos().OnScreen());
    EXPECT_TRUE(MenuEnabled(Session().WorkbenchGroup));
    ExpectMenus("photo put away",
        { { "Retrievephoto1", true }, { "Putawayphot1", false }, { "Takeaphoto1", false },
            { "Activategelcutter1", true }, { "Newgel1", true } });
    EXPECT_FALSE(Control(window::kMain, control::main_window::kCutter)->isHidden());
}

TEST_F(PhotoTest, ClosingThePhotoWindowPutsThePhotographAway) {
    RunAGel();
    Choose("Takeaphoto1");
    script.inWindow(window::kRetrievePhoto).press(kOkButton);
    Choose("Retrievephoto1");
    ASSERT_NE(PhotoWindow(), nullptr);
    PhotoWindow()->close();
    ProcessEvents();
    EXPECT_EQ(PhotoWindow(), nullptr);
    EXPECT_FALSE(Photos().OnScreen());
    EXPECT_TRUE(Enabled("Retrievephoto1"));
}

TEST_F(PhotoTest, TwentyPhotographsFillTheStoreAndTheTwentiethCanStillBeRetrieved) {
    RunAGel();
    for (int32_t g = 1; g <= kMaxPhotos; ++g) {
        CurrentGel().gelCount = g;
        TakePhoto();
    }
    script.clearMessages();
    EXPECT_FALSE(Enabled("Throwoutphoto1"));
    TakePhoto();
    ASSERT_EQ(script.messages().size(), 1U);
    EXPECT_EQ(script.messages()[0].text, "No more room for photos.  Discard one or more first");
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(Photos().Count(), kMaxPhotos);
    EXPECT_TRUE(Enabled("Throwoutphoto1"));

    script.inWindow(window::kRetrievePhoto).selectLine(control::kList, kMaxPhotos - 1).press(kOkButton);
    Choose("Retrievephoto1");
    ASSERT_NE(PhotoWindow(), nullptr);
    EXPECT_EQ(PhotoWindow()->windowTitle(), "Photo of gel 20");
    Choose("Putawayphot1");
    ProcessEvents();
}

// The photograph on the screen stays the one acted on: throwing out an
// earlier one while it is shown keeps it pointing at the same gel, and
// throwing out the one on the screen puts it away. Enter on the bench does
// nothing while a photograph is shown, not even with the cutter ready.
TEST_F(PhotoTest, ThePhotographOnTheScreenStaysTheOneActedOn) {
    RunAGel();
    for (int32_t g = 1; g <= kMaxPhotos; ++g) {
        CurrentGel().gelCount = g;
        TakePhoto();
    }
    TakePhoto(); // the store is full: Throw out photo is offered
    ASSERT_TRUE(Enabled("Throwoutphoto1"));
    script.inWindow(window::kRetrievePhoto).selectLine(control::kList, kMaxPhotos - 1).press(kOkButton);
    Choose("Retrievephoto1");
    ASSERT_NE(PhotoWindow(), nullptr);

    script.inWindow(window::kThrowOutPhoto).selectLine(control::throw_out_photo::kList, 0).press(kOkButton);
    Choose("Throwoutphoto1");
    ASSERT_EQ(Photos().Count(), kMaxPhotos - 1);
    ASSERT_TRUE(Photos().OnScreen());
    ASSERT_EQ(Photos().shown, kMaxPhotos - 1);
    EXPECT_EQ(Photos().photos[static_cast<std::size_t>(Photos().shown - 1)].gelNumber, kMaxPhotos);
    EXPECT_EQ(PhotoWindow()->windowTitle(), "Photo of gel 20");

    // Enter in the main window with the cutter ready: no fragment is cut.
    CurrentGel().cutter.ready = true;
    const int32_t samples = CurrentBench().samples.sampleCount;
    dispatchTrace.clear();
    KeyToWindow(MainWindow().widget, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(CurrentBench().samples.sampleCount, samples);
    for (const auto& entry : dispatchTrace) EXPECT_NE(entry.command, "Cut out by Enter");
    CurrentGel().cutter.ready = false;

    // The photograph on the screen thrown out: it is put away with it.
    script.inWindow(window::kThrowOutPhoto)
        .selectLine(control::throw_out_photo::kList, kMaxPhotos - 2)
        .press(kOkButton);
    Choose("Throwoutphoto1");
    ProcessEvents();
    EXPECT_EQ(Photos().Count(), kMaxPhotos - 2);
    EXPECT_FALSE(Photos().OnScreen());
    EXPECT_EQ(Photos().shown, 0);
    EXPECT_EQ(PhotoWindow(), nullptr);
}

TEST_F(PhotoTest, ThrowingOutTheSecondOfThreeKeepsTheOthers) {
    RunAGel();
    for (int32_t g : { 4, 7, 9 }) {
        CurrentGel().gelCount = g;
        TakePhoto();
    }
    const Photo third = Photos().photos[2];
    script.inWindow(window::kThrowOutPhoto).selectLine(control::throw_out_photo::kList, 1).press(kOkButton);
    ThrowOutPhoto();
    ASSERT_EQ(Photos().Count(), 2);
    EXPECT_EQ(Photos().photos[0].gelNumber, 4);
    EXPECT_EQ(Photos().photos[1], third);
    // The dialogs list them by gel number, and the old third line is blank.
    EXPECT_EQ(Strings().photoList, (std::vector<std::string> { "4", "9", "" }));
}

TEST_F(PhotoTest, PhotographItThenChuckItKeepsOneMorePhotograph) {
    RunAGel();
    script.inWindow(window::kThrowOutUnphotographed).choose(control::Radio(2)).press(kFourthButton);
    Choose("Newgel1");
    EXPECT_EQ(Photos().Count(), 1);
    EXPECT_EQ(Photos().photos[0].gelNumber, 1);
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_TRUE(Enabled("Retrievephoto1"));
}

} // namespace
} // namespace bandex
