/*
 * Checks a course row typed in the editor before it is stored, and builds the blank row that a
 * "Save & Add Another" command starts from. runCourseSaveCheck works on a copy and tests the
 * fields in a fixed order. A refusal shows an error and returns nothing, and a question answered
 * No returns nothing too. Some questions change the copy instead of stopping the check. The
 * helpers above it count empty holes, find repeated handicaps within a nine and add up hole
 * values.
 */
#include "members/courses/CourseSaveCheck.h"

#include "core/util/Prompt.h"

#include <algorithm>
#include <numeric>

namespace pinvale {
namespace {

// This is only a warning threshold: a different sum prompts a question at the end of the handicap
// checks, and Yes stores the row anyway.
constexpr int kHandicapSum = 171; // 1 + 2 + … + 18

bool anyEmpty(const HoleValues& holes)
{
    return std::any_of(holes.begin(), holes.end(), [](const auto& value) { return !value.has_value(); });
}

// The first handicap of holes [first, first + 9) that another hole of that nine shares.
std::optional<int> sharedHandicap(const HoleValues& caps, int first)
{
    // Each pair of holes is compared in both orders, and the first hole that has a twin is
    // reported. For example, front caps 1, 3, 5, 3, … return 3. The empty-handicap test runs
    // before this, so two empty holes never count as a match here.
    for (int i = first; i < first + 9; ++i)
        for (int j = first; j < first + 9; ++j)
            if (i != j && caps[i] == caps[j])
                return caps[i];
    return std::nullopt;
}

int sumOf(const HoleValues& holes)
{
    // Empty holes add 0. Both callers only sum groups that have already been checked to have no
    // empty holes.
    return std::accumulate(holes.begin(), holes.end(), 0,
                           [](int sum, const auto& value) { return sum + value.value_or(0); });
}

// Returning std::nullopt_t lets each check write "return refuse(…)" straight into the
// std::optional<CourseRow> result.
std::nullopt_t refuse(QWidget* parent, const QString& message)
{
    showError(parent, message);
    return std::nullopt;
}

} // namespace

std::optional<CourseRow> runCourseSaveCheck(const CourseRow& typed, int teeColour, QWidget* parent)
{
    CourseRow row = typed;
    row.deleted = 0;
    // The swatch colour always replaces whatever TEECOLOR the typed row carried.
    row.teecolor = teeColour;

    if (row.name.trimmed().isEmpty())
        return refuse(parent, QStringLiteral("Invalid Name, Cannot store!"));
    if (!row.rating)
        return refuse(parent, QStringLiteral("Invalid Rating, Cannot store!"));
    if (!row.slope)
        return refuse(parent, QStringLiteral("Invalid Slope, Cannot store!"));
    if (anyEmpty(row.par))
        return refuse(parent, QStringLiteral("Invalid Pars, Cannot store!"));
    if (anyEmpty(row.cap))
        return refuse(parent, QStringLiteral("Invalid Handicaps, Cannot store!"));
    if (const auto shared = sharedHandicap(row.cap, 0))
        return refuse(parent, QStringLiteral("Invalid Handicaps, two %1s on front. Cannot store!").arg(*shared));
    if (const auto shared = sharedHandicap(row.cap, 9))
        return refuse(parent, QStringLiteral("Invalid Handicaps, two %1s on back. Cannot store!").arg(*shared));
    if (sumOf(row.cap) != kHandicapSum && !askYesNo(parent, QStringLiteral("Caps not 1 thru 18, Store anyway?")))
        return std::nullopt;

    // Green sizes are only checked when GREENSIZE is 1. A missing depth takes priority, and widths
    // are only looked at when every depth is filled.
    if (row.hasGreenSizes()) {
        if (anyEmpty(row.dp)) {
            if (!askYesNo(parent, QStringLiteral("Invalid Green Depths. Store without Green Dimensions?")))
                return std::nullopt;
            // Only the flag changes here; the typed widths and depths stay in the returned row.
            row.greensize = 0;
        } else if (anyEmpty(row.wd)) {
            // GREENSIZE stays 1, so the row keeps its pin charts with depths only.
            row.wd.fill(std::nullopt);
            inform(parent, QStringLiteral("Invalid Green Widths, Will use Depths only!"));
        }
    }

    // Also after "Store without Green Dimensions": the stored total then agrees with the holes.
    if (!anyEmpty(row.ydg))
        row.yardage = sumOf(row.ydg);
    return row;
}

CourseRow nextCourseRow(const CourseRow& saved, int newId, NextCourseRow kind)
{
    // Name, rating, slope, yardages, widths, pins and DELETED all start empty through CourseRow's
    // defaults.
    CourseRow next;
    next.id = newId;
    next.greensize = 0;
    next.teecolor = saved.teecolor;
    if (kind == NextCourseRow::AnotherTeeBox) {
        // Only pars and handicaps carry over to another tee box; the yardages differ per tee and
        // start empty.
        next.par = saved.par;
        next.cap = saved.cap;
    }
    return next;
}

} // namespace pinvale
