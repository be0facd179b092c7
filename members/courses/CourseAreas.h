#pragma once

namespace pinvale {

// Registers the course list (Area::Courses) and the course editor for a first course (Area::CourseEditor).
void registerCourseAreas();

} // namespace pinvale
