// The photograph and the sizes window are the main window's tool windows:
// above it, never above other programs, so every question, message, file
// dialog and help page opened from them comes above them; the main window's
// keys work in them as they do in the main window; and they lie on the
// screen clear of its menu bar and of each other's buttons.

#include "../workbench/workbench_fixture.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/common/session.h"
#include "controller/photos/photo_commands.h"
#include "facade/facade_internal.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace bandex {
namespace {

// What a dialog was when it opened: whose transient it is, its modality and flags.
struct DialogSeen {
    QWindow* transientParent = nullptr;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool staysOnTop = false;
    bool seen = false;
};

DialogSeen See(QWidget& dialog) {
    return { dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr,
        dialog.parentWidget(), dialog.windowModality(),
        dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), true };
}

// Answers the next real dialog (a message box or a file dialog) that opens
// other than `except`, once it shows; a dialog that never comes stops the
// wait after a few seconds instead of hanging the test.
void AnswerNextDialog(std::function<void(QDialog&)> answer, QDialog* except = nullptr) {
    auto* timer = new QTimer(qApp);
    auto* deadline = new QTimer(timer);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, timer, [timer] {
        ADD_FAILURE() << "no dialog opened";
        timer->deleteLater();
    });
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, except] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == except || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start(10);
    deadline->start(5000);
}

class ToolWindowsTest : public test_support::WorkbenchTest {
protected:
    void TearDown() override {
        SetInteractionDriver(&script);
        if (WindowExists(window::kPhotograph)) PutAwayPhoto();
        WorkbenchTest::TearDown();
    }

    // A run gel photographed and its photograph shown.
    void ShowAPhotograph() {
        EnterStage(Stage::BenchReset);
        Pour(4);
        TakeMarker(1);
        LoadSlot(1);
        Run();
        Choose("Takeaphoto1");
        script.clearMessages();
        script.inWindow(window::kRetrievePhoto).press(kOkButton);
        Choose("Retrievephoto1");
        ASSERT_TRUE(WindowExists(window::kPhotograph));
    }

    void ShowThePhotographAndItsSizes() {
        ShowAPhotograph();
        ClickWidget(Control(window::kPhotograph, control::photograph::kSizes));
        ASSERT_TRUE(WindowExists(window::kSizes));
    }

    QWidget* Widget(int32_t window) {
        FacadeWindow* found = WindowRegistry::instance().find(window);
        return found ? found->widget.data() : nullptr;
    }
    QWindow* Handle(int32_t window) { return Widget(window)->windowHandle(); }

    // Records the next modal run of this window, answering it with `button`.
    void SeeRun(int32_t window, DialogSeen& seen, int32_t button) {
        script.inWindow(window).act([&seen](FacadeWindow& w) { seen = See(*w.widget); }).press(button);
    }

    void ExpectAbove(const DialogSeen& seen, int32_t owner, const char* what) {
        EXPECT_TRUE(seen.seen) << what << " did not open";
        EXPECT_EQ(seen.transientParent, Handle(owner)) << what << " is not kept above window " << owner;
        EXPECT_EQ(seen.modality, Qt::ApplicationModal) << what;
        EXPECT_FALSE(seen.staysOnTop) << what;
    }

    QString ActiveMenuTitle() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    }
};

TEST_F(ToolWindowsTest, ThePhotographAndSizesAreToolWindowsOfTheMainWindowNeverAboveEverything) {
    ShowThePhotographAndItsSizes();
    for (int32_t tool : { window::kPhotograph, window::kSizes }) {
        QWidget* widget = Widget(tool);
        EXPECT_EQ(widget->windowType(), Qt::Tool) << tool;
        EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << tool;
        EXPECT_EQ(Handle(tool)->transientParent(), MainWindow().widget->windowHandle()) << tool;
    }
}

