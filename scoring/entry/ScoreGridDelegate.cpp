/*
 * Paints each cell of the score grid from the session's row facts and display options instead of
 * the style's plain look. A cell is drawn the default way when its row has no facts, when it sits
 * in the "Out" or "In" column, and on the selected row unless highlighting is on, where only the
 * name column keeps the selection. Any other cell gets its background from the session: the
 * totals-only tint, the team tone, or the colour computed for each hole. After either path, a
 * corner is added when the phone desk says the hole was entered from a phone.
 */
#include "scoring/entry/ScoreGridDelegate.h"

#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/phones/PhoneDesk.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace pinvale::scoring {

// Maps a grid column to its hole: column 2 gives hole 1, 10 gives 9, 12 gives 10 and 20 gives 18;
// the name, handicap, "Out", "In" and any later column give 0, which callers treat as "not a
// hole".
int holeOfColumn(int column)
{
    if (column >= 2 && column <= 10)
        return column - 1;
    if (column >= 12 && column <= 20)
        return column - 2;
    return 0;
}

ScoreGridDelegate::ScoreGridDelegate(ScoreEntrySession& session, QObject* parent)
    : QStyledItemDelegate(parent), m_session(session)
{
}

void ScoreGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    const auto& facts = m_session.facts();
    // Rows past the facts the session holds, which can happen briefly while the rows are read
    // again, are painted by the style alone and get no phone mark.
    if (row < 0 || row >= static_cast<int>(facts.size()))
        return QStyledItemDelegate::paint(painter, option, index);
    const RowFacts& f = facts[static_cast<std::size_t>(row)];
    const bool selected = option.state & QStyle::State_Selected;
    const bool hiLite = m_session.options().hiLite;
    // With highlighting on, the selected row keeps its hole colours and only the name column shows
    // the selection; the "Out" and "In" columns are always painted by the style.
    if ((selected && (!hiLite || column == 0)) || column == 11 || column == 21) {
        QStyledItemDelegate::paint(painter, option, index);
        paintPhoneMark(painter, option.rect, f, column);
        return;
    }

    QColor back = Qt::white;
    QColor text = Qt::black;
    if (m_session.totalsOnly()) {
        back = f.team ? QColor(Qt::white) : QColor(242, 245, 175);
    } else if (f.team) {
        back = dark_second_tone;
        text = Qt::white;
    } else {
        const int hole = holeOfColumn(column);
        // Only hole columns ask the session for a highlight colour; the name and handicap columns
        // use the row kind's plain colour.
        back = hole ? m_session.cellColour(row, hole) : plainRowColour(f.kind);
        if (column == 1)
            back = third_tone;
        // Under skins a hole whose colour differs from the plain one holds a winning skin, so its
        // text turns white to stay readable on the stronger colour.
        if (m_session.options().skins && hole && back != plainRowColour(f.kind))
            text = Qt::white;
        // On rows of kind 1 the handicap column draws its text in the background colour, which
        // hides the value without changing the model.
        if (column == 1 && f.kind == 1)
            text = back;
    }
    painter->fillRect(option.rect, back);
    painter->setPen(QColor(210, 210, 210));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->setPen(text);
    painter->setFont(option.font);
    // A model that gives no alignment (0) gets left and vertically centred text.
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), alignment ? alignment : int(Qt::AlignLeft | Qt::AlignVCenter),
                      index.data(Qt::DisplayRole).toString());
    paintPhoneMark(painter, option.rect, f, column);
}

void ScoreGridDelegate::paintPhoneMark(QPainter* painter, const QRect& r, const RowFacts& f, int column) const
{
    const int hole = holeOfColumn(column);
    // Only a player's kind-0 row gets the mark, and only on a hole column, while a phone desk is
    // set and reports that hole as coming from the phone.
    if (!phones || !hole || f.team || f.kind != 0 || !phones->fromPhone(f.playerId, hole))
        return;
    // An orange corner, as a phone's hole, seen on a white cell and on the selected row's blue alike: the colours
    // of the cell keep telling the score against par.
    const int side = std::max(6, r.height() / 3);
    const QPolygon corner({QPoint(r.right() - side, r.top()), QPoint(r.right(), r.top()), QPoint(r.right(), r.top() + side)});
    // Saving and restoring the painter keeps the empty pen and the brush from spilling into the
    // cells painted after this one.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(230, 110, 0));
    painter->drawPolygon(corner);
    painter->restore();
}

} // namespace pinvale::scoring
