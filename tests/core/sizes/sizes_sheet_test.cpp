// The sizes sheet: distances as typed, the curve through the marker bands
// measured, the sizes of the unknown bands, and the words that go with them.

#include "core/sizes/ruler_reading.h"
#include "core/sizes/sizes_offered.h"
#include "core/sizes/sizes_sheet.h"
#include "core/sizes/sizes_texts.h"

#include <cmath>
#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(SizesSheet, ReadsTypedDistances) {
    struct Case {
        const char* text;
        DistanceState state;
        double value;
    };
    const Case cases[] = {
        { "", DistanceState::Empty, 0 },
        { "   ", DistanceState::Empty, 0 },
        { "4.2", DistanceState::Valid, 4.2 },
        { " 4,25 ", DistanceState::Valid, 4.25 },
        { "+3", DistanceState::Valid, 3 },
        { ".5", DistanceState::Valid, 0.5 },
        { "0", DistanceState::Valid, 0 },
        { "14", DistanceState::Valid, 14 },
        { "14.01", DistanceState::OutOfRange, 14.01 },
        { "-0.1", DistanceState::OutOfRange, -0.1 },
        { "abc", DistanceState::NotANumber, 0 },
        { "1e1", DistanceState::NotANumber, 0 },
        { "inf", DistanceState::NotANumber, 0 },
        { "nan", DistanceState::NotANumber, 0 },
        { "1.2.3", DistanceState::NotANumber, 0 },
        { ".", DistanceState::NotANumber, 0 },
        { "-", DistanceState::NotANumber, 0 },
        { "4 2", DistanceState::NotANumber, 0 },
        { "0x10", DistanceState::NotANumber, 0 },
    };
    for (const Case& c : cases) {
        const DistanceEntry entry = ReadDistance(c.text);
        EXPECT_EQ(entry.state, c.state) << '"' << c.text << '"';
        if (c.state == DistanceState::Valid || c.state == DistanceState::OutOfRange) {
            EXPECT_DOUBLE_EQ(entry.value, c.value) << c.text;
        }
    }
}

TEST(SizesSheet, ShowsDistancesAndSizesAsStudentsWriteThem) {
    EXPECT_EQ(DistanceText(4.2), "4.20");
    EXPECT_EQ(DistanceText(0.0333), "0.03");
    EXPECT_EQ(SizeText(3489.6), "3490");
    EXPECT_EQ(ReadingText({ 3489.4, false }), "3489");
    EXPECT_EQ(ReadingText({ 18000.0, true }), "18000 *");
    EXPECT_EQ(MarkerSizeText(8510), "8510 bp");
}

TEST(SizesSheet, TheRulerReadsFromTheSlotsToItsLeftEnd) {
    // A band at distance d is drawn from window x 45 + d on.
    EXPECT_DOUBLE_EQ(RulerReading(45), 0.0);
    EXPECT_DOUBLE_EQ(RulerReading(45 + 126), 4.2);
    EXPECT_DOUBLE_EQ(RulerReading(32), -13.0 / 30.0) << "where the ruler lies when the photograph opens";
    EXPECT_DOUBLE_EQ(PixelsToRulerUnits(360), 12.0);
}

TEST(SizesSheet, EachMarkerKeepsItsOwnDistances) {
    SizesSheet sheet;
    MarkerDistances(sheet)[0] = "1.5";
    sheet.marker = 3;
    EXPECT_EQ(MarkerDistances(sheet)[0], "") << "lambda/HindIII has nothing typed yet";
    EXPECT_EQ(SheetMarker(sheet).sizes[0], 14130);
    sheet.marker = 1;
    EXPECT_EQ(MarkerDistances(sheet)[0], "1.5");
    sheet.marker = 9; // out of range: the first marker
    EXPECT_EQ(SheetMarker(sheet).name, "SPPI");
}

