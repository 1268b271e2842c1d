// The one check of set-up files: what it takes from a file read and what it
// refuses. Reading real paths (pipes, folders, devices) is the facade's
// reader's, tested with it.

#include "core/strings/setup_store_reader.h"

#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

using Status = SetupStoreRead::Status;
using Found = FileRead::Status;

FileRead ReadText(std::string text) {
    return { Found::Read, std::move(text) };
}

TEST(SetupStoreCheck, RecordsBlankLinesAndNotesAreTakenWhole) {
    for (const std::string& text : { std::string("S1041/3/60"),
             std::string("S1041/3/60\r\n\r\nT300/1/2\n \t\r\n"), std::string("\xEF\xBB\xBFS1041/3/60\n"),
             std::string("Class 3B\r\nS1041/3/60\r\n# spring\r\nS1041/4/0\r\n"),
             std::string("[Bandex]\r\nS1041/1/12\r\n"),
             std::string("S1041/1/12\n" + std::string(100, 'x')) }) {
        const SetupStoreRead read = SetupStoreFromFile(ReadText(text));
        EXPECT_EQ(read.status, Status::Read) << text << ": " << read.problem;
        EXPECT_EQ(read.text, text);
        EXPECT_TRUE(read.problem.empty());
    }
}

TEST(SetupStoreCheck, WhatIsNoSetUpFileIsRefusedWithItsReason) {
    const std::string records = "S1041/1/12\n";
    std::string big;
    while (big.size() <= kSetupStoreMaxBytes) big += records;
    const struct {
        FileRead file;
        Status status;
        std::string problem;
    } cases[] = {
        { { Found::Missing, {} }, Status::Missing, "does not exist" },
        { { Found::Unreadable, {} }, Status::Unreadable, "cannot be read" },
        { { Found::ReadFailed, {} }, Status::Unreadable, "cannot be read" },
        { { Found::Folder, {} }, Status::NotAFile, "is a folder, not a set-up file" },
        { { Found::NotRegular, {} }, Status::NotAFile, "is not a regular file" },
        { { Found::TooLarge, {} }, Status::TooLarge,
            "is larger than " + std::to_string(kSetupStoreMaxBytes) + " bytes, too large for a set-up file" },
        // A reader that allowed more than the cap is held to it all the same.
        { ReadText(big), Status::TooLarge, "too large for a set-up file" },
        { ReadText("S1041/1/12\n\nSunday\n"), Status::NotRecords,
            "is not a set-up file: line 3, \"Sunday\", is not a set-up record" },
        { ReadText("[Bandex]\r\nS1041/1\r\n"), Status::NotRecords, "line 2, \"S1041/1\"" },
        { ReadText("S1041/1/12\nT" + std::string(100, 'x')), Status::NotRecords,
            "line 2, \"T" + std::string(39, 'x') + "...\"" },
        { ReadText(""), Status::NoRecords, "holds no set-up records" },
        { ReadText("\xEF\xBB\xBF# set up on Monday\r\n\r\nnothing else\r\n"), Status::NoRecords,
            "holds no set-up records" },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = SetupStoreFromFile(c.file);
        EXPECT_EQ(read.status, c.status) << c.problem;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.problem << ": " << read.problem;
        EXPECT_TRUE(read.text.empty()) << c.problem;
    }
}

} // namespace
} // namespace bandex
