#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// A player of a league roster as the team grid shows it (the player's NET 1 row).
struct RosterEntry
{
    int plyerid = 0;
    QString zname;
    int teamCode = 0;
    int position = 0;
};

// A member added to a team.
struct RosterAddition
{
    int plyerid = 0;
    QString pname;
    int teamCode = 0;
    int position = 0;
};

// The league rosters in LGSCORE: two rows per player (NET 0 and NET 1) and a summary row per team (PLYERID -99,
// position 20). Each change is one unit: committed at once, or rolled back with the database's text so that the
// stored roster stays as it was.
class RosterRepository
{
public:
    explicit RosterRepository(TDM& dm) : m_dm(dm) {}

    // The players of the league (NET 1 rows) in the order of the roster index.
    std::optional<std::vector<RosterEntry>> players(int league, QString* error = nullptr) const;
    // Whether the league has any roster row; none when the read fails.
    std::optional<bool> hasRows(int league, QString* error = nullptr) const;

    // The player's two rows, and the team's summary row when the team has none yet.
    bool add(int league, const RosterAddition& addition, QString* error = nullptr);
    // Removes the player at (team, position) as the remove plan says; a league left without rows has its
    // tournaments unlinked.
    bool removePlayer(int league, int teamCode, int position, QString* error = nullptr);
    // The league rounds whose result is posted on the team's summary row, in order; none when the read fails.
    std::optional<std::vector<int>> postedRounds(int league, int teamCode, QString* error = nullptr) const;
    // Removes every row of the team; a league left without rows has its tournaments unlinked.
    bool removeTeam(int league, int teamCode, QString* error = nullptr);
    // Puts each listed player of the team at its new position (both rows); a player moving to the first position
    // in a team without summary row gets one made.
    struct Move
    {
        int plyerid = 0;
        int position = 0;
    };
    bool move(int league, int teamCode, const std::vector<Move>& moves, QString* error = nullptr);
    // Deletes every row of the league whose team code is `firstCode` or more.
    bool removeTeamsFrom(int league, int firstCode, QString* error = nullptr);

private:
    bool insertSummaryRowIfMissing(int league, int teamCode, QString* error);

    TDM& m_dm;
};

// Every tournament of the league becomes no league round (EVENT.LEAGUE := NO_LEAGUE).
bool unlinkTournaments(TDM& dm, int league, QString* error = nullptr);

} // namespace pinvale
