#pragma once

// Work files used by the codec's tests, its fuzzer's seeds and its benchmark.

#include "core/files/work_file.h"

#include <cstdint>
#include <string>

namespace bandex::test_support {

// Ann, one photograph of gel 2 (4 tracks; tracks 1 and 3 held 2 and 3 bands),
// no stored samples: 44 integers, 176 bytes.
inline WorkFileContents AnnContents() {
    WorkFileContents c;
    c.gelNumber = 2;
    Photo photo;
    photo.trackCount = 4;
    photo.gelNumber = 2;
    photo.loaded = { false, true, false, true, false, false, false, false }; // tracks 1..7
    photo.bandCount = { 0, 2, 0, 3, 0, 0, 0, 0 };
    photo.positions = { 41, 97, 150, 233, 362 };
    photo.bandTotal = 5;
    c.photos.push_back(photo);
    c.studentNumber = 1402;
    c.studentName = "Ann";
    Sample& whole = c.samples.samples[0];
    whole.pieceCount = 1;
    whole.pieces[0] = { 0, 15, true };
    return c;
}

// Every count at its largest: 20 photographs of 7 loaded tracks keeping 1199
// positions each, a name of 255 characters and 19 stored samples of 5 pieces
// with names of 20 characters.
inline WorkFileContents LargestContents() {
    WorkFileContents c;
    c.gelNumber = 40;
    for (int32_t p = 1; p <= kMaxPhotos; ++p) {
        Photo photo;
        photo.trackCount = kMaxPhotoTracks;
        photo.gelNumber = 2 * p;
        photo.loaded = { false, true, true, true, true, true, true, true };
        photo.bandCount = { 0, 200, 200, 200, 200, 200, 199, 250 }; // 1449 bands, 1199 kept
        photo.bandTotal = kMaxPhotoPositions;
        for (int32_t j = 0; j < kMaxPhotoPositions; ++j) photo.positions.push_back((j * 7 + p) % 420);
        c.photos.push_back(photo);
    }
    c.trial = true;
    c.trialNumber = 31000;
    c.studentNumber = 9876;
    for (int32_t i = 0; i < kMaxStudentNameCharacters; ++i) c.studentName += i % 2 ? "é" : "ж";
    c.samples.sampleCount = kMaxStoredSamples;
    for (int32_t s = 0; s <= kMaxStoredSamples; ++s) {
        Sample& sample = c.samples.samples[s];
        sample.pieceCount = s == 0 ? 1 : kMaxPieces;
        for (int32_t i = 0; i < kMaxPieces; ++i) sample.pieces[i] = { s + i, s + i + 3, i == 0 };
        sample.uses = s % 2;
        if (s > 0)
            sample.name = "Fragment " + std::string(s < 10 ? "0" : "") + std::to_string(s) + " ñ€-断片...";
    }
    return c;
}

// The largest example with a name of 20 characters even on the whole
// molecule's entry, which the file has room for too: exactly the size limit.
inline WorkFileContents FullestContents() {
    WorkFileContents c = LargestContents();
    c.samples.samples[0].name = std::string(kMaxSampleNameCharacters, 'w');
    return c;
}

} // namespace bandex::test_support
