#pragma once

#include "members/membership/Member.h"
#include "members/membership/MemberView.h"
#include "members/membership/MembersRepository.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// The member handicap grid: the view's members in PNAME order on pages of 4 x 19 panels, filled across each row,
// then down. The index typed for the current member is written back by ID when the grid leaves that member or
// closes; an index that is not a number from -9.0 to 45.0 is refused and the grid stays on the member.
class MemberGridModel
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 19;
    static constexpr int kPerPage = kColumns * kRows;

    struct Cell
    {
        int page = 0;
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    MemberGridModel(TDM& dm, MemberView view);

    bool load(QString* error = nullptr);

    QString title() const;
    int count() const { return static_cast<int>(m_members.size()); }
    int pageCount() const;
    const Member& member(int index) const { return m_members.at(index); }
    // The member index on a page's panel, or -1 past the end.
    int indexAt(const Cell& cell) const;
    static Cell cellOf(int index);

    int current() const { return m_current; }
    // What the current member's index box shows.
    QString currentText() const;

    // Typing in the current member's index box.
    void type(const QString& text);
    // Writes the pending index of the current member; false and `message` when it is refused (nothing stored).
    bool writePending(QString* message = nullptr);
    // Moves to another member after writing the pending index; false (and no move) when that is refused.
    bool moveTo(int index, QString* message = nullptr);

    // The first member whose PNAME begins with `typed`, ignoring case.
    std::optional<int> find(const QString& typed) const;

private:
    MembersRepository m_repository;
    MemberView m_view;
    std::vector<Member> m_members;
    int m_current = -1;
    std::optional<QString> m_pending;
};

} // namespace pinvale
