/*
 * Checks both ways showOpenedScreen shows a screen. With no onHostScreen hook, the opener
 * reparents the screen into its host, fills the host's rect, shows it and sets delete-on-close.
 * With the hook set, the screen goes to the hook and stays hidden.
 */
#include "core/shell/THELPFrm.h"
#include "tests/support/ScreenHarness.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

TEST(AreaScreen, ShowsAScreenItOpenedThroughTheMainWindowElseOverItself)
{
    test::ScreenHarness harness;
    THELPFrm& opener = harness.open<THELPFrm>();

    auto* withoutWindow = new QWidget;
    opener.showOpenedScreen(withoutWindow);
    EXPECT_EQ(withoutWindow->parentWidget(), &harness.host()) << "placed in the widget that holds the opener";
    EXPECT_EQ(withoutWindow->geometry(), harness.host().rect());
    EXPECT_TRUE(withoutWindow->isVisible());
    EXPECT_TRUE(withoutWindow->testAttribute(Qt::WA_DeleteOnClose));

    QWidget* hosted = nullptr;
    harness.context().onHostScreen = [&hosted](QWidget* screen) { hosted = screen; };
    auto* withWindow = new QWidget(&harness.host());
    opener.showOpenedScreen(withWindow);
    EXPECT_EQ(hosted, withWindow);
    EXPECT_FALSE(withWindow->isVisible()) << "the main window shows it, the opener does not";
}

} // namespace
} // namespace pinvale
