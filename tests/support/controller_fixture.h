#pragma once

#include "controller/dispatcher.h"
#include "controller/main_window_events.h"
#include "controller/parameters.h"
#include "controller/session.h"
#include "core/graphics/gel_geometry.h"
#include "facade/facade_internal.h"
#include "support/test_application.h"

namespace bandex::testing {

// A fresh session on a fresh main window, its handlers installed and the
// parameters read as at start.
class ControllerTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        ResetSession();
        DispatchTrace().clear();
        InstallMainWindowHandlers();
        ReadParametersAtStart();
        MainWindow().widget->show();
    }

    // Chooses a menu item of the main window by its name, as a click on it does.
    void Choose(const char* name) {
        for (auto& c : MainWindow().components)
            if (c.name == name && c.action()) return c.action()->trigger();
        FAIL() << "no menu item " << name;
    }

    QAction* Item(const char* name) {
        for (auto& c : MainWindow().components)
            if (c.name == name && c.action()) return c.action();
        return nullptr;
    }

    std::vector<Rule> RulesStarted() {
        std::vector<Rule> rules;
        for (auto& entry : DispatchTrace())
            if (!entry.finished) rules.push_back(entry.rule);
        return rules;
    }

    QWidget* Client() { return ClientArea(MainWindow()); }
};

} // namespace bandex::testing
