#include "facade/interaction.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace bandex {
namespace {

// The real dialogs of the windowing system.
class QtInteraction : public InteractionDriver {
public:
    int runModal(FacadeWindow& window) override {
        auto* dialog = qobject_cast<DialogWindow*>(window.widget.data());
        if (!dialog) return 0;
        window.modalResult = 0;
        dialog->exec();
        return window.modalResult;
    }

    void showMessage(MessageIcon icon, const std::string& text) override {
        QMessageBox::Icon qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical
            : icon == MessageIcon::Warning                    ? QMessageBox::Warning
                                                              : QMessageBox::Information;
        QWidget* parent = nullptr;
        if (auto* main = WindowRegistry::instance().mainWindow()) parent = main->widget;
        QMessageBox box(qtIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
            QMessageBox::Ok, parent);
        box.exec();
    }

    std::optional<std::string> askFile(bool save, const std::string& initialName) override {
        QWidget* parent = nullptr;
        if (auto* main = WindowRegistry::instance().mainWindow()) parent = main->widget;
        QString chosen = save
            ? QFileDialog::getSaveFileName(parent, QString(), QString::fromStdString(initialName))
            : QFileDialog::getOpenFileName(parent);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen.toStdString();
    }
};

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
