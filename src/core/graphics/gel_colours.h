#pragma once

// The two colours of a gel: the frame lines in the gel colour, bands, loaded
// samples and the pipette in the DNA colour. Chosen anew for every gel poured.

#include "core/bench/lagged_generator.h"
#include "core/types/shared_types.h"

#include <cstdint>
#include <functional>

namespace bandex {

struct GelColours {
    ColourTriple gel;
    ColourTriple dna;
};

// The least contrast against white of what is drawn in each colour: the
// DNA colour marks 2-pixel bands, the gel colour one-pixel frame lines.
constexpr double kDnaContrast = 4.5;
constexpr double kGelFrameContrast = 3.0;

// The colours as drawn from the generator: three even components 0..65534
// until one pair differs by more than 50000 (components above 32767 held
// minus 65536); the DNA colour is a rotation of the gel colour chosen by one
// more draw; a last draw is discarded.
GelColours DrawGelColours(const std::function<int32_t()>& draw);

// The colours shown: those drawn, each darkened where needed (keeping its
// hue) to its least contrast against white. Takes the same draws as
// DrawGelColours, so every later draw of the run stays where it was.
GelColours ShownGelColours(const GelColours& drawn);
GelColours ChooseGelColours(const std::function<int32_t()>& draw);
GelColours ChooseGelColours(LaggedGenerator& generator);

} // namespace bandex
