// Save As... and Open...: the file names offered, what a saved file holds,
// the molecule and work a reopened file restores, and files or folders that
// cannot be used, each shown in a message that leaves the student's work as
// it was.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/files/work_file_commands.h"
#include "controller/map/map_state.h"
#include "controller/photos/photo_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/setup/setup_flow.h"
#include "controller/startup/session_start.h"
#include "controller/workbench/workbench_digest.h"
#include "core/files/work_file_examples.h"
#include "core/files/work_file_reading.h"
#include "core/files/work_file_texts.h"
#include "core/files/work_file_trailer.h"
#include "core/numbers/parameters.h"
#include "support/failing_writes.h"
#include "work_file_fixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandex {
namespace {

using test_support::WorkFileTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using WorkFileCommands = WorkFileTest;

// A stored sample of the bench: one piece between two sites.
Sample StoredSample(const std::string& name, int32_t uses, int32_t from, int32_t to) {
    // A default Sample holds one piece from site `from` to site `to`, with its third field left
    // false, so tests can build bench contents without running a cut.
    Sample sample;
    sample.name = name;
    // `uses` decides what a save keeps. In the save tests, samples with 2 uses are dropped from
    // the file and from the bench, while those with 0 or 1 stay.
    sample.uses = uses;
    sample.pieceCount = 1;
    sample.pieces[0] = { from, to, false };
    return sample;
}

// Replaces the bench's sample table with the given samples, in order.
void StoreSamples(std::initializer_list<Sample> samples) {
    SampleTable& table = CurrentBench().samples;
    // Only the count is reset. Slot 0 and any slots past the new count keep their old contents, so
    // an empty list just empties the table.
    table.sampleCount = 0;
    // The pre-increment fills slots from 1: three samples land in slots 1, 2 and 3, with
    // sampleCount 3.
    for (const Sample& sample : samples) table.samples[++table.sampleCount] = sample;
}

// Tracks 1 and 3 are loaded, with 2 and 1 bands. That makes three band positions in all, which
// matches bandTotal. Only gelNumber varies, so photographs of different gels compare unequal.
Photo APhotograph(int32_t gelNumber) {
    Photo photo;
    photo.trackCount = 4;
    photo.gelNumber = gelNumber;
    photo.loaded = { false, true, false, true, false, false, false, false };
    photo.bandCount = { 0, 2, 0, 1, 0, 0, 0, 0 };
    photo.positions = { 40, 95, 150 };
    photo.bandTotal = 3;
    return photo;
}

// Opening asks first only when there is work on the bench to give up.
void AnswerTheNoticeIfAsked(ScriptedInteraction& answers) {
    // Scripts OK for the notice under the same condition in which OpenWorkFileCommand shows it.
    // With no work started and nothing unsaved, the command goes straight to the file dialog, as
    // the notice test shows.
    if (WorkStarted() || Session().UnsavedWork) answers.inWindow(window::kOpenSavedNotice).press(kOkButton);
}

// Reads the bytes as little-endian 32-bit words, so byte offset 4*i is word i. Any 1 to 3 bytes
// left over at the end are ignored.
std::vector<int32_t> IntsOf(const std::vector<std::uint8_t>& bytes) {
    std::vector<int32_t> ints(bytes.size() / 4);
    // Each byte is widened to uint32_t before shifting, so a high byte such as 0xFF never shifts
    // into a signed int. For example, bytes 15 00 00 00 give 21, and FF FF FF FF give -1.
    for (std::size_t i = 0; i < ints.size(); ++i)
        ints[i] = static_cast<int32_t>(static_cast<uint32_t>(bytes[4 * i])
            | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 | static_cast<uint32_t>(bytes[4 * i + 2]) << 16
            | static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
    return ints;
}

// The inverse of IntsOf, lowest byte first: 21 becomes 15 00 00 00. IntsOf(BytesOfInts(x)) gives x
// back.
std::vector<std::uint8_t> BytesOfInts(const std::vector<int32_t>& ints) {
    std::vector<std::uint8_t> bytes;
    for (const int32_t value : ints)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<uint32_t>(value) >> shift));
    return bytes;
}

