/*
 * Builds the pairing tree from entry rows and rearranges it. Each node is one team, holding its
 * captain's record with the team's other rows as members. Every move goes through arrange or
 * swapSlots, which keep the place fields (index, time, hole, holeno) with the position, so a moved
 * team takes the slot of the place it lands in. Node positions count a team and its members while
 * team indexes count teams only, and the block moves accept either. CopyTreeToList flattens the
 * tree for printing.
 */
#include "teesheet/PairingTree.h"

#include "core/util/HandicapText.h"
#include "teesheet/Xsome.h"

#include <algorithm>
#include <numeric>

namespace pinvale::teesheet {
namespace {

// Every record starts at starttime on hole 1A. The handicap is appended to the name, as in
// "Name.12", only for a place that is not withdrawn.
TTObj recordOf(const EntryRow& row, const BuildOptions& options)
{
    TTObj record;
    record.team_no = row.t0_tm;
    record.crsegrp = row.course_grp;
    record.time = options.starttime;
    record.hole = QStringLiteral("1A");
    record.name = options.showHdcps && !row.withdrawn ? row.zname + QLatin1Char('.') + QString::number(row.hdcp)
                                                      : row.zname;
    record.hdcp = row.hdcp;
    record.dexXten = int(indexTenths(row.capdex));
    return record;
}

// Only a single letter from A to P, in either case, gives an image: "b" gives kFirstFlightImage +
// 1, while "AA", "Q" or an empty flight gives kNoImage.
int flightImage(const QString& flight)
{
    if (flight.size() != 1)
        return kNoImage;
    const QChar letter = flight.at(0).toUpper();
    if (letter < QLatin1Char('A') || letter > QLatin1Char('P'))
        return kNoImage;
    return kFirstFlightImage + (letter.unicode() - 'A');
}

// Only the place fields are exchanged; swapping the teams afterwards leaves each place at its
// position.
void swapSlots(TTObj& a, TTObj& b)
{
    std::swap(a.index, b.index);
    std::swap(a.time, b.time);
    std::swap(a.hole, b.hole);
    std::swap(a.holeno, b.holeno);
}

} // namespace

// Later rules win. A choice above 5 is looked up with dwxsome, and a shown cards panel then
// overrides it: 2 for teams at one card a spin, or the cards per spin in individual play.
int realsomeFor(const RealsomeInputs& in)
{
    int realsome = in.xsome;
    if (in.xsome > 5)
        realsome = dwxsome(in.playersPerTeam, in.xsomeChoiceIndex - 1);
    if (in.cardsPanelShown && in.playersPerTeam > 1 && in.cardsPerSpin == 1)
        realsome = 2;
    if (in.cardsPanelShown && in.playersPerTeam <= 1)
        realsome = in.cardsPerSpin;
    return realsome;
}

PairingTree PairingTree::build(const std::vector<EntryRow>& rows, const BuildOptions& options)
{
    PairingTree tree;
    // The flag follows the last row only.
    tree.unorderedRows = !rows.empty() && rows.back().teeorder == ORDER_UNSET;
    int previousImage = kWalkerImage;
    const int perNode = std::max(1, options.realsome);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const EntryRow& row = rows[n];
        bool opens = false;
        // In match play a node opens every perNode rows, whatever the team: with realsome 2, rows
        // 0, 2 and 4 open nodes.
        if (options.matchPlayNodes)
            opens = n % std::size_t(perNode) == 0;
        else
            // A team whose captain row is missing still gets its own node.
            opens = row.t0_cp == kCaptainPosition || tree.m_teams.empty()
                    || tree.m_teams.back().record.team_no != row.t0_tm;
        if (!opens) {
            tree.m_teams.back().members.push_back(recordOf(row, options));
            continue;
        }
        PairingTeam team;
        team.record = recordOf(row, options);
        team.record.index = int(tree.m_teams.size());
        team.record.aflight = row.the_flight;
        // Flight order is checked node by node: each image must equal the previous one or the
        // next, or flightsinorder is cleared.
        if (options.flights > 1) {
            team.image = flightImage(row.the_flight);
            if (team.image != kNoImage && team.image != kFirstFlightImage)
                tree.thereareflights = true;
            if (team.image < previousImage || team.image > previousImage + 1)
                tree.flightsinorder = false;
            previousImage = team.image;
        }
        if (options.noteWalkers)
            team.stateImage = row.walker == 1 ? kWalkerImage : 1;
        tree.m_teams.push_back(std::move(team));
    }
    // The first team is selected unless reselectTeam matches; the loop does not stop at a match,
    // so the last matching team wins.
    if (!tree.m_teams.empty()) {
        tree.selected = 0;
        if (options.reselectTeam)
            for (int t = 0; t < tree.teamCount(); ++t)
                if (tree.m_teams[std::size_t(t)].record.team_no == *options.reselectTeam)
                    tree.selected = t;
    }
    return tree;
}

