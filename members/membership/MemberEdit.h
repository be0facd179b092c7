#pragma once

#include "members/membership/Member.h"
#include "members/membership/MemberRules.h"
#include "members/membership/MembersRepository.h"

#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// The member panel's edit buffer: the member shown (or a new row), what was typed over it, and its save. A save
// checks the typed values and names what is wrong; a refused save or a failed commit keeps the typing, since the
// panel still holds it. A save writes only the fields typed over, and only while the stored row still holds what the
// panel showed: when another computer changed one of them meanwhile, the save is refused and says so, and the user
// decides between the stored member and the typing (settleChangedElsewhere).
class MemberEdit
{
public:
    explicit MemberEdit(TDM& dm);

    // The panel shows a stored member.
    void show(const Member& member);
    // The panel shows a new row. `id` 0 means it is taken when the row is saved.
    void startNew(int id, const QString& gender);

    bool isNew() const { return !m_stored.has_value(); }
    int id() const { return m_stored ? m_stored->id : m_newId; }
    // What the boxes show when the row is opened.
    MemberEntry opened() const;
    // True when the typed values differ from the opened ones. A new row counts as changed once anything but the
    // gender was typed into it.
    bool changed(const MemberEntry& typed) const;

    struct Outcome
    {
        enum Kind { Unchanged, Saved, Refused, ChangedElsewhere } kind = Unchanged;
        std::optional<MemberProblem> problem; // a check failed (the message names the box)
        QString error;                        // the database refused the row or its commit
        int id = 0;                           // the saved member's id

        bool refused() const { return kind == Refused || kind == ChangedElsewhere; }
        QString message() const { return problem ? problem->message : error; }
    };
    // Saves a changed row; after a save the panel shows the stored member.
    Outcome save(const MemberEntry& typed);

    // The shown member's name as the list shows it ("Last, First"); empty for a new row.
    QString name() const;
    // After a save refused because another computer changed the member (askShowStored asks which to show): what
    // the panel shows, the stored member (`loadStored`), or the typing over it, which the next save writes.
    MemberEntry settleChangedElsewhere(bool loadStored, const MemberEntry& typed);

private:
    TDM& m_dm;
    MembersRepository m_repository;
    std::optional<Member> m_stored;
    std::optional<Member> m_elsewhere; // the stored row after a save met another computer's change
    int m_newId = 0;
    QString m_newGender;
};

} // namespace pinvale