TEST(SizesSheet, TheCurveComesWithTwoMeasuredBandsAndReadsTheUnknowns) {
    SizesSheet sheet; // SPP1: 8510, 7350, 6110, ...
    sheet.unknownDistances[2] = "2.5";
    SizesResult result = WorkOutSizes(sheet);
    EXPECT_FALSE(result.curve);
    EXPECT_EQ(result.markerBandsMeasured, 0);
    EXPECT_FALSE(result.readings[2]);
    ASSERT_TRUE(result.unknownDistances[2]);
    EXPECT_EQ(SizesNote(sheet, result),
        "Type the distances of at least two marker bands, or measure them with From ruler.");

    MarkerDistances(sheet)[0] = "2";
    MarkerDistances(sheet)[2] = "3"; // 6110 bp; the 7350 bp band is not measured
    result = WorkOutSizes(sheet);
    ASSERT_TRUE(result.curve);
    EXPECT_EQ(result.markerBandsMeasured, 2);
    EXPECT_EQ(result.markerPoints, (std::vector<MarkerPoint> { { 2, 8510 }, { 3, 6110 } }));
    ASSERT_TRUE(result.readings[2]);
    EXPECT_NEAR(result.readings[2]->size, std::sqrt(8510.0 * 6110.0), 1e-6);
    EXPECT_FALSE(result.readings[2]->beyondMarkers);
    EXPECT_EQ(SizesNote(sheet, result), "Straight line through 2 marker bands, r² = 1.000.");

    sheet.unknownDistances[0] = "5";
    sheet.curve = CurveKind::PointToPoint;
    result = WorkOutSizes(sheet);
    ASSERT_TRUE(result.readings[0]);
    EXPECT_TRUE(result.readings[0]->beyondMarkers);
    EXPECT_EQ(SizesNote(sheet, result),
        "Point to point through 2 marker bands.  * Beyond the marker bands: extrapolated, less reliable.");
}

TEST(SizesSheet, TheFirstDistanceThatIsNoneIsNamed) {
    struct Case {
        int marker;
        int markerRow; // 0: none
        const char* markerText;
        int unknownRow;
        const char* unknownText;
        const char* note;
    };
    const Case cases[] = {
        { 1, 2, "x", 0, "", "The 7350 bp marker band: \"x\" is not a number of ruler units." },
        { 3, 1, "15", 0, "", "The 14130 bp marker band: 15 lies beyond the ruler (0 to 14 units)." },
        { 1, 0, "", 4, "4..1", "Unknown band 4: \"4..1\" is not a number of ruler units." },
        { 1, 0, "", 10, "-2", "Unknown band 10: -2 lies beyond the ruler (0 to 14 units)." },
        { 1, 3, "?", 1, "?", "The 6110 bp marker band: \"?\" is not a number of ruler units." },
        { 1, 0, "", 2, "about four and a half",
            "Unknown band 2: \"about four a...\" is not a number of ruler units." },
    };
    for (const Case& c : cases) {
        SizesSheet sheet;
        sheet.marker = c.marker;
        MarkerDistances(sheet)[4] = "5";
        MarkerDistances(sheet)[5] = "6";
        if (c.markerRow > 0) MarkerDistances(sheet)[static_cast<std::size_t>(c.markerRow - 1)] = c.markerText;
        if (c.unknownRow > 0)
            sheet.unknownDistances[static_cast<std::size_t>(c.unknownRow - 1)] = c.unknownText;
        const SizesResult result = WorkOutSizes(sheet);
        EXPECT_EQ(SizesNote(sheet, result), c.note);
        EXPECT_TRUE(result.curve) << "the other bands still make a curve";
    }
}

TEST(SizesSheet, MarkerBandsOutOfOrderAreQueried) {
    SizesSheet sheet;
    MarkerDistances(sheet)[0] = "3"; // 8510 bp further than 7350 bp
    MarkerDistances(sheet)[1] = "2";
    const SizesResult result = WorkOutSizes(sheet);
    EXPECT_FALSE(result.sizesFall);
    EXPECT_EQ(SizesNote(sheet, result),
        "Check the marker distances: a larger band cannot run further than a smaller one.");
}

TEST(SizesSheet, TheCurveIsDescribedInWords) {
    SizesSheet sheet;
    EXPECT_EQ(DescribeStandardCurve(sheet, WorkOutSizes(sheet)),
        "Standard curve of Phage SPP1 cut with EcoRI: 0 of its 15 bands measured.");
    sheet.marker = 2;
    MarkerDistances(sheet)[1] = "2";
    MarkerDistances(sheet)[2] = "3";
    sheet.unknownDistances[0] = "2.5";
    sheet.unknownDistances[1] = "9";
    EXPECT_EQ(DescribeStandardCurve(sheet, WorkOutSizes(sheet)),
        "Standard curve of Lambda phage cut with EcoRI: 2 of its 6 bands measured, drawn as a straight line. "
        "Unknown band 1 at 2.50 units: 6678 bp. Unknown band 2 at 9.00 units: 1426 bp, beyond the marker "
        "bands.");
}

TEST(SizesSheet, OnlyARecordOfZeroSwitchesTheWindowOff) {
    for (const char* off : { "0", " 0 " }) EXPECT_FALSE(SizesWindowOfferedBy(off)) << off;
    for (const char* on : { "", "1", "yes", "00x", "2" }) EXPECT_TRUE(SizesWindowOfferedBy(on)) << on;
}

} // namespace
} // namespace bandex
