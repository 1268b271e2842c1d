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

// Blank text is Empty. A comma may stand for the decimal point, and a leading plus sign or dot is
// accepted. A number from 0 to 14 inclusive is Valid, and one outside that range is OutOfRange but
// keeps its value. Exponents, inf, nan, hex, a second point or an inner space make the text
// NotANumber.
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
        // Only the two states that carry a number have their value compared; the value of the
        // other states is not checked.
        if (c.state == DistanceState::Valid || c.state == DistanceState::OutOfRange) {
            EXPECT_DOUBLE_EQ(entry.value, c.value) << c.text;
        }
    }
}

// A size read off the curve is good to about three figures, as a ruler
// reading is: it is shown so, never to the base pair.
TEST(SizesSheet, ShowsDistancesAndSizesToThePrecisionOfTheRuler) {
    // Distances always show two decimals, so 0.0333 becomes 0.03.
    EXPECT_EQ(DistanceText(4.2), "4.20");
    EXPECT_EQ(DistanceText(0.0333), "0.03");
    // Sizes keep three significant figures: 3489.6 gives 3490 and 3484.9 gives 3480. Rounding may
    // add a digit (99.96 gives 100, 9996 gives 10000), a size under 100 is whole base pairs, and
    // 1e9 is written out without an exponent.
    const std::pair<double, const char*> sizes[]
        = { { 3489.6, "3490" }, { 3484.9, "3480" }, { 12345.0, "12300" }, { 564.4, "564" }, { 99.96, "100" },
              { 9996.0, "10000" }, { 7.4, "7" }, { 1e9, "1000000000" }, { 0.0, "0" } };
    for (const auto& [size, text] : sizes) EXPECT_EQ(SizeText(size), text) << size;
    EXPECT_EQ(ReadingText({ 3489.4, false }), "3490");
    // A reading flagged as beyond the markers gets a trailing " *" after the rounded size, so
    // 18040 shows as 18000 *.
    EXPECT_EQ(ReadingText({ 18040.0, true }), "18000 *");
}

// Each marker band is called by the size the marker windows and Gel Info
// give it; the lambda markers' largest bands, too large for the log of
// their size to say how far they run, are marked, and the curve leaves them
// out until the student puts them in.
TEST(SizesSheet, MarkerBandsAreCalledByTheirTrueSizesAndTheTooLargeOnesLeftOut) {
    struct Case {
        int32_t marker;
        const char* first;
        const char* second;
        bool beyond;
    };
    // Marker 1 has no band beyond the log range. Markers 2 and 3 have their first band daggered
    // and out of the curve by default, while every other band starts in it.
    for (const Case& c : { Case { 1, "8510 bp", "7350 bp", false }, Case { 2, "21800 bp †", "7520 bp", true },
             Case { 3, "23700 bp †", "9416 bp", true } }) {
        SizesSheet sheet;
        sheet.marker = c.marker;
        const Marker& marker = SheetMarker(sheet);
        EXPECT_EQ(MarkerBandText(marker, 0), c.first);
        EXPECT_EQ(MarkerBandText(marker, 1), c.second);
        EXPECT_EQ(MarkerHasBandBeyondLogRange(sheet), c.beyond);
        EXPECT_EQ(InCurve(sheet, 0), !c.beyond) << c.first;
        for (int32_t band = 1; band < marker.count; ++band) EXPECT_TRUE(InCurve(sheet, band)) << band;
    }

    SizesSheet sheet;
    sheet.marker = 3; // 23700 (running as 14130), 9416, 6557, ...
    MarkerDistances(sheet)[0] = "2.5";
    MarkerDistances(sheet)[1] = "3";
    MarkerDistances(sheet)[2] = "4";
    // Band 0 has a distance but is off the curve, so three bands count as measured while only two
    // become points. The band left out keeps its true size, 23700, not the 14130 it runs as.
    SizesResult result = WorkOutSizes(sheet);
    EXPECT_EQ(result.markerBandsMeasured, 3);
    EXPECT_EQ(result.markerPoints, (std::vector<MarkerPoint> { { 3, 9416 }, { 4, 6557 } }));
    EXPECT_EQ(result.leftOutPoints, (std::vector<MarkerPoint> { { 2.5, 23700 } }));
    // With only two points the line passes through both, hence r² = 1.000.
    EXPECT_EQ(SizesNote(sheet, result),
        "Straight line through 2 marker bands, r² = 1.000.  1 more measured, left out of the curve.");

    // Once ticked, band 0 becomes the first point of the curve, again at 23700 bp.
    SetInCurve(sheet, 0, true); // ticked: in the curve, at its true size
    result = WorkOutSizes(sheet);
    EXPECT_TRUE(result.leftOutPoints.empty());
    ASSERT_EQ(result.markerPoints.size(), 3u);
    EXPECT_EQ(result.markerPoints[0], (MarkerPoint { 2.5, 23700 }));
    SetInCurve(sheet, 1, false); // any band may be left out
    result = WorkOutSizes(sheet);
    EXPECT_EQ(result.leftOutPoints, (std::vector<MarkerPoint> { { 3, 9416 } }));
    // The in-curve choices made above belong to marker 3; marker 2 still has its defaults.
    sheet.marker = 2; // each marker keeps its own choices
    EXPECT_FALSE(InCurve(sheet, 0));
    EXPECT_TRUE(InCurve(sheet, 1));
}

