/*
 * Registers the member import screen under Area::MemberImport; default ImportOptions make it
 * import members, not a tournament field.
 */
#include "members/import/MemberImportArea.h"

#include "core/shell/AreaRegistry.h"
#include "members/import/TImportform.h"

namespace pinvale {

void registerMemberImportArea()
{
    registerArea(Area::MemberImport, [](ScreenContext& context, QWidget* host) {
        return new TImportform(context, ImportOptions{}, host);
    });
}

} // namespace pinvale
