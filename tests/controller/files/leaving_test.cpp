// Leaving the program after a fragment was cut out, as a student does it:
// both Exits and the main window's close box go through one question, and
// nothing is lost unless the student says so. With the instructor's
// permission to save, the question offers to save first.

#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/startup/startup.h"
#include "work_file_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>

namespace bandex {
namespace {

using test_support::WorkFileTest;

enum class Way { Exit, ExitOfSavingMenu, CloseBox };

const char* NameOf(Way way) {
    switch (way) {
    case Way::Exit:
        return "File, Exit";
    case Way::ExitOfSavingMenu:
        return "File, Exit of the menu with Save As";
    case Way::CloseBox:
        return "the close box";
    }
    return "";
}

class Leaving : public WorkFileTest {
protected:
    void StartAs(const char* number) {
        script.inWindow(window::kWelcome).pressWindow();
        script.inWindow(window::kOpening).type(control::identity::kNumber, number).press(kOkButton);
        script.inWindow(window::kFirstPour).choose(control::Radio(2)).press(kOkButton);
        RunStartup();
    }

    // A run gel, photographed, with a band cut out of it by dragging the cutter onto it.
    void CutAFragment() {
        const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
        ASSERT_TRUE(enzyme);
        script.inWindow(window::kCutWholeDna).tick(control::Check(*enzyme)).press(kOkButton);
        Choose("CutDNA1");
        LoadSlot(1);
        script.inWindow(window::kRunGel).press(kOkButton);
        Choose("Runthegel1");
        Choose("Takeaphoto1");
        const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
        ASSERT_TRUE(band);
        DragCutterTo(OverBand(1, *band));
        NameTheCut("piece");
        Choose("Cutoutfragment1");
        ASSERT_EQ(SampleCount(), 1);
        ASSERT_TRUE(Session().UnsavedWork);
    }

    // A run gel photographed, nothing cut out of it.
    void TakeAPhoto() {
        script.inWindow(window::kCutWholeDna).tick(control::Check(5)).press(kOkButton);
        Choose("CutDNA1");
        LoadSlot(1);
        script.inWindow(window::kRunGel).press(kOkButton);
        Choose("Runthegel1");
        Choose("Takeaphoto1");
        ASSERT_EQ(Photos().Count(), 1);
        ASSERT_FALSE(Session().UnsavedWork);
    }

    // The window manager closes the main window: a close event through Qt's
    // own path. True when the window accepted it.
    bool CloseBox() {
        QCloseEvent event;
        QApplication::sendEvent(MainWindow().widget, &event);
        return event.isAccepted();
    }

