// A new student from the opening window to a run gel, through the real event
// path: typed name, menu commands, a mouse drag of the pipette, the digit and
// Enter keys. The picture of the run gel is left as workbench_run.png in
// BANDEX_RENDER_DIR (or the working directory) to be looked at.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/dispatch/main_window_events.h"
#include "core/bench/gel_run.h"
#include "facade/controls.h"
#include "workbench_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace bandex {
namespace {

class WorkbenchScenario : public test_support::WorkbenchTest {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        WorkbenchTest::SetUp();
        // Start-up makes the student and the molecule itself.
        CurrentBench() = BenchState {};
        Session().StudentName.clear();
        Session().StudentNumber = 0;
    }

    // The Workbench and Photo items as the stage should leave them.
    void ExpectMenus(const char* stage, const std::map<std::string, bool>& expected) {
        for (const auto& [item, enabled] : expected)
            EXPECT_EQ(Enabled(item.c_str()), enabled) << stage << ": " << item;
    }

    // The student of the workbench fixture, for the tests that start at the bench.
    void AtTheBench() {
        Session().StudentName = "Ada";
        Session().StudentNumber = 2309;
        GenerateMolecule();
    }

    // A key typed into the main window, through focus and shortcuts.
    void Type(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        KeyToWindow(MainWindow().widget, qtKey, modifiers);
    }

    QWidget* KeyField() { return Control(window::kMain, control::main_window::kKeyEntry); }

    static std::filesystem::path RenderDirectory() {
        const char* dir = std::getenv("BANDEX_RENDER_DIR");
        return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
    }
};

