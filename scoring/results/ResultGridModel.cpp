/*
 * Turns a list of ranked entries into the two-column rows a table view shows. setEntries stores
 * the entries and rebuilds m_lines, a flat index in which each entry adds one entry line and then
 * one line per player. Every Qt query (rowCount, data, entryAt, entryRowOf) reads through that
 * index. data chooses text, colour, tone and alignment for each role from the entry a line points
 * to, and headerData depends only on the players per team. The entries and the index must change
 * together inside one model reset.
 */
#include "scoring/results/ResultGridModel.h"

#include "core/util/Money.h"

namespace pinvale::results {

ResultGridModel::ResultGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Builds the single blank line straight away, so a new grid shows one empty row before any
    // entries are set.
    rebuildLines();
}

void ResultGridModel::setEntries(std::vector<TTObj> entries, int playersPerTeam)
{
    // The reset wraps both the entries and the line index, so a view never reads a line that
    // points past the new entries.
    beginResetModel();
    m_entries = std::move(entries);
    m_playersPerTeam = playersPerTeam;
    rebuildLines();
    endResetModel();
    // The players per team may have changed the first heading (Player or Team), so both headings
    // are signalled as changed.
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

void ResultGridModel::clear()
{
    // Keeps the current players per team, so the heading stays as it was.
    setEntries({}, m_playersPerTeam);
}

void ResultGridModel::setEntryTone(const QColor& tone)
{
    m_entryTone = tone;
    // Signals only the background role over every row and both columns, so views repaint the tone
    // without a reset.
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::BackgroundRole});
}

void ResultGridModel::rebuildLines()
{
    m_lines.clear();
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        // Example: two entries with 2 and 1 players give the lines (0,-1), (0,0), (0,1), (1,-1),
        // (1,0), which is five rows.
        m_lines.push_back({static_cast<int>(e), -1});
        for (std::size_t p = 0; p < m_entries[e].pn.size(); ++p)
            m_lines.push_back({static_cast<int>(e), static_cast<int>(p)});
    }
    // An empty game still gets one default line (entry -1), which data and entryAt treat as blank.
    if (m_lines.empty())
        m_lines.push_back({});
}

const TTObj* ResultGridModel::entryAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Line& line = m_lines[static_cast<std::size_t>(row)];
    // Only an entry line answers; player lines and the blank line give nullptr.
    return line.entry >= 0 && line.player < 0 ? &m_entries[static_cast<std::size_t>(line.entry)] : nullptr;
}

int ResultGridModel::entryRowOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    const Line& line = m_lines[static_cast<std::size_t>(row)];
    if (line.entry < 0)
        return -1;
    // A player line sits player+1 rows below its entry line: row 4, the line (1,0) of the five-row
    // example, gives 4 - 1 = 3.
    return row - (line.player + 1);
}

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Line& line = m_lines[static_cast<std::size_t>(index.row())];
    // The blank line of an empty game returns nothing for every role, including alignment.
    if (line.entry < 0)
        return {};
    const TTObj& entry = m_entries[static_cast<std::size_t>(line.entry)];
    const bool entryRow = line.player < 0;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return entryRow ? entry.placestr : QStringLiteral("   ") + entry.pn[static_cast<std::size_t>(line.player)];
        // A removed entry shows no money on its entry row or its player rows, while column 0 still
        // shows its place and names.
        if (entry.rmvd)
            return QString();
        if (entryRow)
            return entry.tamount >= 1 && m_playersPerTeam >= 2 ? CentsToStr(entry.tamount) : QString();
        return entry.pamount >= 1 ? CentsToStr(entry.pamount) : QString();
    case Qt::ForegroundRole:
        // Only entry rows turn red: a main-event entry (tourn_no 0) with ch_tot 1, or any entry
        // whose total is DNF_MARK.
        if (entryRow && ((entry.tourn_no == 0 && entry.ch_tot == 1) || entry.total == DNF_MARK))
            return QColor(Qt::red);
        return {};
    case Qt::BackgroundRole:
        // Player rows get no background, so the entry tone marks where each entry starts.
        return entryRow ? QVariant(m_entryTone) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return m_playersPerTeam < 2 ? QStringLiteral("Player") : QStringLiteral("Team");
    return section == 1 ? QStringLiteral("$$$$$") : QVariant();
}

} // namespace pinvale::results

#include "moc_ResultGridModel.cpp"
