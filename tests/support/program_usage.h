#pragma once

// The usage of the project's own tools (the soak, the gallery, the seed
// writer, the probes of the benchmarks): `--help` or `-h` anywhere on the
// command line prints it on the standard output, and the tool exits with 0.

#include <cstring>
#include <iostream>
#include <string_view>

namespace bandex::test_support {

// True when the command line asks for help; the usage is then printed.
inline bool PrintedUsageOnRequest(int argc, char** argv, std::string_view usage) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << usage;
            return true;
        }
    }
    return false;
}

} // namespace bandex::test_support
