/*
 * Keeps the view's members in memory, with a current member and at most one pending, unwritten
 * index text for it. load fills the list from the repository and resets the current member and the
 * pending text. type records text, and writePending parses it and stores it by id. moveTo calls
 * writePending before changing the current member, so a refused index keeps the grid on its
 * member. Page, row and column map to list positions arithmetically.
 */
#include "members/membership/MemberGridModel.h"

#include "members/membership/MemberRules.h"

namespace pinvale {

MemberGridModel::MemberGridModel(TDM& dm, MemberView view) : m_repository(dm), m_view(view) {}

bool MemberGridModel::load(QString* error)
{
    std::optional<std::vector<Member>> members = m_repository.list(m_view, error);
    if (!members)
        return false;
    m_members = std::move(*members);
    // -1 marks "no current member" in an empty view, which type and writePending then ignore.
    m_current = m_members.empty() ? -1 : 0;
    m_pending.reset();
    return true;
}

QString MemberGridModel::title() const
{
    switch (m_view) {
    case MemberView::Men:
        return QStringLiteral("HDCP Indexes for all Male Members");
    case MemberView::Women:
        return QStringLiteral("HDCP Indexes for all Female Members");
    case MemberView::All:
        break;
    }
    return QStringLiteral("HDCP Indexes for all Members");
}

int MemberGridModel::pageCount() const
{
    // Ceiling division, with at least one page so an empty view still shows one. Example: 77
    // members give (77 + 75) / 76 = 2 pages.
    return std::max(1, (count() + kPerPage - 1) / kPerPage);
}

int MemberGridModel::indexAt(const Cell& cell) const
{
    // Example: page 1, row 2, column 3 gives 76 + 8 + 3 = 87.
    const int index = cell.page * kPerPage + cell.row * kColumns + cell.column;
    return index < count() ? index : -1;
}

MemberGridModel::Cell MemberGridModel::cellOf(int index)
{
    // The inverse of indexAt: 87 gives page 1, position 11 on the page, so row 2 and column 3.
    const int onPage = index % kPerPage;
    return {index / kPerPage, onPage / kColumns, onPage % kColumns};
}

QString MemberGridModel::currentText() const
{
    // Pending typing is shown over the stored index until it is written.
    if (m_pending)
        return *m_pending;
    return m_current < 0 ? QString() : formatIndex(m_members[m_current].hdcp);
}

void MemberGridModel::type(const QString& text)
{
    if (m_current >= 0)
        m_pending = text;
}

bool MemberGridModel::writePending(QString* message)
{
    // Nothing typed, or no current member, counts as success with nothing written.
    if (!m_pending || m_current < 0)
        return true;
    const IndexEntry entry = parseIndex(*m_pending);
    if (!entry.ok) {
        if (message)
            *message = indexRangeMessage();
        return false;
    }
    Member& member = m_members[m_current];
    // The row is written only when the value differs, so retyping the same index touches no row;
    // an empty box parses to no value and so clears a stored index.
    if (entry.value != member.hdcp) {
        QString error;
        if (!m_repository.setIndex(member.id, entry.value, &error)) {
            if (message)
                *message = QStringLiteral("The index of %1 could not be saved: %2").arg(member.pname.trimmed(), error);
            return false;
        }
        // The in-memory copy changes only after the database has accepted the value.
        member.hdcp = entry.value;
    }
    // The pending text is dropped both after a write and when the value was unchanged.
    m_pending.reset();
    return true;
}

bool MemberGridModel::moveTo(int index, QString* message)
{
    // An index out of range fails without a message; moving to the current member succeeds without
    // writing anything.
    if (index < 0 || index >= count() || index == m_current)
        return index == m_current;
    if (!writePending(message))
        return false;
    m_current = index;
    return true;
}

std::optional<int> MemberGridModel::find(const QString& typed) const
{
    QStringList names;
    for (const Member& member : m_members)
        names << member.pname;
    // The names are gathered in list order, so the row found is the member's index in m_members.
    return firstNameWithPrefix(names, typed);
}

} // namespace pinvale
