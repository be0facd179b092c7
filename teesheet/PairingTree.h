#pragma once

#include "teesheet/EntryQuery.h"

#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace pinvale::teesheet {

// The record of one node of the pairing tree: a team (its captain's row) or a further member.
struct TTObj
{
    int index = 0;       // position of the team in the tree, from 0; the tee order is index + 1
    QString name;        // ZNAME, with "." and the handicap under "Show Hdcps"
    QTime time;          // start time of the team's slot
    QString hole;        // start label ("1A" when built, then the slot label)
    int team_no = 0;     // T0_TM
    int crsegrp = 0;     // COURSE_GRP
    QString aflight;     // THE_FLIGHT (team nodes only)
    int holeno = 0;      // start hole (tee-time starts)
    int hdcp = 0;
    int dexXten = 0;     // handicap index × 10, truncated

    friend bool operator==(const TTObj&, const TTObj&) = default;
};

// Images of the tree: 0 and 1 blank, 2 the walker's "W", 3..18 the flight letters "A".."P".
inline constexpr int kNoImage = -1;
inline constexpr int kWalkerImage = 2;
inline constexpr int kFirstFlightImage = 3;

// A top-level node: the team's record and images, and its further members.
struct PairingTeam
{
    TTObj record;
    int image = kNoImage;      // flight letter
    int stateImage = kNoImage; // walker mark (individual play with "Note Walker / Rider")
    std::vector<TTObj> members;

    int nodeCount() const { return 1 + int(members.size()); }
    bool operator==(const PairingTeam&) const = default;
};

struct BuildOptions
{
    bool matchPlayNodes = false; // order 7: a node every `realsome` rows
    int realsome = 4;
    bool showHdcps = false;
    int flights = 1;             // flights of the tournament
    bool noteWalkers = false;    // individual play with "Note Walker / Rider"
    QTime starttime = QTime(8, 0);
    std::optional<int> reselectTeam{};
};

// realsome: rows per tree group or card before building or printing.
struct RealsomeInputs
{
    int xsome = 4;
    int playersPerTeam = 1;
    int xsomeChoiceIndex = 0;   // the "X-somes" index
    bool cardsPanelShown = false;
    int cardsPerSpin = 1;       // "Teams per Card" / "Plyrs per Card"
};
int realsomeFor(const RealsomeInputs& in);

// The pairing tree of a round as values: one top-level node per team, in tree order.
class PairingTree
{
public:
    static PairingTree build(const std::vector<EntryRow>& rows, const BuildOptions& options);

    const std::vector<PairingTeam>& teams() const { return m_teams; }
    std::vector<PairingTeam>& teams() { return m_teams; }
    bool empty() const { return m_teams.empty(); }
    int teamCount() const { return int(m_teams.size()); }
    int nodeCount() const;
    // Position of team t's node among all nodes (members included), and the team that holds node position p.
    int nodePosition(int team) const;
    int teamAtNode(int position) const;

    bool flightsinorder = true;
    bool thereareflights = false;
    bool unorderedRows = false;   // the last row had no tee order yet: the tree counts as changed
    int selected = -1;            // team selected after the build (-1: none, the tree is empty)

    // Moves: each position keeps its slot (index, time, hole, start hole); the teams' other fields travel.
    // Return the team's new position, or nullopt when nothing moved.
    std::optional<int> moveTeamUp(int team);
    std::optional<int> moveTeamDown(int team);
    // The x-some buttons: the block of `block` nodes that holds team `team` changes place with the block
    // before (after) it; `countMembers` false counts every team as one node ("Captains Only").
    std::optional<int> moveBlockUp(int team, int block, bool countMembers = true);
    std::optional<int> moveBlockDown(int team, int block, bool countMembers = true);
    // The full view's "Switch": the two teams change places.
    bool switchTeams(int a, int b);
    // The full view's x-some switch: the slots of the two teams exchange their teams, first with first, second
    // with second, while both have teams. Nothing when both teams share a slot. `shotgun` compares labels, else
    // times.
    bool switchSlots(int a, int b, bool shotgun);
    // "Captain's Name": teams sorted by the upper-cased name of their node, stably.
    void sortByCaptainName(bool descending);

    // Puts the teams into a new order (given as old positions), each position keeping its slot.
    void arrange(const std::vector<int>& order);

private:
    std::vector<int> slotMates(int team, bool shotgun) const;
    std::vector<PairingTeam> m_teams;
};

// The node list the results printing and the leader board pages read: every node in tree order; a member takes
// index, time, hole, team, course group and flight from its team; holeno 0.
std::vector<TTObj> CopyTreeToList(const PairingTree& tree);

} // namespace pinvale::teesheet
