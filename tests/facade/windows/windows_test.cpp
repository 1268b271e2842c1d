// Every numbered window built by the factory: its controls as the logic
// addresses them, the items that end its modal run, its lists, its pictures
// and a clean layout.

#include "core/graphics/zoom_steps.h"
#include "facade/controls.h"
#include "layout_check.h"
#include "support/test_application.h"
#include "window_expectations.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <set>

namespace bandex::test_support {
namespace {

// Windows are opened hidden through the program's own calls and closed between checks, so one test
// can walk every numbered window in turn.
class WindowCatalogueTest : public FacadeTest {
protected:
    FacadeWindow* Open(int32_t number) {
        OpenWindow(number, kOpenHidden);
        // Null when the number built no window; the tests assert on this before use.
        return WindowRegistry::instance().find(number);
    }

    void Close(int32_t number) {
        // The main window is never closed, so it is reused by every later opening; the event pass
        // lets the closing settle before the next window opens.
        if (number != window::kMain) CloseWindow(number);
        ProcessEvents();
    }
};

// Only labels and buttons give a caption; any other widget gives an empty string, so a checked
// caption on it matches only an empty expected caption.
QString CaptionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

bool KindMatches(ControlKind expected, ControlKind actual) {
    // A value label is a label too: the logic captions both the same way.
    return expected == actual || (expected == ControlKind::Label && actual == ControlKind::ValueLabel);
}

// A numbered control is found by its number alone, and its kind is checked by the caller. An
// unnumbered one is the first non-menu component whose kind matches and, when checkCaption is set,
// whose caption is equal; with two unnumbered labels and no caption check, the first in component
// order is taken.
Component* FindExpected(FacadeWindow& window, const ExpectedControl& expected) {
    if (expected.number != 0) return window.findControl(expected.number);
    for (auto& component : window.components)
        if (!component.isMenuItem() && KindMatches(expected.kind, component.kind)
            && (!expected.checkCaption || CaptionOf(component.widget()).toStdString() == expected.caption))
            return &component;
    return nullptr;
}

std::vector<std::string> Lines(QListWidget* list) {
    std::vector<std::string> lines;
    // Rows in list order; an empty list gives an empty vector.
    for (int row = 0; row < list->count(); ++row) lines.push_back(list->item(row)->text().toStdString());
    return lines;
}

// Set comparison fails both for a catalogued window with no expectation and for an expectation
// with no catalogued window; duplicate numbers on either side fold into one.
TEST_F(WindowCatalogueTest, TheCatalogueHoldsExactlyTheExpectedWindows) {
    std::set<int32_t> expectedNumbers, catalogued;
    for (const auto& window : ExpectedWindows()) expectedNumbers.insert(window.number);
    for (const auto& window : ProgramCatalogue().windows) catalogued.insert(window.number);
    EXPECT_EQ(catalogued, expectedNumbers);
}

TEST_F(WindowCatalogueTest, EveryWindowOpensWithTheControlsTheLogicAddresses) {
    for (const auto& expected : ExpectedWindows()) {
        SCOPED_TRACE("window " + std::to_string(expected.number));
        // ASSERT_NE here or below ends the whole test at the first missing window or control,
        // leaving the remaining windows unchecked.
        FacadeWindow* window = Open(expected.number);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->className, expected.className);
        // The class name is checked both as the facade records it and as the widget's object name.
        EXPECT_EQ(window->widget->objectName().toStdString(), expected.className);
        for (const auto& control : expected.controls) {
            SCOPED_TRACE("control " + std::to_string(control.number) + " \"" + control.caption + "\"");
            Component* component = FindExpected(*window, control);
            ASSERT_NE(component, nullptr) << "missing";
            EXPECT_TRUE(KindMatches(control.kind, component->kind)) << "kind " << int(component->kind);
            QWidget* widget = component->widget();
            ASSERT_NE(widget, nullptr);
            if (control.checkCaption) {
                EXPECT_EQ(CaptionOf(widget).toStdString(), control.caption);
            }
            // isHidden reports the control's own hidden flag, so it can be compared while the
            // window itself is still hidden.
            EXPECT_EQ(widget->isHidden(), control.hidden);
            // isEnabled is also false when a parent is disabled, so this checks the effective
            // state.
            EXPECT_EQ(!widget->isEnabled(), control.disabled);
            if (control.resId != 0) {
                // Only a Tlabelp carries a resID; an expected resId on any other widget fails the
                // assert.
                auto* label = qobject_cast<Tlabelp*>(widget);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->resID, control.resId);
            }
        }
        Close(expected.number);
    }
}

