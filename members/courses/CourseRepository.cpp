/*
 * Maps CourseRow to COURSE through one traversal, forEachField. It drives both binding (valuesOf)
 * and reading (rowOf), so the column order lives only in courseColumns() and that visit order.
 * Inserts, deletes and pin writes go through execAndCommit. update compares the read, typed and
 * current rows and writes only the changed columns through saveChangedColumns. A reload callback
 * reports conflicts. nextId and inUseByMainEvent scan EVENT's 24 course columns.
 */
#include "members/courses/CourseRepository.h"

#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale {
namespace {

// The course columns of an EVENT row: groups 1 to 4 (R, X, Y, Z) of rounds 1 to 6.
const QStringList& eventCourseColumns()
{
    // 4 groups × 6 rounds gives 24 columns, built once and shared by nextId and inUseByMainEvent.
    static const QStringList columns{
        QStringLiteral("R1_COURSE"), QStringLiteral("R2_COURSE"), QStringLiteral("R3_COURSE"),
        QStringLiteral("R4_COURSE"), QStringLiteral("R5_COURSE"), QStringLiteral("R6_COURSE"),
        QStringLiteral("X1_COURSE"), QStringLiteral("X2_COURSE"), QStringLiteral("X3_COURSE"),
        QStringLiteral("X4_COURSE"), QStringLiteral("X5_COURSE"), QStringLiteral("X6_COURSE"),
        QStringLiteral("Y1_COURSE"), QStringLiteral("Y2_COURSE"), QStringLiteral("Y3_COURSE"),
        QStringLiteral("Y4_COURSE"), QStringLiteral("Y5_COURSE"), QStringLiteral("Y6_COURSE"),
        QStringLiteral("Z1_COURSE"), QStringLiteral("Z2_COURSE"), QStringLiteral("Z3_COURSE"),
        QStringLiteral("Z4_COURSE"), QStringLiteral("Z5_COURSE"), QStringLiteral("Z6_COURSE")};
    return columns;
}

QVariant bindable(const std::optional<int>& value)
{
    // A missing value binds as a null of type int, so the column stores NULL.
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

QVariant bindable(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

std::optional<int> intOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// Hands each field of the row to `visit` in the order of courseColumns(): the one order in which rows are both
// written and read.
template <typename Row, typename Visit>
void forEachField(Row& row, Visit&& visit)
{
    // Each per-hole array is visited in container order, so every hole's value takes the next
    // column position.
    auto holes = [&visit](auto& values) {
        for (auto& value : values)
            visit(value);
    };
    visit(row.id);
    visit(row.name);
    holes(row.par);
    holes(row.cap);
    holes(row.ydg);
    visit(row.yardage);
    visit(row.rating);
    visit(row.slope);
    visit(row.teecolor);
    visit(row.deleted);
    visit(row.greensize);
    holes(row.wd);
    holes(row.dp);
    holes(row.lr);
    holes(row.fb);
}

QVariant bindable(int value)
{
    return value;
}

QVariant bindable(const QString& value)
{
    return value;
}

// The take overloads mirror bindable, one per field type that forEachField can hand over.
void take(const QVariant& stored, int& field)
{
    field = stored.toInt();
}

void take(const QVariant& stored, QString& field)
{
    field = stored.toString();
}

void take(const QVariant& stored, std::optional<int>& field)
{
    field = intOf(stored);
}

void take(const QVariant& stored, std::optional<double>& field)
{
    field = stored.isNull() ? std::nullopt : std::optional<double>(stored.toDouble());
}

// Values in the order of courseColumns().
QVariantList valuesOf(const CourseRow& row)
{
    QVariantList values;
    // The generic lambda lets overload resolution pick bindable by each field's type.
    forEachField(row, [&values](const auto& field) { values << bindable(field); });
    return values;
}

// A row from its values in the order of courseColumns().
CourseRow rowOf(const QVariantList& stored)
{
    CourseRow row;
    int column = 0;
    // column advances once per visited field. Past the end of the list, value() gives an invalid
    // QVariant, which leaves 0, empty text or nothing in the remaining fields.
    forEachField(row, [&](auto& field) { take(stored.value(column++), field); });
    return row;
}

CourseRow rowOf(const QSqlRecord& record)
{
    QVariantList values;
    // This relies on the record's columns being in courseColumns() order, as select requests them.
    for (int i = 0; i < record.count(); ++i)
        values << record.value(i);
    return rowOf(values);
}

// The editor's name of the field a column belongs to.
QString fieldCaption(const QString& column)
{
    static const std::pair<const char*, const char*> whole[] = {
        {"NAME", "Course / Tee Box Name"}, {"YARDAGE", "Total Yardage"}, {"RATING", "Rating"}, {"SLOPE", "Slope"},
        {"TEECOLOR", "Tee Box Color"},     {"DELETED", "Deleted"},       {"GREENSIZE", "Green Dimensions"}};
    for (const auto& [name, caption] : whole)
        if (column == QLatin1String(name))
            return QString::fromLatin1(caption);
    // Tries every hole number against every hole field. The captions are indexed by int(field), so
    // their order must follow HoleField; LR and FB both read "Pin position".
    for (int hole = 1; hole <= kHoleCount; ++hole)
        for (HoleField field : {HoleField::Par, HoleField::Cap, HoleField::Ydg, HoleField::Wd, HoleField::Dp,
                                HoleField::Lr, HoleField::Fb})
            if (holeColumn(field, hole) == column) {
                static const char* const captions[] = {"Par",         "Handicap",    "Yardage",     "Green width",
                                                       "Green depth", "Pin position", "Pin position"};
                return QString::fromLatin1(captions[int(field)]);
            }
    // A column matching no known field is shown under its own name.
    return column;
}

std::vector<CourseRow> select(TDM& dm, const QString& tail, const QVariantList& values, QString* error)
{
    std::vector<CourseRow> rows;
    // The SELECT lists courseColumns() explicitly, so rowOf can read by position.
    dm.forEachRow(
        QStringLiteral("SELECT ") + courseColumns().join(QStringLiteral(", ")) + QStringLiteral(" FROM COURSE ") + tail,
        values,
        [&rows](const QSqlRecord& record) {
            rows.push_back(rowOf(record));
            return true;
        },
        error);
    return rows;
}

QString placeholders(int count)
{
    // For example, a count of 3 gives "?, ?, ?", and 0 gives an empty string.
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

RowValues courseValues(const CourseRow& row)
{
    RowValues named;
    const QVariantList values = valuesOf(row);
    // The i-th value is paired with the i-th column name, so the names come straight from the
    // traversal's order.
    for (qsizetype i = 0; i < values.size(); ++i)
        named.append({courseColumns().at(i), values.at(i)});
    return named;
}

CourseRow courseRowFrom(const RowValues& values)
{
    QVariantList plain;
    // The names are ignored; only the order of the pairs decides which field each value fills.
    for (const auto& column : values)
        plain << column.second;
    return rowOf(plain);
}

std::optional<CourseRow> CourseRepository::load(int id, QString* error) const
{
    // With no row for the ID the result is nothing; with several rows the first is taken.
    std::vector<CourseRow> rows = select(m_dm, QStringLiteral("WHERE ID = ?"), {id}, error);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::vector<CourseRow> CourseRepository::loadAllByName(QString* error) const
{
    return select(m_dm, QStringLiteral("ORDER BY NAME, ID"), {}, error);
}

int CourseRepository::count() const
{
    // A failed count reads as an invalid QVariant, which toInt turns into 0.
    return m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM COURSE")).toInt();
}

bool CourseRepository::execAndCommit(const QString& sql, const QVariantList& values, QString* error)
{
    // The wait indicator object lives until the function returns, covering both the statement and
    // the commit.
    const WriteWaitShown waiting(m_dm);
    if (!m_dm.exec(sql, values, error))
        return false;
    if (m_dm.commitRetaining(error))
        return true;
    // When the commit fails, the executed statement is rolled back, so the failed change does not
    // stay pending on the connection.
    m_dm.rollbackRetaining();
    return false;
}

bool CourseRepository::insert(const CourseRow& row, QString* error)
{
    // The statement text is built once, with one placeholder per column of courseColumns().
    static const QString sql = QStringLiteral("INSERT INTO COURSE (") + courseColumns().join(QStringLiteral(", ")) +
                               QStringLiteral(") VALUES (") + placeholders(int(courseColumns().size())) +
                               QStringLiteral(")");
    return execAndCommit(sql, valuesOf(row), error);
}

bool CourseRepository::update(const CourseRow& read, const CourseRow& typed, std::optional<CourseRow>* storedMeanwhile,
                              QString* error)
{
    const RowValues before = courseValues(read);
    // A column already holding the typed value (the yardage total the save check adds, say, which another machine's
    // save of the same course stored too) is nothing to write and no conflict.
    const std::optional<CourseRow> now = load(typed.id, error);
    // If the current row cannot be re-read, the read row stands in for it, so every typed
    // difference is treated as a change to write.
    const RowValues standing = now ? courseValues(*now) : before;
    const ChangedColumnsSave save{
        .table = QStringLiteral("COURSE"),
        .keyCondition = QStringLiteral("ID = ?"),
        .keyValues = {typed.id},
        .columns = changedColumnWrites(before, courseValues(typed), &standing),
        .goneMessage = QStringLiteral("The course is no longer stored."),
        .reloadOnConflict = [&](QString* why) -> std::optional<QString> {
            const std::optional<CourseRow> stored = load(typed.id, why);
            if (!stored)
                return std::nullopt;
            if (storedMeanwhile)
                *storedMeanwhile = stored;
            return changedElsewhereMessage(QStringLiteral("course"), before, courseValues(*stored), fieldCaption);
        }};
    // Nothing is committed when the changed-column write fails or conflicts.
    if (!saveChangedColumns(m_dm, save, error))
        return false;
    if (m_dm.commitRetaining(error))
        return true;
    // As in execAndCommit, a failed commit rolls back the write just made.
    m_dm.rollbackRetaining();
    return false;
}

bool CourseRepository::remove(int id, QString* error)
{
    return execAndCommit(QStringLiteral("DELETE FROM COURSE WHERE ID = ?"), {id}, error);
}

bool CourseRepository::storePins(int id, const HoleValues& lr, const HoleValues& fb, QString* error)
{
    // All LR columns come first, then all FB columns, then the ID; the values below are appended
    // in that same order.
    static const QString sql = [] {
        QStringList sets;
        for (int hole = 1; hole <= kHoleCount; ++hole)
            sets << holeColumn(HoleField::Lr, hole) + QStringLiteral(" = ?");
        for (int hole = 1; hole <= kHoleCount; ++hole)
            sets << holeColumn(HoleField::Fb, hole) + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE COURSE SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ID = ?");
    }();
    QVariantList values;
    for (const auto& value : lr)
        values << bindable(value);
    for (const auto& value : fb)
        values << bindable(value);
    values << id;
    return execAndCommit(sql, values, error);
}

std::optional<int> CourseRepository::nextId(QString* error) const
{
    // COALESCE turns a NULL course column into 0 before MAXVALUE, so one empty round cannot void a
    // row's maximum. MAX over the union skips tables that give NULL.
    static const QString sql = [] {
        QStringList eventColumns;
        for (const QString& column : eventCourseColumns())
            eventColumns << QStringLiteral("COALESCE(") + column + QStringLiteral(", 0)");
        return QStringLiteral("SELECT MAX(ID) FROM ("
                              "SELECT MAX(ID) AS ID FROM COURSE "
                              "UNION ALL SELECT MAX(MAXVALUE(") +
               eventColumns.join(QStringLiteral(", ")) +
               QStringLiteral(")) FROM EVENT "
                              "UNION ALL SELECT MAX(COURSEID) FROM LEAGUE "
                              "UNION ALL SELECT MAX(COURSE) FROM TEETIME)");
    }();
    QString failure;
    const QVariant highest = m_dm.scalar(sql, {}, &failure);
    // An invalid result without failure text still counts as a failed look-up.
    if (!failure.isEmpty() || !highest.isValid()) {
        if (error)
            *error = failure;
        return std::nullopt;
    }
    // For example, empty tables give NULL, which becomes 0 and so the next ID is 1. A highest ID
    // of 57 gives 58. A negative maximum is clipped to 0 and also gives 1.
    return std::max(0, highest.toInt()) + 1;
}

bool CourseRepository::inUseByMainEvent(int id, QString* error) const
{
    static const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE TOURN_NO = 0 AND CAST(? AS INTEGER) IN (") +
        eventCourseColumns().join(QStringLiteral(", ")) + QStringLiteral(")");
    QString failure;
    const QVariant uses = m_dm.scalar(sql, {id}, &failure);
    if (!failure.isEmpty() || !uses.isValid()) {
        if (error)
            *error = failure;
        // On failure the answer is true, so the course is treated as in use.
        return true;
    }
    return uses.toInt() > 0;
}

QStringList CourseRepository::mainEventNames(QString* error) const
{
    QStringList names;
    m_dm.forEachRow(
        QStringLiteral("SELECT EV_NAME FROM EVENT WHERE TOURN_NO = 0 ORDER BY PLYFLD DESC, PLYFLDNO DESC"), {},
        [&names](const QSqlRecord& record) {
            names << record.value(0).toString();
            return true;
        },
        error);
    return names;
}

} // namespace pinvale
