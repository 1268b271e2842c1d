#pragma once

// Filling the pipette: a digest of the DNA or of a stored fragment (Cut
// DNA), or a size marker.

namespace bandex {

void CutDnaCommand();
void SizeMarkersCommand();

} // namespace bandex