// Each item gets a fresh opening and a scripted press before the modal run starts. ModalItem is
// cleared to 0 first, so a value left by the previous case cannot pass.
TEST_F(WindowCatalogueTest, EachEndItemEndsTheModalRunWithItsNumber) {
    for (const auto& expected : ExpectedWindows())
        for (int32_t item : expected.endItems) {
            SCOPED_TRACE("window " + std::to_string(expected.number) + ", item " + std::to_string(item));
            OpenWindow(expected.number, kOpenHidden);
            EnableControl(expected.number, item); // a button disabled in the layout ends the run once enabled
            Shared().ModalItem = 0;
            script.inWindow(expected.number).press(item);
            RunModal(expected.number);
            EXPECT_EQ(Shared().ModalItem, item);
            Close(expected.number);
        }
}

TEST_F(WindowCatalogueTest, NewInTheOpenFileNoticeEndsWith980) {
    OpenWindow(window::kOpenSavedNotice, kOpenHidden);
    // The press is scripted before the modal run starts, and the run must end with the fourth
    // button's item.
    script.inWindow(window::kOpenSavedNotice).press(kFourthButton);
    RunModal(window::kOpenSavedNotice);
    EXPECT_EQ(Shared().ModalItem, kFourthButton);
    Close(window::kOpenSavedNotice);
}

// Three clicks end the welcome run: the small picture gives 31, the window itself gives the
// window's number, and an unnumbered text gives 0.
TEST_F(WindowCatalogueTest, TheWelcomeWindowEndsOnAClickAnywhere) {
    struct Case {
        const char* what;
        std::function<void(ScriptedInteraction::Answer&)> click;
        int32_t item;
    };
    const Case cases[] = {
        { "the small picture", [](auto& answer) { answer.press(31); }, 31 },
        { "the window itself", [](auto& answer) { answer.pressWindow(); }, window::kWelcome },
        { "an untagged text",
            [](auto& answer) {
                // Clicks the first unnumbered label; if there is none, nothing is clicked and
                // ModalItem stays -1.
                answer.act([](FacadeWindow& window) {
                    for (auto& component : window.components)
                        if (component.number == 0 && qobject_cast<QLabel*>(component.widget())) {
                            ClickWidget(component.widget());
                            return;
                        }
                });
            },
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindow(window::kWelcome, kOpenHidden);
        // Starts at -1 rather than 0, so the third case's expected 0 is told apart from a run that
        // never set the item.
        Shared().ModalItem = -1;
        c.click(script.inWindow(window::kWelcome));
        RunModal(window::kWelcome);
        EXPECT_EQ(Shared().ModalItem, c.item);
        Close(window::kWelcome);
    }
}

TEST_F(WindowCatalogueTest, ANumberOutsideTheCatalogueCreatesNothing) {
    std::size_t before = WindowRegistry::instance().windows().size();
    // A negative request is checked under its absolute value, for example -4321 against 4321, so
    // it must not build the positive number's window either; the registry size must also stay as
    // before.
    for (int32_t number : { 0, 1, 199, 754, 907, 5678, -4321 }) {
        OpenWindow(number, kOpenHidden);
        EXPECT_FALSE(WindowExists(number < 0 ? -number : number)) << number;
    }
    EXPECT_EQ(WindowRegistry::instance().windows().size(), before);
}

TEST_F(WindowCatalogueTest, SampleAndPhotoListsShowTheirLinesAsTheyAreAtEachOpening) {
    auto listOf = [this](int32_t window, int32_t control) {
        return qobject_cast<QListWidget*>(Control(window, control));
    };
    OpenWindow(window::kCutWithList, kOpenHidden);
    ASSERT_NE(listOf(window::kCutWithList, 33), nullptr);
    // Before anything is cut, the list holds only the whole-DNA line.
    EXPECT_EQ(Lines(listOf(window::kCutWithList, 33)), std::vector<std::string> { "Whole DNA" });
    Close(window::kCutWithList);

    Shared().TextBuffer = "1.1";
    SetIndexedString(1032, 5, 0); // a fragment was cut out: appended as line 2
    OpenWindow(window::kCutWithList, kOpenHidden);
    EXPECT_EQ(Lines(listOf(window::kCutWithList, 33)), (std::vector<std::string> { "Whole DNA", "1.1" }));

    // While the window stays open it keeps the lines it was created with.
    Shared().TextBuffer = "2.1";
    // The window is still open here, so the second opening must not rebuild it with the new line.
    SetIndexedString(1032, 9, 0);
    OpenWindow(window::kCutWithList, kOpenHidden);
    EXPECT_EQ(Lines(listOf(window::kCutWithList, 33)), (std::vector<std::string> { "Whole DNA", "1.1" }));
    Close(window::kCutWithList);

    OpenWindow(window::kRetrievePhoto, kOpenHidden);
    // Empty before any photo string is set; after one set at index 1 it holds exactly that line.
    EXPECT_EQ(listOf(window::kRetrievePhoto, 33)->count(), 0);
    Close(window::kRetrievePhoto);
    Shared().TextBuffer = "3";
    SetIndexedString(1050, 1, 0);
    OpenWindow(window::kRetrievePhoto, kOpenHidden);
    EXPECT_EQ(Lines(listOf(window::kRetrievePhoto, 33)), std::vector<std::string> { "3" });
    Close(window::kRetrievePhoto);
}

TEST_F(WindowCatalogueTest, ScrollBarsStartAtTheirCataloguedValues) {
    struct Bar {
        int32_t window, control, minimum, maximum, position, largeStep;
    };
    const Bar bars[] = {
        { window::kRunGel, control::run_gel::kTimeBar, 30, 240, 60, 15 },
        { window::kRunGel, control::run_gel::kVoltageBar, 25, 400, 100, 25 },
    };
    for (const auto& bar : bars) {
        OpenWindow(bar.window, kOpenHidden);
        auto* widget = qobject_cast<QScrollBar*>(Control(bar.window, bar.control));
        ASSERT_NE(widget, nullptr) << bar.control;
        EXPECT_EQ(widget->minimum(), bar.minimum);
        EXPECT_EQ(widget->maximum(), bar.maximum);
        EXPECT_EQ(widget->value(), bar.position);
        // The catalogue's large step shows up as the bar's page step.
        EXPECT_EQ(widget->pageStep(), bar.largeStep);
        Close(bar.window);
    }
    OpenWindow(window::kParameters, kOpenHidden);
    const int starts[] = { 12, 50, 50, 0 };
    for (int i = 0; i < 4; ++i) {
        // The parameter bars are controls 40, 42, 44 and 46 (40 + 2·i), starting at 12, 50, 50 and
        // 0.
        auto* widget = qobject_cast<QScrollBar*>(Control(window::kParameters, 40 + 2 * i));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->value(), starts[i]) << 40 + 2 * i;
    }
    Close(window::kParameters);
}

