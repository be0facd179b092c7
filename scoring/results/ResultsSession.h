#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/Ranking.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
struct RunSwitches;
struct SettingsFields;
struct TournamentFields;
class CurrentTournament;
} // namespace pinvale

// What the results form decides, without its window: bringing the catalogue up to date when it shows, ranking the
// chosen game, and handing its options back when it closes.
namespace pinvale::results {

// The span of a show: the results form is open (LBInResults) from the start, and ResultsReady is false until the
// show ends, however it ends.
class ResultsShowScope
{
public:
    explicit ResultsShowScope(RunSwitches& switches);
    ~ResultsShowScope();
    ResultsShowScope(const ResultsShowScope&) = delete;
    ResultsShowScope& operator=(const ResultsShowScope&) = delete;

private:
    RunSwitches& m_switches;
};

// What the show found and did.
struct ShowOutcome
{
    QString error;            // a failure to show; the stored catalogue is unchanged
    CatalogueWrites writes;
    MainEventSettings main;
    int scoredRounds = 0;     // rounds of the main event that hold a score (0 none)
    bool skinsPage = false;   // the Skins/Junk page applies
    bool individualSkinsPage = false;
    bool teamSkins = false;
    bool leaguePage = false;  // a round of a closed league
    std::vector<CatalogueGame> games;
};

// Steps 4 to 11 and 15 of the show: the catalogue of the current tournament brought up to date in one savepoint,
// then committed with retaining. On failure nothing is written and `error` says why.
ShowOutcome updateCatalogue(TDM& dm, const TournamentFields& tournament);

// The form's choices that ranking reads.
struct RankingChoices
{
    TieRule tieRule = TieRule::None;
    bool parRelative = false;
    bool showHandicaps = false;
    bool leaderBoard = false; // the leader board's place texts and its "All ties" only while places are paid
};

// Ranks the game of a RESULTS row from the score rows of its THERND. Empty, with the reason, when a read fails.
std::optional<std::vector<TTObj>> rankGame(TDM& dm, const TournamentKey& key, const GameRow& game,
                                          const MainEventSettings& main, const RankingChoices& choices,
                                          QString* error = nullptr);

// The form's options as they stand at close.
struct ResultsCloseChoices
{
    bool includeFrontBack = false;
    bool truncateCurrency = false, mergedTruncateCurrency = false;
    bool roundCurrency = false, mergedRoundCurrency = false;
    bool parRelative = false;
    TieRule tieRule = TieRule::None;
    int basePay = 0;
    int matchPlay = 0;
};

// Closing: the results form is no longer open, the tie-break, base-pay and match-play choices go to the settings,
// the results options to the current tournament (when the editor is open), and the work is committed with
// retaining. False, with the reason, when the commit fails.
bool closeResults(TDM& dm, const ResultsCloseChoices& choices, RunSwitches& switches, SettingsFields& settings,
                  CurrentTournament* tournament, QString* error = nullptr);

} // namespace pinvale::results
