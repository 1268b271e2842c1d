#pragma once

// A student at the workbench who may practise on trial sequences: the
// Trial and Answers menus as start-up leaves them, and helpers that answer
// the trial's questions and the map's options.

#include "../workbench/workbench_fixture.h"
#include "facade/window_registry.h"

#include <QAction>
#include <QMenu>
#include <initializer_list>

namespace bandex::test_support {

class TrialTest : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        HideMenu(menu::kAnswersMenu); // as the main window's creation does
        SetWindowTitleEntry(2, window::kMap, "The map"); // as start-up does
    }

    void TearDown() override {
        if (WindowExists(window::kMap)) CloseWindow(window::kMap);
        WorkbenchTest::TearDown();
    }

    // Trial, Start trial, with OK on the notice about the new sequence.
    void StartATrial() {
        script.inWindow(window::kNewSequenceNotice).press(kOkButton);
        Choose("Starttrial1");
    }

    // A 4-track gel with an EcoRI digest in track 1, run and photographed.
    void RunAndPhotographAGel() {
        Pour(4);
        CutWhole({ 5 });
        LoadSlot(1);
        Run();
        Choose("Takeaphoto1");
    }

    // Answers, Show map, with these enzymes ticked (none: "All") and perhaps an apex.
    void ShowTheMap(std::initializer_list<int32_t> enzymes = {}, int32_t apex = 0) {
        auto& answer = script.inWindow(window::kMapEnzymes);
        if (enzymes.size() == 0) answer.tick(control::kList); // "All"
        for (int32_t e : enzymes) answer.tick(control::Check(e));
        if (apex > 0) answer.choose(control::Radio(apex));
        answer.press(kOkButton);
        Choose("Nextstudent1");
    }

    // The item's caption as the student reads it (its Alt letter's mark left out).
    QString Caption(const char* item) {
        QAction* action = Item(item);
        return action ? QString(action->text()).remove('&') : QString("<no item>");
    }

    bool Visible(const char* item) {
        QAction* action = Item(item);
        return action && action->isVisible();
    }

    // The menu of this group: shown in the menu bar, and enabled.
    QAction* Menu(int32_t group) {
        for (auto& c : MainWindow().components)
            if (c.kind == ControlKind::Menu && c.number == group) return c.action();
        ADD_FAILURE() << "no menu " << group;
        return nullptr;
    }
    bool MenuShown(int32_t group) { return Menu(group) && Menu(group)->isVisible(); }
    bool MenuEnabled(int32_t group) { return Menu(group) && Menu(group)->isEnabled(); }

    QWidget* MapWindow() {
        FacadeWindow* found = WindowRegistry::instance().find(window::kMap);
        return found && found->widget && found->widget->isVisible() ? found->widget.data() : nullptr;
    }
};

} // namespace bandex::test_support