TEST_F(WindowCatalogueTest, ScrollBarValueLabelsFollowTheirBars) {
    const std::pair<int32_t, int32_t> pairs[]
        = { { window::kRunGel, 61 }, { window::kRunGel, 63 }, { window::kParameters, 40 },
              { window::kParameters, 42 }, { window::kParameters, 44 }, { window::kParameters, 46 } };
    // Each bar's value label is the control numbered one after it, for example bar 61 and label
    // 62.
    for (auto [window, bar] : pairs) {
        SCOPED_TRACE("window " + std::to_string(window) + ", bar " + std::to_string(bar));
        OpenWindow(window, kOpenHidden);
        auto* scrollBar = qobject_cast<QScrollBar*>(Control(window, bar));
        auto* label = qobject_cast<QLabel*>(Control(window, bar + 1));
        ASSERT_NE(scrollBar, nullptr);
        ASSERT_NE(label, nullptr);
        // Compared as numbers first, then after moving the bar to its maximum the text must equal
        // that maximum exactly, so the label follows changes made while the window is open.
        EXPECT_EQ(label->text().toInt(), scrollBar->value());
        scrollBar->setValue(scrollBar->maximum());
        EXPECT_EQ(label->text(), QString::number(scrollBar->maximum()));
        Close(window);
    }
}

TEST_F(WindowCatalogueTest, ControlsThatReportEventsAndHideTypedText) {
    struct Reporting {
        int32_t window, control;
        bool press, release, keys;
    };
    const Reporting reporting[] = {
        { window::kPhotograph, control::photograph::kRuler, true, true, false },
        { window::kPhotograph, control::photograph::kKeyEntry, false, false, true },
        { window::kPasswordEntry, 21, false, false, true },
        { window::kPasswordDialog, 21, false, false, true },
        { window::kPasswordDialog, 22, false, false, true },
        { window::kMain, control::main_window::kKeyEntry, false, false, true },
        { window::kMain, control::main_window::kCutter, true, true, false },
        { window::kMain, control::main_window::kBenchPicture, true, true, false },
        { window::kMain, control::main_window::kShortCutter, true, false, false },
        { window::kMain, control::main_window::kPipettePaintBox, true, true, false },
    };
    // Each row fixes all three flags, so a control that reports an extra kind of event fails as
    // well as one that reports too few.
    for (const auto& r : reporting) {
        SCOPED_TRACE("window " + std::to_string(r.window) + ", control " + std::to_string(r.control));
        FacadeWindow* window = Open(r.window);
        ASSERT_NE(window, nullptr);
        Component* component = window->findControl(r.control);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->mousePress, r.press);
        EXPECT_EQ(component->mouseRelease, r.release);
        EXPECT_EQ(component->keyEvents, r.keys);
        Close(r.window);
    }
    for (auto [window, control] : { std::pair { window::kPasswordEntry, 21 }, { window::kPasswordDialog, 21 },
             { window::kPasswordDialog, 22 } }) {
        OpenWindow(window, kOpenHidden);
        auto* edit = qobject_cast<QLineEdit*>(Control(window, control));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << window << "/" << control;
        Close(window);
    }
    // The opening windows' password field lies outside the visible area, reached with Tab from the number.
    for (int32_t window : { window::kOpening, window::kStart }) {
        OpenWindow(window, kOpenHidden);
        // The password field, control 13, must lie at x 888 or more.
        EXPECT_GE(Control(window, 13)->x(), 888) << window;
        // Walks the focus chain from the number field, control 12, skipping widgets that take no
        // Tab focus; the first one reached must be the password field.
        QWidget* next = Control(window, 12)->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, Control(window, 13)) << window;
        Close(window);
    }
}

