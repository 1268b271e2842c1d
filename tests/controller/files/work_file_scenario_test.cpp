// Saving and reopening work as a student does it, in a class whose
// instructor lets students save: the program starts with the class's set-up,
// a gel is run, photographed and a band cut out with the cutter dragged by
// mouse; the work is saved, a new exercise started, and the file opened
// again brings back the photograph and the fragment. Without the
// instructor's choice the commands are out of sight.

#include "controller/bench/bench_state.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/photos/photo_state.h"
#include "controller/startup/startup.h"
#include "work_file_fixture.h"

namespace bandex {
namespace {

using test_support::WorkFileTest;

class WorkFileScenario : public WorkFileTest {
protected:
    // Start-up as far as the bench: welcome, the number typed, the first gel of `tracks` tracks.
    void StartAs(const char* number, int32_t tracks) {
        script.inWindow(window::kWelcome).pressWindow();
        script.inWindow(window::kOpening).type(control::identity::kNumber, number).press(kOkButton);
        script.inWindow(window::kFirstPour).choose(control::Radio(tracks - 3)).press(kOkButton);
        RunStartup();
    }

    // A menu command the student can see and click.
    void Click(const char* item) {
        QAction* action = Item(item);
        ASSERT_TRUE(action) << item;
        EXPECT_TRUE(action->isVisible() && action->isEnabled()) << item << " is not there to be clicked";
        Choose(item);
    }

    std::vector<RecordedMessage> Errors() {
        std::vector<RecordedMessage> errors;
        for (const RecordedMessage& m : script.messages())
            if (m.icon == MessageIcon::Error) errors.push_back(m);
        return errors;
    }
};

TEST_F(WorkFileScenario, APhotographAndACutFragmentComeBackFromASavedFile) {
    UseSetupStore("S1041/11/1\n");
    StartAs("4321", 5);
    ASSERT_EQ(Session().FileGroup, menu::kSecondFileMenu);
    ASSERT_TRUE(MenuShown(menu::kSecondFileMenu));
    ASSERT_FALSE(MenuShown(menu::kFileMenu));

    // Gel 1: a digest in slot 1, run and photographed.
    const std::optional<int32_t> enzyme = EnzymeWithALoneBand();
    ASSERT_TRUE(enzyme);
    script.inWindow(window::kCutWholeDna).tick(control::Check(*enzyme)).press(kOkButton);
    Click("CutDNA1");
    LoadSlot(1);
    script.inWindow(window::kRunGel).press(kOkButton);
    Click("Runthegel1");
    Click("Takeaphoto1");
    ASSERT_EQ(Photos().Count(), 1);
    const Photo photo = Photos().photos[0];

    // A band cut out with the cutter dragged onto it, and named.
    const std::optional<std::size_t> band = LoneBand(CurrentGel().lanes[1]);
    ASSERT_TRUE(band);
    DragCutterTo(OverBand(1, *band));
    NameTheCut("piece A");
    Click("Cutoutfragment1");
    ASSERT_EQ(CurrentBench().samples.sampleCount, 1);
    const Sample piece = CurrentBench().samples.samples[1];
    const Molecule molecule = CurrentBench().molecule;
    EXPECT_TRUE(Session().UnsavedWork);

    // Saved under the name offered.
    const std::string path = PathOf("4321's gels");
    script.answerFile(path);
    Click("SaveAs1");
    EXPECT_EQ(script.fileDialogs().back(), (RecordedFileDialog { true, "4321's gels" }));
    EXPECT_FALSE(Session().UnsavedWork);

    // A new exercise for another number: the bench is empty.
    script.inWindow(window::kConfirmRestart).press(kOkButton);
    script.inWindow(window::kOpening).type(control::identity::kNumber, "1234").press(kOkButton);
    Click("New1");
    EXPECT_EQ(Session().StudentNumber, 1234);
    EXPECT_EQ(Photos().Count(), 0);
    EXPECT_EQ(CurrentBench().samples.sampleCount, 0);
    EXPECT_TRUE(CurrentGel().noGel);
    EXPECT_TRUE(Cutter()->isHidden());

    // The file opened again.
    script.answerFile(path);
    script.inWindow(window::kSavedFileOpened).press(kOkButton);
    Click("Open1");
    EXPECT_EQ(Session().StudentNumber, 4321);
    ExpectSameMolecule(CurrentBench().molecule, molecule);
    ASSERT_EQ(Photos().Count(), 1);
    EXPECT_EQ(Photos().photos[0], photo);
    ASSERT_EQ(CurrentBench().samples.sampleCount, 1);
    EXPECT_EQ(CurrentBench().samples.samples[1], piece);

    // The photograph is shown again, and put away.
    script.inWindow(window::kRetrievePhoto).selectLine(control::kList, 0).press(kOkButton);
    Click("Retrievephoto1");
    EXPECT_TRUE(WindowExists(window::kPhotograph));
    Click("Putawayphot1");
    EXPECT_FALSE(WindowExists(window::kPhotograph));

    // The fragment is offered for a digest on the next gel, gel 2.
    script.inWindow(window::kLaterPour).choose(control::Radio(1)).press(kOkButton);
    Click("PouraGel1");
    EXPECT_EQ(CurrentGel().gelCount, 2);
    script.inWindow(window::kCutWithList)
        .selectLine(control::kList, 1)
        .tick(control::Check(*enzyme))
        .press(kOkButton);
    Click("CutDNA1");
    EXPECT_EQ(CurrentBench().pipette.dnaName, "piece A");
    EXPECT_TRUE(Errors().empty()) << Errors().front().text;
}

struct ChoiceCase {
    const char* store; // the set-up store's text; nothing for none
    bool shown;
};

class InstructorsChoice : public WorkFileScenario, public ::testing::WithParamInterface<ChoiceCase> { };

TEST_P(InstructorsChoice, DecidesWhetherTheSaveAndOpenCommandsAreInSight) {
    if (GetParam().store) UseSetupStore(GetParam().store);
    StartAs("4321", 4);
    const bool shown = GetParam().shown;
    EXPECT_EQ(MenuShown(menu::kSecondFileMenu), shown);
    EXPECT_EQ(MenuShown(menu::kFileMenu), !shown);
    EXPECT_EQ(Session().FileGroup, shown ? menu::kSecondFileMenu : menu::kFileMenu);
}

INSTANTIATE_TEST_SUITE_P(Stores, InstructorsChoice,
    ::testing::Values(ChoiceCase { nullptr, false }, ChoiceCase { "S1041/11/0\n", false },
        ChoiceCase { "S1041/11/yes\n", false }, ChoiceCase { "S1041/11/1\n", true }));

} // namespace
} // namespace bandex
