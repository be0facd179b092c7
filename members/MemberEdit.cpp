/*
 * Holds either the stored member or a new row's id and gender, compares typed values against them,
 * and on save checks the values, takes an id if needed, then inserts or updates through the
 * repository.
 */
#include "members/MemberEdit.h"

#include "members/MemberIds.h"

#include "core/database/TDM.h"

namespace pinvale {

MemberEdit::MemberEdit(TDM& dm) : m_dm(dm), m_repository(dm) {}

void MemberEdit::show(const Member& member)
{
    m_stored = member;
    m_newId = 0;
}

void MemberEdit::startNew(int id, const QString& gender)
{
    m_stored.reset();
    m_newId = id;
    m_newGender = gender;
}

MemberEntry MemberEdit::opened() const
{
    if (m_stored)
        return entryFromMember(*m_stored);
    MemberEntry entry;
    entry.gender = m_newGender;
    return entry;
}

bool MemberEdit::changed(const MemberEntry& typed) const
{
    // The handicap is compared in the text form formatIndex gives it, so retyping the same index
    // counts as unchanged.
    if (m_stored)
        return !(typed.fname == m_stored->fname && typed.lname == m_stored->lname
                 && typed.index == formatIndex(m_stored->hdcp) && typed.member == m_stored->member
                 && typed.usgatag == m_stored->usgatag && typed.cellphone == m_stored->cellphone
                 && typed.email == m_stored->email && typed.gender == m_stored->gender);
    for (const QString* text :
         {&typed.fname, &typed.lname, &typed.index, &typed.member, &typed.usgatag, &typed.cellphone, &typed.email})
        if (!text->trimmed().isEmpty())
            return true;
    return false;
}

MemberEdit::Outcome MemberEdit::save(const MemberEntry& typed)
{
    Outcome outcome;
    outcome.id = id();
    if (!changed(typed))
        return outcome;
    // Set before the checks, so every early return below reports Refused.
    outcome.kind = Outcome::Refused;
    if ((outcome.problem = memberProblem(typed)))
        return outcome;

    int rowId = id();
    // A new row started with id 0 takes an id from nextMemberId only here; if the write fails and
    // no row stays, m_newId is still 0 and the next save takes one again.
    if (isNew() && rowId == 0) {
        const std::optional<int> next = nextMemberId(m_dm, &outcome.error);
        if (!next)
            return outcome;
        rowId = *next;
    }
    const Member member = memberFromEntry(typed, rowId);
    const bool written = isNew() ? m_repository.insert(member, &outcome.error)
                                 : m_repository.update(member, &outcome.error);
    if (!written) {
        // A new row whose statement went through but whose commit failed stays in the open transaction: later
        // saves must rewrite it, not add it a second time.
        if (isNew() && m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS WHERE ID = ?"), {rowId}).toInt() > 0)
            m_stored = member;
        return outcome;
    }
    // From here isNew() is false, so a further save updates this row.
    m_stored = member;
    outcome.kind = Outcome::Saved;
    outcome.id = rowId;
    return outcome;
}

} // namespace pinvale
