#pragma once

#include "core/database/Domain.h"
#include "setup/players/PlayersState.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The imports that fill a game's field: from an earlier tournament, from the main event into a secondary event,
// from a round's pairings and from another secondary event. Each is one unit that adds entries as add_plyr does;
// which of them the screen offers follows from the games and the field.
namespace pinvale::players {

class FieldService;

// --- What is offered ---

struct OtherGameImport
{
    int game = 0;
    QString caption; // "From " + name
    bool enabled = false;
};

struct ImportMenuState
{
    bool menu = false; // "Import Players": only while the field is empty
    bool fromTournament = false, fromFile = false; // main event
    bool fromMainShown = false, fromMainEnabled = false;
    QString fromMainCaption; // "From " + the main event's name
    bool allPlayers = false, captainsOnly = false;
    int pairingsRound = 0; // the "Order by RND n Pairings" item shown (the game's start round), 0 none
    std::vector<OtherGameImport> otherGames;
};
ImportMenuState importMenuState(const std::vector<GameSettings>& games, int shown, bool rosterEmpty,
                                bool anotherTournamentQualifies);

// What an empty secondary event offers when it is loaded.
enum class LoadOffer
{
    None,
    ChoosePositions, // "Add Players to Secondary Event"
    AllPlayers,      // "Add all players from the main event?"
    AllTeams,        // "Add all teams from the main event?"
};
LoadOffer loadOffer(const GameSettings& game, int mainPlayersPerTeam, bool rosterEmpty);
QString loadOfferQuestion(LoadOffer offer);

// The choices of "Add Players to Secondary Event": "Custom Add.", "All players." and one item per position of
// the main event's teams. Choice -1 custom (no import), 0 all, 1..5 the positions A..E.
QStringList importChoiceCaptions(int mainPlayersPerTeam);

// --- From an earlier tournament ---

struct SourceTournament
{
    TournamentKey key;
    QString name;
    int plyers_per_tm = 1;
};

// The menu's rule: another tournament's main event with the same players per team, any when `anySize`.
bool anotherTournamentQualifies(TDM& dm, const TournamentKey& self, int playersPerTeam, bool anySize);
// "Import players"'s list, newest first: every other tournament when `anySize`, else those with players per team
// up to `playersPerTeam`.
std::optional<std::vector<SourceTournament>> importableTournaments(TDM& dm, const TournamentKey& self,
                                                                   int playersPerTeam, bool anySize,
                                                                   QString* error = nullptr);
// "Players and Scores" is offered unless a single-player game would take a team tournament or the game is an
// undrawn blind draw.
bool scoresImportOffered(const GameSettings& game, int sourcePlayersPerTeam);

struct TournamentImport
{
    TournamentKey source;
    bool withScores = false;
    int maxRound = 1;   // the editor's main_rnds
    bool nine = false;  // the editor's nine-hole box
};
// Imports the source's main event into the main event shown: every player of its round 1 with name, handicap,
// index and sex, on its own team (position 1) when the game is single-player or an undrawn blind draw, else on
// the source team and position. A member PLAYERS no longer holds gets a non-member id above every non-member id
// of this tournament and of the import. With scores FILLSCORES copies them. The entries added, or nothing.
std::optional<int> importFromTournament(TDM& dm, FieldService& field, const TournamentImport& import,
                                        QString* error = nullptr);

// --- Into a secondary event ---

// "All Players" (choice 0), "Captains Only" / position A (1), positions B..E (2..5): the main event's players of
// round 1 in team order. The entries added, or nothing.
std::optional<int> importFromMain(TDM& dm, FieldService& field, int choice, QString* error = nullptr);

// "Order by RND n Pairings": SECPORT forms the game's teams from its start round's tee order. True when teams were
// formed, false (no error) when the round gave none.
std::optional<bool> importByPairings(TDM& dm, FieldService& field, QString* error = nullptr);

// SEC_PORT: the teams of game `from` become those of game `to` (team and position on every row of each player,
// team rows with tee order 0 for the rounds of game `to`).
bool SEC_PORT(TDM& dm, const TournamentKey& key, int from, int to, QString* error = nullptr);

} // namespace pinvale::players
