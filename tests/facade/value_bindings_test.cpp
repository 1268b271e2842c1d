/*
 * Checks how program variables are bound to the controls of a window built from catalogue text,
 * and how values move between them. Bind selects a control and then binds a variable with a kind.
 * WriteControl then copies the variable into the widget, and ReadControl copies the widget back
 * into the variable, with conversions that depend on both the kind and the widget class. The later
 * tests cover the single-value primitives, titles, indexed and real text, and cloning a template
 * control into the window.
 */
#include "core/numbers/messages.h"
#include "facade/controls.h"
#include "facade/facade_call.h"
#include "facade/facade_internal.h"
#include "facade/window_factory.h"
#include "support/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace bandex {
namespace {

// One window with a control of every class the bindings know.
const char* kTestWindows = R"(
window 9001 size=400x300
edit tag=1 at=10,10 size=100x20
check tag=2 at=10,40 size=100x20 text="tick"
radio tag=3 at=10,70 size=100x20 text="radio"
list tag=4 at=10,100 size=100x60 items="Whole DNA|1.1|1.2"
combo tag=5 at=150,10 size=100x20 items="first|second|third"
scrollbar tag=6 at=150,40 size=100x20 min=30 max=240 pos=60
label tag=7 at=150,70 size=100x20 text="plain"
valuelabel tag=8 at=150,100 size=100x20 resid=330
button tag=9 at=150,130 size=100x24 text="press"
picture tag=10 at=280,10 size=60x60
button tag=600 at=150,160 size=100x24 text="outside the tables"
)";

// Every test gets a fresh window 9001 holding one control of each bound class, listed in
// kTestWindows.
class ValueBindings : public test_support::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // The catalogue is parsed once for all tests; the dereference assumes the text parses.
        static const WindowCatalogue catalogue = *ParseWindowCatalogue(kTestWindows).catalogue;
        CreateWindowFrom(catalogue, 9001);
    }
    void TearDown() override {
        // The window must be closed before the base teardown runs, because that teardown fails the
        // test over any window left open.
        CloseWindow(9001);
        FacadeTest::TearDown();
    }
    // qobject_cast yields nullptr when the control is of a different class.
    template <typename T> T* Widget(int32_t control) { return qobject_cast<T*>(Control(9001, control)); }
    // BindControl takes no control argument, so the control is selected first.
    void Bind(int32_t control, int32_t kind, BoundVariable variable) {
        SelectControl(9001, control);
        BindControl(kind, variable);
    }
};

TEST_F(ValueBindings, EditFieldsByKind) {
    int32_t shortValue = 42, longValue = 583907;
    double real = 0.01234;
    std::string text = "Mary Smith";
    struct Case {
        int32_t kind;
        BoundVariable variable;
        const char* written;
    };
    // A real is written with three decimals, so 0.01234 appears as "0.012".
    for (const Case& c : { Case { kShortKind, &shortValue, "42" }, Case { kLongKind, &longValue, "583907" },
             Case { kRealKind, &real, "0.012" }, Case { kTextKind, &text, "Mary Smith" } }) {
        Bind(1, c.kind, c.variable);
        WriteControl(9001, 1);
        EXPECT_EQ(Widget<QLineEdit>(1)->text().toStdString(), c.written) << "kind " << c.kind;
    }

    struct ReadCase {
        int32_t kind;
        const char* typed;
        std::function<bool()> holds;
    };
    // Text that is not a number reads as 0, while an empty field for a real reads as -0.001.
    for (const ReadCase& c : std::initializer_list<ReadCase> {
             { kShortKind, "17", [&] { return shortValue == 17; } },
             { kShortKind, "seventeen", [&] { return shortValue == 0; } },
             { kLongKind, "-5", [&] { return longValue == -5; } },
             { kRealKind, "2.5", [&] { return real == 2.5; } },
             { kRealKind, "", [&] { return real == -0.001; } }, // the mark for "no value"
             { kRealKind, "x", [&] { return real == 0.0; } },
         }) {
        // Each case is rebound to the variable that matches its kind before the field is read.
        BoundVariable variable = c.kind == kRealKind ? BoundVariable { &real }
            : c.kind == kLongKind                    ? BoundVariable { &longValue }
                                                     : BoundVariable { &shortValue };
        Bind(1, c.kind, variable);
        Widget<QLineEdit>(1)->setText(c.typed);
        ReadControl(9001, 1);
        EXPECT_TRUE(c.holds()) << "kind " << c.kind << " typed \"" << c.typed << '"';
    }
}

