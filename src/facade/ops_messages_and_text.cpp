// Facade operations of groups A and B: cursor, messages, file dialogs,
// number conversions and indexed strings.

#include "core/files/short_string.h"
#include "core/strings/number_text.h"
#include "facade/facade.h"
#include "facade/facade_internal.h"
#include "facade/interaction.h"
#include "facade/window_registry.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>

namespace bandex {
namespace {

// The program's own hand cursor ("HAND"): an open hand drawn once.
const QCursor& HandCursor() {
    // Built on the first call only. The static local's initialisation runs once.
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        QPainterPath hand;
        hand.addRoundedRect(9, 14, 15, 14, 4, 4); // palm
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(9 + i * 4, 4 + (i == 0 || i == 3 ? 3 : 0), 3.5, 14, 1.7, 1.7);
        hand.addRoundedRect(3, 15, 9, 4, 2, 2); // thumb
        // simplified merges the overlapping palm, fingers and thumb into one outline, so no inner
        // edges are stroked.
        painter.drawPath(hand.simplified());
        // The painter is ended before the pixmap is copied into the cursor.
        painter.end();
        // The hot spot (15, 5) sits near the tips of the middle fingers.
        return QCursor(pixmap, 15, 5);
    }();
    return cursor;
}

// Holds the last kind set, after normalising to hand, hourglass or arrow.
int currentCursorKind = 0;

void ShowMessage(MessageIcon icon) {
    Interaction().showMessage(icon, Shared().TextBuffer);
}

} // namespace

void FacadeMessage(MessageIcon icon, const std::string& text) {
    Interaction().showMessage(icon, text);
}

void WindowNotFound(int32_t window) {
    FacadeMessage(MessageIcon::Warning, "Window " + std::to_string(window) + " not found etc");
}

int32_t CurrentCursorKind() {
    return currentCursorKind;
}

void SetCursorKind(int32_t kind) {
    BeginFacadeCall();
    // Any kind other than hand or hourglass is stored as arrow.
    currentCursorKind = kind == kHandCursor ? kHandCursor
        : kind == kHourglassCursor          ? kHourglassCursor
                                            : kArrowCursor;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (kind == kHandCursor)
        QApplication::setOverrideCursor(HandCursor());
    else if (kind == kHourglassCursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndEvent() {
    SetCursorKind(kArrowCursor);
}

void DispatchEvent(int32_t window) {
    BeginFacadeCall();
    // With no hook installed the call does nothing.
    if (Hooks().dispatchEvent) Hooks().dispatchEvent(window);
}

// The chosen file, unless its path does not fit the file name buffer: cut
// short, it would name another file, so it is refused as not chosen. The
// buffer counts bytes of UTF-8, so the message says bytes.
void TakeChosenFile(const std::optional<std::string>& chosen) {
    // A cancelled dialog leaves the file name buffer and the chosen flag untouched, including a
    // flag of 1 left from an earlier choice.
    if (!chosen) return;
    // A path of exactly kShortStringMax bytes is still accepted.
    if (chosen->size() > kShortStringMax) {
        FacadeMessage(MessageIcon::Error,
            "The name of the file chosen, with its folders, is longer than " + std::to_string(kShortStringMax)
                + " bytes (a letter beyond plain ASCII takes two or more).  Please choose a shorter name or "
                  "a folder nearer the top.");
        return;
    }
    Shared().FileNameBuffer = *chosen;
    Shared().FileChosen = 1;
}

void AskOpenFile() {
    BeginFacadeCall();
    // Opening suggests no name, while the two saving dialogs start from the name already in the
    // buffer.
    TakeChosenFile(Interaction().askFile(false, {}));
}

void AskSaveFile() {
    BeginFacadeCall();
    TakeChosenFile(Interaction().askFile(true, Shared().FileNameBuffer));
}

void AskSaveFileToAddTo() {
    BeginFacadeCall();
    TakeChosenFile(Interaction().askFileToAddTo(Shared().FileNameBuffer));
}

void SetWindowTitle() {
    BeginFacadeCall();
    // The title goes to the window last recorded by a lookup, not to the window that is active.
    if (auto* window = WindowRegistry::instance().find(Selection().currentWindow))
        window->widget->setWindowTitle(QString::fromStdString(Shared().FileNameBuffer));
}

void ShowInfoMessage() {
    BeginFacadeCall();
    ShowMessage(MessageIcon::Information);
}

void ShowErrorMessage() {
    BeginFacadeCall();
    ShowMessage(MessageIcon::Error);
}

void ShowNoticeMessage() {
    BeginFacadeCall();
    // Notices use the same information icon as info messages.
    ShowMessage(MessageIcon::Information);
}

void ShowWarningMessage() {
    BeginFacadeCall();
    ShowMessage(MessageIcon::Warning);
}

void ShowErrorText(const std::string& text) {
    BeginFacadeCall();
    FacadeMessage(MessageIcon::Error, text);
}

void ShowNoticeText(const std::string& text) {
    BeginFacadeCall();
    FacadeMessage(MessageIcon::Information, text);
}

void NumtoS(int32_t kind, int32_t decimals) {
    BeginFacadeCall();
    auto& shared = Shared();
    switch (kind) {
    case kShortKind:
        // Each kind converts its own shared number. The result is passed through ShortString
        // before it reaches the text buffer, and decimals matter only for reals.
        shared.TextBuffer = ShortString(ShortNumberText(shared.ShortNumber));
        break;
    case kLongKind:
        shared.TextBuffer = ShortString(LongNumberText(shared.LongNumber));
        break;
    case kRealKind:
        shared.TextBuffer = ShortString(RealNumberText(shared.RealNumber, decimals));
        break;
    default:
        FacadeMessage(MessageIcon::Error, "NumtoS unimplemented");
    }
}

void StoNum(int32_t kind) {
    BeginFacadeCall();
    auto& shared = Shared();
    switch (kind) {
    case kShortKind:
        // An unparsable whole number becomes 0 without a message, unlike the real case below.
        shared.ShortNumber = ParseWholeNumber(shared.TextBuffer).value_or(0);
        break;
    case kLongKind:
        shared.LongNumber = ParseWholeNumber(shared.TextBuffer).value_or(0);
        break;
    case kRealKind: {
        // Empty text is read as 0 with no message.
        if (shared.TextBuffer.empty()) {
            shared.RealNumber = 0.0;
            break;
        }
        // Text that is no number is reported and read as 0 instead of
        // abandoning the event that asked.
        auto value = ParseRealNumber(shared.TextBuffer);
        if (!value) FacadeMessage(MessageIcon::Error, "'" + shared.TextBuffer + "' is not a valid number");
        shared.RealNumber = value.value_or(0.0);
        break;
    }
    default:
        FacadeMessage(MessageIcon::Error, "StoNum unimplemented");
    }
}

void GetIndexedString(int32_t group, int32_t index) {
    BeginFacadeCall();
    Shared().TextBuffer = FetchIndexedString(Strings(), group, index, &Shared().LastText);
}

void SetIndexedString(int32_t group, int32_t index, int32_t keep) {
    BeginFacadeCall();
    // Only a full store is reported. Any other result is silent.
    if (StoreIndexedString(Strings(), group, index, keep, Shared().TextBuffer) == StoreResult::StoreFull)
        FacadeMessage(MessageIcon::Error, std::string(kStoreFullMessage));
}

void InitTextTables() {
    BeginFacadeCall();
    // Forwards to the overload that takes the shared string store.
    InitTextTables(Strings());
}

} // namespace bandex
