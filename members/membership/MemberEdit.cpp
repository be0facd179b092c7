/*
 * Keeps the member panel's edit state in three parts: m_stored, the row last read or written
 * (absent for a new row); m_elsewhere, the stored row found by a save that met another computer's
 * change; and the id and gender a new row starts with. show and startNew reset that state, and
 * opened and changed compare the typed boxes with m_stored. save checks the entry with
 * memberProblem, takes an id from nextMemberId when a new row has none, and writes through the
 * repository: insert for a new row, update against m_stored otherwise. After a ChangedElsewhere
 * outcome, settleChangedElsewhere makes that row the new m_stored, so the next save compares with
 * it.
 */
#include "members/membership/MemberEdit.h"

#include "members/membership/MemberIds.h"

#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"

#include <utility>

namespace pinvale {

MemberEdit::MemberEdit(TDM& dm) : m_dm(dm), m_repository(dm) {}

void MemberEdit::show(const Member& member)
{
    // Showing a stored member drops any pending conflict row and the new-row id, so isNew() is
    // false and id() comes from the member.
    m_stored = member;
    m_elsewhere.reset();
    m_newId = 0;
}

void MemberEdit::startNew(int id, const QString& gender)
{
    // Clearing m_stored is what makes isNew() true; id() then returns m_newId.
    m_stored.reset();
    m_elsewhere.reset();
    m_newId = id;
    m_newGender = gender;
}

MemberEntry MemberEdit::opened() const
{
    // A new row opens with every box empty except the preset gender.
    if (m_stored)
        return entryFromMember(*m_stored);
    MemberEntry entry;
    entry.gender = m_newGender;
    return entry;
}

bool MemberEdit::changed(const MemberEntry& typed) const
{
    // The index is compared as formatted text, so a typed "12.30" counts as a change against a
    // stored 12.3 shown as "12.3", although both parse to the same value.
    if (m_stored)
        return !(typed.fname == m_stored->fname && typed.lname == m_stored->lname
                 && typed.index == formatIndex(m_stored->hdcp) && typed.member == m_stored->member
                 && typed.usgatag == m_stored->usgatag && typed.cellphone == m_stored->cellphone
                 && typed.email == m_stored->email && typed.gender == m_stored->gender);
    // Gender is left out, so a new row's preset gender alone is not a change; boxes holding only
    // spaces do not count either.
    for (const QString* text :
         {&typed.fname, &typed.lname, &typed.index, &typed.member, &typed.usgatag, &typed.cellphone, &typed.email})
        if (!text->trimmed().isEmpty())
            return true;
    return false;
}

MemberEdit::Outcome MemberEdit::save(const MemberEntry& typed)
{
    // id starts as the current id, so even an Unchanged outcome names the row.
    Outcome outcome;
    outcome.id = id();
    if (!changed(typed))
        return outcome;
    // From here on, every early return reports Refused, unless the conflict branch below turns it
    // into ChangedElsewhere.
    outcome.kind = Outcome::Refused;
    // The first failing check stops the save before any database access; problem.box tells the
    // panel where to put the cursor.
    if ((outcome.problem = memberProblem(typed)))
        return outcome;

    int rowId = id();
    // The id is taken only when a new row is saved with id 0, so a new row that is abandoned takes
    // no id.
    if (isNew() && rowId == 0) {
        const std::optional<int> next = nextMemberId(m_dm, &outcome.error);
        // nextMemberId has already filled outcome.error.
        if (!next)
            return outcome;
        rowId = *next;
    }
    const Member member = memberFromEntry(typed, rowId);
    QStringList elsewhere;
    // update takes the previously stored row to compare with, and fills `elsewhere` when the
    // stored row no longer matches it; a non-empty list on failure marks a conflict rather than a
    // database error.
    const bool written = isNew() ? m_repository.insert(member, &outcome.error)
                                 : m_repository.update(*m_stored, member, &elsewhere, &outcome.error);
    if (!written && !isNew() && !elsewhere.isEmpty()) {
        outcome.kind = Outcome::ChangedElsewhere;
        // If the row can no longer be read, m_elsewhere stays empty and settleChangedElsewhere
        // later returns the typing unchanged.
        m_elsewhere = m_repository.read(rowId);
        return outcome;
    }
    if (!written) {
        // A new row whose statement went through but whose commit failed stays in the open transaction: later
        // saves must rewrite it, not add it a second time.
        if (isNew() && m_dm.scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS WHERE ID = ?"), {rowId}).toInt() > 0)
            m_stored = member;
        // Any other failure leaves the state as it was, with the repository's message in
        // outcome.error.
        return outcome;
    }
    // What is stored now (another computer's change of other fields included) is what the next save compares with.
    m_stored = m_repository.read(rowId).value_or(member);
    outcome.kind = Outcome::Saved;
    // For a new row this is the id taken above, which id() now also returns through m_stored.
    outcome.id = rowId;
    return outcome;
}

QString MemberEdit::name() const
{
    // Built from the stored row rather than the typed boxes, so the name changes only after a
    // successful save.
    return m_stored ? m_stored->lname.trimmed() + QStringLiteral(", ") + m_stored->fname.trimmed() : QString();
}

MemberEntry MemberEdit::settleChangedElsewhere(bool loadStored, const MemberEntry& typed)
{
    // With no pending conflict (or no stored row) there is nothing to settle, so the typing is
    // shown as it stands.
    if (!m_elsewhere || !m_stored)
        return typed;
    // `before` is what the panel opened with; comparing the typing with it shows which boxes the
    // user typed over.
    const MemberEntry before = entryFromMember(*m_stored);
    const MemberEntry stored = entryFromMember(*m_elsewhere);
    // The conflict row becomes the base the next save compares with, and m_elsewhere is emptied,
    // so a second call returns the typing unchanged.
    m_stored = std::exchange(m_elsewhere, std::nullopt);
    if (loadStored)
        return stored;
    // The boxes typed over keep the typing; the others show what the other computer stored.
    const auto pick = [](const QString& typedText, const QString& beforeText, const QString& storedText) {
        // Example: before "Ann", stored "Anne": typed "Ann" (untouched) shows "Anne"; typed "Anna"
        // keeps "Anna".
        return typedText == beforeText ? storedText : typedText;
    };
    MemberEntry shown = typed;
    shown.fname = pick(typed.fname, before.fname, stored.fname);
    shown.lname = pick(typed.lname, before.lname, stored.lname);
    shown.index = pick(typed.index, before.index, stored.index);
    shown.member = pick(typed.member, before.member, stored.member);
    shown.usgatag = pick(typed.usgatag, before.usgatag, stored.usgatag);
    shown.cellphone = pick(typed.cellphone, before.cellphone, stored.cellphone);
    shown.email = pick(typed.email, before.email, stored.email);
    shown.gender = pick(typed.gender, before.gender, stored.gender);
    return shown;
}

} // namespace pinvale