    static std::vector<std::string> LabelsOf(FacadeWindow& window) {
        std::vector<std::string> texts;
        for (auto* label : window.widget->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts.push_back(label->text().toStdString());
        return texts;
    }

    void Leave(Way way) {
        if (way == Way::Exit) Choose("Exit2");
        if (way == Way::ExitOfSavingMenu) Choose("Exit1");
        if (way == Way::CloseBox) CloseBox();
    }

    // Photographs are work too: with nothing cut out, every way out still
    // asks first, in a class that lets students save (window 223) and in one
    // that does not (window 221), and Cancel keeps the photographs.
    void PhotographsAloneAreAskedFor(const char* setUp, int32_t question) {
        if (*setUp != '\0') UseSetupStore(setUp);
        StartAs("4321");
        TakeAPhoto();
        const std::size_t runsBefore = script.modalRuns().size();
        const bool saving = question == window::kSaveBeforeLeaving;
        for (const Way way : { saving ? Way::ExitOfSavingMenu : Way::Exit, Way::CloseBox }) {
            script.inWindow(question).press(kCancelButton);
            Leave(way);
            EXPECT_EQ(quitRequests, 0) << NameOf(way);
        }
        // Ctrl+Q through the platform's key path.
        script.inWindow(question).press(kCancelButton);
        KeyToWindow(MainWindow().widget, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quitRequests, 0);
        EXPECT_EQ(Photos().Count(), 1);
        const std::vector<int32_t> runs = script.modalRuns();
        EXPECT_EQ(std::vector<int32_t>(runs.begin() + static_cast<std::ptrdiff_t>(runsBefore), runs.end()),
            std::vector<int32_t>(3, question));
        // Leaving for real, without saving.
        script.inWindow(question).press(saving ? kThirdButton : kOkButton);
        KeyToWindow(MainWindow().widget, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quitRequests, 1);
        EXPECT_TRUE(script.allAnswersUsed());
    }
};

TEST_F(Leaving, WithSavingAllowedEveryWayOutOffersToSaveFirst) {
    UseSetupStore("S1041/11/1\n");
    StartAs("4321");
    ASSERT_EQ(Session().FileGroup, menu::kSecondFileMenu);
    CutAFragment();
    int files = 0;
    int expectedQuits = 0;
    for (const Way way : { Way::ExitOfSavingMenu, Way::CloseBox }) {
        SCOPED_TRACE(NameOf(way));
        // Cancel: still running, the work as it was.
        script.inWindow(window::kSaveBeforeLeaving).press(kCancelButton);
        Leave(way);
        EXPECT_EQ(quitRequests, expectedQuits);
        EXPECT_TRUE(Session().UnsavedWork);
        EXPECT_EQ(SampleCount(), 1);
        EXPECT_FALSE(WindowExists(window::kSaveBeforeLeaving));

        // Save, but the file dialog cancelled: nothing written, still running.
        script.inWindow(window::kSaveBeforeLeaving).press(kOkButton);
        script.answerFile(std::nullopt);
        Leave(way);
        EXPECT_EQ(quitRequests, expectedQuits);
        EXPECT_TRUE(Session().UnsavedWork);

        // Don't save: the program ends without asking for a file.
        const std::size_t fileDialogs = script.fileDialogs().size();
        script.inWindow(window::kSaveBeforeLeaving).press(kThirdButton);
        Leave(way);
        EXPECT_EQ(quitRequests, ++expectedQuits);
        EXPECT_EQ(script.fileDialogs().size(), fileDialogs);

        // Save: the file is written, then the program ends.
        const std::string path = PathOf("leaving " + std::to_string(files));
        script.inWindow(window::kSaveBeforeLeaving).press(kOkButton);
        script.answerFile(path);
        Leave(way);
        EXPECT_EQ(quitRequests, ++expectedQuits);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
        EXPECT_FALSE(Session().UnsavedWork);
        ++files;

        // The work is saved: the next way out asks nothing.
        Leave(way);
        EXPECT_EQ(quitRequests, ++expectedQuits);
        MainWindow().widget->show();
        // Another cut makes the work unsaved again for the next way out.
        Session().UnsavedWork = true;
    }
    EXPECT_TRUE(script.allAnswersUsed());
    EXPECT_EQ(script.takeFailures(), std::vector<std::string> {});
}

TEST_F(Leaving, ASaveThatFailsKeepsTheProgramRunning) {
    UseSetupStore("S1041/11/1\n");
    StartAs("4321");
    CutAFragment();
    script.inWindow(window::kSaveBeforeLeaving).press(kOkButton);
    script.answerFile(PathOf("no such folder/work"));
    EXPECT_FALSE(CloseBox());
    EXPECT_EQ(quitRequests, 0);
    EXPECT_TRUE(Session().UnsavedWork);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().icon, MessageIcon::Error);
    EXPECT_TRUE(MainWindow().widget->isVisible());
}

TEST_F(Leaving, TheDefaultSetUpAsksItsQuestionAndSaysWhatIsLost) {
    StartAs("4321");
    ASSERT_EQ(Session().FileGroup, menu::kFileMenu);
    CutAFragment();
    int expectedQuits = 0;
    for (const Way way : { Way::Exit, Way::CloseBox }) {
        SCOPED_TRACE(NameOf(way));
        std::vector<std::string> asked;
        script.inWindow(window::kQuitConfirm)
            .act([&](FacadeWindow& window) { asked = LabelsOf(window); })
            .press(kCancelButton); // "No, don't quit"
        Leave(way);
        EXPECT_EQ(asked,
            (std::vector<std::string> { "Are you sure that you want to quit?",
                "Your photographs and the fragments you cut out will be lost." }));
        EXPECT_EQ(quitRequests, expectedQuits);
        EXPECT_TRUE(Session().UnsavedWork);
        EXPECT_EQ(SampleCount(), 1);
        EXPECT_TRUE(MainWindow().widget->isVisible());

        script.inWindow(window::kQuitConfirm).press(kOkButton); // "Yes, quit"
        Leave(way);
        EXPECT_EQ(quitRequests, ++expectedQuits);
        MainWindow().widget->show();
    }
    EXPECT_TRUE(script.allAnswersUsed());
}

TEST_F(Leaving, NothingToLoseEndsAtOnceAndTheCloseBoxIsAccepted) {
    StartAs("4321");
    EXPECT_TRUE(CloseBox());
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(script.modalRuns().size() == 3) << "welcome, opening and pour; no question";
}

TEST_F(Leaving, PhotographsAloneAreAskedForWhereStudentsMaySave) {
    PhotographsAloneAreAskedFor("S1041/11/1\n", window::kSaveBeforeLeaving);
}

TEST_F(Leaving, PhotographsAloneAreAskedForUnderTheDefaultSetUp) {
    PhotographsAloneAreAskedFor("", window::kQuitConfirm);
}

// Saved photographs are kept in the file, so leaving after the save asks nothing.
TEST_F(Leaving, PhotographsSavedInAWorkFileAreNotAskedFor) {
    UseSetupStore("S1041/11/1\n");
    StartAs("4321");
    TakeAPhoto();
    script.answerFile(PathOf("photos"));
    Choose("SaveAs1");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(PathOf("photos"))));
    EXPECT_TRUE(CloseBox());
    EXPECT_EQ(quitRequests, 1);
}

} // namespace
} // namespace bandex
