#include "cli_setup.h"

#include "core/identity/setup_checksum.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/number_text.h"
#include "core/strings/setup_store_codec.h"

#include <array>
#include <fstream>
#include <sstream>

namespace bandex {

namespace {

constexpr int32_t kParameterGroup = 1041;
constexpr int32_t kMarkerGroup = 1038;
constexpr int32_t kChecksumIndex = 3;

bool ReadStore(const std::string& path, IndexedStrings& strings, std::string& error, std::string& warning) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the set-up store " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = "cannot read the set-up store " + path;
        return false;
    }
    const std::string content = text.str();
    std::string_view rest = content;
    bool refused = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view {} : rest.substr(end + 1);
        std::optional<StringOverride> record = ParseSetupStoreLine(line);
        if (!record) continue;
        if (!AddOverrideRecord(strings)) {
            refused = true;
            continue;
        }
        strings.overrides.back() = std::move(*record);
    }
    if (refused) warning = std::string(kStoreFullMessage);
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