// The name offered appends "'s gels" to the student's name, or to the number when the name is
// empty.
TEST_F(WorkFileCommands, TheSaveStartsFromTheStudentsNameOrNumberAndCancelWritesNothing) {
    const struct {
        const char* name;
        int32_t number;
        const char* offered;
    } cases[] = { { "Ann", 1402, "Ann's gels" }, { "", 1234, "1234's gels" } };
    for (const auto& c : cases) {
        Session().StudentName = c.name;
        Session().StudentNumber = c.number;
        Session().UnsavedWork = true;
        StoreSamples({ StoredSample("used", 2, 1, 2) });
        // Answering the file dialog with no file stands for Cancel.
        script.answerFile(std::nullopt);
        SaveAsCommand();
        EXPECT_EQ(script.fileDialogs().back(), (RecordedFileDialog { true, c.offered }));
        EXPECT_TRUE(Session().UnsavedWork) << "nothing was saved";
        EXPECT_EQ(CurrentBench().samples.sampleCount, 1) << "nothing changes when the save is cancelled";
    }
    // Cancel writes nothing: the fixture's folder stays empty and no message is shown.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(script.messages().empty());
}

// Save As drops used-up samples from both the file and the bench, and keeps the rest in their
// order.
TEST_F(WorkFileCommands, ASavedFileHoldsTheWorkWithoutUsedUpSamples) {
    Session().StudentName = "Ann";
    Session().StudentNumber = 1402;
    GenerateMolecule();
    // The file's gel number is taken from gelCount, so 3 here.
    CurrentGel().gelCount = 3;
    Photos().photos = { APhotograph(1), APhotograph(3) };
    // "1.1" and "2.1" have two uses each. Only "1.2" and "Zoë's" should survive, renumbered into
    // slots 1 and 2.
    StoreSamples({ StoredSample("1.1", 2, 1, 3), StoredSample("1.2", 1, 3, 4), StoredSample("2.1", 2, 2, 5),
        StoredSample("Zoë's", 0, 0, 2) });
    Session().UnsavedWork = true;
    const std::string path = PathOf("Ann's gels");
    script.answerFile(path);
    SaveAsCommand();
    EXPECT_TRUE(script.messages().empty());
    EXPECT_FALSE(Session().UnsavedWork);

    const WorkFileLoad saved = ReadSaved(path);
    ASSERT_TRUE(saved.contents) << saved.problem;
    EXPECT_EQ(saved.contents->studentName, "Ann");
    EXPECT_EQ(saved.contents->studentNumber, 1402);
    EXPECT_EQ(saved.contents->gelNumber, 3);
    EXPECT_EQ(saved.contents->photos, Photos().photos);
    ASSERT_EQ(saved.contents->samples.sampleCount, 2) << "samples used twice are not saved";
    EXPECT_EQ(saved.contents->samples.samples[1].name, "1.2");
    EXPECT_EQ(saved.contents->samples.samples[2].name, "Zoë's");
    // Slot 0 is carried into the file as the bench has it, even though StoreSamples never writes
    // it.
    EXPECT_EQ(saved.contents->samples.samples[0], CurrentBench().samples.samples[0]);
    // The bench keeps what was saved, and so does the Cut DNA list.
    EXPECT_EQ(CurrentBench().samples, saved.contents->samples);
    EXPECT_EQ(Strings().sampleList.size(), 3u);
}