// The bound text keeps only the first 40 characters, so the 'b' at index 45 is dropped, while
// Shared().LastText holds all 60.
TEST_F(ValueBindings, TextKeepsFortyCharactersAndLastTextTheWhole) {
    std::string text;
    Bind(1, kTextKind, &text);
    std::string typed(60, 'a');
    typed[45] = 'b';
    Widget<QLineEdit>(1)->setText(QString::fromStdString(typed));
    ReadControl(9001, 1);
    EXPECT_EQ(text, std::string(40, 'a'));
    EXPECT_EQ(Shared().LastText, typed);
}

TEST_F(ValueBindings, AnEditFieldWithAnUnknownKindWarnsAndBindsNothing) {
    int32_t value = 1;
    // Kind 4 is not a known kind for an edit field: a warning is shown and the variable is left
    // untouched by the later read.
    Bind(1, 4, &value);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "m4 4 value!");
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Warning);
    Widget<QLineEdit>(1)->setText("9");
    ReadControl(9001, 1);
    EXPECT_EQ(value, 1);
}

TEST_F(ValueBindings, OtherControlsByClass) {
    int32_t check = 1, radio = 0, list = 0, combo = 3, bar = 120, label = 77, value = 5, button = 9;
    Bind(2, kShortKind, &check);
    Bind(3, kShortKind, &radio);
    Bind(4, kShortKind, &list);
    Bind(5, kShortKind, &combo);
    Bind(6, kShortKind, &bar);
    Bind(7, kShortKind, &label);
    Bind(8, kShortKind, &value);
    Bind(9, kShortKind, &button);
    for (int32_t control = 2; control <= 9; ++control) WriteControl(9001, control);
    EXPECT_TRUE(Widget<QCheckBox>(2)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(3)->isChecked()); // radio buttons are not written
    // Combo values are 1-based: the value 3 selects index 2.
    EXPECT_EQ(Widget<QComboBox>(5)->currentIndex(), 2); // bound to 3: its third line
    EXPECT_EQ(Widget<QScrollBar>(6)->value(), 120);
    EXPECT_EQ(Widget<QLabel>(7)->text(), "77");
    EXPECT_EQ(Widget<QLabel>(8)->text(), "5");

    Widget<QCheckBox>(2)->setChecked(false);
    Widget<QRadioButton>(3)->setChecked(true);
    Widget<QScrollBar>(6)->setValue(45);
    // Index -1 means no line is selected, and it reads back as 1.
    Widget<QComboBox>(5)->setCurrentIndex(-1);
    for (int32_t control = 2; control <= 9; ++control) ReadControl(9001, control);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(radio, 1);
    EXPECT_EQ(list, 0); // no line selected
    EXPECT_EQ(combo, 1); // no line selected counts as the first
    EXPECT_EQ(bar, 45);
    // Plain labels, value labels and buttons are never read back, so their variables keep 77, 5
    // and 9.
    EXPECT_EQ(label, 77);
    EXPECT_EQ(button, 9);

    // List values are 1-based too: row 2 reads as 3, and no selection reads as 0.
    Widget<QListWidget>(4)->setCurrentRow(2);
    ReadControl(9001, 4);
    EXPECT_EQ(list, 3);
}

TEST_F(ValueBindings, TheNumberedCallsReadAndWriteToo) {
    int32_t position = 200;
    Bind(6, kShortKind, &position);
    FacadeCall(kWriteControl, 9001, 6);
    EXPECT_EQ(Widget<QScrollBar>(6)->value(), 200);
    Widget<QScrollBar>(6)->setValue(90);
    FacadeCall(kReadControl, 9001, 6);
    EXPECT_EQ(position, 90);
}

