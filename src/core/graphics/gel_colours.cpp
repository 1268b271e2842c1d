/*
 * Draws a gel colour and a DNA colour from a stream of random values, then darkens each as needed
 * to reach its least contrast on white for display.
 */
#include "core/graphics/gel_colours.h"

#include "core/graphics/colour_contrast.h"

#include <cstdlib>

namespace bandex {

namespace {

// Holds 0..65535 in signed 16-bit form: 40000 becomes -25536, while 30000 stays as it is.
int32_t Stored(int32_t component) {
    return component > 32767 ? component - 65536 : component;
}

ColourTriple Readable(const ColourTriple& drawn, double ratio) {
    const Rgb shown = RgbFromTriple(drawn);
    // A colour that is already readable is returned as drawn; only a darkened one is converted and
    // stored again.
    if (ContrastOnWhite(shown) >= ratio) return drawn;
    const ColourTriple darker = TripleFromRgb(DarkenedToContrast(shown, ratio));
    return { Stored(darker.red), Stored(darker.green), Stored(darker.blue) };
}

} // namespace

GelColours DrawGelColours(const std::function<int32_t()>& draw) {
    int32_t c1 = 0, c2 = 0, c3 = 0;
    do {
        c1 = 2 * draw();
        c2 = 2 * draw();
        c3 = 2 * draw();
    } while (!(std::abs(c1 - c2) > 50000 || std::abs(c1 - c3) > 50000 || std::abs(c2 - c3) > 50000));
    GelColours colours;
    colours.gel = { Stored(c1), Stored(c2), Stored(c3) };
    const ColourTriple& g = colours.gel;
    // This extra draw picks which rotation of the gel colour the DNA colour takes.
    if (draw() < 16384)
        colours.dna = { g.blue, g.red, g.green };
    else
        colours.dna = { g.green, g.blue, g.red };
    draw(); // discarded: keeps the later draws of the run where they always were
    return colours;
}

GelColours ShownGelColours(const GelColours& drawn) {
    return { Readable(drawn.gel, kGelFrameContrast), Readable(drawn.dna, kDnaContrast) };
}

GelColours ChooseGelColours(const std::function<int32_t()>& draw) {
    return ShownGelColours(DrawGelColours(draw));
}

GelColours ChooseGelColours(LaggedGenerator& generator) {
    return ChooseGelColours([&generator] { return NextRandom(generator); });
}

} // namespace bandex