int PairingTree::nodeCount() const
{
    return std::accumulate(m_teams.begin(), m_teams.end(), 0,
                           [](int sum, const PairingTeam& t) { return sum + t.nodeCount(); });
}

// A team index beyond the last gives the total node count.
int PairingTree::nodePosition(int team) const
{
    int position = 0;
    for (int t = 0; t < team && t < teamCount(); ++t)
        position += m_teams[std::size_t(t)].nodeCount();
    return position;
}

// A position past the end gives the last team, and an empty tree gives -1.
int PairingTree::teamAtNode(int position) const
{
    int start = 0;
    for (int t = 0; t < teamCount(); ++t) {
        start += m_teams[std::size_t(t)].nodeCount();
        if (position < start)
            return t;
    }
    return teamCount() - 1;
}

std::optional<int> PairingTree::moveTeamUp(int team)
{
    if (team <= 0 || team >= teamCount())
        return std::nullopt;
    // Trading the place fields first means the two teams swap order while index, time and hole
    // stay with their positions.
    swapSlots(m_teams[std::size_t(team)].record, m_teams[std::size_t(team - 1)].record);
    std::swap(m_teams[std::size_t(team)], m_teams[std::size_t(team - 1)]);
    return team - 1;
}

std::optional<int> PairingTree::moveTeamDown(int team)
{
    if (team < 0 || team + 1 >= teamCount())
        return std::nullopt;
    // Moving the next team up moves this one down, and the result is this team's new index.
    return moveTeamUp(team + 1) ? std::optional<int>(team + 1) : std::nullopt;
}

// order[p] is the old index of the team that goes to position p, and that team takes the place
// fields of the team that was at p. Example: the order 1, 0 puts team 1 first, at team 0's time.
void PairingTree::arrange(const std::vector<int>& order)
{
    std::vector<PairingTeam> arranged;
    arranged.reserve(order.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
        PairingTeam team = m_teams[std::size_t(order[p])];
        const TTObj& slot = m_teams[p].record;
        team.record.index = slot.index;
        team.record.time = slot.time;
        team.record.hole = slot.hole;
        team.record.holeno = slot.holeno;
        arranged.push_back(std::move(team));
    }
    m_teams = std::move(arranged);
}

namespace {

// Teams whose node lies in [from, to) of the node positions, counting members or not.
std::vector<int> teamsInBlock(const PairingTree& tree, int from, int to, bool countMembers)
{
    std::vector<int> found;
    int position = 0;
    for (int t = 0; t < tree.teamCount(); ++t) {
        if (position >= from && position < to)
            found.push_back(t);
        position += countMembers ? tree.teams()[std::size_t(t)].nodeCount() : 1;
    }
    return found;
}

} // namespace

std::optional<int> PairingTree::moveBlockUp(int team, int block, bool countMembers)
{
    if (team < 0 || team >= teamCount() || block < 1)
        return std::nullopt;
    const int selectedNode = countMembers ? nodePosition(team) : team;
    // s is the first node of the block that holds the selected node; a block starting before node
    // 2 does not move.
    const int s = selectedNode - selectedNode % block;
    if (s < 2)
        return std::nullopt;
    const std::vector<int> moving = teamsInBlock(*this, s, s + block, countMembers);
    const std::vector<int> passed = teamsInBlock(*this, std::max(0, s - block), s, countMembers);
    if (moving.empty() || passed.empty())
        return std::nullopt;
    std::vector<int> order(static_cast<std::size_t>(teamCount()));
    std::iota(order.begin(), order.end(), 0);
    // The moving teams take the passed teams' first place; the passed teams follow them.
    const auto first = order.begin() + passed.front();
    // Example, block 4 without members, team 5 of ten: s is 4, teams 4–7 move before teams 0–3,
    // the order becomes 4, 5, 6, 7, 0, 1, 2, 3, and 0 is returned.
    std::rotate(first, order.begin() + moving.front(), order.begin() + moving.back() + 1);
    arrange(order);
    return passed.front();
}

