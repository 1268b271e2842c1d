// The parameter dialog, window 330: four scroll bars with value labels that
// follow them, five radio pairs for the switches of the exercise, and the
// pairs that let students save and reopen their work and offer them the
// sizes window.

#include "controller/common/program_end.h"
#include "controller/setup/parameters.h"
#include "controller/setup/setup_flow.h"
#include "controller/setup/setup_state.h"
#include "core/numbers/parameters.h"
#include "facade/facade.h"

#include <array>

namespace bandex {
namespace {

namespace params = control::parameters;

constexpr int32_t kParameterTexts = 330; // the dialog's own indexed strings
constexpr int32_t kKeepRecord = 1;

// The four values, parameters 1..4 in order: where each starts and the range its bar allows.
struct ScaleParameter {
    int32_t bar;
    int32_t start;
    int32_t minimum;
    int32_t maximum;
};
constexpr std::array<ScaleParameter, 4> kScales { {
    { params::kSequenceLengthBar, 12, 4, 30 }, // kb
    { params::kSiteSpacingBar, 50, 6, 100 }, // bases
    { params::kCircularBar, 50, 0, 100 }, // per cent
    { params::kVariabilityBar, 0, 0, 20 }, // per cent
} };

// Parameters 5..9 (from parameter::kNoFragments): the first button of each
// pair; "1" is stored when its partner (the next number) is on.
constexpr std::array<int32_t, 5> kSwitchPairs = { params::kCanUseFragments, params::kOneOrMoreTracks,
    params::kHideAnswers, params::kTutorial, params::kTrial };

int32_t ValueLabelOf(int32_t bar) {
    return bar + 1;
}

void SwitchRadio(int32_t control, bool on) {
    SelectControl(window::kParameters, control);
    SetCtlValue(on ? 1 : 0);
}

bool RadioOn(int32_t control) {
    SelectControl(window::kParameters, control);
    return GetCtlValue(0) == 1;
}

void StoreParameter(int32_t index, const std::string& text) {
    Shared().TextBuffer = text;
    SetIndexedString(parameter::kGroup, index, kKeepRecord);
}

void PrepareDialog() {
    const int32_t w = window::kParameters;
    auto& values = CurrentSetup().parameterValues;
    for (std::size_t i = 0; i < kScales.size(); ++i) {
        const ScaleParameter& scale = kScales[i];
        for (int32_t control : { scale.bar, ValueLabelOf(scale.bar) }) {
            SelectControl(w, control);
            BindControl(kShortKind, &values[i]);
        }
        values[i] = scale.start;
        SelectControl(w, scale.bar);
        SetCtlMin(scale.minimum);
        SetCtlMax(scale.maximum);
        WriteControl(w, scale.bar);
        WriteControl(w, ValueLabelOf(scale.bar));
    }

    for (int32_t first : kSwitchPairs) {
        SwitchRadio(first, true);
        SwitchRadio(first + 1, false);
    }
    // Students have no tutorial unless the instructor chooses one.
    SwitchRadio(params::kTutorial + 1, true);
    SwitchRadio(params::kTutorial, false);
    // Nor may they save their work.
    SwitchRadio(params::kStudentsMaySave, false);
    SwitchRadio(params::kStudentsMaySave + 1, true);
    // The sizes window is offered.
    SwitchRadio(params::kSizesOffered, true);
    SwitchRadio(params::kSizesOffered + 1, false);

    for (int32_t i = 0; i < 4; ++i) ShowIndexedText(kParameterTexts, 1 + i, w, params::kFirstCaption + i);
    int32_t caption = 5;
    for (int32_t first : kSwitchPairs) {
        ShowIndexedText(kParameterTexts, caption++, w, first);
        ShowIndexedText(kParameterTexts, caption++, w, first + 1);
    }
}

void StoreChoices() {
    const int32_t w = window::kParameters;
    auto& values = CurrentSetup().parameterValues;
    for (std::size_t i = 0; i < kScales.size(); ++i) {
        ReadControl(w, kScales[i].bar);
        Shared().ShortNumber = values[i];
        NumtoS(kShortKind, 0);
        SetIndexedString(
            parameter::kGroup, parameter::kSequenceLength + static_cast<int32_t>(i), kKeepRecord);
    }
    int32_t index = parameter::kNoFragments;
    for (int32_t first : kSwitchPairs) StoreParameter(index++, RadioOn(first + 1) ? "1" : "0");
    // Outside the checksummed values: a store without it still means "No".
    StoreParameter(parameter::kStudentsMaySave, RadioOn(params::kStudentsMaySave) ? "1" : "0");
    StoreParameter(parameter::kSizesWindowOffered, RadioOn(params::kSizesOffered) ? "1" : "0");
}

} // namespace

void ParameterDialog(bool shown) {
    OpenWindow(window::kParameters, kOpenHidden);
    PrepareDialog();
    if (shown) {
        RunModal(window::kParameters);
        if (Shared().ModalItem != kOkButton) {
            CloseWindow(window::kParameters);
            Shared().TextBuffer = "Please repeat setup";
            ShowErrorMessage();
            Quit();
            return;
        }
    }
    StoreChoices();
    CloseWindow(window::kParameters);
    ReadParametersAtStart();
}

} // namespace bandex
