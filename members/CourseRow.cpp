/*
 * Names the per-hole columns of the course table and the course row's full column list, both built
 * from one table of names by field and hole, so each hole column is spelled once.
 */
#include "members/CourseRow.h"

namespace pinvale {
namespace {

// The rows of kHoleColumns, one for each HoleField value; the table's first index is int(field).
constexpr int kHoleFields = 7;

// Hole columns by field (in the order of HoleField) and hole.
constexpr const char* kHoleColumns[kHoleFields][kCourseHoles] = {
    {"PAR1", "PAR2", "PAR3", "PAR4", "PAR5", "PAR6", "PAR7", "PAR8", "PAR9", "PAR10", "PAR11", "PAR12", "PAR13",
     "PAR14", "PAR15", "PAR16", "PAR17", "PAR18"},
    {"CAP1", "CAP2", "CAP3", "CAP4", "CAP5", "CAP6", "CAP7", "CAP8", "CAP9", "CAP10", "CAP11", "CAP12", "CAP13",
     "CAP14", "CAP15", "CAP16", "CAP17", "CAP18"},
    {"YDG1", "YDG2", "YDG3", "YDG4", "YDG5", "YDG6", "YDG7", "YDG8", "YDG9", "YDG10", "YDG11", "YDG12", "YDG13",
     "YDG14", "YDG15", "YDG16", "YDG17", "YDG18"},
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
    // Hole numbers start at 1, so hole 5 of the par row reads index 4, "PAR5"; only the assertion
    // checks the range.
    Q_ASSERT(hole >= 1 && hole <= kCourseHoles);
    return QString::fromLatin1(kHoleColumns[int(field)][hole - 1]);
}

const QStringList& courseColumns()
{
    // Built once, on the first call, and shared by every later caller.
    static const QStringList columns = [] {
        QStringList all{QStringLiteral("ID"), QStringLiteral("NAME")};
        auto addHoles = [&all](HoleField field) {
            for (const char* name : kHoleColumns[int(field)])
                all << QString::fromLatin1(name);
        };
        addHoles(HoleField::Par);
        addHoles(HoleField::Cap);
        addHoles(HoleField::Ydg);
        // The six single columns sit after the yardage holes and before the WD holes, so the list
        // does not follow HoleField order.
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
