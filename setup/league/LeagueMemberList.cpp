/*
 * A RowModel listing members who can join a league, with a Member column and a right-aligned
 * one-decimal Indx column keyed on ID; show rebuilds its query for a league and gender and
 * refreshes it.
 */
#include "setup/league/LeagueMemberList.h"

namespace pinvale {

LeagueMemberList::LeagueMemberList(TDM& dm, QObject* parent)
    : RowModel(dm,
               {{QStringLiteral("PNAME"), QStringLiteral("Member")},
                {QStringLiteral("HDCP"), QStringLiteral("Indx"), cell_format::fixed(1),
                 Qt::AlignRight | Qt::AlignVCenter}},
               {QStringLiteral("ID")}, parent)
{
}

bool LeagueMemberList::show(int league, MemberGender gender, QString* error)
{
    // IS DISTINCT FROM 1 also keeps players whose DELETED is NULL; NOT EXISTS drops a player who
    // has an LGSCORE row in this league with NET = 0.
    QString sql = QStringLiteral("SELECT ID, PNAME, HDCP FROM PLAYERS P WHERE P.DELETED IS DISTINCT FROM 1 "
                                 "AND NOT EXISTS (SELECT 1 FROM LGSCORE L WHERE L.LEAGUE = ? AND L.PLYERID = P.ID "
                                 "AND L.NET = 0)");
    QVariantList values{league};
    // Both adds no gender filter; Men binds "M" and Women "F", bound after the league to match the
    // placeholder order.
    if (gender != MemberGender::Both) {
        sql += QStringLiteral(" AND P.GENDER = ?");
        values << (gender == MemberGender::Men ? QStringLiteral("M") : QStringLiteral("F"));
    }
    setQuery(sql + QStringLiteral(" ORDER BY P.PNAME"), values);
    return refresh(error);
}

QStringList LeagueMemberList::names() const
{
    QStringList names;
    // Names come in the model's row order, which the query sorts by PNAME.
    for (int row = 0; row < rowCount(); ++row)
        names << nameAt(row);
    return names;
}

} // namespace pinvale

#include "moc_LeagueMemberList.cpp"
