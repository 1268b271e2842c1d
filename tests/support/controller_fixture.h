#pragma once

#include "controller/dispatch/dispatcher.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/setup/parameters.h"
#include "core/graphics/gel_geometry.h"
#include "facade/facade_internal.h"
#include "support/test_application.h"

#include <string>
#include <string_view>
#include <vector>

namespace bandex::test_support {

// A fresh session on a fresh main window, its handlers installed, the
// parameters read as at start, and the dispatcher's passes recorded.
class ControllerTest : public FacadeTest {
protected:
    // One pass of the dispatcher starting (finished false) or ending.
    struct DispatchTraceEntry {
        std::string command; // empty when no row took the event
        bool finished;
        friend bool operator==(const DispatchTraceEntry&, const DispatchTraceEntry&) = default;
    };

    void SetUp() override {
        FacadeTest::SetUp();
        SetDispatchObserver([this](std::string_view command, bool finished) {
            dispatchTrace.push_back({ std::string(command), finished });
        });
        InstallMainWindowHandlers();
        ReadParametersAtStart();
        MainWindow().widget->show();
    }

    // The main window's menu item of this name; a name the main window has
    // not (a typo) fails the test, so no check passes by finding nothing.
    QAction* Item(const char* name) {
        for (auto& c : MainWindow().components)
            if (c.name == name && c.action()) return c.action();
        ADD_FAILURE() << "no menu item " << name;
        return nullptr;
    }

    // Chooses a menu item of the main window by its name, as a click on it does.
    void Choose(const char* name) {
        if (QAction* action = Item(name)) action->trigger();
    }

    bool Enabled(const char* name) {
        QAction* action = Item(name);
        return action && action->isEnabled();
    }

    bool Visible(const char* name) {
        QAction* action = Item(name);
        return action && action->isVisible();
    }

    bool ItemShownAndEnabled(const char* name) { return Visible(name) && Enabled(name); }

    // The item's caption as the student reads it (its Alt letter's mark left out).
    QString Caption(const char* name) {
        QAction* action = Item(name);
        return action ? QString(action->text()).remove('&') : QString("<no item>");
    }

    std::vector<std::string> CommandsStarted() {
        std::vector<std::string> commands;
        for (auto& entry : dispatchTrace)
            if (!entry.finished) commands.push_back(entry.command);
        return commands;
    }

    QWidget* Client() { return ClientArea(MainWindow()); }

    std::vector<DispatchTraceEntry> dispatchTrace;
};

} // namespace bandex::test_support
