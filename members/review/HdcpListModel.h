#pragma once

#include "members/review/HandicapFigures.h"
#include "members/review/HdcpRepository.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

namespace pinvale {

// The texts of one listed posting as the grid and the score list report show them.
struct PostingTexts
{
    QString date, course, gross, adjusted, rating, slope, differential, courseHandicap;
};
PostingTexts postingTexts(const HdcpPosting& posting, std::optional<double> listIndex);

// The handicap review's score list: the postings of a list as read (a snapshot, since the index procedure's view of
// the list is read inside a savepoint), each with its running number and course handicap; the postings the index
// averages carry the "Scores Used" colour.
class HdcpListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit HdcpListModel(QObject* parent = nullptr);

    void setList(HandicapList list, const HandicapFormula& formula);
    void setUsedColour(const QColor& colour) { m_usedColour = colour; }

    const HandicapList& list() const { return m_list; }
    const HdcpPosting& posting(int row) const { return m_list.postings.at(row); }
    bool isUsed(int row) const { return row >= 0 && row < int(m_used.size()) && m_used[row]; }
    // The row of a key, or -1.
    int rowOf(const HdcpKey& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    HandicapList m_list;
    std::vector<bool> m_used;
    QColor m_usedColour = Qt::yellow;
};

} // namespace pinvale