// Cutting with the pipette gives "held" its second use, so the file keeps neither sample. The
// bench, though, keeps "held" while the pipette holds it.
TEST_F(WorkFileCommands, AUsedUpSampleInThePipetteStaysUntilItIsLoaded) {
    StoreSamples({ StoredSample("gone", 2, 1, 3), StoredSample("held", 1, 3, 4) });
    Pour(5);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 2)
        .tick(control::Check(5))
        .press(kOkButton);
    CutDnaCommand(); // its second use
    ASSERT_TRUE(CurrentGel().pipette.active);
    // At this point "gone" is in slot 1 and "held", the pipette's sample, is in slot 2.
    ASSERT_EQ(CurrentBench().pipette.sampleIndex, 2);

    script.answerFile(PathOf("work"));
    SaveAsCommand();
    const WorkFileLoad saved = ReadSaved(PathOf("work"));
    ASSERT_TRUE(saved.contents) << saved.problem;
    EXPECT_EQ(saved.contents->samples.sampleCount, 0) << "both are used up in the file";
    ASSERT_EQ(CurrentBench().samples.sampleCount, 1);
    // Removing "gone" shifts "held" from slot 2 to slot 1, and the pipette's index moves with it.
    // Loading slot 1 then puts "held" into lane 1.
    EXPECT_EQ(CurrentBench().pipette.sampleIndex, 1) << "the pipette follows its sample";
    EXPECT_EQ(CurrentBench().samples.samples[1].name, "held");
    LoadSlot(1);
    EXPECT_EQ(CurrentGel().lanes[1].dnaName, "held");
}

// One case runs as a student and one as a trial. Each saves, then overwrites the session and
// molecule with another student's, and reopens the file.
TEST_F(WorkFileCommands, ReopeningRestoresTheMoleculeOfAStudentAndOfATrial) {
    struct Case {
        const char* what;
        bool trial;
    };
    for (const Case c : { Case { "student", false }, Case { "trial after its first gel", true } }) {
        SCOPED_TRACE(c.what);
        Session().StudentName = "Ann";
        Session().StudentNumber = 1402;
        Session().TrialMode = c.trial;
        Session().TrialNumber = 20417;
        CurrentGel().gelCount = 1;
        GenerateMolecule();
        const Molecule saved = CurrentBench().molecule;
        // Pieces reach the molecule's last site, so the reopened molecule must match the saved one
        // for the samples to stay valid. For example, with siteCount 10, last is 11 and the pieces
        // run 1–10 and 10–11.
        const int32_t last = saved.siteCount + 1;
        StoreSamples({ StoredSample("1.1", 1, 1, last - 1), StoredSample("1.2", 0, last - 1, last) });
        const SampleTable samples = CurrentBench().samples;
        const std::string path = PathOf(c.what);
        script.answerFile(path);
        SaveAsCommand();

        // Another student's exercise, then the file again.
        Session().StudentName.clear();
        Session().StudentNumber = 7777;
        Session().TrialMode = false;
        Session().TrialNumber = 0;
        StoreSamples({});
        CurrentGel().gelCount = 0;
        GenerateMolecule();
        AnswerTheNoticeIfAsked(script);
        script.answerFile(path);
        script.inWindow(window::kSavedFileOpened).press(kOkButton);
        OpenWorkFileCommand();

        ExpectSameMolecule(CurrentBench().molecule, saved);
        EXPECT_EQ(Session().TrialMode, c.trial);
        // The trial number is only checked in the trial case; the student case makes no claim
        // about it.
        if (c.trial) {
            EXPECT_EQ(Session().TrialNumber, 20417);
        }
        EXPECT_EQ(Session().StudentName, "Ann");
        EXPECT_EQ(Session().StudentNumber, 1402);
        EXPECT_TRUE(Session().NumberEntered);
        EXPECT_EQ(CurrentBench().samples, samples) << "the same sites in the stored samples";
        // The file's gel number is 1, so the next gel poured becomes gel 2.
        EXPECT_EQ(CurrentGel().gelCount, 1) << "the next gel is gel 2";
        EXPECT_TRUE(script.messages().empty());
    }
}

