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

// The file stops being used; what it holds stays.
void GiveUpAnswersFile() {
    Session().AnswersFileOpen = false;
    CurrentAnswersFile() = AnswersFile {};
}

enum class Start { Add, Replace, NotAtAll };

// A file chosen that is there already (last week's answers, or the file a
// map could not be added to) is added to unless the instructor says to
// replace it.
Start AskAddOrReplace() {
    const int32_t w = window::kAnswersFileThere;
    OpenWindow(w, kOpenHidden);
    RunModal(w);
    const int32_t answer = Shared().ModalItem;
    CloseWindow(w);
    if (answer == kOkButton) return Start::Add;
    if (answer == control::answers_file_there::kReplace) return Start::Replace;
    return Start::NotAtAll;
}

// Asks for the file and writes the map's block into it. A file that is
// there already is added to (AppendToFile takes back a block that stops part
// way), or replaced as a whole only once the new block is safely written; a
// new file is written whole. A failure leaves the file as it was.
void StartAnswersFile() {
    GetIndexedString(message::kGroup, message::kAnswersFileName);
    Shared().FileNameBuffer = Shared().TextBuffer;
    AskSaveFileToAddTo();
    if (Shared().FileChosen != 1) return;
    const std::string path = Shared().FileNameBuffer;
    const Start start = RegularFileExists(path) ? AskAddOrReplace() : Start::Replace;
    if (start == Start::NotAtAll) return;
    if (start == Start::Add) {
        if (std::optional<std::string> failure = AppendToFile(path, MapBlock())) {
            ShowErrorText(AnswersFileNotWrittenMessage(path, *failure));
            return;
        }
    } else if (std::optional<std::string> failure = WriteWholeFile(path, MapBlock())) {
        ShowErrorText(AnswersFileNotCreatedMessage(path, *failure));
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
        ShowErrorText(AnswersFileNotWrittenMessage(path, *failure));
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
