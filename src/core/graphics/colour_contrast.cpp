#include "core/graphics/colour_contrast.h"

#include <cmath>

namespace bandex {

namespace {

double LinearChannel(uint8_t byte) {
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Scaled(uint8_t byte, int32_t factor) {
    return static_cast<uint8_t>((byte * factor + 127) / 255);
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green)
        + 0.0722 * LinearChannel(colour.blue);
}

double ContrastOnWhite(Rgb colour) {
    return 1.05 / (RelativeLuminance(colour) + 0.05);
}

Rgb DarkenedToContrast(Rgb colour, double ratio) {
    // Factors in 255ths, from the colour itself down to black (21:1, enough
    // for any ratio asked for here).
    for (int32_t factor = 255; factor > 0; --factor) {
        const Rgb darker { Scaled(colour.red, factor), Scaled(colour.green, factor),
            Scaled(colour.blue, factor) };
        if (ContrastOnWhite(darker) >= ratio) return darker;
    }
    return Rgb {};
}

} // namespace bandex
