/*
 * An empty list enables nothing. Otherwise grid and modify are on, Delete is on only for an unused
 * course, and the pin chart only for GREENSIZE 1.
 */
#include "members/courses/CourseListCommands.h"

namespace pinvale {

CourseListCommands courseListCommands(int rowCount, bool currentInUse, std::optional<int> currentGreensize)
{
    if (rowCount <= 0)
        return {};
    return {true, true, !currentInUse, currentGreensize == 1};
}

std::optional<int> courseAfterEditor(int edtid, std::optional<int> lastStoredId)
{
    // An edit ID of 1 or more wins; an add session (edtid -1) falls back to its last stored ID.
    if (edtid >= 1)
        return edtid;
    return lastStoredId;
}

} // namespace pinvale
