#pragma once

#include "members/Member.h"
#include "members/MemberView.h"

#include <QString>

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
    // Rewrites the member's row by ID (DELETED 0, FEMALE from GENDER).
    bool update(const Member& member, QString* error = nullptr);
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
