/*
 * Gives the drawing primitives a Canvas on either an image control or a free QImage. On a control,
 * each primitive is wrapped as a stroke and handed to the control's draw, while a free image is
 * painted at once. Pen, fill and font live per control in a table shared by every canvas on that
 * control, so a new QtCanvas for the same control resumes its settings. InstallQtCanvasProvider
 * sets the program drawing's hooks so that each request builds a fresh canvas on the currently
 * selected image control.
 */
#include "facade/qt_canvas.h"

#include "facade/application.h"
#include "facade/canvas_painting.h"
#include "facade/controls.h"
#include "facade/facade_internal.h"
#include "facade/program_drawing.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QFontMetrics>
#include <QPainter>
#include <unordered_map>
#include <vector>

namespace bandex {

namespace {

// Each image control keeps its own pen, fill and font between primitives.
CanvasSettings& SettingsOf(QObject* control) {
    // Keyed by the control's address; the entry is erased when the control is destroyed, so a
    // later object at the same address starts from default settings.
    static std::unordered_map<const QObject*, CanvasSettings> settings;
    auto found = settings.find(control);
    if (found != settings.end()) return found->second;
    QObject::connect(
        control, &QObject::destroyed, [key = static_cast<const QObject*>(control)] { settings.erase(key); });
    // The first lookup for a control default-constructs its settings.
    return settings[control];
}

} // namespace

QtCanvas::QtCanvas(ImageControl* control, QWidget* window)
    : m_control(control)
    , m_window(window) { }

QtCanvas::QtCanvas(QImage* image, QWidget* window)
    : m_image(image)
    , m_window(window) { }

// A control always has an image. A free image counts only when it is non-null, so the text
// primitives do nothing on an empty one.
QImage* QtCanvas::Surface() {
    if (m_control) return &m_control->image();
    return m_image && !m_image->isNull() ? m_image : nullptr;
}

const QWidget* QtCanvas::FontSource() const {
    if (m_control) return m_control.data();
    return m_window.data();
}

// On a free image the stroke runs once, at once, and is not kept.
void QtCanvas::Paint(ImageControl::Stroke stroke, bool coversAll) {
    if (m_control) {
        // Kept with the picture, so that it is drawn again as sharp at another zoom.
        m_control->draw(std::move(stroke), coversAll);
        return;
    }
    if (QImage* surface = Surface()) {
        QPainter painter(surface);
        stroke(painter);
    }
}

// Every canvas on the same control shares one entry, while a free image keeps its own in
// m_ownSettings.
CanvasSettings& QtCanvas::Settings() {
    return m_control ? SettingsOf(m_control) : m_ownSettings;
}

// In picture pixels: a free 400×200 image with a device pixel ratio of 2 gives a width of 200 and
// a height of 100.
int32_t QtCanvas::Width() {
    if (m_control) return m_control->pictureSize().width();
    return m_image ? static_cast<int32_t>(m_image->deviceIndependentSize().width()) : 0;
}

int32_t QtCanvas::Height() {
    if (m_control) return m_control->pictureSize().height();
    return m_image ? static_cast<int32_t>(m_image->deviceIndependentSize().height()) : 0;
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const CanvasSettings settings = Settings();
    // A solid rectangle over the whole picture (a picture begun afresh) hides all drawn before it.
    const bool coversAll
        = settings.fillStyle == FillStyle::Solid && x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height();
    Paint([=](QPainter& painter) { PaintRectangle(painter, settings, x1, y1, x2, y2); }, coversAll);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const CanvasSettings settings = Settings();
    Paint([=](QPainter& painter) { PaintEllipse(painter, settings, x1, y1, x2, y2); }, false);
}

void QtCanvas::Line(PolyPoint from, PolyPoint to) {
    const CanvasSettings settings = Settings();
    Paint([=](QPainter& painter) { PaintLine(painter, settings, from, to); }, false);
}

void QtCanvas::Polygon(std::span<const PolyPoint> points) {
    const CanvasSettings settings = Settings();
    // The points are copied because the span does not outlive the call, while the stroke may run
    // again later.
    Paint([settings, kept = std::vector<PolyPoint>(points.begin(), points.end())](
              QPainter& painter) { PaintPolygon(painter, settings, kept); },
        false);
}

void QtCanvas::Polyline(std::span<const PolyPoint> points) {
    const CanvasSettings settings = Settings();
    Paint([settings, kept = std::vector<PolyPoint>(points.begin(), points.end())](
              QPainter& painter) { PaintPolyline(painter, settings, kept); },
        false);
}

void QtCanvas::Text(PolyPoint topLeft, std::string_view text, Rgb colour) {
    QImage* surface = Surface();
    if (!surface) return;
    // The font and its ascent are fixed now, against the surface as the paint device, so a later
    // redraw places the text as it was placed this time.
    const QFont font = CanvasFont(Settings(), FontSource());
    const qreal ascent = QFontMetricsF(font, surface).ascent();
    Paint([font, ascent, topLeft, kept = std::string(text), colour](
              QPainter& painter) { PaintText(painter, font, ascent, topLeft, kept, colour); },
        false);
}

// The height depends only on the current font, not on the text.
int32_t QtCanvas::TextHeight(std::string_view) {
    QImage* surface = Surface();
    if (!surface) return 0;
    return QFontMetrics(CanvasFont(Settings(), FontSource()), surface).height();
}

// Measured with the window's design font, not the picture's font; the control stands in when the
// window is gone.
int32_t QtCanvas::WindowTextWidth(std::string_view text) {
    QWidget* measured = m_window ? m_window.data() : m_control.data();
    return measured ? QFontMetrics(DesignFont(measured)).horizontalAdvance(ToText(text)) : 0;
}

void QtCanvas::Present() {
    if (m_control) m_control->update();
}

// With no control, the default settings are returned, and no table entry is made.
CanvasSettings PictureSettingsOf(ImageControl* control) {
    return control ? SettingsOf(control) : CanvasSettings {};
}

void InstallQtCanvasProvider() {
    CanvasHooks& hooks = ProgramDrawing().hooks;
    // Each request builds a new target from the current selection, which is empty when nothing is
    // selected or the owning window is unknown.
    hooks.provider = []() -> CanvasTarget {
        FacadeWindow* owner = nullptr;
        Component* component = SelectedComponent(&owner);
        QWidget* widget = component ? component->widget() : nullptr;
        if (!widget || !owner) return {};
        CanvasTarget target;
        target.controlRect = WindowRectOf(*owner, widget);
        // A paint box gets no canvas: Qt paints widgets only inside their own
        // paint handler, and the pipette's handler draws into Image1 instead.
        if (auto* image = qobject_cast<ImageControl*>(widget))
            target.canvas = std::make_shared<QtCanvas>(image, ClientArea(*owner));
        return target;
    };
    hooks.selector = [](int32_t window, int32_t control) { SelectControl(window, control); };
}

} // namespace bandex
