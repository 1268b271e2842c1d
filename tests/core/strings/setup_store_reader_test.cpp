// The one check of set-up files, which the workbench and the command line
// both use: what it takes from a file read and what it refuses. Reading real
// paths (pipes, folders, devices) is the facade's reader's, tested with it.

#include "core/identity/setup_checksum.h"
#include "core/strings/setup_store_reader.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace bandex {
namespace {

using Status = SetupStoreRead::Status;
using Found = FileRead::Status;

FileRead ReadText(std::string text) {
    return { Found::Read, std::move(text) };
}

// The ten values and their checksum, one record a line, with this line end.
std::string ClassRecords(const std::array<int32_t, kSetupValueCount>& values, const std::string& end = "\n") {
    std::string text;
    for (int32_t i = 1; i <= kSetupValueCount; ++i)
        text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + end;
    return text + "S1038/3/" + std::to_string(SetupChecksum(values)) + end;
}

const std::array<int32_t, kSetupValueCount> kClass = { 20, 50, 100, 0, 0, 0, 0, 1, 0, 1234567 };

// Records of another group, none of the class's values.
std::string OtherRecords(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "T5000/" + std::to_string(i) + "/line\n";
    return text;
}

TEST(SetupStoreCheck, RecordsBlankLinesAndNotesAreTakenWhole) {
    std::string indented = ClassRecords(kClass);
    indented.insert(indented.find("S1041/3/"), "  ");
    indented.insert(indented.find("S1038/3/"), "\t");
    const struct {
        std::string text;
        bool labLock;
    } cases[] = {
        { "S1041/11/1", false },
        { "S1041/11/1\r\n\r\nT300/1/2\n \t\r\n", false },
        { "\xEF\xBB\xBFS1041/11/1\n", false },
        { "Class 3B\r\nS1041/11/1\r\n# spring\r\nS1041/12/0\r\n", false },
        { "[Bandex]\r\nS1041/3/50\r\n", false }, // a default value needs no new checksum
        { "S1041/11/1\n" + std::string(100, 'x'), false },
        // Notes that begin with "S" or "T" are notes all the same.
        { "Set up for Biology 101\nTerm 2\nSunday: lab closed\n" + ClassRecords(kClass), false },
        { "T" + std::string(100, 'x') + "\n" + ClassRecords(kClass), false },
        { indented, false },
        { "\xEF\xBB\xBF" + ClassRecords(kClass, "\r\n"), false },
        { OtherRecords(189) + ClassRecords(kClass), false }, // 200 records: the store is full, not too full
        // The lab's lock is a record outside the checksum.
        { ClassRecords(kClass) + "S1041/13/1\n", true },
        { "S1041/13/1\r\n", true },
        { ClassRecords(kClass) + "S1041/13/0\n", false },
        { ClassRecords(kClass) + "S1041/13/yes\n", false },
        { ClassRecords(kClass) + "T1041/13/1\n", false },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = SetupStoreFromFile(ReadText(c.text));
        EXPECT_EQ(read.status, Status::Read) << c.text << ": " << read.problem;
        EXPECT_EQ(read.text, c.text);
        EXPECT_TRUE(read.problem.empty());
        EXPECT_EQ(read.labLock, c.labLock) << c.text;
    }
}

TEST(SetupStoreCheck, WhatIsNoSetUpFileIsRefusedWithItsReason) {
    const std::string records = "S1041/1/12\n";
    std::string big;
    while (big.size() <= kSetupStoreMaxBytes) big += records;
    std::string emptyHash = ClassRecords(kClass);
    emptyHash.replace(emptyHash.find("S1041/10/1234567"), 16, "S1041/10/");
    std::string edited = ClassRecords(kClass);
    edited.replace(edited.find("S1041/7/0"), 9, "S1041/7/1"); // show answers, checksum as it was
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
        { ReadText("S1041/11/1\n\nS1041/3 60\n"), Status::NotRecords,
            "is not a set-up file: line 3, \"S1041/3 60\", is not a set-up record" },
        { ReadText("[Bandex]\r\nS1041/1\r\n"), Status::NotRecords, "line 2, \"S1041/1\"" },
        { ReadText("S1041/11/1\nT1" + std::string(100, 'x')), Status::NotRecords,
            "line 2, \"T1" + std::string(38, 'x') + "...\"" },
        { ReadText(emptyHash), Status::NotRecords,
            "is damaged: line 10, \"S1041/10/\", holds no number for the password hash" },
        { ReadText("S1041/10/owl\r\n"), Status::NotRecords,
            "is damaged: line 1, \"S1041/10/owl\", holds no number for the password hash" },
        { ReadText("S1038/3/\n"), Status::NotRecords,
            "is damaged: line 1, \"S1038/3/\", holds no number for the checksum" },
        { ReadText(""), Status::NoRecords, "holds no set-up records" },
        { ReadText("\xEF\xBB\xBF# set up on Monday\r\n\r\nSet up for Biology 101\r\n"), Status::NoRecords,
            "holds no set-up records" },
        // Another group's records ahead of the class's would fill the store:
        // the class's values would be lost, and the defaults run instead.
        { ReadText(OtherRecords(201) + ClassRecords(kClass)), Status::TooManyRecords,
            "holds 212 set-up records, more than the 200 Bandex can hold" },
        { ReadText(OtherRecords(201)), Status::TooManyRecords, "holds 201 set-up records" },
        { ReadText(edited), Status::ValuesEdited, "do not match their checksum" },
        { ReadText("S1041/3/100\n"), Status::ValuesEdited, "do not match their checksum" },
    };
    for (const auto& c : cases) {
        const SetupStoreRead read = SetupStoreFromFile(c.file);
        EXPECT_EQ(read.status, c.status) << c.problem;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.problem << ": " << read.problem;
        EXPECT_TRUE(read.text.empty()) << c.problem;
        EXPECT_FALSE(read.labLock) << c.problem;
    }
}

} // namespace
} // namespace bandex
