#pragma once

#include <cstdint>

namespace bandex {

struct FacadeWindow;
struct WindowCatalogue;

// Creates window `number` from the catalogue and registers it; nothing for
// a number the catalogue does not know.
FacadeWindow* CreateWindow(int32_t number);

// The same from another catalogue (tests build windows of their own).
FacadeWindow* CreateWindowFrom(const WindowCatalogue& catalogue, int32_t number);

} // namespace bandex
