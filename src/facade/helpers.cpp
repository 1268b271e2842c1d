// Helpers the logic calls directly: clock, mouse, files, screen, keyboard, quit.

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <optional>

namespace bandex {
namespace {

// When set, a fixed width and height that ScreenWidth and ScreenHeight report instead of the
// primary screen's.
std::optional<std::pair<int32_t, int32_t>> screenOverride;
std::function<void()> quitHandler;
// QuitProgram stores this before anything else, so a quit handler and RequestedExitStatus both see
// it.
int requestedExitStatus = 0;

} // namespace

int32_t Ticks() {
    // steady_clock counts from system start on this platform; the count
    // wraps as a 32-bit millisecond counter would.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Truncated to 32 bits, the milliseconds wrap about every 49.7 days; the 64-bit product cannot
    // overflow, and 60 per 1000 gives sixtieths of a second, e.g. 1000 ms becomes 60 ticks.
    uint64_t wrapped = static_cast<uint32_t>(ms.count());
    return static_cast<int32_t>(wrapped * 60 / 1000);
}

LocalDate Today() {
    const QDate today = QDate::currentDate();
    return { today.year(), today.month(), today.day() };
}

Point MouseInWindow() {
    // The cursor relative to the current window's client area, which is
    // where every control's coordinates are counted from.
    FacadeWindow* window = WindowRegistry::instance().find(Selection().currentWindow);
    QWidget* client = window ? ClientArea(*window) : nullptr;
    // With no current window the cursor stays in global screen coordinates, unconverted.
    QPoint position = client ? client->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    if (window) position = ToWindowPixels(*window, position);
    return { position.x(), position.y() };
}

void SetQuitHandler(std::function<void()> handler) {
    quitHandler = std::move(handler);
}

int RequestedExitStatus() {
    return requestedExitStatus;
}

void QuitProgram(int exitStatus) {
    requestedExitStatus = exitStatus;
    // With a handler the call never returns normally: ProgramQuit is thrown after the handler
    // runs, so callers unwind; otherwise the main window is hidden and the process exits.
    if (quitHandler) {
        quitHandler();
        throw ProgramQuit {};
    }
    if (auto* main = WindowRegistry::instance().mainWindow()) main->widget->hide();
    std::exit(exitStatus);
}

void SetScreenSizeOverride(std::optional<std::pair<int32_t, int32_t>> size) {
    screenOverride = size;
}

std::optional<std::pair<int32_t, int32_t>> ScreenSizeOverride() {
    return screenOverride;
}

int32_t ScreenWidth() {
    if (screenOverride) return screenOverride->first;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024 by 768 is reported.
    return screen ? screen->geometry().width() : 1024;
}

int32_t ScreenHeight() {
    if (screenOverride) return screenOverride->second;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

int32_t LogicalDotsPerInch() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded to the nearest whole number, e.g. 95.6 becomes 96; 96 is reported without a screen.
    return screen ? static_cast<int32_t>(screen->logicalDotsPerInchX() + 0.5) : 96;
}

bool AltKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace bandex
