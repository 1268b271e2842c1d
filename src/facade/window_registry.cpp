/*
 * Looks up windows and their components by linear search over vectors kept in creation and layout
 * order. WindowRegistry is a function-local singleton that owns each FacadeWindow through a
 * unique_ptr. The raw pointer that add returns stays usable until release erases that window.
 */
#include "facade/window_registry.h"

#include <algorithm>

namespace bandex {

Component* FacadeWindow::findControl(int32_t control) {
    // Components whose object has been destroyed are skipped, and a menu item with the same number
    // never matches.
    for (auto& component : components)
        if (component.object && component.number == control && !component.isMenuItem()) return &component;
    return nullptr;
}

Component* FacadeWindow::findByWidget(const QObject* object) {
    for (auto& component : components)
        if (component.object == object) return &component;
    return nullptr;
}

int FacadeWindow::indexOf(const Component* component) const {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (&components[i] == component) return static_cast<int>(i);
    return -1;
}

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

FacadeWindow* WindowRegistry::find(int32_t number) {
    // A window whose widget is already gone counts as absent.
    for (auto& window : m_windows)
        if (window->number == number && window->widget) return window.get();
    return nullptr;
}

FacadeWindow* WindowRegistry::findByWidget(const QWidget* widget) {
    for (auto& window : m_windows)
        if (window->widget == widget) return window.get();
    return nullptr;
}

FacadeWindow* WindowRegistry::add(std::unique_ptr<FacadeWindow> window) {
    m_windows.push_back(std::move(window));
    return m_windows.back().get();
}

void WindowRegistry::release(FacadeWindow* window) {
    auto it = std::find_if(m_windows.begin(), m_windows.end(), [&](auto& w) { return w.get() == window; });
    if (it == m_windows.end()) return;
    if ((*it)->widget) {
        (*it)->widget->hide();
        (*it)->widget->deleteLater();
    }
    // Erasing destroys the FacadeWindow at once, leaving any held pointer to it dangling. The
    // widget itself goes later, through the event loop.
    m_windows.erase(it);
}

FacadeWindow* WindowRegistry::mainWindow() {
    for (auto& window : m_windows)
        if (window->isMain && window->widget) return window.get();
    return nullptr;
}

} // namespace bandex
