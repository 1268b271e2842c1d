/*
 * Builds the set-up that the command line answers for. The text tables start from their defaults,
 * and the set-up store file overrides them when it is read. The parameter group is then read back
 * as numbers into a ClassSetup. A refused file ends with an error, and a file that was not read
 * keeps the defaults.
 */
#include "cli_setup.h"

#include "core/identity/setup_checksum.h"
#include "core/numbers/parameters.h"
#include "core/strings/indexed_strings.h"
#include "core/strings/number_text.h"
#include "core/strings/setup_file_texts.h"
#include "core/strings/setup_store_codec.h"
#include "facade/setup_store_file.h"

#include <array>

namespace bandex {

std::optional<ClassSetup> LoadClassSetup(const std::optional<std::string>& path, std::string& error) {
    IndexedStrings strings;
    InitTextTables(strings);
    // The same search, reading and check as the workbench at start, so the
    // command line answers for exactly the set-up the class runs with.
    const SetupStoreText file = ReadSetupStoreFile(path);
    if (file.status == SetupStoreText::Status::Refused) {
        error = SetupFileText(setup_file_text::kRefusedOnCommandLine, { file.path, file.problem });
        return std::nullopt;
    }
    if (file.status == SetupStoreText::Status::Read) LoadSetupStore(strings, file.text);

    std::array<int32_t, kSetupValueCount> values {};
    // Values 1 to kSetupValueCount of the group go to values[0] onward, and the first four are the
    // molecule parameters.
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        values[i - 1] = NumberFromText(FetchIndexedString(strings, parameter::kGroup, i, nullptr));
    ClassSetup setup;
    setup.parameters = { values[0], values[1], values[2], values[3] };
    setup.seedOffset = values[parameter::kPasswordHash - 1];
    setup.captions = MapTextCaptionsOf(strings);
    setup.guarded = setup.seedOffset != kNotSetUpSeedOffset;
    return setup;
}

} // namespace bandex
