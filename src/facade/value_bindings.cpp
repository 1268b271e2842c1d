// Value bindings: five tables indexed by control number 1..500 that link a
// control to a program variable, and the reading and writing by control class.

#include "core/files/short_string.h"
#include "core/strings/number_text.h"
#include "core/strings/short_text.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <optional>

namespace bandex {
namespace {

// Control numbers 1..500 index the arrays directly, so each array has 501 slots and slot 0 stays
// unused; numbers outside that range are never bound, written or read.
constexpr int32_t kBindable = 500;
constexpr std::size_t kTextLimit = 40; // characters, not bytes

// Holds, for each control number, a kind code and the pointer for that kind; the pointers refer to
// program variables this code does not own, and a null pointer means unbound.
struct Bindings {
    std::array<int32_t, kBindable + 1> kind {};
    std::array<int32_t*, kBindable + 1> integer {};
    std::array<std::string*, kBindable + 1> text {};
    std::array<int32_t*, kBindable + 1> longInteger {};
    std::array<double*, kBindable + 1> real {};
};

// One table for the whole program, value-initialised, so every pointer starts null and every kind
// starts at 0.
Bindings& Table() {
    static Bindings bindings;
    return bindings;
}

bool Bindable(int32_t number) {
    return number >= 1 && number <= kBindable;
}

// Gives the pointer of type T held in the variant, or null when it holds another type. A
// mismatched binding therefore stores null, and that control is then skipped on both read and
// write.
template <typename T> T* As(const BoundVariable& variable) {
    auto* held = std::get_if<T*>(&variable);
    return held ? *held : nullptr;
}

// Selects (window, control) as SelectControl does and gives the control's
// widget with its number, or nothing when it has no place in the tables.
struct BoundControl {
    QWidget* widget = nullptr;
    int32_t n = 0;
    int32_t* integer = nullptr;
};

// The integer pointer is fetched here for every kind; edit controls use it only for the short
// kind.
std::optional<BoundControl> SelectBound(int32_t window, int32_t control) {
    SelectControl(window, control);
    Component* component = SelectedComponent();
    if (!component || !Bindable(component->number)) return std::nullopt;
    return BoundControl { component->widget(), component->number, Table().integer[component->number] };
}

} // namespace

// Drops every binding at once, so later reads and writes change nothing until controls are bound
// again.
void ClearBindings() {
    Table() = Bindings {};
}

// Binds the currently selected component, so SelectControl must come first. An edit control routes
// the variable by kind: short, long and real kinds go to their own tables and any negative kind to
// text. Every other control takes an integer pointer. Rebinding a number overwrites the kind and
// that one table's entry, but leaves pointers in the other tables.
void BindControl(int32_t kind, BoundVariable variable) {
    BeginFacadeCall();
    Component* component = SelectedComponent();
    if (!component || kind == kSkipKind || !Bindable(component->number)) return;
    auto& table = Table();
    int32_t n = component->number;
    table.kind[n] = kind;
    if (component->kind == ControlKind::Edit) {
        if (kind == kShortKind)
            table.integer[n] = As<int32_t>(variable);
        else if (kind == kLongKind)
            table.longInteger[n] = As<int32_t>(variable);
        else if (kind == kRealKind)
            table.real[n] = As<double>(variable);
        else if (kind < 0)
            table.text[n] = As<std::string>(variable);
        else
            FacadeMessage(MessageIcon::Warning, "m4 " + std::to_string(kind) + " value!");
        return;
    }
    table.integer[n] = As<int32_t>(variable);
}

// Copies the bound variable into the widget. Edit text follows the kind, and real numbers are
// formatted by RealNumberText with 10 as its second argument. Scroll bars, labels, combos and
// check boxes take the integer; other widget types, and unbound numbers, are left untouched.
void WriteControl(int32_t window, int32_t control) {
    auto bound = SelectBound(window, control);
    if (!bound) return;
    const auto& table = Table();
    auto [widget, n, integer] = *bound;

    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        int32_t kind = table.kind[n];
        if (kind == kShortKind && integer)
            edit->setText(QString::number(*integer));
        else if (kind == kLongKind && table.longInteger[n])
            edit->setText(QString::number(*table.longInteger[n]));
        else if (kind == kRealKind && table.real[n])
            edit->setText(QString::fromStdString(RealNumberText(*table.real[n], 10)));
        else if (kind < 0 && table.text[n])
            edit->setText(QString::fromStdString(*table.text[n]));
        return;
    }
    // Non-edit controls all need the integer pointer; without one nothing is written.
    if (!integer) return;
    // Variables count combo items from 1 and the combo from 0: a stored 3 selects the third item,
    // and a stored 0 gives index -1, no selection.
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        bar->setValue(*integer);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(QString::number(*integer));
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(*integer - 1);
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(*integer != 0);
}

// Reverses WriteControl and covers more widgets: list boxes and radio buttons are read here but
// never written. Text that does not parse as a number stores 0.
void ReadControl(int32_t window, int32_t control) {
    auto bound = SelectBound(window, control);
    if (!bound) return;
    const auto& table = Table();
    auto [widget, n, integer] = *bound;

    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        std::string text = edit->text().toStdString();
        int32_t kind = table.kind[n];
        if (kind == kShortKind && integer) {
            *integer = ParseWholeNumber(text).value_or(0);
        } else if (kind == kLongKind && table.longInteger[n]) {
            *table.longInteger[n] = ParseWholeNumber(text).value_or(0);
        } else if (kind == kRealKind && table.real[n]) {
            // An empty field is marked -0.001: "no value", unlike a typed 0.
            *table.real[n] = text.empty() ? -0.001 : ParseRealNumber(text).value_or(0.0);
        } else if (kind < 0 && table.text[n]) {
            *table.text[n] = FirstCharacters(text, kTextLimit);
            // The variable keeps at most 40 characters, while LastText is built from the full
            // text.
            Shared().LastText = ShortString(text);
        }
        return;
    }
    if (!integer) return;
    // A list gives 0 with no current or selected row and row + 1 otherwise (row 2 gives 3); a
    // combo with no current index gives 1, unlike the list.
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        *integer = list->currentRow() < 0 || list->selectedItems().isEmpty() ? 0 : list->currentRow() + 1;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        *integer = combo->currentIndex() < 0 ? 1 : combo->currentIndex() + 1;
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        *integer = box->isChecked() ? 1 : 0;
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        *integer = radio->isChecked() ? 1 : 0;
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        *integer = bar->value();
    }
}

} // namespace bandex
