#pragma once

// The window catalogue: every numbered window and its controls, described as
// data (resources/windows/catalogue.txt) and built by one generic factory.
// This part only parses and looks up the descriptions; it knows no widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

enum class ControlKind {
    Label, // plain static text
    ValueLabel, // Tlabelp: a label carrying resID, value, minimum, maximum
    Edit, // one-line edit field (password=true shows '*')
    Memo, // multi-line text (the page text control)
    Button,
    CheckBox,
    RadioButton,
    ListBox,
    ComboBox,
    ScrollBar,
    Panel, // container; children name it with parent=<id>
    Picture, // image control with a persistent drawing surface
    Shape,
    PaintBox,
    Menu, // top-level menu; its tag is the menu group number
    MenuItem, // item of the last menu; text "-" is a separator
    SubMenuItem, // item of the last menu item's submenu
};

// How a button ends a modal run.
enum class EndRole { None, Ok, Cancel, EndsDialog };

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    int32_t tag = 0;
    std::string name; // the control's own name, e.g. "C2_Label"
    std::string id; // panel id that children refer to
    std::string parent; // id of the enclosing panel, empty for the window
    int32_t left = 0, top = 0, width = 0, height = 0;
    std::string text;
    // What assistive technology calls a control that has no caption of its
    // own (a picture, an edit field, a list); empty: its caption.
    std::string accessibleName;
    bool hidden = false;
    bool disabled = false;
    bool password = false;
    bool checked = false;
    bool bold = false;
    bool vertical = false;
    bool wrap = false;
    bool centred = false;
    int32_t fontSize = 0; // points; 0 = the window's font
    EndRole role = EndRole::None;
    int32_t resId = 0, value = 0, minimum = 0, maximum = 0; // value labels; scroll bar range
    int32_t position = 0, largeStep = 0; // scroll bars
    int32_t shows = 0; // scroll bars: the value label that shows the bar's position
    std::vector<std::string> items; // list and combo boxes
    std::string picture; // name of a picture the program draws
    std::string shortcut; // menu items and buttons, e.g. "Ctrl+C"; "Ctrl++|Ctrl+=": either key
    // Menu items: a key that reaches the command another way (Enter presses
    // the workbench's hidden OK button), shown beside the caption as its key.
    std::string keyText;
    std::string toolTip; // shown when the pointer rests on the control
    int32_t group = 0; // menu items with a submenu: the submenu's group number
    bool mousePress = false; // mouse presses become events
    bool mouseRelease = false; // mouse releases become events
    bool keyEvents = false; // key presses become events
    bool editEvents = false; // edit fields: the user's changes to the text, and Enter, become events
    bool noFocus = false; // buttons: a click leaves the keyboard focus where it is
    bool clearWhite = false; // pictures: white shows what lies beneath
    bool scrolls = false; // panels: the content scrolls when longer than the panel
    bool row = false; // a control of a panel's first row, repeated as the logic asks
};

struct WindowSpec {
    int32_t number = 0;
    std::string className; // "Tw" + number unless the catalogue says otherwise
    int32_t width = 0, height = 0;
    int32_t minWidth = 0, minHeight = 0; // size limits; 0 = none
    int32_t maxWidth = 0, maxHeight = 0;
    // A window that zooms and may be resized: the size that shows all its
    // pictures and tools, which the window keeps whole when zoomed; 0 = its size.
    int32_t contentWidth = 0, contentHeight = 0;
    std::string title; // the layout title, replaced when the window opens
    std::string accessibleName; // what assistive technology calls the window while it has no title
    bool clickEnds = false; // a click on the window itself ends its modal run
    bool statusLine = false; // the main window: a line at its foot for the program's advice
    bool zooms = false; // shown at the view's zoom (its controls, fonts and pictures scaled)
    // Zoomed only as far as it still fits the screen beside (or below) this window; 0 = none.
    int32_t zoomsBeside = 0;
    std::vector<ControlSpec> controls; // layout order = component order
};

struct WindowCatalogue {
    std::vector<WindowSpec> windows;
};

struct CatalogueParse {
    std::optional<WindowCatalogue> catalogue;
    std::string error; // "line N: ..." when parsing failed
};

CatalogueParse ParseWindowCatalogue(std::string_view text);

// The program's own catalogue (parsed once from the embedded resource).
const WindowCatalogue& ProgramCatalogue();

// The catalogue parsed, or, when the parse failed, its error (with the line)
// on stderr and the program stopped: the catalogue ships inside the program
// and is checked by the tests, so a broken one is a build fault, not a
// user's problem to recover from.
WindowCatalogue CatalogueOrStop(CatalogueParse parsed);

const WindowSpec* FindWindowSpec(const WindowCatalogue& catalogue, int32_t number);
// The control (or menu item) of that window with this tag; nothing when none.
const ControlSpec* FindControlSpec(const WindowSpec& window, int32_t tag);

} // namespace bandex
