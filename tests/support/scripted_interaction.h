#pragma once

// A driver for the interaction seam that answers modal windows, message
// boxes and file dialogs from a script instead of a person. Tests queue the
// answers; every message box is recorded. Actions reach the controls through
// the same events a user's clicks and keys produce.

#include "facade/interaction.h"

#include <Qt>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class QPoint;

namespace bandex {

struct RecordedMessage {
    MessageIcon icon;
    std::string text;
};

// A file dialog as it opened: a save dialog starts from a file name.
struct RecordedFileDialog {
    bool save = false;
    std::string initialName;
    friend bool operator==(const RecordedFileDialog&, const RecordedFileDialog&) = default;
};

class ScriptedInteraction : public InteractionDriver {
public:
    // One modal run of a window: the actions, then the control to press.
    class Answer {
    public:
        Answer& tick(int32_t control); // click a check box
        Answer& choose(int32_t control); // click a radio button
        Answer& type(int32_t control, const std::string& text); // type into an edit field
        Answer& selectLine(int32_t control, int line); // list or combo box, 0-based
        Answer& scrollTo(int32_t control, int position); // scroll bar
        Answer& act(std::function<void(FacadeWindow&)> action); // anything else
        Answer& press(int32_t control); // click this control last (a button, picture or label)
        Answer& pressWindow(); // click the window itself

    private:
        friend class ScriptedInteraction;
        int32_t m_window = 0;
        std::vector<std::function<void(FacadeWindow&)>> m_actions;
    };

    ScriptedInteraction();
    ~ScriptedInteraction() override;

    // Queues the answer to the next modal run, which must be of `window`.
    Answer& inWindow(int32_t window);
    void answerFile(std::optional<std::string> path);
    // The next print dialog prints to a PDF file at this path; nothing: it is cancelled.
    void answerPrint(std::optional<std::string> pdfPath);
    // The answer to the next question whether a file may be replaced.
    void answerReplace(bool replace);
    // The files whose replacing was asked about, in order.
    const std::vector<std::string>& replaceQuestions() const { return m_replaceQuestions; }

    const std::vector<RecordedMessage>& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    const std::vector<std::string>& failures() const { return m_failures; }
    // Hands the failures over (a test that expects one takes it).
    std::vector<std::string> takeFailures() { return std::exchange(m_failures, {}); }
    bool allAnswersUsed() const {
        return m_answers.empty() && m_files.empty() && m_prints.empty() && m_replaces.empty();
    }
    std::vector<int32_t> modalRuns() const { return m_runs; }
    const std::vector<RecordedFileDialog>& fileDialogs() const { return m_fileDialogs; }
    int printDialogs() const { return m_printDialogs; }

    int runModal(FacadeWindow& window) override;
    void showMessage(MessageIcon icon, const std::string& text) override;
    std::optional<std::string> askFile(bool save, const std::string& initialName) override;
    bool choosePrinter(QPrinter& printer) override;
    bool confirmReplace(const std::string& path) override;

private:
    void fail(std::string message);
    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_files;
    std::vector<RecordedMessage> m_messages;
    std::vector<std::string> m_failures;
    std::vector<int32_t> m_runs;
    std::vector<RecordedFileDialog> m_fileDialogs;
    std::deque<std::optional<std::string>> m_prints;
    int m_printDialogs = 0;
    std::deque<bool> m_replaces;
    std::vector<std::string> m_replaceQuestions;
};

// Synthetic input, delivered as the windowing system delivers a user's.
void ClickWidget(QWidget* widget);
// A click at a point of an area (a window's client area): the cursor moves
// there and the press and release go to the control under it, as a user's would.
void ClickAt(QWidget* area, int x, int y);
// A press at `from`, moves along `path`, and a release at its end.
void DragAt(QWidget* area, QPoint from, const std::vector<QPoint>& path);
// The same drag; `watch(i)` runs once move i has been handled, while the
// button is still held (what the student sees in the middle of the drag).
void DragAt(QWidget* area, QPoint from, const std::vector<QPoint>& path,
    const std::function<void(std::size_t)>& watch);
void TypeText(QWidget* widget, const std::string& text);
void PressKey(QWidget* widget, int qtKey, const std::string& text = {});
// Makes the window holding `widget` the active one, waiting for the
// windowing system if need be; throws if it never becomes active.
void MakeActive(QWidget* widget);
// A key typed by the user into a window: the window is made the active one,
// and the key goes through the platform's key path, so that the focus, the
// shortcuts and open menus decide where it lands.
void KeyToWindow(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click on a control of a shown window, delivered through the platform's
// mouse path with these keys held (Alt with a click, say).
void ClickWithKeys(FacadeWindow& window, int32_t control, Qt::KeyboardModifiers keys);

} // namespace bandex
