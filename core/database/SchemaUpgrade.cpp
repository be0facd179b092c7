#include "core/database/SchemaUpgrade.h"

#include "core/database/ObjectInstaller.h"
#include "core/database/TDM.h"

namespace pinvale {

bool updateDB(TDM& dm, int& progress, QString* error)
{
    progress = 0;
    if (!installObjects(dm, {}, error))
        return false;
    ++progress;
    return true;
}

} // namespace pinvale
