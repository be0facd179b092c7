/*
 * Tests the skins page rows that skinsRows draws from results::calculateSkins. FakeHoles answers
 * calculateSkins from maps filled by each test: won holes keyed by course group and hole, team
 * members by team number, and a mixed-teams flag. oneRound asks for gross skins in round 1 only,
 * with a given purse. The checks cover the heading count and the value per skin with junk in the
 * pool, rounds without skins, rounds split by course group, team member name lines, and long names
 * that get cut.
 */
#include "output/board/SkinsPage.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::board {
namespace {

using pinvale::SkinFamily;
using pinvale::SkinHole;
using results::SkinsRequest;

// Skins won per (course group, hole); groupFrom 1 with groupTo 5 is the whole field.
class FakeHoles : public results::SkinHoleSource
{
public:
    // Key (group, hole). Group 0 holds the holes won across the whole field.
    std::map<std::pair<int, int>, SkinHole> won;
    std::map<int, std::vector<results::TeamMember>> teams;
    bool mixed = false;

    std::optional<SkinHole> hole(SkinFamily, int, const SkinField& field, int hole, QString*) override
    {
        // A field limited to one group looks up that group's key; any wider field looks up group
        // 0.
        const auto found = won.find({field.groupFrom == field.groupTo ? field.groupFrom : 0, hole});
        // A hole nobody won comes back as an empty SkinHole, not as nullopt, so calculateSkins
        // treats it as a hole without a skin and does not fail.
        return found == won.end() ? SkinHole{} : found->second;
    }
    std::optional<std::vector<results::TeamMember>> teamMembers(int, int team, QString*) override
    {
        // operator[] inserts an empty list for an unknown team, so such a team comes back with no
        // members.
        return teams[team];
    }
    std::optional<bool> mixedTeams(int, int, QString*) override { return mixed; }

    // The score goes into the third column of the hole's line, as the Bob Baker row shows with "
    // 2".
    void win(int group, int hole, int id, const QString& name, int score = 3)
    {
        won[{group, hole}] = SkinHole{true, score, name, id, 1};
    }
};

// The purse is in whole units: 100 becomes 10000 cents shared over the skins.
SkinsRequest oneRound(int purse)
{
    SkinsRequest request;
    request.settings.gross = true;
    request.settings.rounds[0] = true;
    request.settings.grossPurse[0] = purse;
    return request;
}

TEST(SkinsPage, JunkInTheGrossPoolDividesThePurseButTheHeadingCountsHoleSkins)
{
    FakeHoles holes;
    holes.win(0, 3, 11, QStringLiteral("Ann Able"));
    holes.win(0, 7, 12, QStringLiteral("Bob Baker"), 2);
    holes.win(0, 12, 11, QStringLiteral("Ann Able"));
    SkinsRequest request = oneRound(100);
    // Three hole skins plus 2 junk make 5 shares: 10000 cents / 5 = 20.00 each, while the heading
    // still counts 3.
    request.grossJunk[0] = 2;
    const results::SkinsResult result = results::calculateSkins(request, holes);
    const std::vector<BoardRow> rows = skinsRows(result, {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].texts, (std::array<QString, 3>{"Rnd 1 ", " GROSS Skins = 3", " 20.00"}));
    EXPECT_EQ(rows[2].texts, (std::array<QString, 3>{"  #7   ", "  Bob Baker", "   2"}));
    EXPECT_EQ(skinPotValue(result.tree.front()), Fraction(10000, 5));
}

TEST(SkinsPage, ARoundWithoutSkinsSaysNone)
{
    FakeHoles holes;
    // With no skins won, the round shows only its heading and one "None" row.
    const std::vector<BoardRow> rows = skinsRows(results::calculateSkins(oneRound(100), holes), {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].texts[1], QStringLiteral("  None"));
}

TEST(SkinsPage, ASplitRoundShowsEachGroupWithItsOwnValue)
{
    FakeHoles holes;
    holes.win(2, 5, 11, QStringLiteral("Ann Able"));
    holes.win(2, 9, 12, QStringLiteral("Bob Baker"));
    SkinsRequest request = oneRound(0);
    // Two course groups, each with its own purse (40 and 50). The heading row carries no count or
    // value. Group 1 won nothing, so its row shows only the course name; group 2 won 2 skins, so
    // 50.00 / 2 = 25.00.
    request.courseGroups = 2;
    request.settings.groups = {true, true, false, false};
    request.settings.groupGrossPurse[0][0] = 40;
    request.settings.groupGrossPurse[1][0] = 50;
    request.courseText = [](int, int group) { return QStringLiteral("Course %1").arg(group); };
    const std::vector<BoardRow> rows = skinsRows(results::calculateSkins(request, holes), {});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].texts, (std::array<QString, 3>{"Rnd 1 ", " GROSS Skins", ""}));
    EXPECT_EQ(rows[1].texts, (std::array<QString, 3>{"", "Course 1", ""}));
    EXPECT_EQ(rows[2].texts, (std::array<QString, 3>{"", "Course 2 = 2", " 25.00"}));
}

TEST(SkinsPage, TeamSkinsNameTheMembersOverThreeLinesAndAMixedSplitRoundPaysNone)
{
    FakeHoles holes;
    holes.win(0, 4, 7, QStringLiteral("Ann Able"));
    // Five members for team 7 give lines of two, two and one names, each shortened to an initial
    // and the last name.
    for (int k = 1; k <= 5; ++k)
        holes.teams[7].push_back({k, QStringLiteral("First%1 Last%1").arg(k)});
    SkinsRequest request = oneRound(60);
    request.team = true;
    request.gameName = QStringLiteral("Scramble");
    const results::SkinsResult result = results::calculateSkins(request, holes);
    const std::vector<BoardRow> rows = skinsRows(result, {true, QStringLiteral("Scramble"), false});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].texts[1], QStringLiteral(" Scramble = 1"));
    EXPECT_EQ(rows[1].texts[1], QStringLiteral("  F.Last1, F.Last2"));
    EXPECT_EQ(rows[2].texts[1], QStringLiteral(" F.Last3, F.Last4"));
    EXPECT_EQ(rows[3].texts[1], QStringLiteral(" F.Last5"));
    // 60.00 for one skin, split over the five members, gives 1200 cents each.
    EXPECT_EQ(result.winnings.front().cents, 1200); // 60.00 over five members

    request.courseGroups = 2;
    request.settings.groups = {true, true, false, false};
    // Mixed teams in a round split by course groups pay nothing: only a single "None" row remains.
    holes.mixed = true;
    const std::vector<BoardRow> mixed = skinsRows(results::calculateSkins(request, holes), {true, "Scramble", false});
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].texts[1], QStringLiteral("  None"));
}

TEST(SkinsPage, OneMemberByFullNameAndLongNamesCut)
{
    // A single member keeps the full name, and two empty lines fill the three slots.
    EXPECT_EQ(teamMemberLines({QStringLiteral("Ann Able")}), (QStringList{"Ann Able", "", ""}));
    FakeHoles holes;
    const QString longName = QStringLiteral("Maximilian Alexander Bartholomew Smithfield"); // 43 characters
    ASSERT_EQ(longName.size(), 43);
    holes.win(0, 1, 11, longName);
    const std::vector<BoardRow> rows = skinsRows(results::calculateSkins(oneRound(10), holes), {});
    // After the two-blank indent, only the first 42 of the 43 characters are shown.
    EXPECT_EQ(rows[1].texts[1], QStringLiteral("  ") + longName.left(42));
}

} // namespace
} // namespace pinvale::board