// The opened window shows either the no-name label or the name caption and name, never both. It
// shows the number either way.
TEST_F(WorkFileCommands, TheOpenedWindowShowsTheNameOrNoName) {
    for (const char* name : { "Ann", "" }) {
        Session().StudentName = name;
        Session().StudentNumber = 1402;
        GenerateMolecule();
        script.answerFile(PathOf("file"));
        SaveAsCommand();
        AnswerTheNoticeIfAsked(script);
        script.answerFile(PathOf("file"));
        script.inWindow(window::kSavedFileOpened)
            .act([&](FacadeWindow& w) {
                // A non-empty name means the name controls are shown and the no-name label is
                // hidden.
                const bool named = *name != '\0';
                EXPECT_EQ(w.widget->windowTitle(), "Bandex file opened:");
                EXPECT_EQ(w.findControl(control::saved_file::kNoName)->widget()->isHidden(), named);
                EXPECT_EQ(w.findControl(control::saved_file::kNameCaption)->widget()->isHidden(), !named);
                EXPECT_EQ(w.findControl(control::saved_file::kName)->widget()->isHidden(), !named);
                if (named) {
                    EXPECT_EQ(TextOf(w, control::saved_file::kName), "Ann");
                }
                EXPECT_EQ(TextOf(w, control::saved_file::kNumber), "1402");
            })
            .press(kOkButton);
        OpenWorkFileCommand();
        // The name came back with the work: the map's heading names the student as Gel Info does.
        EXPECT_EQ(MapOwnerOfSession().studentName, name);
        EXPECT_EQ(MapOwnerOfSession().studentNumber, 1402);
    }
}

// Opening a file clears the bench, including the run gel, cutter and photograph on show.
// Photographs are offered only when the file holds some.
TEST_F(WorkFileCommands, OpeningClearsTheBenchAndOffersPhotosOnlyWhenThereAreSome) {
    // Work with a run gel, its cutter and a photograph on show.
    const std::size_t band = RunWithALoneBand();
    (void)band;
    TakePhoto();
    script.inWindow(window::kRetrievePhoto).selectLine(control::kList, 0).press(kOkButton);
    RetrievePhoto();
    ASSERT_TRUE(Photos().OnScreen());

    WorkFileContents none;
    none.studentNumber = 1402;
    none.gelNumber = 4;
    // Files are written straight from EncodeWorkFile, without Save As, so their contents are
    // exactly the ones set here.
    WriteBytes(PathOf("none"), EncodeWorkFile(none).bytes);
    WorkFileContents two = none;
    two.photos = { APhotograph(1), APhotograph(2) };
    WriteBytes(PathOf("two"), EncodeWorkFile(two).bytes);

    // The bench has a run gel, so the notice comes first and is answered OK.
    script.inWindow(window::kOpenSavedNotice).press(kOkButton);
    script.answerFile(PathOf("none"));
    script.inWindow(window::kSavedFileOpened).press(kOkButton);
    OpenWorkFileCommand();
    EXPECT_FALSE(WindowExists(window::kPhotograph));
    EXPECT_FALSE(Photos().OnScreen());
    // With no gel on the bench, only pouring and Get Info are enabled; every gel command is off.
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_TRUE(Cutter()->isHidden());
    EXPECT_TRUE(Enabled("PouraGel1"));
    EXPECT_TRUE(Enabled("Getinfo1"));
    for (const char* item :
        { "CutDNA1", "Runthegel1", "Activategelcutter1", "Takeaphoto1", "Retrievephoto1" })
        EXPECT_FALSE(Enabled(item)) << item;

    script.inWindow(window::kOpenSavedNotice).press(kOkButton);
    script.answerFile(PathOf("two"));
    script.inWindow(window::kSavedFileOpened).press(kOkButton);
    OpenWorkFileCommand();
    EXPECT_EQ(Photos().Count(), 2);
    EXPECT_TRUE(Enabled("Retrievephoto1"));
    // The file's gel number was 4, so the gel poured after opening becomes gel 5.
    Pour(4);
    EXPECT_EQ(CurrentGel().gelCount, 5) << "gel numbers go on from the file's";
}

