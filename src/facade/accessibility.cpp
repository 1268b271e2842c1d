/*
 * Feeds Qt's accessibility layer from the window catalogue. It registers a factory that presents
 * drawn pictures as graphics, names windows and controls, and orders Tab focus.
 * SetControlDescription finds its control through the window registry when the logic calls it.
 */
#include "facade/accessibility.h"

#include "facade/controls.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>
#include <algorithm>

namespace bandex {
namespace {

QAccessibleInterface* PictureInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Any other object gets nullptr, which leaves it to Qt's other factories and default
    // interfaces.
    if (qobject_cast<ImageControl*>(object) || qobject_cast<PaintBoxControl*>(object)
        || qobject_cast<ShapeControl*>(object))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallPictureAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(PictureInterface);
}

void NameControl(QWidget* widget, const ControlSpec& design) {
    if (!design.accessibleName.empty())
        widget->setAccessibleName(QString::fromStdString(design.accessibleName));
}

void NameWindow(QWidget* window, const WindowSpec& design) {
    const QString fallback = QString::fromStdString(design.accessibleName);
    auto name = [window, fallback](const QString& title) {
        // An empty accessible name lets Qt read the window title instead, so the catalogue's name
        // is used only while the title is blank.
        window->setAccessibleName(title.trimmed().isEmpty() ? fallback : QString());
    };
    name(window->windowTitle());
    // The window is the connection's context, so the connection ends with the window; each title
    // change applies the rule again.
    QObject::connect(window, &QWidget::windowTitleChanged, window, name);
}

void SetFocusOrder(FacadeWindow& window) {
    QWidget* client = ClientArea(window);
    std::vector<QWidget*> fields;
    std::vector<QWidget*> buttons;
    for (const Component& component : window.components) {
        QWidget* widget = component.widget();
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        (qobject_cast<QPushButton*>(widget) ? buttons : fields).push_back(widget);
    }
    std::stable_sort(buttons.begin(), buttons.end(), [client](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(client, QPoint(0, 0)), pb = b->mapTo(client, QPoint(0, 0));
        // Sorts top to bottom, then left to right, in client-area coordinates; the stable sort
        // keeps component order for buttons at the same point.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    fields.insert(fields.end(), buttons.begin(), buttons.end());
    for (std::size_t i = 1; i < fields.size(); ++i) QWidget::setTabOrder(fields[i - 1], fields[i]);
}

void SetControlDescription(int32_t window, int32_t control, std::string_view text) {
    FacadeWindow* found = WindowRegistry::instance().find(window);
    Component* component = found ? found->findControl(control) : nullptr;
    QWidget* widget = component ? component->widget() : nullptr;
    // An unknown window or control, or a control without a widget, is ignored.
    if (!widget) return;
    widget->setAccessibleDescription(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // A screen reader that shows the picture hears that it changed.
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace bandex
