#pragma once

#include "../startup/startup_fixture.h"
#include "controller/dispatch/main_window_events.h"
#include "controller/setup/parameters.h"
#include "controller/startup/startup.h"
#include "core/identity/password_hash.h"
#include "core/identity/setup_checksum.h"
#include "core/strings/setup_store_codec.h"
#include "facade/application.h"

#include <QFile>
#include <QLineEdit>
#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace bandex::test_support {

// The instructor's set-up, with configuration folders of the test's own.
class SetupTest : public StartupTest {
protected:
    // The hash the set-up stores for a password.
    static int32_t HashOf(std::string_view password) {
        PasswordTable table {};
        LaggedGenerator generator;
        return HashPassword(1, PasswordCodes(password), table, generator);
    }

    // A set-up store for the defaults and this password, as the set-up writes it.
    static std::string StoreFor(
        std::string_view password, std::array<int32_t, 9> parameters = { 12, 50, 50, 0, 0, 0, 0, 1, 0 }) {
        std::array<int32_t, kSetupValueCount> values {};
        std::string text;
        for (int32_t i = 1; i <= 9; ++i) {
            values[i - 1] = parameters[i - 1];
            text += "S1041/" + std::to_string(i) + "/" + std::to_string(values[i - 1]) + "\n";
        }
        values[9] = HashOf(password);
        text += "S1041/10/" + std::to_string(values[9]) + "\n";
        text += "S1038/3/" + std::to_string(SetupChecksum(values)) + "\n";
        return text;
    }

    // The set-up store a user's own start-up would find.
    std::string UserStorePath() const {
        return folder.filePath(QString("user/") + kSetupStoreFolderName + "/" + kSetupStoreFileName)
            .toStdString();
    }

    static std::optional<std::string> FileText(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll().toStdString();
    }

    // The records of a store's text, by (group, index).
    static std::map<std::pair<int32_t, int32_t>, std::string> Records(const std::string& text) {
        std::map<std::pair<int32_t, int32_t>, std::string> records;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (auto record = ParseSetupStoreLine(line))
                records[{ record->group, record->index }] = record->text;
        return records;
    }

    // Loads the store in use and reads the parameters, as start-up does
    // before the welcome window.
    void StartAsFarAsTheWelcomeWindow() {
        LoadSetupStoreAtStart();
        ReadParametersAtStart();
    }

    // Starts the program afresh, as a new process would: nothing of this run
    // is kept but the files; the set-up store in use is found again.
    void StartAgain() {
        StartProgram();
        UseTestsLabSetupFile();
        InstallMainWindowHandlers();
        MainWindow().widget->show();
    }

    std::string FieldText(int32_t window, int32_t control) {
        auto* edit = qobject_cast<QLineEdit*>(Control(window, control));
        return edit ? edit->text().toStdString() : "<no field>";
    }

    bool Shown(int32_t window, int32_t control) {
        QWidget* widget = Control(window, control);
        return widget && !widget->isHidden();
    }
};

} // namespace bandex::test_support
