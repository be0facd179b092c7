// The main window's Leader Board button and the results form's command with the board registered.
#include "output/board/BoardScreens.h"
#include "output/board/TLBMFrm.h"
#include "scoring/results/ResultsHooks.h"
#include "tests/core/shell/ShellFixture.h"

#include <QApplication>
#include <QPushButton>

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

} // namespace
} // namespace pinvale::board