TEST_F(WorkFileCommands, TheNoticeBeforeOpeningCanGoBackOrStartANewExercise) {
    // A number entered, two gels and a sample count as work to give up, so the notice appears.
    Session().NumberEntered = true;
    CurrentGel().gelCount = 2;
    StoreSamples({ StoredSample("a", 0, 1, 2) });

    // Cancel on the notice ends the command with no file dialog and the work untouched.
    script.inWindow(window::kOpenSavedNotice).press(kCancelButton);
    OpenWorkFileCommand();
    EXPECT_TRUE(script.fileDialogs().empty()) << "Cancel asks for no file";
    EXPECT_EQ(CurrentGel().gelCount, 2);

    // The fourth button starts a new exercise through the opening window. It replaces the number
    // and empties the gel count and samples.
    script.inWindow(window::kOpenSavedNotice).press(kFourthButton); // "New"
    script.inWindow(window::kOpening).type(control::identity::kNumber, "5555").press(kOkButton);
    OpenWorkFileCommand();
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_EQ(Session().StudentNumber, 5555);
    EXPECT_EQ(CurrentGel().gelCount, 0);
    EXPECT_EQ(CurrentBench().samples.sampleCount, 0);
    // Exactly these three modal windows ran: the two notices and the opening window.
    EXPECT_EQ(script.modalRuns(),
        (std::vector<int32_t> { window::kOpenSavedNotice, window::kOpenSavedNotice, window::kOpening }))
        << "New asks nothing more";

    // With no work on the bench there is nothing to give up: the file dialog comes at once.
    script.answerFile(std::nullopt);
    OpenWorkFileCommand();
    EXPECT_EQ(script.fileDialogs().size(), 1u);
}

