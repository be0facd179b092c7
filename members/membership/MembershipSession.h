#pragma once

#include "members/membership/MemberEdit.h"
#include "members/membership/MemberRules.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// What the membership screen decides about its commands, without a window: the id a new member takes, the
// deletes and what the grid shows after them, and whether the screen may close over the member being edited. The
// screen reads its boxes and grid into plain values, calls these, and shows what they return.
class MembershipSession
{
public:
    // Puts a question to the user: Yes or No, or none when no one answered (the program ends on a signal).
    using Ask = std::function<std::optional<bool>(const QString& question)>;

    MembershipSession(TDM& dm, Ask ask);

    MemberEdit& edit() { return m_edit; }

    // The id the next new member takes; none, with the reason in `error`, when it cannot be read.
    std::optional<int> newMemberId(QString* error);

    // After a delete: whether the grid is read again, the member it then shows (else its last row), and a failed
    // write to show (the member stays, and the grid stays on it).
    struct ListStep
    {
        bool reload = false;
        int showId = 0;
        QString error;
    };
    // "Delete": `ids` are the grid's members in order and `row` the one shown. While adding, the new row (never
    // stored) is dropped; otherwise the shown member is deleted after "Delete member <name> ?".
    ListStep deleteShown(const std::vector<int>& ids, int row, const QString& name, bool adding);
    // "Delete ALL": every member, after "Delete ALL members?" and "Are you sure? Delete ALL members?".
    ListStep deleteAll();

    // Closing the screen: a changed member is saved first. A refused save asks whether to close without it; with
    // no one to answer, the typing is dropped with one note on standard error naming the member and what was
    // typed, and the screen closes. When it may not close, `focus` is the box at fault.
    struct CloseStep
    {
        bool close = true;
        std::optional<MemberBox> focus;
    };
    CloseStep closing(const MemberEntry& typed);

    // The boxes typed over, each as its caption and the typed text ("Email \"q\"").
    QStringList typedChanges(const MemberEntry& typed) const;

private:
    TDM& m_dm;
    MemberEdit m_edit;
    Ask m_ask;
};

} // namespace pinvale
