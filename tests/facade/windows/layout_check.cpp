/*
 * Fills a built window's controls with the longest texts the logic writes into them at run time,
 * then checks the window's layout. Each placed control must lie inside the client area scaled by
 * the window's zoom, and inside its parent panel. Each caption must fit its control at that
 * control's own font. Outside the main window, no two visible controls that are not nested may
 * overlap. FillRuntimeSamples has to run before CheckLayout, because the caption checks measure
 * whatever text the labels and buttons hold at that moment. Every problem found is returned as its
 * own line instead of stopping at the first.
 */
#include "layout_check.h"

#include "core/catalogue/window_catalogue.h"
#include "core/graphics/zoom_steps.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"
#include "facade/window_registry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace bandex::test_support {
namespace {

// A text the logic writes into a control at run time: a literal, or the
// indexed string (group, index) when the literal is empty.
struct RuntimeText {
    int32_t window;
    int32_t control;
    // A group of 0 marks a literal entry: SampleText then ignores index and uses literal, as the
    // Sizes and GelInfo rows do.
    int32_t group;
    int32_t index;
    const char* literal;
};

// The longest sample name (20 characters) and enzyme label of a gel track.
constexpr const char* kLongDnaName = "Fragment of gel 12 b";
constexpr const char* kLongEnzymeLabel = " HindIII BamHI (P)";

// The longest of each control's run-time texts.
constexpr RuntimeText kRuntimeTexts[] = {
    { window::kControlMode, 4, 300, 1, "" },
    { window::kPasswordDialog, 11, 301, 1, "" },
    { window::kPasswordDialog, 12, 301, 2, "" },
    { window::kConfirmSetupChanges, 40, 320, 1, "" },
    { window::kConfirmSetupNoChanges, 11, 320, 2, "" },
    { window::kSetupFinished, 11, 325, 1, "" },
    { window::kSetupFinished, 12, 325, 2, "" },
    { window::kParameters, 14, 330, 5, "" },
    { window::kParameters, 15, 330, 6, "" },
    { window::kParameters, 17, 330, 7, "" },
    { window::kParameters, 18, 330, 8, "" },
    { window::kParameters, 20, 330, 9, "" },
    { window::kParameters, 21, 330, 10, "" },
    { window::kParameters, 23, 330, 11, "" },
    { window::kParameters, 24, 330, 12, "" },
    { window::kParameters, 26, 330, 13, "" },
    { window::kParameters, 27, 330, 14, "" },
    { window::kSavedFileOpened, 3, 0, 0, "Bartholomew Featherstonehaugh" },
    { window::kSavedFileOpened, 4, 0, 0, "9999" },
    { window::kTrialOrUnknown, 21, message::kGroup, message::kStartWithTrial, "" },
    { window::kFirstPour, 2, message::kGroup, message::kPourOrCheckAnswers, "" },
    { window::kGelInfo, 52, 0, 0, "Bartholomew Featherstonehaugh" },
    { window::kGelInfo, 54, 0, 0, "9999" },
    { window::kGelInfo, 81, 0, 0, "99" },
    { window::kStudentNumber, 7, 0, 0, "9999" },
    { window::kSizes, control::sizes::kNote, 0, 0,
        "Straight line through 7 marker bands, r² = 0.999.  1 more measured, left out of the curve.  * "
        "Beyond "
        "the marker bands: extrapolated, less reliable." },
    { window::kSizes, control::sizes::kFirstMarkerSize, 0, 0, "23700 bp †" },
    { window::kSizes, control::sizes::kFirstUnknownLane, 0, 0, "7" },
    { window::kSizes, control::sizes::kFirstUnknownBand, 0, 0, "599" },
    { window::kSizes, control::sizes::kFirstUnknownSize, 0, 0, "1000000000 *" },
};

// Resolves a sample to its text. Group 0 takes the UTF-8 literal. Any other group is looked up as
// (group, index) in the program's string table through FetchIndexedString, passing a null last
// argument.
QString SampleText(const RuntimeText& sample) {
    if (sample.group == 0) return QString::fromUtf8(sample.literal);
    return QString::fromStdString(FetchIndexedString(Strings(), sample.group, sample.index, nullptr));
}

// Builds the prefix of every problem line from the window number, the control number and the
// component's name in parentheses, e.g. "window 5, control 12 (name)".
std::string Name(const FacadeWindow& window, const Component& component) {
    return "window " + std::to_string(window.number) + ", control " + std::to_string(component.number) + " ("
        + component.name + ")";
}

// Removes every ampersand, Qt's mnemonic marker in button captions, so the width measured is that
// of the drawn text. The string is taken by value, so the caller's text is left unchanged.
QString Plain(QString text) {
    return text.remove('&');
}

// Why the caption does not fit, or an empty text when it does.
std::string CaptionProblem(QWidget* widget) {
    // Measures with the widget's own font, so a control given a larger font is judged by that font
    // and not by the window's.
    QFontMetrics metrics(widget->font());
    QSize size = widget->size();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        // A wrapping label is judged by height only: heightForWidth gives the height its text
        // takes when wrapped at the label's current width.
        if (label->wordWrap()) {
            int needed = label->heightForWidth(size.width());
            if (needed > size.height())
                return "wrapped text needs " + std::to_string(needed) + " px of height, has "
                    + std::to_string(size.height());
            return {};
        }
        // The ink of the text must fit; the advance of a last glyph may overhang harmlessly.
        QRect ink = metrics.boundingRect(label->text());
        // Takes the larger of the ink's right edge plus one and the advance less 2 px of allowed
        // overhang, then adds the margin on both sides. E.g. ink right edge 99, advance 104 and
        // margin 2 give max(100, 102) + 4 = 106 px.
        int needed
            = std::max(ink.right() + 1, metrics.horizontalAdvance(label->text()) - 2) + 2 * label->margin();
        if (needed > size.width())
            return "text needs " + std::to_string(needed) + " px of width, has "
                + std::to_string(size.width());
        // A single-line label also needs one full line height of its font.
        if (metrics.height() > size.height())
            return "text needs " + std::to_string(metrics.height()) + " px of height, has "
                + std::to_string(size.height());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // A push button needs 16 px beyond its caption's advance, e.g. a 60 px caption needs a 76
        // px wide button. It also needs 8 px beyond the font's line height in height.
        int needed = metrics.horizontalAdvance(Plain(button->text())) + 16;
        if (needed > size.width())
            return "caption needs " + std::to_string(needed) + " px of width, has "
                + std::to_string(size.width());
        if (metrics.height() + 8 > size.height()) return "button too low for its caption";
        return {};
    }
    // Check boxes and radio buttons are judged by their size hint, which covers the indicator as
    // well as the text, in both width and height.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        QSize needed = widget->sizeHint();
        if (needed.width() > size.width() || needed.height() > size.height())
            return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height())
                + ", has " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        return {};
    }
    // An edit field is checked for height only: the font's line height plus 6 px.
    if (qobject_cast<QLineEdit*>(widget)) {
        if (metrics.height() + 6 > size.height()) return "edit field too low for its text";
    }
    // Any other kind of widget, and an edit field that is tall enough, yields no problem.
    return {};
}

