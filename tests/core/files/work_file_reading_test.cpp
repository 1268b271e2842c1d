// Checking a work file read from disk: what stood at the path, the file's
// size and the identity it names are checked before the contents are handed
// on. Reading real paths (pipes, folders, permissions) is the facade's
// reader's, tested with it.

#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "core/files/work_file_trailer.h"
#include "files/work_file_examples.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>

namespace bandex {
namespace {

using Found = FileRead::Status;
using test_support::FullestContents;

// Wraps raw bytes as a successful read from the facade's reader, one char per byte, so the checks
// below see what a regular file on disk would have held.
FileRead ReadBytes(const std::vector<std::uint8_t>& bytes) {
    return { Found::Read, std::string(bytes.begin(), bytes.end()) };
}

// Builds a failed read with an errno value; the reason in parentheses comes from that error. With
// no error, Unreadable still reads "no permission", the same as EACCES, while ReadFailed gets no
// reason at all.
FileRead Failed(Found status, int error) {
    FileRead file;
    file.status = status;
    file.error = error;
    return file;
}

// The class set-up the trailer is written under and read back with; a file trailered under it is
// refused when read under any other set-up, such as 12345 below.
constexpr int32_t kSeedOffset = 583907;

// The fullest contents fill the layout to exactly its largest size, so the size limit must admit a
// file of exactly MaxWorkFileBytes; a check that counted the limit itself as too long would refuse
// this one.
TEST(WorkFileCheck, TheLargestFileIsExactlyTheSizeLimitAndIsTaken) {
    const EncodedWorkFile largest = EncodeWorkFile(FullestContents());
    ASSERT_FALSE(largest.problem);
    EXPECT_EQ(largest.bytes.size(), MaxWorkFileLayoutBytes());
    const std::vector<std::uint8_t> written = WithWorkFileTrailer(largest.bytes, kSeedOffset);
    EXPECT_EQ(written.size(), MaxWorkFileBytes());
    const WorkFileLoad load = WorkFileFromFile(ReadBytes(written), { .seedOffset = kSeedOffset });
    ASSERT_TRUE(load.contents) << load.problem;
    EXPECT_EQ(*load.contents, FullestContents());
}

// The cases run from failures the reader already reported to bytes that decode badly, and each one
// must yield no contents and exactly its message.
TEST(WorkFileCheck, WhatIsNoWorkFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> ann = EncodeWorkFile(test_support::AnnContents()).bytes;
    // Four bytes past the limit and trailered under set-up 1, not kSeedOffset. It is still
    // reported as too long, so the size is checked before the trailer's set-up is compared.
    std::vector<std::uint8_t> longer = WithWorkFileTrailer(EncodeWorkFile(FullestContents()).bytes, 1);
    longer.insert(longer.end(), { 0, 0, 0, 0 });
    // Ann's 176 bytes cut to 170, so decoding runs out in the field that starts at byte 168; the
    // one extra byte in annTrailing is reported with its count and its offset, 176.
    std::vector<std::uint8_t> annTruncated(ann.begin(), ann.end() - 6);
    std::vector<std::uint8_t> annTrailing = ann;
    annTrailing.push_back(7);
    const std::string tooLong
        = "The file is longer than the largest work file (" + std::to_string(MaxWorkFileBytes()) + " bytes).";

    const struct {
        FileRead file;
        std::string problem;
    } cases[] = {
        { { Found::Missing, {} }, "The file does not exist." },
        { { Found::Unreadable, {} }, "The file cannot be read (no permission)." },
        { Failed(Found::Unreadable, EACCES), "The file cannot be read (no permission)." },
        { Failed(Found::Unreadable, ENOTDIR),
            "The file cannot be read (a part of the path is a file, not a folder)." },
        { { Found::ReadFailed, {} }, "The file cannot be read." },
        { Failed(Found::ReadFailed, EIO), "The file cannot be read (the disk reported an error)." },
        { { Found::Folder, {} }, "It is a folder, not a work file." },
        { { Found::NotRegular, {} }, "It is not a regular file." },
        { { Found::TooLarge, {} }, tooLong },
        // A reader that allowed more than the limit is held to it all the same.
        { ReadBytes(longer), tooLong },
        { ReadBytes({}), "The file ends before gel number (byte 0)." },
        { ReadBytes(annTruncated), "The file ends inside sample 0, uses (byte 168)." },
        { ReadBytes(annTrailing), "The file goes on for 1 byte after the last sample (byte 176)." },
    };
    // Every case is read under the same set-up, so only the file decides the outcome.
    for (const auto& c : cases) {
        const WorkFileLoad load = WorkFileFromFile(c.file, { .seedOffset = kSeedOffset });
        EXPECT_FALSE(load.contents) << c.problem;
        EXPECT_EQ(load.problem, c.problem);
    }
}

// The trailer is appended after the layout without changing it, and a file with a trailer opens
// only under the set-up it was saved with. A bare layout opens under any set-up.
TEST(WorkFileCheck, AFileWithItsTrailerOpensUnderItsOwnSetUpOnly) {
    const std::vector<std::uint8_t> layout = EncodeWorkFile(test_support::AnnContents()).bytes;
    const std::vector<std::uint8_t> saved = WithWorkFileTrailer(layout, kSeedOffset);
    ASSERT_EQ(saved.size(), layout.size() + kWorkFileTrailerBytes);
    EXPECT_TRUE(std::equal(layout.begin(), layout.end(), saved.begin()))
        << "the layout is kept byte for byte";

    // Here the bytes go straight to the reader, with no FileRead status to check first.
    const WorkFileLoad own = ReadWorkFileBytes(saved, { .seedOffset = kSeedOffset });
    ASSERT_TRUE(own.contents) << own.problem;
    EXPECT_EQ(*own.contents, test_support::AnnContents());

    const WorkFileLoad other = ReadWorkFileBytes(saved, { .seedOffset = 12345 });
    EXPECT_FALSE(other.contents);
    EXPECT_EQ(other.problem,
        "It was saved under another class set-up, which gives every student another molecule.");

    // Saved before the trailer existed: no check, no set-up to compare.
    for (const int32_t seedOffset : { kSeedOffset, 12345 }) {
        const WorkFileLoad bare = WorkFileFromFile(ReadBytes(layout), { .seedOffset = seedOffset });
        ASSERT_TRUE(bare.contents) << bare.problem;
        EXPECT_EQ(*bare.contents, test_support::AnnContents());
    }
}

// Every single bit of a saved file flipped in turn: not one of them opens.
TEST(WorkFileCheck, EveryFlippedBitOfASavedFileIsRefused) {
    // A stored sample is added so that the flips also land in sample fields, not only in Ann's
    // photograph.
    WorkFileContents contents = test_support::AnnContents();
    contents.samples.sampleCount = 1;
    contents.samples.samples[1] = { "1.1", 1, 1, { Piece { 0, 1, false } } };
    const std::vector<std::uint8_t> saved = WithWorkFileTrailer(EncodeWorkFile(contents).bytes, kSeedOffset);
    ASSERT_TRUE(ReadWorkFileBytes(saved, { .seedOffset = kSeedOffset }).contents);
    int opened = 0;
    std::map<std::string, int> refusals;
    // Each pass starts from a fresh copy of the saved bytes, so exactly one bit differs from the
    // file that opens.
    for (std::size_t bit = 0; bit < saved.size() * 8; ++bit) {
        std::vector<std::uint8_t> flipped = saved;
        // Bit 13, for example, is byte 1 with mask 1 << 5, which is 0x20.
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1U << (bit % 8));
        const WorkFileLoad load = ReadWorkFileBytes(flipped, { .seedOffset = kSeedOffset });
        if (load.contents) {
            ++opened;
            ADD_FAILURE() << "bit " << bit << " of byte " << bit / 8 << " flipped opens";
        } else {
            ++refusals[load.problem];
        }
    }
    // Every flip outside the last four bytes, (size − 4) × 8 of them, must give the check-value
    // message. With exactly two distinct messages, all 32 flips in those last four bytes share the
    // single other one.
    EXPECT_EQ(opened, 0);
    // Most are caught by the check value; a flip in the magic word leaves
    // a layout followed by bytes that belong to no field.
    EXPECT_EQ(refusals["The file is damaged: its check value does not match its contents."],
        static_cast<int>((saved.size() - 4) * 8));
    EXPECT_EQ(refusals.size(), 2u);
}

// IdentityProblem gives nullopt for an identity the class takes. The student number must be 1000
// to 9999 even in a trial. A trial number counts only in a trial, where it must be 0 to 999 or
// 10000 to 32766. The last two cases show the range is checked before whether trials are allowed.
TEST(WorkFileIdentity, OnlyIdentitiesTheClassAllowsAreAccepted) {
    const std::string notATrial = " trial numbers are 0 to 999 and 10000 to 32766 (1000 to 9999 are the "
                                  "students' own numbers).";
    const std::string noTrials = "It holds a trial sequence, and this class offers no trials.";
    const struct {
        int32_t student;
        bool trial;
        int32_t trialNumber;
        bool trialsAllowed;
        std::optional<std::string> problem;
    } cases[] = {
        { 1000, false, 0, true, std::nullopt },
        { 9999, false, -5, true, std::nullopt }, // the trial number means nothing outside a trial
        { 9999, false, 2124, false, std::nullopt }, // nor does it in a class without trials
        { 999, false, 0, true, "The student number is 999; it must be 1000 to 9999." },
        { 10000, true, 3, true, "The student number is 10000; it must be 1000 to 9999." },
        { 1402, true, 0, true, std::nullopt },
        { 1402, true, 999, true, std::nullopt },
        { 1402, true, 10000, true, std::nullopt },
        { 1402, true, 32766, true, std::nullopt },
        // A "trial" on a student's number would rebuild that student's molecule.
        { 1402, true, 1000, true, "The trial number is 1000;" + notATrial },
        { 1402, true, 2124, true, "The trial number is 2124;" + notATrial },
        { 1402, true, 9999, true, "The trial number is 9999;" + notATrial },
        { 1402, true, 32767, true, "The trial number is 32767;" + notATrial },
        { 1402, true, -1, true, "The trial number is -1;" + notATrial },
        { 1402, true, 31000, false, noTrials },
        { 1402, true, 2124, false, "The trial number is 2124;" + notATrial },
    };
    // Each case starts from Ann, so only the identity fields differ between cases.
    for (const auto& c : cases) {
        WorkFileContents contents = test_support::AnnContents();
        contents.studentNumber = c.student;
        contents.trial = c.trial;
        contents.trialNumber = c.trialNumber;
        EXPECT_EQ(IdentityProblem(contents, c.trialsAllowed), c.problem)
            << c.student << " " << c.trialNumber << " " << c.trialsAllowed;
    }
}

// A file made by hand, with a valid check, is refused all the same when it
// asks for a student's molecule as a trial.
TEST(WorkFileIdentity, AWholeFileAskingForAStudentsMoleculeAsATrialIsRefused) {
    // The trailer is valid, so this refusal shows the identity check runs on a fully decoded file,
    // after the check value has passed.
    WorkFileContents contents = test_support::AnnContents();
    contents.trial = true;
    contents.trialNumber = 2124;
    const std::vector<std::uint8_t> saved = WithWorkFileTrailer(EncodeWorkFile(contents).bytes, kSeedOffset);
    const WorkFileLoad load = ReadWorkFileBytes(saved, { .seedOffset = kSeedOffset });
    EXPECT_FALSE(load.contents);
    EXPECT_NE(load.problem.find("1000 to 9999 are the students' own numbers"), std::string::npos)
        << load.problem;
    // 12124 lies in the trial range, so the file opens when trials are allowed, which the first
    // read shows is the default. It is refused once the class turns trials off.
    contents.trialNumber = 12124;
    const std::vector<std::uint8_t> trial = WithWorkFileTrailer(EncodeWorkFile(contents).bytes, kSeedOffset);
    EXPECT_TRUE(ReadWorkFileBytes(trial, { .seedOffset = kSeedOffset }).contents);
    EXPECT_FALSE(ReadWorkFileBytes(trial, { .seedOffset = kSeedOffset, .trialsAllowed = false }).contents);
}

} // namespace
} // namespace bandex
