// The name a save starts from and the messages of the work file commands.

#include "core/files/work_file_texts.h"

#include <gtest/gtest.h>

namespace bandex {
namespace {

TEST(WorkFileTexts, TheSaveStartsFromTheNameOrElseTheNumber) {
    EXPECT_EQ(DefaultWorkFileName("Ann", 1402), "Ann's gels");
    EXPECT_EQ(DefaultWorkFileName("", 1234), "1234's gels");
    EXPECT_EQ(DefaultWorkFileName("Zoë O'Neil", 5000), "Zoë O'Neil's gels");
    // A name of 255 characters still gives a file name the buffer holds, cut between characters.
    std::string longName;
    for (int i = 0; i < 255; ++i) longName += "é";
    const std::string name = DefaultWorkFileName(longName, 1000);
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(name.size() % 2, 0u) << "no half character";
}

TEST(WorkFileTexts, AFileRefusedWhenOpeningIsNamedWithoutItsFolders) {
    EXPECT_EQ(FileNameForMessage("/home/ann/Ann's gels"), "Ann's gels");
    EXPECT_EQ(FileNameForMessage("gels"), "gels");
    EXPECT_EQ(FileNameForMessage("/"), "/");
    EXPECT_EQ(FileNameForMessage(std::string(80, 'x')), std::string(57, 'x') + "...");

    EXPECT_EQ(OpenRefusedMessage("/tmp/Ann's gels", "The file ends before gel number (byte 0)."),
        "\"Ann's gels\" cannot be opened as saved work.  The file ends before gel number (byte 0).  Your "
        "work is as it was.");
}

TEST(WorkFileTexts, AFileRefusedWhenOpeningKeepsToTheLengthOfAMessage) {
    const std::string path = "/" + std::string(200, 'd') + "/" + std::string(200, 'f');
    EXPECT_LE(OpenRefusedMessage(path, std::string(200, 'p')).size(), 255u);
}

} // namespace
} // namespace bandex
