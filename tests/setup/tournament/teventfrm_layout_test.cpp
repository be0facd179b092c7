// The tournament editor's controls as a user meets them: captions, hints, the round menus and the course lists.
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TournamentEditorArea.h"
#include "tests/support/ScreenHarness.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

TEST(TEventFrmLayout, CommandsCarryTheirCaptionsAndHints)
{
    test::ScreenHarness harness;
    harness.open<TEventFrm>();
    const struct
    {
        const char* name;
        const char* caption;
        const char* hint;
    } commands[] = {
        {"BitBtn1", "Back", ""},
        {"PlayBut", "Players", "Enter players and hdcps"},
        {"TeeBut", "Tee Box", "Tee times, scorecards, cart signs etc"},
        {"ScrBut", "Score", "Enter scores"},
        {"ResBut", "Results", "View Results"},
        {"UtilBut", "Utilities", ""},
        {"EvBtn1", "Tournaments", "Add or change tournament"},
        {"GmBtn1", "Events", "Add or change secondary events"},
        {"XBut", "Flight Names", "Rename Flights"},
    };
    for (const auto& command : commands) {
        auto* button = harness.control<QPushButton>(QString::fromLatin1(command.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(command.caption)) << command.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(command.hint)) << command.name;
    }
}

TEST(TEventFrmLayout, AllCourseCombosShareOneCourseList)
{
    test::ScreenHarness harness;
    auto& screen = harness.open<TEventFrm>();
    std::vector<QComboBox*> combos;
    for (auto& group : screen.courses->course)
        combos.insert(combos.end(), group.begin(), group.end());
    combos.insert(combos.end(), screen.roundRobin->course.begin(), screen.roundRobin->course.end());
    ASSERT_EQ(combos.size(), 28u);
    for (QComboBox* combo : combos)
        EXPECT_EQ(combo->model(), combos.front()->model()) << combo->objectName().toStdString();
}

TEST(TEventFrmLayout, TournamentsAreaOpensTheEditor)
{
    registerTournamentEditorArea();
    test::ScreenHarness harness;
    QWidget* screen = harness.openArea(Area::Tournaments);
    ASSERT_NE(qobject_cast<TEventFrm*>(screen), nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Tournaments"));
}

} // namespace
} // namespace pinvale
