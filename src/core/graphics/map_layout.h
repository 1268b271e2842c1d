#pragma once

// The restriction map worked out in window coordinates of the map window,
// without drawing: the outline, the heading, a tick and a one-letter label
// per shown site, a size label per fragment and the table of sites per
// enzyme. DrawMapLayout (map_drawing.h) paints it.

#include "core/bench/molecule.h"
#include "core/graphics/canvas.h"
#include "core/graphics/map_settings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

// Geometry of the map window's picture, in window coordinates.
constexpr int32_t kMapCentreX = 210;
constexpr int32_t kMapCentreY = 200;
constexpr int32_t kMapRadius = 160;
constexpr Rect kMapCircleBox { 40, 50, 360, 370 }; // top, left, bottom, right
constexpr int32_t kMapLineLeft = 20;
constexpr int32_t kMapLineRight = 520;
constexpr int32_t kMapLineY = 250;
// The line that says what the map is: its left end and text bottom, at the
// picture's top left, clear of the outline and of the enzyme table.
constexpr PolyPoint kMapMoleculePen { 20, 26 };

// Whose map it is, and the captions of the heading (the caller may take
// them from the string table; these are its texts).
struct MapHeading {
    bool trial = false;
    std::string studentName; // empty: no name line
    int32_t studentNumber = 0;
    std::string trialCaption = "TRIAL SEQUENCE";
    std::string nameCaption = "Name";
    std::string numberCaption = "Number";
    std::string lengthCaption = "Sequence length";
    // What the map is, at its top left: "Circular molecule, 12345 bp"; empty: no such line.
    std::string moleculeLine {};
};

// A text drawn with its left end at pen.x and its bottom edge at pen.y.
struct MapText {
    PolyPoint pen;
    std::string text;
};

// A placed label: the rectangle it claims and its text.
struct MapLabel {
    Rect rect;
    MapText text;
};

struct MapLine {
    PolyPoint from;
    PolyPoint to;
};

struct MapLayout {
    bool circular = false;
    Rect circleBox {}; // the outline of a circular map
    MapLine axis {}; // the line of a linear map
    std::vector<MapText> headings;
    std::vector<MapLine> ticks; // one per shown site, in site table order
    std::vector<MapLabel> siteLabels; // one per shown site, in site table order
    std::vector<MapLabel> sizeLabels; // one per fragment, in fragment order
    std::vector<MapText> enzymeTable; // names, counts and the total
    MapResult result;
};

// Width in pixels of a text in the map window's font.
using MapTextWidth = std::function<int32_t(std::string_view)>;

// A fragment size as the map shows it: decimals 0 gives base pairs ("12346"),
// 1 and 2 give kilobase pairs with that many decimals and no leading zero
// ("12.3", ".5", "12.35", ".50"). A size half way between two texts is
// rounded up, whatever the size: 1250 and 1050 read "1.3" and "1.1".
std::string FragmentSizeText(int32_t basePairs, int32_t decimals);

// Lays out the map of the molecule with these settings. Chooses the origin
// as every drawing does (settings' apex enzyme and occurrence move on when
// advance origin is set, see SelectMapOrigin); the result carries the origin,
// the shown site count, the fragment sizes and the last four label
// rectangles.
//
// Each label is searched for from its usual place, one pixel per try, in its
// own direction (circular letters inwards, sizes outwards; linear letters
// upwards, sizes downwards) until it is clear of the last four labels as the
// map always did, and also of every earlier label, every tick and the
// outline, so no label is ever drawn over another or over a line.
//
// A linear map without a shown site has a single label of its whole length,
// centred under the middle of the line (x 270).
MapLayout LayOutMap(const Molecule& molecule, MapSettings& settings, const MapHeading& heading,
    const MapTextWidth& textWidth);

} // namespace bandex
