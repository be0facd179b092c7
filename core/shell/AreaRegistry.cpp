/*
 * Keeps one process-wide map from area to the factory that builds it, created on first use.
 * Registering an empty factory removes the area; registering again replaces the earlier factory.
 */
#include "core/shell/AreaRegistry.h"

#include <map>

namespace pinvale {
namespace {

std::map<Area, AreaFactory>& factories()
{
    static std::map<Area, AreaFactory> registered;
    return registered;
}

} // namespace

void registerArea(Area area, AreaFactory factory)
{
    if (factory)
        factories()[area] = std::move(factory);
    else
        factories().erase(area);
}

AreaFactory areaFactory(Area area)
{
    const auto found = factories().find(area);
    // Returns a copy of the stored factory, or an empty one for an unregistered area, which is
    // what hasArea tests.
    return found == factories().end() ? AreaFactory{} : found->second;
}

bool hasArea(Area area)
{
    return static_cast<bool>(areaFactory(area));
}

void clearAreas()
{
    factories().clear();
}

} // namespace pinvale
