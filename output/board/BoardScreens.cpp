/*
 * Registers the two ways the leader board opens. One is the LeaderBoard area, with no tournament
 * preset (−1). The other is the scrolling board from results, with a tournament index. That board
 * deletes itself on close, marks the board thread as started, tells the listeners and shows
 * itself.
 */
#include "output/board/BoardScreens.h"

#include "core/shell/AreaRegistry.h"
#include "core/shell/ScreenContext.h"
#include "output/board/TLBMFrm.h"
#include "scoring/results/ResultsHooks.h"

namespace pinvale::board {

void registerLeaderBoardScreens()
{
    // The main window marks the board open, releases it on close and shows it.
    registerArea(Area::LeaderBoard,
                 [](ScreenContext& context, QWidget*) -> QWidget* { return new TLBMFrm(context, -1); });
    results::registerScrollingLeaderBoard([](ScreenContext& context, int predeterminedTournamentIndex) -> QWidget* {
        auto* board = new TLBMFrm(context, predeterminedTournamentIndex);
        board->setAttribute(Qt::WA_DeleteOnClose);
        // The switch is set before the callbacks run, so they already see the board as running.
        context.switches().LBthreadStarted = true;
        if (context.onSwitchesChanged)
            context.onSwitchesChanged();
        if (context.onWindowOpened)
            context.onWindowOpened(board);
        board->show();
        return board;
    });
}

} // namespace pinvale::board
