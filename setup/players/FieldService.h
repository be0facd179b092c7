#pragma once

#include "core/database/Domain.h"
#include "members/import/FieldFileImport.h"
#include "setup/players/PlayersState.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// Every write of the players screen to the field of a tournament. Each command is one unit: its statements run
// under a savepoint and are committed together, or rolled back together with the database's text, so that a
// failure leaves the field as it was. Values are bound; the game's team and position columns come from the fixed
// column-name tables.
namespace pinvale::players {

// A row of the roster as the commands need it.
struct RosterEntry
{
    int plyerid = 0;
    int team = 0;
    int position = 0;
    int orgorder = ORDER_UNSET;
};

// What the database side of a refresh found.
struct RefreshOutcome
{
    int count = 0;            // entries (teams) of the game
    bool fieldEmptied = false; // the editor's players and scores state goes back to none
    bool blindUndrawn = false; // a drawn blind draw went back to undrawn
};

class FieldService : public EntryAdder
{
public:
    FieldService(TDM& dm, TournamentKey key);

    // The game shown, and the main event's players per team.
    void setGame(const GameSettings& game, int mainPlayersPerTeam);
    const GameSettings& game() const { return m_game; }
    const TournamentKey& key() const { return m_key; }

    // The entry adder of the imports: one entry of the game shown, as its own unit. Nothing when stored, else the
    // database's text.
    std::optional<QString> add_plyr(int plyerid, const QString& zname, int hdcp, double dex, int team_no, int capt,
                                    bool itisateam, bool port, const QString& flight, int teeord, int orgord,
                                    int female) override;

    // Main event: a member as the captain of a new team (or, in a blind draw, on a team of its own at position 10),
    // or into `team` at `position`. The name is the member's, trimmed and reordered.
    bool addMember(int memberId, bool lastFirst, std::optional<int> team, int position, QString* error = nullptr);
    // Secondary event: a main-event player as the captain of a new team, or into `team` at `position`.
    bool addMainPlayer(int plyerid, std::optional<int> team, int position, QString* error = nullptr);
    // Secondary event: the main-event team of `captain` as a new team, each player at its main-event position.
    bool addMainTeam(int captain, QString* error = nullptr);
    // Main event: `count` blank teams (single players: blank players), or blank players on teams of their own in
    // an undrawn blind draw; the first id given out, or nothing on failure.
    std::optional<int> addBlankTeams(int count, QString* error = nullptr);
    std::optional<int> addBlindBlanks(int count, QString* error = nullptr);
    // Main event: a blank player into `team` at `position`.
    std::optional<int> addBlankPlayer(int team, int position, QString* error = nullptr);

    bool removePlayer(int plyerid, int team, QString* error = nullptr);
    bool removeTeam(int team, QString* error = nullptr);
    // "Remove All Players" of the game shown; "Remove Secondary Events" of game 1..8 or 9 for all.
    bool removeAllPlayers(QString* error = nullptr);
    bool removeSecondaryEvents(int tx, QString* error = nullptr);

    // Main event: the entry becomes the member / a blank non-member (every row of it). The new id.
    std::optional<int> replaceWithMember(int plyerid, int memberId, bool lastFirst, QString* error = nullptr);
    std::optional<int> replaceWithBlank(int plyerid, QString* error = nullptr);

    // One entry of the game shown, inside the caller's unit (add_plyr without its own unit). `sk_r2` is the team
    // skins flag of new team rows.
    bool addEntry(int plyerid, const QString& zname, int hdcp, double dex, int team_no, int capt, bool itisateam,
                  const QString& flight, int teeord, int orgord, int female, int sk_r2, QString* error);

    // The database side of a refresh: the count, and for an emptied field (status other than 1) the blind draw
    // put back to undrawn.
    std::optional<RefreshOutcome> refresh(int status, QString* error = nullptr);

    // The roster of the game shown on round `round`, in its order.
    std::optional<std::vector<RosterEntry>> roster(int round, QString* error = nullptr) const;

    // The closing rules: short teams filled with blanks, round-robin groups completed with blank teams.
    // `groupSize` 0 when the tournament is no round robin. The entries added.
    std::optional<int> closingRules(int groupSize, QString* error = nullptr);

    // The current entry's team changes places with the team above (up) or below, by team number on every row of
    // both teams; in the main event each team's rows take the other's order. False with no error when there is
    // no neighbour.
    bool exchangeTeams(int plyerid, bool up, int round, QString* error = nullptr);
    // The entry changes positions with the player above / below in its team. False with no error when there is
    // none.
    bool exchangeWithNeighbour(int plyerid, bool up, int round, QString* error = nullptr);
    // Drag and drop: the two players change positions when they are in the same team.
    bool exchangePlayers(int source, int target, int round, QString* error = nullptr);

    // "Order" > "Handicap" (0) / "Name" (1) on the rating tab `tab` (1..6, 7 "Avg").
    bool orderTeams(int capornme, int tab, QString* error = nullptr);
    // "Order" > "Flight".
    bool orderByFlight(QString* error = nullptr);

    // The course group of the entry's row of `round`, and the cascades of the two course questions.
    bool setCourseGroup(int plyerid, int round, int group, QString* error = nullptr);
    bool cascadeCourse(const RosterEntry& from, int group, QString* error = nullptr);
    // Toggles the team's SK_R2 on every row of the team; the new value.
    std::optional<int> toggleTeamSkins(int team, QString* error = nullptr);
    // Rewrites every entry's name that reordering changes; the names changed.
    std::optional<int> resetNames(bool lastFirst, QString* error = nullptr);

    // A name as stored: reordered and cut to the column's 32 characters.
    static QString storedName(const QString& name, bool lastFirst);

private:
    bool inUnit(const std::function<bool(QString*)>& steps, QString* error);
    // A change around one entry of a round's roster, made in one unit: nothing happens when the player is not listed.
    enum class EntryChangeResult
    {
        Unchanged, // nothing to change there
        Changed,
        Failed, // `why` says why; the unit is undone
    };
    static EntryChangeResult changedIf(bool written) { return written ? EntryChangeResult::Changed : EntryChangeResult::Failed; }
    using EntryChange = std::function<EntryChangeResult(const std::vector<RosterEntry>& rows,
                                                        std::vector<RosterEntry>::const_iterator at, QString* why)>;
    // True when the change was made.
    bool changeAtEntry(int plyerid, int round, const EntryChange& change, QString* error);
    // A unit that also gives a number: the number, or nothing when the unit failed.
    std::optional<int> valueUnit(const std::function<bool(QString*, int&)>& steps, QString* error);
    bool exec(const QString& sql, const QVariantList& values, QString* error);
    QVariantList keyValues() const { return m_key.bindValues(); }
    std::optional<int> counter(int typ, int evnt, QString* error);
    int nextNonMemberId(QString* error);
    bool iproc(int pid, const QString& name, int cpt, int team, std::optional<int> hdcp, std::optional<double> dex,
               bool wholeTeam, int female, QString* error);
    bool addToSecondary(int plyerid, const QString& name, int team, int position, int sk_r2, QString* error);
    std::optional<RosterEntry> entryOf(const std::vector<RosterEntry>& rows, int plyerid) const;
    bool swapPositions(const RosterEntry& a, const RosterEntry& b, QString* error);

    TDM& m_dm;
    TournamentKey m_key;
    GameSettings m_game;
    int m_mainPlayersPerTeam = 1;
};

} // namespace pinvale::players
