// The tests' menu item helpers name the item they could not find and fail,
// so a check of a mistyped item never passes by finding nothing.

#include "support/controller_fixture.h"

#include <QAction>
#include <gtest/gtest-spi.h>
#include <string>
#include <vector>

namespace bandex {
namespace {

using MenuItemHelpers = test_support::ControllerTest;

// The messages of the failures `check` reports, caught so that this test
// itself stays green.
template <typename Check> std::vector<std::string> FailuresOf(Check check) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed()) failures.push_back(results.GetTestPartResult(i).message());
    return failures;
}

TEST_F(MenuItemHelpers, AMistypedNameFailsAndIsNamed) {
    const auto failures = FailuresOf([this] {
        EXPECT_FALSE(Enabled("Runthegel9"));
        EXPECT_EQ(Item("Putawayphoto1"), nullptr);
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("no menu item Runthegel9"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("no menu item Putawayphoto1"), std::string::npos) << failures[1];
}

TEST_F(MenuItemHelpers, AnItemOfTheMainWindowIsFoundWithoutAFailure) {
    const auto failures = FailuresOf([this] {
        Item("Runthegel1")->setEnabled(true);
        EXPECT_TRUE(Enabled("Runthegel1"));
        Item("Putawayphot1")->setEnabled(false);
        EXPECT_FALSE(Enabled("Putawayphot1"));
    });
    EXPECT_EQ(failures, std::vector<std::string> {});
}

} // namespace
} // namespace bandex
