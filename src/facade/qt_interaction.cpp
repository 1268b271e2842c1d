#include "facade/interaction.h"
#include "facade/message_text.h"
#include "facade/window_registry.h"
#include "facade/window_widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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
        QMessageBox box(qtIcon, QApplication::applicationDisplayName(), WrappableMessageText(text),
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

    std::optional<std::string> askFileToAddTo(const std::string& initialName) override {
        const QString chosen = QFileDialog::getSaveFileName(MainWidget(), QString(),
            QString::fromStdString(initialName), QString(), nullptr, QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen.toStdString();
    }

    std::optional<std::string> askPictureFile(const std::string& initialName) override {
        const QString svgFilter = QStringLiteral("SVG drawing (*.svg)");
        QString filter;
        // The facade asks about replacing once the name has its ending.
        QString chosen = QFileDialog::getSaveFileName(MainWidget(), QString(),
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
        return QMessageBox::question(MainWidget(), QApplication::applicationDisplayName(), text,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    bool choosePrinter(QPrinter& printer) override {
        QPrintDialog dialog(&printer, MainWidget());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static QWidget* MainWidget() {
        auto* main = WindowRegistry::instance().mainWindow();
        return main ? main->widget.data() : nullptr;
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
