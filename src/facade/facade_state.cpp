// The facade's program-wide state: shared fields, selection, strings,
// title table, hooks, and their reset (part of ResetProgramState).

#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/window_registry.h"
#include "facade/window_zoom.h"

#include <QApplication>
#include <array>

namespace bandex {
namespace {

// A window number of 0 marks an empty slot, and WindowTitleFor skips it.
struct TitleEntry {
    int32_t window = 0;
    std::string title;
};

// All facade state lives in one struct so that ResetFacadeRecords can replace it whole by
// assigning a default-built one.
struct FacadeState {
    FacadeFields fields;
    SelectionState selection;
    SelectedControl selected;
    IndexedStrings strings;
    std::array<TitleEntry, 20> titles;
    ProgramHooks hooks;
    QPointer<QObject> helpMemo;
    QPointer<QObject> templateControl;
    bool keyCapture = false;
    bool dragInProgress = false;
};

// A function-local static is built on first use and shared by every caller.
FacadeState& State() {
    static FacadeState state;
    return state;
}

} // namespace

FacadeFields& Shared() {
    return State().fields;
}

const SelectionState& Selection() {
    return State().selection;
}

// This is the same record that Selection hands out read-only; only the facade's own sources write
// through it.
SelectionState& SelectionWritable() {
    return State().selection;
}

SelectedControl& SelectedInternal() {
    return State().selected;
}

IndexedStrings& Strings() {
    return State().strings;
}

ProgramHooks& Hooks() {
    return State().hooks;
}

void SetProgramHooks(ProgramHooks hooks) {
    State().hooks = std::move(hooks);
}

QPointer<QObject>& HelpMemo() {
    return State().helpMemo;
}

QPointer<QObject>& TemplateControl() {
    return State().templateControl;
}

bool KeyCaptureOn() {
    return State().keyCapture;
}

void SetKeyCapture(int32_t on) {
    // Like every facade call, it clears FileChosen.
    BeginFacadeCall();
    State().keyCapture = on != 0;
}

bool DragInProgress() {
    return State().dragInProgress;
}

void SetDragInProgress(bool on) {
    State().dragInProgress = on;
}

void SetWindowTitleEntry(int slot, int32_t window, std::string_view title) {
    // Slots are numbered 1 to 20, so slot 3 is stored at index 2; slots out of range are ignored.
    if (slot < 1 || slot > static_cast<int>(State().titles.size())) return;
    // Only the first 40 characters of the title are kept.
    State().titles[slot - 1] = { window, std::string(title.substr(0, 40)) };
}

// The first matching slot wins, so a window entered twice gets the title in its lowest slot.
std::optional<std::string> WindowTitleFor(int32_t window) {
    for (const auto& entry : State().titles)
        if (entry.window != 0 && entry.window == window) return entry.title;
    return std::nullopt;
}

void BeginFacadeCall() {
    State().fields.FileChosen = 0;
}

void ReleaseAllWindows() {
    auto& registry = WindowRegistry::instance();
    while (!registry.windows().empty()) registry.release(registry.windows().back().get());
}

void ResetFacadeRecords() {
    auto& state = State();
    // The hooks are moved out and back, so they survive the reset while everything else returns to
    // its defaults, including the help memo, template control, key capture and drag flag.
    ProgramHooks hooks = std::move(state.hooks);
    state = FacadeState {};
    state.hooks = std::move(hooks);
    ClearBindings();
    ResetViewZoom();
    // Before the application exists (start-up) there is no cursor to restore.
    if (qApp)
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

} // namespace bandex
