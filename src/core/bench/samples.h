#pragma once

// What a student can digest (the whole molecule and fragments cut out of
// gels), what the pipette holds, and the fragment lists of the gel lanes.
// Pieces and fragments are ranges of site indices of the molecule.

#include "core/bench/enzymes.h"
#include "core/bench/molecule.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bandex {

constexpr int32_t kMaxPieces = 5;
constexpr int32_t kMaxStoredSamples = 19;
constexpr int32_t kLaneCount = 7;
constexpr int32_t kMaxLaneFragments = 599;
constexpr int32_t kMaxCircularPartialFragments = 598;

// Runs from fromSite forward to toSite; when toSite is not after fromSite it
// runs on through the origin, and fromSite == toSite is the whole circle
// opened at that site.
struct Piece {
    int32_t fromSite = 0;
    int32_t toSite = 0;
    bool circular = false;

    friend bool operator==(const Piece&, const Piece&) = default;
};

struct Sample {
    std::string name; // at most 20 characters; unused for the whole molecule
    int32_t uses = 0; // tracks loaded from it; at 2 it is used up
    int32_t pieceCount = 0;
    std::array<Piece, kMaxPieces> pieces {};

    friend bool operator==(const Sample&, const Sample&) = default;
};

// Entry 0 is the whole molecule, entries 1..sampleCount fragments cut out of gels.
struct SampleTable {
    std::array<Sample, kMaxStoredSamples + 1> samples {};
    int32_t sampleCount = 0;

    friend bool operator==(const SampleTable&, const SampleTable&) = default;
};

struct PipetteLoad {
    bool marker = false;
    int32_t markerNumber = 1;
    int32_t sampleIndex = 0;
    std::array<bool, kEnzymeCount> enzymes {}; // the ticked enzymes, in enzyme order
    bool partial = false;
    std::string dnaName;
    std::string enzymeLabel;
};

struct Fragment {
    int32_t fromSite = 0;
    int32_t toSite = 0;
    int32_t size = 0; // base pairs
    int32_t bandDistance = 0; // pixels right of the slot after a run
    bool cuttable = false;
};

struct Lane {
    bool partial = false;
    bool marker = false;
    bool uncutCircular = false;
    std::vector<Fragment> fragments; // fragments 1..count of the lane are entries 0..count - 1
    // The slot holds DNA on the current gel. A lane keeps its fragments from
    // earlier gels until it is loaded again; only loaded lanes run and count.
    bool loaded = false;
    // What the gel information window lists (at most 30 characters each);
    // set by loading, cleared when the gel is thrown out.
    std::string dnaName;
    std::string enzymeLabel;
};

// The lanes of the gel: tracks 1..7 are entries 1..7 (entry 0 is unused).
using LaneTable = std::array<Lane, kLaneCount + 1>;

// Sample 0: one piece over the whole molecule, circular exactly when the molecule is.
Sample WholeDnaSample(const Molecule& molecule);

// The label of a digest, e.g. " EcoRI BamHI (P)": the ticked enzymes' names
// in enzyme order, each after a space, and " (P)" after them when the digest
// is partial. Nothing ticked gives an empty label.
std::string EnzymeLabel(const std::array<bool, kEnzymeCount>& enzymes, bool partial);

// Fills the lane's fragment list from what the pipette holds. The caller has
// set the lane's partial and marker flags and cleared its uncut-circle flag.
void DigestIntoLane(
    Lane& lane, const PipetteLoad& load, const SampleTable& samples, const Molecule& molecule);

} // namespace bandex
