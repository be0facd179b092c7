// The tournament editor as the program finds it: the Tournaments area, and one course list behind every course combo.
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TournamentEditorArea.h"
#include "tests/setup/tournament/EditorScreenFixture.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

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

// Every shown control lies inside the editor and inside the panel that holds it (a control that sticks out of its
// panel loses its edge and looks as if it ran on past the window), from the smallest window up to a large one
// maximized.
TEST(TEventFrmLayout, EveryPanelStaysInsideTheWindowAtEverySize)
{
    test::ScreenHarness harness;
    test::storeCourseRow(harness.database(), 1, "Lakes");
    test::storeCourseRow(harness.database(), 2, "Pines");
    test::storeSpringOpen(harness.database(), 1);
    auto& screen = harness.open<TEventFrm>();
    QTest::mouseClick(screen.ED_event, Qt::LeftButton);
    QTest::keyClick(screen.ED_event->view(), Qt::Key_Down);
    QTest::keyClick(screen.ED_event->view(), Qt::Key_Return);
    ASSERT_EQ(screen.LB_Event->text(), "Spring Open");
    for (const QSize size : {QSize(1022, 660), QSize(1024, 748), QSize(1280, 780), QSize(1366, 700),
                             QSize(1440, 880), QSize(1600, 961), QSize(1920, 1060)}) {
        harness.host().resize(size);
        screen.resize(size);
        QApplication::processEvents();
        for (const QWidget* control : screen.findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(&screen) || control->objectName().startsWith("qt_"))
                continue;
            const QRect inWindow(control->mapTo(&screen, QPoint(0, 0)), control->size());
            EXPECT_TRUE(screen.rect().contains(inWindow))
                << control->objectName().toStdString() << " leaves the window at " << size.width() << "x"
                << size.height();
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << control->objectName().toStdString() << " (" << control->geometry().right() << ","
                << control->geometry().bottom() << ") leaves "
                << control->parentWidget()->objectName().toStdString() << " ("
                << control->parentWidget()->width() << "x" << control->parentWidget()->height() << ") at "
                << size.width() << "x" << size.height();
        }
    }
}

} // namespace
} // namespace pinvale
