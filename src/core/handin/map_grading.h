#pragma once

// Checking a handed-in map against the true molecule: whether the form is
// right, how far the length is off, which sites were found, missed or added,
// and a score out of 100. The hand-in is compared in the position that fits
// it best: a circular map may start anywhere and run either way round, a
// linear map may run from either end.

#include "core/bench/molecule.h"
#include "core/handin/hand_in.h"

#include <cstdint>
#include <vector>

namespace bandex {

// How close a site or the length must be, in thousandths of a percent of the
// true length: 2 % by default, at most 25 %.
constexpr int32_t kDefaultToleranceMilliPercent = 2000;
constexpr int32_t kMaxToleranceMilliPercent = 25000;

// The score out of 100: 10 for the right form, 10 for a length within the
// tolerance, and 80 × found / (found + missed + extra) for the sites, so a
// missed site and an added one cost alike and listing many sites gains
// nothing; the sum is rounded to a whole number, halves up. A molecule
// without sites and a map without any get the 80 in full.
constexpr int32_t kFormPoints = 10;
constexpr int32_t kLengthPoints = 10;
constexpr int32_t kSitePoints = 80;

// How the handed-in positions were laid onto the true molecule.
struct MapAlignment {
    // Taken round a circle of the true length, turned by shift: when either
    // the true molecule or the map is circular. Otherwise the map lies along
    // the true line, from its left end or, mirrored, from its right end.
    bool aroundCircle = false;
    bool mirrored = false;
    int32_t shift = 0; // base pairs, 0..length - 1, added after mirroring

    bool operator==(const MapAlignment&) const = default;
};

// Where a handed-in position lands on the true molecule: mirrored it is
// length - position (on a circle -position), then turned by shift and taken
// round the circle, 0..length - 1.
int32_t AlignedPosition(const MapAlignment& alignment, int32_t position, int32_t trueLength);

struct MapGrade {
    bool nameGivesNumber = true; // no name was handed in, or it gives the number
    int32_t numberOfName = 0; // what the handed-in name gives; 0 without a name
    bool formRight = false;
    int32_t lengthError = 0; // base pairs, handed in minus true
    int32_t lengthErrorTenthsPercent = 0; // of the true length, rounded half away from zero
    bool lengthRight = false; // within the tolerance
    int32_t toleranceBasePairs = 0;
    int32_t found = 0; // true sites matched one to one by a handed-in site of their enzyme
    int32_t missed = 0; // true sites not found
    int32_t extra = 0; // handed-in sites that matched no true site
    int32_t score = 0; // 0..100
    MapAlignment alignment; // the one the sites were matched in
    // For each handed-in site, in the hand-in's order: the index (1..N) in the
    // true site table of the site it found, 0 when it is extra.
    std::vector<int32_t> trueSiteOf;
};

// The score of a map with these findings (see kSitePoints).
int32_t MapScore(bool formRight, bool lengthRight, int32_t found, int32_t missed, int32_t extra);

// The tolerance in base pairs: the largest whole number within that share of the length.
int32_t ToleranceBasePairs(int32_t toleranceMilliPercent, int32_t trueLength);

// Grades the hand-in against the true molecule of its number. A site is found
// when a true site of the same enzyme lies within the tolerance of where it
// lands; sites pair one to one, as many pairs as can be made and, among as
// many, the closest. Every alignment that lays some handed-in site exactly
// onto a true site of its enzyme is tried (both ways round on a circle, plus
// the map as it stands), or on a line the map and its mirror; the one that
// finds most sites, and then lies closest, counts, the first tried when
// alignments tie. The length's tolerance is the sites'.
MapGrade GradeHandIn(const HandIn& handIn, const Molecule& truth,
    int32_t toleranceMilliPercent = kDefaultToleranceMilliPercent);

} // namespace bandex
