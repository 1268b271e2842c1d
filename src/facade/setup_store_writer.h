#pragma once

// Writing the class's set-up store with WriteWholeFile: the new text takes
// the store's place only once all of it is on the disk, so a crash or a full
// disk leaves the earlier store byte for byte as it was, never half a store
// and never an empty one. Qt-free: the logic includes it.

#include <string>
#include <vector>

namespace bandex {

struct SetupStoreWrite {
    bool written = false;
    std::string problem; // when not written: why, in words
};

// Writes the lines, each ending with a line break, as the whole store at
// path (its folder is made when missing). No lines are refused.
SetupStoreWrite WriteSetupStoreFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace bandex
