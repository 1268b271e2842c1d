#pragma once

// A class set up by the instructor's own set-up flow, and an instructor who
// opens teacher answers mode with its password: helpers that answer the
// student entry and the map options, read the answers file, and ask the
// command line for the same answers.

#include "../setup/setup_fixture.h"
#include "command_line.h"
#include "controller/setup/setup_flow.h"
#include "core/bench/molecule_generation.h"
#include "core/identity/name_to_number.h"
#include "facade/window_registry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace bandex::test_support {

class TeacherTest : public SetupTest {
protected:
    void TearDown() override {
        if (WindowExists(window::kMap)) CloseWindow(window::kMap);
        SetupTest::TearDown();
    }

    // The set-up flow run as the instructor runs it: a password typed twice,
    // the defaults accepted and confirmed. Returns the set-up file it wrote.
    std::string SetUpClass(const std::string& password) {
        script.inWindow(window::kControlMode).press(kOkButton); // "Go on"
        script.inWindow(window::kPasswordDialog)
            .type(control::password_dialog::kFirstPassword, password)
            .press(kOkButton);
        script.inWindow(window::kPasswordDialog)
            .type(control::password_dialog::kSecondPassword, password)
            .press(kOkButton);
        script.inWindow(window::kDefaultsOrChange).press(kOkButton); // "Accept defaults"
        script.inWindow(window::kConfirmSetupNoChanges).press(kOkButton);
        script.inWindow(window::kSetupFinished).press(kOkButton);
        StartAsFarAsTheWelcomeWindow();
        EXPECT_TRUE(RunsToQuit([] { SetupFlow(); }));
        script.clearMessages(); // "Please be sure that the password is not lost"
        StartAgain();
        quitRequests = 0;
        runsOfSetUp = script.modalRuns().size();
        return UserStorePath();
    }

    // The windows run modally since the class was set up.
    std::vector<int32_t> RunsSinceSetUp() const {
        const std::vector<int32_t> runs = script.modalRuns();
        return { runs.begin() + static_cast<std::ptrdiff_t>(runsOfSetUp), runs.end() };
    }

    // The welcome window, then the password typed into the opening window's
    // field that only Tab reaches, name and number left empty.
    void ScriptPasswordAtOpening(const std::string& password) {
        script.inWindow(window::kWelcome).pressWindow();
        script.inWindow(window::kOpening).type(control::identity::kPassword, password).press(kOkButton);
    }

    // The instructor's other way in: Alt and a click on the welcome window's
    // small picture, the password, then "Answers" in the control mode.
    void ScriptAnswersFromControlMode(const std::string& password) {
        script.inWindow(window::kWelcome).act([](FacadeWindow& window) {
            ClickWithKeys(window, control::welcome::kControlModePicture, Qt::AltModifier);
        });
        script.inWindow(window::kPasswordEntry)
            .type(control::password_entry::kPassword, password)
            .press(kOkButton);
        script.inWindow(window::kControlMode).press(control::control_mode::kAnswers);
    }

    // A student (Grace Hopper) starts the program and chooses a trial at the
    // trial question, leaving the first pour for later.
    void StartWithATrial() {
        script.inWindow(window::kWelcome).pressWindow();
        script.inWindow(window::kOpening).type(control::identity::kName, "Grace Hopper").press(kOkButton);
        script.inWindow(window::kStudentNumber).press(kOkButton);
        script.inWindow(window::kTrialOrUnknown).press(kThirdButton); // "Trial"
        script.inWindow(window::kNewSequenceNotice).press(kOkButton);
        script.inWindow(window::kFirstPour).press(kCancelButton);
        FormCreate();
    }

    // Window 758: a name, or a number when it is all digits.
    void ScriptStudent(const std::string& student) {
        const bool number = !student.empty() && student.find_first_not_of("0123456789") == std::string::npos;
        script.inWindow(window::kAnswersStudent)
            .type(number ? control::identity::kNumber : control::identity::kName, student)
            .press(kOkButton);
    }

    // The map options: these enzymes (none: "All"), OK.
    void ScriptMapOptions(std::initializer_list<int32_t> enzymes = {}) {
        auto& answer = script.inWindow(window::kMapEnzymes);
        if (enzymes.size() == 0) answer.tick(control::kList);
        for (int32_t e : enzymes) answer.tick(control::Check(e));
        answer.press(kOkButton);
    }

    std::size_t runsOfSetUp = 0;

    QWidget* MapWindow() {
        FacadeWindow* found = WindowRegistry::instance().find(window::kMap);
        return found && found->widget && found->widget->isVisible() ? found->widget.data() : nullptr;
    }

    // The items of every File menu the menu bar shows, as the instructor
    // would see them on opening it.
    std::vector<std::vector<std::string>> FileMenusShown() {
        std::vector<std::vector<std::string>> menus;
        auto* bar = MainWindow().widget->findChild<QMenuBar*>();
        if (!bar) return menus;
        for (QAction* top : bar->actions()) {
            if (!top->isVisible() || top->text() != "&File" || !top->menu()) continue;
            std::vector<std::string> items;
            for (QAction* item : top->menu()->actions())
                if (item->isVisible() && !item->isSeparator()) items.push_back(item->text().toStdString());
            menus.push_back(items);
        }
        return menus;
    }

    std::string AnswersPath(const char* name = "answers.txt") const {
        return folder.filePath(name).toStdString();
    }

    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The blocks of an answers file, each from its "\r\n\r\n$\r\n" start.
    static std::vector<std::string> Blocks(const std::string& text) {
        std::vector<std::string> blocks;
        const std::string start = "\r\n\r\n$\r\n";
        for (std::size_t at = text.find(start); at != std::string::npos;) {
            const std::size_t next = text.find(start, at + start.size());
            blocks.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next;
        }
        return blocks;
    }

    // A file holding the class password, for the command line.
    std::string PasswordFile(const std::string& password) const {
        const std::string path = folder.filePath("password.txt").toStdString();
        std::ofstream(path, std::ios::binary) << password << "\n";
        return path;
    }

    // What the command line prints for these arguments (after "bandex").
    static std::string CommandLine(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "bandex");
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        std::ostringstream out, err;
        const CommandLineOutcome outcome
            = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_EQ(outcome.exitStatus, 0) << err.str();
        return out.str();
    }

    // The molecule of a student of the class whose password is given.
    static Molecule MoleculeOf(int32_t studentNumber, const std::string& password) {
        LaggedGenerator generator;
        return GenerateMoleculeFromSeed(generator, WrapAdd(HashOf(password), studentNumber), {});
    }

    // The first of "Student 1", "Student 2", ... whose molecule is circular
    // with at least two sites of ApaI, the top enzyme when all are shown (so
    // that Change origin moves).
    static std::string CircularStudentName(const std::string& password, int from = 1) {
        for (int i = from; i < from + 500; ++i) {
            const std::string name = "Student " + std::to_string(i);
            const Molecule m = MoleculeOf(NumberOfName(name), password);
            if (m.circular && m.sitesPerEnzyme[1] >= 2) return name;
        }
        ADD_FAILURE() << "no circular student";
        return {};
    }

    static int32_t CircularStudentNumber(const std::string& password, int32_t from = 1000) {
        for (int32_t n = from; n <= 9999; ++n) {
            const Molecule m = MoleculeOf(n, password);
            if (m.circular && m.sitesPerEnzyme[1] >= 2) return n;
        }
        ADD_FAILURE() << "no circular student";
        return 0;
    }
};

} // namespace bandex::test_support
