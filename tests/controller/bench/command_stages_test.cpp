// The table of stages against the real menus: each stage changes exactly
// the items its row names, and nothing else.

#include "controller/bench/command_stages_apply.h"
#include "controller/bench/current_gel.h"
#include "controller/common/session.h"
#include "controller/setup/parameters.h"
#include "core/numbers/menus.h"
#include "core/numbers/parameters.h"
#include "support/controller_fixture.h"

#include <QAction>
#include <QMenu>
#include <map>
#include <set>

namespace bandex {
namespace {

// Fixture that reads and sets the enabled state of every item in the main window, so each stage's
// effect shows as a set of changed item names.
class CommandStages : public test_support::ControllerTest {
protected:
    // Enabled state and caption of every menu and item of the main window.
    std::map<std::string, std::pair<bool, QString>> Snapshot() {
        std::map<std::string, std::pair<bool, QString>> menus;
        // Only components with an action and a non-empty name are kept, keyed by that name.
        for (auto& c : MainWindow().components)
            if (c.action() && !c.name.empty())
                menus[c.name] = { c.action()->isEnabled(), c.action()->text() };
        return menus;
    }
    // Names of the items that changed between two snapshots.
    static std::set<std::string> Changed(const std::map<std::string, std::pair<bool, QString>>& before,
        const std::map<std::string, std::pair<bool, QString>>& after) {
        std::set<std::string> names;
        for (const auto& [name, state] : after)
            if (before.at(name) != state) names.insert(name);
        return names;
    }
    void SetAll(bool enabled) {
        // Forcing one state on every item means that whatever a stage then enables or disables
        // shows as a difference.
        for (auto& c : MainWindow().components)
            if (c.action()) c.action()->setEnabled(enabled);
    }
};

TEST_F(CommandStages, EachRowChangesExactlyItsItems) {
    struct Row {
        Stage stage;
        bool startEnabled; // every item enabled before (so only disabling shows), or disabled
        std::set<std::string> changed;
    };
    // Some stages appear twice: once starting from all disabled, to show what they enable, and
    // once from all enabled, to show what they disable.
    const std::vector<Row> rows {
        { Stage::GelPoured, false,
            { "CutDNA1", "Sizemarkers1", "Newgel1", "CutDNA2", "Sizemarkers2", "Newgel3" } },
        { Stage::GelPoured, true, { "PouraGel1", "PouraGel2", "Throwoutphoto1" } },
        { Stage::PipetteFilled, true,
            { "CutDNA1", "Sizemarkers1", "Runthegel1", "CutDNA2", "Sizemarkers2", "Runthegel2" } },
        { Stage::PipetteOverSlot, false, { "LoadDNA1", "LoadDNA2" } },
        { Stage::PipetteOverSlot, true, { "Pickgelslot1", "Pickgelslot2", "ThrowoutDNA1", "ThrowoutDNA2" } },
        { Stage::PipetteOffGel, false, { "ThrowoutDNA1", "ThrowoutDNA2", "Pickgelslot1", "Pickgelslot2" } },
        { Stage::GelRun, false, { "Takeaphoto1", "Activategelcutter1", "Newgel1", "Newgel3" } },
        { Stage::CutterOverBand, false, { "Cutoutfragment1" } },
        { Stage::FragmentCutOut, true, { "Cutoutfragment1", "Takeaphoto1" } },
        { Stage::PhotoTaken, false, { "Retrievephoto1" } },
        { Stage::PhotoStoreFull, false, { "Throwoutphoto1" } },
        { Stage::PhotoShown, true, { "workbench1", "Answers1", "Trial1", "Takeaphoto1", "Retrievephoto1" } },
        { Stage::BenchCleared, false, { "PouraGel1", "PouraGel2" } },
        { Stage::SessionStarted, false, { "PouraGel1", "PouraGel2", "Getinfo1", "N2" } },
    };
    for (const Row& row : rows) {
        // Every row starts from the same reset, so no row depends on the one before it.
        SetAll(row.startEnabled);
        const auto before = Snapshot();
        EnterStage(row.stage);
        // Set equality fails on an extra changed item as well as on a missing one.
        EXPECT_EQ(Changed(before, Snapshot()), row.changed) << "stage " << static_cast<int>(row.stage);
    }
}

TEST_F(CommandStages, LoadingAndThrowingOutFollowTheTracksAndFullGels) {
    // Lanes are indexed from 1. With four tracks and only lane 1 loaded, tracks are still empty.
    auto& gel = CurrentGel();
    gel.trackCount = 4;
    gel.lanes[1].loaded = true;
    for (bool fullGels : { false, true }) {
        // When FullGelsOnly is on, the run is held back while any track is empty.
        Session().FullGelsOnly = fullGels;
        SetAll(false);
        EnterStage(Stage::DnaLoaded);
        EXPECT_TRUE(Item("CutDNA1")->isEnabled());
        EXPECT_EQ(Item("Runthegel1")->isEnabled(), !fullGels) << "a track is still empty";
        SetAll(false);
        EnterStage(Stage::DnaThrownOut);
        EXPECT_EQ(Item("Runthegel1")->isEnabled(), !fullGels);
    }
    // The last empty track loaded: the run is offered even with full gels asked.
    for (int32_t t = 1; t <= 4; ++t) gel.lanes[static_cast<std::size_t>(t)].loaded = true;
    SetAll(false);
    EnterStage(Stage::DnaLoaded);
    // With every track loaded, cutting and size markers are disabled.
    EXPECT_FALSE(Item("CutDNA1")->isEnabled());
    EXPECT_FALSE(Item("Sizemarkers1")->isEnabled());
    EXPECT_TRUE(Item("Runthegel1")->isEnabled());
}

TEST_F(CommandStages, WithoutFragmentsTheCutterStagesChangeNothingVisible) {
    // The "1" in TextBuffer is read as the no-fragments setting, so the Workbench menu without the
    // cutter is chosen.
    Shared().TextBuffer = "1";
    SetIndexedString(parameter::kGroup, parameter::kNoFragments, 1);
    ReadParametersAtStart();
    ASSERT_EQ(Session().WorkbenchGroup, menu::kWorkbenchMenuWithoutCutter);
    for (Stage stage : { Stage::CutterOverBand, Stage::CutterNotOverBand }) {
        SetAll(false);
        const auto before = Snapshot();
        EnterStage(stage);
        // Only the two cutter items may change; the Workbench menu with the cutter stays hidden.
        for (const std::string& name : Changed(before, Snapshot()))
            EXPECT_TRUE(name == "Activategelcutter1" || name == "Cutoutfragment1") << name;
        EXPECT_FALSE(Item("workbench1")->isVisible());
    }
    // The whole-menu stages act on the Workbench menu in use.
    SetAll(true);
    // With everything enabled, PhotoShown disables Workbench2, the menu actually in use.
    EnterStage(Stage::PhotoShown);
    EXPECT_FALSE(Item("Workbench2")->isEnabled());
}

} // namespace
} // namespace bandex
