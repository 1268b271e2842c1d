#pragma once

// A student's session at the workbench: a fresh bench and molecule, the main
// window's handlers installed, and helpers that answer the workbench's
// dialogs and press its keys the way a student would.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/setup/parameters.h"
#include "controller/workbench/workbench_digest.h"
#include "controller/workbench/workbench_gel.h"
#include "controller/workbench/workbench_run.h"
#include "core/bench/gel_run.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/gel_drawing.h"
#include "core/numbers/parameters.h"
#include "support/controller_fixture.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <initializer_list>

namespace bandex::test_support {

class WorkbenchTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Start-up keeps these out of sight until the bench needs them.
        for (int32_t control : { control::main_window::kHoleTemplate, control::main_window::kCutter,
                 control::main_window::kShortHoleTemplate, control::main_window::kShortCutter,
                 control::main_window::kPipette, control::main_window::kKeyEntry,
                 control::main_window::kNegativeElectrode, control::main_window::kPositiveElectrode,
                 control::main_window::kSpareImageFirst, control::main_window::kSpareImageFirst + 1,
                 control::main_window::kSpareImageLast, control::main_window::kSlotMarkTemplate })
            HideControl(window::kMain, control);
        Session().StudentName = "Ada";
        Session().StudentNumber = 2309;
        GenerateMolecule();
    }

    // Sets exercise parameter i (1041, i) as the instructor's set-up does.
    void SetParameter(int32_t i, const char* value) {
        Shared().TextBuffer = value;
        SetIndexedString(parameter::kGroup, i, 1);
        ReadParametersAtStart();
    }

    void Pour(int32_t tracks) {
        script.inWindow(CurrentGel().firstPourOffered ? window::kLaterPour : window::kFirstPour)
            .choose(control::Radio(tracks - 3))
            .press(kOkButton);
        PourGelCommand();
    }

    // Cut DNA of the whole molecule (dialog 734) with these enzymes.
    void CutWhole(std::initializer_list<int32_t> enzymes, bool partial = false) {
        auto& answer = script.inWindow(window::kCutWholeDna);
        for (int32_t e : enzymes) answer.tick(control::Check(e));
        if (partial) answer.choose(control::Radio(2));
        answer.press(kOkButton);
        CutDnaCommand();
    }

    // Size markers: marker 1..3.
    void TakeMarker(int32_t marker) {
        script.inWindow(window::kMarkerChoice).choose(control::Radio(marker)).press(kOkButton);
        SizeMarkersCommand();
    }

    void Key(int qtKey, const std::string& text = {}) {
        PressKey(Control(window::kMain, control::main_window::kKeyEntry), qtKey, text);
    }
    void DigitKey(int32_t digit) { Key(Qt::Key_0 + digit, std::to_string(digit)); }
    // Enter in the key field presses the hidden OK button 53.
    void Enter() { Key(Qt::Key_Return, "\r"); }

    // The pipette into slot e by its digit, then Enter.
    void LoadSlot(int32_t e) {
        DigitKey(e);
        Enter();
    }

    void Run(int32_t minutes = 60, int32_t volts = 100) {
        auto& answer = script.inWindow(window::kRunGel);
        if (minutes != 60) answer.scrollTo(control::run_gel::kTimeBar, minutes);
        if (volts != 100) answer.scrollTo(control::run_gel::kVoltageBar, volts);
        answer.press(kOkButton);
        RunGelCommand();
    }

    static QRadioButton* Radio(FacadeWindow& window, int32_t control) {
        Component* c = window.findControl(control);
        return c ? qobject_cast<QRadioButton*>(c->widget()) : nullptr;
    }

    static QString TextOf(FacadeWindow& window, int32_t control) {
        Component* c = window.findControl(control);
        auto* label = c ? qobject_cast<QLabel*>(c->widget()) : nullptr;
        return label ? label->text() : QString();
    }

    // The pipette: visible, and where.
    bool PipetteShown() { return !Control(window::kMain, control::main_window::kPipette)->isHidden(); }
    QPoint PipetteAt() { return Control(window::kMain, control::main_window::kPipette)->pos(); }
};

} // namespace bandex::test_support
