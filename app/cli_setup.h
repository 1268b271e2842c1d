#pragma once

// The class's set-up as the program reads it at start: the string table's
// defaults, overridden by the records of a set-up store file when one is given.

#include "core/bench/molecule_generation.h"

#include <optional>
#include <string>

namespace bandex {

struct ClassSetup {
    int32_t seedOffset = 0; // (1041, 10), the password hash
    MoleculeParameters parameters; // (1041, 1..4)
};

// Reads the set-up store at path (none: the defaults). Fills error and returns
// nothing when the reader the workbench uses refuses the file (see
// ReadSetupStoreText) or its checksum does not match: the program would refuse
// to start with it. A full record store is reported in warning, as the
// program reports it, and reading goes on.
std::optional<ClassSetup> LoadClassSetup(
    const std::optional<std::string>& path, std::string& error, std::string& warning);

} // namespace bandex
