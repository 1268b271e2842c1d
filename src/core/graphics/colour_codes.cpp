/*
 * Maps the eight colour codes to bytes and converts between bytes and 16-bit colour components: a
 * byte times 256 one way, a component divided by 256 the other.
 */
#include "core/graphics/colour_codes.h"

namespace bandex {

std::optional<Rgb> ColourFromCode(int32_t code) {
    switch (code) {
    case 30:
        return Rgb { 255, 255, 255 };
    case 33:
        return Rgb { 0, 0, 0 };
    case 69:
        return Rgb { 255, 255, 0 };
    case 137:
        return Rgb { 128, 0, 128 };
    case 205:
        return Rgb { 255, 0, 0 };
    case 273:
        return Rgb { 0, 255, 255 };
    case 341:
        return Rgb { 0, 128, 0 };
    case 409:
        return Rgb { 0, 0, 255 };
    default:
        return std::nullopt;
    }
}

ColourTriple TripleFromRgb(Rgb colour) {
    return { colour.red * 256, colour.green * 256, colour.blue * 256 };
}

namespace {
uint8_t ByteFromComponent(int32_t c) {
    // A component of 70000 would give 273, so it is capped at 255.
    if (c >= 0) return static_cast<uint8_t>(c / 256 > 255 ? 255 : c / 256);
    // A negative component is read as 65536 plus it: -1 gives 255 and -257 (65279) gives 254;
    // below -65536 the byte stops at 0.
    int32_t byte = 255 - ((-(c + 1)) / 256);
    return static_cast<uint8_t>(byte < 0 ? 0 : byte);
}
} // namespace

Rgb RgbFromTriple(const ColourTriple& triple) {
    return { ByteFromComponent(triple.red), ByteFromComponent(triple.green), ByteFromComponent(triple.blue) };
}

} // namespace bandex
