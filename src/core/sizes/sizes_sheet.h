#pragma once

// What a student types into the sizes window for one photograph: the marker
// run on the gel, the distance measured for each of its bands and which of
// them the curve goes through, the distances of the photograph's other bands
// (one row per band on the gel, lane by lane) and the kind of curve; and what
// follows from it: the standard curve and the size of each band. The program
// never fills in a distance it was not given.

#include "core/bench/enzymes.h"
#include "core/graphics/photo_store.h"
#include "core/sizes/standard_curve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

// Distances are measured with the ruler, 14 units long.
constexpr double kLongestDistance = 14.0;

// A band of the photograph to be measured: its lane (track, from 1), its
// place in the lane (from 1, as the live gel ordered them) and what was typed.
struct UnknownBand {
    int32_t lane = 0;
    int32_t band = 0;
    std::string distance;
    friend bool operator==(const UnknownBand&, const UnknownBand&) = default;
};

struct SizesSheet {
    int32_t marker = 1; // 1..3, the markers of the Size markers dialog
    CurveKind curve = CurveKind::StraightLine;
    // As typed, for each marker (its bands in order), so that choosing
    // another marker and back loses nothing.
    std::array<std::array<std::string, kMarkerSizeRoom>, kMarkerCount> markerDistances;
    // Whether each band goes through the curve, as the student ticked it;
    // nothing: as the band runs (BandFollowsLogLaw).
    std::array<std::array<std::optional<bool>, kMarkerSizeRoom>, kMarkerCount> markerInCurve;
    std::vector<UnknownBand> unknownBands;
    friend bool operator==(const SizesSheet&, const SizesSheet&) = default;
};

// A sheet with a row for every band the photograph shows on the gel, lane
// by lane, nothing typed.
SizesSheet SizesSheetFor(const Photo& photo);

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
    int32_t markerBandsMeasured = 0; // every band with a distance, in the curve or not
    std::vector<MarkerPoint> markerPoints; // the bands measured that the curve goes through, in order
    std::vector<MarkerPoint> leftOutPoints; // the bands measured and left out of the curve
    std::optional<StandardCurve> curve; // nothing until two bands at different distances are measured
    bool sizesFall = true; // the curve's bands' sizes fall with distance
    std::optional<EntryProblem> problem;
    // For each unknown band: its distance, and the size read off the curve.
    std::vector<std::optional<double>> unknownDistances;
    std::vector<std::optional<SizeReading>> readings;
};

// The marker chosen by the sheet, the distances typed for its bands, and
// whether band `band` (from 0) goes through the curve.
const Marker& SheetMarker(const SizesSheet& sheet);
std::array<std::string, kMarkerSizeRoom>& MarkerDistances(SizesSheet& sheet);
const std::array<std::string, kMarkerSizeRoom>& MarkerDistances(const SizesSheet& sheet);
bool InCurve(const SizesSheet& sheet, int32_t band);
void SetInCurve(SizesSheet& sheet, int32_t band, bool inCurve);
// The marker has a band beyond the range the log of size holds for.
bool MarkerHasBandBeyondLogRange(const SizesSheet& sheet);

SizesResult WorkOutSizes(const SizesSheet& sheet);

// A size as the sheet shows it: to three significant figures, the precision
// of a distance read off the ruler ("3490", "12300", "564").
std::string SizeText(double size);

} // namespace bandex
