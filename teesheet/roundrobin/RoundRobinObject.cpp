/*
 * Works out a round-robin schedule for the tee sheet's teams and answers lookups on it. Fixed
 * tables for 6, 8 and 10 teams per group give each round's pairs. CalcRR cuts the team list set by
 * changetree into groups of T, walks every round's pairs and drops matches that have a missing
 * team. It gives each match a start label and time from BuildRRSlots, which rebuilds the tee-time
 * or shotgun labels for every round. The lookups then search the stored matches one by one and
 * format names through Fixname and getcapt; changetree clears the matches, so CalcRR must run
 * after it before any lookup finds one.
 */
#include "teesheet/roundrobin/RoundRobinObject.h"

#include "core/util/NameFormat.h"
#include "core/util/TimeOfDay.h"
#include "teesheet/PairingTree.h"

#include <algorithm>
#include <array>

namespace pinvale::teesheet {
namespace {

using Row = std::vector<std::pair<int, int>>;
using Table = std::vector<Row>;

// Each table has T − 1 rows of T / 2 pairs: 5 × 3 for six teams, 7 × 4 for eight and 9 × 5 for
// ten.
const Table kSix = {
    {{0, 1}, {2, 3}, {4, 5}}, {{1, 4}, {3, 5}, {0, 2}}, {{2, 5}, {0, 4}, {1, 3}},
    {{1, 5}, {2, 4}, {0, 3}}, {{3, 4}, {0, 5}, {1, 2}},
};
const Table kEight = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {{5, 7}, {3, 6}, {0, 2}, {1, 4}}, {{2, 5}, {4, 7}, {1, 6}, {0, 3}},
    {{0, 4}, {1, 5}, {3, 7}, {2, 6}}, {{2, 7}, {1, 3}, {4, 6}, {0, 5}}, {{3, 5}, {2, 4}, {0, 6}, {1, 7}},
    {{5, 6}, {0, 7}, {1, 2}, {3, 4}},
};
const Table kTen = {
    {{0, 1}, {2, 3}, {4, 7}, {5, 9}, {6, 8}}, {{7, 8}, {3, 5}, {6, 9}, {1, 2}, {4, 0}},
    {{4, 8}, {6, 0}, {1, 3}, {5, 7}, {2, 9}}, {{5, 6}, {2, 8}, {3, 9}, {1, 4}, {7, 0}},
    {{3, 7}, {2, 6}, {1, 5}, {4, 9}, {8, 0}}, {{2, 7}, {1, 6}, {8, 9}, {3, 0}, {4, 5}},
    {{9, 0}, {2, 5}, {3, 8}, {4, 6}, {1, 7}}, {{1, 8}, {2, 4}, {5, 0}, {3, 6}, {7, 9}},
    {{3, 4}, {2, 0}, {6, 7}, {1, 9}, {5, 8}},
};

// Any value that servedTeamsPerGroup does not serve falls to the eight-team table.
const Table& tableOf(int teamsPerGroup)
{
    switch (servedTeamsPerGroup(teamsPerGroup)) {
    case 6:
        return kSix;
    case 10:
        return kTen;
    default:
        return kEight;
    }
}

} // namespace

int servedTeamsPerGroup(int teamsPerGroup)
{
    return teamsPerGroup == 6 || teamsPerGroup == 10 ? teamsPerGroup : 8;
}

const std::vector<std::pair<int, int>>& pairingRow(int teamsPerGroup, int round)
{
    static const Row kNone;
    const Table& table = tableOf(teamsPerGroup);
    // A round outside the table returns a static empty row, so the reference stays valid.
    return round >= 0 && round < int(table.size()) ? table[std::size_t(round)] : kNone;
}

std::vector<RRTeam> roundRobinTeams(const PairingTree& tree)
{
    std::vector<RRTeam> teams;
    for (const PairingTeam& node : tree.teams()) {
        // position is the index in the returned list, which is tree order.
        RRTeam team{.team_no = node.record.team_no, .name = node.record.name, .position = int(teams.size())};
        for (const TTObj& member : node.members)
            team.members << member.name;
        teams.push_back(std::move(team));
    }
    return teams;
}

