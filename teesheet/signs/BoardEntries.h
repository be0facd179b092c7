#pragma once

#include <QString>

#include <vector>

namespace pinvale::teesheet {

struct PrintSnapshot;

// One row of the scoreboard.
struct BoardEntry
{
    enum class Kind { Captain, Player, Last };
    QString name;
    Kind kind = Kind::Captain;
    QString handicap;
    int page = 1;
    QString flight;
    bool operator==(const BoardEntry&) const = default;
};

// The board's players per team: one with "Captains Only".
int boardPlayersPerTeam(const PrintSnapshot& snapshot);

// The entries of the snapshot's rows team by team: names trimmed and styled by "Letters", the chosen flight's
// rows only, kinds by place in the team, page numbers by "Page break after".
std::vector<BoardEntry> boardEntries(const PrintSnapshot& snapshot);

// A field's placeholder: its row prints empty.
bool isBlankEntry(const BoardEntry& entry);

} // namespace pinvale::teesheet