// Walks from the widget up through its parents, stopping before client, and reports whether the
// member test holds for any of them. With isHidden, this tells whether the widget or a panel it
// sits in was hidden explicitly, even while the window itself is not shown. If client is not an
// ancestor, the walk runs up to the top-level widget.
bool Explicitly(QWidget* widget, QWidget* client, bool (QWidget::*test)() const) {
    for (QWidget* w = widget; w && w != client; w = w->parentWidget())
        if ((w->*test)()) return true;
    return false;
}

} // namespace

// Entries for other windows are skipped. An entry whose control is missing, or is neither a QLabel
// nor a QAbstractButton, is passed over silently. Labels are tried first, then any abstract
// button, so check boxes and radio buttons take their text the same way push buttons do.
void FillRuntimeSamples(FacadeWindow& window) {
    for (const auto& sample : kRuntimeTexts) {
        if (sample.window != window.number) continue;
        Component* component = window.findControl(sample.control);
        QWidget* widget = component ? component->widget() : nullptr;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(SampleText(sample));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(SampleText(sample));
    }
    // Every track row of the gel information holds the longest name and label.
    if (window.number == 768)
        for (int32_t track = 1; track <= 7; ++track)
            for (int32_t column : { 20, 30 })
                if (Component* component = window.findControl(column + track))
                    if (auto* label = qobject_cast<QLabel*>(component->widget()))
                        label->setText(QString::fromUtf8(column == 20 ? kLongDnaName : kLongEnzymeLabel));
}

