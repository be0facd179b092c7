#pragma once

#include "members/Member.h"
#include "members/MemberRules.h"
#include "members/MembersRepository.h"

#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// The member panel's edit buffer: the member shown (or a new row), what was typed over it, and its save. A save
// checks the typed values and names what is wrong; a refused save or a failed commit keeps the typing, since the
// panel still holds it. Until the database layer's shared form buffer is available, this one serves the panel.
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
        enum Kind { Unchanged, Saved, Refused } kind = Unchanged;
        std::optional<MemberProblem> problem; // a check failed (the message names the box)
        QString error;                        // the database refused the row or its commit
        int id = 0;                           // the saved member's id

        bool refused() const { return kind == Refused; }
        QString message() const { return problem ? problem->message : error; }
    };
    // Saves a changed row; after a save the panel shows the stored member.
    Outcome save(const MemberEntry& typed);

private:
    TDM& m_dm;
    MembersRepository m_repository;
    std::optional<Member> m_stored;
    int m_newId = 0;
    QString m_newGender;
};

} // namespace pinvale
