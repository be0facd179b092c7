#pragma once

#include "core/shell/AreaRegistry.h"

#include <QString>

namespace pinvale {

class TDM;

// What an area command of the main window does once the club has a name, decided from the rows the area needs:
// tournaments need a course (without one the user is offered the course entry), leagues need members, and the
// course command opens the course entry while there is no course yet.
struct AreaGate
{
    enum class Step
    {
        Open,            // open `area`
        OfferCourseEntry, // no course yet: offer the course entry before a tournament
        NoMembers,       // no member to make league players of
        ReadFailed,      // the rows could not be counted (`error` says why): nothing may be taken for none
    };
    Step step = Step::Open;
    Area area = Area::Tournaments;
    QString error;
};

AreaGate gateArea(TDM& dm, Area requested);

} // namespace pinvale
