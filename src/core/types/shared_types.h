#pragma once

// Plain records exchanged between the logic and the facade.

#include "core/numbers/codes.h"

#include <cstdint>

namespace bandex {

// Window coordinates, x to the right and y downwards; all edges inclusive.
struct Rect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int32_t h = 0;
    int32_t v = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A colour as three 16-bit components (byte x 256), each held in an int32;
// a component above 32767 may arrive as a negative number.
struct ColourTriple {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    friend bool operator==(const ColourTriple&, const ColourTriple&) = default;
};

// How a number travels through the facade's shared fields and bindings.
enum NumberKind : int32_t {
    kShortKind = 2,
    kLongKind = 3,
    kRealKind = 5,
    kTextKind = -255, // any negative kind is text
    kSkipKind = 11,
};

enum class MessageIcon { Information, Error, Warning };

// Who sent an event: filled by the facade, read by the event capture.
struct EventSender {
    int32_t number = 0; // the sender's number (Tag)
    int32_t ownerWindow = 0; // the window that holds it
    bool isWindow = false;
    bool isMenuItem = false;
    int32_t menuGroup = 0; // menu items: the group of the menu that holds them
    int32_t menuPosition = 0; // menu items: 1-based position, separators counted
    const char* name = ""; // the control's own name, e.g. "Pouragel1"
};

} // namespace bandex
