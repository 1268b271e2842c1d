#pragma once

// The main window's handlers: what each menu command, click and key on the
// workbench turns into, and the fine placing of the pipette and ruler.

namespace bandex {

// Installs the handlers as the facade's program hooks.
void InstallMainWindowHandlers();

// The main window's creation: menus as at start, the arrow cursor, start-up,
// and teacher mode at once when start-up asked for it.
void FormCreate();

// Picking up the pipette with the mouse, dragging it and dropping it over a
// slot or back on the bench.
void PipettePickUp();

// The key handler for fine positioning, installed with SetKeyCapture.
void PlacementKeyHandler();

// Sets SlotUnderTip and PipetteOffGel from the pipette's place.
void FindSlotUnderTip();

} // namespace bandex