std::optional<int> PairingTree::moveBlockDown(int team, int block, bool countMembers)
{
    if (team < 0 || team >= teamCount() || block < 1)
        return std::nullopt;
    const int selectedNode = countMembers ? nodePosition(team) : team;
    const int s = selectedNode - selectedNode % block;
    const std::vector<int> moving = teamsInBlock(*this, s, s + block, countMembers);
    const std::vector<int> passed = teamsInBlock(*this, s + block, s + 2 * block, countMembers);
    if (moving.empty() || passed.empty())
        return std::nullopt;
    std::vector<int> order(static_cast<std::size_t>(teamCount()));
    std::iota(order.begin(), order.end(), 0);
    // Example, block 4 without members, team 1 of ten: teams 4–7 come before teams 0–3, and 4, the
    // new index of team 0, is returned.
    std::rotate(order.begin() + moving.front(), order.begin() + passed.front(), order.begin() + passed.back() + 1);
    arrange(order);
    return moving.front() + int(passed.size());
}

bool PairingTree::switchTeams(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= teamCount() || b >= teamCount())
        return false;
    std::vector<int> order(static_cast<std::size_t>(teamCount()));
    std::iota(order.begin(), order.end(), 0);
    std::swap(order[std::size_t(a)], order[std::size_t(b)]);
    arrange(order);
    return true;
}

std::vector<int> PairingTree::slotMates(int team, bool shotgun) const
{
    // Mates are the unbroken run of neighbours with the same hole in a shotgun, or the same time
    // otherwise; equal slots further away are not counted.
    auto sameSlot = [&](int x, int y) {
        const TTObj& p = m_teams[std::size_t(x)].record;
        const TTObj& q = m_teams[std::size_t(y)].record;
        return shotgun ? p.hole == q.hole : p.time == q.time;
    };
    int first = team;
    while (first > 0 && sameSlot(first - 1, team))
        --first;
    std::vector<int> mates;
    for (int t = first; t < teamCount() && sameSlot(t, team); ++t)
        mates.push_back(t);
    return mates;
}

bool PairingTree::switchSlots(int a, int b, bool shotgun)
{
    if (a < 0 || b < 0 || a >= teamCount() || b >= teamCount())
        return false;
    const std::vector<int> first = slotMates(a, shotgun);
    if (std::find(first.begin(), first.end(), b) != first.end())
        return false;
    const std::vector<int> second = slotMates(b, shotgun);
    std::vector<int> order(static_cast<std::size_t>(teamCount()));
    std::iota(order.begin(), order.end(), 0);
    // Mates pair off by their place in the slot, and when the slots differ in size the extra teams
    // stay. Example: slots 2, 3, 4 and 6, 7 swap 2 with 6 and 3 with 7, and 4 stays.
    for (std::size_t k = 0; k < first.size() && k < second.size(); ++k)
        std::swap(order[std::size_t(first[k])], order[std::size_t(second[k])]);
    arrange(order);
    return true;
}

void PairingTree::sortByCaptainName(bool descending)
{
    std::vector<int> order(static_cast<std::size_t>(teamCount()));
    std::iota(order.begin(), order.end(), 0);
    // The comparison ignores case through toUpper and is stable, so equal names keep their order;
    // a name that carries a handicap sorts with it.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const QString a = m_teams[std::size_t(x)].record.name.toUpper();
        const QString b = m_teams[std::size_t(y)].record.name.toUpper();
        return descending ? b < a : a < b;
    });
    arrange(order);
}

std::vector<TTObj> CopyTreeToList(const PairingTree& tree)
{
    std::vector<TTObj> list;
    for (const PairingTeam& team : tree.teams()) {
        TTObj copy = team.record;
        // holeno is cleared on every copied record, captain and member alike.
        copy.holeno = 0;
        list.push_back(copy);
        for (const TTObj& member : team.members) {
            // Each member follows its team's record and takes the team's place, number, course
            // group and flight.
            TTObj m = member;
            m.index = team.record.index;
            m.time = team.record.time;
            m.hole = team.record.hole;
            m.team_no = team.record.team_no;
            m.crsegrp = team.record.crsegrp;
            m.aflight = team.record.aflight;
            m.holeno = 0;
            list.push_back(m);
        }
    }
    return list;
}

} // namespace pinvale::teesheet
