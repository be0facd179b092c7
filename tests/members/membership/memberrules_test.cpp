// What the membership panel decides without a window: the checks of a typed member, the row it stores, the
// fast-entry chain, the search and the row after a delete.
#include "members/membership/MemberRules.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// The smallest entry memberProblem accepts: both names and a gender, with every other box left as
// constructed.
MemberEntry valid()
{
    MemberEntry entry;
    entry.fname = QStringLiteral("Ann");
    entry.lname = QStringLiteral("Baker");
    entry.gender = QStringLiteral("F");
    return entry;
}

// change edits a copy of valid(); when refusedAt is set, memberProblem must name that box and its
// message must contain messagePart.
struct CheckCase
{
    const char* name;
    std::function<void(MemberEntry&)> change;
    std::optional<MemberBox> refusedAt; // none: accepted
    const char* messagePart = "";
};

class MemberChecks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(MemberChecks, RefuseWhatCannotBeStoredAndNameIt)
{
    MemberEntry entry = valid();
    GetParam().change(entry);
    const std::optional<MemberProblem> problem = memberProblem(entry);
    if (!GetParam().refusedAt) {
        // On an accepted case the message is only built when the check fails, which is exactly
        // when problem holds a value to read.
        EXPECT_FALSE(problem) << problem->message.toStdString();
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->box, *GetParam().refusedAt);
    EXPECT_TRUE(problem->message.contains(QString::fromUtf8(GetParam().messagePart))) << problem->message.toStdString();
}

