/*
 * Builds the roster reports' content from print snapshots. teamsInSpan picks a span's team nodes
 * by flight and drops empty slots. rosterBlocks makes one block per team, and nameEntries lists
 * every player alphabetically with their team's start. roundRows lays a round's teams out in rows,
 * grouping teams that share a start slot. multiRoundRows joins the shown round's rows with every
 * later round's. rosterPictureNodes copies the tree without its empty slots.
 */
#include "teesheet/signs/RosterEntries.h"

#include "core/util/TimeOfDay.h"
#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/PrintNodes.h"

#include <algorithm>
#include <climits>

namespace pinvale::teesheet {

namespace {

// The team nodes from `first` up to `last` whose flight the run prints; an empty league slot is no team.
std::vector<const PrintNode*> teamsInSpan(const PrintSnapshot& s, const std::vector<PrintNode>& nodes, int first,
                                          int last, const FlightFilter& flights)
{
    std::vector<const PrintNode*> teams;
    // The span is clamped to the node range: a negative first becomes 0, and a last beyond the
    // end, such as INT_MAX, stops at the end.
    for (int at = std::max(0, first); at < std::min(last, int(nodes.size())); ++at) {
        const PrintNode& node = nodes[std::size_t(at)];
        // Only team nodes are taken. Member nodes inside the span are skipped.
        if (node.top && flights.admits(node.record->aflight) && !s.emptySlot(node.record->team_no))
            teams.push_back(&node);
    }
    return teams;
}

// Only leading white space is removed. Trailing spaces stay, unlike with trimmed().
QString leftTrimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

std::vector<RosterBlock> rosterBlocks(const PrintSnapshot& s)
{
    const std::vector<PrintNode> nodes = printNodes(s.nodes);
    // Example: teams of three give two member lines. Captains Only gives none, and the count is
    // capped at four.
    const int memberLines = s.captainsOnly ? 0 : std::clamp(s.playersPerTeam - 1, 0, 4);
    std::vector<RosterBlock> blocks;
    for (const PrintNode* team : teamsInSpan(s, nodes, s.span.first, s.span.last, FlightFilter(s.options.rosterFlight))) {
        RosterBlock block;
        block.time = timeOfDayText(team->record->time);
        block.hole = s.shotgun ? team->record->hole : QString();
        // The hole sits beside the time only for individual shotgun rosters.
        block.holeBesideTime = s.shotgun && s.playersPerTeam < 2;
        block.names << team->record->name;
        // A team with fewer members than memberLines gets fewer names. No empty lines are added.
        for (int m = 0; m < memberLines && m < int(team->team->members.size()); ++m)
            block.names << leftTrimmed(team->team->members[std::size_t(m)].name);
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<TTObj> rosterPictureNodes(const PairingTree& tree, const PrintSnapshot& s)
{
    std::vector<TTObj> nodes = CopyTreeToList(tree);
    // Each node is tested by its own team_no, so members of an empty slot go as well.
    std::erase_if(nodes, [&s](const TTObj& node) { return s.emptySlot(node.team_no); });
    return nodes;
}

std::vector<NameEntry> nameEntries(const PrintSnapshot& s)
{
    const FlightFilter flights(s.options.rosterFlight);
    std::vector<NameEntry> entries;
    // Team and member nodes both make entries. Each entry takes its time, hole, team number,
    // course group and flight from its team record, and the flight filter tests the team's flight.
    for (const PrintNode& node : printNodes(s.nodes)) {
        const TTObj& team = node.teamRecord();
        if (!flights.admits(team.aflight) || s.emptySlot(team.team_no))
            continue;
        QString time = timeOfDayText(team.time);
        if (s.shotgun)
            time += QStringLiteral("  ") + team.hole;
        entries.push_back({node.record->name, time, team.team_no, team.crsegrp, team.aflight});
    }
    // The sort is stable, so names equal when upper-cased keep their tree order.
    std::stable_sort(entries.begin(), entries.end(), [](const NameEntry& a, const NameEntry& b) {
        return a.name.toUpper() < b.name.toUpper();
    });
    return entries;
}

QString roundHeaderLabel(const PrintSnapshot& round)
{
    // With fewer than two rounds, the header label is empty.
    if (round.rounds < 2)
        return {};
    if (round.options.customRoundNames)
        return round.roundNames[std::size_t(std::clamp(round.round, 1, 6) - 1)].trimmed();
    return QStringLiteral("Round %1").arg(round.round);
}

std::vector<RosterRow> roundRows(const PrintSnapshot& round, const PrintSnapshot& run, int first, int last)
{
    // The first row is the round header, and it carries its label in the time field.
    std::vector<RosterRow> rows{{.roundHeader = true, .time = roundHeaderLabel(round)}};
    const std::vector<PrintNode> nodes = printNodes(round.nodes);
    const std::vector<const PrintNode*> teams = teamsInSpan(round, nodes, first, last, FlightFilter(run.options.rosterFlight));
    const int ppt = round.playersPerTeam;
    // Partner marks and the flight filter come from the run snapshot, which is the shown round,
    // not from the round being laid out.
    const bool partners = run.options.showPartners[std::size_t(std::clamp(round.round, 1, 6) - 1)];
    const QString mark = partners ? kPartnerMark : QString();
    const int memberColumns = run.captainsOnly ? 0 : std::clamp(ppt - 1, 0, 4);
    // Teams sharing a row: individuals up to the group size (at most four), two-player teams two to a row.
    const int perRow = ppt < 2 ? std::clamp(round.xsome, 1, 4) : ppt == 2 && round.xsome > 2 ? 2 : 1;

    for (std::size_t k = 0; k < teams.size();) {
        const PrintNode& head = *teams[k];
        RosterRow row;
        row.time = timeOfDayText(head.record->time);
        row.hole = round.shotgun ? head.record->hole : QString();
        std::size_t onRow = 0;
        // A row takes teams while it has room and each team shares the first team's start slot.
        while (k < teams.size() && int(onRow) < perRow && (onRow == 0 || teams[k]->sameSlot(head))) {
            const PairingTeam& team = *teams[k]->team;
            // The partner mark goes on the second individual of a row, or on the first team when
            // teams have two or more players.
            const bool marked = ppt < 2 ? onRow == 1 : onRow == 0;
            row.names << team.record.name + (marked ? mark : QString());
            // With two teams on a row, each team gets at most one member column.
            const int members = perRow > 1 && ppt >= 2 ? std::min(memberColumns, 1) : memberColumns;
            for (int m = 0; m < members; ++m)
                row.names << (m < int(team.members.size()) ? leftTrimmed(team.members[std::size_t(m)].name) : QString());
            if (perRow > 1 && ppt >= 2 && members == 0)
                row.names << QString(); // the partner's column stays in its place
            ++onRow;
            ++k;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<RosterRow> multiRoundRows(const PrintSnapshot& shown, const std::vector<PrintSnapshot>& rounds)
{
    std::vector<RosterRow> rows = roundRows(shown, shown, shown.span.first, shown.span.last);
    for (const PrintSnapshot& round : rounds) {
        // Only rounds after the shown one are added. The shown round and earlier rounds are
        // skipped.
        if (round.round <= shown.round)
            continue;
        // Later rounds take all their nodes, not the shown round's span.
        const std::vector<RosterRow> more = roundRows(round, shown, 0, INT_MAX);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

} // namespace pinvale::teesheet
