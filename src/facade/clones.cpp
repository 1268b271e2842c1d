// CloneTemplate: a hidden copy of the template control in the current window.

#include "facade/controls.h"
#include "facade/event_router.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

namespace bandex {
namespace {

// Builds a new widget of the template's kind under the new parent. A picture takes its zoom,
// drawing, stretch and clearWhite; a shape takes its pen and brush colours; a paint box gets a
// copy of the same onPaint callback.
QWidget* CopyOf(QWidget* source, QWidget* parent) {
    if (auto* image = qobject_cast<ImageControl*>(source)) {
        auto* copy = new ImageControl(parent);
        copy->resize(image->size());
        copy->setZoom(image->zoom());
        copy->copyPictureFrom(*image);
        copy->stretch = image->stretch;
        copy->clearWhite = image->clearWhite;
        return copy;
    }
    if (auto* shape = qobject_cast<ShapeControl*>(source)) {
        auto* copy = new ShapeControl(parent);
        copy->pen = shape->pen;
        copy->brush = shape->brush;
        return copy;
    }
    if (auto* box = qobject_cast<PaintBoxControl*>(source)) {
        auto* copy = new PaintBoxControl(parent);
        copy->onPaint = box->onPaint;
        return copy;
    }
    // Anything else becomes a value label with the template's look.
    auto* copy = new Tlabelp(parent);
    if (auto* label = qobject_cast<QLabel*>(source)) copy->setText(label->text());
    copy->setAutoFillBackground(source->autoFillBackground());
    copy->setPalette(source->palette());
    copy->setFont(source->font());
    KeepDesignPointSize(copy, DesignFont(source).pointSizeF());
    return copy;
}

} // namespace

void CloneTemplate() {
    BeginFacadeCall();
    QObject* templateObject = TemplateControl();
    auto* source = qobject_cast<QWidget*>(templateObject);
    FacadeWindow* window = WindowRegistry::instance().find(Selection().currentWindow);
    // Nothing happens when the template is not a widget or there is no current window.
    if (!source || !window) return;
    FacadeWindow* templateWindow = nullptr;
    // Every registered window is searched, and the last one holding the template wins. A template
    // found in none of them also makes the call do nothing.
    for (auto& candidate : WindowRegistry::instance().windows())
        if (candidate->findByWidget(source)) templateWindow = candidate.get();
    const Component* original = templateWindow ? templateWindow->findByWidget(source) : nullptr;
    if (!original) return;

    QWidget* parent = ClientArea(*window);
    QWidget* copy = CopyOf(source, parent);
    copy->resize(source->size());
    copy->setAccessibleName(source->accessibleName()); // a slot mark is called what its template is
    copy->setEnabled(source->isEnabled());
    if (original->kind == ControlKind::Picture)
        copy->setAttribute(Qt::WA_TransparentForMouseEvents, !source->isEnabled());
    // The clone starts hidden, whatever the template showed.
    copy->hide();

    Component clone;
    clone.object = copy;
    // Pictures, shapes and paint boxes keep their kind; everything else is a value label, matching
    // the widget CopyOf made.
    clone.kind = original->kind == ControlKind::Picture || original->kind == ControlKind::Shape
            || original->kind == ControlKind::PaintBox
        ? original->kind
        : ControlKind::ValueLabel;
    // The clone gets number 0 rather than the template's.
    clone.number = 0;
    clone.mousePress = original->mousePress;
    clone.mouseRelease = original->mouseRelease;
    window->components.push_back(clone);
    // Routed after it is stored, so the router and its hooks work on the vector's element rather
    // than the local clone.
    RouteComponent(*window, window->components.back());

    // The clone becomes the selection, so following calls act on it. ControlRect gets its place in
    // window coordinates.
    SelectedInternal() = { window->number, copy };
    SelectionWritable().found = true;
    Shared().ControlRect = WindowRectOf(*window, copy);
}

} // namespace bandex
