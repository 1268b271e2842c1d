// The texts about set-up files: a table of their own beside the string table
// (whose 563 positions stay fixed), and messages that keep within a short
// string whatever the path.

#include "core/strings/indexed_strings.h"
#include "core/strings/setup_file_texts.h"
#include "core/strings/string_table.h"
#include "embedded_resource.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

namespace text = setup_file_text;

TEST(SetupFileTexts, TheTableParsesCleanlyAndHoldsEveryNamedText) {
    const ParsedStringTable table = ParseStringTable(EmbeddedResource(text::kResource));
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    for (int32_t index : { text::kMissing, text::kUnreadable, text::kFolder, text::kNotRegular,
             text::kTooLarge, text::kNoRecords, text::kNotARecord, text::kHashNotANumber,
             text::kChecksumNotANumber, text::kTooManyRecords, text::kValuesEdited, text::kRefusedAtStart,
             text::kRefusedOnCommandLine, text::kLabsSetUpNotChanged, text::kLabsSetUpNamedFileUnused })
        EXPECT_FALSE(SetupFileText(index).empty()) << index;
    for (const StringTableEntry& entry : table.entries) EXPECT_EQ(entry.group, text::kGroup);
    // The string table keeps its own count.
    EXPECT_EQ(BuiltInStringTable().entries.size(), static_cast<std::size_t>(kStringTableSize));
}

TEST(SetupFileTexts, AMessageNamesTheWholePathAndKeepsItsEnd) {
    EXPECT_EQ(SetupFileMessage(text::kRefusedAtStart, "/etc/xdg/Bandex/bandex-setup.txt", "does not exist"),
        "The set-up file /etc/xdg/Bandex/bandex-setup.txt does not exist.  Bandex will close now.");
    const std::string deep = "/srv/" + std::string(400, 'd') + "/bandex-setup.txt";
    const std::string message = SetupFileMessage(text::kLabsSetUpNotChanged, deep);
    EXPECT_NE(message.find(deep + ".  It cannot be changed here"), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("for every computer of the lab.")) << message;
}

} // namespace
} // namespace bandex
