// The View menu's zoom: its keys and items step through the zoom, the
// pictures' windows follow it, and the choice is kept for the next start in
// the settings (a file of the test's own: a test never touches the user's).

#include "controller/common/view_zoom.h"
#include "core/graphics/zoom_steps.h"
#include "facade/view_settings.h"
#include "startup_fixture.h"
#include "support/scripted_interaction.h"

#include <QFile>
#include <QSettings>

namespace bandex {
namespace {

class ViewZoomTest : public test_support::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SetScreenSizeOverride(std::pair { 1920, 1080 });
        KeepViewSettingsInFile(settingsFile);
    }

    // Start-up as far as the first gel: a student's number, no gel poured.
    void StartUp() {
        script.inWindow(window::kWelcome).pressWindow();
        script.inWindow(window::kOpening).type(control::identity::kNumber, "4321").press(kOkButton);
        script.inWindow(window::kFirstPour).press(kCancelButton);
        FormCreate();
    }

    // The program ended and started again, with the same settings file.
    void Restart() {
        StartProgram();
        InstallMainWindowHandlers();
        SetScreenSizeOverride(std::pair { 1920, 1080 });
        KeepViewSettingsInFile(settingsFile);
        StartUp();
    }

    void Key(int key) { KeyToWindow(MainWindow().widget, key, Qt::ControlModifier); }

    QVariant KeptInFile() {
        return QSettings(QString::fromStdString(settingsFile), QSettings::IniFormat).value("view/zoom");
    }

    QWidget* Bench() { return Control(window::kMain, control::main_window::kBenchPicture); }

    const std::string settingsFile = folder.filePath("view.conf").toStdString();
};

TEST_F(ViewZoomTest, TheKeysStepThroughTheZoomAndTheChoiceIsKeptForTheNextStart) {
    StartUp();
    EXPECT_EQ(ViewZoom(), 100) << "nothing kept yet: actual size";
    EXPECT_FALSE(Enabled("Zoomout1"));
    EXPECT_FALSE(Enabled("Actualsize1"));
    EXPECT_TRUE(Enabled("Zoomin1"));

    // Ctrl++ and Ctrl+= (the same key unshifted) zoom in, Ctrl+- out.
    const std::pair<int, int32_t> steps[] = { { Qt::Key_Plus, 125 }, { Qt::Key_Equal, 150 },
        { Qt::Key_Plus, 200 }, { Qt::Key_Minus, 150 }, { Qt::Key_Equal, 200 } };
    for (const auto& [key, zoom] : steps) {
        Key(key);
        EXPECT_EQ(ViewZoom(), zoom);
        EXPECT_EQ(WindowZoom(window::kMain), zoom);
        EXPECT_EQ(Bench()->size(), QSize(Zoomed(701, zoom), Zoomed(425, zoom)));
        EXPECT_EQ(KeptInFile().toInt(), zoom) << "kept at once";
    }
    EXPECT_TRUE(Enabled("Zoomout1"));
    EXPECT_TRUE(Enabled("Actualsize1"));
    // The workbench holds its pictures at 200 % and still fits the screen.
    QWidget* main = MainWindow().widget;
    EXPECT_GE(main->width(), Zoomed(790, 200));
    EXPECT_GE(ClientArea(MainWindow())->height(), Zoomed(432, 200)) << "the bench and its tools whole";
    EXPECT_LE(main->frameGeometry().width(), 1920);
    EXPECT_LE(main->height(), 1080);

    Restart();
    EXPECT_EQ(ViewZoom(), 200) << "the zoom of the last run";
    EXPECT_EQ(WindowZoom(window::kMain), 200);
    EXPECT_EQ(Bench()->size(), QSize(1402, 850));
    EXPECT_TRUE(Enabled("Actualsize1"));

    // Up to three times, and no further; Ctrl+0 is actual size again.
    Choose("Zoomin1");
    Choose("Zoomin1");
    EXPECT_EQ(ViewZoom(), 300);
    EXPECT_FALSE(Enabled("Zoomin1"));
    EXPECT_EQ(WindowZoom(window::kMain), 200) << "the workbench is shown as large as fits the screen";
    Key(Qt::Key_0);
    EXPECT_EQ(ViewZoom(), 100);
    EXPECT_EQ(Bench()->size(), QSize(701, 425));
    EXPECT_EQ(KeptInFile().toInt(), 100);
    EXPECT_TRUE(script.messages().empty());
}

// The workbench fills the screen at every zoom: zooming in never leaves it
// smaller than it started (its design size is smaller than the screen's
// fit), and Actual size gives back the size it started with.
TEST_F(ViewZoomTest, TheWorkbenchStillFillsTheScreenAfterAZoom) {
    for (const auto& [width, height] : { std::pair { 1920, 1080 }, std::pair { 1366, 738 } }) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        StartProgram();
        InstallMainWindowHandlers();
        SetScreenSizeOverride(std::pair { width, height });
        KeepViewSettingsInFile(settingsFile);
        StartUp();
        QWidget* main = MainWindow().widget;
        const QSize atStart = main->size();
        EXPECT_EQ(atStart.width(), 1100) << "the screen's fit, up to the largest size";
        for (int32_t zoom : { 125, 150 }) {
            Key(Qt::Key_Plus);
            ASSERT_EQ(ViewZoom(), zoom);
            EXPECT_GE(main->width(), atStart.width()) << zoom << " %";
            EXPECT_GE(main->height(), atStart.height()) << zoom << " %";
        }
        Key(Qt::Key_0);
        EXPECT_EQ(main->width(), atStart.width());
        EXPECT_EQ(main->height(), atStart.height());
    }
}

TEST_F(ViewZoomTest, AZoomThatIsNoStepIsNotTrustedAndAFailedKeepIsSaidOnce) {
    QSettings(QString::fromStdString(settingsFile), QSettings::IniFormat).setValue("view/zoom", 175);
    StartUp();
    EXPECT_EQ(ViewZoom(), 100) << "175 % is no step: actual size";

    // Settings that cannot be written: the zoom still changes, and the student hears it once.
    KeepViewSettingsInFile(folder.filePath("no-such-folder/deeper/view.conf").toStdString());
    QFile(folder.filePath("no-such-folder")).open(QIODevice::WriteOnly); // a file where the folder would go
    Choose("Zoomin1");
    Choose("Zoomin1");
    EXPECT_EQ(ViewZoom(), 150);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(
        script.messages()[0].text.find("The zoom could not be kept for the next start"), std::string::npos)
        << script.messages()[0].text;
}

// Nothing is kept, nor read, unless the program says where: tests and the
// program's state at load keep no settings.
TEST_F(ViewZoomTest, WithoutASettingsPlaceNothingIsKept) {
    KeepNoViewSettings();
    StartUp();
    Choose("Zoomin1");
    EXPECT_EQ(ViewZoom(), 125);
    EXPECT_FALSE(KeptZoom());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(settingsFile)));
    EXPECT_TRUE(script.messages().empty());
}

} // namespace
} // namespace bandex
