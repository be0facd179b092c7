#include "output/OutputScreens.h"

#include "output/board/BoardScreens.h"

namespace pinvale {

void registerOutputScreens()
{
    board::registerLeaderBoardScreens();
}

} // namespace pinvale
