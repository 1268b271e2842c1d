/*
 * Builds, once, the table of what each window of the program is expected to hold. Each entry gives
 * the window's number and class name, its controls with their kinds, and where fixed their
 * captions, hidden or disabled state and resId, plus a list of control numbers passed as endItems.
 * Small helpers make an ExpectedControl from a number and a kind, then layer a caption, a hidden
 * flag or a disabled flag on top. Build assembles every window from these helpers. ExpectedWindows
 * keeps the result in a function-local static. Some captions are fetched from the string table
 * while the table is built.
 */
#include "window_expectations.h"

#include "facade/facade.h"

namespace bandex::test_support {
namespace {

using K = ControlKind;

// The base of every helper: only number and kind are set here, and all other fields keep
// ExpectedControl's own defaults.
ExpectedControl Control(int32_t number, ControlKind kind) {
    ExpectedControl control;
    control.number = number;
    control.kind = kind;
    return control;
}

// Captioned is the only helper here that sets checkCaption. Every Text, Button, Radio and
// IndexedText entry therefore carries it, while entries made with Control alone do not.
ExpectedControl Captioned(int32_t number, ControlKind kind, std::string caption) {
    ExpectedControl control = Control(number, kind);
    control.caption = std::move(caption);
    control.checkCaption = true;
    return control;
}

// Free text gets number 0 and kind Label, so several text entries in one window share number 0 and
// differ only in caption.
ExpectedControl Text(std::string caption) {
    return Captioned(0, K::Label, std::move(caption));
}

// Fixes only the kind, so a button's caption is matched exactly as written, ampersand included,
// e.g. "&Save".
ExpectedControl Button(int32_t number, std::string caption) {
    return Captioned(number, K::Button, std::move(caption));
}

// Radio captions keep their leading space as written, e.g. " Yes", and may be empty, as in the map
// enzyme window.
ExpectedControl Radio(int32_t number, std::string caption) {
    return Captioned(number, K::RadioButton, std::move(caption));
}

// Hidden and Disabled take a control by value and return the changed copy, so they can wrap any
// other helper, e.g. Disabled(Radio(23, " Tutorial")).
ExpectedControl Hidden(ExpectedControl control) {
    control.hidden = true;
    return control;
}

ExpectedControl Disabled(ExpectedControl control) {
    control.disabled = true;
    return control;
}

// Text whose caption is the string at (group, index), fetched when the table is built, e.g.
// IndexedText(405, 1).
ExpectedControl IndexedText(int32_t group, int32_t index) {
    return Text(FetchIndexedString(Strings(), group, index, nullptr));
}

// Shared OK and Cancel entries with no caption check, for windows where only the button's presence
// and kind are expected.
const ExpectedControl kOk = Control(kOkButton, K::Button);
const ExpectedControl kCancel = Control(kCancelButton, K::Button);

// The twelve enzyme names, in the order of check boxes 1 to 12.
const char* const kEnzymes[]
    = { "ApaI", "BamHI", "ClaI", "DraI", "EcoRI", "HindIII", "KpnI", "MluI", "NcoI", "PstI", "SalI", "XhoI" };

// Appends check boxes control::Check(1) to control::Check(12), each captioned with a space and the
// enzyme name. E.g. i = 5 adds Check(6) captioned " HindIII". The loop bound must stay equal to
// the twelve entries of kEnzymes.
void AddEnzymeChecks(std::vector<ExpectedControl>& controls) {
    for (int i = 0; i < 12; ++i)
        controls.push_back(Captioned(control::Check(1 + i), K::CheckBox, std::string(" ") + kEnzymes[i]));
}

// Gives each window the class name "Tw" followed by its number, e.g. "Tw7" for window 7. A window
// with another class name overrides className after this call.
ExpectedWindow Window(int32_t number, std::vector<ExpectedControl> controls, std::vector<int32_t> endItems) {
    return { number, "Tw" + std::to_string(number), std::move(controls), std::move(endItems) };
}

// Fills the table window by window. Blocks in braces keep each window's locals and
// using-directives out of the rest of the function.
std::vector<ExpectedWindow> Build() {
    // The trial warning is held in a local and used as the caption of label 41 in kConfirmTrial.
    const std::string trialWarning
        = "If you run a trial sequence, you will need to re-start the unknown exercise "
          "afterwards.  Are you sure that you want to do this?";
    std::vector<ExpectedWindow> windows;
    auto add = [&](ExpectedWindow window) { windows.push_back(std::move(window)); };

    {
        using namespace control::main_window;
        // The main window's fixed entries: electrode labels captioned "_" and "+", a key-entry
        // edit, a button, and a move-frame panel expected to be hidden.
        std::vector<ExpectedControl> main
            = { Control(kPipettePaintBox, K::PaintBox), Captioned(kNegativeElectrode, K::Label, "_"),
                  Captioned(kPositiveElectrode, K::Label, "+"), Control(kKeyEntry, K::Edit),
                  Control(kHiddenOk, K::Button), Hidden(Control(control::kMoveFrame, K::Panel)) };
        // Of the spare images, only kSpareImageFirst, kSpareImageFirst + 1 and kSpareImageLast are
        // listed as pictures.
        for (int32_t picture : { kHoleTemplate, kCutter, kShortHoleTemplate, kShortCutter, kPipette,
                 kBenchPicture, kSpareImageFirst, kSpareImageFirst + 1, kSpareImageLast, kSlotMarkTemplate })
            main.push_back(Control(picture, K::Picture));
        // Marks kHoleTemplate, kShortHoleTemplate and kPipette disabled by matching numbers over
        // the whole list, so any other entry with one of those numbers is marked as well.
        for (auto& control : main)
            if (control.number == kHoleTemplate || control.number == kShortHoleTemplate
                || control.number == kPipette)
                control.disabled = true;
        add(Window(window::kMain, main, {}));
    }
    // The picture and OK are numbered 0 and kOkButton, with only OK in endItems.
    add(Window(window::kAbout, { Control(0, K::Picture), Text("Bandex"), kOk }, { kOkButton }));
    {
        auto window = Window(window::kQuitConfirm,
            { Text("Are you sure that you want to quit?"),
                Text("Your photographs and the fragments you cut out will be lost."),
                Button(kOkButton, "Yes, quit"), Button(kCancelButton, "No, don't quit") },
            { kOkButton, kCancelButton });
        window.className = "TW221";
        add(window);
    }
    add(Window(window::kSaveBeforeLeaving,
        { Text("You have taken photographs or cut fragments out of a gel since your work was last saved.  Do "
               "you want to save your work before you quit?"),
            Button(kOkButton, "&Save"), Button(kThirdButton, "&Don't save"), kCancel },
        { kOkButton, kThirdButton, kCancelButton }));
    add(Window(window::kMarkerChoice,
        { Text("Choose one of the three markers:"), Radio(41, " Phage SPP1 cut with EcoRI"),
            Radio(42, " Lambda phage cut with EcoRI"), Radio(43, " Lambda phage cut with HindIII"),
            Control(0, K::Picture), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kPasswordEntry, { Control(21, K::Edit), kOk }, { kOkButton }));
    {
        // Sets resId by hand, which no helper does, on a value label that has no caption check.
        ExpectedControl label4 = Control(4, K::ValueLabel);
        label4.resId = 300;
        add(Window(window::kControlMode,
            { label4, Control(31, K::Label), Control(41, K::Memo), Button(kOkButton, "Go on"),
                Button(kCancelButton, "Quit"), Button(kThirdButton, "Reset"),
                Button(kFourthButton, "Answers") },
            { kOkButton, kCancelButton, kThirdButton, kFourthButton }));
    }
    add(Window(window::kPasswordDialog,
        { Captioned(11, K::Label, "Please type in a password (letters or numbers may be used)"),
            Captioned(12, K::Label, "Please type in the password again as a check."), Control(21, K::Edit),
            Control(22, K::Edit), kOk, kCancel },
        { kOkButton, kCancelButton }));
    {
        // Both value labels share resId 310, set in one chained assignment.
        ExpectedControl label11 = Control(11, K::ValueLabel), label12 = Control(12, K::ValueLabel);
        label11.resId = label12.resId = 310;
        add(Window(window::kDefaultsOrChange,
            { label11, label12, Button(kOkButton, "Accept defaults"), Button(kCancelButton, "Change") },
            { kOkButton, kCancelButton }));
    }
    add(Window(
        window::kConfirmSetupChanges, { Control(40, K::Label), kOk, kCancel }, { kOkButton, kCancelButton }));
    add(Window(window::kConfirmSetupNoChanges, { Control(11, K::Label), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kSetupFinished, { Control(11, K::Label), Control(12, K::Label), kOk, kCancel },
        { kOkButton, kCancelButton }));
    {
        // For i from 0 to 3, each row adds scroll bar 40+2i, its value label 41+2i captioned with
        // the start value, and description 10+i captioned from string (330, 1+i). E.g. i = 2 gives
        // controls 44, 45 and 12, with start "50" and string (330, 3).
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
        // The radio pairs and two free texts follow. Only 23 and 24 are expected disabled. Each
        // entry is copied out of the initializer list before being pushed.
        for (auto control :
            { Radio(14, " Can use fragments"), Radio(15, " No fragments"), Radio(17, " Run full gels only"),
                Radio(18, " Run one or more track"), Radio(20, " Save to disk"), Radio(21, " No save"),
                Disabled(Radio(23, " Tutorial")), Disabled(Radio(24, " No tutorial")), Radio(26, " Trial"),
                Radio(27, " No trial"), Text("Students may save and reopen their work"), Radio(29, "Yes"),
                Radio(30, "No"), Text("Sizes window on photographs"),
                Radio(control::parameters::kSizesOffered, "Sizes window offered"),
                Radio(control::parameters::kSizesOffered + 1, "Not offered") })
            controls.push_back(control);
        controls.push_back(kOk);
        controls.push_back(kCancel);
        add(Window(window::kParameters, controls, { kOkButton, kCancelButton }));
    }
    // Only OK is expected disabled here, while both buttons stay in endItems.
    add(Window(window::kSaveInstructions, { Disabled(kOk), kCancel }, { kOkButton, kCancelButton }));
    add(Window(window::kInstructionsText, { Control(2, K::Memo) }, {}));
    // The setup button 56 is expected hidden, and the window has no end items.
    add(Window(window::kWelcome,
        { Text("Welcome to Bandex"), Text("Click in this window to begin"),
            Hidden(Button(56, "Setup program")), Control(31, K::Picture) },
        {}));
    // A button numbered 0 and captioned "OK", unlike kOk, which has number kOkButton and no
    // caption check.
    add(Window(window::kWelcomeVariant, { Control(0, K::Picture), Button(0, "OK") }, {}));
    add(Window(window::kOpenSavedNotice,
        { IndexedText(405, 1), IndexedText(405, 2), Button(kOkButton, "OK"), Button(kCancelButton, "Cancel"),
            Button(kFourthButton, "New") },
        { kOkButton, kCancelButton, kFourthButton }));
    add(Window(window::kOpening,
        { Text("If you are using the program for the first time, please enter your name, then click on OK:"),
            Text("If you are using the program a second or subsequent time, then please enter your 4-digit "
                 "number:"),
            Text("You can re-enter your name if you prefer, but if you do then make sure you enter it in "
                 "exactly the same way as the first time."),
            Control(11, K::Edit), Control(12, K::Edit), Control(13, K::Edit), kOk, kCancel },
        { kOkButton, kCancelButton }));
    // Four indexed texts from group 411, three edits 11 to 13, and an Open button numbered
    // kFourthButton, which is listed last in endItems.
    add(Window(window::kStart,
        { IndexedText(411, 1), IndexedText(411, 2), IndexedText(411, 3), IndexedText(411, 4),
            Control(11, K::Edit), Control(12, K::Edit), Control(13, K::Edit),
            Button(kFourthButton, "Open..."), kOk, kCancel },
        { kOkButton, kCancelButton, kFourthButton }));
    add(Window(window::kNumberAsName,
        { Control(41, K::Label), Button(kOkButton, "&Yes"), Button(kCancelButton, "&No") },
        { kOkButton, kCancelButton }));
    // Label 1 is expected hidden. Labels 3 and 4 carry no caption check, since FillRuntimeSamples
    // writes their texts.
    add(Window(window::kSavedFileOpened,
        { Hidden(Captioned(1, K::Label, "No name")), Captioned(2, K::Label, "Name:"), Control(3, K::Label),
            Control(4, K::Label), kOk },
        { kOkButton }));
    add(Window(window::kConfirmRestart,
        { Captioned(41, K::Label,
              "A new exercise clears the bench: the gel, the photographs and the fragments you cut out will "
              "be gone.  Are you sure that you want to start a new exercise?"),
            kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kConfirmTrial, { Captioned(41, K::Label, trialWarning), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(
        window::kNewSequenceNotice, { Control(41, K::Memo), kOk, kCancel }, { kOkButton, kCancelButton }));
    add(Window(window::kConfirmNewTrial,
        { Captioned(41, K::Label, "Are you sure that you want to start a new trial?"), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kConfirmEndTrial,
        { Text("Are you sure that you want to finish the trial?"), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kTrialEndedUnknownNext,
        { Text("That ends the trial.  You may now start on the unknown sequence."), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kTrialEndedNewName,
        { Text("That ends the trial.  You may now put in a new name or number to start an exercise."), kOk,
            kCancel },
        { kOkButton, kCancelButton }));
    // Both tutorial windows get the same entries. All three buttons share number 0 and differ only
    // in caption.
    for (int32_t number : { window::kTutorialFirst, window::kTutorialSecond })
        add(Window(number,
            { Control(0, K::Picture), Button(0, "Next"), Button(0, "Back"), Button(0, "Quit Tutorial") },
            {}));
    // Every window from kHelpScreenFirst to kHelpScreenLast inclusive gets the same picture and
    // three buttons.
    for (int32_t number = window::kHelpScreenFirst; number <= window::kHelpScreenLast; ++number)
        add(Window(number,
            { Control(0, K::Picture), Button(0, "Next"), Button(0, "Back"), Button(0, "Quit Help") }, {}));
    add(Window(window::kTrialOrUnknown,
        { Control(21, K::Label), Control(41, K::Memo), Button(kThirdButton, "Trial"),
            Button(kFourthButton, "Unknown sequence") },
        { kThirdButton, kFourthButton }));
    // Only kFirstPour gets the extra label 2. Both windows get radios 41 to 44 captioned " 4" to "
    // 7", e.g. i = 3 gives Radio(44, " 7").
    for (int32_t number : { window::kFirstPour, window::kLaterPour }) {
        std::vector<ExpectedControl> controls = { Text("How many tracks do you want to run?"), kOk, kCancel };
        if (number == window::kFirstPour)
            controls.push_back(
                Captioned(2, K::Label, "You will need to start this exercise by pouring a gel."));
        for (int i = 0; i < 4; ++i) controls.push_back(Radio(41 + i, " " + std::to_string(4 + i)));
        add(Window(number, controls, { kOkButton, kCancelButton }));
    }
    add(Window(window::kThrowOutGel,
        { Text("Are you sure you want to throw out the gel?"), Text("Pour new gel?"), Radio(41, " Yes"),
            Radio(42, " No"), kOk, kCancel },
        { kOkButton, kCancelButton }));
    {
        // The list box is numbered control::kList, and the twelve enzyme check boxes are appended
        // after OK and Cancel.
        std::vector<ExpectedControl> controls = { Text("(1)  Nominate DNA (complete sequence or fragment)"),
            Text("(2)  Nominate enzyme(s)to cut your DNA"), Text("(3)  Complete or partial digest"),
            Control(control::kList, K::ListBox), Radio(41, " Complete digest"), Radio(42, " Partial digest"),
            kOk, kCancel };
        AddEnzymeChecks(controls);
        add(Window(window::kCutWithList, controls, { kOkButton, kCancelButton }));
    }
    {
        std::vector<ExpectedControl> controls = { Text("Nominate enzyme(s) to cut your DNA"),
            Radio(41, " Complete digest"), Radio(42, " Partial digest"), kOk, kCancel };
        AddEnzymeChecks(controls);
        add(Window(window::kCutWholeDna, controls, { kOkButton, kCancelButton }));
    }
    {
        // Check box control::kList is the " All" entry. Twelve radios 41 to 52 with empty captions
        // follow the enzyme check boxes.
        std::vector<ExpectedControl> controls = { Text("Which enzymes should be shown in map?"),
            Text("Click on a button to make enzyme first in list"),
            Captioned(control::kList, K::CheckBox, " All"), kOk, kCancel };
        AddEnzymeChecks(controls);
        for (int i = 0; i < 12; ++i) controls.push_back(Radio(41 + i, ""));
        add(Window(window::kMapEnzymes, controls, { kOkButton, kCancelButton }));
    }
    add(Window(window::kNameFragment,
        { Text("Edit this name if you want, otherwise just click OK"),
            Text("DNA will be stored as Fragment:"), Control(30, K::Edit), kOk },
        { kOkButton }));
    add(Window(window::kRunGel,
        { Text("Time"), Text("minutes"), Text("Voltage"), Text("volts"),
            Control(control::run_gel::kTimeBar, K::ScrollBar),
            Control(control::run_gel::kTimeLabel, K::ValueLabel),
            Control(control::run_gel::kVoltageBar, K::ScrollBar),
            Control(control::run_gel::kVoltageLabel, K::ValueLabel), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kThrowOutUnphotographed,
        { Text("This gel has not been photographed.  Are you sure that you want to just throw it out?"),
            Text("Pour new gel?"), Radio(41, " Yes"), Radio(42, " No"),
            Button(kFourthButton, "Photograph it, then chuck it"), kOk, kCancel },
        { kOkButton, kCancelButton, kFourthButton }));
    add(Window(window::kRetrievePhoto,
        { Text("Retrieve which photograph?"), Control(control::kList, K::ListBox), kOk, kCancel },
        { kOkButton, kCancelButton }));
    add(Window(window::kCutBeforePhoto,
        { Text("This gel has not been photographed.    If you want to take a photo, you will need to do this "
               "before cutting out fragments."),
            Button(kOkButton, "Cut out the fragment anyway"), Button(kFourthButton, "Photograph the gel"),
            Button(kCancelButton, "Cancel") },
        { kOkButton, kFourthButton, kCancelButton }));
    // Like the main window, the photograph window expects a hidden move-frame panel and has no end
    // items.
    add(Window(window::kPhotograph,
        { Control(control::photograph::kPhoto, K::Picture), Control(control::photograph::kRuler, K::Picture),
            Control(control::photograph::kKeyEntry, K::Edit), Button(control::photograph::kSizes, "Sizes..."),
            kOk, Hidden(Control(control::kMoveFrame, K::Panel)) },
        {}));
    {
        namespace sizes = control::sizes;
        // Marker and curve radios, the plot, the table panel, two buttons, the note, a hidden
        // range note and the panel for unknown rows come first.
        std::vector<ExpectedControl> controls { Radio(sizes::kFirstMarker, " Phage SPP1 cut with EcoRI"),
            Radio(sizes::kFirstMarker + 1, " Lambda phage cut with EcoRI"),
            Radio(sizes::kFirstMarker + 2, " Lambda phage cut with HindIII"),
            Radio(sizes::kStraightLine, " Straight line"), Radio(sizes::kPointToPoint, " Point to point"),
            Control(sizes::kPlot, K::Picture), Control(sizes::kTable, K::Panel),
            Button(sizes::kFromRuler, "&From ruler"), Button(sizes::kClose, "Close"),
            Control(sizes::kNote, K::ValueLabel), Hidden(Control(sizes::kRangeNote, K::Label)),
            Control(sizes::kUnknownRows, K::Panel) };
        // Fifteen marker rows, each adding a value label, an edit and a check box at offset band
        // from their first numbers. E.g. band 2 adds kFirstMarkerSize + 2, kFirstMarkerDistance +
        // 2 and kFirstInCurve + 2, 45 controls in all.
        for (int32_t band = 0; band < 15; ++band) {
            controls.push_back(Control(sizes::kFirstMarkerSize + band, K::ValueLabel));
            controls.push_back(Control(sizes::kFirstMarkerDistance + band, K::Edit));
            controls.push_back(Control(sizes::kFirstInCurve + band, K::CheckBox));
        }
        // The first row of the unknown bands; the logic makes one per band.
        controls.push_back(Control(sizes::kFirstUnknownLane, K::Label));
        controls.push_back(Control(sizes::kFirstUnknownBand, K::Label));
        controls.push_back(Control(sizes::kFirstUnknownDistance, K::Edit));
        controls.push_back(Control(sizes::kFirstUnknownSize, K::ValueLabel));
        // The sizes window has no end items.
        add(Window(window::kSizes, controls, {}));
    }
    add(Window(window::kAnswersStudent,
        { Text("Enter student name:"), Text("or number:"), Control(11, K::Edit), Control(12, K::Edit),
            Control(13, K::Edit), kOk, Button(kCancelButton, "&Quit") },
        { kOkButton, kCancelButton }));
    add(Window(window::kAnswersFileThere,
        { Text("The answers file you chose is there already.  Add the maps to its end, or replace it?  "
               "Replacing it loses the maps it holds now."),
            Button(kOkButton, "&Add to it"), Button(control::answers_file_there::kReplace, "&Replace it"),
            kCancel },
        { kOkButton, control::answers_file_there::kReplace, kCancelButton }));
    add(Window(window::kThrowOutPhoto,
        { Text("Throw out which photograph?"), Control(control::throw_out_photo::kList, K::ListBox), kOk,
            kCancel },
        { kOkButton, kCancelButton }));
    // The map's last control is numbered control::map::kCancelKind and is expected as a button
    // without a caption check.
    add(Window(window::kMap,
        { Control(control::map::kPicture, K::Picture), Control(control::map::kDrawingNote, K::Label), kOk,
            Control(control::map::kCancelKind, K::Button) },
        {}));
    {
        using namespace control::gel_info;
        // The trial and no-number captions are expected hidden, and all four gel-state radios 41
        // to 44 disabled.
        std::vector<ExpectedControl> controls
            = { Hidden(Captioned(kTrialSequence, K::Label, "TRIAL SEQUENCE")),
                  Control(kNameCaption, K::Label), Control(kName, K::Label),
                  Control(kNumberCaption, K::Label), Control(kNumber, K::Label),
                  Hidden(Captioned(kNoNumber, K::Label, "No number")), Control(kGelNumber, K::Label),
                  Captioned(kGelNumberCaption, K::Label, "Gel No."), Disabled(Radio(41, " No gel")),
                  Disabled(Radio(42, " Gel loading")), Disabled(Radio(43, " Gel run, not photographed")),
                  Disabled(Radio(44, " Gel run and photographed")), Button(kThirdButton, "Show size markers"),
                  Button(kOkButton, "Close Info") };
        // For tracks 1 to 7: a label kTrackBase + track captioned "(track)", then value labels
        // kSampleBase + track and kEnzymeBase + track, each with resId set to the window number.
        // E.g. track 3 gives "(3)" at kTrackBase + 3.
        for (int32_t track = 1; track <= 7; ++track) {
            controls.push_back(Captioned(
                control::gel_info::kTrackBase + track, K::Label, "(" + std::to_string(track) + ")"));
            for (int32_t column : { control::gel_info::kSampleBase, control::gel_info::kEnzymeBase }) {
                ExpectedControl label = Control(column + track, K::ValueLabel);
                label.resId = window::kGelInfo;
                controls.push_back(label);
            }
        }
        // endItems lists OK before the third button, which is the reverse of their order in the
        // control list.
        add(Window(window::kGelInfo, controls, { kOkButton, kThirdButton }));
    }
    add(Window(
        window::kMarkerPicture, { Control(0, K::Picture), kOk, kCancel }, { kOkButton, kCancelButton }));
    add(Window(window::kStudentNumber,
        { Text("Your number for the exercise is:"), Control(7, K::Label),
            Captioned(
                8, K::Label, "Please make sure that you include this number when you hand in your report."),
            Captioned(9, K::Label,
                "You can use this number to re-start the program when you come back to run more gels"),
            kOk },
        { kOkButton }));
    add(Window(window::kAnswersStart,
        { Text("ANSWERS"), Text("Click here if you wish to reset the exercise"),
            Button(kFourthButton, "Reset exercise"), kOk, kCancel },
        { kOkButton, kCancelButton, kFourthButton }));
    {
        // Like kQuitConfirm, this window overrides the default class name after Window builds it.
        auto window = Window(window::kLargeFonts,
            { Control(41, K::Memo), Button(kOkButton, "&Close"), kCancel }, { kOkButton, kCancelButton });
        window.className = "TW798";
        add(window);
    }
    add(Window(window::kHelp, { Control(41, K::Memo), kOk }, { kOkButton }));
    return windows;
}

} // namespace

// Returns the same table on every call. The static is initialised on the first call only, and
// concurrent first callers wait for that initialisation to finish.
const std::vector<ExpectedWindow>& ExpectedWindows() {
    // Built on first use: some captions are indexed strings of the string table.
    static const std::vector<ExpectedWindow> windows = Build();
    return windows;
}

} // namespace bandex::test_support
