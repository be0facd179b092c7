/*
 * Registers a factory that builds a TPlayerRev on the given host widget whenever the Membership
 * area is opened.
 */
#include "members/membership/MembershipArea.h"

#include "core/shell/AreaRegistry.h"
#include "members/membership/TPlayerRev.h"

namespace pinvale {

void registerMembershipArea()
{
    registerArea(Area::Membership, [](ScreenContext& context, QWidget* host) { return new TPlayerRev(context, host); });
}

} // namespace pinvale
