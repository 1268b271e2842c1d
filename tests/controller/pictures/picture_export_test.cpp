// Pictures for a lab report: the gel on the bench and a photograph with its
// ruler copied, saved as PNG and SVG and printed through their shortcuts and
// context menus, each compared with what the screen shows; and the lane
// numbers beside the slots.

#include "../picture_checks.h"
#include "../workbench/workbench_fixture.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/workbench/workbench_gel.h"
#include "core/files/write_failure_texts.h"
#include "core/graphics/lane_numbers.h"
#include "core/graphics/photo_drawing.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "support/failing_writes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QMenu>
#include <QMimeData>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace bandex {
namespace {

using test_support::FileBytes;
using test_support::InkMatches;
using test_support::Placed;
using test_support::PlacedExport;
using test_support::RenderSvg;

constexpr int32_t kGelTracks = 4;

class PictureExportTest : public test_support::WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        ASSERT_TRUE(files.isValid());
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override {
        if (WindowExists(window::kPhotograph)) PutAwayPhoto();
        WorkbenchTest::TearDown();
    }

    // A 4-track gel with EcoRI in track 1 and a marker in track 3, run.
    void RunAGel() {
        EnterStage(Stage::BenchReset);
        Pour(kGelTracks);
        CutWhole({ 5 });
        LoadSlot(1);
        TakeMarker(1);
        LoadSlot(3);
        Run();
    }

    void ShowThePhoto() {
        Choose("Takeaphoto1");
        script.clearMessages();
        script.inWindow(window::kRetrievePhoto).press(kOkButton);
        Choose("Retrievephoto1");
        ASSERT_NE(PhotoWindow(), nullptr);
    }

    QWidget* PhotoWindow() {
        FacadeWindow* found = WindowRegistry::instance().find(window::kPhotograph);
        return found ? found->widget.data() : nullptr;
    }

    // The picture of an image control where the window shows it.
    Placed OnScreen(int32_t window, int32_t control) {
        auto* image = qobject_cast<ImageControl*>(Control(window, control));
        EXPECT_NE(image, nullptr);
        FacadeWindow* owner = WindowRegistry::instance().find(window);
        const Rect at = WindowRectOf(*owner, image);
        return { image->image(), QPoint(at.left, at.top) };
    }

    // What the window's client area shows over the region, every control composed.
    Placed ClientGrab(int32_t window, const QRect& region) {
        FacadeWindow* owner = WindowRegistry::instance().find(window);
        return { ClientArea(*owner)->grab(region).toImage(), region.topLeft() };
    }

    QString Path(const char* name) { return files.filePath(name); }

