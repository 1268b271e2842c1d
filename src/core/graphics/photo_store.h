#pragma once

// Photographs of run gels: each keeps the band distances of every loaded
// track, so that it can be shown again later with a ruler laid over it. The
// store keeps at most 20; the work file saves them.

#include "core/bench/gel_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bandex {

constexpr int32_t kMaxPhotos = 20;
constexpr int32_t kMaxPhotoPositions = 1199;

struct Photo {
    int32_t trackCount = 0; // 4..7
    int32_t gelNumber = 0;
    int32_t bandTotal = 0; // positions kept, 0..1199
    std::array<bool, kLaneCount + 1> loaded {}; // tracks 1..7
    std::array<int32_t, kLaneCount + 1> bandCount {}; // tracks 1..7, meaningful where loaded
    std::vector<int32_t> positions; // all bands of track 1 first, then track 2, ...
    friend bool operator==(const Photo&, const Photo&) = default;
};

struct PhotoStore {
    std::vector<Photo> photos; // photographs 1..count are entries 0..count - 1
    int32_t shown = 0; // the photograph on the screen (1-based); 0 while none is
    int32_t Count() const { return static_cast<int32_t>(photos.size()); }
    // A photograph window is open (its ruler takes the keys).
    bool OnScreen() const { return shown != 0; }
    bool Full() const { return Count() >= kMaxPhotos; }
};

// The photograph of a run gel: its number, and for each of its tracks
// whether it holds DNA and its bands' distances in lane order. Positions past
// the 1199th are neither kept nor counted in the band total.
Photo PhotographGel(const GelState& gel);

// Adds the photograph as the last one; false (and nothing changed) when the
// store is full.
bool AddPhoto(PhotoStore& store, Photo photo);

// Removes photograph `number` (1-based); the later ones move down in order,
// and `shown` follows the photograph on the screen (0 when it was the one
// removed). False when there is no such photograph.
bool RemovePhoto(PhotoStore& store, int32_t number);

// The name a photograph is listed under in the photo dialogs: its gel number.
std::string PhotoName(const Photo& photo);

// The kept band distances of one track of the photograph (1-based), in
// order; empty for a track that held no DNA. Bands whose position was not
// kept (past the 1199th) are left out.
std::vector<int32_t> PhotoTrackBands(const Photo& photo, int32_t track);

} // namespace bandex
