/*
 * Puts the interaction driver's questions to the user through Qt's modal dialogs, message boxes,
 * file choosers and print dialogs. Interaction() hands out this built-in driver unless
 * SetInteractionDriver has installed another, and passing null returns to the built-in one. Every
 * dialog and message box is parented to DialogOwner(). A cancelled file chooser comes back as
 * nothing.
 */
#include "facade/interaction.h"
#include "facade/message_text.h"
#include "facade/tool_windows.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace bandex {
namespace {

// The real dialogs of the windowing system.
class QtInteraction : public InteractionDriver {
public:
    // Any widget that is not a DialogWindow gives 0 without showing anything.
    int runModal(FacadeWindow& window) override {
        auto* dialog = qobject_cast<DialogWindow*>(window.widget.data());
        if (!dialog) return 0;
        // Reset first so that a dialog closed without anything setting modalResult gives 0, not an
        // earlier answer.
        window.modalResult = 0;
        dialog->exec();
        return window.modalResult;
    }

    void showMessage(MessageIcon icon, const std::string& text) override {
        QMessageBox::Icon qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical
            : icon == MessageIcon::Warning                    ? QMessageBox::Warning
                                                              : QMessageBox::Information;
        Ask(qtIcon, WrappableMessageText(text), QMessageBox::Ok, QMessageBox::Ok);
    }

    // The dialog returns an empty string when cancelled, which is turned into nothing.
    std::optional<std::string> askFile(bool save, const std::string& initialName) override {
        QString chosen = save
            ? QFileDialog::getSaveFileName(DialogOwner(), QString(), QString::fromStdString(initialName))
            : QFileDialog::getOpenFileName(DialogOwner());
        if (chosen.isEmpty()) return std::nullopt;
        return chosen.toStdString();
    }

    // No question about overwriting, since the chosen file is added to, not replaced.
    std::optional<std::string> askFileToAddTo(const std::string& initialName) override {
        const QString chosen = QFileDialog::getSaveFileName(DialogOwner(), QString(),
            QString::fromStdString(initialName), QString(), nullptr, QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen.toStdString();
    }

    std::optional<std::string> askPictureFile(const std::string& initialName) override {
        const QString svgFilter = QStringLiteral("SVG drawing (*.svg)");
        QString filter;
        // The facade asks about replacing once the name has its ending.
        QString chosen = QFileDialog::getSaveFileName(DialogOwner(), QString(),
            QString::fromStdString(initialName), QStringLiteral("PNG picture (*.png);;") + svgFilter, &filter,
            QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty()) return std::nullopt;
        // A name typed without an ending takes the ending of the kind chosen.
        if (QFileInfo(chosen).suffix().isEmpty()) chosen += filter == svgFilter ? ".svg" : ".png";
        return chosen.toStdString();
    }

    bool confirmReplace(const std::string& path) override {
        const QString text = QStringLiteral("\"%1\" already exists.  Do you want to replace it?")
                                 .arg(QFileInfo(QString::fromStdString(path)).fileName());
        return Ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    // Accepting the dialog writes the user's choices into the printer passed in.
    bool choosePrinter(QPrinter& printer) override {
        QPrintDialog dialog(&printer, DialogOwner());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // A message box over the window the student was using; the answer.
    static int Ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton preset) {
        // Held by a guarded pointer: the box belongs to its window, which
        // might go while the box waits.
        QPointer<QMessageBox> box
            = new QMessageBox(icon, QApplication::applicationDisplayName(), text, buttons, DialogOwner());
        // The preset button is the one that Return presses.
        box->setDefaultButton(preset);
        const int answer = box->exec();
        // If the owner has already destroyed the box, data() is null and nothing is deleted twice.
        delete box.data();
        return answer;
    }
};

// The built-in driver, used whenever no other has been installed.
QtInteraction realDriver;
InteractionDriver* currentDriver = nullptr;

} // namespace

InteractionDriver& Interaction() {
    return currentDriver ? *currentDriver : realDriver;
}

void SetInteractionDriver(InteractionDriver* driver) {
    currentDriver = driver;
}

} // namespace bandex
