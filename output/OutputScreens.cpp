#include "output/OutputScreens.h"

#include "output/skins/TSkin_Frm.h"

namespace pinvale {

void registerOutputScreens()
{
    output::registerSkinsWindow();
}

} // namespace pinvale
