/*
 * Registers two screen factories: Area::Courses creates the course list, and Area::CourseEditor
 * creates a TCourseFrm with the fixed arguments false, -1 and true.
 */
#include "members/courses/CourseAreas.h"

#include "core/shell/AreaRegistry.h"
#include "members/courses/TCRSEFRM.h"
#include "members/courses/TCourseFrm.h"

namespace pinvale {

void registerCourseAreas()
{
    registerArea(Area::Courses, [](ScreenContext& context, QWidget* host) { return new TCRSEFRM(context, host); });
    registerArea(Area::CourseEditor,
                 [](ScreenContext& context, QWidget* host) { return new TCourseFrm(context, false, -1, true, host); });
}

} // namespace pinvale
