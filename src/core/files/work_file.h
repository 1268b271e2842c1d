#pragma once

// What a work file keeps of a student's session: the photographs, the stored
// samples, the molecule's identity, the student's name and the gel counter.
// The current gel is not kept; the molecule is regenerated from the identity.

#include "core/bench/samples.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bandex {

constexpr int32_t kMaxPhotos = 20;
constexpr int32_t kMinPhotoTracks = 4;
constexpr int32_t kMaxPhotoTracks = 7;
constexpr int32_t kMaxBandPositions = 1199;
// A lane has room for 600 fragments, so no track shows more bands.
constexpr int32_t kMaxTrackBands = 600;
constexpr int32_t kMaxSampleUses = 2;
constexpr int32_t kMaxSampleNameCharacters = 20;
constexpr int32_t kMaxStudentNameCharacters = 255;

// One photograph of a gel: which tracks held DNA, how many bands each showed
// and the kept band distances, track 1's bands first.
struct WorkFilePhoto {
    int32_t trackCount = kMinPhotoTracks;
    int32_t gelNumber = 0;
    int32_t bandTotal = 0; // positions kept, at most kMaxBandPositions
    std::array<bool, kMaxPhotoTracks> loaded {}; // track k at [k - 1]
    std::array<int32_t, kMaxPhotoTracks> bandCount {}; // meaningful where loaded
    std::vector<int32_t> positions; // band distances in pixels; the first bandTotal are kept

    friend bool operator==(const WorkFilePhoto&, const WorkFilePhoto&) = default;
};

struct WorkFileContents {
    int32_t gelNumber = 0; // the last gel poured; the next one gets the next number
    std::vector<WorkFilePhoto> photos; // in store order, at most kMaxPhotos
    bool trial = false;
    int32_t trialNumber = 0; // meaningful when trial is set
    int32_t studentNumber = 0;
    std::string studentName; // UTF-8, at most kMaxStudentNameCharacters characters
    SampleTable samples; // entries 0..sampleCount; names UTF-8

    friend bool operator==(const WorkFileContents&, const WorkFileContents&) = default;
};

} // namespace bandex
