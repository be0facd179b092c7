#include "output/OutputScreens.h"

#include "output/printing/PrintingScreens.h"

namespace pinvale {

void registerOutputScreens()
{
    output::registerPrintingScreens();
}

} // namespace pinvale