TEST_F(WindowCatalogueTest, TheDigestKindRadiosSitOnAPanelOfTheirOwn) {
    for (int32_t window : { window::kCutWithList, window::kCutWholeDna }) {
        OpenWindow(window, kOpenHidden);
        // Controls 41 and 42 are the complete and partial digest radios.
        QWidget* complete = Control(window, 41);
        QWidget* partial = Control(window, 42);
        ASSERT_NE(complete, nullptr);
        ASSERT_NE(partial, nullptr);
        // The radios must share one parent, and that parent must not be the window's top widget.
        EXPECT_EQ(complete->parentWidget(), partial->parentWidget());
        EXPECT_NE(complete->parentWidget(), WindowRegistry::instance().find(window)->widget.data()) << window;
        Close(window);
    }
}

TEST_F(WindowCatalogueTest, NamedPicturesAreDrawn) {
    // (window, control or 0 for the first picture)
    for (auto [window, control] :
        { std::pair { window::kAbout, 0 }, { window::kMarkerChoice, 0 }, { window::kWelcome, 0 },
            { window::kWelcome, 31 }, { window::kMarkerPicture, 0 }, { window::kTutorialFirst, 0 } }) {
        FacadeWindow* found = Open(window);
        ASSERT_NE(found, nullptr);
        ImageControl* picture = nullptr;
        for (auto& component : found->components)
            if (component.kind == ControlKind::Picture && component.number == control) {
                picture = qobject_cast<ImageControl*>(component.widget());
                break;
            }
        ASSERT_NE(picture, nullptr) << window;
        const QImage& image = picture->image();
        ASSERT_FALSE(image.isNull()) << window;
        int inked = 0;
        // Every second pixel in each direction is sampled, and a pixel counts as ink when its grey
        // is below 128; a wholly light picture fails.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qGray(image.pixel(x, y)) < 128) ++inked;
        EXPECT_GT(inked, 0) << "picture of window " << window << " is blank";
        Close(window);
    }
}

TEST_F(WindowCatalogueTest, EveryLayoutIsCleanWithTheLongestRunTimeTexts) {
    // A longer fragment name than usual, so labels and lists are measured at their widest expected
    // text.
    Strings().sampleList = { "Whole DNA", "Fragment of gel 12 b" };
    for (const auto& design : ProgramCatalogue().windows) {
        FacadeWindow* window = Open(design.number);
        ASSERT_NE(window, nullptr) << design.number;
        FillRuntimeSamples(*window);
        for (const auto& problem : CheckLayout(*window)) ADD_FAILURE() << problem;
        Close(design.number);
    }
}

// The windows that zoom are as clean at every step: their texts grow with
// their controls, and nothing is cut off or laid over anything else.
TEST_F(WindowCatalogueTest, EveryZoomedLayoutIsCleanAtEveryStep) {
    // A screen this large leaves no step capped by the screen, so each window's zoom must equal
    // the chosen step.
    SetScreenSizeOverride(std::pair { 3840, 2160 });
    for (int32_t step : kZoomSteps) {
        SetViewZoom(step);
        for (const auto& design : ProgramCatalogue().windows) {
            // The main window stays open, so it is checked once per step after the other windows
            // rather than reopened.
            if (!design.zooms || design.number == window::kMain) continue;
            FacadeWindow* window = Open(design.number);
            ASSERT_NE(window, nullptr) << design.number;
            ASSERT_EQ(window->zoom, step) << design.number;
            FillRuntimeSamples(*window);
            for (const auto& problem : CheckLayout(*window))
                ADD_FAILURE() << "at " << step << " %: " << problem;
            Close(design.number);
        }
        ASSERT_EQ(MainWindow().zoom, step);
        for (const auto& problem : CheckLayout(MainWindow()))
            ADD_FAILURE() << "at " << step << " %: " << problem;
    }
}

} // namespace
} // namespace bandex::test_support
