#pragma once

#include "teesheet/PairingTree.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;

// A team's block of the roster by hole/time: its time, its start label (shotgun starts only) and its names, the
// team node's first.
struct RosterBlock
{
    QString time;
    QString hole;
    bool holeBesideTime = false; // individual entries in a shotgun start
    QStringList names;
    bool operator==(const RosterBlock&) const = default;
};
// The blocks of the snapshot's span, the chosen flight's only; member lines for the players per team unless
// "Captains Only".
std::vector<RosterBlock> rosterBlocks(const PrintSnapshot& snapshot);

// The nodes the roster pictures show: every node of the tree in tree order, as the results printing reads them; an
// empty league slot's are left out.
std::vector<TTObj> rosterPictureNodes(const PairingTree& tree, const PrintSnapshot& snapshot);

// One entry of the roster by name: a node with its team's start.
struct NameEntry
{
    QString name;
    QString time;   // with a shotgun start followed by two blanks and the start label
    int team = 0;
    int courseGroup = 0;
    QString flight;
    bool operator==(const NameEntry&) const = default;
};
// Every node of the tree (the chosen flight's teams only), sorted by upper-cased name; equal names keep tree order.
std::vector<NameEntry> nameEntries(const PrintSnapshot& snapshot);

// One row of the roster through several rounds: a start group, or a round's header.
struct RosterRow
{
    bool roundHeader = false;
    QString time;       // header rows: the round's label
    QString hole{};
    QStringList names{}; // name columns
    bool operator==(const RosterRow&) const = default;
};
inline const QString kPartnerMark = QStringLiteral("   -----------------");
// The label of a round's header: the custom name with "Custom Round Names", else "Round n"; empty for a tournament
// of one round.
QString roundHeaderLabel(const PrintSnapshot& round);
// The rows of one round: its header, then a row per start group; `first` and `last` bound the nodes printed.
std::vector<RosterRow> roundRows(const PrintSnapshot& round, const PrintSnapshot& run, int first, int last);
// The rows from the round shown through the last round of `rounds` (the per-round snapshots from the round shown
// on); the round shown prints its span, later rounds all their nodes.
std::vector<RosterRow> multiRoundRows(const PrintSnapshot& shown, const std::vector<PrintSnapshot>& rounds);

} // namespace pinvale::teesheet
