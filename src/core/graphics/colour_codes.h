#pragma once

#include "core/types/shared_types.h"

#include <cstdint>
#include <optional>

namespace bandex {

// Red, green and blue bytes of a colour.
struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The eight colour codes (30 white, 33 black, 69 yellow, 137 magenta,
// 205 red, 273 cyan, 341 green, 409 blue); nothing for any other code.
std::optional<Rgb> ColourFromCode(int32_t code);

// Each byte times 256.
ColourTriple TripleFromRgb(Rgb colour);

// Each 16-bit component back to a byte; a negative component stands for a
// value above 32767.
Rgb RgbFromTriple(const ColourTriple& triple);

} // namespace bandex
