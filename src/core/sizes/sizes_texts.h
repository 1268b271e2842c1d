#pragma once

// The words of the sizes window: the note under the curve, a size as a row
// shows it, and the description of the curve's picture for assistive
// technology. The texts are the aid texts of group 757.

#include "core/sizes/sizes_sheet.h"

#include <string>

namespace bandex {

inline constexpr int32_t kSizesTexts = 757;

// The note under the curve: the first distance that is not one, too few
// bands, bands out of order, or how the curve was drawn (and a footnote for
// sizes read beyond the marker bands).
std::string SizesNote(const SizesSheet& sheet, const SizesResult& result);

// A size as the unknown band's row shows it: "3490", with " *" when it was
// read beyond the marker bands.
std::string ReadingText(const SizeReading& reading);

// The marker's name, as its choice reads without the leading blank
// ("Phage SPP1 cut with EcoRI").
std::string MarkerName(const SizesSheet& sheet);

// Band `band` (from 0) of a marker as its row shows it: its true size, as
// the marker windows show it ("21800 bp"), marked "†" when the band lies
// beyond the range the log of size holds for.
std::string MarkerBandText(const Marker& marker, int32_t band);

// "Lane 2, band 3": an unknown band's row, in words.
std::string LaneAndBandText(const UnknownBand& band);

// What the curve's picture shows, in words.
std::string DescribeStandardCurve(const SizesSheet& sheet, const SizesResult& result);

// r² with three decimals ("0.998").
std::string FitText(double rSquared);

} // namespace bandex
