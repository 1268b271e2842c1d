/*
 * Checks the work file codec. EncodeWorkFile writes WorkFileContents as little-endian 32-bit
 * integers, and DecodeWorkFile reads them back or refuses with a problem naming the field and its
 * byte offset. WorkFileProblemText renders that problem, and CheckSitesAgainst tests stored
 * samples against a molecule. The tests build bytes from integer lists with LittleEndian, damage
 * single integers of Ann's 44-integer file, and compare the exact refusal text. UTF-8 conversion
 * is checked at the end.
 */
#include "core/files/work_file_codec.h"
#include "core/strings/utf8_text.h"
#include "files/work_file_examples.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace bandex {
namespace {

using test_support::AnnContents;
using test_support::LargestContents;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Ann's file as integers, in file order.
const std::vector<int32_t> kAnnInts = {
    2, 1, // gel number, photograph count
    4, 5, 2, 2, 1, 0, 0, 3, 1, 0, 0, 41, 97, 150, 233, 362, // the photograph
    0, 0, 1402, // trial flag, trial number, student number
    3, 65, 110, 110, // "Ann"
    0, // sample count
    1, 0, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // entry 0: one circular piece
};

// Each integer becomes four bytes, least significant first. The cast to uint32_t gives two's
// complement, so -2 becomes FE FF FF FF.
std::vector<std::uint8_t> LittleEndian(const std::vector<int32_t>& ints) {
    std::vector<std::uint8_t> bytes;
    for (const int32_t i : ints) {
        const auto u = static_cast<uint32_t>(i);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    return bytes;
}

// A file that is accepted gives the text "accepted", so a test that expects a refusal fails with a
// readable mismatch rather than an empty string.
std::string RefusalOf(const std::vector<std::uint8_t>& bytes) {
    const DecodedWorkFile decoded = DecodeWorkFile(bytes);
    return decoded.contents ? "accepted" : WorkFileProblemText(decoded.problem);
}

// 44 integers of 4 bytes each make 176 bytes. The same image must come from the integer list, from
// encoding Ann's contents, and must decode back to those contents.
TEST(WorkFileCodec, AnnsFileIsFortyFourIntegersByteForByte) {
    const std::vector<std::uint8_t> expected = {
        0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, //
        0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x00, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, //
        0xE9, 0x00, 0x00, 0x00, 0x6A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x7A, 0x05, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00, 0x6E, 0x00, 0x00, 0x00, //
        0x6E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x0F, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
    };
    ASSERT_EQ(expected.size(), 176u);
    ASSERT_EQ(kAnnInts.size(), 44u);
    ASSERT_EQ(LittleEndian(kAnnInts), expected);

    const EncodedWorkFile encoded = EncodeWorkFile(AnnContents());
    ASSERT_FALSE(encoded.problem) << encoded.problem->message;
    EXPECT_EQ(encoded.bytes, expected);

    const DecodedWorkFile decoded = DecodeWorkFile(expected);
    ASSERT_TRUE(decoded.contents) << WorkFileProblemText(decoded.problem);
    EXPECT_EQ(*decoded.contents, AnnContents());
}

TEST(WorkFileCodec, NegativeNumbersAreTwosComplementLittleEndian) {
    WorkFileContents c = AnnContents();
    c.trialNumber = -2;
    const EncodedWorkFile encoded = EncodeWorkFile(c);
    ASSERT_FALSE(encoded.problem);
    // The trial number is integer 19 of the file (after 2 header integers, 16 for the photograph
    // and the trial flag), so its bytes are 76 to 79.
    const std::vector<std::uint8_t> trialNumber(encoded.bytes.begin() + 76, encoded.bytes.begin() + 80);
    EXPECT_EQ(trialNumber, (std::vector<std::uint8_t> { 0xFE, 0xFF, 0xFF, 0xFF }));
    EXPECT_EQ(DecodeWorkFile(encoded.bytes).contents->trialNumber, -2);
}

// Names are stored one Unicode code point per character, whatever their letters.
TEST(WorkFileCodec, StudentNamesRoundTripAsCodePoints) {
    struct Case {
        std::string name;
        std::vector<int32_t> codes;
    };
    const std::vector<Case> cases = {
        { "", {} },
        { "O'Brien-Smith 3rd",
            { 79, 39, 66, 114, 105, 101, 110, 45, 83, 109, 105, 116, 104, 32, 51, 114, 100 } },
        { "Zoë Ångström", { 90, 111, 235, 32, 197, 110, 103, 115, 116, 114, 246, 109 } },
        { "Łukasz Żółć", { 0x141, 117, 107, 97, 115, 122, 32, 0x17B, 0xF3, 0x142, 0x107 } },
        { "Дмитрий", { 0x414, 0x43C, 0x438, 0x442, 0x440, 0x438, 0x439 } },
        { "张伟", { 0x5F20, 0x4F1F } },
        { "🧬 lab", { 0x1F9EC, 32, 108, 97, 98 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFileContents contents = AnnContents();
        contents.studentName = c.name;
        const EncodedWorkFile encoded = EncodeWorkFile(contents);
        ASSERT_FALSE(encoded.problem) << encoded.problem->message;

        // The expected name is its length followed by one integer per code point, starting at
        // integer 21, which is byte 84. For example, "张伟" takes 12 bytes: 2, 0x5F20 and 0x4F1F.
        std::vector<int32_t> nameInts = { static_cast<int32_t>(c.codes.size()) };
        nameInts.insert(nameInts.end(), c.codes.begin(), c.codes.end());
        const std::vector<std::uint8_t> nameBytes = LittleEndian(nameInts);
        ASSERT_GE(encoded.bytes.size(), 84 + nameBytes.size());
        EXPECT_EQ(std::vector<std::uint8_t>(
                      encoded.bytes.begin() + 84, encoded.bytes.begin() + 84 + nameBytes.size()),
            nameBytes);

        const DecodedWorkFile decoded = DecodeWorkFile(encoded.bytes);
        ASSERT_TRUE(decoded.contents) << WorkFileProblemText(decoded.problem);
        EXPECT_EQ(decoded.contents->studentName, c.name);
    }
}

// Names are limited by character count. The €-ended name takes well over 20 bytes of UTF-8 but is
// accepted within the 20-character limit.
TEST(WorkFileCodec, SampleNamesRoundTrip) {
    WorkFileContents contents = AnnContents();
    const std::vector<std::string> names
        = { "1.1", "", "Frag é", "断片 2", "ééééééééééééééééééé€", "12.10 ✓" };
    contents.samples.sampleCount = static_cast<int32_t>(names.size());
    // Samples 1 and up are filled and entry 0 is left as Ann's, so sampleCount counts only the
    // samples after entry 0.
    for (std::size_t s = 0; s < names.size(); ++s) {
        Sample& sample = contents.samples.samples[s + 1];
        sample.name = names[s];
        sample.pieceCount = 1;
        sample.pieces[0] = { 3, 7, false };
        sample.uses = static_cast<int32_t>(s % 3);
    }
    const EncodedWorkFile encoded = EncodeWorkFile(contents);
    ASSERT_FALSE(encoded.problem) << encoded.problem->message;
    const DecodedWorkFile decoded = DecodeWorkFile(encoded.bytes);
    ASSERT_TRUE(decoded.contents) << WorkFileProblemText(decoded.problem);
    EXPECT_EQ(*decoded.contents, contents);
}

TEST(WorkFileCodec, LargestFileRoundTrips) {
    const WorkFileContents contents = LargestContents();
    const EncodedWorkFile encoded = EncodeWorkFile(contents);
    ASSERT_FALSE(encoded.problem) << encoded.problem->message;
    // 2 + 20 photographs of (3 + 14 + 1199) + 3 + (1 + 255) + 1 + entry 0 (18) + 19 samples of (18 + 20).
    EXPECT_EQ(encoded.bytes.size(), 4u * (2 + 20 * 1216 + 3 + 256 + 1 + 18 + 19 * 38));
    const DecodedWorkFile decoded = DecodeWorkFile(encoded.bytes);
    ASSERT_TRUE(decoded.contents) << WorkFileProblemText(decoded.problem);
    EXPECT_EQ(*decoded.contents, contents);
}

// The name of each of Ann's 44 integers, in file order.
std::vector<std::string> AnnFieldNames() {
    std::vector<std::string> names = { "gel number", "photograph count", "photograph 1, track count",
        "photograph 1, band total", "photograph 1, gel number" };
    for (int k = 1; k <= 4; ++k) {
        names.push_back("photograph 1, track " + std::to_string(k) + " band count");
        names.push_back("photograph 1, track " + std::to_string(k) + " loaded flag");
    }
    for (int j = 1; j <= 5; ++j) names.push_back("photograph 1, band position " + std::to_string(j));
    names.insert(names.end(), { "trial flag", "trial number", "student number", "student name length" });
    for (int i = 1; i <= 3; ++i) names.push_back("student name character " + std::to_string(i));
    names.insert(names.end(), { "sample count", "sample 0, piece count" });
    for (int i = 1; i <= 5; ++i)
        for (const char* end : { " from-site", " to-site", " circular flag" })
            names.push_back("sample 0, piece " + std::to_string(i) + end);
    names.insert(names.end(), { "sample 0, uses", "sample 0, name length" });
    return names;
}

TEST(WorkFileCodec, FileCutShortAnywhereIsRefusedNamingTheMissingField) {
    const std::vector<std::uint8_t> whole = LittleEndian(kAnnInts);
    const std::vector<std::string> names = AnnFieldNames();
    ASSERT_EQ(names.size(), kAnnInts.size());
    // Cutting at 4 × field gives "ends before"; cutting 1 to 3 bytes further gives "ends inside".
    // Both report the field's first byte, so 86 bytes give "ends inside student name length (byte
    // 84)".
    for (std::size_t field = 0; field < names.size(); ++field) {
        const std::size_t at = 4 * field;
        std::string name = names[field];
        name[0] = static_cast<char>(std::toupper(name[0]));
        const std::vector<std::uint8_t> atBoundary(whole.begin(), whole.begin() + at);
        EXPECT_EQ(RefusalOf(atBoundary),
            "The file ends before " + names[field] + " (byte " + std::to_string(at) + ").");
        for (std::size_t extra = 1; extra < 4; ++extra) {
            const std::vector<std::uint8_t> inside(whole.begin(), whole.begin() + at + extra);
            EXPECT_EQ(RefusalOf(inside),
                "The file ends inside " + names[field] + " (byte " + std::to_string(at) + ").");
        }
    }
}

struct DamageCase {
    const char* what;
    std::function<void(std::vector<int32_t>&)> damage;
    std::string refusal;
};

// The closure copies the index and the value, so each case overwrites one integer of its own copy
// of Ann's list.
std::function<void(std::vector<int32_t>&)> Set(std::size_t index, int32_t value) {
    return [=](std::vector<int32_t>& ints) { ints[index] = value; };
}

// The byte in each message is 4 × the integer's index. Ann's loaded tracks 1 and 3 call for 2 + 3
// = 5 bands. A loaded flag of 2 counts as not loaded, leaving 3, and a sample count of 1 asks for
// a sample after byte 176, where the file ends.
TEST(WorkFileCodec, DamagedFilesAreRefusedWithTheFirstProblem) {
    const std::vector<DamageCase> cases = {
        { "negative gel number", Set(0, -1), "Gel number is -1; it must be 0 to 999999 (byte 0)." },
        { "gel number the gels poured later would overflow", Set(0, kIntMax),
            "Gel number is 2147483647; it must be 0 to 999999 (byte 0)." },
        { "gel number one beyond the largest", Set(0, 1000000),
            "Gel number is 1000000; it must be 0 to 999999 (byte 0)." },
        { "21 photographs", Set(1, 21), "Photograph count is 21; it must be 0 to 20 (byte 4)." },
        { "negative photograph count", Set(1, -1), "Photograph count is -1; it must be 0 to 20 (byte 4)." },
        { "3 tracks", Set(2, 3), "Photograph 1, track count is 3; it must be 4 to 7 (byte 8)." },
        { "8 tracks", Set(2, 8), "Photograph 1, track count is 8; it must be 4 to 7 (byte 8)." },
        { "band total 1200", Set(3, 1200),
            "Photograph 1, band total is 1200; it must be 0 to 1199 (byte 12)." },
        { "negative band total", Set(3, -1),
            "Photograph 1, band total is -1; it must be 0 to 1199 (byte 12)." },
        { "band total short of the band counts", Set(3, 4),
            "Photograph 1, band total is 4 but the band counts of its loaded tracks call for 5 (byte 12)." },
        { "negative photograph gel number", Set(4, -3),
            "Photograph 1, gel number is -3; it must be 0 to 999999 (byte 16)." },
        { "photograph gel number beyond the largest", Set(4, kIntMax),
            "Photograph 1, gel number is 2147483647; it must be 0 to 999999 (byte 16)." },
        { "negative band count", Set(5, -1),
            "Photograph 1, track 1 band count is -1; it must be 0 to 600 (byte 20)." },
        { "band count beyond a lane", Set(9, 601),
            "Photograph 1, track 3 band count is 601; it must be 0 to 600 (byte 36)." },
        { "loaded flag 2 reads as not loaded", Set(6, 2),
            "Photograph 1, band total is 5 but the band counts of its loaded tracks call for 3 (byte 12)." },
        { "negative band position", Set(14, -5),
            "Photograph 1, band position 2 is -5; it must be at least 0 (byte 56)." },
        { "name of 256 characters", Set(21, 256),
            "Student name length is 256; it must be 0 to 255 (byte 84)." },
        { "negative name length", Set(21, -1), "Student name length is -1; it must be 0 to 255 (byte 84)." },
        { "huge name length", Set(21, kIntMax),
            "Student name length is 2147483647; it must be 0 to 255 (byte 84)." },
        { "surrogate code", Set(22, 0xD800),
            "Student name character 1 is 55296, which is not a Unicode character (byte 88)." },
        { "code beyond Unicode", Set(24, 0x110000),
            "Student name character 3 is 1114112, which is not a Unicode character (byte 96)." },
        { "negative code", Set(23, -65),
            "Student name character 2 is -65, which is not a Unicode character (byte 92)." },
        { "20 stored samples", Set(25, 20), "Sample count is 20; it must be 0 to 19 (byte 100)." },
        { "negative sample count", Set(25, -1), "Sample count is -1; it must be 0 to 19 (byte 100)." },
        { "a sample the file does not hold", Set(25, 1),
            "The file ends before sample 1, piece count (byte 176)." },
        { "6 pieces", Set(26, 6), "Sample 0, piece count is 6; it must be 0 to 5 (byte 104)." },
        { "negative piece count", Set(26, -2), "Sample 0, piece count is -2; it must be 0 to 5 (byte 104)." },
        { "negative from-site", Set(27, -1),
            "Sample 0, piece 1 from-site is -1; it must be 0 to 193 (byte 108)." },
        { "to-site beyond any molecule", Set(28, 194),
            "Sample 0, piece 1 to-site is 194; it must be 0 to 193 (byte 112)." },
        { "3 uses", Set(42, 3), "Sample 0, uses is 3; it must be 0 to 2 (byte 168)." },
        { "negative uses", Set(42, -1), "Sample 0, uses is -1; it must be 0 to 2 (byte 168)." },
        { "sample name of 21 characters", Set(43, 21),
            "Sample 0, name length is 21; it must be 0 to 20 (byte 172)." },
        { "huge sample name length", Set(43, kIntMax),
            "Sample 0, name length is 2147483647; it must be 0 to 20 (byte 172)." },
        { "sample name the file does not hold", Set(43, 1),
            "The file ends before sample 0, name character 1 (byte 176)." },
        { "one integer too many", [](std::vector<int32_t>& ints) { ints.push_back(0); },
            "The file goes on for 4 bytes after the last sample (byte 176)." },
        { "two problems: the first is reported",
            [](std::vector<int32_t>& ints) {
                // Both a track count of 9 (byte 8) and a sample count of 99 (byte 100) are wrong,
                // but only the earlier one in the file is reported.
                ints[2] = 9;
                ints[25] = 99;
            },
            "Photograph 1, track count is 9; it must be 4 to 7 (byte 8)." },
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> ints = kAnnInts;
        c.damage(ints);
        EXPECT_EQ(RefusalOf(LittleEndian(ints)), c.refusal);
    }
}

// A single stray byte is reported in the singular. An empty file stops at the very first field,
// the gel number at byte 0.
TEST(WorkFileCodec, StrayBytesAfterTheLastSampleAreRefused) {
    std::vector<std::uint8_t> bytes = LittleEndian(kAnnInts);
    bytes.push_back(0);
    EXPECT_EQ(RefusalOf(bytes), "The file goes on for 1 byte after the last sample (byte 176).");
    EXPECT_EQ(RefusalOf({}), "The file ends before gel number (byte 0).");
}

// These values are accepted: a trial flag of 2 (read as false), bands on the unloaded track 2, a
// loaded track without bands, a position off the gel (positions only have to be at least 0), and
// piece slots beyond the piece count of 1.
TEST(WorkFileCodec, StoredValuesTheModelIgnoresAreAccepted) {
    const std::vector<DamageCase> cases = {
        { "trial flag 2 reads as false", Set(18, 2), "" },
        { "band count of an unloaded track", Set(7, 9), "" },
        { "loaded track without bands", Set(8, 1), "" },
        { "a band position off the gel", Set(17, 100000), "" },
        { "unused piece slots hold anything",
            [](std::vector<int32_t>& ints) {
                ints[30] = -7;
                ints[31] = 99999;
                ints[32] = 5;
            },
            "" },
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> ints = kAnnInts;
        c.damage(ints);
        const DecodedWorkFile decoded = DecodeWorkFile(LittleEndian(ints));
        EXPECT_TRUE(decoded.contents) << WorkFileProblemText(decoded.problem);
    }
    std::vector<int32_t> ints = kAnnInts;
    ints[18] = 2; // trial flag
    // Ann's sample 0 holds one piece, so piece 2 (integers 30 to 32) lies beyond its piece count.
    ints[30] = -7; // sample 0, piece 2 from-site (unused slot)
    ints[32] = 5; // its circular flag
    const WorkFileContents contents = *DecodeWorkFile(LittleEndian(ints)).contents;
    EXPECT_FALSE(contents.trial);
    EXPECT_EQ(contents.samples.samples[0].pieces[1].fromSite, -7);
    // A stored circular flag of 5 reads as false, while the unused from-site keeps its -7 as
    // stored.
    EXPECT_FALSE(contents.samples.samples[0].pieces[1].circular);
}

// Refusals from the encoder carry no byte offset and leave no bytes written, so no file that
// decoding would refuse gets written.
TEST(WorkFileCodec, ContentsThatCouldNotBeOpenedAgainAreNotEncoded) {
    struct Case {
        const char* what;
        std::function<void(WorkFileContents&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        { "student name not UTF-8", [](WorkFileContents& c) { c.studentName = "Ann\xC3("; },
            "Student name is not UTF-8 text." },
        { "student name of 256 characters",
            [](WorkFileContents& c) { c.studentName = std::string(256, 'a'); },
            "Student name length is 256; it must be 0 to 255." },
        { "sample name not UTF-8", [](WorkFileContents& c) { c.samples.samples[0].name = "\xFF"; },
            "Sample 0, name is not UTF-8 text." },
        { "sample name of 21 characters",
            [](WorkFileContents& c) { c.samples.samples[0].name = std::string(21, 'x'); },
            "Sample 0, name length is 21; it must be 0 to 20." },
        { "21 photographs", [](WorkFileContents& c) { c.photos.resize(21, c.photos[0]); },
            "Photograph count is 21; it must be 0 to 20." },
        { "photograph of 9 tracks", [](WorkFileContents& c) { c.photos[0].trackCount = 9; },
            "Photograph 1, track count is 9; it must be 4 to 7." },
        { "band total beyond the positions kept", [](WorkFileContents& c) { c.photos[0].bandTotal = 6; },
            "Photograph 1, band total is 6 but 5 positions are kept." },
        { "20 stored samples", [](WorkFileContents& c) { c.samples.sampleCount = 20; },
            "Sample count is 20; it must be 0 to 19." },
        { "uses out of range", [](WorkFileContents& c) { c.samples.samples[0].uses = 7; },
            "Sample 0, uses is 7; it must be 0 to 2." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkFileContents contents = AnnContents();
        c.change(contents);
        const EncodedWorkFile encoded = EncodeWorkFile(contents);
        ASSERT_TRUE(encoded.problem);
        EXPECT_TRUE(encoded.bytes.empty());
        EXPECT_EQ(WorkFileProblemText(*encoded.problem), c.refusal);
    }
}

// With a site count of 9 the sites run 0 to 10, and with 8 they run 0 to 9. Piece 2's to-site of
// 10 therefore only fails against 8. The slot set beyond the piece count is never checked.
TEST(WorkFileCodec, StoredSamplesAreCheckedAgainstTheRegeneratedMolecule) {
    WorkFileContents contents = AnnContents();
    contents.samples.sampleCount = 2;
    contents.samples.samples[1] = { "1.1", 0, 1, { Piece { 2, 9, false } } };
    contents.samples.samples[2] = { "1.2", 1, 2, { Piece { 0, 3, false }, Piece { 4, 10, true } } };
    contents.samples.samples[2].pieces[2] = { 150, 160, false }; // beyond the piece count: never used

    EXPECT_FALSE(CheckSitesAgainst(contents, 9)); // sites 0..10
    const auto problem = CheckSitesAgainst(contents, 8); // sites 0..9
    ASSERT_TRUE(problem);
    EXPECT_EQ(WorkFileProblemText(*problem),
        "Sample 2, piece 2 to-site is 10 but the molecule's sites run 0 to 9.");

    // Entry 0 is rebuilt from the molecule, so its stale pieces are no reason to refuse.
    contents.samples.samples[0].pieces[0] = { 0, 40, false };
    EXPECT_FALSE(CheckSitesAgainst(contents, 9));
}

// CodePointsOfUtf8 gives nothing for malformed UTF-8, including overlong forms, surrogates and
// values above 10FFFF. The valid string holds the smallest code point of each encoded length and
// the largest code point, and AppendUtf8 must rebuild the exact bytes.
TEST(UnicodeText, Utf8ThatIsNotWellFormedHasNoCodePoints) {
    const std::vector<std::string> broken = {
        "\x80", // continuation byte with no lead
        "\xC3", // sequence cut short
        "\xC3(", // lead followed by a non-continuation byte
        "\xC0\x80", // overlong NUL
        "\xE0\x80\x80", // overlong three-byte form
        "\xF0\x80\x80\x80", // overlong four-byte form
        "\xED\xA0\x80", // surrogate D800
        "\xF4\x90\x80\x80", // above 10FFFF
        "\xFE",
    };
    for (const std::string& text : broken)
        EXPECT_FALSE(CodePointsOfUtf8(text)) << ::testing::PrintToString(text);

    const auto codes = CodePointsOfUtf8("a\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
    ASSERT_TRUE(codes);
    EXPECT_EQ(*codes, (std::vector<int32_t> { 'a', 0x80, 0x800, 0x10000, 0x10FFFF }));
    std::string back;
    for (const int32_t code : *codes) AppendUtf8(back, code);
    EXPECT_EQ(back, "a\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

} // namespace
} // namespace bandex
