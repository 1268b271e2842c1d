#include "core/sizes/ruler_reading.h"

#include "core/graphics/photo_drawing.h"

namespace bandex {

double PixelsToRulerUnits(int32_t pixels) {
    return static_cast<double>(pixels) / kRulerUnit;
}

double RulerReading(int32_t rulerLeft) {
    // Distance 0 is where a band that never left its slot is drawn; that
    // edge is the same for every track of every photograph.
    const int32_t slotEdge = PhotoBandRect(4, 1, 0).left;
    return PixelsToRulerUnits(rulerLeft - slotEdge);
}

} // namespace bandex
