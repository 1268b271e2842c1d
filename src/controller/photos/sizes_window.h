#pragma once

// The sizes window (757), opened from a photograph with "Sizes..." (Ctrl+M):
// the student types, or takes from the ruler, the distance of each band of
// the marker run on the gel and of the unknown bands, and reads the unknown
// bands' sizes off the standard curve drawn through the marker's bands. The
// window runs beside the photograph without a modal run; its events come to
// it directly, not through the dispatcher.

#include "facade/facade.h"
#include "facade/picture_export.h"

namespace bandex {

// "Sizes..." on the photograph window: opens the window for the photograph
// shown (or brings it to the front). Nothing when the set-up does not offer it.
void OpenSizesWindow();

// Closes the window; what was typed stays with its photograph.
void CloseSizesWindow();

// Shows or hides "Sizes..." on the photograph window as the set-up says.
void OfferSizesOnPhotograph();

// Sends the sizes window's clicks, edits and closing to it; every other
// event goes on to the handler it had.
void AddSizesWindowHandlers(ProgramHooks& hooks);

// The curve and the table as a picture for a lab report.
ExportablePicture SizesPictureExport();

} // namespace bandex
