#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {
class TDM;
}

// What the skins window reads besides the skins procedures: the players and teams counted for skins, those
// excluded from them and the players or teams tied for the low score of a hole.
namespace pinvale::output {

struct SkinCounts
{
    int gross = 0;
    int net = 0;
    int team = 0; // players of a one-player game, else teams
};

std::optional<SkinCounts> skinCounts(TDM& dm, const TournamentKey& key, int game, int round, QString* error = nullptr);

struct ExcludedLists
{
    QStringList gross;
    QStringList net;
    QStringList teams;
    bool grossListed = false, netListed = false, teamsListed = false; // the kinds of skins asked for
};

// The players left out of gross and net skins and the teams left out of team skins (flag 0; for a secondary
// game's teams flag 3). An empty list shows "None".
std::optional<ExcludedLists> excludedFromSkins(TDM& dm, const TournamentKey& key, int game, bool grossOn, bool netOn,
                                               bool teamsListed, QString* error = nullptr);

enum class TieKind { Gross, Net, Team };

// A click on a tie count: which hole, score, course group and flight.
struct TieQuestion
{
    TournamentKey key;
    int game = 0;
    int round = 1;
    TieKind kind = TieKind::Gross;
    int hole = 0;
    int score = 0;
    int courseGroup = 0;  // 0: every group
    QString flight;       // letter; empty for the total field
    int netKind = 1;
};

// The names of the players (or the teams' first players) sharing the low score.
std::optional<QStringList> tiedNames(TDM& dm, const TieQuestion& question, QString* error = nullptr);

// The whole number a tie click reads from a cell: digits only (after trimming and, for the hole cell, up to its
// first "."); empty otherwise.
std::optional<int> wholeNumberOf(const QString& text);

} // namespace pinvale::output
