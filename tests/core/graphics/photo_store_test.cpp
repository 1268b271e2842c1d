/*
 * Checks how a run gel is photographed into a Photo, how photos are kept in a bounded PhotoStore,
 * and how a photo and its ruler are drawn. PhotographGel turns the loaded lanes into one flat list
 * of band positions plus per-track counts, and PhotoTrackBands slices that list back out by track.
 * AddPhoto and RemovePhoto keep the store in order. The drawing tests record canvas calls and
 * check their coordinates in the photo window's space.
 */
#include "core/graphics/photo_drawing.h"
#include "core/graphics/photo_store.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

using test_support::DrawCall;
using test_support::RecordingTarget;

// A lane whose fragments ran to these distances (a size of 0 has no band).
Lane LaneWith(std::initializer_list<int32_t> distances) {
    Lane lane;
    // Only the size and the distance vary: a positive distance gets a size of 1000, and a zero
    // distance gets size 0, which makes a fragment with no band.
    for (int32_t d : distances) lane.fragments.push_back({ 0, 0, d > 0 ? 1000 : 0, d, false });
    return lane;
}

struct Gel {
    // Both arrays have one slot more than kLaneCount. The tests fill them from index 1, matching
    // the track numbers the photo uses.
    std::array<Lane, kLaneCount + 1> lanes {};
    std::array<bool, kLaneCount + 1> loaded {};
    Photo Photograph(int32_t tracks, int32_t number) const {
        GelState gel;
        gel.lanes = lanes;
        // The loaded flags are copied over the lanes' own, so a test can set the lanes and their
        // loading separately.
        for (std::size_t t = 0; t < lanes.size(); ++t) gel.lanes[t].loaded = loaded[t];
        gel.trackCount = tracks;
        gel.gelCount = number;
        return PhotographGel(gel);
    }
};

TEST(PhotoStore, KeepsTheBandsOfLoadedTracksInLaneOrder) {
    Gel gel;
    gel.lanes[1] = LaneWith({ 54, 126 });
    gel.lanes[3] = LaneWith({ 228, 0, 312, 400 });
    gel.lanes[2] = LaneWith({ 99 }); // not loaded: ignored
    gel.loaded[1] = gel.loaded[3] = true;
    const Photo photo = gel.Photograph(4, 3);
    EXPECT_EQ(photo.trackCount, 4);
    EXPECT_EQ(photo.gelNumber, 3);
    // Track 3's zero-size fragment gives no position, so five positions remain: track 1's, then
    // track 3's.
    EXPECT_EQ(photo.positions, (std::vector<int32_t> { 54, 126, 228, 312, 400 }));
    EXPECT_EQ(photo.bandTotal, 5);
    EXPECT_EQ(photo.bandCount[1], 2);
    EXPECT_EQ(photo.bandCount[3], 3);
    EXPECT_FALSE(photo.loaded[2]);
    EXPECT_EQ(PhotoTrackBands(photo, 3), (std::vector<int32_t> { 228, 312, 400 }));
    EXPECT_TRUE(PhotoTrackBands(photo, 2).empty());
    EXPECT_EQ(PhotoName(photo), "3");
}

TEST(PhotoStore, KeepsAtMost1199PositionsAndDrawsOnlyThoseKept) {
    Gel gel;
    for (int32_t e = 1; e <= 3; ++e) {
        gel.loaded[static_cast<size_t>(e)] = true;
        for (int32_t j = 0; j < 500; ++j)
            gel.lanes[static_cast<size_t>(e)].fragments.push_back({ 0, 0, 100, 10 + j % 300, false });
    }
    const Photo photo = gel.Photograph(7, 1);
    // Three lanes of 500 bands make 1500, which are cut to kMaxPhotoPositions in lane order.
    EXPECT_EQ(photo.bandTotal, kMaxPhotoPositions);
    EXPECT_EQ(photo.bandCount[3], 500); // counted as the gel had them
    // Tracks 1 and 2 take the first 1000 kept positions, so track 3 gets only the remaining 199 of
    // 1199, even though its count still says 500.
    EXPECT_EQ(PhotoTrackBands(photo, 3).size(), 199U); // only the kept positions
}

TEST(PhotoStore, TwentyPhotographsFillTheStoreAndThrowingOneOutKeepsTheOthers) {
    PhotoStore store;
    for (int32_t g = 1; g <= kMaxPhotos; ++g) {
        Photo photo;
        photo.trackCount = 4 + g % 4;
        photo.gelNumber = g;
        // Each photo carries its gel number g and the positions g and g + 1, so its contents can
        // be told apart after a move in the store.
        photo.positions = { g, g + 1 };
        photo.bandTotal = 2;
        photo.loaded[1] = true;
        photo.bandCount[1] = 2;
        ASSERT_TRUE(AddPhoto(store, photo));
    }
    EXPECT_TRUE(store.Full());
    EXPECT_FALSE(AddPhoto(store, Photo {}));
    EXPECT_EQ(store.Count(), kMaxPhotos);
    EXPECT_EQ(store.photos.back().gelNumber, 20);

    const Photo third = store.photos[2];
    // RemovePhoto numbers photos from 1. Removing photo 2 moves the third photo into index 1 and
    // leaves photo 1 at index 0. Afterwards 19 remain, so both 0 and 20 are out of range and
    // refused.
    EXPECT_TRUE(RemovePhoto(store, 2));
    EXPECT_EQ(store.Count(), kMaxPhotos - 1);
    EXPECT_EQ(store.photos[0].gelNumber, 1);
    EXPECT_EQ(store.photos[1], third); // bands, gel number and band total moved with it
    EXPECT_FALSE(RemovePhoto(store, 0));
    EXPECT_FALSE(RemovePhoto(store, 20));
}

