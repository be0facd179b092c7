/*
 * Carries out the membership screen's delete, delete-all and close decisions, putting each
 * confirmation through the injected Ask callback so that no window is needed. It owns the
 * MemberEdit of the member being edited, and reads its id and opened entry for deletes and for the
 * closing check. Deletes run through a MembersRepository made for each call. Results come back as
 * ListStep or CloseStep values for the screen to apply.
 */
#include "members/membership/MembershipSession.h"

#include "members/membership/MemberIds.h"
#include "members/membership/MembersRepository.h"

#include <QDebug>

#include <utility>

namespace pinvale {

MembershipSession::MembershipSession(TDM& dm, Ask ask) : m_dm(dm), m_edit(dm), m_ask(std::move(ask)) {}

std::optional<int> MembershipSession::newMemberId(QString* error)
{
    return nextMemberId(m_dm, error);
}

MembershipSession::ListStep MembershipSession::deleteShown(const std::vector<int>& ids, int row,
                                                            const QString& name, bool adding)
{
    // A new row was never stored, so it is only dropped: the grid is reloaded on the member that
    // idAfterDelete picks for that row.
    if (adding)
        return {true, idAfterDelete(ids, row), {}};
    // When not adding but the edit holds a new entry, there is no stored member to delete. The
    // empty step leaves the grid as it is.
    if (m_edit.isNew())
        return {};
    const int shown = m_edit.id();
    // A No, or no answer at all (value_or(false)), keeps the member and reloads the grid on it.
    if (m_ask(QStringLiteral("Delete member ") + name + QStringLiteral(" ?")).value_or(false) != true)
        return {true, shown, {}};
    QString error;
    if (!MembersRepository(m_dm).remove(shown, &error))
        return {true, shown, QStringLiteral("The member could not be deleted: ") + error};
    return {true, idAfterDelete(ids, row), {}};
}

MembershipSession::ListStep MembershipSession::deleteAll()
{
    // Both questions must be answered Yes. The first No, or no answer, stops with an empty step
    // before anything is deleted.
    for (const QString& question :
         {QStringLiteral("Delete ALL members?"), QStringLiteral("Are you sure? Delete ALL members?")})
        if (m_ask(question).value_or(false) != true)
            return {};
    QString error;
    if (!MembersRepository(m_dm).removeAll(&error))
        return {true, m_edit.isNew() ? 0 : m_edit.id(), QStringLiteral("The members could not be deleted: ") + error};
    return {true, 0, {}};
}

QStringList MembershipSession::typedChanges(const MemberEntry& typed) const
{
    const MemberEntry opened = m_edit.opened();
    const std::pair<const char*, QString MemberEntry::*> boxes[] = {
        {"First Name", &MemberEntry::fname}, {"Last Name", &MemberEntry::lname},
        {"Index", &MemberEntry::index},      {"Member #", &MemberEntry::member},
        {"Hdcp. Sys. #", &MemberEntry::usgatag}, {"Cell Phone", &MemberEntry::cellphone},
        {"Email", &MemberEntry::email},      {"Gender", &MemberEntry::gender}};
    QStringList changes;
    // Each box is compared with what the edit opened, and only the boxes that differ are listed,
    // in this fixed order.
    for (const auto& [caption, field] : boxes)
        if (typed.*field != opened.*field)
            changes << QStringLiteral("%1 \"%2\"").arg(QLatin1String(caption), typed.*field);
    return changes;
}

MembershipSession::CloseStep MembershipSession::closing(const MemberEntry& typed)
{
    const MemberEdit::Outcome outcome = m_edit.save(typed);
    // A save that is not refused lets the screen close at once.
    if (!outcome.refused())
        return {};
    const std::optional<bool> answer =
        m_ask(outcome.message() + QStringLiteral("\n\nClose without saving this member?"));
    // With no answer, the typing is logged instead of saved. A new member is named by memberPName
    // from the typed names, a stored one by the edit's name.
    if (!answer) {
        const QString member = m_edit.isNew()
                                   ? QStringLiteral("the new member %1").arg(memberPName(typed.lname, typed.fname))
                                   : QStringLiteral("the member %1").arg(m_edit.name());
        qWarning().noquote() << QStringLiteral("Unanswered question as the program ends, the typing dropped: %1 "
                                               "keeps what is stored, without %2. %3")
                                    .arg(member, typedChanges(typed).join(QStringLiteral(", ")), outcome.message());
        return {};
    }
    // Yes closes without saving. No keeps the screen open, with the focus on the box at fault when
    // the refusal named one.
    if (*answer)
        return {};
    return {false, outcome.problem ? std::optional<MemberBox>(outcome.problem->box) : std::nullopt};
}

} // namespace pinvale
