// The tournament editor as the program finds it: the Tournaments area, and one course list behind every course combo.
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TournamentEditorArea.h"
#include "tests/support/ScreenHarness.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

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
