#pragma once

// The sizes window (757), opened from a photograph with "Sizes..." (Ctrl+M):
// the student types, or takes from the ruler, the distance of each band of
// the marker run on the gel and of the unknown bands, and reads the unknown
// bands' sizes off the standard curve drawn through the marker's bands. The
// window runs beside the photograph without a modal run; its events reach
// these commands through the dispatcher's table like every other event.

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

// Its buttons: "From ruler" takes the ruler's reading into the field being
// filled; "Close" closes the window.
void SizesWindowButton(int32_t control);
// A marker, a kind of curve, or a band put into the curve or left out.
void SizesWindowChoice(int32_t control);
// The student changed a distance: the sizes are read off the curve again.
void SizesFieldEdited(int32_t control);
// Enter in a distance: on to the next field.
void SizesFieldEntered(int32_t control);

// The curve and the table as a picture for a lab report.
ExportablePicture SizesPictureExport();

} // namespace bandex
