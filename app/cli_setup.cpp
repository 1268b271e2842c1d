#include "cli_setup.h"

#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/number_text.h"
#include "core/strings/setup_store_codec.h"
#include "core/strings/setup_store_reader.h"
#include "facade/setup_store_file.h"

#include <array>

namespace bandex {

std::optional<ClassSetup> LoadClassSetup(
    const std::optional<std::string>& path, std::string& error, std::string& warning) {
    IndexedStrings strings;
    InitTextTables(strings);
    // The same search, reading and checks as the workbench at start, so the
    // command line answers for exactly the set-up the class runs with.
    const SetupStoreText file = ReadSetupStoreFile(path);
    if (file.status == SetupStoreText::Status::Refused) {
        error = "the set-up file " + file.path + " " + file.problem;
        return std::nullopt;
    }
    if (file.status == SetupStoreText::Status::Read && LoadSetupStore(strings, file.text).refusedLines > 0)
        warning = std::string(kStoreFullMessage);

    std::array<int32_t, kSetupValueCount> values {};
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = NumberFromText(FetchIndexedString(strings, parameter::kGroup, i, nullptr));
    const int32_t stored = NumberFromText(
        FetchIndexedString(strings, parameter::kChecksumGroup, parameter::kChecksumIndex, nullptr));
    if (SetupChecksum(values) != stored) {
        error = "the set-up values of " + (file.path.empty() ? std::string("the string table") : file.path)
            + " do not match their checksum; the program would not start with them";
        return std::nullopt;
    }

    ClassSetup setup;
    setup.parameters = { values[0], values[1], values[2], values[3] };
    setup.seedOffset = values[parameter::kPasswordHash - 1];
    setup.captions = MapTextCaptionsOf(strings);
    setup.guarded = setup.seedOffset != kNotSetUpSeedOffset;
    return setup;
}

} // namespace bandex
