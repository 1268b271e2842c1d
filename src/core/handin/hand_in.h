#pragma once

// A student's map handed in for checking: who drew it, the form and length
// the student found, and the sites, each an enzyme and a position in base
// pairs. The student's window keeps one while the map is drawn, the hand-in
// file stores it (hand_in_file.h) and the grader compares it with the true
// molecule (map_grading.h).

#include "core/bench/molecule.h"
#include "core/bench/molecule_generation.h"
#include "core/identity/name_to_number.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bandex {

struct HandInSite {
    int32_t enzyme = 0; // 1..12
    int32_t position = 0; // base pairs from the map's start, 0..length

    bool operator==(const HandInSite&) const = default;
};

struct HandIn {
    std::string studentName; // empty for a student known by number only
    int32_t studentNumber = 0; // 1000..9999: decides the molecule
    bool circular = false;
    int32_t length = 0; // base pairs
    std::vector<HandInSite> sites; // in the order the student listed them

    bool operator==(const HandIn&) const = default;
};

// The bounds of a hand-in. A name has at most as many characters as the
// opening window's name field keeps; a length is one the molecule generator
// can make; no enzyme has more sites than a true molecule can give it, so a
// hand-in always fits a Molecule's site table (and can be drawn as one).
constexpr std::size_t kHandInNameMax = kNameFieldMax;
constexpr int32_t kHandInLengthMax = kMaxLengthKb * 1000 + 999;
constexpr int32_t kHandInSitesPerEnzymeMax = kMaxSitesPerEnzyme;
constexpr std::size_t kHandInFileMaxBytes = 64 * 1024;

// The hand-in as a molecule, for the map drawing: its length and form, and
// its sites sorted by position (a circle's position at its full length is its
// origin, 0). The hand-in must keep the bounds above.
Molecule MoleculeOfHandIn(const HandIn& handIn);

} // namespace bandex
