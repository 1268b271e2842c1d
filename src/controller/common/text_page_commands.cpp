// Showing text pages in a window's multi-line text control, and the Help window.

#include "controller/common/text_page_commands.h"

#include "core/strings/text_pages.h"
#include "facade/facade.h"

namespace bandex {
namespace {

constexpr int32_t kGeneralHelpPage = 300;

// Assembles the page into the help memo; a page found nowhere leaves it as it was.
void AssembleIntoMemo(int32_t page) {
    auto source = FindPage(Strings(), page);
    if (source) SetHelpMemoText(AssemblePage(Strings(), *source));
}

} // namespace

void ShowPage(int window, int control, int page) {
    HideControl(window, control);
    SelectControl(window, control);
    AssembleIntoMemo(page);
    RefreshControl();
    ShowControl(window, control);
}

void ShowHelp(int) {
    OpenWindow(window::kHelp, kOpenHidden);
    SelectControl(window::kHelp, control::kPageText);
    AssembleIntoMemo(kGeneralHelpPage);
    RunModal(window::kHelp);
    CloseWindow(window::kHelp);
}

void GeneralHelpCommand() {
    ShowHelp(window::kHelp);
}

void AboutCommand() {
    OpenWindow(window::kAbout, kOpenHidden);
    RunModal(window::kAbout);
    CloseWindow(window::kAbout);
}

} // namespace bandex
