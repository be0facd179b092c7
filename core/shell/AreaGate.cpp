/*
 * Decides, before an area opens, whether the rows it needs exist: courses are counted for
 * tournaments and the course area, and members for leagues. Other areas pass through with
 * Step::Open. A failed count gives ReadFailed, and an empty table either redirects to the course
 * editor or stops with a step for the caller.
 */
#include "core/shell/AreaGate.h"

#include "core/database/TDM.h"

#include <optional>

namespace pinvale {

namespace {

enum class GatingTable
{
    Courses,
    Members,
};

// The rows of one of the tables the gates look at; nothing when the read fails (then `error` says why).
std::optional<int> gatingRows(TDM& dm, GatingTable table, QString* error)
{
    // The table comes from a fixed choice of two queries, and no parameters are passed.
    const QString sql = table == GatingTable::Courses ? QStringLiteral("SELECT COUNT(*) FROM COURSE")
                                                      : QStringLiteral("SELECT COUNT(*) FROM PLAYERS");
    const QVariant count = dm.scalar(sql, {}, error);
    // An invalid result is taken as a failed read rather than as zero rows.
    if (!count.isValid())
        return std::nullopt;
    return count.toInt();
}

} // namespace

AreaGate gateArea(TDM& dm, Area requested)
{
    AreaGate gate;
    gate.area = requested;
    if (requested != Area::Tournaments && requested != Area::Courses && requested != Area::Leagues)
        return gate;
    const std::optional<int> rows =
        gatingRows(dm, requested == Area::Leagues ? GatingTable::Members : GatingTable::Courses, &gate.error);
    if (!rows) {
        gate.step = AreaGate::Step::ReadFailed;
        return gate;
    }
    // Any row at all keeps Step::Open with the requested area.
    if (*rows > 0)
        return gate;
    switch (requested) {
    case Area::Tournaments:
        gate.step = AreaGate::Step::OfferCourseEntry;
        gate.area = Area::CourseEditor;
        break;
    // The course command with no course opens the course editor, with the step left at Open.
    case Area::Courses:
        gate.area = Area::CourseEditor;
        break;
    // Only Leagues reaches here, since every other area returned earlier.
    default:
        gate.step = AreaGate::Step::NoMembers;
        break;
    }
    return gate;
}

} // namespace pinvale
