/*
 * Reads and writes PLAYERS rows through the shared TDM connection, with every value bound rather
 * than spliced into the SQL. list builds one SELECT, narrowed by the view's filter, and turns each
 * record into a Member by column position. Every change (insert, update, remove, removeAll,
 * setIndex) goes through write, which runs one statement and then commits retaining. The first
 * failure's text reaches the caller's error. rowValues supplies the eleven values that insert and
 * update share, and the ID is appended as the twelfth: it fills INSERT's ID column and UPDATE's
 * WHERE.
 */
#include "members/MembersRepository.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale {

namespace {

// An empty text is bound as a null of type QString, so the column stores NULL rather than an empty
// string.
QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// No index binds a null of type double, so HDCP is stored as NULL rather than 0.
QVariant indexOrNull(const std::optional<double>& hdcp)
{
    return hdcp ? QVariant(*hdcp) : QVariant(QMetaType::fromType<double>());
}

// The written values of a member, in the column order of kColumns below, without ID.
QVariantList rowValues(const Member& member)
{
    // The order must match the column lists of insert and update exactly. FEMALE is 1 only for a
    // gender of exactly "F" ("f" gives 0). DELETED is always written as 0.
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

} // namespace

std::optional<std::vector<Member>> MembersRepository::list(MemberView view, QString* error) const
{
    // The column order here fixes the record indexes read below. The view's filter is joined into
    // the SQL text, not bound. ID as the second sort key gives equal PNAMEs a fixed order.
    const QString sql = QStringLiteral("SELECT ID, MEMBER, PNAME, FNAME, LNAME, GENDER, HDCP, USGATAG, EMAILADDRESS, "
                                       "CELLPHONE FROM PLAYERS WHERE ") +
                        memberViewFilter(view) + QStringLiteral(" ORDER BY PNAME, ID");
    std::vector<Member> members;
    const bool read = m_dm.forEachRow(
        sql, {},
        [&members](const QSqlRecord& record) {
            Member member;
            member.id = record.value(0).toInt();
            // Only MEMBER is trimmed; every other text is kept as stored.
            member.member = record.value(1).toString().trimmed();
            member.pname = record.value(2).toString();
            member.fname = record.value(3).toString();
            member.lname = record.value(4).toString();
            member.gender = record.value(5).toString();
            // A NULL HDCP leaves hdcp empty instead of turning it into 0.
            if (!record.value(6).isNull())
                member.hdcp = record.value(6).toDouble();
            member.usgatag = record.value(7).toString();
            member.email = record.value(8).toString();
            member.cellphone = record.value(9).toString();
            members.push_back(member);
            return true;
        },
        error);
    // On a failed read, any members gathered before the failure are dropped.
    if (!read)
        return std::nullopt;
    return members;
}

bool MembersRepository::write(const QString& sql, const QVariantList& values, QString* error)
{
    QString failure;
    // The failure text is collected locally, so the caller's error is written only when something
    // fails.
    if (!m_dm.exec(sql, values, &failure)) {
        if (error)
            *error = failure;
        return false;
    }
    // The commit is tried only after the statement succeeded, and its failure text is prefixed so
    // the user can tell it from a refused statement.
    if (!m_dm.commitRetaining(&failure)) {
        if (error)
            *error = QStringLiteral("The change could not be committed: ") + failure;
        return false;
    }
    return true;
}

bool MembersRepository::insert(const Member& member, QString* error)
{
    // rowValues gives eleven values; the appended id is the twelfth, matching the ID column at the
    // end of the list.
    return write(QStringLiteral("INSERT INTO PLAYERS (MEMBER, PNAME, FNAME, LNAME, GENDER, FEMALE, HDCP, USGATAG, "
                                "DELETED, EMAILADDRESS, CELLPHONE, ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 rowValues(member) << member.id, error);
}

bool MembersRepository::update(const Member& member, QString* error)
{
    // The same eleven values in the same order, and the appended id binds WHERE ID = ?.
    return write(QStringLiteral("UPDATE PLAYERS SET MEMBER = ?, PNAME = ?, FNAME = ?, LNAME = ?, GENDER = ?, "
                                "FEMALE = ?, HDCP = ?, USGATAG = ?, DELETED = ?, EMAILADDRESS = ?, CELLPHONE = ? "
                                "WHERE ID = ?"),
                 rowValues(member) << member.id, error);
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
    // Only rows whose DELETED is 0 or NULL get the new index; rows marked deleted keep theirs.
    return write(QStringLiteral("UPDATE PLAYERS SET HDCP = ? WHERE ID = ? AND (DELETED = 0 OR DELETED IS NULL)"),
                 {indexOrNull(hdcp), id}, error);
}

} // namespace pinvale
