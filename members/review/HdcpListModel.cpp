/*
 * A table model that shows a HandicapList as nine text columns and colours the postings the
 * formula uses. setList swaps in the whole list inside a model reset and computes m_used once
 * through usedPostings. data builds each row's texts through postingTexts, which also derives the
 * course handicap from the list's index and the posting's slope.
 */
#include "members/review/HdcpListModel.h"

#include <algorithm>

namespace pinvale {

namespace {

// The column order here fixes columnCount and the case numbers in data.
const QStringList kCaptions{QStringLiteral("#"),        QStringLiteral("Date"),     QStringLiteral("Course"),
                            QStringLiteral("Score"),    QStringLiteral("Adjusted"), QStringLiteral("Rating"),
                            QStringLiteral("Slope"),    QStringLiteral("Differential"), QStringLiteral("Crs Hdcp")};

QString intText(std::optional<int> value)
{
    // An absent value shows as empty text rather than 0.
    return value ? QString::number(*value) : QString();
}

QString tenthsText(std::optional<double> value)
{
    // One decimal place: 12.34 shows as 12.3; an absent value gives empty text.
    return value ? QString::number(*value, 'f', 1) : QString();
}

} // namespace

PostingTexts postingTexts(const HdcpPosting& p, std::optional<double> listIndex)
{
    // The course handicap needs a slope, so without one the cell is empty; the list index is
    // passed even when it is absent.
    return {p.key.plyfld.toString(QStringLiteral("M/d/yyyy")),
            p.course,
            intText(p.gross),
            intText(p.adjusted),
            tenthsText(p.rating),
            intText(p.slope),
            tenthsText(p.differential),
            p.slope ? intText(courseHandicap(listIndex, *p.slope)) : QString()};
}

HdcpListModel::HdcpListModel(QObject* parent) : QAbstractTableModel(parent) {}

void HdcpListModel::setList(HandicapList list, const HandicapFormula& formula)
{
    beginResetModel();
    m_list = std::move(list);
    // usedPostings receives both the total count and the count of postings with a differential. In
    // the repository's order, those with a differential come first.
    const int withDifferential = int(std::count_if(m_list.postings.begin(), m_list.postings.end(),
                                                   [](const HdcpPosting& p) { return p.differential.has_value(); }));
    m_used = usedPostings(formula, int(m_list.postings.size()), withDifferential);
    endResetModel();
}

int HdcpListModel::rowOf(const HdcpKey& key) const
{
    for (int row = 0; row < int(m_list.postings.size()); ++row)
        if (m_list.postings[row].key == key)
            return row;
    return -1;
}

int HdcpListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_list.postings.size());
}

int HdcpListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kCaptions.size());
}

QVariant HdcpListModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes past the current rows, such as those outstanding after a reset.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::BackgroundRole)
        return isUsed(index.row()) ? QVariant(m_usedColour) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == 2 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Every text is rebuilt on each call, for each cell.
    const PostingTexts t = postingTexts(posting(index.row()), m_list.index);
    switch (index.column()) {
    // The running number is 1-based, so row 0 shows 1.
    case 0: return index.row() + 1;
    case 1: return t.date;
    case 2: return t.course;
    case 3: return t.gross;
    case 4: return t.adjusted;
    case 5: return t.rating;
    case 6: return t.slope;
    case 7: return t.differential;
    case 8: return t.courseHandicap;
    default: return {};
    }
}

QVariant HdcpListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers come from kCaptions; everything else falls back to the base
    // class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kCaptions.size())
        return kCaptions.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace pinvale

#include "moc_HdcpListModel.cpp"
