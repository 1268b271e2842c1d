#pragma once

// What a work file keeps of a student's session: the photographs, the stored
// samples, the molecule's identity, the student's name and the gel counter.
// The current gel is not kept; the molecule is regenerated from the identity.

#include "core/bench/cut_out.h"
#include "core/bench/samples.h"
#include "core/graphics/photo_store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bandex {

constexpr int32_t kMinPhotoTracks = 4;
constexpr int32_t kMaxPhotoTracks = kLaneCount;
// A lane has room for 600 fragments, so no track shows more bands.
constexpr int32_t kMaxTrackBands = 600;
constexpr int32_t kMaxSampleUses = 2;
constexpr int32_t kMaxSampleNameCharacters = static_cast<int32_t>(kSampleNameLimit);
constexpr int32_t kMaxStudentNameCharacters = 255;
// Far more gels than a student pours, and far enough below the 32-bit limit
// that the gels poured after opening a file never make the counter overflow.
constexpr int32_t kMaxGelNumber = 999999;

struct WorkFileContents {
    int32_t gelNumber = 0; // the last gel poured; the next one gets the next number
    std::vector<Photo> photos; // in store order, at most kMaxPhotos
    bool trial = false;
    int32_t trialNumber = 0; // meaningful when trial is set
    int32_t studentNumber = 0;
    std::string studentName; // UTF-8, at most kMaxStudentNameCharacters characters
    SampleTable samples; // entries 0..sampleCount; names UTF-8

    friend bool operator==(const WorkFileContents&, const WorkFileContents&) = default;
};

} // namespace bandex
