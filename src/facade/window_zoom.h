#pragma once

// How a window that follows the view's zoom is shown larger: its controls'
// places and sizes, its fonts and its pictures scaled by the zoom, while the
// logic keeps working in the window's own pixels (its size at 100 %). Every
// place the logic gives or reads passes through the conversions here.

#include "core/types/shared_types.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace bandex {

struct FacadeWindow;

// The zoom, in percent, of the window that holds the widget (100 for one
// that does not zoom).
int ZoomOfWidget(const QWidget* widget);

// A place or length of the window's own pixels as the screen shows it at
// the window's zoom, and back.
QPoint ToScreen(const FacadeWindow& window, QPoint point);
QPoint ToWindowPixels(const FacadeWindow& window, QPoint point);
// A rectangle of the screen's pixels as the window's own, and one of the
// window's own pixels on the screen: edge by edge, so that controls that
// touch at actual size touch at every zoom, and back and forth gives the
// rectangle again.
Rect ToWindowRect(const FacadeWindow& window, QPoint topLeft, QSize size);
// (A rectangle counted from the client area, or from the content of a
// scrolling panel.)
QRect ToScreenRect(const FacadeWindow& window, const QRect& own);
// A screen place moved to the nearest place of the window's own pixels.
QPoint SnappedToWindowPixels(const FacadeWindow& window, QPoint point);
QSize ToScreen(const FacadeWindow& window, QSize size);

// The widget's font as it is at actual size: what the pictures measure and
// draw their text with, their painter scaling it with the zoom.
QFont DesignFont(const QWidget* widget);

// Remembers a control's own font size (points at actual size) so that the
// zoom scales it; for controls given a font of their own.
void KeepDesignPointSize(QWidget* widget, qreal points);

// The size of a window that zooms, given the size the logic asks for: at a
// zoom, large enough to show its pictures and tools whole (the menus and the
// next-step line besides), and never larger than the screen.
QSize SizeAtZoom(const FacadeWindow& window, QSize asked);

// Sizes the content of a scrolling panel to `size` of the window's own
// pixels, at the window's zoom (and keeps that size for the next zoom).
void SizeScrolledContent(const FacadeWindow& window, QWidget* content, QSize size);

// Shows a window that follows the zoom at the view's zoom, or at the largest
// step below it at which the window fits the screen; nothing for others.
void ApplyViewZoom(FacadeWindow& window);

// The view's zoom back to actual size (ResetFacadeRecords); windows stay as they are.
void ResetViewZoom();

} // namespace bandex
