#pragma once

#include "members/membership/Member.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

namespace pinvale {

// The membership grid's rows: "Member", "Player Name", "Hdcp Sys#" and HDCP ("##.#") of the members shown, in
// the order given. Rows with an odd record number (the first, third, ...) take the stripe colour.
class MemberListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setMembers(std::vector<Member> members);
    const std::vector<Member>& members() const { return m_members; }
    std::vector<int> ids() const;
    QStringList names() const;
    void setStripe(const QColor& colour) { m_stripe = colour; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Member> m_members;
    QColor m_stripe;
};

} // namespace pinvale
