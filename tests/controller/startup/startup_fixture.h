#pragma once

#include "facade/setup_store_file.h"
#include "support/controller_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace bandex::test_support {

// A fresh program state for start-up: no set-up store unless a test writes
// one, and configuration folders of the test's own instead of the user's and
// the system's (tests run side by side), the lab's set-up file among them.
class StartupTest : public ControllerTest {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", folder.filePath("user").toUtf8());
        qputenv("XDG_CONFIG_DIRS", folder.filePath("system").toUtf8());
        ControllerTest::SetUp();
        UseTestsLabSetupFile();
    }

    // The lab's set-up file of this test (nothing stands there unless the
    // test writes it); again after each StartProgram, which resets it.
    std::string LabFile() const {
        return folder.filePath(QString("lab/") + kSetupStoreFolderName + "/" + kSetupStoreFileName)
            .toStdString();
    }
    void UseTestsLabSetupFile() { SetLabSetupFileOverride(LabFile()); }

    // Writes a set-up store with these lines and makes it the one in use.
    std::string UseSetupStore(const std::string& text) {
        const std::string path = folder.filePath("bandex-setup.txt").toStdString();
        std::ofstream(path, std::ios::binary) << text;
        SetSetupStoreOverride(path);
        return path;
    }

    std::string LabelText(int32_t window, int32_t control) {
        auto* label = qobject_cast<QLabel*>(Control(window, control));
        return label ? label->text().toStdString() : "<no label>";
    }

    std::string MemoText(int32_t window, int32_t control) {
        auto* memo = qobject_cast<QPlainTextEdit*>(Control(window, control));
        return memo ? memo->toPlainText().toStdString() : "<no memo>";
    }

    QTemporaryDir folder;
};

} // namespace bandex::test_support
