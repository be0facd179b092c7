/*
 * Maps each per-hole field of COURSE to its column name and lists every COURSE column in table
 * order. holeColumn sends Par, Cap and Ydg to their own column helpers and reads the four green
 * and pin groups from the fixed table below. courseColumns builds its list once through
 * holeColumn. teeColourOf turns a stored TEECOLOR into a colour and falls back to white.
 */
#include "members/courses/CourseRow.h"

#include "core/util/WindowsColour.h"

namespace pinvale {
namespace {

// The green and pin columns, which only COURSE has (in the order of HoleField from Wd on).
constexpr const char* kGreenColumns[4][kHoleCount] = {
    {"WD1", "WD2", "WD3", "WD4", "WD5", "WD6", "WD7", "WD8", "WD9", "WD10", "WD11", "WD12", "WD13", "WD14", "WD15",
     "WD16", "WD17", "WD18"},
    {"DP1", "DP2", "DP3", "DP4", "DP5", "DP6", "DP7", "DP8", "DP9", "DP10", "DP11", "DP12", "DP13", "DP14", "DP15",
     "DP16", "DP17", "DP18"},
    {"LR1", "LR2", "LR3", "LR4", "LR5", "LR6", "LR7", "LR8", "LR9", "LR10", "LR11", "LR12", "LR13", "LR14", "LR15",
     "LR16", "LR17", "LR18"},
    {"FB1", "FB2", "FB3", "FB4", "FB5", "FB6", "FB7", "FB8", "FB9", "FB10", "FB11", "FB12", "FB13", "FB14", "FB15",
     "FB16", "FB17", "FB18"}};

} // namespace

QString holeColumn(HoleField field, int hole)
{
    Q_ASSERT(isHole(hole));
    switch (field) {
    case HoleField::Par:
        return parColumn(hole);
    case HoleField::Cap:
        return capColumn(hole);
    case HoleField::Ydg:
        return yardageColumn(hole);
    default:
        // The remaining fields are Wd, Dp, Lr and Fb, so subtracting Wd gives table rows 0 to 3;
        // for example Lr with hole 5 reads row 2, index 4, "LR5". The isHole test still guards the
        // array index when Q_ASSERT is compiled out, and returns an empty string then.
        return isHole(hole) ? QString::fromLatin1(kGreenColumns[int(field) - int(HoleField::Wd)][hole - 1]) : QString();
    }
}

QColor teeColourOf(std::optional<int> teecolor)
{
    // White is used both when TEECOLOR is empty and when fromWindowsColour yields an invalid
    // colour.
    const QColor stored = teecolor ? fromWindowsColour(*teecolor) : QColor();
    return stored.isValid() ? stored : QColor(Qt::white);
}

const QStringList& courseColumns()
{
    // The function-local static is built on the first call only, under the language's thread-safe
    // initialisation, so later calls return the same list by reference.
    static const QStringList columns = [] {
        QStringList all{QStringLiteral("ID"), QStringLiteral("NAME")};
        auto addHoles = [&all](HoleField field) {
            // Each group adds kHoleCount names, hole 1 first; the whole list is ID, NAME, then 7 ×
            // kHoleCount hole columns and six single columns.
            for (int hole = 1; hole <= kHoleCount; ++hole)
                all << holeColumn(field, hole);
        };
        addHoles(HoleField::Par);
        addHoles(HoleField::Cap);
        addHoles(HoleField::Ydg);
        all << QStringLiteral("YARDAGE") << QStringLiteral("RATING") << QStringLiteral("SLOPE")
            << QStringLiteral("TEECOLOR") << QStringLiteral("DELETED") << QStringLiteral("GREENSIZE");
        addHoles(HoleField::Wd);
        addHoles(HoleField::Dp);
        addHoles(HoleField::Lr);
        addHoles(HoleField::Fb);
        return all;
    }();
    return columns;
}

} // namespace pinvale
