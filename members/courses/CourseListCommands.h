#pragma once

#include <optional>

namespace pinvale {

// What the course list enables for its current row.
struct CourseListCommands
{
    bool grid = false;
    bool modify = false;
    bool remove = false;   // "Delete": not for a course a main event uses
    bool pinChart = false; // only for a row with green dimensions (GREENSIZE 1)
};

CourseListCommands courseListCommands(int rowCount, bool currentInUse, std::optional<int> currentGreensize);

// The row the list goes to when the editor closes: the row it modified, else the last row it stored; nothing
// when it stored none (the list then stays where it was).
std::optional<int> courseAfterEditor(int edtid, std::optional<int> lastStoredId);

} // namespace pinvale
