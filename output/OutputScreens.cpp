#include "output/OutputScreens.h"

#include "output/board/BoardScreens.h"
#include "output/skins/TSkin_Frm.h"

namespace pinvale {

void registerOutputScreens()
{
    board::registerLeaderBoardScreens();
    output::registerSkinsWindow();
}

} // namespace pinvale