// Stops with a single line when the window is missing from the catalogue. Otherwise it checks each
// control in turn, then checks every pair of visible controls unless the window is the main one.
std::vector<std::string> CheckLayout(FacadeWindow& window) {
    std::vector<std::string> problems;
    const WindowSpec* design = FindWindowSpec(ProgramCatalogue(), window.number);
    if (!design) return { "window " + std::to_string(window.number) + " is not in the catalogue" };
    // At the window's zoom, its client area is that much larger.
    QRect client(0, 0, Zoomed(design->width, window.zoom), Zoomed(design->height, window.zoom));
    // Positions are measured relative to the widget that holds the controls: the central widget
    // for a QMainWindow, otherwise the window widget itself.
    QWidget* clientWidget = window.widget;
    if (auto* main = qobject_cast<QMainWindow*>(window.widget.data())) clientWidget = main->centralWidget();

    // Pairs a control with its rectangle in client coordinates, kept for the overlap pass so
    // positions are mapped only once.
    struct Placed {
        Component* component;
        QRect rect;
    };
    std::vector<Placed> visible;
    for (auto& component : window.components) {
        QWidget* widget = component.widget();
        // Controls without a widget, and menu items, take no place on the client area and are
        // skipped.
        if (!widget || component.isMenuItem()) continue;
        // Maps the widget's top left to client coordinates through every panel between them,
        // keeping the widget's own size.
        QRect rect(widget->mapTo(clientWidget, QPoint(0, 0)), widget->size());
        // Controls placed far outside on purpose (fields that only take keys) are not laid out.
        if (!rect.intersects(client)) continue;
        // A control that meets the client area but is not wholly inside it is cut off. E.g. in a
        // 300 px wide client, a 100 px control at x 250 reaches x 350 and is reported.
        if (!client.contains(rect))
            problems.push_back(Name(window, component) + " is cut off by the window's edge");
        // Applies only to controls nested in a panel below the client widget. geometry is in the
        // parent's coordinates, so it is compared with the parent's own rectangle starting at 0,0.
        if (QWidget* parent = widget->parentWidget(); parent && parent != clientWidget
            && !QRect(QPoint(0, 0), parent->size()).contains(widget->geometry()))
            problems.push_back(Name(window, component) + " is cut off by its panel");
        if (auto problem = CaptionProblem(widget); !problem.empty())
            problems.push_back(Name(window, component) + ": " + problem);
        // Only controls that are not hidden explicitly, and that sit in no explicitly hidden panel
        // up to the client, enter the overlap check.
        if (!Explicitly(widget, clientWidget, &QWidget::isHidden)) visible.push_back({ &component, rect });
    }
    // The workbench's pictures are meant to lie over its bench picture.
    if (window.isMain) return problems;
    // Each unordered pair is compared once, so n visible controls make n(n-1)/2 comparisons, e.g.
    // 10 controls make 45.
    for (std::size_t i = 0; i < visible.size(); ++i)
        for (std::size_t j = i + 1; j < visible.size(); ++j) {
            QWidget* a = visible[i].component->widget();
            QWidget* b = visible[j].component->widget();
            // A panel and a control inside it always overlap, so pairs where one contains the
            // other are skipped.
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (visible[i].rect.intersects(visible[j].rect))
                problems.push_back(
                    Name(window, *visible[i].component) + " overlaps " + Name(window, *visible[j].component));
        }
    return problems;
}

} // namespace bandex::test_support