TEST_F(ValueBindings, SkipKindAndControlsOutsideTheTablesBindNothing) {
    int32_t value = 3;
    Bind(6, kSkipKind, &value);
    WriteControl(9001, 6);
    // The skip kind writes nothing, so the scroll bar keeps pos=60 from the catalogue.
    EXPECT_EQ(Widget<QScrollBar>(6)->value(), 60);
    // With tag 600 nothing is bound, so the later read leaves the variable at 3.
    Bind(600, kShortKind, &value); // numbers above 500 have no binding
    ReadControl(9001, 600);
    EXPECT_EQ(value, 3);
}

// A check box spans 0 to 1. The value label (resid=330) stores the value and shows the text
// indexed by it. The scroll bar clamps 25 to its new maximum of 20. A plain label ignores the
// value, and an edit field warns with the window and control numbers.
TEST_F(ValueBindings, ControlValuePrimitives) {
    SelectControl(9001, 2);
    SetCtlValue(1);
    EXPECT_EQ(GetCtlValue(-1), 1);
    EXPECT_EQ(GetCtlMin(-1), 0);
    EXPECT_EQ(GetCtlMax(-1), 1);
    SelectControl(9001, 8);
    SetCtlValue(5);
    EXPECT_EQ(Widget<QLabel>(8)->text(), "Can use fragments");
    EXPECT_EQ(Widget<Tlabelp>(8)->value, 5);
    SelectControl(9001, 6);
    SetCtlMin(10);
    SetCtlMax(20);
    SetCtlValue(25);
    EXPECT_EQ(Widget<QScrollBar>(6)->value(), 20);
    SelectControl(9001, 7);
    SetCtlValue(3);
    EXPECT_EQ(Widget<QLabel>(7)->text(), "plain");
    SelectControl(9001, 1);
    SetCtlValue(3);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Hmm SetCtlValue!  Tag 9001 1");

    // With nothing selected, each getter returns its own argument.
    SelectControl(9001, 4711); // nothing selected: the argument comes back
    EXPECT_EQ(GetCtlValue(-7), -7);
    EXPECT_EQ(GetCtlMax(-7), -7);
}

TEST_F(ValueBindings, TitlesAndPictures) {
    SelectControl(9001, 9);
    SetCtlTitle("New caption");
    EXPECT_EQ(Widget<QPushButton>(9)->text(), "New caption");
    SelectControl(9001, 10);
    // A picture's title names an image file; a file that cannot be found raises an error message
    // that names it.
    SetCtlTitle("no-such-picture.wmf");
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
    EXPECT_NE(script.messages()[0].text.find("no-such-picture.wmf"), std::string::npos);

    ShowIndexedText(message::kGroup, message::kNoMoreThanTwoEnzymes, 9001, 7);
    EXPECT_EQ(Widget<QLabel>(7)->text(), "No more than 2 enzymes");
    EXPECT_EQ(Shared().LastText, "No more than 2 enzymes");
    // With 2 decimals, 3.14159 is shown as "3.14".
    ShowRealInControl(9001, 7, 2, true, 3.14159);
    EXPECT_EQ(Widget<QLabel>(7)->text(), "3.14");
}

TEST_F(ValueBindings, ClonesAreHiddenAndNumberedZeroUntilTagged) {
    // The clone goes into the current window, which SelectControl sets here, and is left selected.
    // It is hidden, has the template's size and carries number 0 until SetControlTag gives it 241.
    // After DestroyControl it can no longer be selected.
    PickTemplate(9001, 10);
    SelectControl(9001, 1); // the current window is 9001
    CloneTemplate();
    EXPECT_TRUE(Selection().found);
    Component* clone = SelectedComponent();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->number, 0);
    EXPECT_EQ(clone->kind, ControlKind::Picture);
    EXPECT_TRUE(clone->widget()->isHidden());
    EXPECT_EQ(clone->widget()->size(), QSize(60, 60));
    SetControlTag(241);
    ShowControl(9001, 241);
    EXPECT_FALSE(Control(9001, 241)->isHidden());
    DestroyControl(9001, 241);
    SelectControl(9001, 241);
    EXPECT_FALSE(Selection().found);

    // Cloning template 7, a plain label, yields a value label that keeps the caption "plain".
    PickTemplate(9001, 7); // any other template becomes a value label with its caption
    SelectControl(9001, 1);
    CloneTemplate();
    auto* label = qobject_cast<Tlabelp*>(SelectedComponent()->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "plain");
}

} // namespace
} // namespace bandex