// Each malformed file gets one error message naming the file and the problem, and WorkNow stays
// equal to the snapshot taken before.
TEST_F(WorkFileCommands, DamagedFilesAreRefusedAndTheWorkStaysAsItWas) {
    Session().StudentName = "Ada";
    Session().StudentNumber = 2309;
    Session().NameEntered = true;
    GenerateMolecule();
    Pour(5);
    Photos().photos = { APhotograph(1) };
    StoreSamples({ StoredSample("mine", 1, 1, 2) });
    Session().UnsavedWork = true;

    // The 32-bit words of a valid file; each case below changes one of them.
    const std::vector<int32_t> ann = IntsOf(EncodeWorkFile(test_support::AnnContents()).bytes);
    // Replaces word `index`, whose byte offset is 4*index. That is why word 1 is reported at byte
    // 4, word 21 at byte 84 and word 25 at byte 100.
    auto with = [&](std::size_t index, int32_t value) {
        std::vector<int32_t> ints = ann;
        ints[index] = value;
        return BytesOfInts(ints);
    };
    std::vector<std::uint8_t> truncated = BytesOfInts(ann);
    // Cutting 6 bytes leaves the file ending part-way through a word of the last sample.
    truncated.resize(truncated.size() - 6);
    std::vector<std::uint8_t> trailing = BytesOfInts(ann);
    trailing.insert(trailing.end(), { 1, 2, 3, 4 });
    // MaxWorkFileBytes plus 4 bytes is just past the largest size allowed.
    std::vector<std::uint8_t> tooLong(MaxWorkFileBytes() + 4, 0);
    WorkFileContents offMolecule = test_support::AnnContents();
    offMolecule.samples.sampleCount = 1;
    // A piece ending at kMaxSites lies beyond Ann's molecule, so the site check refuses it.
    offMolecule.samples.samples[1] = StoredSample("far", 0, 1, kMaxSites);
    // The "a folder" case opens this directory, and "missing" is never written. Both skip
    // WriteBytes below.
    QDir(folder.path()).mkdir("a folder");
    // Made by hand: a "trial" on a student's number would show that student's map.
    WorkFileContents studentAsTrial = test_support::AnnContents();
    studentAsTrial.trial = true;
    studentAsTrial.trialNumber = 2124;

    const struct {
        const char* file;
        std::vector<std::uint8_t> bytes;
        std::string problem;
    } cases[] = {
        { "empty", {}, "The file ends before gel number (byte 0)." },
        { "truncated", truncated, "The file ends inside sample 0, uses (byte 168)." },
        { "too many photographs", with(1, 21), "Photograph count is 21; it must be 0 to 20 (byte 4)." },
        { "nine tracks", with(2, 9), "Photograph 1, track count is 9; it must be 4 to 7 (byte 8)." },
        { "negative name length", with(21, -1), "Student name length is -1; it must be 0 to 255 (byte 84)." },
        { "huge name length", with(21, 0x7fffffff),
            "Student name length is 2147483647; it must be 0 to 255 (byte 84)." },
        { "too many samples", with(25, 20), "Sample count is 20; it must be 0 to 19 (byte 100)." },
        { "trailing bytes", trailing, "The file goes on for 4 bytes after the last sample (byte 176)." },
        { "no student number", with(20, 0), "The student number is 0; it must be 1000 to 9999." },
        { "too long", tooLong,
            "The file is longer than the largest work file (" + std::to_string(MaxWorkFileBytes())
                + " bytes)." },
        { "off the molecule", EncodeWorkFile(offMolecule).bytes, "Sample 1, piece 1 to-site is 192 but" },
        { "a folder", {}, "It is a folder, not a work file." },
        { "missing", {}, "The file does not exist." },
        { "a student's number as a trial", EncodeWorkFile(studentAsTrial).bytes,
            "The trial number is 2124; trial numbers are 0 to 999 and 10000 to 32766" },
    };
    // Snapshot of all the work, compared after every refused open.
    const Work before = WorkNow();
    for (const auto& c : cases) {
        const std::string path = PathOf(c.file);
        if (std::string(c.file) != "a folder" && std::string(c.file) != "missing") WriteBytes(path, c.bytes);
        script.clearMessages();
        // The bench has work on it in every case, so each open first passes the notice.
        script.inWindow(window::kOpenSavedNotice).press(kOkButton);
        script.answerFile(path);
        OpenWorkFileCommand();
        ASSERT_EQ(script.messages().size(), 1u) << c.file;
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error) << c.file;
        // StartsWith, because some expected problems are only the start of a longer message.
        EXPECT_THAT(script.messages()[0].text,
            StartsWith("\"" + std::string(c.file) + "\" cannot be opened as saved work.  " + c.problem))
            << c.file;
        EXPECT_EQ(WorkNow(), before) << c.file << ": the work is as it was";
    }
    EXPECT_TRUE(Enabled("CutDNA1")) << "the gel's commands too";

    // A class without trials reopens no trial, however it was made.
    WorkFileContents trial = test_support::AnnContents();
    trial.trial = true;
    trial.trialNumber = 20417;
    const std::string path = PathOf("a trial");
    WriteBytes(path, EncodeWorkFile(trial).bytes);
    // Trials are turned off here, so a well-formed trial file is still refused.
    Session().TrialAllowed = false;
    script.clearMessages();
    script.inWindow(window::kOpenSavedNotice).press(kOkButton);
    script.answerFile(path);
    OpenWorkFileCommand();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_THAT(
        script.messages()[0].text, HasSubstr("It holds a trial sequence, and this class offers no trials."));
    EXPECT_EQ(WorkNow(), before);
}