constexpr Rect kPhotoAt { 12, 12, 220, 447 }; // control 2 of the photo window
constexpr Rect kRulerAt { 6, 32, 31, 453 }; // control 78 where it is first shown

// Recorded calls are in the control's own coordinates. Adding the control's top and left brings
// them back to window coordinates, returned as top, left, bottom, right.
std::vector<Rect> Rectangles(const RecordingTarget& target, const Rect& at) {
    std::vector<Rect> found;
    for (const DrawCall& call : target.canvas->OfKind(DrawCall::Rectangle))
        found.push_back({ call.y1 + at.top, call.x1 + at.left, call.y2 + at.top, call.x2 + at.left });
    return found;
}

TEST(PhotoDrawing, AFourTrackPhotoHasRows43ApartWithBandsAtTheLiveGelsX) {
    RecordingTarget target { kPhotoAt };
    Photo photo;
    photo.trackCount = 4;
    photo.gelNumber = 2;
    photo.loaded[1] = photo.loaded[2] = true;
    photo.bandCount[1] = 2;
    photo.bandCount[2] = 2;
    photo.positions = { 54, 360, 359, 2 };
    photo.bandTotal = 4;
    DrawPhoto(target.drawing, photo);
    const std::vector<Rect> rects = Rectangles(target, kPhotoAt);
    // Frame, inner frame twice, four slot lines, then the bands on the gel.
    ASSERT_EQ(rects.size(), 3U + 4U + 3U);
    for (int32_t c = 1; c <= 4; ++c) {
        const Rect slot = rects[static_cast<size_t>(2 + c)];
        // Slot rows start at y 30 and step 43 per track (30, 73, 116, 159). Each is 35 high and
        // starts at x 40.
        EXPECT_EQ(slot.top, 30 + (c - 1) * 43);
        EXPECT_EQ(slot.left, 40);
        EXPECT_EQ(slot.bottom - slot.top, 35);
    }
    EXPECT_EQ(rects[7], (Rect { 30, 45 + 54, 65, 47 + 54 })); // live band x: 20 + 25 + d
    // Track 1 holds 54 and 360, and track 2 holds 359 and 2. Since 360 is not drawn, the second
    // band is track 2's 359 on the row at 73, and the third is its 2 at 45 + 2 = 47.
    EXPECT_EQ(rects[8], (Rect { 73, 45 + 359, 108, 47 + 359 })); // 360 ran off the gel
    EXPECT_EQ(rects[9].left, 47);
}

TEST(PhotoDrawing, RulerTicksAndLabelsLieWhereTheyMeasure) {
    RecordingTarget target { kRulerAt };
    DrawRuler(target.drawing);
    EXPECT_EQ(RulerLabelX(5), 287); // "10"
    EXPECT_EQ(RulerLabelX(4), 233); // "8"
    std::vector<int32_t> longTicks, minorTicks;
    for (const DrawCall& line : target.canvas->OfKind(DrawCall::Line)) {
        ASSERT_EQ(line.x1, line.x2); // every tick is vertical
        // Long ticks are the ones ten pixels tall, at x 30, 60, up to 390. Minor ticks start on
        // the bottom row, kRulerHeight - 1, and lie 3 apart.
        if (line.y1 - line.y2 == 10 || line.y2 - line.y1 == 10) longTicks.push_back(line.x1);
        if (line.y1 == kRulerHeight - 1) minorTicks.push_back(line.x1);
    }
    ASSERT_EQ(longTicks.size(), 13U);
    for (size_t k = 0; k < longTicks.size(); ++k) EXPECT_EQ(longTicks[k], 30 * static_cast<int32_t>(k + 1));
    ASSERT_EQ(minorTicks.size(), 139U);
    EXPECT_EQ(minorTicks[1] - minorTicks[0], 3);
    std::vector<std::string> labels;
    for (const DrawCall& text : target.canvas->OfKind(DrawCall::Text)) labels.push_back(text.text);
    EXPECT_EQ(labels, (std::vector<std::string> { "2", "4", "6", "8", "10", "12", "14" }));
    // "10", the fifth label, sits where RulerLabelX(5) says.
    EXPECT_EQ(target.canvas->OfKind(DrawCall::Text)[4].x1, 287);
}

// In a wider font the last numbers step left of their ticks rather than
// run past the ruler's end; the others keep their places.
TEST(PhotoDrawing, RulerNumbersStayOnTheRulerInAWideFont) {
    RecordingTarget target { kRulerAt };
    target.canvas->characterWidth = 10;
    DrawRuler(target.drawing);
    const std::vector<DrawCall> texts = target.canvas->OfKind(DrawCall::Text);
    ASSERT_EQ(texts.size(), 7U);
    EXPECT_EQ(texts.back().text, "14");
    // At ten pixels a character, "14" is 20 wide, so its left edge must leave those 20 pixels
    // before the ruler's last column.
    EXPECT_LE(texts.back().x1 + 20, kRulerWidth - 1);
    EXPECT_EQ(texts[4].x1, 287); // "10" where it was
}

} // namespace
} // namespace bandex
