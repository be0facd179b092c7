#pragma once

#include "members/membership/Member.h"
#include "members/membership/MemberView.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// The PLAYERS rows of the membership screens, read and written with bound values. Every write is committed at
// once (commit-retaining); a refused statement or a failed commit comes back as false with the server's text.
class MembersRepository
{
public:
    explicit MembersRepository(TDM& dm) : m_dm(dm) {}

    // The active members of a view in PNAME order (ID breaks ties); none when the read fails.
    std::optional<std::vector<Member>> list(MemberView view, QString* error = nullptr) const;

    // A new row (DELETED 0, FEMALE from GENDER).
    bool insert(const Member& member, QString* error = nullptr);
    // The stored row of ID `id`; none when there is none or the read fails (then `error` says why).
    std::optional<Member> read(int id, QString* error = nullptr) const;
    // Writes the fields in which `typed` differs from `read` (FEMALE follows GENDER), where the row still holds the
    // read values; `changedElsewhere` lists the captions of those another connection changed meanwhile (nothing is
    // then written and the result is false).
    bool update(const Member& read, const Member& typed, QStringList* changedElsewhere, QString* error = nullptr);
    // Deletes the member (its handicap history and league rows go with it, by the delete trigger).
    bool remove(int id, QString* error = nullptr);
    // Deletes every PLAYERS row.
    bool removeAll(QString* error = nullptr);
    // Writes an active member's index.
    bool setIndex(int id, const std::optional<double>& hdcp, QString* error = nullptr);

private:
    bool write(const QString& sql, const QVariantList& values, QString* error);

    TDM& m_dm;
};

} // namespace pinvale
