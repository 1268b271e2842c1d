#include "controller/map/answers_file.h"

#include "controller/bench/bench_state.h"
#include "controller/common/session.h"
#include "controller/map/map_state.h"
#include "core/files/answers_file_texts.h"
#include "core/files/map_text.h"
#include "core/numbers/messages.h"
#include "facade/facade.h"
#include "facade/file_writing.h"

#include <optional>

namespace bandex {
namespace {

// The map last drawn, as one block of text.
std::string MapBlock() {
    const MapState& map = CurrentMap();
    std::string block;
    AppendMapText(block, CurrentBench().molecule, map.settings, map.result, MapOwnerOfSession());
    return block;
}

void ShowError(const std::string& text) {
    Shared().TextBuffer = text;
    ShowErrorMessage();
}

// The file stops being used; what it holds stays.
void GiveUpAnswersFile() {
    Session().AnswersFileOpen = false;
    CurrentAnswersFile() = AnswersFile {};
}

// Asks for the file and writes the first block as its whole contents: a file
// of that name is replaced only once the block is safely written, and is left
// as it was when it cannot be.
void StartAnswersFile() {
    GetIndexedString(message::kGroup, message::kAnswersFileName);
    Shared().FileNameBuffer = Shared().TextBuffer;
    AskSaveFile();
    if (Shared().FileChosen != 1) return;
    const std::string path = Shared().FileNameBuffer;
    if (std::optional<std::string> failure = WriteWholeFile(path, MapBlock())) {
        ShowError(AnswersFileNotCreatedMessage(path, *failure));
        return;
    }
    CurrentAnswersFile().path = path;
    Session().AnswersFileOpen = true;
}

} // namespace

AnswersFile& CurrentAnswersFile() {
    static AnswersFile file;
    return file;
}

void WriteMapText() {
    if (Session().AnswersFileOpen)
        AppendMapToAnswersFile();
    else
        StartAnswersFile();
}

void AppendMapToAnswersFile() {
    if (!Session().AnswersFileOpen) return;
    const std::string path = CurrentAnswersFile().path;
    if (std::optional<std::string> failure = AppendToFile(path, MapBlock())) {
        GiveUpAnswersFile();
        ShowError(AnswersFileNotWrittenMessage(path, *failure));
    }
}

void SaveToAnswersFile() {
    WriteMapText();
}

void CloseAnswersFile() {
    // Every block went to the disk as it was written: nothing is left to flush.
    GiveUpAnswersFile();
}

} // namespace bandex
