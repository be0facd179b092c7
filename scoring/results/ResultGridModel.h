#pragma once

#include "scoring/results/Ranking.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

// A result grid: for each ranked entry an entry row (its place text, and its money in team games) followed by one
// row per player ("   " + the player's text, and the player's share); removed entries show no money. The header reads "Player" or "Team" and "$$$$$". An empty game shows one
// empty row. Entry rows take the entry tone; the text of an entry that missed the main event's cut or did not
// finish is red.
namespace pinvale::results {

class ResultGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultGridModel(QObject* parent = nullptr);

    void setEntries(std::vector<TTObj> entries, int playersPerTeam);
    void clear();
    const std::vector<TTObj>& entries() const { return m_entries; }
    void setEntryTone(const QColor& tone);

    // The entry whose entry row is `row`, else nullptr (player rows, the empty row).
    const TTObj* entryAt(int row) const;
    // The entry row of the entry a row belongs to; -1 for the empty row.
    int entryRowOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Line
    {
        int entry = -1;  // index into m_entries
        int player = -1; // -1 the entry row, else the player's index
    };
    void rebuildLines();

    std::vector<TTObj> m_entries;
    std::vector<Line> m_lines;
    int m_playersPerTeam = 1;
    QColor m_entryTone{Qt::lightGray};
};

} // namespace pinvale::results