TEST_F(WorkFileCommands, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheEarlierFile) {
    // Runs as an unprivileged user because a privileged account can write into a directory
    // whatever its mode bits are.
    AsUnprivilegedUser({ folder.path().toStdString() }, [&] {
        Session().StudentName = "Ann";
        Session().StudentNumber = 1402;
        StoreSamples({ StoredSample("used", 2, 1, 2) });
        Session().UnsavedWork = true;
        QDir(folder.path()).mkdir("locked");
        const std::string earlier = PathOf("locked/Ann's gels");
        const std::vector<std::uint8_t> earlierBytes = EncodeWorkFile(test_support::AnnContents()).bytes;
        WriteBytes(earlier, earlierBytes);
        // Mode 0555 makes the directory read-only, so no new or temporary file can be created in
        // it.
        ASSERT_EQ(::chmod(PathOf("locked").c_str(), 0555), 0);

        script.answerFile(earlier);
        SaveAsCommand();
        ::chmod(PathOf("locked").c_str(), 0755);

        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        const std::string& text = script.messages()[0].text;
        EXPECT_THAT(text, StartsWith("Your work could not be saved to \"" + earlier + "\": "));
        EXPECT_THAT(text, HasSubstr("A file already there is unchanged."));
        // The reason must be in words; text such as ": 13." would show a bare error number.
        EXPECT_THAT(text, ::testing::Not(::testing::MatchesRegex(".*: [0-9]+\\..*"))) << "not a bare number";
        EXPECT_TRUE(Session().UnsavedWork) << "still unsaved";
        EXPECT_EQ(CurrentBench().samples.sampleCount, 1) << "nothing changed on the bench";
        EXPECT_EQ(BytesOf(earlier), earlierBytes);
        // Still one file in the directory: the earlier file, and no leftover temporary.
        EXPECT_EQ(
            QDir(QString::fromStdString(PathOf("locked"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    });
}

// A save that fails anywhere on its way to the disk: the earlier file stays
// byte for byte, a message names the file and says why, and nothing counts
// as saved (the used-up samples stay on the bench too). With room it works.
TEST_F(WorkFileCommands, ASaveThatFailsAnywhereKeepsTheEarlierFileAndTheWorkUnsaved) {
    Session().StudentName = "Ann";
    Session().StudentNumber = 1402;
    GenerateMolecule();
    Photos().photos = { APhotograph(1), APhotograph(2) };
    // A successful save prunes the used sample, so each attempt starts again from both samples and
    // unsaved work.
    const auto prepare = [] {
        StoreSamples({ StoredSample("used", 2, 1, 2), StoredSample("kept", 1, 2, 3) });
        Session().UnsavedWork = true;
    };
    // The size of the file this work makes, from a save elsewhere.
    prepare();
    script.answerFile(PathOf("measure"));
    SaveAsCommand();
    const std::size_t size = BytesOf(PathOf("measure")).size();
    ASSERT_GT(size, 0u);

    const std::string path = PathOf("Ann's gels");
    // An earlier file with different contents and a trailer value of 7, so any overwrite would
    // show up in BytesOf.
    const std::vector<std::uint8_t> earlier
        = WithWorkFileTrailer(EncodeWorkFile(test_support::AnnContents()).bytes, 7);
    // The save to `target` is refused for `reason` and changes nothing.
    const auto saveRefused = [&](const std::string& target, const std::string& reason, auto&& failing) {
        prepare();
        script.clearMessages();
        script.answerFile(target);
        failing([] { SaveAsCommand(); });
        EXPECT_EQ(BytesOf(target), earlier);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].icon, MessageIcon::Error);
        EXPECT_EQ(script.messages()[0].text, SaveFailedMessage(target, reason));
        EXPECT_TRUE(Session().UnsavedWork);
        EXPECT_EQ(CurrentBench().samples.sampleCount, 2) << "the used-up sample stays until a save works";
    };
    WriteBytes(path, earlier);
    for (const auto failure : test_support::kEveryWriteFailure) {
        SCOPED_TRACE(test_support::NameOf(failure));
        saveRefused(path, test_support::ReasonOf(failure), [&](auto save) {
            // The injector lives only for this scope, so the next iteration starts with writes
            // working.
            test_support::FailingWrites failing(failure, size);
            save();
        });
    }
    // An account's limit on file sizes, with the system's signal for it at its
    // default (which would end the program unannounced, the work lost).
    UnderFileSizeLimit(size / 2, [&] {
        saveRefused(
            path, test_support::ReasonOf(test_support::WriteFailure::Middle), [](auto save) { save(); });
    });
    // A disk that is really full, where the machine lets the test have one.
    test_support::SmallFileSystem disk(64 * 1024);
    if (disk.mounted()) {
        WriteBytes(disk.path("Ann's gels"), earlier);
        // Fills the small disk so that no free space is left.
        disk.fillLeaving(0);
        saveRefused(disk.path("Ann's gels"), "the disk is full", [](auto save) { save(); });
    }
    // With nothing failing, the same work saves to the same bytes as the measuring save, and only
    // "kept" stays on the bench.
    prepare();
    script.clearMessages();
    script.answerFile(path);
    SaveAsCommand();
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(BytesOf(path), BytesOf(PathOf("measure")));
    EXPECT_FALSE(Session().UnsavedWork);
    EXPECT_EQ(CurrentBench().samples.sampleCount, 1);
}

// A file saved under this set-up opens only under it; one damaged or from
// another class is refused, and one without the trailer (saved before the
// trailer existed) opens as before.
TEST_F(WorkFileCommands, ASavedFileOpensUnderItsOwnSetUpAndNotDamaged) {
    // A saved file carries a trailer whose seed offset is the stored password hash; that ties the
    // file to this class set-up.
    Session().StudentName = "Ann";
    Session().StudentNumber = 1402;
    GenerateMolecule();
    Photos().photos = { APhotograph(1) };
    const std::string path = PathOf("Ann's gels");
    script.answerFile(path);
    SaveAsCommand();
    const std::vector<std::uint8_t> saved = BytesOf(path);
    ASSERT_TRUE(ReadSaved(path).contents) << ReadSaved(path).problem;
    const WorkFileParts parts = SplitWorkFileTrailer(saved);
    ASSERT_EQ(parts.seedOffset, StoredPasswordHash());
    // The file without its trailer, to stand for a file saved before trailers.
    const std::vector<std::uint8_t> layout(parts.layout.begin(), parts.layout.end());

    std::vector<std::uint8_t> damaged = saved;
    // The flipped bit keeps the layout readable, so only the check value can catch the change.
    damaged[40] ^= 0x04; // track 3 loaded flag: 4, which reads as "not loaded" like 0
    WriteBytes(PathOf("damaged"), damaged);
    WriteBytes(PathOf("no trailer"), layout);

    // The opened window is scripted only when the file is expected to open; a refused file never
    // shows it.
    const auto open = [&](const std::string& name, bool opens) {
        script.clearMessages();
        AnswerTheNoticeIfAsked(script);
        script.answerFile(PathOf(name));
        if (opens) script.inWindow(window::kSavedFileOpened).press(kOkButton);
        OpenWorkFileCommand();
    };
    open("damaged", false);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
        OpenRefusedMessage(
            PathOf("damaged"), "The file is damaged: its check value does not match its contents."));

    open("no trailer", true);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Photos().photos, (std::vector<Photo> { APhotograph(1) }));

    // The same program set up for another class: another seed offset.
    Shared().TextBuffer = std::to_string(StoredPasswordHash() + 1);
    SetIndexedString(parameter::kGroup, parameter::kPasswordHash, 1);
    const Work before = WorkNow();
    open("Ann's gels", false);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
        OpenRefusedMessage(
            path, "It was saved under another class set-up, which gives every student another molecule."));
    EXPECT_EQ(WorkNow(), before);
    // The trailer-less file opens under the new set-up as well.
    open("no trailer", true);
    EXPECT_TRUE(script.messages().empty()) << "a file without the trailer opens under any set-up";
}

TEST_F(WorkFileCommands, ASaveReplacesAnEarlierFileWholeAndRefusesAFolder) {
    Session().StudentName = "Ann";
    Session().StudentNumber = 1402;
    GenerateMolecule();
    const std::string path = PathOf("Ann's gels");
    // A larger earlier file full of 0xAB must be replaced whole, with none of its bytes left after
    // the new contents.
    WriteBytes(path, std::vector<std::uint8_t>(5000, 0xAB));
    script.answerFile(path);
    SaveAsCommand();
    const WorkFileLoad saved = ReadSaved(path);
    ASSERT_TRUE(saved.contents) << saved.problem;
    EXPECT_EQ(saved.contents->studentName, "Ann");
    // The folder holds only the saved file, so the save left no temporary file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left";

    QDir(folder.path()).mkdir("a folder");
    Session().UnsavedWork = true;
    script.answerFile(PathOf("a folder"));
    // Saving onto a directory is refused with "that is a folder", and the work stays unsaved.
    SaveAsCommand();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, SaveFailedMessage(PathOf("a folder"), "that is a folder"));
    EXPECT_TRUE(Session().UnsavedWork);
}

} // namespace
} // namespace bandex
