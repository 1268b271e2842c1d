#pragma once

// The photographs: taking one, showing one again, putting it away, throwing
// it out, and the ruler over it.

#include <cstdint>

namespace bandex {

// The ruler picked up on the photograph: it follows the mouse until let go.
void DragRuler();

void TakePhoto();
void RetrievePhoto();
void PutAwayPhoto();
void ThrowOutPhoto();
// Arrow keys move the ruler over the photograph by one pixel.
void RulerKey(int32_t code);

} // namespace bandex
