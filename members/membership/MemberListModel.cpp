/*
 * A table model over a vector of members that setMembers replaces as a whole. ids() and names()
 * give lists in the same row order as the table, which the row helpers of MemberRules
 * (idAfterDelete, rowOfIdOrLast, firstNameWithPrefix) take. Display text comes straight from the
 * member fields, with the handicap column formatted by formatIndex.
 */
#include "members/membership/MemberListModel.h"

#include "members/membership/MemberRules.h"

namespace pinvale {

void MemberListModel::setMembers(std::vector<Member> members)
{
    // The reset signals tell attached views that every row may have changed.
    beginResetModel();
    m_members = std::move(members);
    endResetModel();
}

std::vector<int> MemberListModel::ids() const
{
    std::vector<int> ids;
    ids.reserve(m_members.size());
    for (const Member& member : m_members)
        ids.push_back(member.id);
    return ids;
}

QStringList MemberListModel::names() const
{
    QStringList names;
    for (const Member& member : m_members)
        names << member.pname;
    return names;
}

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent index has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_members.size());
}

int MemberListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and rows past the end give no data for any role.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Member& member = m_members[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return member.member;
        case 1:
            return member.pname;
        case 2:
            return member.usgatag;
        case 3:
            // formatIndex gives one decimal, or empty text when there is no index.
            return formatIndex(member.hdcp);
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == 3)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Rows 0, 2, ... are the first, third, ... records; they are striped only once a colour has
    // been set.
    if (role == Qt::BackgroundRole && index.row() % 2 == 0 && m_stripe.isValid())
        return m_stripe;
    return {};
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const captions[] = {"Member", "Player Name", "Hdcp Sys#", "HDCP"};
    // A section outside the four columns gives an empty QVariant.
    return section >= 0 && section < 4 ? QString::fromLatin1(captions[section]) : QVariant();
}

} // namespace pinvale

#include "moc_MemberListModel.cpp"
