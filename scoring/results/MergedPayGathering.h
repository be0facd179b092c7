#pragma once

#include "scoring/results/MergedPay.h"
#include "scoring/results/MergedPayOptions.h"
#include "scoring/results/Payout.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/SkinsJunkSession.h"

#include <QStringList>

#include <optional>

namespace pinvale {
class TDM;
}

// Gathering merged pay: every amount the chosen games, skins and junk pay, in cents and in the order the merged
// list takes them (games in list order, individual skins, individual junk by round, team skins per game, team junk
// per game and round). Each game is ranked and paid by the engines the Events page uses, from its stored row, without
// touching the form's grids; skins and junk are calculated by a session of their own.
namespace pinvale::results {

struct MergedPayInputs
{
    TournamentKey key;
    MainEventSettings main;
    RankingChoices ranking;
    BasePayChoice basePay = BasePayChoice::AllFinishers;
    CurrencyConversion conversion = CurrencyConversion::Cents; // the form's own currency boxes
    bool includeFrontBack = false;
    MergedRoundChoice roundChoice;
    MergedFilter filter;
    int tournamentRounds = 1;
    std::optional<SkinsJunkSetup> skins; // none: the tournament plays no skins
};

// Milliseconds each source took.
struct MergedSourceTimes
{
    double games = 0, individualSkins = 0, teamSkins = 0, junk = 0;
};

struct MergedGathering
{
    std::vector<MergedContribution> contributions;
    QStringList problems; // a source that could not be read or calculated, named
    MergedSourceTimes times;
};

MergedGathering gatherMergedPay(TDM& dm, const MergedPayInputs& inputs);

// The contributions of one ranked and paid game: each member of a paid entry with the entry's per-player amount.
std::vector<MergedContribution> gameContributions(const QString& gameName, const std::vector<TTObj>& entries);
// Each player's share of a team's junk money: the money over the players, converted by the form's currency boxes
// (cents cut off go to nobody); 0 without players.
qint64 teamJunkShare(qint64 money, qint64 players, CurrencyConversion conversion);
// The place text of an entry line: the part before its first " (" ("1st  (71)" -> "1st "), empty without one.
QString entryPlaceText(const QString& placestr);

} // namespace pinvale::results
