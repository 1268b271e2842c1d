#include "window_expectations.h"

#include "facade/facade.h"

namespace bandex::testing {
namespace {

using K = ControlKind;

ExpectedControl Control(int32_t number, ControlKind kind) {
    ExpectedControl control;
    control.number = number;
    control.kind = kind;
    return control;
}

ExpectedControl Captioned(int32_t number, ControlKind kind, std::string caption) {
    ExpectedControl control = Control(number, kind);
    control.caption = std::move(caption);
    control.checkCaption = true;
    return control;
}

ExpectedControl Text(std::string caption) {
    return Captioned(0, K::Label, std::move(caption));
}

ExpectedControl Button(int32_t number, std::string caption) {
    return Captioned(number, K::Button, std::move(caption));
}

ExpectedControl Radio(int32_t number, std::string caption) {
    return Captioned(number, K::RadioButton, std::move(caption));
}

ExpectedControl Hidden(ExpectedControl control) {
    control.hidden = true;
    return control;
}

ExpectedControl Disabled(ExpectedControl control) {
    control.disabled = true;
    return control;
}

ExpectedControl IndexedText(int32_t group, int32_t index) {
    return Text(FetchIndexedString(Strings(), group, index, nullptr));
}

const ExpectedControl kOk = Control(1000, K::Button);
const ExpectedControl kCancel = Control(990, K::Button);

const char* const kEnzymes[]
    = { "ApaI", "BamHI", "ClaI", "DraI", "EcoRI", "HindIII", "KpnI", "MluI", "NcoI", "PstI", "SalI", "XhoI" };

void AddEnzymeChecks(std::vector<ExpectedControl>& controls) {
    for (int i = 0; i < 12; ++i)
        controls.push_back(Captioned(21 + i, K::CheckBox, std::string(" ") + kEnzymes[i]));
}

ExpectedWindow Window(int32_t number, std::vector<ExpectedControl> controls, std::vector<int32_t> endItems) {
    return { number, "Tw" + std::to_string(number), std::move(controls), std::move(endItems) };
}

std::vector<ExpectedWindow> Build() {
    const std::string trialWarning
        = "If you run a trial sequence, you will need to re-start the unknown exercise "
          "afterwards.  Are you sure that you want to do this?";
    std::vector<ExpectedWindow> windows;
    auto add = [&](ExpectedWindow window) { windows.push_back(std::move(window)); };

    {
        std::vector<ExpectedControl> main
            = { Control(-51, K::PaintBox), Captioned(61, K::Label, "_"), Captioned(62, K::Label, "+"),
                  Control(52, K::Edit), Control(53, K::Button), Hidden(Control(5678, K::Panel)) };
        for (int32_t picture : { 47, 48, 49, 50, 51, 77, 231, 232, 233, 234 })
            main.push_back(Control(picture, K::Picture));
        for (auto& control : main)
            if (control.number == 47 || control.number == 49 || control.number == 51) control.disabled = true;
        add(Window(753, main, {}));
    }
    add(Window(200, { Control(0, K::Picture), Text("Bandex"), kOk }, { 1000 }));
    {
        auto window = Window(221,
            { Text("Are you sure that you want to quit?"), Button(1000, "Yes, quit"),
                Button(990, "No, don't quit") },
            { 1000, 990 });
        window.className = "TW221";
        add(window);
    }
    add(Window(232,
        { Text("Choose one of the three markers:"), Radio(41, " Phage SPP1 cut with EcoRI"),
            Radio(42, " Lambda phage cut with EcoRI"), Radio(43, " Lambda phage cut with HindIII"),
            Control(0, K::Picture), kOk, kCancel },
        { 1000, 990 }));
    add(Window(299, { Control(21, K::Edit), kOk }, { 1000 }));
    {
        ExpectedControl label4 = Control(4, K::ValueLabel);
        label4.resId = 300;
        add(Window(300,
            { label4, Control(31, K::Label), Control(41, K::Memo), Button(1000, "Go on"), Button(990, "Quit"),
                Button(970, "Reset"), Button(980, "Answers") },
            { 1000, 990, 970, 980 }));
    }
    add(Window(301,
        { Captioned(11, K::Label, "Please type in a password (letters or numbers may be used)"),
            Captioned(12, K::Label, "Please type in the password again as a check."), Control(21, K::Edit),
            Control(22, K::Edit), kOk, kCancel },
        { 1000, 990 }));
    {
        ExpectedControl label11 = Control(11, K::ValueLabel), label12 = Control(12, K::ValueLabel);
        label11.resId = label12.resId = 310;
        add(Window(310, { label11, label12, Button(1000, "Accept defaults"), Button(990, "Change") },
            { 1000, 990 }));
    }
    add(Window(320, { Control(40, K::Label), kOk, kCancel }, { 1000, 990 }));
    add(Window(321, { Control(11, K::Label), kOk, kCancel }, { 1000, 990 }));
    add(Window(325, { Control(11, K::Label), Control(12, K::Label), kOk, kCancel }, { 1000, 990 }));
    {
        std::vector<ExpectedControl> controls;
        const char* starts[] = { "12", "50", "50", "0" };
        for (int i = 0; i < 4; ++i) {
            controls.push_back(Control(40 + 2 * i, K::ScrollBar));
            controls.push_back(Captioned(41 + 2 * i, K::ValueLabel, starts[i]));
            ExpectedControl description
                = Captioned(10 + i, K::ValueLabel, FetchIndexedString(Strings(), 330, 1 + i, nullptr));
            description.resId = 330;
            controls.push_back(description);
        }
        for (auto control : { Radio(14, " Can use fragments"), Radio(15, " No fragments"),
                 Radio(17, " Run full gels only"), Radio(18, " Run one or more track"),
                 Radio(20, " Save to disk"), Radio(21, " No save"), Disabled(Radio(23, " Tutorial")),
                 Disabled(Radio(24, " No tutorial")), Radio(26, " Trial"), Radio(27, " No trial") })
            controls.push_back(control);
        controls.push_back(kOk);
        controls.push_back(kCancel);
        add(Window(330, controls, { 1000, 990 }));
    }
    add(Window(335, { Disabled(kOk), kCancel }, { 1000, 990 }));
    add(Window(350, { Control(2, K::Memo) }, {}));
    add(Window(400,
        { Text("Welcome to Bandex"), Text("Click in this window to begin"),
            Hidden(Button(56, "Setup program")), Control(31, K::Picture) },
        {}));
    add(Window(401, { Control(0, K::Picture), Button(0, "OK") }, {}));
    add(Window(405,
        { IndexedText(405, 1), IndexedText(405, 2), Button(1000, "OK"), Button(990, "Cancel"),
            Button(980, "New") },
        { 1000, 990, 980 }));
    add(Window(410,
        { Text("If you are using the program for the first time, please enter your name, then click on OK:"),
            Text("If you are using the program a second or subsequent time, then please enter your 4-digit "
                 "number:"),
            Text("You can re-enter your name if you prefer, but if you do then make sure you enter it in "
                 "exactly the same way as the first time."),
            Control(11, K::Edit), Control(12, K::Edit), Control(13, K::Edit), kOk, kCancel },
        { 1000, 990 }));
    add(Window(411,
        { IndexedText(411, 1), IndexedText(411, 2), IndexedText(411, 3), IndexedText(411, 4),
            Control(11, K::Edit), Control(12, K::Edit), Control(13, K::Edit), Button(980, "Open..."), kOk,
            kCancel },
        { 1000, 990, 980 }));
    add(Window(420,
        { Hidden(Captioned(1, K::Label, "No name")), Captioned(2, K::Label, "Name:"), Control(3, K::Label),
            Control(4, K::Label) },
        {}));
    for (int32_t number : { 422, 500 })
        add(Window(number, { Captioned(41, K::Label, trialWarning), kOk, kCancel }, { 1000, 990 }));
    add(Window(501, { Control(41, K::Memo), kOk, kCancel }, { 1000, 990 }));
    add(Window(502,
        { Captioned(41, K::Label, "Are you sure that you want to start a new trial?"), kOk, kCancel },
        { 1000, 990 }));
    add(Window(
        520, { Text("Are you sure that you want to finish the trial?"), kOk, kCancel }, { 1000, 990 }));
    add(Window(521,
        { Text("That ends the trial.  You may now start on the unknown sequence."), kOk, kCancel },
        { 1000, 990 }));
    add(Window(522,
        { Text("That ends the trial.  You may now put in a new name or number to start an exercise."), kOk,
            kCancel },
        { 1000, 990 }));
    for (int32_t number : { 601, 602 })
        add(Window(number,
            { Control(0, K::Picture), Button(0, "Next"), Button(0, "Back"), Button(0, "Quit Tutorial") },
            {}));
    for (int32_t number : { 902, 903, 904, 905, 906 })
        add(Window(number,
            { Control(0, K::Picture), Button(0, "Next"), Button(0, "Back"), Button(0, "Quit Help") }, {}));
    add(Window(701,
        { Control(21, K::Label), Control(41, K::Memo), Button(970, "Trial"),
            Button(980, "Unknown sequence") },
        { 970, 980 }));
    for (int32_t number : { 730, 731 }) {
        std::vector<ExpectedControl> controls = { Text("How many tracks do you want to run?"), kOk, kCancel };
        if (number == 730)
            controls.push_back(
                Captioned(2, K::Label, "You will need to start this exercise by pouring a gel."));
        for (int i = 0; i < 4; ++i) controls.push_back(Radio(41 + i, " " + std::to_string(4 + i)));
        add(Window(number, controls, { 1000, 990 }));
    }
    add(Window(732,
        { Text("Are you sure you want to throw out the gel?"), Text("Pour new gel?"), Radio(41, " Yes"),
            Radio(42, " No"), kOk, kCancel },
        { 1000, 990 }));
    {
        std::vector<ExpectedControl> controls = { Text("(1)  Nominate DNA (complete sequence or fragment)"),
            Text("(2)  Nominate enzyme(s)to cut your DNA"), Text("(3)  Complete or partial digest"),
            Control(33, K::ListBox), Radio(41, " Complete digest"), Radio(42, " Partial digest"), kOk,
            kCancel };
        AddEnzymeChecks(controls);
        add(Window(733, controls, { 1000, 990 }));
    }
    {
        std::vector<ExpectedControl> controls = { Text("Nominate enzyme(s) to cut your DNA"),
            Radio(41, " Complete digest"), Radio(42, " Partial digest"), kOk, kCancel };
        AddEnzymeChecks(controls);
        add(Window(734, controls, { 1000, 990 }));
    }
    {
        std::vector<ExpectedControl> controls = { Text("Which enzymes should be shown in map?"),
            Text("Click on a button to make enzyme first in list"), Captioned(33, K::CheckBox, " All"), kOk,
            kCancel };
        AddEnzymeChecks(controls);
        for (int i = 0; i < 12; ++i) controls.push_back(Radio(41 + i, ""));
        add(Window(735, controls, { 1000, 990 }));
    }
    add(Window(736,
        { Text("Edit this name if you want, otherwise just click OK"),
            Text("DNA will be stored as Fragment:"), Control(30, K::Edit), kOk },
        { 1000 }));
    add(Window(739,
        { Text("Time"), Text("minutes"), Text("Voltage"), Text("volts"), Control(61, K::ScrollBar),
            Control(62, K::ValueLabel), Control(63, K::ScrollBar), Control(64, K::ValueLabel), kOk, kCancel },
        { 1000, 990 }));
    add(Window(743,
        { Text("This gel has not been photographed.  Are you sure that you want to just throw it out?"),
            Text("Pour new gel?"), Radio(41, " Yes"), Radio(42, " No"),
            Button(980, "Photograph it, then chuck it"), kOk, kCancel },
        { 1000, 990, 980 }));
    add(Window(
        750, { Text("Retrieve which photograph?"), Control(33, K::ListBox), kOk, kCancel }, { 1000, 990 }));
    add(Window(751,
        { Text("This gel has not been photographed.    If you want to take a photo, you will need to do this "
               "before cutting out fragments."),
            Button(1000, "Cut out the fragment anyway"), Button(980, "Photograph the gel"),
            Button(990, "Cancel") },
        { 1000, 980, 990 }));
    add(Window(756,
        { Control(2, K::Picture), Control(78, K::Picture), Control(52, K::Edit), kOk,
            Hidden(Control(5678, K::Panel)) },
        {}));
    add(Window(758,
        { Text("Enter student name:"), Text("or number:"), Control(11, K::Edit), Control(12, K::Edit),
            Control(13, K::Edit), kOk, Button(990, "&Quit") },
        { 1000, 990 }));
    add(Window(
        760, { Text("Throw out which photograph?"), Control(20, K::ListBox), kOk, kCancel }, { 1000, 990 }));
    add(Window(766, { Control(50, K::Picture), Control(41, K::Label), kOk, Control(999, K::Button) }, {}));
    {
        std::vector<ExpectedControl> controls = { Hidden(Captioned(50, K::Label, "TRIAL SEQUENCE")),
            Control(51, K::Label), Control(52, K::Label), Control(53, K::Label), Control(54, K::Label),
            Hidden(Captioned(55, K::Label, "No number")), Control(81, K::Label),
            Captioned(82, K::Label, "Gel No."), Disabled(Radio(41, " No gel")),
            Disabled(Radio(42, " Gel loading")), Disabled(Radio(43, " Gel run, not photographed")),
            Disabled(Radio(44, " Gel run and photographed")), Button(970, "Show size markers"),
            Button(1000, "Close Info") };
        for (int32_t track = 1; track <= 7; ++track) {
            controls.push_back(Captioned(300 + track, K::Label, "(" + std::to_string(track) + ")"));
            for (int32_t column : { 20, 30 }) {
                ExpectedControl label = Control(column + track, K::ValueLabel);
                label.resId = 768;
                controls.push_back(label);
            }
        }
        add(Window(768, controls, { 1000, 970 }));
    }
    add(Window(769, { Control(0, K::Picture), kOk, kCancel }, { 1000, 990 }));
    add(Window(785,
        { Text("Your number for the exercise is:"), Control(7, K::Label),
            Captioned(
                8, K::Label, "Please make sure that you include this number when you hand in your report."),
            Captioned(9, K::Label,
                "You can use this number to re-start the program when you come back to run more gels"),
            kOk },
        { 1000 }));
    add(Window(786,
        { Text("ANSWERS"), Text("Click here if you wish to reset the exercise"),
            Button(980, "Reset exercise"), kOk, kCancel },
        { 1000, 990, 980 }));
    {
        auto window = Window(798, { Control(41, K::Memo), Button(1000, "&Close"), kCancel }, { 1000, 990 });
        window.className = "TW798";
        add(window);
    }
    add(Window(901, { Control(41, K::Memo), kOk }, { 1000 }));
    return windows;
}

} // namespace

const std::vector<ExpectedWindow>& DesignedWindows() {
    // Built on first use: some captions are indexed strings of the string table.
    static const std::vector<ExpectedWindow> windows = Build();
    return windows;
}

} // namespace bandex::testing