TEST_F(WorkbenchScenario, FromTheNameToARunGelWithItsBands) {
    // Start-up: the welcome window, a typed name, its number, the trial
    // question answered "Unknown sequence", and the first gel of 5 tracks.
    script.inWindow(window::kWelcome).pressWindow();
    script.inWindow(window::kOpening).type(control::identity::kName, "Ada Lovelace").press(kOkButton);
    script.inWindow(window::kStudentNumber).press(kOkButton);
    script.inWindow(window::kTrialOrUnknown).press(kFourthButton);
    script.inWindow(window::kFirstPour).choose(control::Radio(2)).press(kOkButton);
    FormCreate();
    ASSERT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kWelcome, window::kOpening, window::kStudentNumber,
            window::kTrialOrUnknown, window::kFirstPour }));
    ASSERT_EQ(Session().StudentName, "Ada Lovelace");
    ASSERT_EQ(CurrentGel().trackCount, 5);
    ExpectMenus("gel poured",
        { { "PouraGel1", false }, { "CutDNA1", true }, { "Sizemarkers1", true }, { "Pickgelslot1", false },
            { "LoadDNA1", false }, { "ThrowoutDNA1", false }, { "Runthegel1", false },
            { "Activategelcutter1", false }, { "Cutoutfragment1", false }, { "Newgel1", true },
            { "Takeaphoto1", false }, { "Throwoutphoto1", false }, { "Getinfo1", true } });

    // Cut DNA: EcoRI on the whole DNA.
    script.inWindow(window::kCutWholeDna).tick(control::Check(5)).press(kOkButton);
    Choose("CutDNA1");
    ExpectMenus("DNA cut",
        { { "CutDNA1", false }, { "Sizemarkers1", false }, { "Runthegel1", false }, { "Pickgelslot1", true },
            { "LoadDNA1", false } });
    ASSERT_EQ(PipetteAt(), QPoint(80, 100));

    // Drag the pipette by its barrel until its tip is in slot 1.
    const Rect slot1 = CurrentGel().geometry.slotRects[1];
    // The tip 20 pixels into the slot: the whole pipette stays on the bench picture.
    const QPoint target(slot1.left + 2, slot1.top + 20 - 81);
    const QPoint grip(100, 130);
    DragAt(Client(), grip, { grip + QPoint(-10, -10), grip + (target - QPoint(80, 100)) });
    EXPECT_EQ(PipetteAt(), target);
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 1);
    ExpectMenus("pipette dropped on slot 1",
        { { "Pickgelslot1", false }, { "LoadDNA1", true }, { "ThrowoutDNA1", false } });
    Choose("LoadDNA1");
    ExpectMenus("DNA loaded",
        { { "CutDNA1", true }, { "Sizemarkers1", true }, { "LoadDNA1", false }, { "Runthegel1", true } });

    // Size markers: lambda / HindIII into slot 2 by its digit and Enter.
    script.inWindow(window::kMarkerChoice).choose(control::Radio(3)).press(kOkButton);
    Choose("Sizemarkers1");
    ExpectMenus("marker chosen",
        { { "CutDNA1", false }, { "Sizemarkers1", false }, { "Runthegel1", false },
            { "Pickgelslot1", true } });
    DigitKey(2);
    ExpectMenus("pipette keyed to slot 2",
        { { "Pickgelslot1", false }, { "LoadDNA1", true }, { "ThrowoutDNA1", false } });
    Enter();
    EXPECT_TRUE(CurrentGel().lanes[2].loaded);
    ExpectMenus("marker loaded",
        { { "CutDNA1", true }, { "Sizemarkers1", true }, { "LoadDNA1", false }, { "Runthegel1", true } });

    // Run at 60 minutes and 100 volts.
    script.inWindow(window::kRunGel).press(kOkButton);
    Choose("Runthegel1");
    ExpectMenus("gel run",
        { { "PouraGel1", false }, { "CutDNA1", false }, { "Sizemarkers1", false }, { "Pickgelslot1", false },
            { "LoadDNA1", false }, { "ThrowoutDNA1", false }, { "Runthegel1", false },
            { "Activategelcutter1", true }, { "Cutoutfragment1", false }, { "Newgel1", true },
            { "Takeaphoto1", true } });

    // The distances are the core's for the same molecule.
    const Molecule& molecule = CurrentBench().molecule;
    const int64_t k = RateFactor(0, molecule.moleculeVariability);
    PipetteLoad eco;
    eco.enzymes[4] = true;
    Lane expected;
    DigestIntoLane(expected, eco, CurrentBench().samples, molecule);
    PrepareLaneForRun(expected, molecule);
    const auto& lane1 = CurrentGel().lanes[1].fragments;
    ASSERT_EQ(lane1.size(), expected.fragments.size());
    for (size_t j = 0; j < lane1.size(); ++j)
        EXPECT_EQ(lane1[j].bandDistance, BandDistance(expected.fragments[j].size, k, 6000)) << j;
    const auto& lane2 = CurrentGel().lanes[2].fragments;
    ASSERT_EQ(lane2.size(), 8u);
    for (size_t j = 0; j < lane2.size(); ++j)
        EXPECT_EQ(lane2[j].bandDistance, BandDistance(MarkerTable[2].sizes[j], k, 6000)) << j;

    // The bands are on the bench picture where the geometry puts them.
    auto* bench = qobject_cast<ImageControl*>(Control(window::kMain, control::main_window::kBenchPicture));
    ASSERT_NE(bench, nullptr);
    const QImage& image = bench->image();
    const Rgb rgb = RgbFromTriple(CurrentGel().colours.dna);
    const QColor dna(rgb.red, rgb.green, rgb.blue);
    const qreal ratio = image.devicePixelRatio();
    auto pixel = [&](int x, int y) { return image.pixelColor(QPoint(int((x - 4) * ratio), int(y * ratio))); };
    int drawn = 0;
    for (int32_t track : { 1, 2 })
        for (const Fragment& f : CurrentGel().lanes[track].fragments) {
            if (f.bandDistance >= kGelLength) continue;
            const Rect band = BandRect(CurrentGel().geometry, track, f.bandDistance);
            EXPECT_EQ(pixel(band.left, band.top), dna) << "track " << track << " at " << f.bandDistance;
            EXPECT_EQ(pixel(band.right - 1, band.bottom - 1), dna)
                << "track " << track << " at " << f.bandDistance;
            ++drawn;
        }
    EXPECT_GT(drawn, 8);
    const Rect emptyTrack = BandRect(CurrentGel().geometry, 3, 100);
    EXPECT_EQ(pixel(emptyTrack.left, emptyTrack.top), QColor(Qt::white)) << "track 3 holds nothing";
    EXPECT_EQ(Control(window::kMain, control::main_window::kFirstSlotMark), nullptr);
    EXPECT_FALSE(Control(window::kMain, control::main_window::kCutter)->isHidden());

    QImage shot(QSize(760, 430) * ratio, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(ratio);
    shot.fill(QColor(192, 192, 192));
    {
        QPainter painter(&shot);
        painter.drawImage(bench->geometry().topLeft(), image);
        auto* cutter = qobject_cast<ImageControl*>(Control(window::kMain, control::main_window::kCutter));
        if (cutter) painter.drawImage(cutter->geometry().topLeft(), cutter->image());
    }
    const std::filesystem::path file = RenderDirectory() / "workbench_run.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(file.string()))) << file;
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(WorkbenchScenario, MenuShortcutsWorkWhileThePipettesKeyFieldHoldsTheKeyboard) {
    AtTheBench();
    Pour(5);
    ASSERT_TRUE(Enabled("CutDNA1"));

    // Ctrl+C as the Help page says: Cut DNA, EcoRI on the whole DNA.
    script.inWindow(window::kCutWholeDna).tick(control::Check(5)).press(kOkButton);
    Type(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(script.modalRuns(), (std::vector<int32_t> { window::kFirstPour, window::kCutWholeDna }));
    ASSERT_TRUE(PipetteShown());
    EXPECT_EQ(MainWindow().widget->focusWidget(), KeyField()) << "the pipette's keys wait in the key field";

    // The pipette keys: a digit puts it into slot 1, Enter loads it.
    Type(Qt::Key_1);
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 1);
    Type(Qt::Key_Return);
    ASSERT_TRUE(CurrentGel().lanes[1].loaded);
    ASSERT_TRUE(Enabled("CutDNA1"));
    EXPECT_EQ(MainWindow().widget->focusWidget(), KeyField()) << "the key field still holds the keyboard";

    // Ctrl+C again: the key field must not take it as Copy.
    script.inWindow(window::kCutWholeDna).tick(control::Check(6)).press(kOkButton);
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kFirstPour, window::kCutWholeDna, window::kCutWholeDna }));
    ASSERT_TRUE(PipetteShown());
    Type(Qt::Key_2);
    Type(Qt::Key_Return);
    EXPECT_TRUE(CurrentGel().lanes[2].loaded);

    // While Cut DNA is disabled (a filled pipette on the bench), Ctrl+C does nothing.
    TakeMarker(1);
    ASSERT_FALSE(Enabled("CutDNA1"));
    Type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> {
            window::kFirstPour, window::kCutWholeDna, window::kCutWholeDna, window::kMarkerChoice }));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(WorkbenchScenario, EnterAfterAMenuClosedWithEscapeLoadsThePipette) {
    AtTheBench();
    Pour(5);
    CutWhole({ 5 });
    Type(Qt::Key_1);
    ASSERT_EQ(CurrentGel().pipette.slotUnderTip, 1);

    // The student opens the Workbench menu, thinks better of it and presses Escape.
    auto* window = qobject_cast<QMainWindow*>(MainWindow().widget.data());
    ASSERT_NE(window, nullptr);
    QMenuBar* bar = window->menuBar();
    QAction* workbench = nullptr;
    for (auto& c : MainWindow().components)
        if (c.name == "workbench1") workbench = c.action();
    ASSERT_NE(workbench, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(workbench).center());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu is open";
    Type(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is closed";

    // Enter now loads the DNA, as it does when no menu was opened.
    Type(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter does not open the menu again";
    EXPECT_TRUE(CurrentGel().lanes[1].loaded);
    // And the pipette keys work on for the next sample.
    TakeMarker(2);
    Type(Qt::Key_3);
    Type(Qt::Key_Return);
    EXPECT_TRUE(CurrentGel().lanes[3].loaded);
}

TEST_F(WorkbenchScenario, APipetteDroppedBesideTheBenchIsKeptOnItAndCanBePickedUpAgain) {
    AtTheBench();
    Pour(5);
    CutWhole({ 5 });
    ASSERT_EQ(PipetteAt(), QPoint(80, 100));

    // Dragged far to the right, past the bench picture (4, 0, 701 by 425), and let go there.
    const QPoint grip(100, 130);
    DragAt(Client(), grip, { grip + QPoint(100, 20), grip + QPoint(800, 170) });
    const QRect bench(4, 0, 701, 425);
    const QRect pipette(PipetteAt(), Control(window::kMain, control::main_window::kPipette)->size());
    EXPECT_TRUE(bench.contains(pipette)) << "the pipette at " << pipette.x() << ", " << pipette.y();
    EXPECT_EQ(PipetteAt(), QPoint(705 - 54, 100 + 170)) << "only as far as needed";
    EXPECT_FALSE(Enabled("LoadDNA1"));

    // Picked up where it lies and dropped with its tip in slot 1.
    const Rect slot1 = CurrentGel().geometry.slotRects[1];
    const QPoint target(slot1.left + 2, slot1.top + 20 - 81);
    const QPoint grab = PipetteAt() + QPoint(20, 30);
    DragAt(Client(), grab, { grab + QPoint(-10, -10), grab + (target - PipetteAt()) });
    EXPECT_EQ(PipetteAt(), target);
    EXPECT_EQ(CurrentGel().pipette.slotUnderTip, 1);
    EXPECT_TRUE(Enabled("LoadDNA1"));
}

} // namespace
} // namespace bandex
