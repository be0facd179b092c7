/*
 * Exercises TRoundRobinObject: changetree loads a field of teams, and CalcRR groups them and
 * builds olist, matches carrying round, group, both tree positions, hole label and time.
 * roundOrder gives the tree order that applying a round produces. The find… lookups format team
 * and match text for printing. BuildRRSlots supplies each round's start labels for both waves,
 * from the shotgun grids or from tee-time intervals. The helpers build a numbered field and a
 * two-wave shotgun so each test sets only its own numbers.
 */
#include "teesheet/roundrobin/RoundRobinObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace pinvale::teesheet {
namespace {

// Team t gets team number 100 + t, captain "Cap{t+1}, A", one mate and tree position t, so adding
// 100 to a position gives its team number.
std::vector<RRTeam> fieldOf(int n)
{
    std::vector<RRTeam> teams;
    for (int t = 0; t < n; ++t)
        teams.push_back({.team_no = 100 + t,
                         .name = QStringLiteral("Cap%1, A").arg(t + 1),
                         .members = {QStringLiteral("Mate%1, B").arg(t + 1)},
                         .position = t});
    return teams;
}

// A round-robin shotgun in two waves on holes 1 and 10, two groups starting on every hole.
TeeTimeSetup twoWaveShotgun(int firstWaveTeams)
{
    // Odd rounds read the odd grid, two letters per hole here, and even rounds the one-letter even
    // grid, so rounds 1 and 2 get different labels.
    TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = true;
    setup.groups[0].startHole = 1;
    setup.groups[1].startHole = 10;
    setup.groups[1].used = true;
    setup.groups[0].teams = firstWaveTeams;
    setup.oddGrid.fill(SlotAB);
    setup.evenGrid.fill(SlotA);
    return setup;
}

SlotRules rrRules(int teamsPerGroup, bool customHoles = false)
{
    return {.roundRobin = true, .teamsPerGroup = teamsPerGroup, .customHoles = customHoles};
}

TRoundRobinObject schedule(int n, int teamsPerGroup, const TeeTimeSetup& setup = twoWaveShotgun(8),
                           bool customHoles = false)
{
    // changetree has to run before CalcRR, which schedules the field already loaded.
    TRoundRobinObject rr;
    rr.changetree(fieldOf(n));
    rr.CalcRR(teamsPerGroup, setup, rrRules(teamsPerGroup, customHoles));
    return rr;
}

// Tree positions counted from 1, as the worked examples count them.
std::vector<int> fromOne(std::vector<int> positions)
{
    for (int& p : positions)
        ++p;
    return positions;
}

TEST(RoundRobinEngine, TwelveTeamsInGroupsOfSixPairTheTreeTeams)
{
    const TRoundRobinObject rr = schedule(12, 6);
    EXPECT_EQ(rr.FGroups, 2);
    EXPECT_EQ(rr.FPPG, 3);
    EXPECT_EQ(rr.FNumberOfRounds, 4);
    // Round 1 leaves the tree as it stands, so its order is the identity.
    EXPECT_EQ(fromOne(rr.roundOrder(0)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Applying round 2: tee orders 0, 1 to teams 2 and 5, then 2, 3 to teams 4 and 6, and so on.
    EXPECT_EQ(fromOne(rr.roundOrder(1)), (std::vector<int>{2, 5, 4, 6, 1, 3, 8, 11, 10, 12, 7, 9}));
}

TEST(RoundRobinEngine, ApplyingTakesTheSameOrdersAsTheTeamNumberTable)
{
    // Whole groups: the matches of round a are entries G·(a−1)·T/2 … G·a·T/2 − 1 of the team-number table.
    for (int t : {6, 8, 10}) {
        const TRoundRobinObject rr = schedule(3 * t, t);
        std::vector<int> table;
        for (const RRMatch& m : rr.olist()) {
            table.push_back(m.node1);
            table.push_back(m.node2);
        }
        // With 3T teams there are three full groups, so each round has G·T/2 matches, G·T table
        // entries: 18 for T 6.
        const int perRound = rr.FGroups * (t / 2) * 2;
        for (int a = 1; a <= t - 1; ++a)
            EXPECT_EQ(rr.roundOrder(a - 1), std::vector<int>(table.begin() + (a - 1) * perRound,
                                                              table.begin() + a * perRound))
                << "T " << t << " round " << a;
    }
}

TEST(RoundRobinEngine, LookupsNameTheTeamsAndTheirSlots)
{
    TRoundRobinObject rr = schedule(6, 6);
    // Round 2 (index 1) pairs 1-4: team 4 plays as team 2 and sees team 1, behind the six-wide start label.
    const RRMatch& first = rr.olist()[3];
    ASSERT_EQ(first.round, 1);
    EXPECT_EQ(rr.findteamtoplay(1, 1, 4), sixWide(first.hole) + "  Cap2,A-Mate2,B");
    EXPECT_EQ(rr.findteamtoplay(1, 0, 1), "   1-A  Cap1,A-Mate1,B");
    // A match line is the six-wide start label, two blanks, then both teams joined by VS; the
    // first argument is the group, so group 2 of six teams is empty below.
    EXPECT_EQ(rr.findteamset(1, 0, 0), "   1-A  Cap1,A-Mate1,B VS Cap2,A-Mate2,B");
    EXPECT_EQ(rr.teams(1, 0, 1, 0), rr.findteamset(1, 0, 0));
    EXPECT_EQ(rr.findteam(1, 5), "Cap6,A-Mate6,B");
    rr.captonly = true;
    EXPECT_EQ(rr.findteamset(1, 0, 0), "   1-A  Cap1,A VS Cap2,A");
    EXPECT_TRUE(rr.findteamset(2, 0, 0).isEmpty());
    // Position 6 is past group 1's six teams, so there is no name.
    EXPECT_TRUE(rr.findteam(1, 6).isEmpty());
}

TEST(RoundRobinEngine, NamesDropOnlyTheBlankAfterTheCommaBeforeTheFirstName)
{
    // Worked: in "Evans, Jr., William" only the blank before William goes and the one after Evans
    // stays; outer blanks are trimmed.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Smith, John", "Smith,John"}, {"Smith,John", "Smith,John"}, {"  Ann Lee ", "Ann Lee"},
        {"Evans, Jr., William", "Evans, Jr.,William"}, {"Smith,", "Smith,"}, {"", ""},
    };
    for (const auto& [name, fixed] : cases)
        EXPECT_EQ(Fixname(name), fixed) << name.toStdString();
    const RRTeam team{.name = "Smith, John", .members = {"Jones, Al"}};
    // The captain and each member, passed through Fixname, are joined by a hyphen; captains-only
    // keeps the captain alone.
    EXPECT_EQ(getcapt(team, false), "Smith,John-Jones,Al");
    EXPECT_EQ(getcapt(team, true), "Smith,John");
}

TEST(RoundRobinEngine, SixWideLabelsArePaddedAndCut)
{
    // Short labels are padded on the left to six characters and longer ones cut to their first
    // six.
    EXPECT_EQ(sixWide("1-A"), "   1-A");
    EXPECT_EQ(sixWide("12:30:45"), "12:30:");
    EXPECT_EQ(sixWide(""), "      ");
}

TEST(RoundRobinEngine, TeamsPerGroupOtherThanSixEightTenPlayAsEight)
{
    const TRoundRobinObject seven = schedule(14, 7);
    // A group size of 7 is raised to 8, so fourteen teams split 8 and 6 and the ninth team is
    // position 0 of group 2.
    EXPECT_EQ(seven.FTeamsPerGroup, 8);
    EXPECT_EQ(seven.FGroups, 2);
    // Groups of eight throughout: the ninth team opens the second group.
    EXPECT_EQ(seven.findteam(2, 0), "Cap9,A-Mate9,B");
    EXPECT_EQ(seven.teamsInGroup(2), 6);
}

TEST(RoundRobinEngine, SlotListsFollowTheWavesAndTheGrids)
{
    TeeTimeSetup setup = twoWaveShotgun(8);
    // Odd rounds on the odd grid (two letters), each wave on its own nine.
    RRSlotLists lists = BuildRRSlots(0, setup, rrRules(8));
    EXPECT_EQ(lists.wave1.mid(0, 4), (QStringList{"1-A", "1-B", "2-A", "2-B"}));
    EXPECT_EQ(lists.wave1.mid(16, 3), (QStringList{"9-A", "9-B", "1-A"}));
    EXPECT_EQ(lists.wave2.mid(0, 3), (QStringList{"10-A", "10-B", "11-A"}));
    // Round 2: the even grid (one letter), wave 1 rotated to the back nine, wave 2 to the front nine.
    lists = BuildRRSlots(1, setup, rrRules(8));
    EXPECT_EQ(lists.wave1.mid(0, 2), (QStringList{"10-A", "11-A"}));
    EXPECT_EQ(lists.wave2.mid(0, 2), (QStringList{"1-A", "2-A"}));
    // "Custom Hole assignments" keeps the odd grid.
    lists = BuildRRSlots(1, setup, rrRules(8, true));
    EXPECT_EQ(lists.wave1.mid(0, 2), (QStringList{"10-A", "10-B"}));
    // Group 1 starting on 10 exchanges the lists.
    setup.groups[0].startHole = 10;
    setup.groups[1].startHole = 1;
    lists = BuildRRSlots(0, setup, rrRules(8));
    EXPECT_EQ(lists.wave1.front(), "10-A");
    EXPECT_EQ(lists.wave2.front(), "1-A");
    // The starting tee letter and the back-nine stars do not reach the schedule's labels.
    setup.startingTee = 1;
    SlotRules starred = rrRules(8);
    starred.backNineStars = true;
    EXPECT_EQ(BuildRRSlots(0, setup, starred).wave1.front(), "10-A");
}

TEST(RoundRobinEngine, TeeTimeWavesUseGroupOnesIntervalsFromTheirOwnTimes)
{
    TeeTimeSetup setup;
    setup.groups[0] = {.startHole = 1, .firstTime = QTime(8, 0), .gap = 8, .addOn = 2, .teams = 4};
    setup.groups[1] = {.startHole = 10, .firstTime = QTime(9, 0), .gap = 15, .addOn = 0, .used = true};
    const RRSlotLists lists = BuildRRSlots(0, setup, rrRules(6));
    // Worked: 8:00, then the gap of 8 to 8:08, then the gap plus add-on, 10, to 8:18. Wave 2
    // starts at its own 9:00 but steps by group 1's intervals, not its own 15.
    EXPECT_EQ(lists.wave1.mid(0, 3), (QStringList{"8:00", "8:08", "8:18"}));
    EXPECT_EQ(lists.wave2.mid(0, 3), (QStringList{"9:00", "9:08", "9:18"}));
    // Four teams in wave 1: the third match of round 1 starts wave 2 at its first slot.
    TRoundRobinObject rr;
    rr.changetree(fieldOf(6));
    rr.CalcRR(6, setup, rrRules(6));
    EXPECT_EQ(rr.olist()[1].time, "8:08");
    EXPECT_EQ(rr.olist()[2].time, "9:00");
    EXPECT_EQ(rr.olist()[2].start, QTime(9, 0));
    // Tee-time matches carry the label in time and the clock value in start, with no hole.
    EXPECT_TRUE(rr.olist()[2].hole.isEmpty());
}

TEST(RoundRobinEngine, CustomHolesPutTheLabelIntoTheTime)
{
    const TRoundRobinObject rr = schedule(6, 6, twoWaveShotgun(6), true);
    EXPECT_TRUE(rr.olist()[0].hole.isEmpty());
    EXPECT_EQ(rr.olist()[0].time, "1-A");
}

TEST(RoundRobinEngine, AnEmptyTreeHasNoSchedule)
{
    const TRoundRobinObject rr = schedule(0, 8);
    // An empty field gives no groups, and each lookup returns empty.
    EXPECT_EQ(rr.FGroups, 0);
    EXPECT_TRUE(rr.olist().empty());
    EXPECT_TRUE(rr.roundOrder(0).empty());
    EXPECT_TRUE(rr.findteamset(1, 0, 0).isEmpty());
}

// Over T 6, 8, 10 and every field of 2 to 40 teams.
TEST(RoundRobinEngine, EverySchedulePairsEachGroupOnceAndGivesEveryTeamAnOrder)
{
    for (int t : {6, 8, 10})
        for (int n = 2; n <= 40; ++n) {
            SCOPED_TRACE(testing::Message() << "T " << t << ", " << n << " teams");
            // Wave 1 holds half the field rounded down to whole groups of T, but never fewer than
            // T: for T 6 and 40 teams, 40/2/6·6 = 18.
            const TRoundRobinObject rr = schedule(n, t, twoWaveShotgun(std::max(t, n / 2 / t * t)));
            // Positions 0 to T−1 form group 1, the next T group 2, and so on; the last group may
            // be short.
            auto groupOf = [&](int node) { return node / t + 1; };
            std::map<std::pair<int, int>, int> meetings;
            std::vector<int> byes(std::size_t(n), 0);
            for (int r = 0; r < t - 1; ++r) {
                const RRSlotLists lists = BuildRRSlots(r, twoWaveShotgun(std::max(t, n / 2 / t * t)), rrRules(t));
                std::multiset<int> playing;
                std::size_t matches = 0;
                for (const RRMatch& m : rr.olist()) {
                    if (m.round != r)
                        continue;
                    ++matches;
                    EXPECT_EQ(groupOf(m.node1), groupOf(m.node2));
                    EXPECT_EQ(groupOf(m.node1), m.group);
                    ++meetings[std::minmax(m.node1, m.node2)];
                    playing.insert(m.node1);
                    playing.insert(m.node2);
                    EXPECT_TRUE(lists.wave1.contains(m.hole) || lists.wave2.contains(m.hole)) << m.hole.toStdString();
                    // slotOf finds a team by team number, position + 100 here, and the second team
                    // of a match must get the match's own hole.
                    EXPECT_EQ(rr.slotOf(r, 100 + m.node2, true).hole, m.hole);
                }
                for (int node = 0; node < n; ++node) {
                    EXPECT_LE(playing.count(node), 1u);
                    // A team takes a bye in any round where no match holds it; appearing twice
                    // fails the check above.
                    byes[std::size_t(node)] += playing.count(node) == 0;
                }
                // Applying the round: its matches first, pair by pair, then the teams with a bye in tree order.
                const std::vector<int> order = rr.roundOrder(r);
                ASSERT_EQ(order.size(), std::size_t(n));
                EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), std::size_t(n));
                std::size_t k = 0;
                for (const RRMatch& m : rr.olist())
                    if (m.round == r) {
                        EXPECT_EQ(order[k], m.node1);
                        EXPECT_EQ(order[k + 1], m.node2);
                        k += 2;
                    }
                EXPECT_EQ(k, 2 * matches);
                EXPECT_TRUE(std::is_sorted(order.begin() + long(k), order.end()));
                // A bye team has no start slot, so its hole is empty.
                for (std::size_t b = k; b < order.size(); ++b)
                    EXPECT_TRUE(rr.slotOf(r, 100 + order[b], true).hole.isEmpty());
            }
            for (int a = 0; a < n; ++a) {
                const int m = rr.teamsInGroup(groupOf(a));
                // Over T−1 rounds, a group of m teams in T places gives each team T−m byes: none
                // in a full group, one when m is T−1.
                EXPECT_EQ(byes[std::size_t(a)], t - m) << "team " << a;
                // Teams meet exactly once inside their group and never across groups.
                for (int b = a + 1; b < n; ++b)
                    EXPECT_EQ((meetings[{a, b}]), groupOf(a) == groupOf(b) ? 1 : 0) << a << "-" << b;
            }
        }
}

} // namespace
} // namespace pinvale::teesheet
