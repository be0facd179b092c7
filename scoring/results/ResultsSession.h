#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/Ranking.h"

#include <QString>
#include <QVariant>

#include <array>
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

class GamePayRow;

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

// The RESULTS row of game `code` of the tournament; empty when it is missing, or with `error` set when the read failed.
std::optional<GameRow> readGame(TDM& dm, const TournamentKey& key, int code, QString* error = nullptr);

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

// The team "Remove" takes out of a grid's game: none for no entry, an entry already removed, or a grid without a
// game.
std::optional<int> teamToRemove(const TTObj* entry, int gameCode);

// A grid's game ranked again once its removed entries changed: `ranked` when every step worked, else `error` says
// which step failed and why.
struct RankedAgain
{
    QString error;
    std::vector<TTObj> ranked;
};

// "Remove" (and each removal of "One-way"): the team is taken out of the game's payout (a REMOVED row), committed
// with retaining, and the game ranked again. A failed write or commit writes nothing (the entry stays paid).
RankedAgain removeEntry(TDM& dm, const TournamentKey& key, const GameRow& game, int teamNo,
                        const MainEventSettings& main, const RankingChoices& choices);

// "Refresh": the removed entries of the games shown are put back and committed with retaining; the caller ranks
// the grids again. False, with the reason, when a delete or the commit fails: then none is put back.
bool restoreRemovedEntries(TDM& dm, const TournamentKey& key, const std::vector<int>& shownCodes,
                           QString* error = nullptr);

// A change of page ends with the work committed with retaining (what the page left posted). False, with the
// reason, when the commit fails.
bool commitPageChange(TDM& dm, QString* error = nullptr);

// A box of the game list typed into or ticked: the game's code, the column ("PLACES", "PURSE" or "CUSTOMPAY")
// and the value as the list hands it over.
struct ListEdit
{
    int code = kNoGameShown;
    QString column;
    QVariant value;
};

struct ListEditOutcome
{
    bool saved = false;
    QString error;            // the refused box and why; the stored row is unchanged
    bool showPayBreak = false; // the Pay Break fields are laid out again
    bool payLeft = false;      // grid 1 is paid again, without ranking it again
};

// Saves one box of the game list into `row` (loaded for the game first when it holds another): an empty box counts
// as 0, and new places wipe the percentages so that the default break takes their place. A refused value is
// reverted. Pay and Purse lay out the Pay Break again and pay grid 1 again when it shows that game (`leftCode`);
// Select pays nothing.
ListEditOutcome saveListEdit(GamePayRow& row, const ListEdit& edit, int leftCode);

// "Truncate currency", "Round currency" and their merged-pay twins.
struct CurrencyBoxes
{
    bool truncate = false;
    bool round = false;
    bool mergedTruncate = false;
    bool mergedRound = false;
    bool operator==(const CurrencyBoxes&) const = default;
};

// The boxes after a click on "Truncate currency" (`truncateBox`) or "Round currency": the two exclude each other,
// and either one ticked clears the merged-pay boxes.
CurrencyBoxes currencyBoxClicked(CurrencyBoxes boxes, bool truncateBox);

// The boxes after merged pay's own "Truncate currency" and "Round currency" were set to `truncate` and `round`:
// truncating excludes rounding, and either one ticked clears the form's boxes.
CurrencyBoxes mergedCurrencySet(CurrencyBoxes boxes, bool truncate, bool round);

// The boxes as the main event stores them (TRUNKDOLL, ROUNDDOLL): 1 ticks the form's box, 2 merged pay's.
CurrencyBoxes storedCurrencyBoxes(int truncateCurrency, int roundCurrency);

// Which of the leader board's "JPGs for all LBoard ending round k" items show: the rounds scored, but not round 1
// of a one-round tournament (the selected event's JPGs are the same pictures).
std::array<bool, kRoundCount> roundJpgItemsShown(int scoredRounds, int tournamentRounds);

// The rounds whose skins a report of the left game hands over: the main event's own rounds when it shows on the
// left, else the tournament's.
int skinRoundsOf(const GameRow& left, const MainEventSettings& main);

// What the Events page's grids hold once a page change brings it back: the list's current game on the left and
// the game shown on the left before it on the right, both ranked and paid again, since the page in between may
// have paid, removed or cut. A grid never keeps a game's name over no entries.
struct GridsOnEvents
{
    bool moveLeftToRight = false; // the list's game is another than the left one: the left one moves right
    bool rankLeft = false;        // the list's game (or the left one, with no list row) ranked into grid 1
    bool rankRight = false;
};

GridsOnEvents gridsOnEvents(int listCode, int leftCode, int rightCode);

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
