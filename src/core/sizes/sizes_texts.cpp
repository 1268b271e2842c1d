/*
 * Builds the sizes window's words from a sheet and its worked-out result, taking each text from
 * aid text group kSizesTexts and filling in its blanks with FillIn. SizesNote picks one message by
 * priority: the first bad entry, then too few bands, then sizes out of order, and otherwise the
 * fit summary with a count of left-out bands and a footnote for extrapolated readings.
 * DescribeStandardCurve puts the same state into a sentence for assistive technology, with one
 * clause per unknown band that has a reading. The result passed in must have been worked out from
 * the same sheet.
 */
#include "core/sizes/sizes_texts.h"

#include "core/strings/aid_texts.h"
#include "core/strings/short_text.h"

#include <cstdio>

namespace bandex {
namespace {

// Indices of texts within group kSizesTexts, as passed to AidText.
enum SizesText : int32_t {
    kBandSize = 3,
    kMarkerNotANumber = 4,
    kMarkerBeyondRuler = 5,
    kUnknownNotANumber = 6,
    kUnknownBeyondRuler = 7,
    kTooFewBands = 8,
    kOutOfOrder = 9,
    kStraightLineFit = 10,
    kPointToPointFit = 11,
    kBeyondFootnote = 12,
    kDescribeUnfitted = 21,
    kDescribeFitted = 22,
    kDescribeUnknown = 23,
    kDescribeUnknownBeyond = 24,
    kStraightLineWords = 25,
    kPointToPointWords = 26,
    kBandBeyondLogRange = 32,
    kLaneAndBand = 33,
    kLeftOutCount = 38,
};

std::string Text(int32_t index) {
    return AidText(kSizesTexts, index);
}

// What was typed, as the note quotes it: a long slip is shortened so the
// note stays two lines.
std::string Quoted(const std::string& typed) {
    // At most twelve characters are shown, with "..." appended whenever FirstCharacters returned
    // less than the whole typed text.
    constexpr std::size_t kQuoted = 12;
    const std::string shown = FirstCharacters(typed, kQuoted);
    return shown.size() < typed.size() ? shown + "..." : shown;
}

std::string ProblemText(const SizesSheet& sheet, const EntryProblem& problem) {
    const bool notANumber = problem.state == DistanceState::NotANumber;
    if (problem.markerRow) {
        // problem.row counts from 1 and the marker's bands from 0, hence row - 1; the blanks take
        // the quoted text and the band's true size.
        const int32_t size = MarkerBandLabel(SheetMarker(sheet), problem.row - 1);
        return FillIn(Text(notANumber ? kMarkerNotANumber : kMarkerBeyondRuler),
            { Quoted(problem.text), std::to_string(size) });
    }
    // at() throws std::out_of_range if the row has no band in this sheet, which can only happen
    // with a result from another sheet.
    const UnknownBand& band = sheet.unknownBands.at(static_cast<std::size_t>(problem.row - 1));
    return FillIn(Text(notANumber ? kUnknownNotANumber : kUnknownBeyondRuler),
        { Quoted(problem.text), std::to_string(band.lane), std::to_string(band.band) });
}

// True when any unknown band's size was read outside the marker distances; rows without a reading
// are skipped.
bool AnyBeyond(const SizesResult& result) {
    for (const auto& reading : result.readings)
        if (reading && reading->beyondMarkers) return true;
    return false;
}

} // namespace

std::string FitText(double rSquared) {
    char text[32];
    // Three decimals: 0.99847 shows as "0.998".
    std::snprintf(text, sizeof text, "%.3f", rSquared);
    return text;
}

std::string SizesNote(const SizesSheet& sheet, const SizesResult& result) {
    if (result.problem) return ProblemText(sheet, *result.problem);
    if (!result.curve) return Text(kTooFewBands);
    // A curve whose sizes do not fall with distance is reported instead of its fit.
    if (!result.sizesFall) return Text(kOutOfOrder);
    const std::string bands = std::to_string(result.markerPoints.size());
    // bands counts the ticked bands measured, before bands at one distance are merged; a straight
    // line also reports r², shown as 0.000 when rSquared is empty because all sizes are equal.
    std::string note = result.curve->kind == CurveKind::StraightLine
        ? FillIn(Text(kStraightLineFit), { bands, FitText(result.curve->rSquared.value_or(0.0)) })
        : FillIn(Text(kPointToPointFit), { bands });
    if (!result.leftOutPoints.empty())
        note += "  " + FillIn(Text(kLeftOutCount), { std::to_string(result.leftOutPoints.size()) });
    // Each addition is separated from the note by two blanks.
    if (AnyBeyond(result)) note += "  " + Text(kBeyondFootnote);
    return note;
}

std::string ReadingText(const SizeReading& reading) {
    // An extrapolated 3487.6 bp shows as "3490 *".
    return SizeText(reading.size) + (reading.beyondMarkers ? " *" : "");
}

std::string MarkerName(const SizesSheet& sheet) {
    // Only leading blanks are dropped; trailing ones are kept.
    std::string_view caption = SheetMarker(sheet).choiceCaption;
    while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
    return std::string(caption);
}

std::string MarkerBandText(const Marker& marker, int32_t band) {
    const std::string size = std::to_string(MarkerBandLabel(marker, band));
    // The choice of text carries the marking: kBandBeyondLogRange for a band that does not follow
    // the log law, kBandSize otherwise.
    return FillIn(Text(BandFollowsLogLaw(marker, band) ? kBandSize : kBandBeyondLogRange), { size });
}

std::string LaneAndBandText(const UnknownBand& band) {
    return FillIn(Text(kLaneAndBand), { std::to_string(band.lane), std::to_string(band.band) });
}

std::string DescribeStandardCurve(const SizesSheet& sheet, const SizesResult& result) {
    const std::string measured = std::to_string(result.markerBandsMeasured);
    const std::string count = std::to_string(SheetMarker(sheet).count);
    // Without a curve the words give only the marker's name, the bands measured and its band
    // count.
    if (!result.curve) return FillIn(Text(kDescribeUnfitted), { MarkerName(sheet), measured, count });
    const std::string kind
        = Text(result.curve->kind == CurveKind::StraightLine ? kStraightLineWords : kPointToPointWords);
    std::string words = FillIn(Text(kDescribeFitted), { MarkerName(sheet), measured, count, kind });
    // Both sizes bound the loop, so neither vector is read past its end; rows without a reading or
    // a distance are left out.
    for (std::size_t row = 0; row < result.readings.size() && row < sheet.unknownBands.size(); ++row) {
        if (!result.readings[row] || !result.unknownDistances[row]) continue;
        const SizeReading& reading = *result.readings[row];
        const UnknownBand& band = sheet.unknownBands[row];
        words += " "
            + FillIn(Text(reading.beyondMarkers ? kDescribeUnknownBeyond : kDescribeUnknown),
                { std::to_string(band.lane), std::to_string(band.band),
                    DistanceText(*result.unknownDistances[row]), SizeText(reading.size) });
    }
    return words;
}

} // namespace bandex