RRSlotLists BuildRRSlots(int round, const TeeTimeSetup& setup, const SlotRules& rules)
{
    const bool twoWaves = setup.groups[1].used;
    RRSlotLists lists{.start1 = setup.groups[0].firstTime, .start2 = setup.groups[1].firstTime};
    if (!setup.shotgun) {
        // Tee times: both waves walk group 1's interval pair from their own first time.
        StartGroupSetup wave = setup.groups[0];
        // Wave 2 reuses group 1's setup with only the first time replaced, so both waves share the
        // same intervals.
        lists.wave1 = teeTimeLabels(wave);
        wave.firstTime = lists.start2;
        lists.wave2 = teeTimeLabels(wave);
        return lists;
    }
    // Shotgun: every hole from letter A, hole numbers never starred, each wave on its rotated start hole.
    TeeTimeSetup wave = setup;
    wave.startingTee = 0;
    // On odd rounds without custom holes, the even grid also serves as the odd grid.
    if (round % 2 == 1 && !rules.customHoles)
        wave.oddGrid = setup.evenGrid;
    SlotRules walk = rules;
    walk.rrRound = 0;
    walk.backNineStars = false;
    walk.nineSideBox = false;
    walk.roundRobin = true;
    const int h0 = setup.groups[0].startHole;
    const int tpg = servedTeamsPerGroup(rules.teamsPerGroup);
    // RRStartHole gives each wave's start hole for this round from group 1's start hole.
    wave.groups[0].startHole = RRStartHole(1, round, tpg, twoWaves, h0);
    lists.wave1 = shotgunLabels(wave, walk, 1);
    // The second wave is only built when group 2 is in use, and otherwise stays empty.
    if (twoWaves) {
        wave.groups[0].startHole = RRStartHole(2, round, tpg, true, h0);
        lists.wave2 = shotgunLabels(wave, walk, 1);
        // The wave that starts on group 1's side of the course (1 or 10) fills the first list.
        if (h0 >= 10)
            std::swap(lists.wave1, lists.wave2);
    }
    return lists;
}

QString Fixname(const QString& name)
{
    QString fixed = name.trimmed();
    const qsizetype comma = NameComma(fixed);
    // Only one blank right after the first comma is removed: "Smith,  John" keeps one blank.
    if (comma >= 0 && comma + 1 < fixed.size() && fixed[comma + 1] == QLatin1Char(' '))
        fixed.remove(comma + 1, 1);
    return fixed;
}

QString get_team1(const RRTeam& team)
{
    QString text = Fixname(team.name);
    for (const QString& member : team.members)
        text += QLatin1Char('-') + Fixname(member);
    return text;
}

QString getcapt(const RRTeam& team, bool captonly)
{
    return (captonly ? Fixname(team.name) : get_team1(team)).trimmed();
}

QString sixWide(const QString& text)
{
    // A positive field width right-aligns, so "ab" reads "    ab", and left(6) cuts longer text.
    return QStringLiteral("%1").arg(text.left(6), 6);
}

void TRoundRobinObject::changetree(std::vector<RRTeam> teams)
{
    // Counts and matches are cleared, so every lookup comes back empty until CalcRR runs again.
    FTeamsPerGroup = FPPG = FNumberOfRounds = FGroups = 0;
    m_matches.clear();
    m_teams = std::move(teams);
}

void TRoundRobinObject::CalcRR(int teamsPerGroup, const TeeTimeSetup& setup, const SlotRules& rules)
{
    const int t = servedTeamsPerGroup(teamsPerGroup);
    FTeamsPerGroup = t;
    FNumberOfRounds = t - 2;
    FPPG = t / 2;
    const int n = int(m_teams.size());
    // The number of groups is T-sized blocks rounded up: 14 teams with T = 8 give 1 + 1 = 2, and
    // no teams give 0.
    FGroups = n == 0 ? 0 : n < t ? 1 : n / t + (n % t ? 1 : 0);
    m_matches.clear();
    const bool twoWaves = setup.groups[1].used;
    // Rounds run 0 to T − 2, that is T − 1 rounds.
    for (int r = 0; r <= FNumberOfRounds; ++r) {
        const RRSlotLists lists = BuildRRSlots(r, setup, rules);
        const QStringList* labels = &lists.wave1;
        StartGroupSetup waveGroup = setup.groups[0];
        // p is the 1-up slot within the current wave and k the number of teams placed this round;
        // both restart every round.
        int p = 0, k = 0;
        bool switched = false;
        for (int g = 1; g <= FGroups; ++g)
            for (int j = 0; j < FPPG; ++j) {
                const auto [x, y] = pairingRow(t, r)[std::size_t(j)];
                const int node1 = x + t * (g - 1), node2 = y + t * (g - 1);
                // Example: with 14 teams and T = 8, group 2 covers positions 8 to 15, so pair
                // (6,7) gives 14 and 15, past the list, and takes no slot.
                if (node1 >= n || node2 >= n)
                    continue; // a missing team: its opponent has a bye and the match takes no slot
                k += 2;
                ++p;
                // Once the teams placed pass group 1's team capacity, the round switches to wave 2
                // for good and restarts its slots at 1.
                if (twoWaves && !switched && setup.groups[0].teams < k) {
                    switched = true;
                    labels = &lists.wave2;
                    waveGroup.firstTime = lists.start2;
                    p = 1;
                }
                // When the labels run out, the match gets an empty label.
                const QString label = p <= labels->size() ? (*labels)[p - 1] : QString();
                RRMatch match{.group = g, .round = r, .teamSet = j, .team1 = x, .team2 = y, .node1 = node1,
                              .node2 = node2};
                if (setup.shotgun) {
                    match.start = lists.start2;
                    // With custom holes the slot label is kept as the time text and the hole stays
                    // empty; otherwise the label is the hole.
                    if (rules.customHoles) {
                        match.time = label;
                    } else {
                        match.hole = label;
                        match.time = timeOfDayText(lists.start2);
                    }
                } else {
                    match.time = label;
                    // Tee times take the slot's time from the current wave's group setup and slot
                    // number.
                    match.start = teeTimeOfSlot(waveGroup, p);
                }
                m_matches.push_back(std::move(match));
            }
    }
}

