#pragma once

// What a student types into the sizes window for one photograph: the marker
// run on the gel, the distance measured for each of its bands, the distances
// of the unknown bands and the kind of curve; and what follows from it: the
// standard curve and the size of each unknown band. The program never fills
// in a distance it was not given.

#include "core/bench/enzymes.h"
#include "core/sizes/standard_curve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

constexpr int32_t kUnknownBandRows = 10;
// Distances are measured with the ruler, 14 units long.
constexpr double kLongestDistance = 14.0;

struct SizesSheet {
    int32_t marker = 1; // 1..3, the markers of the Size markers dialog
    CurveKind curve = CurveKind::StraightLine;
    // As typed, for each marker (its bands in order), so that choosing
    // another marker and back loses nothing.
    std::array<std::array<std::string, kMarkerSizeRoom>, kMarkerCount> markerDistances;
    std::array<std::string, kUnknownBandRows> unknownDistances;
    friend bool operator==(const SizesSheet&, const SizesSheet&) = default;
};

enum class DistanceState {
    Empty, // nothing typed: not measured
    Valid,
    NotANumber,
    OutOfRange, // below 0 or beyond the ruler
};

struct DistanceEntry {
    DistanceState state = DistanceState::Empty;
    double value = 0.0;
};

// A typed distance: blanks around it are ignored, and a decimal comma
// counts as a decimal point.
DistanceEntry ReadDistance(std::string_view text);

// The distance as the sheet shows it: two decimals ("4.20").
std::string DistanceText(double distance);

// The first typed distance that is not a distance, if any.
struct EntryProblem {
    bool markerRow = true; // else an unknown band's row
    int32_t row = 0; // from 1
    DistanceState state = DistanceState::NotANumber;
    std::string text; // as typed
};

struct SizesResult {
    int32_t markerBandsMeasured = 0;
    std::vector<MarkerPoint> markerPoints; // every band measured, in the marker's order
    std::optional<StandardCurve> curve; // nothing until two bands at different distances are measured
    bool sizesFall = true; // the measured marker bands' sizes fall with distance
    std::optional<EntryProblem> problem;
    // For each unknown row: its distance, and the size read off the curve.
    std::array<std::optional<double>, kUnknownBandRows> unknownDistances {};
    std::array<std::optional<SizeReading>, kUnknownBandRows> readings {};
};

// The marker chosen by the sheet, and the distances typed for its bands.
const Marker& SheetMarker(const SizesSheet& sheet);
std::array<std::string, kMarkerSizeRoom>& MarkerDistances(SizesSheet& sheet);
const std::array<std::string, kMarkerSizeRoom>& MarkerDistances(const SizesSheet& sheet);

SizesResult WorkOutSizes(const SizesSheet& sheet);

// A size as the sheet shows it: whole base pairs.
std::string SizeText(double size);

} // namespace bandex
