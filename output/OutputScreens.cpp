#include "output/OutputScreens.h"

namespace pinvale {

void registerOutputScreens()
{
}

} // namespace pinvale
