/*
 * Takes and keeps photographs of run gels. PhotographGel flattens the band distances of the loaded
 * tracks into one list, track by track, and keeps each track's band count beside it.
 * PhotoTrackBands walks those counts to find one track's slice again, so both must keep the same
 * order. RemovePhoto keeps the store's `shown` index on the same photograph as entries shift.
 */
#include "core/graphics/photo_store.h"

#include "core/graphics/gel_drawing.h"

#include <algorithm>

namespace bandex {

Photo PhotographGel(const GelState& gel) {
    Photo photo;
    photo.trackCount = gel.trackCount;
    photo.gelNumber = gel.gelCount;
    const int32_t tracks = std::clamp(gel.trackCount, 0, kLaneCount);
    for (int32_t e = 1; e <= tracks; ++e) {
        // Lanes are indexed from 1, and entry 0 of each array goes unused.
        const auto index = static_cast<size_t>(e);
        photo.loaded[index] = gel.lanes[index].loaded;
        if (!photo.loaded[index]) continue;
        const TrackBands bands = BandDistancesOf(gel.lanes[index]);
        // The full count is stored even when the cap below stops positions being kept.
        // PhotoTrackBands then steps over them and leaves out those past the kept list.
        photo.bandCount[index] = static_cast<int32_t>(bands.size());
        for (int32_t distance : bands) {
            if (static_cast<int32_t>(photo.positions.size()) >= kMaxPhotoPositions) break;
            photo.positions.push_back(distance);
        }
    }
    // The band total counts the kept positions, which may be fewer than the sum of the band
    // counts.
    photo.bandTotal = static_cast<int32_t>(photo.positions.size());
    return photo;
}

bool AddPhoto(PhotoStore& store, Photo photo) {
    if (store.Full()) return false;
    store.photos.push_back(std::move(photo));
    return true;
}

bool RemovePhoto(PhotoStore& store, int32_t number) {
    if (number < 1 || number > store.Count()) return false;
    // Example: with photograph 5 shown, removing number 3 makes it number 4.
    store.photos.erase(store.photos.begin() + (number - 1));
    // The photograph on the screen stays the one shown: a later one moves
    // down with it; the shown one itself is no longer in the store.
    if (store.shown == number)
        store.shown = 0;
    else if (store.shown > number)
        --store.shown;
    return true;
}

std::string PhotoName(const Photo& photo) {
    return std::to_string(photo.gelNumber);
}

std::vector<int32_t> PhotoTrackBands(const Photo& photo, int32_t track) {
    std::vector<int32_t> bands;
    if (track < 1 || track > std::min(photo.trackCount, kLaneCount)) return bands;
    size_t next = 0;
    for (int32_t c = 1; c <= track; ++c) {
        const auto index = static_cast<size_t>(c);
        if (!photo.loaded[index]) continue;
        // `next` advances over every band of earlier loaded tracks. Example: with 3 bands in track
        // 1, track 2's bands start at position 3.
        for (int32_t j = 0; j < photo.bandCount[index]; ++j, ++next) {
            if (c != track) continue;
            if (next < photo.positions.size() && next < static_cast<size_t>(photo.bandTotal))
                bands.push_back(photo.positions[next]);
        }
    }
    return bands;
}

} // namespace bandex
