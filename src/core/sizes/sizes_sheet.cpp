/*
 * Reads what the student typed into the sizes window and turns it into a standard curve and band
 * sizes, without ever writing back into the sheet. SizesSheetFor builds one empty row per band a
 * photograph shows. ReadDistance checks each typed distance. WorkOutSizes reads the chosen
 * marker's distances, fits the curve through the ticked bands, then reads each unknown band's size
 * off that curve. Every per-marker array is reached through MarkerIndex, so a bad marker number
 * falls back to the first marker.
 */
#include "core/sizes/sizes_sheet.h"

#include "core/bench/gel_run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bandex {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Commas become points first, so "4,2" reads as 4.2, while "1,2.3" then has two points and is
// refused.
std::optional<double> PlainNumber(std::string_view text) {
    // Digits with at most one decimal point and an optional sign, nothing else
    // (no exponent, no "inf" or "nan").
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    // A leading sign is skipped for the character check; a lone "-" or "+" has nothing after it
    // and is refused.
    std::size_t start = number.empty() || (number[0] != '-' && number[0] != '+') ? 0 : 1;
    if (start == number.size()) return std::nullopt;
    int points = 0, digits = 0;
    for (std::size_t i = start; i < number.size(); ++i) {
        if (number[i] == '.')
            ++points;
        else if (number[i] >= '0' && number[i] <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    // std::from_chars does not accept a leading '+', so it is dropped here; a '-' is left for
    // from_chars to read.
    if (number[0] == '+') number.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Any error, such as a value too large for a double, or a string not read to its end gives
    // nothing.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

} // namespace

DistanceEntry ReadDistance(std::string_view text) {
    text = Trimmed(text);
    // Nothing but blanks counts as Empty, which WorkOutSizes skips without reporting a problem.
    if (text.empty()) return {};
    const std::optional<double> value = PlainNumber(text);
    if (!value) return { DistanceState::NotANumber, 0.0 };
    // The value is kept with OutOfRange; 14 itself is valid, 14.01 is not, and "-0" passes as 0.
    if (*value < 0.0 || *value > kLongestDistance) return { DistanceState::OutOfRange, *value };
    return { DistanceState::Valid, *value };
}

std::string DistanceText(double distance) {
    char text[32];
    // Two decimals always: 4.2 shows as "4.20".
    std::snprintf(text, sizeof text, "%.2f", distance);
    return text;
}

std::string SizeText(double size) {
    // Zero, negative, infinite and NaN sizes all show as "0"; the negated comparison is what
    // catches NaN.
    if (!(size > 0.0) || !std::isfinite(size)) return "0";
    // Rounded to three significant figures: a ruler reading is good to about that.
    const int digits = static_cast<int>(std::floor(std::log10(size))) + 1;
    const double step = std::pow(10.0, std::max(0, digits - 3));
    return std::to_string(static_cast<long long>(std::llround(size / step)) * static_cast<long long>(step));
}

SizesSheet SizesSheetFor(const Photo& photo) {
    SizesSheet sheet;
    // Tracks beyond kLaneCount get no rows even when the photograph has more.
    for (int32_t lane = 1; lane <= photo.trackCount && lane <= kLaneCount; ++lane) {
        int32_t band = 0;
        for (int32_t distance : PhotoTrackBands(photo, lane)) {
            // The count rises for every distance, shown or not, so band numbers keep the live
            // gel's order even where a band is skipped.
            ++band;
            // The bands the photograph shows: those that stayed on the gel.
            if (distance > 0 && OnGel(distance)) sheet.unknownBands.push_back({ lane, band, {} });
        }
    }
    return sheet;
}

namespace {

// A marker number outside 1..3 stands for the first marker.
std::size_t MarkerIndex(const SizesSheet& sheet) {
    return sheet.marker >= 1 && sheet.marker <= kMarkerCount ? static_cast<std::size_t>(sheet.marker - 1) : 0;
}

} // namespace

const Marker& SheetMarker(const SizesSheet& sheet) {
    return MarkerTable[MarkerIndex(sheet)];
}

// Writes go to the chosen marker's slots only, so the other markers' typed distances stay as they
// were.
std::array<std::string, kMarkerSizeRoom>& MarkerDistances(SizesSheet& sheet) {
    return sheet.markerDistances[MarkerIndex(sheet)];
}

const std::array<std::string, kMarkerSizeRoom>& MarkerDistances(const SizesSheet& sheet) {
    return sheet.markerDistances[MarkerIndex(sheet)];
}

// A band outside the array is never in the curve; otherwise the student's tick decides, and
// without a tick BandFollowsLogLaw does.
bool InCurve(const SizesSheet& sheet, int32_t band) {
    if (band < 0 || band >= kMarkerSizeRoom) return false;
    const std::optional<bool>& ticked
        = sheet.markerInCurve[MarkerIndex(sheet)][static_cast<std::size_t>(band)];
    return ticked.value_or(BandFollowsLogLaw(SheetMarker(sheet), band));
}

// A band index outside 0..kMarkerSizeRoom-1 is ignored.
void SetInCurve(SizesSheet& sheet, int32_t band, bool inCurve) {
    if (band >= 0 && band < kMarkerSizeRoom)
        sheet.markerInCurve[MarkerIndex(sheet)][static_cast<std::size_t>(band)] = inCurve;
}

// Only the marker's first count bands are checked.
bool MarkerHasBandBeyondLogRange(const SizesSheet& sheet) {
    const Marker& marker = SheetMarker(sheet);
    for (int32_t band = 0; band < marker.count; ++band)
        if (!BandFollowsLogLaw(marker, band)) return true;
    return false;
}

SizesResult WorkOutSizes(const SizesSheet& sheet) {
    SizesResult result;
    const Marker& marker = SheetMarker(sheet);
    // Only the first problem is kept, and marker rows are read before unknown rows, so the note
    // names the earliest slip; Empty and Valid entries never count as problems.
    auto note = [&result](bool markerRow, int32_t row, const DistanceEntry& entry, const std::string& text) {
        if (!result.problem
            && (entry.state == DistanceState::NotANumber || entry.state == DistanceState::OutOfRange))
            result.problem = EntryProblem { markerRow, row, entry.state, text };
    };

    // Only the first marker.count slots are read; anything in the later slots is ignored.
    for (int32_t i = 0; i < marker.count; ++i) {
        const std::string& text = MarkerDistances(sheet)[static_cast<std::size_t>(i)];
        const DistanceEntry entry = ReadDistance(text);
        note(true, i + 1, entry, text);
        // A bad entry is still noted above but adds no point.
        if (entry.state != DistanceState::Valid) continue;
        // The size the student knows the band by: its true size.
        const MarkerPoint point { entry.value, static_cast<double>(MarkerBandLabel(marker, i)) };
        (InCurve(sheet, i) ? result.markerPoints : result.leftOutPoints).push_back(point);
        // Counts every valid band, whether it joins the curve or is left out.
        ++result.markerBandsMeasured;
    }
    // Only ticked points are fitted; with fewer than two distinct distances there is no curve and
    // sizesFall stays true.
    result.curve = FitStandardCurve(result.markerPoints, sheet.curve);
    if (result.curve) result.sizesFall = SizesFallWithDistance(*result.curve);

    const std::size_t rows = sheet.unknownBands.size();
    // Both vectors get one slot per row, even for rows without a valid distance, so their indices
    // match sheet.unknownBands.
    result.unknownDistances.resize(rows);
    result.readings.resize(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string& text = sheet.unknownBands[row].distance;
        const DistanceEntry entry = ReadDistance(text);
        note(false, static_cast<int32_t>(row) + 1, entry, text);
        if (entry.state != DistanceState::Valid) continue;
        result.unknownDistances[row] = entry.value;
        // Without a curve the distance is still recorded, but the reading stays empty.
        if (result.curve) result.readings[row] = ReadSize(*result.curve, entry.value);
    }
    return result;
}

} // namespace bandex
