#pragma once

#include "members/courses/CourseRow.h"

#include <optional>

class QWidget;

namespace pinvale {

// The save check of the course editor's three save commands, on the row as typed and the swatch's tee colour (a
// Windows colour value). Its errors, questions and warning go through the prompt seam with `parent`. The first
// failure (or a No) stops it: nothing is returned and the typed row is left as it was. When it passes it returns
// the row as it is to be stored: DELETED 0, the tee colour, GREENSIZE 0 after "Store without Green Dimensions",
// the widths emptied after the width warning, and YARDAGE the sum of the holes when all eighteen are filled.
std::optional<CourseRow> runCourseSaveCheck(const CourseRow& typed, int teeColour, QWidget* parent = nullptr);

// What the two "Save & Add Another …" commands begin with after storing `saved`: the next ID, GREENSIZE 0 and the
// same tee colour; for another tee box of the same course also its pars and handicaps. Everything else is empty.
enum class NextCourseRow { AnotherCourse, AnotherTeeBox };
CourseRow nextCourseRow(const CourseRow& saved, int newId, NextCourseRow kind);

} // namespace pinvale
