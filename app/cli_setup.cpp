#include "cli_setup.h"

#include "core/identity/setup_checksum.h"
#include "core/numbers/codes.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/number_text.h"
#include "core/strings/setup_store_codec.h"
#include "core/strings/setup_store_reader.h"
#include "facade/setup_store_file.h"

#include <array>

namespace bandex {

namespace {

constexpr int32_t kMarkerGroup = 1038;
constexpr int32_t kChecksumIndex = 3;

// The same reading and the same checks as the workbench at start, so the
// command line answers for exactly the set-up files the program runs with.
bool ReadStore(const std::string& path, IndexedStrings& strings, std::string& error, std::string& warning) {
    const SetupStoreRead read = ReadSetupStoreText(path);
    if (read.status != SetupStoreRead::Status::Read) {
        error = "the set-up file " + path + " " + read.problem;
        return false;
    }
    if (LoadSetupStore(strings, read.text).refusedLines > 0) warning = std::string(kStoreFullMessage);
    return true;
}

} // namespace

std::optional<ClassSetup> LoadClassSetup(
    const std::optional<std::string>& path, std::string& error, std::string& warning) {
    IndexedStrings strings;
    InitTextTables(strings);
    if (path && !ReadStore(*path, strings, error, warning)) return std::nullopt;

    std::array<int32_t, kSetupValueCount> values {};
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = NumberFromText(FetchIndexedString(strings, kParameterGroup, i, nullptr));
    const int32_t stored = NumberFromText(FetchIndexedString(strings, kMarkerGroup, kChecksumIndex, nullptr));
    if (SetupChecksum(values) != stored) {
        error = "the set-up values of " + (path ? *path : std::string("the string table"))
            + " do not match their checksum; the program would not start with them";
        return std::nullopt;
    }

    ClassSetup setup;
    setup.parameters = { values[0], values[1], values[2], values[3] };
    setup.seedOffset = values[9];
    return setup;
}

} // namespace bandex