// One row for every band the photograph shows, lane by lane, in each lane's
// own order; bands that ran off the gel have none.
TEST(SizesSheet, AnUnknownRowForEveryBandOnThePhotograph) {
    Photo photo;
    photo.trackCount = 5;
    // Entries 1, 3 and 5 are loaded and become lanes 1, 3 and 5. The positions form one flat list,
    // split by bandCount in lane order: 40, 90 and 360 for lane 1, 120 and 200 for lane 3, then
    // twelve for lane 5.
    photo.loaded = { false, true, false, true, false, true, false, false };
    photo.bandCount = { 0, 3, 0, 2, 0, 12, 0, 0 };
    photo.positions = { 40, 90, 360, 120, 200, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 };
    photo.bandTotal = static_cast<int32_t>(photo.positions.size());
    const SizesSheet sheet = SizesSheetFor(photo);
    ASSERT_EQ(sheet.unknownBands.size(), 16u) << "2 + 2 + 12: the 360 pixel band ran off the gel";
    // Band numbers count from 1 within each lane, so lane 1's two remaining bands are 1 and 2, and
    // lane 3 starts again at 1.
    EXPECT_EQ(sheet.unknownBands[0], (UnknownBand { 1, 1, "" }));
    EXPECT_EQ(sheet.unknownBands[1], (UnknownBand { 1, 2, "" }));
    EXPECT_EQ(sheet.unknownBands[2], (UnknownBand { 3, 1, "" }));
    EXPECT_EQ(sheet.unknownBands[4], (UnknownBand { 5, 1, "" }));
    EXPECT_EQ(sheet.unknownBands[15], (UnknownBand { 5, 12, "" }));
    EXPECT_EQ(LaneAndBandText(sheet.unknownBands[15]), "Lane 5, band 12");
    EXPECT_EQ(WorkOutSizes(sheet).readings.size(), 16u);
}

TEST(SizesSheet, TheRulerReadsFromTheSlotsToItsLeftEnd) {
    // A band at distance d is drawn from window x 45 + d on.
    EXPECT_DOUBLE_EQ(RulerReading(45), 0.0);
    // The ruler reads (x - 45) / 30. At x 171, which is 126 pixels past the slots, it reads 4.2
    // units; x 32 lies 13 pixels before the slots and gives a negative reading.
    EXPECT_DOUBLE_EQ(RulerReading(45 + 126), 4.2);
    EXPECT_DOUBLE_EQ(RulerReading(32), -13.0 / 30.0) << "where the ruler lies when the photograph opens";
    // Thirty pixels make one ruler unit, so 360 pixels are 12 units.
    EXPECT_DOUBLE_EQ(PixelsToRulerUnits(360), 12.0);
}

// Typed distances are stored per marker: switching marker shows that marker's own column, and
// switching back restores the first.
TEST(SizesSheet, EachMarkerKeepsItsOwnDistances) {
    SizesSheet sheet;
    MarkerDistances(sheet)[0] = "1.5";
    sheet.marker = 3;
    EXPECT_EQ(MarkerDistances(sheet)[0], "") << "lambda/HindIII has nothing typed yet";
    // The table's size for the first lambda/HindIII band is 14130, the size it runs as, while its
    // text says 23700.
    EXPECT_EQ(SheetMarker(sheet).sizes[0], 14130);
    sheet.marker = 1;
    EXPECT_EQ(MarkerDistances(sheet)[0], "1.5");
    sheet.marker = 9; // out of range: the first marker
    EXPECT_EQ(SheetMarker(sheet).name, "SPPI");
}

// A sheet with `rows` unknown bands in lane 2.
SizesSheet SheetWithBands(int32_t rows) {
    // The rows are lane 2, bands 1 to rows, with nothing typed; the sheet keeps its default
    // marker.
    SizesSheet sheet;
    for (int32_t band = 1; band <= rows; ++band) sheet.unknownBands.push_back({ 2, band, {} });
    return sheet;
}

