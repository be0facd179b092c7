// The main window's Leader Board button and the results form's command with the board registered.
#include "core/util/WidgetPrompts.h"
#include "output/board/BoardScreens.h"
#include "output/board/TLBMFrm.h"
#include "scoring/results/ResultsHooks.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

TLBMFrm* openBoard()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* board = qobject_cast<TLBMFrm*>(top); board && board->isVisible())
            return board;
    return nullptr;
}

void closeBoard()
{
    TLBMFrm* board = openBoard();
    ASSERT_NE(board, nullptr);
    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(BoardMainWindow, TheLeaderBoardButtonIsDisabledWhileABoardRuns)
{
    registerLeaderBoardScreens();
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    ASSERT_TRUE(saveClubNames(main.dm(), QStringLiteral("Club"), QString()));
    auto* button = main->findChild<QPushButton*>(QStringLiteral("Button8"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());

    button->click();
    EXPECT_TRUE(main->switches.LBthreadStarted);
    EXPECT_FALSE(button->isEnabled());
    closeBoard();
    EXPECT_FALSE(main->switches.LBthreadStarted);
    EXPECT_TRUE(button->isEnabled());

    // Opened by the results form's command.
    results::scrollingLeaderBoard()(main->context(), -1);
    EXPECT_FALSE(button->isEnabled());
    closeBoard();
    EXPECT_TRUE(button->isEnabled());
}

// The board's settings window asks over the main window's screens; its message, shown in a real box and answered
// with OK, leaves the settings window in front and active, not behind the main window.
TEST(BoardMainWindow, AfterItsMessageIsAnsweredTheSettingsWindowStaysInFront)
{
    registerLeaderBoardScreens();
    test::StartedMainForm main;
    ASSERT_TRUE(main.started);
    ASSERT_TRUE(saveClubNames(main.dm(), QStringLiteral("Club"), QString()));
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.form.get()));
    ASSERT_TRUE(test::clickOn(main->findChild<QPushButton*>(QStringLiteral("Button8"))));
    TLBMFrm* board = openBoard();
    ASSERT_NE(board, nullptr);
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); }); // for the tests that follow

    const QString told = test::answerQuestion(
        [&] { test::clickOn(board->findChild<QPushButton*>(QStringLiteral("Button4"))); }, QStringLiteral("OK"));
    EXPECT_EQ(told, QStringLiteral("Must select a tournament!"));

    EXPECT_EQ(QApplication::activeWindow(), board) << "the keys go to the window that asked";
    const QPoint centre = board->mapToGlobal(board->rect().center());
    EXPECT_EQ(QApplication::topLevelAt(centre), board);
    QWidget* under = QApplication::widgetAt(centre);
    EXPECT_TRUE(under && under->window() == board) << "on top at its centre: "
                                                    << (under ? under->window()->windowTitle().toStdString() : "none");
    closeBoard();
}

} // namespace
} // namespace pinvale::board
