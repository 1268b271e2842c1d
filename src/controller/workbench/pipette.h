#pragma once

// The pipette on the bench: picking it up with the mouse, placing it over a
// slot with the keys, and throwing out what it holds.

#include <cstdint>

namespace bandex {

// Picking up the pipette with the mouse, dragging it and dropping it over a
// slot or back on the bench.
void PipettePickUp();
// Sets SlotUnderTip and PipetteOffGel from the pipette's place.
void FindSlotUnderTip();
// A typed key places the pipette: a track's number puts its tip over that
// slot, an arrow key moves it by one pixel.
void PipetteKey(int32_t code);
// Only the bench picture takes the presses that pick up the pipette or the
// cutter: one dropped beside it is put back wholly onto it.
void KeepOnBench(int32_t control);
// Empties the pipette off the gel.
void ThrowOutDnaCommand();
// Workbench, Pick gel slot: says how a slot is picked (with the pipette).
void PickGelSlotCommand();

} // namespace bandex
