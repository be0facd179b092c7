/*
 * Reads and writes PLAYERS rows for the membership screens through TDM, always with bound values.
 * Reads run a SELECT built from kMemberColumns plus a WHERE tail, and turn each record into a
 * Member by column position. Plain writes go through write(), which runs one statement and then
 * commits retaining. update() works differently: it uses the kWritten table to compare the row the
 * user opened with what they typed. It hands only the differing columns to saveChangedColumns,
 * with the opened values as the expected ones. On a conflict it reads the row again to name the
 * fields that changed meanwhile.
 */
#include "members/membership/MembersRepository.h"

#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>

namespace pinvale {

namespace {

// Empty text becomes a NULL of string type, so an emptied optional field is stored as NULL rather
// than ''. Non-empty text passes through unchanged.
QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// An absent index becomes a NULL of double type. A present one, even 0.0, is written as the
// number.
QVariant indexOrNull(const std::optional<double>& hdcp)
{
    return hdcp ? QVariant(*hdcp) : QVariant(QMetaType::fromType<double>());
}

// The written values of a member, in the column order of kColumns below, without ID.
QVariantList rowValues(const Member& member)
{
    // Eleven values. The sixth is FEMALE, which is 1 only when the gender is exactly "F", so "f"
    // or an empty gender gives 0. The ninth is DELETED, 0 for every row written here. Member,
    // names and gender are written as the text itself, so an empty first name stays ''. insert()
    // appends the ID as a twelfth value.
    return {member.member,
            member.pname,
            member.fname,
            member.lname,
            member.gender,
            member.gender == QLatin1String("F") ? 1 : 0,
            indexOrNull(member.hdcp),
            textOrNull(member.usgatag),
            0,
            textOrNull(member.email),
            textOrNull(member.cellphone)};
}

// memberFromRecord reads these columns by position 0 to 9, so any column added or reordered here
// must be matched there. The text ends with WHERE, and each caller appends its own condition.
const QString kMemberColumns = QStringLiteral(
    "SELECT ID, MEMBER, PNAME, FNAME, LNAME, GENDER, HDCP, USGATAG, EMAILADDRESS, CELLPHONE FROM PLAYERS WHERE ");

// MEMBER is trimmed, so "12  " reads as "12"; other text is taken as stored, and a NULL text
// column reads as an empty string. HDCP stays empty when NULL, so a missing index stays distinct
// from 0.0.
Member memberFromRecord(const QSqlRecord& record)
{
            Member member;
            member.id = record.value(0).toInt();
            member.member = record.value(1).toString().trimmed();
            member.pname = record.value(2).toString();
            member.fname = record.value(3).toString();
            member.lname = record.value(4).toString();
            member.gender = record.value(5).toString();
            if (!record.value(6).isNull())
                member.hdcp = record.value(6).toDouble();
            member.usgatag = record.value(7).toString();
            member.email = record.value(8).toString();
            member.cellphone = record.value(9).toString();
            return member;
}

// A field of the member panel as a column: its caption in messages, and its value in a member.
// Two values of a column alike: for text, empty and NULL are; otherwise NULL differs from every value (a NULL
// double holds 0).
bool sameValue(const QVariant& a, const QVariant& b, bool text)
{
    // Comparing text columns as strings makes NULL and '' equal, since a null QVariant's text is
    // empty.
    if (text)
        return a.toString() == b.toString();
    // Used for HDCP. Two NULLs match, and NULL never matches a number, so NULL against 0.0 counts
    // as a change. Two numbers match only when equal.
    return a.isNull() == b.isNull() && (a.isNull() || a == b);
}

// emptyIsNull is true for the text columns. It selects the string comparison in sameValue and is
// passed on unchanged to the ColumnWrite.
struct MemberColumn
{
    const char* column;
    const char* caption;
    QVariant (*value)(const Member&);
    bool emptyIsNull;
};

// The order of this table sets the order of the captions reported for a conflict. The last three
// columns go through textOrNull, so an emptied e-mail becomes NULL. FEMALE is not listed here;
// update() adds it after GENDER.
const MemberColumn kWritten[] = {
    {"MEMBER", "Member number", [](const Member& m) { return QVariant(m.member); }, true},
    {"PNAME", "Name", [](const Member& m) { return QVariant(m.pname); }, true},
    {"FNAME", "First name", [](const Member& m) { return QVariant(m.fname); }, true},
    {"LNAME", "Last name", [](const Member& m) { return QVariant(m.lname); }, true},
    {"GENDER", "Gender", [](const Member& m) { return QVariant(m.gender); }, true},
    {"HDCP", "Index", [](const Member& m) { return indexOrNull(m.hdcp); }, false},
    {"USGATAG", "Handicap system number", [](const Member& m) { return textOrNull(m.usgatag); }, true},
    {"EMAILADDRESS", "E-mail", [](const Member& m) { return textOrNull(m.email); }, true},
    {"CELLPHONE", "Cell phone", [](const Member& m) { return textOrNull(m.cellphone); }, true},
};

} // namespace

// The callback returns true so that every row is read. When the read fails, the partly filled
// vector is discarded and none is returned, with forEachRow having set the error.
std::optional<std::vector<Member>> MembersRepository::list(MemberView view, QString* error) const
{
    const QString sql = kMemberColumns + memberViewFilter(view) + QStringLiteral(" ORDER BY PNAME, ID");
    std::vector<Member> members;
    const bool read = m_dm.forEachRow(
        sql, {},
        [&members](const QSqlRecord& record) {
            members.push_back(memberFromRecord(record));
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    return members;
}

// Shared by insert, remove, removeAll and setIndex; the wait indicator lasts through both the
// statement and the commit. A commit failure is prefixed so the user can tell it from a refused
// statement. The error pointer may be null, and the reason is then dropped.
bool MembersRepository::write(const QString& sql, const QVariantList& values, QString* error)
{
    const WriteWaitShown waiting(m_dm);
    QString failure;
    if (!m_dm.exec(sql, values, &failure)) {
        if (error)
            *error = failure;
        return false;
    }
    if (!m_dm.commitRetaining(&failure)) {
        if (error)
            *error = QStringLiteral("The change could not be committed: ") + failure;
        return false;
    }
    return true;
}

// The ID goes last, matching the column list, because rowValues leaves it out and the caller
// supplies it.
bool MembersRepository::insert(const Member& member, QString* error)
{
    return write(QStringLiteral("INSERT INTO PLAYERS (MEMBER, PNAME, FNAME, LNAME, GENDER, FEMALE, HDCP, USGATAG, "
                                "DELETED, EMAILADDRESS, CELLPHONE, ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 rowValues(member) << member.id, error);
}

// The callback returns false after the first record, so only one row is taken. A failed read keeps
// forEachRow's error. A missing row gets the "no longer stored" text and returns none.
std::optional<Member> MembersRepository::read(int id, QString* error) const
{
    std::optional<Member> found;
    if (!m_dm.forEachRow(kMemberColumns + QStringLiteral("ID = ?"), {id},
                         [&found](const QSqlRecord& record) {
                             found = memberFromRecord(record);
                             return false;
                         },
                         error))
        return std::nullopt;
    if (!found && error)
        *error = QStringLiteral("The member is no longer stored.");
    return found;
}

bool MembersRepository::update(const Member& read, const Member& typed, QStringList* changedElsewhere,
                               QString* error)
{
    // Only the columns whose opened and typed values differ are collected. When nothing differs,
    // saveChangedColumns gets an empty list.
    std::vector<ColumnWrite> columns;
    for (const MemberColumn& column : kWritten) {
        const QVariant before = column.value(read);
        const QVariant after = column.value(typed);
        if (sameValue(before, after, column.emptyIsNull))
            continue;
        columns.push_back({.column = QLatin1String(column.column), .read = before, .value = after,
                           .emptyIsNull = column.emptyIsNull});
        // FEMALE is derived, so it is written next to a changed GENDER without being checked
        // against the stored row (compared false). For example, changing "M" to "F" writes GENDER
        // 'F' and FEMALE 1.
        if (qstrcmp(column.column, "GENDER") == 0)
            columns.push_back({.column = QStringLiteral("FEMALE"), .read = {}, .value = typed.gender == QLatin1String("F") ? 1 : 0,
                               .emptyIsNull = false, .compared = false});
    }
    const WriteWaitShown waiting(m_dm);
    const ChangedColumnsSave save{
        .table = QStringLiteral("PLAYERS"),
        .keyCondition = QStringLiteral("ID = ?"),
        .keyValues = {typed.id},
        .columns = columns,
        .goneMessage = QStringLiteral("The member is no longer stored."),
        .reloadOnConflict = [&](QString* why) -> std::optional<QString> {
            // On a conflict the row is read again. A field is named where its stored value now
            // differs from the value the user opened, using the same comparison as the write. A
            // failed reload returns none, with why set.
            const std::optional<Member> stored = this->read(typed.id, why);
            if (!stored)
                return std::nullopt;
            QStringList what;
            for (const MemberColumn& column : kWritten)
                if (!sameValue(column.value(*stored), column.value(read), column.emptyIsNull))
                    what << QLatin1String(column.caption);
            if (changedElsewhere)
                *changedElsewhere = what;
            return changedElsewhereMessage(QStringLiteral("member"), what);
        }};
    // The commit runs only after the columns were saved; the save's own error text is passed up
    // unchanged.
    if (!saveChangedColumns(m_dm, save, error))
        return false;
    QString failure;
    if (!m_dm.commitRetaining(&failure)) {
        if (error)
            *error = QStringLiteral("The change could not be committed: ") + failure;
        return false;
    }
    return true;
}

bool MembersRepository::remove(int id, QString* error)
{
    return write(QStringLiteral("DELETE FROM PLAYERS WHERE ID = ?"), {id}, error);
}

bool MembersRepository::removeAll(QString* error)
{
    return write(QStringLiteral("DELETE FROM PLAYERS"), {}, error);
}

bool MembersRepository::setIndex(int id, const std::optional<double>& hdcp, QString* error)
{
    // Only a row with DELETED 0 or NULL is updated, so a deleted or missing ID matches no row.
    return write(QStringLiteral("UPDATE PLAYERS SET HDCP = ? WHERE ID = ? AND (DELETED = 0 OR DELETED IS NULL)"),
                 {indexOrNull(hdcp), id}, error);
}

} // namespace pinvale
