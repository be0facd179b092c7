#pragma once

#include "teesheet/StartSlots.h"
#include "teesheet/TeeTimeSetup.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <utility>
#include <vector>

namespace pinvale::teesheet {

class PairingTree;

// A team of the pairing tree as the schedule sees it: values, no tree nodes.
struct RRTeam
{
    int team_no = 0;
    QString name{};        // the team node's name (its captain)
    QStringList members{}; // the further members' names
    int position = 0;      // position in the tree the schedule was worked out on
};
std::vector<RRTeam> roundRobinTeams(const PairingTree& tree);

// One match of the schedule (tgrec).
struct RRMatch
{
    int group = 1;   // 1 up
    int round = 0;   // 0 up
    int teamSet = 0; // the match within its group and round, 0 up
    int team1 = 0;   // team numbers within the group, 0 up
    int team2 = 0;
    QString hole{};  // start label (shotgun without custom holes)
    QString time{};  // start time or label text
    QTime start{};   // the slot's time of day (first time of the wave in a shotgun)
    int node1 = 0;   // positions of the two teams in the team list
    int node2 = 0;
};

// The teams per group the tables serve: 6, 8 or 10; any other value plays as 8.
int servedTeamsPerGroup(int teamsPerGroup);
// The pairs of round r (0 up) of the table of T: every two teams of a group meet once over T − 1 rounds.
const std::vector<std::pair<int, int>>& pairingRow(int teamsPerGroup, int round);

// The slot labels of both waves for round-robin round r (0 up), rebuilt for every round.
struct RRSlotLists
{
    QStringList wave1{}, wave2{};
    QTime start1{}, start2{}; // first times of the two waves
};
RRSlotLists BuildRRSlots(int round, const TeeTimeSetup& setup, const SlotRules& rules);

// Names as the schedule prints them: trimmed, the blank after the comma before the first name dropped ("Smith, John" reads
// "Smith,John"; "Smith,John" keeps its J).
QString Fixname(const QString& name);
QString get_team1(const RRTeam& team);
QString getcapt(const RRTeam& team, bool captonly);

// The round-robin schedule of the tee sheet's teams (TRoundRobinObject): groups of T teams in tree order, every
// team meeting every other team of its group once over T − 1 rounds. A group that is not whole leaves out the
// matches of its missing teams: their opponents have a bye that round.
class TRoundRobinObject
{
public:
    // changetree: the teams the schedule is worked out on, in tree order.
    void changetree(std::vector<RRTeam> teams);
    // CalcRR: every match of every round with its start slot.
    void CalcRR(int teamsPerGroup, const TeeTimeSetup& setup, const SlotRules& rules);

    int FTeamsPerGroup = 0;
    int FPPG = 0;            // matches per group per round
    int FNumberOfRounds = 0; // the last round index (T − 2)
    int FGroups = 0;
    bool captonly = false;   // "Captains Only": matches name the captains alone

    const std::vector<RRMatch>& olist() const { return m_matches; }
    const std::vector<RRTeam>& teams() const { return m_teams; }
    int roundCount() const { return FTeamsPerGroup > 0 ? FTeamsPerGroup - 1 : 0; }
    // Teams of group g (1 up): T, or fewer in a group that is not whole.
    int teamsInGroup(int group) const;

    // "%6.6s  %s VS %s" of the match; empty when none.
    QString findteamset(int group, int round, int teamSet) const;
    // The match of two teams in a round, in either order; empty when none.
    QString teams(int group, int round, int team1, int team2) const;
    // The team's name (getcapt); empty when the group has no such team.
    QString findteam(int group, int team) const;
    // "%6.6s  %s": the start label and the opponent of the team in that round; empty on a bye.
    QString findteamtoplay(int group, int round, int team) const;

    // The tee order of round r (0 up) as team positions: its matches pair by pair (team 1, team 2), group after
    // group, then the teams with a bye in tree order.
    std::vector<int> roundOrder(int round) const;
    // The slot of team `teamNo` in round r: its match's start label (shotgun) and time; a bye or a team the
    // schedule does not hold has no slot (an empty hole, no time).
    AppliedSlot slotOf(int round, int teamNo, bool shotgun) const;

private:
    const RRMatch* match(int group, int round, int teamSet) const;
    const RRMatch* matchOf(int group, int round, int team) const;
    QString matchLine(const RRMatch& m) const;

    std::vector<RRMatch> m_matches;
    std::vector<RRTeam> m_teams;
};

// "%6.6s": the text padded on the left to six characters and cut at six.
QString sixWide(const QString& text);

} // namespace pinvale::teesheet
