#pragma once

#include <QStyledItemDelegate>

namespace pinvale {

// Item data of the pairing tree's rows.
enum PairingRole
{
    NodePositionRole = Qt::UserRole + 1, // absolute position among all nodes
    FlightImageRole,                     // 3..18 for flights A..P, -1 none
    WalkerImageRole,                     // 2 walker, else none
    TeamIndexRole,
};

// Draws the pairing tree: playing groups shaded in blocks of `xsome` nodes, the selected node in cyan, bold black
// Arial, the flight letter (red and navy alternately) and the walker's green "W" before the text.
class PairingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int xsome = 4;
    bool suspended = false; // a move is in progress

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace pinvale
