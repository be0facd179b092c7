#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace pinvale::scoring {

class PhoneDesk;
struct RowFacts;
class ScoreEntrySession;

// Paints the score grid's cells: the row kind's colour, the highlights of scores against par and of skins, teams'
// rows white on the dark tone, the handicap hidden on net rows, and a corner mark on a hole a phone entered.
class ScoreGridDelegate : public QStyledItemDelegate
{
public:
    ScoreGridDelegate(ScoreEntrySession& session, QObject* parent = nullptr);

    QColor third_tone, dark_second_tone;
    // Marks the holes that came from a phone (none while unset).
    const PhoneDesk* phones = nullptr;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintPhoneMark(QPainter* painter, const QRect& cell, const RowFacts& facts, int column) const;

    ScoreEntrySession& m_session;
};

// The grid's columns: the name, the handicap, holes 1-9 (2-10), "Out" (11), holes 10-18 (12-20), "In" (21), ...
int holeOfColumn(int column);

} // namespace pinvale::scoring
