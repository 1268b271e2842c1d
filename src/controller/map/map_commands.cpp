// The restriction map: choosing what it shows, drawing it in the map window,
// and the Answers menu's Flip, Change origin and Fragment sizes.

#include "controller/map/map_commands.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/messages.h"
#include "controller/common/session.h"
#include "controller/map/answers_file.h"
#include "controller/map/map_state.h"
#include "core/graphics/drawing_primitives.h"
#include "core/graphics/map_drawing.h"
#include "core/graphics/map_layout.h"
#include "core/graphics/map_origin.h"
#include "core/graphics/picture_descriptions.h"
#include "core/numbers/messages.h"
#include "core/strings/aid_texts.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

namespace bandex {
namespace {

// Texts of group 766: what the map is.
constexpr int32_t kMapTexts = window::kMap;
// Indexes into the map window's aid texts; HeadingOfSession picks one by the molecule's shape and
// fills in its length.
constexpr int32_t kCircularMolecule = 1;
constexpr int32_t kLinearMolecule = 2;

// The shared text buffer is copied out before the next lookup overwrites it.
std::string IndexedText(int32_t index) {
    GetIndexedString(message::kGroup, index);
    return Shared().TextBuffer;
}

// Combines the session's owner data (trial, name, number) with the indexed captions and a
// filled-in molecule line.
MapHeading HeadingOfSession() {
    const MapTextHeader owner = MapOwnerOfSession();
    MapHeading heading;
    heading.trial = owner.trial;
    heading.studentName = owner.studentName;
    heading.studentNumber = owner.studentNumber;
    heading.trialCaption = IndexedText(message::kTrialSequence);
    heading.nameCaption = IndexedText(message::kNameCaption);
    heading.numberCaption = IndexedText(message::kNumberCaption);
    heading.lengthCaption = IndexedText(message::kSequenceLengthCaption);
    const Molecule& molecule = CurrentBench().molecule;
    heading.moleculeLine = FillIn(AidText(kMapTexts, molecule.circular ? kCircularMolecule : kLinearMolecule),
        { std::to_string(molecule.length) });
    return heading;
}

// Redraws after an Answers menu change; the window is already there.
void Redraw() {
    // The flag is set first, so DrawMap reopens the window only when it no longer exists.
    CurrentMap().settings.mapWindowOpen = true;
    DrawMap();
}

// The words assistive technology reads for the map as last drawn.
void DescribeMapPicture() {
    const MapState& map = CurrentMap();
    SetControlDescription(
        window::kMap, control::map::kPicture, DescribeMap(CurrentBench().molecule, map.settings, map.result));
}

} // namespace

// Returns -1 on Cancel, otherwise the number of enzymes shown. List choice 1 turns every enzyme
// on. Example: checks 2 and 5 only gives shownEnzymes[1] and [4] true and returns 2. A radio
// outside 1..kEnzymeCount leaves the apex at 0. The settings change even when 0 is returned.
int32_t ChooseMapEnzymes() {
    MapSettings& settings = CurrentMap().settings;
    // A radio answer left over from an earlier dialog must not pick the apex.
    Dialog().ChosenRadio = 0;
    RunDialog({ .window = window::kMapEnzymes, .radios = kEnzymeCount, .checks = kEnzymeChecksAndList });
    const DialogResults& answers = Dialog();
    // Cancel keeps the map as it was.
    if (answers.DialogConfirmed != 1) return -1;

    settings.apexEnzyme = 0;
    const bool all = answers.DialogListChoice == 1;
    int32_t shown = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        const bool on = all || answers.DialogChecks[static_cast<size_t>(e)] == 1;
        settings.shownEnzymes[static_cast<size_t>(e - 1)] = on;
        if (on) ++shown;
    }
    if (answers.ChosenRadio >= 1 && answers.ChosenRadio <= kEnzymeCount)
        settings.apexEnzyme = answers.ChosenRadio;
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    return shown;
}

void DrawMap() {
    MapState& map = CurrentMap();
    const Molecule& molecule = CurrentBench().molecule;
    // The stage is set by the molecule's shape.
    EnterStage(molecule.circular ? Stage::CircularMapDrawn : Stage::LinearMapDrawn);
    // A map window closed behind the flag's back is opened again, never drawn into nothing.
    if (!map.settings.mapWindowOpen || !WindowExists(window::kMap))
        OpenWindow(window::kMap, kOpenKeepVisibility);
    map.settings.mapWindowOpen = true;

    const MapHeading heading = HeadingOfSession();
    Drawing& drawing = ProgramDrawing();
    SelectControl(window::kMap, control::map::kPicture);
    BeginImage(drawing);
    // Font and size are set before LayOutMap so that its measured text widths match what
    // DrawMapLayout draws.
    SetTextFontCode(drawing, kMapFontCode);
    SetTextSizeCode(drawing, kMapTextSizeCode);
    const MapLayout layout = LayOutMap(molecule, map.settings, heading,
        [&drawing](std::string_view text) { return TextWidthOf(drawing, text); });
    // The result is stored before DescribeMapPicture and AppendMapToAnswersFile, because both read
    // CurrentMap(). This means every redraw, including Flip and Change origin, is added to an open
    // answers file.
    map.result = layout.result;
    map.layout = layout;
    map.heading = heading;
    DescribeMapPicture();
    DrawMapLayout(drawing, layout);
    if (Session().AnswersFileOpen) AppendMapToAnswersFile();
    HideControl(window::kMap, control::map::kDrawingNote);
    SelectControl(window::kMap, control::map::kPicture);
    EndImage(drawing);
    ShowControl(window::kMap, control::map::kPicture);
    ShowWindow(window::kMap);
}

void FlipMap() {
    MapSettings& settings = CurrentMap().settings;
    // Negating the sign turns each flip into its own undo. Clearing advanceOrigin keeps the flip
    // from also moving the origin.
    settings.mirror = -settings.mirror;
    settings.advanceOrigin = false;
    Redraw();
}

void ChangeOrigin() {
    // Only this redraw advances the origin; FlipMap and SetSizeUnit clear the flag before they
    // redraw.
    CurrentMap().settings.advanceOrigin = true;
    Redraw();
}

void SetSizeUnit() {
    // ".1" is item 1, ".12" item 2, "123" item 3.
    MapSettings& settings = CurrentMap().settings;
    // Item 3 gives 3 % 3 = 0 decimals, while items 1 and 2 give 1 and 2.
    settings.sizeDecimals = Session().event.CurrentItem % 3;
    settings.advanceOrigin = false;
    Redraw();
}

void ShowMap() {
    const int32_t shown = ChooseMapEnzymes();
    if (shown < 0) return; // Cancel
    // With no enzyme chosen an error is shown and nothing is drawn, yet the emptied choice stays
    // in the settings.
    if (shown == 0) {
        ShowIndexedMessage(message::kGroup, message::kNominateAnEnzyme, MessageIcon::Error);
        return;
    }
    EnterStage(Stage::MapShown);
    Session().AnswerStep = true;
    DrawMap();
}

// Clearing mapWindowOpen makes the next DrawMap open the window again.
void HideMap() {
    EnterStage(Stage::MapHidden);
    CloseWindow(window::kMap);
    CurrentMap().settings.mapWindowOpen = false;
    Session().AnswerStep = false;
}

} // namespace bandex
