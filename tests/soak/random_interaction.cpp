#include "random_interaction.h"

#include "core/numbers/windows.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"
#include "support/scripted_interaction.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <filesystem>

namespace bandex::soak {
namespace {

// After this many modal runs in one action the person gives up: every
// window is then cancelled (or ended by its first button) so a loop of
// dialogs that never lets go shows as a problem, not as a hang.
constexpr int kPatience = 40;
constexpr int kRunsBeforeAProblem = 200;

int Pick(std::mt19937& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

bool Chance(std::mt19937& random, int percent) {
    return Pick(random, 100) < percent;
}

// The longest the person waits for a window to reach the screen.
constexpr auto kLongestShowing = std::chrono::seconds(1);

// Shows a window as the program's own modal run does: its events are
// handled, so that it is laid out and painted, until the windowing system
// has it on the screen.
void ShowPainted(QWidget* window) {
    window->show();
    const auto deadline = ActionTimer::Clock::now() + kLongestShowing;
    do QCoreApplication::processEvents();
    while (!(window->windowHandle() && window->windowHandle()->isExposed())
        && ActionTimer::Clock::now() < deadline);
}

} // namespace

RandomInteraction::RandomInteraction(std::mt19937& random, std::string folder, ActionTimer& timer)
    : m_random(random)
    , m_folder(std::move(folder))
    , m_timer(timer) { }

std::string RandomInteraction::randomText() {
    static const char* const kSamples[] = { "", "Ada", "1234", "0000", "9999", "12", "Grace Hopper", "a",
        "x y z", "Émilie", "  ", "abcdefghijklmnopqrstuvwxyz0123456789", "4711", "-3", "password" };
    return kSamples[Pick(m_random, static_cast<int>(std::size(kSamples)))];
}

void RandomInteraction::fiddle(FacadeWindow& window) {
    const ActionTimer::Pause answering(m_timer);
    const int moves = Pick(m_random, 4);
    const int32_t number = window.number;
    for (int i = 0;
         i < moves && WindowRegistry::instance().find(number) == &window && window.modalResult == 0; ++i) {
        std::vector<QWidget*> candidates;
        for (const Component& component : window.components) {
            QWidget* widget = component.widget();
            if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)
                || qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget)
                || qobject_cast<QComboBox*>(widget) || qobject_cast<QScrollBar*>(widget))
                candidates.push_back(widget);
        }
        if (candidates.empty()) return;
        QWidget* widget
            = candidates[static_cast<size_t>(Pick(m_random, static_cast<int>(candidates.size())))];
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            if (list->count() > 0) list->setCurrentRow(Pick(m_random, list->count() + 1) - 1);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->count() > 0) combo->setCurrentIndex(Pick(m_random, combo->count()));
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            bar->setSliderPosition(
                std::uniform_int_distribution<int>(bar->minimum(), bar->maximum())(m_random));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (Chance(m_random, 50)) edit->clear();
            TypeText(edit, randomText());
        } else {
            ClickWidget(widget);
        }
    }
}

QWidget* RandomInteraction::chooseEnder(FacadeWindow& window, bool giveUp) {
    const ActionTimer::Pause answering(m_timer);
    std::vector<QWidget*> enders;
    QWidget* cancel = nullptr;
    QWidget* ok = nullptr;
    for (const Component& component : window.components) {
        QWidget* widget = component.widget();
        if (!widget || component.role == EndRole::None || !widget->isEnabled()) continue;
        enders.push_back(widget);
        if (component.role == EndRole::Cancel) cancel = widget;
        if (component.role == EndRole::Ok) ok = widget;
    }
    if (giveUp) return cancel ? cancel : (enders.empty() ? nullptr : enders.front());
    if (ok && Chance(m_random, 60)) return ok; // most people go on more often than they turn back
    if (!enders.empty() && (!window.clickEnds || Chance(m_random, 50)))
        return enders[static_cast<size_t>(Pick(m_random, static_cast<int>(enders.size())))];
    return nullptr;
}

bool RandomInteraction::end(FacadeWindow& window, bool giveUp) {
    QWidget* target = chooseEnder(window, giveUp);
    if (target)
        ClickWidget(target);
    else if (window.clickEnds)
        ClickWidget(window.widget);
    else
        return false;
    return true;
}

int RandomInteraction::runModal(FacadeWindow& window) {
    ++m_modalRuns;
    if (window.number == window::kSavedFileOpened) ++m_opens;
    ++m_runsThisAction;
    const int32_t number = window.number;
    window.modalResult = 0;
    QPointer<DialogWindow> dialog = qobject_cast<DialogWindow*>(window.widget.data());
    if (!dialog) {
        m_problems.push_back("window " + std::to_string(number) + " cannot run modally");
        return 2;
    }
    ShowPainted(dialog);
    const bool giveUp = m_runsThisAction > kPatience;
    if (m_runsThisAction > kRunsBeforeAProblem) {
        m_problems.push_back("window " + std::to_string(number) + " keeps coming back: more than "
            + std::to_string(kRunsBeforeAProblem) + " modal runs in one action");
        dialog->hide();
        return 2;
    }
    // Some buttons keep the window open (a password refused): try again, a
    // bounded number of times.
    // A click may close the window under the run: look it up before each use.
    auto alive = [number, &window] { return WindowRegistry::instance().find(number) == &window; };
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!alive() || window.modalResult != 0) break;
        if (!giveUp) fiddle(window);
        if (!alive() || window.modalResult != 0) break;
        if (!end(window, giveUp || attempt > 10)) {
            m_problems.push_back(
                "window " + std::to_string(number) + " ran modally with nothing that ends it");
            break;
        }
    }
    if (!alive()) return 2; // the window went away under the run
    if (window.modalResult == 0) {
        m_problems.push_back("window " + std::to_string(number) + " did not end its modal run");
        if (dialog) dialog->hide();
        return 2;
    }
    if (dialog) dialog->hide();
    return window.modalResult;
}

void RandomInteraction::showMessage(MessageIcon icon, const std::string&) {
    ++m_messages;
    if (icon == MessageIcon::Error) ++m_errorsThisAction;
}

std::optional<std::string> RandomInteraction::askFile(bool save, const std::string& initialName) {
    const int choice = Pick(m_random, 10);
    if (choice < 3) return std::nullopt; // cancelled
    if (save) {
        const std::string which = std::to_string(Pick(m_random, 3));
        // The save dialog starts from "Ann's gels", "Answers" or "gel-3.png".
        if (initialName.ends_with("'s gels")) {
            const std::string path = m_folder + "/work" + which + ".bdx";
            m_saved.push_back(path);
            return path;
        }
        if (initialName == "Answers") return m_folder + "/answers" + which + ".txt";
        static const char* const kEndings[] = { ".png", ".svg", "" };
        return m_folder + "/picture" + which + kEndings[Pick(m_random, 3)];
    }
    if (choice < 5) return m_folder + "/missing.bdx";
    if (choice < 6) return m_folder; // a folder, not a file
    if (m_saved.empty()) return m_folder + "/never-saved.bdx";
    return m_saved[static_cast<size_t>(Pick(m_random, static_cast<int>(m_saved.size())))];
}

bool RandomInteraction::confirmReplace(const std::string&) {
    return Chance(m_random, 70);
}

bool RandomInteraction::choosePrinter(QPrinter& printer) {
    if (Pick(m_random, 2) == 0) return false; // cancelled
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_folder + "/printed.pdf"));
    return true;
}

} // namespace bandex::soak
