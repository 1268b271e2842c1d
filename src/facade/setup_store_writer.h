#pragma once

// Writing the class's set-up store. The new text goes to a temporary file
// beside the store and takes the store's place in one step once it is
// complete on disk, so a crash or a full disk leaves the earlier store as it
// was, never half a store. Qt-free: the logic includes it.

#include <string>
#include <vector>

namespace bandex {

struct SetupStoreWrite {
    bool written = false;
    std::string problem; // when not written: why, in words
};

// Writes the lines, each ending with a line break, as the whole store at
// path (its folder is made when missing).
SetupStoreWrite WriteSetupStoreFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace bandex
