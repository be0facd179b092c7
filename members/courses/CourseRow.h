#pragma once

#include "core/database/Domain.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace pinvale {

// One value per hole; an empty value is a NULL column.
using HoleValues = std::array<std::optional<int>, kHoleCount>;

// The per-hole column groups of COURSE.
enum class HoleField { Par, Cap, Ydg, Wd, Dp, Lr, Fb };

// One COURSE row: one course played from one tee box. Empty columns stay empty (std::nullopt), so that a row
// read and written back is unchanged.
struct CourseRow
{
    int id = 0;
    QString name;
    HoleValues par, cap, ydg;
    std::optional<int> yardage;
    std::optional<double> rating;
    std::optional<int> slope;
    std::optional<int> teecolor; // a Windows colour value
    std::optional<int> deleted;
    std::optional<int> greensize; // 1: green dimensions recorded, pin charts available
    HoleValues wd, dp;            // green width and depth in paces
    HoleValues lr;                // pin: paces from the left edge, or from the right edge + 100
    HoleValues fb;                // pin: paces from the front edge

    bool hasGreenSizes() const { return greensize == 1; }
    bool operator==(const CourseRow&) const = default;
};

// The tee box colour of a stored TEECOLOR: white when none was chosen or the value is no colour.
QColor teeColourOf(std::optional<int> teecolor);

// The column of a hole field, from a fixed table; `hole` runs from 1 to 18.
QString holeColumn(HoleField field, int hole);
// Every COURSE column in table order, ID first.
const QStringList& courseColumns();

} // namespace pinvale
