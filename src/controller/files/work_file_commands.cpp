// Save As... and Open... of the longer File menu, and the work file behind them.

#include "controller/files/work_file_commands.h"

#include "controller/bench/bench_state.h"
#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/dialog_runner.h"
#include "controller/common/session.h"
#include "controller/files/work_file.h"
#include "controller/map/trial_commands.h"
#include "controller/photos/photo_state.h"
#include "controller/setup/setup_flow.h"
#include "controller/startup/session_start.h"
#include "controller/workbench/new_session_bench.h"
#include "controller/workbench/workbench.h"
#include "core/bench/used_samples.h"
#include "core/files/work_file_codec.h"
#include "core/files/work_file_reading.h"
#include "core/files/work_file_texts.h"
#include "core/files/work_file_trailer.h"
#include "core/strings/number_text.h"
#include "facade/facade.h"
#include "facade/file_reading.h"
#include "facade/file_writing.h"

namespace bandex {
namespace {

constexpr int32_t kNewInstead = kFourthButton; // "New" of the notice before opening
constexpr const char* kOpenedTitle = "Bandex file opened:";

// A failed save's message names the whole path, which may be longer than a short string.
void ShowError(const std::string& text) {
    ShowErrorText(text);
}

// Removes the used-up samples from the bench as the save left them out of
// the file, except one that a filled pipette still holds: it stays until it
// is loaded, and the pipette follows it to its new place.
void RemoveUsedSamplesFromBench() {
    PipetteLoad& pipette = CurrentBench().pipette;
    const bool holdsSample = CurrentGel().pipette.active && !pipette.marker && pipette.sampleIndex > 0;
    int32_t held = holdsSample ? pipette.sampleIndex : 0;
    RemoveUsedSamplesExceptHeld(CurrentBench().samples, held);
    if (holdsSample) pipette.sampleIndex = held;
    ListStoredSamples();
}

WorkFileContents ContentsOfSession() {
    const auto& session = Session();
    WorkFileContents contents;
    contents.gelNumber = CurrentGel().gelCount;
    contents.photos = Photos().photos;
    contents.trial = session.TrialMode;
    contents.trialNumber = session.TrialNumber;
    contents.studentNumber = session.StudentNumber;
    contents.studentName = session.StudentName;
    contents.samples = CurrentBench().samples;
    // Used-up samples are not saved.
    RemoveUsedSamples(contents.samples);
    return contents;
}

// The file's molecule, drawn aside; nothing when the file's samples do not fit it.
std::optional<MoleculeDraw> MoleculeOfFile(const WorkFileContents& contents, std::string& problem) {
    MoleculeDraw draw
        = DrawMolecule(contents.studentNumber, contents.trial, contents.trialNumber, contents.gelNumber);
    if (std::optional<WorkFileProblem> sites = CheckSitesAgainst(contents, draw.molecule.siteCount)) {
        problem = WorkFileProblemText(*sites);
        return std::nullopt;
    }
    return draw;
}

// The trial menus follow the mode of the opened work.
void EnterModeOf(const WorkFileContents& contents) {
    auto& session = Session();
    if (contents.trial == session.TrialMode) return;
    session.TrialMode = contents.trial;
    if (contents.trial)
        ArrangeAnswersMenu();
    else
        EnterStage(Stage::TrialEnded);
}

void ApplyOpenedWork(WorkFileContents contents, MoleculeDraw draw) {
    auto& session = Session();
    GiveUpWorkOnBench();
    ClearBenchForNewSession();
    EnterModeOf(contents);

    session.StudentName = std::move(contents.studentName);
    session.StudentNumber = contents.studentNumber;
    session.NumberEntered = true;
    auto& bench = CurrentBench();
    CurrentGel().gelCount = contents.gelNumber;
    bench.workFileOpened = true;
    bench.samples = std::move(contents.samples);
    Photos().photos = std::move(contents.photos);
    KeepMolecule(std::move(draw)); // sample 0 rebuilt from the molecule
    ListStoredSamples();

    EnterStage(Stage::SessionStarted);
    if (Photos().Count() > 0) EnableMenuItem(menu::kRetrievePhoto);
}

void ShowOpenedWork() {
    const auto& session = Session();
    const bool named = !session.StudentName.empty();
    const int32_t w = window::kSavedFileOpened;
    OpenWindow(w, kOpenHidden);
    Shared().FileNameBuffer = kOpenedTitle;
    SetWindowTitle();
    if (named) {
        HideControl(w, control::saved_file::kNoName);
        ShowControl(w, control::saved_file::kNameCaption);
        ShowControl(w, control::saved_file::kName);
        SelectControl(w, control::saved_file::kName);
        SetCtlTitle(session.StudentName);
    } else {
        ShowControl(w, control::saved_file::kNoName);
        HideControl(w, control::saved_file::kNameCaption);
        HideControl(w, control::saved_file::kName);
    }
    SelectControl(w, control::saved_file::kNumber);
    SetCtlTitle(LongNumberText(session.StudentNumber));
    RunModal(w);
    CloseWindow(w);
}

} // namespace

void SaveWork() {
    const auto& session = Session();
    Shared().FileNameBuffer = DefaultWorkFileName(session.StudentName, session.StudentNumber);
    AskSaveFile();
    if (Shared().FileChosen != 1) return;
    const std::string fileName = Shared().FileNameBuffer;

    const EncodedWorkFile encoded = EncodeWorkFile(ContentsOfSession());
    if (encoded.problem) {
        ShowError(SaveFailedMessage(fileName, encoded.problem->message));
        return;
    }
    // The set-up the molecule was made under goes with the file, and a check of every byte.
    const std::vector<std::uint8_t> bytes = WithWorkFileTrailer(encoded.bytes, Session().SeedOffset);
    if (std::optional<std::string> failure = WriteWholeFile(fileName, bytes)) {
        ShowError(SaveFailedMessage(fileName, *failure));
        return;
    }
    Session().UnsavedWork = false;
    Session().PhotosUnsaved = false;
    RemoveUsedSamplesFromBench();
}

bool OpenWork(const std::string& fileName) {
    const WorkFileClass thisClass { .seedOffset = StoredPasswordHash(),
        .trialsAllowed = Session().TrialAllowed };
    WorkFileLoad load = WorkFileFromFile(ReadRegularFile(fileName, MaxWorkFileBytes()), thisClass);
    std::optional<MoleculeDraw> draw;
    if (load.contents) draw = MoleculeOfFile(*load.contents, load.problem);
    if (!draw) {
        ShowError(OpenRefusedMessage(fileName, load.problem));
        return false;
    }
    ApplyOpenedWork(std::move(*load.contents), std::move(*draw));
    ShowOpenedWork();
    return true;
}

void SaveAsCommand() {
    SaveWork();
}

void OpenWorkFileCommand() {
    if (WorkStarted() || Session().UnsavedWork) {
        // Opening replaces the work on the bench: OK goes on, New starts a new exercise instead.
        RunDialog({ .window = window::kOpenSavedNotice });
        const int32_t answer = Shared().ModalItem;
        if (answer == kNewInstead) {
            StartNewSession(true);
            return;
        }
        if (answer != kOkButton) return;
    }
    AskOpenFile();
    if (Shared().FileChosen != 1) return;
    OpenWork(Shared().FileNameBuffer);
}

} // namespace bandex
