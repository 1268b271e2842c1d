#pragma once

// The View menu: the zoom of the workbench, the photograph with its ruler,
// the sizes window and the map, from actual size to three times it, kept
// for the next start. The facade shows the windows at the zoom; the logic
// goes on working in their own pixels.

namespace bandex {

// What the View menu remembers while the program runs: whether the student
// was told that the zoom could not be kept (told once a run).
struct ViewZoomState {
    bool notKeptSaid = false;
};
ViewZoomState& CurrentViewZoom();

void ZoomIn();
void ZoomOut();
void ActualSize();

// At start: the zoom kept by the last run (actual size when none was kept,
// or when what was kept is not one of the steps).
void ApplyKeptZoom();

} // namespace bandex
