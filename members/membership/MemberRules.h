#pragma once

#include "members/membership/Member.h"
#include "members/membership/MemberView.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the membership screens decide about a member, without a window.
namespace pinvale {

// The most characters each box takes.
struct MemberBoxLimits
{
    static constexpr int name = 15;
    static constexpr int member = 8;
    static constexpr int usgatag = 10;
    static constexpr int email = 80;
    static constexpr int cellphone = 16;
    static constexpr int index = 4; // "##.#" in the handicap grid
};

inline constexpr double kLowestIndex = -9.0;
inline constexpr double kHighestIndex = 45.0;

// The boxes of the member panel, in the order the fast-entry chain and the checks visit them.
enum class MemberBox { FirstName, LastName, Index, MemberNo, HcpSysNo, CellPhone, Email, Gender };

// The member panel as typed: texts as they stand in the boxes.
struct MemberEntry
{
    QString fname;
    QString lname;
    QString index;
    QString member;
    QString usgatag;
    QString cellphone;
    QString email;
    QString gender; // "M", "F" or empty when none is chosen
};

struct MemberProblem
{
    MemberBox box;     // where the cursor goes
    QString message;
};

// Trimmed last name + ", " + trimmed first name.
QString memberPName(const QString& lname, const QString& fname);

// An index box's (or a handicap file's) text: empty is "no index"; otherwise a number from -9.0 to 45.0, kept with
// one decimal, where "+1.2" is a plus handicap, which the program keeps as the index -1.2 (readHandicapText).
struct IndexEntry
{
    bool ok = true;
    std::optional<double> value;
};
IndexEntry parseIndex(const QString& text);
QString indexRangeMessage();
// "##.#": one decimal, empty for no index.
QString formatIndex(const std::optional<double>& index);

// The first thing that keeps the typed member from being stored, or none.
std::optional<MemberProblem> memberProblem(const MemberEntry& entry);

// The row to store for a valid entry: names trimmed, PNAME built, the member number the id as text when empty.
Member memberFromEntry(const MemberEntry& entry, int id);
MemberEntry entryFromMember(const Member& member);

// The gender a new member starts with: the view's, in All the one last chosen.
QString newMemberGender(MemberView view, const QString& lastChosen);

// The id to return to after deleting row `row` of `ids`: the next row's, or its own when it is the last.
int idAfterDelete(const std::vector<int>& ids, int row);
// The row of `id`, or the last row when it is gone (-1 for an empty list).
int rowOfIdOrLast(const std::vector<int>& ids, int id);

// The first name that begins with `typed`, ignoring case; none for an empty text.
std::optional<int> firstNameWithPrefix(const QStringList& pnames, const QString& typed);

// Fast entry. Enter follows the chain first name -> last name -> the ticked optional boxes -> back to the first
// name, so that a list of members is typed with the fewest keys; Tab runs through every box of the panel, the cell
// phone and email after the optional ones. While adding, leaving the last shown box of the one followed (the
// chain's for Enter, the email for Tab) saves the member and begins the next one. In the cell phone and email,
// which are outside the chain, Enter acts as Tab.
struct OptionTicks
{
    bool index = true;
    bool memberNo = true;
    bool hcpSysNo = true;
};
enum class EntryKey { Enter, Tab };
struct FastEntryStep
{
    bool saveAndAdd = false; // leaving the last shown box while adding
    MemberBox next = MemberBox::FirstName;
};
FastEntryStep leaveEntryBox(MemberBox box, const OptionTicks& ticks, bool adding, EntryKey key);

} // namespace pinvale
