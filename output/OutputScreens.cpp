/*
 * Registers the output folder's leader board screens, skins window, printing screens and leader
 * board commands, in that order, through one call.
 */
#include "output/OutputScreens.h"

#include "output/board/BoardScreens.h"
#include "output/pictures/LeaderBoardCommands.h"
#include "output/skins/TSkin_Frm.h"
#include "output/printing/PrintingScreens.h"

namespace pinvale {

void registerOutputScreens()
{
    board::registerLeaderBoardScreens();
    output::registerSkinsWindow();
    output::registerPrintingScreens();
    output::registerLeaderBoardCommands();
}

} // namespace pinvale
