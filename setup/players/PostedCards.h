#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

namespace pinvale::players {

// What a removal from the field would take with it, read before anything is deleted so that the question before it
// names the players and the cards they posted.
struct PostedRound
{
    int round = 0;
    int cards = 0;       // the players' cards posted hole by hole (or a nine of them)
    bool totals = false; // the team's round posted as totals only
};

struct RemovalContents
{
    QStringList names;               // the players who leave, in team order
    std::vector<PostedRound> posted; // by round; empty when nothing posted goes
};

// Team `team` of game `game` as "Remove Team" would delete it: in the main event its players and every card and
// total it posted in any round; in a secondary game its players and the totals posted for the game's team (the
// players' own cards stay). `player`: only that player of the main event team, as "Remove Player" deletes him.
// Nothing when the read failed (error set).
std::optional<RemovalContents> removalContents(TDM& dm, const TournamentKey& key, int game, int team,
                                               std::optional<int> player = std::nullopt, QString* error = nullptr);

// "round 1 (2 cards), round 2 (totals)": the posted cards that go, by round.
QString postedRoundsText(const std::vector<PostedRound>& posted);

// The question before "Remove Team": the team (a lone player by name) and the posted cards that go with it.
QString removeTeamQuestion(int team, bool singlePlayers, const RemovalContents& contents);
// The question before "Remove Player" removes a player who has posted cards; empty when he has none.
QString removePlayerQuestion(const RemovalContents& contents);

} // namespace pinvale::players