TEST(SizesSheet, TheCurveComesWithTwoMeasuredBandsAndReadsTheUnknowns) {
    SizesSheet sheet = SheetWithBands(3); // SPP1: 8510, 7350, 6110, ...
    sheet.unknownBands[2].distance = "2.5";
    SizesResult result = WorkOutSizes(sheet);
    // With no marker distance there is no curve and so no reading, though the unknown band's typed
    // distance is still read.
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
    // 2.5 lies halfway between the two marker distances, and the line is straight in log size, so
    // the reading is the geometric mean of 8510 and 6110, about 7211.
    EXPECT_NEAR(result.readings[2]->size, std::sqrt(8510.0 * 6110.0), 1e-6);
    EXPECT_FALSE(result.readings[2]->beyondMarkers);
    EXPECT_EQ(SizesNote(sheet, result), "Straight line through 2 marker bands, r² = 1.000.");

    sheet.unknownBands[0].distance = "5";
    sheet.curve = CurveKind::PointToPoint;
    result = WorkOutSizes(sheet);
    ASSERT_TRUE(result.readings[0]);
    // Distance 5 lies past the furthest marker at 3, so the reading is extrapolated and flagged. A
    // point-to-point note gives no r² but adds the footnote for such readings.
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
    // Rows 5 and 6 always hold good distances, so a curve exists. The note names only the first
    // bad entry, and marker rows come before unknown rows, so the case with both set to "?" names
    // the marker. Marker bands are named by true size without the dagger, and overlong text is cut
    // to twelve characters and an ellipsis.
    const Case cases[] = {
        { 1, 2, "x", 0, "", "The 7350 bp marker band: \"x\" is not a number of ruler units." },
        { 3, 1, "15", 0, "", "The 23700 bp marker band: 15 lies beyond the ruler (0 to 14 units)." },
        { 2, 1, "x", 0, "", "The 21800 bp marker band: \"x\" is not a number of ruler units." },
        { 1, 0, "", 4, "4..1", "Lane 2, band 4: \"4..1\" is not a number of ruler units." },
        { 1, 0, "", 12, "-2", "Lane 2, band 12: -2 lies beyond the ruler (0 to 14 units)." },
        { 1, 3, "?", 1, "?", "The 6110 bp marker band: \"?\" is not a number of ruler units." },
        { 1, 0, "", 2, "about four and a half",
            "Lane 2, band 2: \"about four a...\" is not a number of ruler units." },
    };
    for (const Case& c : cases) {
        SizesSheet sheet = SheetWithBands(12);
        sheet.marker = c.marker;
        MarkerDistances(sheet)[4] = "5";
        MarkerDistances(sheet)[5] = "6";
        if (c.markerRow > 0) MarkerDistances(sheet)[static_cast<std::size_t>(c.markerRow - 1)] = c.markerText;
        if (c.unknownRow > 0)
            sheet.unknownBands[static_cast<std::size_t>(c.unknownRow - 1)].distance = c.unknownText;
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
    // A larger band further than a smaller one makes sizes rise with distance, so the note asks
    // for a check instead of describing the curve.
    EXPECT_FALSE(result.sizesFall);
    EXPECT_EQ(SizesNote(sheet, result),
        "Check the marker distances: a larger band cannot run further than a smaller one.");
}

TEST(SizesSheet, TheCurveIsDescribedInWords) {
    SizesSheet sheet = SheetWithBands(2);
    // With nothing measured, the description gives only the marker's name and its band count.
    EXPECT_EQ(DescribeStandardCurve(sheet, WorkOutSizes(sheet)),
        "Standard curve of Phage SPP1 cut with EcoRI: 0 of its 15 bands measured.");
    sheet.marker = 2;
    MarkerDistances(sheet)[1] = "2";
    MarkerDistances(sheet)[2] = "3";
    sheet.unknownBands[0].distance = "2.5";
    sheet.unknownBands[1].distance = "9";
    // Marker 2's first band stays out of the curve, so the bands at 2 and 3 make the line. 2.5
    // reads the geometric mean of 7520 and 5930, about 6678, shown as 6680; 9 lies past the
    // markers.
    EXPECT_EQ(DescribeStandardCurve(sheet, WorkOutSizes(sheet)),
        "Standard curve of Lambda phage cut with EcoRI: 2 of its 6 bands measured, drawn as a straight line. "
        "Lane 2, band 1 at 2.50 units: 6680 bp. Lane 2, band 2 at 9.00 units: 1430 bp, beyond the marker "
        "bands.");
}

TEST(SizesSheet, OnlyARecordOfZeroSwitchesTheWindowOff) {
    // Only text that trims to a single 0 switches the window off; any other text, even text
    // starting with a zero, leaves it on.
    for (const char* off : { "0", " 0 " }) EXPECT_FALSE(SizesWindowOfferedBy(off)) << off;
    for (const char* on : { "", "1", "yes", "00x", "2" }) EXPECT_TRUE(SizesWindowOfferedBy(on)) << on;
}

} // namespace
} // namespace bandex