    // Ctrl+Shift+S on the window, answered with this file.
    void SaveByShortcut(QWidget* window, const QString& path) {
        script.answerFile(path.toStdString());
        KeyToWindow(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Every pixel of the region that the screen's pictures cover.
    static void ExpectSamePixels(const Placed& exported, const Placed& screen, const QRegion& region) {
        int differing = 0;
        for (const QRect& part : region)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    if (screen.Covers(x, y) && exported.At(x, y) != screen.At(x, y) && differing++ < 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << " differs";
        EXPECT_EQ(differing, 0);
    }

    QTemporaryDir files;
};

QColor DnaColour() {
    const Rgb dna = RgbFromTriple(CurrentGel().colours.dna);
    return QColor(dna.red, dna.green, dna.blue);
}

// Where a lane number stands, generously: the digit's box left of the frame.
QRect LaneNumberBox(int32_t rowTop, int32_t rowBottom) {
    const PolyPoint pen = LaneNumberPen(CurrentGel().geometry.innerFrame.left - 1, rowTop, rowBottom);
    return QRect(pen.x - 1, pen.y - 16, 9, 17);
}

TEST_F(PictureExportTest, TheGelSavedAsPngAndSvgShowsTheBandsAndNumbersWhereTheScreenDoes) {
    RunAGel();
    const std::optional<PicturePlan> plan = PlanPicture(window::kMain, control::main_window::kBenchPicture);
    ASSERT_TRUE(plan);
    const Placed screen = OnScreen(window::kMain, control::main_window::kBenchPicture);
    const GelGeometry& gel = CurrentGel().geometry;
    EXPECT_TRUE(plan->region.contains(gel.frame.left, gel.frame.top));
    EXPECT_TRUE(plan->region.contains(LaneNumberBox(gel.slotRects[1].top, gel.slotRects[1].bottom)));

    SaveByShortcut(MainWindow().widget, Path("gel.png"));
    EXPECT_EQ(script.fileDialogs().back().initialName, "gel-1.png");
    QImage png(Path("gel.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), PictureSize(*plan));
    const Placed exported = PlacedExport(png, *plan);
    ExpectSamePixels(exported, screen, plan->region);
    // The caption line below the gel has text in it.
    const QRect caption(
        plan->region.left(), plan->region.bottom() + 1, plan->region.width(), CaptionHeight());
    EXPECT_FALSE(exported.InkIn(caption).isEmpty());

    SaveByShortcut(MainWindow().widget, Path("gel.svg"));
    const QByteArray svg = FileBytes(Path("gel.svg"));
    ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(60).toStdString();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Gel 1")) << "the caption is text in the drawing";
    EXPECT_TRUE(svg.contains(QDate::currentDate().toString("yyyy-MM-dd").toUtf8())) << "dated today";
    const Placed drawn = PlacedExport(RenderSvg(Path("gel.svg"), PictureSize(*plan)), *plan);
    ASSERT_FALSE(drawn.image.isNull());
    const std::vector<test_support::SvgText> texts = test_support::SvgTexts(svg);
    for (int32_t track = 1; track <= kGelTracks; ++track) {
        const Rect& slot = gel.slotRects[track];
        // The lane number is a text element starting at its pen.
        const PolyPoint pen = LaneNumberPen(gel.innerFrame.left - 1, slot.top, slot.bottom);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
            [&](const test_support::SvgText& text) {
                return text.text == QString::number(track)
                    && std::abs(text.at.x() + plan->region.left() - pen.x) < 0.01
                    && text.at.y() + plan->region.top() < pen.y
                    && text.at.y() + plan->region.top() > pen.y - 6;
            }))
            << "lane number " << track;
        const int middle = (slot.top + slot.bottom) / 2;
        const auto columns = screen.ColumnsOf(DnaColour(), middle, slot.right, gel.frame.right);
        EXPECT_EQ(drawn.ColumnsOf(DnaColour(), middle, slot.right, gel.frame.right), columns)
            << "track " << track;
        EXPECT_EQ(columns.empty(), track == 2 || track == 4) << "track " << track;
        const QRect box = LaneNumberBox(slot.top, slot.bottom);
        EXPECT_TRUE(InkMatches(drawn.InkIn(box), screen.InkIn(box))) << "lane number " << track;
    }
    EXPECT_TRUE(script.failures().empty());
}

TEST_F(PictureExportTest, LaneNumbersStandBesideEachSlotOutsideTheFrameInBlack) {
    EnterStage(Stage::BenchReset);
    Pour(7);
    const Placed screen = OnScreen(window::kMain, control::main_window::kBenchPicture);
    const GelGeometry& gel = CurrentGel().geometry;
    QRect previous;
    for (int32_t track = 1; track <= 7; ++track) {
        const Rect& slot = gel.slotRects[track];
        const QRect ink = screen.InkIn(LaneNumberBox(slot.top, slot.bottom));
        ASSERT_FALSE(ink.isEmpty()) << "track " << track;
        EXPECT_LT(ink.right(), gel.innerFrame.left - 1) << "left of the frame";
        EXPECT_GE(ink.left(), screen.origin.x()) << "on the picture";
        // Centred on its slot within two pixels, each number below the one before.
        EXPECT_LE(std::abs((ink.top() + ink.bottom()) / 2 - (slot.top + slot.bottom) / 2), 2) << track;
        if (!previous.isEmpty()) {
            EXPECT_GT(ink.top(), previous.bottom());
        }
        previous = ink;
        // Black on white: the darkest pixel is near black.
        int darkest = 255;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                darkest = std::min(darkest, screen.At(x, y).lightness());
        EXPECT_LT(darkest, 60) << track;
    }
}

TEST_F(PictureExportTest, ThePhotographIsCopiedByItsShortcutAndSavedAsTheWindowShowsIt) {
    RunAGel();
    ShowThePhoto();
    // The ruler moved off its home by the keys, as a student measuring does.
    QWidget* photoWindow = PhotoWindow();
    for (int i = 0; i < 5; ++i) KeyToWindow(photoWindow, Qt::Key_Down);
    for (int i = 0; i < 3; ++i) KeyToWindow(photoWindow, Qt::Key_Right);

    const std::optional<PicturePlan> plan = PlanPicture(window::kPhotograph, control::photograph::kPhoto);
    ASSERT_TRUE(plan);
    const Placed screen = ClientGrab(window::kPhotograph, plan->region);
    // Photo and ruler; the rest of the region is white in the export, the window's own colour on the screen.
    const QRegion pictures = QRegion(Control(window::kPhotograph, control::photograph::kPhoto)->geometry())
        + QRegion(Control(window::kPhotograph, control::photograph::kRuler)->geometry());

    KeyToWindow(photoWindow, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull()) << "the clipboard holds the picture";
    EXPECT_EQ(copied.size(), PictureSize(*plan) * photoWindow->devicePixelRatioF());
    ExpectSamePixels(PlacedExport(copied, *plan), screen, pictures);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));

    // The photograph's lane numbers stand beside its slot lines.
    const Photo& photo = Photos().photos[0];
    for (int32_t track = 1; track <= photo.trackCount; ++track) {
        const int32_t top = PhotoRowTop(photo.trackCount, track);
        const QRect box = LaneNumberBox(top, top + 140 / photo.trackCount);
        EXPECT_FALSE(screen.InkIn(box).isEmpty()) << "track " << track;
    }

    SaveByShortcut(photoWindow, Path("photo"));
    EXPECT_EQ(script.fileDialogs().back().initialName, "photo-gel-1.png");
    const QImage png(Path("photo.png"));
    ASSERT_FALSE(png.isNull()) << "a name without an ending is saved as PNG";
    ExpectSamePixels(PlacedExport(png, *plan), screen, pictures);

    SaveByShortcut(photoWindow, Path("photo.svg"));
    const Placed drawn = PlacedExport(RenderSvg(Path("photo.svg"), PictureSize(*plan)), *plan);
    ASSERT_FALSE(drawn.image.isNull());
    // Band lines and ruler ticks on a row through track 1 and one through the ruler.
    const int32_t row = PhotoRowTop(photo.trackCount, 1) + 10;
    const QColor black(Qt::black);
    EXPECT_EQ(drawn.ColumnsOf(black, row, 42, 440), screen.ColumnsOf(black, row, 42, 440));
    const QRect ruler = Control(window::kPhotograph, control::photograph::kRuler)->geometry();
    EXPECT_EQ(drawn.ColumnsOf(black, ruler.bottom() - 3, ruler.left() + 2, ruler.right() - 2),
        screen.ColumnsOf(black, ruler.bottom() - 3, ruler.left() + 2, ruler.right() - 2));
    EXPECT_TRUE(script.failures().empty());
}

TEST_F(PictureExportTest, PrintingGoesThroughThePrintDialogToAPdfAndCancellingPrintsNothing) {
    RunAGel();
    script.answerPrint(std::nullopt);
    KeyToWindow(MainWindow().widget, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(script.printDialogs(), 1);

    script.answerPrint(Path("gel.pdf").toStdString());
    KeyToWindow(MainWindow().widget, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(script.printDialogs(), 2);
    const QByteArray pdf = FileBytes(Path("gel.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(script.messages().empty());
}

// Each kind of file a picture goes into (PNG, SVG, a print to PDF), on a disk
// that fails anywhere or under a file-size limit: the earlier file stays byte
// for byte and a message names the file and says why. With room the same
// save works.
TEST_F(PictureExportTest, APictureOrPrintThatFailsAnywhereLeavesTheEarlierFile) {
    RunAGel();
    const auto save = [this](const QString& path) {
        if (QFile::exists(path)) script.answerReplace(true);
        SaveByShortcut(MainWindow().widget, path);
    };
    const auto print = [this](const QString& path) {
        script.answerPrint(path.toStdString());
        KeyToWindow(MainWindow().widget, Qt::Key_P, Qt::ControlModifier);
    };
    const struct {
        const char* name;
        bool printed;
    } kinds[] = { { "gel.png", false }, { "gel.svg", false }, { "gel.pdf", true } };
    const QByteArray earlier("last week's picture");
    test_support::SmallFileSystem disk(64 * 1024);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto write = [&](const QString& path) { kind.printed ? print(path) : save(path); };
        const QString measure = Path("measure-") + kind.name;
        write(measure);
        const auto size = static_cast<std::size_t>(FileBytes(measure).size());
        ASSERT_GT(size, 0u);
        // The picture written to `path` is refused for `reason`, and changes nothing.
        const auto refused = [&](const QString& path, const std::string& reason, auto&& failing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
            file.close();
            script.clearMessages();
            failing([&] { write(path); });
            EXPECT_EQ(FileBytes(path), earlier);
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
            EXPECT_EQ(script.messages()[0].text,
                kind.printed ? PictureNotPrintedMessage(path.toStdString(), reason)
                             : PictureNotSavedMessage(path.toStdString(), reason));
        };
        for (const auto failure : test_support::kEveryWriteFailure) {
            SCOPED_TRACE(test_support::NameOf(failure));
            refused(Path(kind.name), test_support::ReasonOf(failure), [&](auto writeIt) {
                test_support::FailingWrites failing(failure, size);
                writeIt();
            });
        }
        // An account's limit on file sizes, with the system's signal for it at
        // its default (which would end the program unannounced).
        UnderFileSizeLimit(size / 2, [&] {
            refused(Path(kind.name), test_support::ReasonOf(test_support::WriteFailure::Middle),
                [](auto writeIt) { writeIt(); });
        });
        // A disk that is really full, where the machine lets the test have one.
        if (disk.mounted()) {
            refused(QString::fromStdString(disk.path(kind.name)), "the disk is full", [&](auto writeIt) {
                disk.fillLeaving(0);
                writeIt();
            });
            disk.empty();
        }
        script.clearMessages();
        write(Path(kind.name));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(FileBytes(Path(kind.name)).size(), FileBytes(measure).size());
    }
    EXPECT_TRUE(script.failures().empty());
    EXPECT_TRUE(script.allAnswersUsed());
}

// A name typed without its ending gets it before the question whether to
// replace a file, so an existing "gel.png" is never replaced unasked.
TEST_F(PictureExportTest, ANameWithoutItsEndingIsAskedAboutBeforeAFileIsReplaced) {
    RunAGel();
    QFile file(Path("gel.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the picture for the report");
    file.close();

    script.answerReplace(false);
    SaveByShortcut(MainWindow().widget, Path("gel"));
    EXPECT_EQ(script.replaceQuestions(), std::vector<std::string> { Path("gel.png").toStdString() });
    EXPECT_EQ(FileBytes(Path("gel.png")), QByteArray("the picture for the report"));
    EXPECT_FALSE(QFile::exists(Path("gel")));

    script.answerReplace(true);
    SaveByShortcut(MainWindow().widget, Path("gel"));
    EXPECT_TRUE(FileBytes(Path("gel.png")).startsWith("\x89PNG"));

    // A new name is not asked about.
    SaveByShortcut(MainWindow().widget, Path("gel-2"));
    EXPECT_TRUE(FileBytes(Path("gel-2.png")).startsWith("\x89PNG"));
    EXPECT_EQ(script.replaceQuestions().size(), 2u);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(script.failures().empty());
}

TEST_F(PictureExportTest, WithoutAGelThePictureCommandsAreDisabledAndTheKeysLeaveTheClipboardAlone) {
    // The bench before any gel, then with a gel, then cleared.
    auto commands = [this] {
        std::vector<QAction*> found;
        for (QAction* action : MainWindow().widget->actions())
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)
                || action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                || action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P))
                found.push_back(action);
        return found;
    };
    ASSERT_EQ(commands().size(), 3U);
    for (QAction* action : commands()) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    KeyToWindow(MainWindow().widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_FALSE(PlanPicture(window::kMain, control::main_window::kBenchPicture));

    // Poured through the menu: the commands follow the event by themselves.
    script.inWindow(window::kFirstPour).choose(control::Radio(1)).press(kOkButton);
    Choose("PouraGel1");
    for (QAction* action : commands()) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    ClearTheGel();
    RefreshPictureExports();
    for (QAction* action : commands()) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(script.fileDialogs().empty());
}

TEST_F(PictureExportTest, CtrlCStaysCutDnaWhileTheGelCanBeCopied) {
    EnterStage(Stage::BenchReset);
    Pour(5);
    RefreshPictureExports();
    script.inWindow(window::kCutWholeDna).press(kCancelButton);
    KeyToWindow(MainWindow().widget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(script.modalRuns(), std::vector<int32_t>({ window::kFirstPour, window::kCutWholeDna }));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(PictureExportTest, TheContextMenuOnTheGelOffersTheCommandsAndSavesAtAHigherRatio) {
    RunAGel();
    QWidget* bench = Control(window::kMain, control::main_window::kBenchPicture);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), bench->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(bench, &event);
    auto* menu = bench->findChild<QMenu*>("bandexPictureMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    EXPECT_TRUE(texts.contains("Copy picture"));
    EXPECT_TRUE(texts.contains("Save picture as..."));
    EXPECT_TRUE(texts.contains("Print picture..."));
    QMenu* larger = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu()) larger = action->menu();
    ASSERT_NE(larger, nullptr);
    ASSERT_FALSE(larger->actions().isEmpty());

    // "2 times the screen's size": twice the pixels in each direction, the same picture.
    script.answerFile(Path("large.png").toStdString());
    larger->actions().front()->trigger();
    menu->close();
    ProcessEvents();
    const std::optional<PicturePlan> plan = PlanPicture(window::kMain, control::main_window::kBenchPicture);
    ASSERT_TRUE(plan);
    const QImage large(Path("large.png"));
    ASSERT_EQ(large.size(), PictureSize(*plan) * 2);
    const Placed screen = OnScreen(window::kMain, control::main_window::kBenchPicture);
    const Rect& slot = CurrentGel().geometry.slotRects[1];
    const int middle = (slot.top + slot.bottom) / 2;
    for (int x : screen.ColumnsOf(DnaColour(), middle, slot.right, CurrentGel().geometry.frame.right)) {
        const QPoint at((x - plan->region.left()) * 2, (middle - plan->region.top()) * 2);
        EXPECT_EQ(large.pixelColor(at), DnaColour()) << x;
        EXPECT_EQ(large.pixelColor(at + QPoint(1, 1)), DnaColour()) << x;
    }
}

} // namespace
} // namespace bandex
