#pragma once

// The class's set-up as the program reads it at start: the string table's
// defaults, overridden by the records of the set-up store file in use.

#include "core/bench/molecule_generation.h"
#include "core/files/map_text.h"

#include <optional>
#include <string>

namespace bandex {

struct ClassSetup {
    int32_t seedOffset = 0; // (1041, 10), the password hash
    MoleculeParameters parameters; // (1041, 1..4)
    MapTextCaptions captions; // the answers file's captions, as the set-up gives them
    // The class has a password (its hash is not the not-set-up value), so
    // its answers are for whoever knows it.
    bool guarded = false;
};

// Reads the set-up store the workbench would read: the file named with
// --setup alone, else the one the workbench reads without --setup (the lab's
// locked set-up, or the first of the search order; none: the defaults).
// Fills error and returns nothing when the check the workbench uses refuses
// the file (see SetupStoreFromFile): the program would refuse to start with it.
std::optional<ClassSetup> LoadClassSetup(const std::optional<std::string>& path, std::string& error);

} // namespace bandex
