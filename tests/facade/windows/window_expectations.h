#pragma once

// What the program's logic relies on in every numbered window: the controls
// it addresses, their kinds and captions, and the items that end a modal run.
// Written out by hand, independently of the catalogue file, so that an edit
// of the catalogue that the logic cannot live with fails here.

#include "core/catalogue/window_catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bandex::test_support {

struct ExpectedControl {
    int32_t number = 0; // 0: an unnumbered control found by its caption
    ControlKind kind = ControlKind::Label; // Label also accepts a value label
    std::string caption; // checked when `checkCaption`
    bool checkCaption = false;
    bool hidden = false;
    bool disabled = false;
    int32_t resId = 0; // value labels of a string group
};

struct ExpectedWindow {
    int32_t number = 0;
    std::string className;
    std::vector<ExpectedControl> controls;
    std::vector<int32_t> endItems; // controls whose click ends a modal run with their item
};

const std::vector<ExpectedWindow>& ExpectedWindows();

} // namespace bandex::test_support
