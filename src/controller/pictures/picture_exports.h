#pragma once

// The pictures a student can copy, save and print for a lab report: the gel
// on the bench, the photograph shown with its ruler, the restriction map.

namespace bandex {

// Offers the three pictures to the facade (called with the main window's handlers).
void InstallPictureExports();

} // namespace bandex
