// Start-up: from process start to the moment the student can pour a gel.

#include "controller/commands.h"
#include "controller/parameters.h"
#include "controller/session.h"
#include "facade/facade.h"

#include <algorithm>

namespace bandex {
namespace {

constexpr int32_t kMain = 753;

// Main-window controls that stay hidden until the workbench needs them.
constexpr int32_t kHiddenAtStart[] = { 47, 48, 49, 50, 51, 52, 61, 62, 231, 232, 233, 234 };

void SizeMainWindow() {
    int32_t width = std::min(ScreenWidth(), 1280);
    int32_t height = std::min(ScreenHeight(), 960);
    PlaceWindow(kMain, 0, 40);
    SetWindowSize(kMain, height, width);
}

} // namespace

void RunStartup() {
    InitTextTables();
    SizeMainWindow();
    for (int32_t control : kHiddenAtStart) HideControl(kMain, control);
    ShowWindow(kMain);

    ReadParametersAtStart();
    SetWindowTitleEntry(1, 299, "Password");
    SetWindowTitleEntry(2, 766, "The map");
}

} // namespace bandex