int TRoundRobinObject::teamsInGroup(int group) const
{
    if (group < 1 || group > FGroups)
        return 0;
    // Example: 14 teams with T = 8 give group 2 min(8, 14 − 8) = 6 teams.
    return std::min(FTeamsPerGroup, int(m_teams.size()) - FTeamsPerGroup * (group - 1));
}

const RRMatch* TRoundRobinObject::match(int group, int round, int teamSet) const
{
    // Lookups scan the whole list and return the first hit.
    for (const RRMatch& m : m_matches)
        if (m.group == group && m.round == round && m.teamSet == teamSet)
            return &m;
    return nullptr;
}

const RRMatch* TRoundRobinObject::matchOf(int group, int round, int team) const
{
    for (const RRMatch& m : m_matches)
        if (m.group == group && m.round == round && (m.team1 == team || m.team2 == team))
            return &m;
    return nullptr;
}

QString TRoundRobinObject::matchLine(const RRMatch& m) const
{
    // node1 and node2 index m_teams directly, so they are only valid for the team list CalcRR last
    // ran on.
    return sixWide(m.hole) + QStringLiteral("  ") + getcapt(m_teams[std::size_t(m.node1)], captonly)
           + QStringLiteral(" VS ") + getcapt(m_teams[std::size_t(m.node2)], captonly);
}

QString TRoundRobinObject::findteamset(int group, int round, int teamSet) const
{
    const RRMatch* m = match(group, round, teamSet);
    return m ? matchLine(*m) : QString();
}

QString TRoundRobinObject::teams(int group, int round, int team1, int team2) const
{
    // The two teams match in either order.
    for (const RRMatch& m : m_matches)
        if (m.group == group && m.round == round
            && ((m.team1 == team1 && m.team2 == team2) || (m.team1 == team2 && m.team2 == team1)))
            return matchLine(m);
    return {};
}

QString TRoundRobinObject::findteam(int group, int team) const
{
    if (team < 0 || team >= teamsInGroup(group))
        return {};
    // The team's list position is its group's offset (T per earlier group) plus its index within
    // the group.
    return getcapt(m_teams[std::size_t(FTeamsPerGroup * (group - 1) + team)], captonly);
}

QString TRoundRobinObject::findteamtoplay(int group, int round, int team) const
{
    const RRMatch* m = matchOf(group, round, team);
    if (!m)
        return {};
    // The opponent is whichever side the team is not.
    const int other = m->team1 == team ? m->node2 : m->node1;
    return sixWide(m->hole) + QStringLiteral("  ") + getcapt(m_teams[std::size_t(other)], captonly);
}

std::vector<int> TRoundRobinObject::roundOrder(int round) const
{
    std::vector<int> order;
    std::vector<bool> plays(m_teams.size(), false);
    for (const RRMatch& m : m_matches)
        if (m.round == round) {
            order.push_back(m.node1);
            order.push_back(m.node2);
            plays[std::size_t(m.node1)] = plays[std::size_t(m.node2)] = true;
        }
    // Teams without a match this round, including those whose opponent is missing, follow in list
    // order.
    for (std::size_t t = 0; t < m_teams.size(); ++t)
        if (!plays[t])
            order.push_back(int(t));
    return order;
}

AppliedSlot TRoundRobinObject::slotOf(int round, int teamNo, bool shotgun) const
{
    // teamNo is compared with team_no, not with list position; the round's first match holding it
    // gives the slot.
    for (const RRMatch& m : m_matches)
        if (m.round == round
            && (m_teams[std::size_t(m.node1)].team_no == teamNo || m_teams[std::size_t(m.node2)].team_no == teamNo))
            return {shotgun ? m.hole : QString(), m.start};
    return {};
}

} // namespace pinvale::teesheet
