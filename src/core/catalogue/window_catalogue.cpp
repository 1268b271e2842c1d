/*
 * Parses a line-based text description of numbered windows and their controls into a
 * WindowCatalogue, and finds windows by number and controls by tag. Each line is tokenised, and
 * blank lines and lines whose first token starts with '#' are skipped. A "window" line starts a
 * new WindowSpec, and every other line becomes a control of the most recent window. A token
 * without '=' is a flag and a token with '=' is a key and value; any unknown word throws
 * ParseError, which ParseWindowCatalogue turns into a "line N: ..." error. ProgramCatalogue parses
 * the embedded resource once and stops the program if the parse fails.
 */
#include "core/catalogue/window_catalogue.h"

#include "embedded_resource.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>

namespace bandex {
namespace {

// Used only inside this file; ParseWindowCatalogue catches every ParseError and returns its text
// as an error instead of throwing.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a line into tokens; a double-quoted part keeps its blanks and
// understands \" and \\ escapes.
std::vector<std::string> Tokenise(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    bool inToken = false, inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // A backslash inside quotes takes the next character literally. A backslash that ends
            // the line is kept as itself, but the quote is still open, so the line then fails as
            // an unterminated quote.
            if (c == '\\' && i + 1 < line.size()) {
                current += line[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            // An opening quote counts as the start of a token, so "" yields an empty token, and
            // text="Save as" becomes the single token text=Save as.
            inQuotes = inToken = true;
        } else if (c == ' ' || c == '\t') {
            // inToken is false after the first blank, so a run of blanks or tabs yields no empty
            // tokens.
            if (inToken) tokens.push_back(std::move(current));
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inQuotes) throw ParseError("unterminated quote");
    if (inToken) tokens.push_back(std::move(current));
    return tokens;
}

int32_t ToInt(std::string_view text) {
    int32_t value = 0;
    // from_chars accepts a leading '-' but not '+' or blanks. An empty text or a value outside
    // int32_t sets ec. The end check rejects trailing characters, so "12px" fails.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw ParseError("'" + std::string(text) + "' is not a whole number");
    return value;
}

std::pair<int32_t, int32_t> ToPair(std::string_view text, char separator) {
    // Splits at the first separator, so "640x480" gives {640, 480}, while "1,2,3" fails because
    // ToInt("2,3") rejects the comma.
    auto cut = text.find(separator);
    if (cut == std::string_view::npos)
        throw ParseError("'" + std::string(text) + "' needs two numbers joined by '" + separator + "'");
    return { ToInt(text.substr(0, cut)), ToInt(text.substr(cut + 1)) };
}

const std::map<std::string_view, ControlKind>& KindNames() {
    // The keys are string literals, so the string_views stay valid for the whole run. Lookup is
    // case-sensitive: "Label" is unknown.
    static const std::map<std::string_view, ControlKind> names {
        { "label", ControlKind::Label },
        { "valuelabel", ControlKind::ValueLabel },
        { "edit", ControlKind::Edit },
        { "memo", ControlKind::Memo },
        { "button", ControlKind::Button },
        { "check", ControlKind::CheckBox },
        { "radio", ControlKind::RadioButton },
        { "list", ControlKind::ListBox },
        { "combo", ControlKind::ComboBox },
        { "scrollbar", ControlKind::ScrollBar },
        { "panel", ControlKind::Panel },
        { "picture", ControlKind::Picture },
        { "shape", ControlKind::Shape },
        { "paintbox", ControlKind::PaintBox },
        { "menu", ControlKind::Menu },
        { "item", ControlKind::MenuItem },
        { "subitem", ControlKind::SubMenuItem },
    };
    return names;
}

EndRole ToRole(std::string_view text) {
    if (text == "ok") return EndRole::Ok;
    if (text == "cancel") return EndRole::Cancel;
    if (text == "ends") return EndRole::EndsDialog;
    if (text == "none") return EndRole::None;
    throw ParseError("unknown role '" + std::string(text) + "'");
}

// An empty text gives one empty item, and "a||b" gives three items with an empty middle one. When
// cut is npos, cut - start is huge, but substr clamps it to the rest of the text.
std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        auto cut = text.find('|', start);
        items.emplace_back(text.substr(start, cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return items;
}

// Flags can only switch a field on, so a repeated flag changes nothing.
void ApplyFlag(ControlSpec& control, std::string_view flag) {
    if (flag == "hidden")
        control.hidden = true;
    else if (flag == "disabled")
        control.disabled = true;
    else if (flag == "password")
        control.password = true;
    else if (flag == "checked")
        control.checked = true;
    else if (flag == "bold")
        control.bold = true;
    else if (flag == "vertical")
        control.vertical = true;
    else if (flag == "wrap")
        control.wrap = true;
    else if (flag == "centred")
        control.centred = true;
    else if (flag == "press")
        control.mousePress = true;
    else if (flag == "release")
        control.mouseRelease = true;
    else if (flag == "clearwhite")
        control.clearWhite = true;
    else if (flag == "keys")
        control.keyEvents = true;
    else if (flag == "edits")
        control.editEvents = true;
    else if (flag == "nofocus")
        control.noFocus = true;
    else if (flag == "scrolls")
        control.scrolls = true;
    else if (flag == "row")
        control.row = true;
    else
        throw ParseError("unknown flag '" + std::string(flag) + "'");
}

// A later key overwrites an earlier one, so two text= keys on a line keep the last.
void ApplyKey(ControlSpec& control, std::string_view key, std::string_view value) {
    if (key == "tag")
        control.tag = ToInt(value);
    else if (key == "name")
        control.name = value;
    else if (key == "id")
        control.id = value;
    else if (key == "parent")
        control.parent = value;
    else if (key == "at")
        std::tie(control.left, control.top) = ToPair(value, ',');
    else if (key == "size")
        std::tie(control.width, control.height) = ToPair(value, 'x');
    else if (key == "text")
        control.text = value;
    else if (key == "role")
        control.role = ToRole(value);
    else if (key == "resid")
        control.resId = ToInt(value);
    else if (key == "value")
        control.value = ToInt(value);
    else if (key == "min")
        control.minimum = ToInt(value);
    else if (key == "max")
        control.maximum = ToInt(value);
    else if (key == "pos")
        control.position = ToInt(value);
    else if (key == "step")
        control.largeStep = ToInt(value);
    else if (key == "items")
        control.items = SplitItems(value);
    else if (key == "picture")
        control.picture = value;
    else if (key == "shortcut")
        control.shortcut = value;
    else if (key == "keytext")
        control.keyText = value;
    else if (key == "tip")
        control.toolTip = value;
    else if (key == "font")
        control.fontSize = ToInt(value);
    else if (key == "shows")
        control.shows = ToInt(value);
    else if (key == "group")
        control.group = ToInt(value);
    else if (key == "a11y")
        control.accessibleName = value;
    else
        throw ParseError("unknown key '" + std::string(key) + "'");
}

WindowSpec ParseWindowLine(const std::vector<std::string>& tokens) {
    // tokens[0] is "window". For window 7 the defaults are class "Tw7" and title "w7" unless
    // class= or title= replace them.
    if (tokens.size() < 2) throw ParseError("a window needs its number");
    WindowSpec window;
    window.number = ToInt(tokens[1]);
    window.className = "Tw" + std::to_string(window.number);
    window.title = "w" + std::to_string(window.number);
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        auto eq = token.find('=');
        // Window tokens without '=' are the three window flags; any other bare word is an error.
        if (eq == std::string_view::npos) {
            if (token == "clickends")
                window.clickEnds = true;
            else if (token == "statusline")
                window.statusLine = true;
            else if (token == "zooms")
                window.zooms = true;
            else
                throw ParseError("unknown window flag '" + std::string(token) + "'");
            continue;
        }
        auto key = token.substr(0, eq), value = token.substr(eq + 1);
        if (key == "class")
            window.className = value;
        else if (key == "size")
            std::tie(window.width, window.height) = ToPair(value, 'x');
        else if (key == "title")
            window.title = value;
        else if (key == "min")
            std::tie(window.minWidth, window.minHeight) = ToPair(value, 'x');
        else if (key == "max")
            std::tie(window.maxWidth, window.maxHeight) = ToPair(value, 'x');
        else if (key == "beside")
            window.zoomsBeside = ToInt(value);
        else if (key == "content")
            std::tie(window.contentWidth, window.contentHeight) = ToPair(value, 'x');
        else if (key == "a11y")
            window.accessibleName = value;
        else
            throw ParseError("unknown window key '" + std::string(key) + "'");
    }
    return window;
}

ControlSpec ParseControlLine(const std::vector<std::string>& tokens) {
    // The caller never passes an empty token list, so tokens[0] exists.
    auto kind = KindNames().find(tokens[0]);
    if (kind == KindNames().end()) throw ParseError("unknown control kind '" + tokens[0] + "'");
    ControlSpec control;
    control.kind = kind->second;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        auto eq = token.find('=');
        // The token is cut at its first '=', so text=a=b sets the text to "a=b".
        if (eq == std::string_view::npos)
            ApplyFlag(control, token);
        else
            ApplyKey(control, token.substr(0, eq), token.substr(eq + 1));
    }
    return control;
}

} // namespace

CatalogueParse ParseWindowCatalogue(std::string_view text) {
    WindowCatalogue catalogue;
    int lineNumber = 0;
    std::size_t start = 0;
    try {
        // The test uses <= so that a last line without '\n', or an empty text, is still parsed
        // once. After the last line, start becomes size + 1 and the loop ends. A text ending in
        // '\n' gives one final empty line, which is skipped.
        while (start <= text.size()) {
            auto end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            start = end == std::string_view::npos ? text.size() + 1 : end + 1;
            ++lineNumber;
            // Drops the '\r' of a CRLF line end before tokenising.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            auto tokens = Tokenise(line);
            // Only a first token that starts with '#' makes a comment; a '#' later on the line is
            // an ordinary character.
            if (tokens.empty() || tokens[0].starts_with('#')) continue;
            if (tokens[0] == "window") {
                auto window = ParseWindowLine(tokens);
                // A second description of the same window number is an error, found by a linear
                // search of the windows read so far.
                if (FindWindowSpec(catalogue, window.number))
                    throw ParseError("window " + std::to_string(window.number) + " is described twice");
                catalogue.windows.push_back(std::move(window));
                continue;
            }
            // A control line needs a window above it to belong to.
            if (catalogue.windows.empty()) throw ParseError("a control before the first window");
            catalogue.windows.back().controls.push_back(ParseControlLine(tokens));
        }
    } catch (const ParseError& error) {
        // lineNumber is 1-based and still holds the line that threw.
        return { std::nullopt, "line " + std::to_string(lineNumber) + ": " + error.what() };
    }
    return { std::move(catalogue), {} };
}

const WindowCatalogue& ProgramCatalogue() {
    // A function-local static, so the resource is parsed on the first call only, and its
    // initialisation is thread-safe. A broken catalogue aborts during that first call.
    static const WindowCatalogue catalogue
        = CatalogueOrStop(ParseWindowCatalogue(EmbeddedResource("windows/catalogue.txt")));
    return catalogue;
}

WindowCatalogue CatalogueOrStop(CatalogueParse parsed) {
    if (!parsed.catalogue) {
        // The message is flushed before abort, because abort runs no destructors or exit handlers
        // that would flush it.
        std::fprintf(stderr, "bandex: the window catalogue is broken: %s\n", parsed.error.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return std::move(*parsed.catalogue);
}

// Returns the first window with that number. The pointer is valid as long as the catalogue's
// vector is not changed.
const WindowSpec* FindWindowSpec(const WindowCatalogue& catalogue, int32_t number) {
    for (const auto& window : catalogue.windows)
        if (window.number == number) return &window;
    return nullptr;
}

// Controls without a tag= key have tag 0, so asking for tag 0 returns the first untagged control.
const ControlSpec* FindControlSpec(const WindowSpec& window, int32_t tag) {
    for (const auto& control : window.controls)
        if (control.tag == tag) return &control;
    return nullptr;
}

} // namespace bandex
