/*
 * The membership screens' rules as plain functions without widgets: building PNAME, reading and
 * formatting the handicap index, checking a typed entry in a fixed order, converting between typed
 * entries and stored rows, choosing a new member's gender, finding rows by id or name prefix, and
 * the fast-entry key chain. Parsing goes through readHandicapText and roundedIndex and formatting
 * through indexText, so the grid, the panel and the checks share one reading of an index.
 */
#include "members/membership/MemberRules.h"

#include "core/util/HandicapText.h"
#include "core/util/MailAddresses.h"

#include <QLocale>

#include <cmath>

namespace pinvale {

QString memberPName(const QString& lname, const QString& fname)
{
    // Example: "  Doe " and "Jan" give "Doe, Jan".
    return lname.trimmed() + QStringLiteral(", ") + fname.trimmed();
}

QString indexRangeMessage()
{
    return QStringLiteral("Hdcp Index must be a number from -9.0 to 45.0.");
}

IndexEntry parseIndex(const QString& text)
{
    // Blank text is valid and means no index: ok stays true and value stays empty.
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> value = readHandicapText(text);
    if (!value)
        return {false, {}};
    // The range is checked on the rounded value, which is also the value kept.
    const double tenths = roundedIndex(*value);
    if (tenths < kLowestIndex || tenths > kHighestIndex)
        return {false, {}};
    // A rounded negative zero compares equal to 0.0, so it is returned as plain zero.
    return {true, tenths == 0.0 ? 0.0 : tenths};
}

QString formatIndex(const std::optional<double>& index)
{
    return indexText(index);
}

namespace {

std::optional<MemberProblem> tooLong(const QString& text, int limit, MemberBox box, const QString& caption)
{
    // Length is counted after trimming, so surrounding spaces never make a box too long.
    if (text.trimmed().size() <= limit)
        return std::nullopt;
    return MemberProblem{box, QStringLiteral("%1 takes at most %2 characters.").arg(caption).arg(limit)};
}

} // namespace

std::optional<MemberProblem> memberProblem(const MemberEntry& entry)
{
    // The checks run in a fixed order (names, gender, index, e-mail form, lengths), and the first
    // failure is returned.
    if (entry.fname.trimmed().isEmpty())
        return MemberProblem{MemberBox::FirstName,
                             QStringLiteral("First Name is missing: a member needs a first and a last name.")};
    if (entry.lname.trimmed().isEmpty())
        return MemberProblem{MemberBox::LastName,
                             QStringLiteral("Last Name is missing: a member needs a first and a last name.")};
    if (entry.gender != QLatin1String("M") && entry.gender != QLatin1String("F"))
        return MemberProblem{MemberBox::Gender, QStringLiteral("Must supply gender!")};
    if (!parseIndex(entry.index).ok)
        return MemberProblem{MemberBox::Index, indexRangeMessage()};
    const QString email = entry.email.trimmed();
    // An empty e-mail is allowed; only a non-empty address must pass IsAcceptableMailAddress.
    if (!email.isEmpty() && !IsAcceptableMailAddress(email))
        return MemberProblem{MemberBox::Email,
                             QStringLiteral("The e-mail address \"%1\" is not acceptable: correct it or empty the "
                                            "box.")
                                 .arg(email)};
    // All length checks are worked out, and the first in array order is reported; the e-mail is
    // measured in its trimmed form.
    const std::optional<MemberProblem> lengths[] = {
        tooLong(entry.fname, MemberBoxLimits::name, MemberBox::FirstName, QStringLiteral("First Name")),
        tooLong(entry.lname, MemberBoxLimits::name, MemberBox::LastName, QStringLiteral("Last Name")),
        tooLong(entry.member, MemberBoxLimits::member, MemberBox::MemberNo, QStringLiteral("Member #")),
        tooLong(entry.usgatag, MemberBoxLimits::usgatag, MemberBox::HcpSysNo, QStringLiteral("Hdcp. Sys. #")),
        tooLong(entry.cellphone, MemberBoxLimits::cellphone, MemberBox::CellPhone, QStringLiteral("Cell Phone")),
        tooLong(email, MemberBoxLimits::email, MemberBox::Email, QStringLiteral("Email")),
    };
    for (const auto& problem : lengths)
        if (problem)
            return problem;
    return std::nullopt;
}

Member memberFromEntry(const MemberEntry& entry, int id)
{
    Member member;
    member.id = id;
    member.fname = entry.fname.trimmed();
    member.lname = entry.lname.trimmed();
    member.pname = memberPName(member.lname, member.fname);
    member.gender = entry.gender;
    // Text that memberProblem would refuse gives no index here, so the entry must pass
    // memberProblem first, as MemberEdit::save does.
    member.hdcp = parseIndex(entry.index).value;
    member.member = entry.member.trimmed();
    // Example: id 57 with an empty member box stores the member number "57".
    if (member.member.isEmpty())
        member.member = QString::number(id);
    member.usgatag = entry.usgatag.trimmed();
    member.cellphone = entry.cellphone.trimmed();
    member.email = entry.email.trimmed();
    return member;
}

MemberEntry entryFromMember(const Member& member)
{
    // The index is formatted the same way changed() formats it, so a row just opened compares as
    // unchanged.
    return {member.fname, member.lname,  formatIndex(member.hdcp), member.member, member.usgatag,
            member.cellphone, member.email, member.gender};
}

QString newMemberGender(MemberView view, const QString& lastChosen)
{
    const QString kept = memberViewGender(view);
    if (!kept.isEmpty())
        return kept;
    // In the All view only "F" is kept; anything else, empty included, gives "M".
    return lastChosen == QLatin1String("F") ? lastChosen : QStringLiteral("M");
}

int idAfterDelete(const std::vector<int>& ids, int row)
{
    // A row outside the list gives 0.
    if (row < 0 || row >= static_cast<int>(ids.size()))
        return 0;
    // Example: with ids {4, 9, 12}, deleting row 1 returns 12, and deleting row 2 also returns 12.
    return row + 1 < static_cast<int>(ids.size()) ? ids[row + 1] : ids[row];
}

int rowOfIdOrLast(const std::vector<int>& ids, int id)
{
    for (int row = 0; row < static_cast<int>(ids.size()); ++row)
        if (ids[row] == id)
            return row;
    // An id that is not found gives the last row; an empty list gives -1.
    return static_cast<int>(ids.size()) - 1;
}

std::optional<int> firstNameWithPrefix(const QStringList& pnames, const QString& typed)
{
    // Empty typing matches nothing instead of matching the first row.
    if (typed.isEmpty())
        return std::nullopt;
    for (int row = 0; row < pnames.size(); ++row)
        if (pnames[row].startsWith(typed, Qt::CaseInsensitive))
            return row;
    return std::nullopt;
}

FastEntryStep leaveEntryBox(MemberBox box, const OptionTicks& ticks, bool adding, EntryKey key)
{
    // The panel's boxes in order, each with whether it is shown; Enter's chain is the part before the cell phone.
    const std::pair<MemberBox, bool> panel[] = {{MemberBox::FirstName, true},
                                                {MemberBox::LastName, true},
                                                {MemberBox::Index, ticks.index},
                                                {MemberBox::MemberNo, ticks.memberNo},
                                                {MemberBox::HcpSysNo, ticks.hcpSysNo},
                                                {MemberBox::CellPhone, true},
                                                {MemberBox::Email, true}};
    // The position of CellPhone in `panel`: Enter from any box before it stops searching there.
    constexpr int chainEnd = 5;
    int at = 0;
    // A box that is not in `panel` (Gender) leaves `at` at the end, so no step is found and the
    // result is {adding, FirstName}.
    while (at < int(std::size(panel)) && panel[at].first != box)
        ++at;
    // Example: with only hcpSysNo ticked, Enter leaving LastName goes to HcpSysNo; Enter leaving
    // HcpSysNo finds nothing before position 5 and returns {adding, FirstName}; Tab leaving it
    // goes to CellPhone. In CellPhone `at` is 5, so Enter scans to the end, as Tab does.
    const int end = key == EntryKey::Enter && at < chainEnd ? chainEnd : int(std::size(panel));
    for (int step = at + 1; step < end; ++step)
        if (panel[step].second)
            return {false, panel[step].first};
    // Leaving the last shown box.
    return {adding, MemberBox::FirstName};
}

} // namespace pinvale
