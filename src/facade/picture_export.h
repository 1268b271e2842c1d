#pragma once

// Pictures a student can take away for a lab report: the live gel, a
// photograph with its ruler, the restriction map. Each can be copied to the
// clipboard, saved as PNG (at the screen's pixel ratio or a higher one) or
// SVG, and printed, from a context menu on the picture and by the shortcuts
// Ctrl+Shift+C, Ctrl+Shift+S and Ctrl+P of its window. The facade draws the
// picture again through the logic's own drawing, layer by layer (a control
// each), with a caption line beneath; it offers the commands only while the
// logic says there is a picture.

#include "core/types/shared_types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bandex {

// One control's picture: `draw` draws it with the primitives, as on the
// screen, onto whatever target is current (it starts with BeginImage).
struct PictureLayer {
    PictureLayer(int32_t number, std::function<void()> drawing, std::optional<Rect> place = std::nullopt)
        : control(number)
        , draw(std::move(drawing))
        , area(place) { }
    int32_t control = 0;
    std::function<void()> draw;
    // Where the layer lies in the window (window coordinates) when not in
    // its control's place: a table longer than the fields it stands for.
    std::optional<Rect> area;
};

struct PictureContent {
    std::vector<PictureLayer> layers; // bottom first; hidden controls are left out
    std::optional<Rect> crop; // the part of the window to take; nothing: all the layers
    std::string caption;
    std::string fileName; // proposed name without ending, e.g. "gel-3"
};

struct ExportablePicture {
    int32_t window = 0;
    int32_t control = 0; // the picture that offers the context menu
    std::function<bool()> present; // there is a picture to take away now
    std::function<PictureContent()> content;
};

// Replaces the pictures on offer (nothing: none); commands are attached to
// their windows as these are made.
void SetExportablePictures(std::vector<ExportablePicture> pictures);

// Enables or disables every picture command as its picture is there or not
// (the facade does so after every event; the logic may call it any time).
void RefreshPictureExports();

} // namespace bandex