TEST_F(ToolWindowsTest, F1AndCtrlQInThePhotographOrSizesWindowDoWhatTheyDoInTheMainWindow) {
    ShowThePhotographAndItsSizes();
    for (int32_t tool : { window::kPhotograph, window::kSizes }) {
        SCOPED_TRACE(tool);
        // F1: the instructions, above the window it was pressed in.
        DialogSeen help;
        SeeRun(window::kHelp, help, kOkButton);
        KeyToWindow(Widget(tool), Qt::Key_F1);
        ExpectAbove(help, tool, "the instructions");

        // Ctrl+Q with unsaved work: the question, above; while it waits the
        // program's keys are held back (F1 opens nothing over it).
        Session().UnsavedWork = true;
        DialogSeen question;
        script.inWindow(window::kQuitConfirm)
            .act([&](FacadeWindow& w) {
                question = See(*w.widget);
                QTest::keyClick(Handle(tool), Qt::Key_F1);
            })
            .press(kCancelButton); // "No, don't quit"
        const std::size_t runs = script.modalRuns().size();
        KeyToWindow(Widget(tool), Qt::Key_Q, Qt::ControlModifier);
        ExpectAbove(question, tool, "the question");
        EXPECT_EQ(quitRequests, 0);
        EXPECT_EQ(script.modalRuns().size(), runs + 1) << "F1 did nothing while the question waited";
    }
    // Nothing unsaved (no fragment cut out, no photograph taken since the
    // work was last saved): Ctrl+Q leaves at once, as Exit does.
    Session().UnsavedWork = false;
    Session().PhotosUnsaved = false;
    KeyToWindow(Widget(window::kPhotograph), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(ToolWindowsTest, TheMainWindowsKeysInAToolWindowObeyItsMenus) {
    ShowAPhotograph();
    QWidget* photo = Widget(window::kPhotograph);
    // Cut DNA is not offered while a photograph is shown, nor are Save As and
    // Open where students may not save: their keys do nothing here either.
    const std::size_t runs = script.modalRuns().size(), rules = CommandsStarted().size();
    for (int key : { Qt::Key_C, Qt::Key_S, Qt::Key_O }) KeyToWindow(photo, key, Qt::ControlModifier);
    EXPECT_EQ(script.modalRuns().size(), runs);
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_EQ(CommandsStarted().size(), rules);
    // Where students may save, Ctrl+S is Save As... from the photograph too.
    SetParameter(parameter::kStudentsMaySave, "1");
    script.answerFile(std::nullopt);
    KeyToWindow(photo, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_TRUE(script.fileDialogs()[0].save);

    // Alt and a menu's letter opens the main window's menu.
    KeyToWindow(photo, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ActiveMenuTitle(), "&Photo");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Ctrl+M, the photograph's "Sizes...", works from the main window.
    KeyToWindow(MainWindow().widget, Qt::Key_M, Qt::ControlModifier);
    (void)QTest::qWaitFor([] { return WindowExists(window::kSizes); }, 1000);
    ASSERT_TRUE(WindowExists(window::kSizes));
    // In the sizes window its own Alt letter comes first: Alt+F is From
    // ruler, not the File menu.
    KeyToWindow(Widget(window::kSizes), Qt::Key_F, Qt::AltModifier);
    (void)QTest::qWaitFor(
        [this] {
            return !qobject_cast<QLineEdit*>(Control(window::kSizes, control::sizes::kFirstMarkerDistance))
                        ->text()
                        .isEmpty();
        },
        1000);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(Control(window::kSizes, control::sizes::kFirstMarkerDistance))
                     ->text()
                     .isEmpty())
        << "From ruler took the ruler's reading";
}

TEST_F(ToolWindowsTest, AMessageBoxAndAFileDialogOpenedFromThePhotographComeAboveIt) {
    ShowThePhotographAndItsSizes();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath("photo.png");
    QFile(existing).open(QIODevice::WriteOnly);
    // The real dialogs: "Save picture as..." on the photograph asks for a
    // file, and the file exists, so a message box asks whether to replace it.
    SetInteractionDriver(nullptr);
    DialogSeen fileDialog, messageBox;
    AnswerNextDialog([&](QDialog& dialog) {
        fileDialog = See(dialog);
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        AnswerNextDialog(
            [&](QDialog& box) {
                messageBox = See(box);
                ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
                qobject_cast<QMessageBox*>(&box)->button(QMessageBox::No)->click();
            },
            &dialog);
        qobject_cast<QFileDialog*>(&dialog)->selectFile(existing);
        dialog.accept();
    });
    KeyToWindow(Widget(window::kPhotograph), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    SetInteractionDriver(&script);

    for (const DialogSeen* seen : { &fileDialog, &messageBox }) {
        const char* what = seen == &fileDialog ? "the file dialog" : "the message box";
        EXPECT_TRUE(seen->seen) << what;
        EXPECT_EQ(seen->parent, Widget(window::kPhotograph))
            << what << " belongs to "
            << (seen->parent ? seen->parent->objectName().toStdString() : "nothing");
        EXPECT_EQ(seen->transientParent, Handle(window::kPhotograph)) << what;
        EXPECT_NE(seen->modality, Qt::NonModal) << what;
        EXPECT_FALSE(seen->staysOnTop) << what;
    }
    QFile file(existing);
    EXPECT_EQ(file.size(), 0) << "No: the file stays as it was";
}

// A screen's free area and the zoom the class chose.
struct ScreenCase {
    int width, height, zoom;
};

class ToolWindowPlaces : public ToolWindowsTest, public ::testing::WithParamInterface<ScreenCase> { };

// From a school laptop to a projector, at the zoom the class chose (with the
// photograph and sizes on the screen, as a student would): both windows on
// the screen, clear of the menu bar and of each other's buttons.
TEST_P(ToolWindowPlaces, BothLieOnTheScreenClearOfTheMenuBarAndOfEachOthersButtons) {
    const ScreenCase s = GetParam();
    SetScreenSizeOverride(std::pair { s.width, s.height });
    FitWindowToScreen(window::kMain, { 1280, 960 });
    ShowThePhotographAndItsSizes();
    while (ViewZoom() < s.zoom) KeyToWindow(MainWindow().widget, Qt::Key_Plus, Qt::ControlModifier);
    const QRect screen(0, 0, s.width, s.height);
    const Rect bar = MainMenuBarOnScreen();
    const QRect menuBar(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top);
    EXPECT_TRUE(screen.contains(MainWindow().widget->frameGeometry()));
    const QRect photo = Widget(window::kPhotograph)->frameGeometry();
    const QRect sizes = Widget(window::kSizes)->frameGeometry();
    auto onScreen
        = [](QWidget* control) { return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()); };
    for (const QRect& tool : { photo, sizes }) {
        EXPECT_TRUE(screen.contains(tool))
            << tool.x() << "," << tool.y() << " " << tool.width() << "x" << tool.height();
        EXPECT_FALSE(tool.intersects(menuBar));
    }
    for (int32_t button : { control::photograph::kSizes, static_cast<int32_t>(kOkButton) })
        EXPECT_FALSE(sizes.intersects(onScreen(Control(window::kPhotograph, button)))) << button;
    EXPECT_FALSE(photo.intersects(onScreen(Control(window::kSizes, control::sizes::kFromRuler))));
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolWindowPlaces,
    ::testing::Values(ScreenCase { 1024, 768, 100 }, ScreenCase { 1366, 738, 100 },
        ScreenCase { 1920, 1080, 100 }, ScreenCase { 1920, 1080, 150 }, ScreenCase { 1920, 1080, 200 }),
    [](const ::testing::TestParamInfo<ScreenCase>& screen) {
        return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height) + "at"
            + std::to_string(screen.param.zoom);
    });

} // namespace
} // namespace bandex
