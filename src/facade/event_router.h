#pragma once

namespace bandex {

struct FacadeWindow;
struct Component;
struct EventSender;

// Connects a new window's controls to the facade: buttons end modal runs or
// report clicks, menu items and press-reporting controls become events, and
// the key-entry fields hand their keys to the logic.
void InstallEventRouting(FacadeWindow& window);

// The same for one component added later (a clone).
void RouteComponent(FacadeWindow& window, Component& component);

// The sender record of a component of a window.
EventSender SenderOf(const FacadeWindow& window, const Component& component);

// The virtual key code of a Qt key (arrows 37 to 40, digits 48 to 57, ...).
int VirtualKeyOf(int qtKey);

} // namespace bandex
