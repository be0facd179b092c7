/*
 * Turns the print tabs' range choices into two forms. SetPrintRange gives from/to bounds on the
 * tee-order or match-order column, and treeSpan gives a half-open span of node positions in the
 * pairing tree. Both take group boundaries from the cumulative "Teams in Grp" counts and leave the
 * last used group open-ended. globstartidx maps the first fetched row back to its team node.
 */
#include "teesheet/print/PrintRange.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

int groupIndex(RangeChoice choice)
{
    return int(choice) - int(RangeChoice::Group1);
}

// The first column value of the individual choices.
int firstOfSelection(const RangeInputs& in)
{
    if (in.selectedTeam < 0)
        return 2;
    if (!in.matchBox)
        return in.selectedTeam + 1;
    if (in.playersPerTeam == 3 || in.playersPerTeam == 5)
        return std::max(1, in.selectedMatchord);
    // Converts a node position into a team number and keys it to the odd order. With 2 players per
    // team, position 5 gives 3, which is kept, and position 2 gives 2, which is moved down to 1.
    const int b = in.selectedNodePosition / std::max(1, in.playersPerTeam) + 1;
    return b % 2 == 0 ? b - 1 : b; // a match is keyed by its odd tee order
}

} // namespace

int startGroupsUsed(const TeeTimeSetup& setup)
{
    int used = 1;
    // Counting stops at the first unused group, so a used group after an unused one is not
    // counted.
    while (used < kStartGroups && setup.groups[std::size_t(used)].used)
        ++used;
    return used;
}

std::array<int, 3> groupEnds(const RangeInputs& in)
{
    std::array<int, 3> ends{};
    int sum = 0;
    for (std::size_t g = 0; g < ends.size(); ++g) {
        sum += std::max(0, in.groupTeams[g]);
        int end = sum;
        if (in.matchBox)
            end = in.playersPerTeam == 3 || in.playersPerTeam == 5 ? sum + 1 : sum - sum % 2 - 1;
        ends[g] = end;
    }
    return ends;
}

PrintRange SetPrintRange(const RangeInputs& in)
{
    PrintRange range;
    range.matchOrder = in.matchBox;
    const std::array<int, 3> ends = groupEnds(in);
    const int groups = std::clamp(in.groupsUsed, 1, 4);
    switch (in.choice) {
    case RangeChoice::All: break;
    case RangeChoice::Group1:
        if (groups > 1)
            range.to = ends[0];
        break;
    case RangeChoice::Group2:
    case RangeChoice::Group3:
    case RangeChoice::Group4: {
        const int g = groupIndex(in.choice);
        // Group g starts after the end of group g-1. Group4 has no stored end, so its range is
        // always open above.
        range.from = ends[std::size_t(g - 1)] + 1;
        if (g < 3 && groups > g + 1)
            range.to = ends[std::size_t(g)];
        break;
    }
    case RangeChoice::Individual: {
        const int b = firstOfSelection(in);
        range.from = b;
        range.to = b + std::max(1, in.count) - 1;
        break;
    }
    case RangeChoice::OnDown: {
        const int b = firstOfSelection(in);
        range.from = b;
        // Only groups before the last are checked. A start past all of their ends leaves the range
        // unbounded above.
        for (int g = 0; g < groups - 1; ++g)
            if (b <= ends[std::size_t(g)]) {
                range.to = ends[std::size_t(g)];
                break;
            }
        break;
    }
    }
    return range;
}

int globstartidx(const PairingTree& tree, const std::vector<EntryRow>& rows)
{
    if (rows.empty())
        return 0;
    const EntryRow& first = rows.front();
    const auto holds = [&](const TTObj& node) { return node.team_no == first.t0_tm; };
    for (const PairingTeam& team : tree.teams())
        if (holds(team.record) || std::any_of(team.members.begin(), team.members.end(), holds))
            return team.record.index;
    // When no node holds the first row's team, the result falls back to the row's tee order less
    // one (5 gives 4), or to 0.
    return first.teeorder >= 2 ? first.teeorder - 1 : 0;
}

TreeSpan treeSpan(const PairingTree& tree, const SpanInputs& in)
{
    const int teams = tree.teamCount();
    const int nodes = tree.nodeCount();
    // A team index at or past the team count maps to the node count, so the span runs to the end
    // of the tree.
    auto positionOf = [&](int team) { return team >= teams ? nodes : tree.nodePosition(std::max(0, team)); };
    std::array<int, 4> groupStart{0, 0, 0, 0};
    for (std::size_t g = 1; g < groupStart.size(); ++g)
        groupStart[g] = groupStart[g - 1] + std::max(0, in.groupTeams[g - 1]);
    const int groups = std::clamp(in.groupsUsed, 1, 4);
    auto groupEnd = [&](int g) { return g + 1 < groups ? groupStart[std::size_t(g + 1)] : teams; };
    switch (in.choice) {
    case RangeChoice::All: return {0, nodes};
    case RangeChoice::Group1:
    case RangeChoice::Group2:
    case RangeChoice::Group3:
    case RangeChoice::Group4: {
        const int g = groupIndex(in.choice);
        return {positionOf(groupStart[std::size_t(g)]), positionOf(groupEnd(g))};
    }
    case RangeChoice::Individual: {
        const int from = std::max(0, in.selectedTeam);
        int count = std::max(1, in.teamCount);
        // Two players per sign need an even count: 3 becomes 4 unless the spin's maximum is 3.
        if (in.twoPerSign && count % 2 == 1)
            count = std::min(count + 1, std::max(1, in.countMaximum));
        return {positionOf(from), positionOf(from + count)};
    }
    case RangeChoice::OnDown: {
        const int from = std::max(0, in.selectedTeam);
        int g = 0;
        while (g + 1 < groups && from >= groupStart[std::size_t(g + 1)])
            ++g;
        return {positionOf(from), positionOf(groupEnd(g))};
    }
    }
    return {0, nodes};
}

} // namespace pinvale::teesheet
