#pragma once

#include "core/database/RowModel.h"

namespace pinvale {

class TDM;

// The "List" choice of the league screen's member list.
enum class MemberGender { Men, Women, Both };

// The members not yet in a league ("Member", "Indx"): DELETED not 1, no NET 0 row of theirs in the league's
// roster, of the chosen gender, in name order. Key: ID.
class LeagueMemberList : public RowModel
{
    Q_OBJECT
public:
    explicit LeagueMemberList(TDM& dm, QObject* parent = nullptr);

    // Reads the list for the league and gender again.
    bool show(int league, MemberGender gender, QString* error = nullptr);

    int idAt(int row) const { return value(row, QStringLiteral("ID")).toInt(); }
    QString nameAt(int row) const { return value(row, QStringLiteral("PNAME")).toString(); }
    QStringList names() const;
};

} // namespace pinvale
