#pragma once

#include "core/database/Domain.h"
#include "scoring/results/LeagueScorer.h"
#include "scoring/results/Ranking.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The "League Matches" page without its window: the captions and items its controls show for the league round,
// and the tree's nodes from the database (pairings) or from the ranked main event (against the field).
namespace pinvale::results {

struct LeagueCaptions
{
    QString league;       // LeagLab
    QString pointsBox;    // LeagGB
    QString match, matchExtra;
    bool playerControls = false; // the player-match controls are shown
    QString playerFormat, playerMatch, playerMatchExtra, offLow;
    QStringList points, extras, playerExtras, field;
};

LeagueCaptions leagueCaptions(const QString& leagueName, int round, int playersPerTeam, bool nineHoleRounds);

// The entries of the ranked main event as scored against the field.
std::vector<FieldEntry> fieldEntries(const std::vector<TTObj>& ranked, int playersPerTeam);

// One pairing of round 1 as read and scored: the two teams and the pairing's node.
struct ScoredPairing
{
    LeagueTeam one, two;
    LeagueNode node;
};

// The round's teams read, paired in tee order and scored under the options (team or player matches). Empty with
// `error` when the database refused.
std::optional<std::vector<ScoredPairing>> scorePairings(TDM& dm, const TournamentKey& key, const LeagueOptions& options,
                                                        bool showHandicaps, QString* error = nullptr);

// The tree's nodes for the options: the ranked entries' points against the field, or the pairings read from round
// 1. Empty with `error` when the database refused; no nodes when nothing is chosen.
std::optional<std::vector<LeagueNode>> buildLeagueNodes(TDM& dm, const TournamentKey& key,
                                                         const LeagueOptions& options, bool showHandicaps,
                                                         const std::vector<TTObj>& ranked, QString* error = nullptr);

} // namespace pinvale::results