// The index bounds are inclusive: -9.0 and 45.0 pass, while 45.1, -9.1 and the non-number 1x fail;
// a first name of only spaces counts as missing; an e-mail is refused with two addresses, without
// an @ or with a line break; a member number of nine characters exceeds the limit of 8.
INSTANTIATE_TEST_SUITE_P(
    Table, MemberChecks,
    ::testing::Values(
        CheckCase{"complete", [](MemberEntry&) {}, std::nullopt},
        CheckCase{"missing_first_name", [](MemberEntry& e) { e.fname = QStringLiteral("   "); }, MemberBox::FirstName,
                  "First Name"},
        CheckCase{"missing_last_name", [](MemberEntry& e) { e.lname.clear(); }, MemberBox::LastName, "Last Name"},
        CheckCase{"missing_gender", [](MemberEntry& e) { e.gender.clear(); }, MemberBox::Gender,
                  "Must supply gender!"},
        CheckCase{"index_45_0", [](MemberEntry& e) { e.index = QStringLiteral("45.0"); }, std::nullopt},
        CheckCase{"index_minus_9_0", [](MemberEntry& e) { e.index = QStringLiteral("-9.0"); }, std::nullopt},
        CheckCase{"index_45_1", [](MemberEntry& e) { e.index = QStringLiteral("45.1"); }, MemberBox::Index,
                  "-9.0 to 45.0"},
        CheckCase{"index_minus_9_1", [](MemberEntry& e) { e.index = QStringLiteral("-9.1"); }, MemberBox::Index,
                  "-9.0 to 45.0"},
        CheckCase{"index_not_a_number", [](MemberEntry& e) { e.index = QStringLiteral("1x"); }, MemberBox::Index,
                  "-9.0 to 45.0"},
        CheckCase{"email_plain", [](MemberEntry& e) { e.email = QStringLiteral("ann.baker@example.org"); },
                  std::nullopt},
        CheckCase{"email_two_addresses", [](MemberEntry& e) { e.email = QStringLiteral("a@x.org;b@y.org"); },
                  MemberBox::Email, "a@x.org;b@y.org"},
        CheckCase{"email_without_at", [](MemberEntry& e) { e.email = QStringLiteral("ann.example.org"); },
                  MemberBox::Email, "ann.example.org"},
        CheckCase{"email_header_break", [](MemberEntry& e) { e.email = QStringLiteral("a@x.org\r\nBcc: c@z.org"); },
                  MemberBox::Email, "not acceptable"},
        CheckCase{"member_number_too_long", [](MemberEntry& e) { e.member = QStringLiteral("123456789"); },
                  MemberBox::MemberNo, "8 characters"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The names are trimmed before PNAME is built as last, first; an empty member number takes the ID
// passed in, 17, as text; and 12.34 is kept to one decimal, 12.3, compared exactly with the double
// 12.3 and formatted back as 12.3.
TEST(MemberRow, NamesAreStoredTrimmedAndAnEmptyMemberNumberBecomesTheId)
{
    MemberEntry entry = valid();
    entry.fname = QStringLiteral("  Ann ");
    entry.lname = QStringLiteral(" Baker  ");
    entry.index = QStringLiteral("12.34");
    const Member member = memberFromEntry(entry, 17);
    EXPECT_EQ(member.pname, QStringLiteral("Baker, Ann"));
    EXPECT_EQ(member.fname, QStringLiteral("Ann"));
    EXPECT_EQ(member.member, QStringLiteral("17"));
    EXPECT_EQ(member.hdcp, 12.3);
    EXPECT_EQ(formatIndex(member.hdcp), QStringLiteral("12.3"));
}

// A Women or Men view forces its gender whatever was chosen last; only the All view takes the last
// choice, and with none it falls back to M.
TEST(MemberRow, ANewMemberTakesTheViewsGenderElseTheOneLastChosen)
{
    EXPECT_EQ(newMemberGender(MemberView::Women, QStringLiteral("M")), QStringLiteral("F"));
    EXPECT_EQ(newMemberGender(MemberView::Men, QStringLiteral("F")), QStringLiteral("M"));
    EXPECT_EQ(newMemberGender(MemberView::All, QStringLiteral("F")), QStringLiteral("F"));
    EXPECT_EQ(newMemberGender(MemberView::All, QString()), QStringLiteral("M"));
}

// From the cases: the Enter chain runs First Name, Last Name, then the ticked boxes among Index,
// Member No and Hcp Sys No, where the first tick shows Index and the second Member No; while
// adding, leaving the last shown box of the path sets saveAndAdd and returns to First Name, while
// outside adding the same step only goes round.
TEST(FastEntry, EnterFollowsTheChainAndTabThePanelEachAddingWhenItLeavesItsLastShownBox)
{
    const OptionTicks all;
    const OptionTicks onlyIndex{true, false, false};
    const OptionTicks onlyMemberNo{false, true, false};
    const OptionTicks none{false, false, false};
    const EntryKey enter = EntryKey::Enter;
    const EntryKey tab = EntryKey::Tab;
    // Each row gives the box left, the ticks, whether a new member is being added, the key, and
    // the step leaveEntryBox must return.
    const struct
    {
        MemberBox left;
        OptionTicks ticks;
        bool adding;
        EntryKey key;
        FastEntryStep step;
    } cases[] = {
        {MemberBox::LastName, all, true, enter, {false, MemberBox::Index}},
        {MemberBox::MemberNo, all, true, enter, {false, MemberBox::HcpSysNo}},
        {MemberBox::HcpSysNo, all, true, enter, {true, MemberBox::FirstName}}, // the chain ends before the phone
        {MemberBox::Index, onlyIndex, true, enter, {true, MemberBox::FirstName}},
        {MemberBox::LastName, onlyMemberNo, true, enter, {false, MemberBox::MemberNo}},
        {MemberBox::MemberNo, onlyMemberNo, true, enter, {true, MemberBox::FirstName}},
        {MemberBox::LastName, none, true, enter, {true, MemberBox::FirstName}},
        {MemberBox::LastName, none, false, enter, {false, MemberBox::FirstName}}, // outside adding it goes round
        {MemberBox::CellPhone, all, true, enter, {false, MemberBox::Email}},      // outside the chain Enter is Tab
        {MemberBox::Email, all, true, enter, {true, MemberBox::FirstName}},
        {MemberBox::HcpSysNo, all, true, tab, {false, MemberBox::CellPhone}},
        {MemberBox::Index, onlyIndex, true, tab, {false, MemberBox::CellPhone}},
        {MemberBox::LastName, none, true, tab, {false, MemberBox::CellPhone}},
        {MemberBox::CellPhone, none, true, tab, {false, MemberBox::Email}},
        {MemberBox::Email, none, true, tab, {true, MemberBox::FirstName}},
        {MemberBox::Email, all, false, tab, {false, MemberBox::FirstName}},
    };
    for (const auto& c : cases) {
        const FastEntryStep step = leaveEntryBox(c.left, c.ticks, c.adding, c.key);
        // The box is printed as its number and the key by name, so a failing row can be found in
        // the table.
        EXPECT_EQ(step.saveAndAdd, c.step.saveAndAdd) << int(c.left) << (c.key == enter ? " Enter" : " Tab");
        EXPECT_EQ(step.next, c.step.next) << int(c.left) << (c.key == enter ? " Enter" : " Tab");
    }
}

// Typed in a box or read from a handicap file alike.
TEST(MemberRow, APlusHandicapIsKeptAsANegativeIndex)
{
    // A leading plus is a plus handicap and is stored negated; spaces around it are ignored; an
    // empty text is accepted with no value; +9.1 fails because it would be -9.1, below the range;
    // a lone sign, two signs or a non-number fail.
    struct Case
    {
        const char* text;
        IndexEntry read;
    };
    const Case cases[] = {
        {"+1.2", {true, -1.2}}, {" +9.0 ", {true, -9.0}}, {"+0", {true, 0.0}}, {"-2.0", {true, -2.0}},
        {"1.2", {true, 1.2}},   {"", {true, {}}},         {"+9.1", {false, {}}}, {"+", {false, {}}},
        {"+-1", {false, {}}},   {"++1", {false, {}}},     {"+x", {false, {}}},
    };
    for (const Case& c : cases) {
        const IndexEntry read = parseIndex(QString::fromLatin1(c.text));
        EXPECT_EQ(read.ok, c.read.ok) << c.text;
        EXPECT_EQ(read.value, c.read.value) << c.text;
    }
}

// The match ignores case and returns the first row whose name starts with the text, so bak finds
// Baker, Ann at 1 before Baker, Tom; no match and an empty text both give no row.
TEST(MemberList, SearchFindsTheFirstNameBeginningWithTheTextInAnyCase)
{
    const QStringList names = {QStringLiteral("Adams, Jo"), QStringLiteral("Baker, Ann"),
                               QStringLiteral("Baker, Tom"), QStringLiteral("Carter, Al")};
    EXPECT_EQ(firstNameWithPrefix(names, QStringLiteral("bak")), 1);
    EXPECT_EQ(firstNameWithPrefix(names, QStringLiteral("CARTER, a")), 3);
    EXPECT_FALSE(firstNameWithPrefix(names, QStringLiteral("Z")));
    EXPECT_FALSE(firstNameWithPrefix(names, QString()));
}

// idAfterDelete picks the ID of the row after the deleted one, or the deleted row's own ID when it
// is last; rowOfIdOrLast then finds that ID in the reloaded list, falls back to its last row, and
// gives -1 for an empty list.
TEST(MemberList, AfterADeleteTheGridGoesToTheNextRowOrTheNewLastRow)
{
    const std::vector<int> before = {4, 9, 2};
    EXPECT_EQ(idAfterDelete(before, 0), 9);
    EXPECT_EQ(idAfterDelete(before, 2), 2) << "the last row notes itself";
    const std::vector<int> after = {4, 9};
    EXPECT_EQ(rowOfIdOrLast(after, 9), 1);
    EXPECT_EQ(rowOfIdOrLast(after, 2), 1) << "the deleted last row: the new last row";
    EXPECT_EQ(rowOfIdOrLast({}, 2), -1);
}

} // namespace
} // namespace pinvale
