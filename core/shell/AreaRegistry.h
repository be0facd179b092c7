#pragma once

#include <functional>

class QWidget;

namespace pinvale {

// The areas whose screens live in the later parts of the program. Each part registers the factory of its screen
// at program start (before the main window is shown); the main window enables an area's buttons only while its
// screen is registered.
enum class Area
{
    Tournaments,  // the tournament editor
    CourseEditor, // a new course, opened from the main window
    Membership,
    Courses,      // the course list
    Leagues,
    LeaderBoard,
    HandicapReview, // a member's tournament and league handicaps, opened from the membership screen
    MemberImport,   // import and export of members, opened from the membership screen
};

class ScreenContext;

// Creates the area's screen over the program's context. Area screens get `host` as parent; the leader board is a
// window of its own.
using AreaFactory = std::function<QWidget*(ScreenContext& context, QWidget* host)>;

void registerArea(Area area, AreaFactory factory);
// The registered factory, or an empty function.
AreaFactory areaFactory(Area area);
bool hasArea(Area area);
// Forgets every registered factory (a test's screens must not outlive it into the next test).
void clearAreas();

} // namespace pinvale
