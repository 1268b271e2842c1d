// The values of the selected control: on/off, positions, ranges, captions.

#include "core/strings/number_text.h"
#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace bandex {
namespace {

// Null when nothing is selected or the selected component has no widget.
QWidget* SelectedWidget() {
    Component* component = SelectedComponent();
    return component ? component->widget() : nullptr;
}

// Loads a picture file and draws it centred on a picture control; a file
// that cannot be read is reported and leaves the picture as it was.
void ShowPictureFile(ImageControl* picture, const QString& fileName) {
    QImageReader reader(fileName);
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        FacadeMessage(MessageIcon::Error,
            "The picture \"" + fileName.toStdString() + "\" could not be read ("
                + reader.errorString().toStdString() + ").");
        return;
    }
    const QSize area = picture->pictureSize();
    // The image shrinks to fit but is never enlarged. In a 200×100 area, a 400×100 image becomes
    // 200×50, while a 50×40 image scales to 125×100 and is then bounded back to 50×40.
    const QSize size = loaded.size().scaled(area, Qt::KeepAspectRatio).boundedTo(loaded.size());
    // Centres the result: 50×40 in a 200×100 area sits at (75, 30).
    const QRect place(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
    // This is not a covering stroke, so earlier drawing stays beneath. The loaded image is
    // captured by value and drawn again whenever the picture is rendered.
    picture->draw([loaded, place](QPainter& painter) { painter.drawImage(place, loaded); }, false);
    picture->update();
}

} // namespace

// Only checkable buttons report a state (1 or 0); every other selected control gives 0. The
// fallback is returned only when nothing is selected.
int32_t GetCtlValue(int32_t fallback) {
    QWidget* widget = SelectedWidget();
    if (!widget) return fallback;
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        return button->isChecked() ? 1 : 0;
    return 0;
}

// The range is a fixed 0 to 1 for any selected control, whatever SetCtlMin set.
int32_t GetCtlMin(int32_t fallback) {
    return SelectedWidget() ? 0 : fallback;
}

int32_t GetCtlMax(int32_t fallback) {
    return SelectedWidget() ? 1 : fallback;
}

// Check boxes and radio buttons switch on for any nonzero value. Value labels store the number,
// and scroll bars take it as their position. Plain labels and lists ignore it, and any other kind
// raises a warning.
void SetCtlValue(int32_t value) {
    FacadeWindow* owner = nullptr;
    Component* component = SelectedComponent(&owner);
    QWidget* widget = component ? component->widget() : nullptr;
    if (!widget) return;
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(value != 0);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setChecked(value != 0);
    } else if (auto* label = qobject_cast<Tlabelp*>(widget)) {
        // The text is replaced only when the label has a string group and the value is positive; 0
        // or less keeps the shown text.
        label->value = value;
        // The string table itself: set-up overrides do not reach value labels.
        if (label->resID > 0 && value > 0)
            label->setText(QString::fromStdString(std::string(TableText(FindEntry(label->resID, value)))));
    } else if (qobject_cast<QLabel*>(widget) || qobject_cast<QListWidget*>(widget)) {
        // plain labels and lists keep what they show
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // QScrollBar clamps to its current range, so SetCtlMin and SetCtlMax must come first for
        // an out-of-range value to stick.
        bar->setValue(value);
    } else {
        FacadeMessage(MessageIcon::Warning,
            "Hmm SetCtlValue!  Tag " + std::to_string(owner->number) + " "
                + std::to_string(component->number));
    }
}

void SetCtlMin(int32_t value) {
    if (auto* bar = qobject_cast<QScrollBar*>(SelectedWidget())) bar->setMinimum(value);
}

void SetCtlMax(int32_t value) {
    if (auto* bar = qobject_cast<QScrollBar*>(SelectedWidget())) bar->setMaximum(value);
}

// Labels, buttons and line edits show the text. A picture control treats it as a file name and
// loads that file; any other widget ignores it.
void SetCtlTitle(std::string_view text) {
    QWidget* widget = SelectedWidget();
    QString caption = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText(caption);
    else if (auto* picture = qobject_cast<ImageControl*>(widget))
        ShowPictureFile(picture, caption);
}

// Empty when the window or control is missing or the widget shows no text.
std::string ControlText(int32_t window, int32_t control) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    Component* component = found ? found->findControl(control) : nullptr;
    QWidget* widget = component ? component->widget() : nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
    return {};
}

void ShowIndexedText(int32_t group, int32_t index, int32_t window, int32_t control) {
    GetWindowRect(window);
    SelectControl(window, control);
    if (!Selection().found) return;
    // The string is fetched only once the control was found, and SetCtlTitle reads it back from
    // LastText.
    Shared().LastText = FetchIndexedString(Strings(), group, index, nullptr);
    SetCtlTitle(Shared().LastText);
}

void ShowRealInControl(int32_t window, int32_t control, int32_t decimals, bool show, double value) {
    // RealNumber is stored before NumtoS runs and TextBuffer is read after it. The number is
    // formatted even when the control is then not found.
    Shared().RealNumber = value;
    NumtoS(kRealKind, decimals);
    SelectControl(window, control);
    if (!Selection().found) return;
    SetCtlTitle(Shared().TextBuffer);
    // The control is shown only on request, after its caption is set.
    if (show) ShowControl(window, control);
}

} // namespace bandex
