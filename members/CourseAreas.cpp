/*
 * Registers the two course areas, each with a lambda that builds a new screen on the given host
 * with the screen context.
 */
#include "members/CourseAreas.h"

#include "core/shell/AreaRegistry.h"
#include "members/TCRSEFRM.h"
#include "members/TCourseFrm.h"

namespace pinvale {

void registerCourseAreas()
{
    registerArea(Area::Courses, [](ScreenContext& context, QWidget* host) { return new TCRSEFRM(context, host); });
    registerArea(Area::CourseEditor,
                 [](ScreenContext& context, QWidget* host) { return new TCourseFrm(context, false, -1, true, host); });
}

} // namespace pinvale
