// What assistive technology finds in every window of the catalogue: a name
// for the window and for every control and menu entry, and a keyboard focus
// order that stays inside the window and reaches the buttons last, from the
// top left.

#include "facade/window_registry.h"
#include "support/test_application.h"

#include <QAccessible>
#include <QPushButton>
#include <algorithm>

namespace bandex::test_support {
namespace {

// Entries that need no name: separators, and labels that show no text (an
// empty label has nothing to say; a label is called by what it shows).
bool NeedsNoName(QAccessibleInterface* node) {
    const QAccessible::Role role = node->role();
    return role == QAccessible::Separator
        || (role == QAccessible::StaticText && node->text(QAccessible::Name).isEmpty()
            && node->text(QAccessible::Value).isEmpty());
}

std::string Describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    return "role " + std::to_string(node->role()) + " "
        + (object ? object->metaObject()->className() + std::string(" ") + object->objectName().toStdString()
                  : std::string("(no object)"));
}

// Qt's own parts of a scrolling text or list (its viewport and scroll bars)
// are the same in every Qt program and are read out by their role.
bool QtsOwnPart(QAccessibleInterface* node) {
    QObject* object = node->object();
    return object && object->objectName().startsWith("qt_scrollarea");
}

void CollectNameless(
    QAccessibleInterface* node, const std::string& path, std::vector<std::string>& nameless) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || QtsOwnPart(child)) continue;
        const std::string where = path + " > " + Describe(child);
        if (child->text(QAccessible::Name).trimmed().isEmpty() && !NeedsNoName(child))
            nameless.push_back(where);
        CollectNameless(child, where, nameless);
    }
}

std::vector<std::string> NamelessIn(QWidget* window) {
    std::vector<std::string> nameless;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return { "no accessible interface" };
    if (root->text(QAccessible::Name).trimmed().isEmpty()) nameless.push_back("the window itself");
    CollectNameless(root, "window", nameless);
    return nameless;
}

class WindowAccessibility : public FacadeTest { };

TEST_F(WindowAccessibility, EveryWindowControlAndMenuEntryHasAName) {
    for (const auto& design : ProgramCatalogue().windows) {
        SCOPED_TRACE("window " + std::to_string(design.number));
        OpenWindow(design.number, kOpenHidden);
        FacadeWindow* window = WindowRegistry::instance().find(design.number);
        ASSERT_NE(window, nullptr);
        for (const auto& problem : NamelessIn(window->widget)) ADD_FAILURE() << "nameless: " << problem;
        if (!window->isMain) CloseWindow(design.number);
        ProcessEvents();
    }
}

TEST_F(WindowAccessibility, AWindowWithATitleIsCalledByIt) {
    OpenWindow(window::kRunGel, kOpenHidden);
    QWidget* dialog = WindowRegistry::instance().find(window::kRunGel)->widget;
    dialog->setWindowTitle("Run gel 4");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), "Run gel 4");
    dialog->setWindowTitle("");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), "Run the gel");
    CloseWindow(window::kRunGel);
}

TEST_F(WindowAccessibility, PicturesAreGraphicsThatCarryADescription) {
    QWidget* bench = Control(window::kMain, control::main_window::kBenchPicture);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bench);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Graphic);
    SetControlDescription(window::kMain, control::main_window::kBenchPicture, "No gel on the bench.");
    EXPECT_EQ(node->text(QAccessible::Description), "No gel on the bench.");
    SetControlDescription(window::kMain, 4242, "nothing there"); // no such control: nothing happens
}

// Tab goes through the fields in layout order and then the buttons from the
// top left.
TEST_F(WindowAccessibility, TabStaysInsideEachDialogAndEndsWithItsButtons) {
    for (const auto& design : ProgramCatalogue().windows) {
        if (design.number == window::kMain) continue;
        SCOPED_TRACE("window " + std::to_string(design.number));
        OpenWindow(design.number, kOpenHidden);
        FacadeWindow* window = WindowRegistry::instance().find(design.number);
        ASSERT_NE(window, nullptr);
        std::vector<QWidget*> chain;
        for (QWidget* w = window->widget->nextInFocusChain(); w && w != window->widget;
             w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && window->findByWidget(w))
                chain.push_back(w);
        // Tab goes round: read the round from its first field, or from the top left button.
        auto place = [&](QWidget* w) {
            const QPoint at = w->mapTo(window->widget, QPoint(0, 0));
            return std::pair(at.y(), at.x());
        };
        auto isButton = [](QWidget* w) { return qobject_cast<QPushButton*>(w) != nullptr; };
        auto start = std::find_if_not(chain.begin(), chain.end(), isButton);
        if (start == chain.end())
            start = std::min_element(
                chain.begin(), chain.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
        std::rotate(chain.begin(), start, chain.end());
        bool buttonsBegun = false;
        QPoint lastButton(-1, -1);
        for (QWidget* w : chain) {
            const QPoint at = w->mapTo(window->widget, QPoint(0, 0));
            const bool button = qobject_cast<QPushButton*>(w) != nullptr;
            EXPECT_FALSE(buttonsBegun && !button) << w->objectName().toStdString() << " after the buttons";
            if (button) {
                EXPECT_TRUE(std::pair(at.y(), at.x()) > std::pair(lastButton.y(), lastButton.x()))
                    << w->objectName().toStdString() << " out of reading order";
                lastButton = at;
            }
            buttonsBegun = buttonsBegun || button;
        }
        CloseWindow(design.number);
        ProcessEvents();
    }
}

} // namespace
} // namespace bandex::test_support
