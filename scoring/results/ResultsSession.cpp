/*
 * Carries out the results form's database work away from the window: refreshing the game
 * catalogue, reading and ranking a game, writing and undoing removed entries under a savepoint,
 * saving list edits, and writing the form's choices back at close. The database functions take a
 * TDM and mostly report failure through an error string. They commit with commitRetaining. The
 * currency-box helpers and the small planners (roundJpgItemsShown, skinRoundsOf, gridsOnEvents)
 * only compute values from their arguments. ResultsShowScope marks a show as running for as long
 * as it lives.
 */
#include "scoring/results/ResultsSession.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/GamePayRow.h"
#include "scoring/results/ScoreRowSource.h"

#include <algorithm>
#include <functional>

namespace pinvale::results {

// Results count as not ready, and the leader board as inside results, for the whole life of the
// scope; the destructor sets them ready again and turns the busy indicator off, even when the show
// ends early.
ResultsShowScope::ResultsShowScope(RunSwitches& switches) : m_switches(switches)
{
    m_switches.ResultsReady = false;
    m_switches.LBInResults = true;
    ShowStatus(3);
}

ResultsShowScope::~ResultsShowScope()
{
    m_switches.ResultsReady = true;
    BusyOff();
}

// Reads the catalogue source, works out which pages the form needs, plans the game list and writes
// it; any failure returns at once with outcome.error set and only the fields filled so far.
ShowOutcome updateCatalogue(TDM& dm, const TournamentFields& tournament)
{
    const WriteWaitShown waiting(dm);
    ShowOutcome outcome;
    const TournamentKey key{tournament.plyfld, tournament.plyfldno};
    CatalogueRepository repository(dm, key);
    const auto source = repository.readSource(&outcome.error);
    if (!source)
        return outcome;
    outcome.main = source->main;
    outcome.games = source->games;
    // The scored round count is taken from the first element of roundsScored.
    outcome.scoredRounds = source->roundsScored[0];
    const MainEventSettings& main = source->main;
    outcome.individualSkinsPage = main.skins || main.netSkins >= 1;
    // The league page shows only for a league event whose leagopen is false.
    outcome.leaguePage = tournament.league_event && !tournament.leagopen;

    CatalogueInput input;
    input.games = source->games;
    input.roundsScored = source->roundsScored;
    // A flight-versus-flight-only tournament is catalogued as one flight; otherwise there is at
    // least one flight even when main.flights is 0 or negative.
    input.flightCount = tournament.flightVsFlightOnly ? 1 : std::max(main.flights, 1);
    input.flightNames = tournament.flgt_arry;
    input.nineHoleTournament = main.nineHole;
    input.individualGross = main.individualGross;
    input.individualNet = main.individualNet;
    input.individualSkins = outcome.individualSkinsPage;
    input.netSkinsBox = tournament.skinsNet || tournament.skinsHalfNet;
    input.grossSkinsBox = tournament.skinsGross;
    const CataloguePlan plan = planCatalogue(input);
    outcome.teamSkins = plan.teamSkins;
    // Team skins of any game bring the page, not only the main event's: a side game may be the only skins played.
    outcome.skinsPage = outcome.individualSkinsPage || outcome.teamSkins;

    // The plan's writes are committed only once all of them apply; a failed commit keeps the
    // writes count and puts a prefix on the error.
    if (!repository.apply(plan, &outcome.writes, &outcome.error))
        return outcome;
    if (!dm.commitRetaining(&outcome.error))
        outcome.error = QStringLiteral("The game list could not be committed: ") + outcome.error;
    return outcome;
}

std::optional<GameRow> readGame(TDM& dm, const TournamentKey& key, int code, QString* error)
{
    return CatalogueRepository(dm, key).gameRow(code, error);
}

std::optional<std::vector<TTObj>> rankGame(TDM& dm, const TournamentKey& key, const GameRow& game,
                                          const MainEventSettings& main, const RankingChoices& choices,
                                          QString* error)
{
    const GameCode code = decodeGameCode(game.code);
    ScoreRowRequest request;
    request.key = key;
    request.code = game.code;
    request.round = game.thernd;
    request.parRelative = choices.parRelative;
    // A nine-hole round counts as the front nine unless backNine marks it; isRound checks thernd
    // before it indexes backNine, so round 2 reads backNine[1].
    request.frontNineRound =
        main.nineHole && isRound(game.thernd) && !main.backNine[static_cast<std::size_t>(game.thernd - 1)];
    const auto input = ScoreRowSource(dm).read(request, error);
    if (!input)
        return std::nullopt;

    RankingOptions options;
    options.code = game.code;
    options.teamGame = code.isTeamGame();
    options.playersPerTeam = game.ppt;
    options.tieRule = choices.tieRule;
    // Codes below -300 are ranked with no paid places: code -301 gets 0 whatever game.places
    // holds.
    options.paidPlaces = game.code >= -300 ? game.places : 0;
    options.parRelative = choices.parRelative;
    options.showHandicaps = choices.showHandicaps;
    options.singleBlank = choices.leaderBoard;
    options.allTiesOnlyWithPaidPlaces = choices.leaderBoard;
    // A closed league's empty slots, and on the leader board the blank teams a round robin adds to fill its groups:
    // no entries.
    options.leagueSlots = main.leagueNight || choices.leaderBoard;
    return rank(*input, options);
}

namespace {

const QString kRemovedSavepoint = QStringLiteral("REMOVED_ENTRIES");

// The REMOVED rows written by `write` and committed with retaining (the form's grids and list keep their cursors),
// or, when a step fails, rolled back to where they were, so that no later commit stores half of it.
bool writeRemoved(TDM& dm, const std::function<bool(QString*)>& write, QString* error)
{
    QString why;
    // The savepoint opens before any write, so a failed write or a failed commit can be undone
    // back to this point.
    if (!dm.exec(QStringLiteral("SAVEPOINT ") + kRemovedSavepoint, {}, &why)) {
        if (error)
            *error = why;
        return false;
    }
    // The commit ends the savepoint; a commit that fails leaves it for the rollback.
    if (write(&why) && dm.commitRetaining(&why))
        return true;
    // The first failure is the one reported; undoing is best effort on top of it.
    dm.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kRemovedSavepoint);
    // The release drops the savepoint after the rollback; both results are ignored, so `why` still
    // holds the first failure.
    dm.exec(QStringLiteral("RELEASE SAVEPOINT ") + kRemovedSavepoint);
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<int> teamToRemove(const TTObj* entry, int gameCode)
{
    // Nothing is removed for a missing entry (a player row or the blank row), for an entry already
    // removed, or when no game is shown.
    if (!entry || entry->rmvd || gameCode == kNoGameShown)
        return std::nullopt;
    return entry->team_no;
}

RankedAgain removeEntry(TDM& dm, const TournamentKey& key, const GameRow& game, int teamNo,
                        const MainEventSettings& main, const RankingChoices& choices)
{
    RankedAgain outcome;
    const RemovedEntries removed(dm, key);
    // The removal is committed before the new ranking, so the ranking reads it; if the ranking
    // then fails, the removal stays stored and the outcome carries no ranked entries.
    if (!writeRemoved(dm, [&](QString* why) { return removed.add(game.code, teamNo, why); }, &outcome.error)) {
        outcome.error = QStringLiteral("The entry could not be removed from %1: ").arg(game.name) + outcome.error;
        return outcome;
    }
    auto ranked = rankGame(dm, key, game, main, choices, &outcome.error);
    if (!ranked) {
        outcome.error = QStringLiteral("The game could not be ranked: ") + outcome.error;
        return outcome;
    }
    outcome.ranked = std::move(*ranked);
    return outcome;
}

bool restoreRemovedEntries(TDM& dm, const TournamentKey& key, const std::vector<int>& shownCodes, QString* error)
{
    const RemovedEntries removed(dm, key);
    // Clears the REMOVED rows of every shown code inside one savepoint; the error gets its prefix
    // only on failure.
    if (writeRemoved(dm, [&](QString* why) { return removed.clear(shownCodes, why); }, error))
        return true;
    if (error)
        *error = QStringLiteral("The removed entries could not be restored: ") + *error;
    return false;
}

bool commitPageChange(TDM& dm, QString* error)
{
    if (dm.commitRetaining(error))
        return true;
    if (error)
        *error = QStringLiteral("The work could not be saved: ") + *error;
    return false;
}

ListEditOutcome saveListEdit(GamePayRow& row, const ListEdit& edit, int leftCode)
{
    ListEditOutcome outcome;
    // The row is loaded again only when it holds a different game, so several edits to one game
    // reuse the loaded row.
    if (row.code() != edit.code && !row.load(edit.code, &outcome.error)) {
        outcome.error = QStringLiteral("The game could not be read: ") + outcome.error;
        return outcome;
    }
    const QByteArray column = edit.column.toLatin1();
    const bool typedEmpty = edit.value.toString().trimmed().isEmpty();
    // A value typed as empty or blank is stored as 0.
    row.setValue(column.constData(), typedEmpty ? QVariant(0) : edit.value);
    if (edit.column == QLatin1String("PLACES"))
        row.setPercentages({});
    QStringList problems;
    if (!row.save(&problems)) {
        // A refused save reverts the row before the problems are reported, one per line.
        row.revert();
        outcome.error = problems.join(u'\n');
        return outcome;
    }
    outcome.saved = true;
    // Every column except CUSTOMPAY affects pay: Pay Break is shown, and the left grid is paid
    // again only when the edited game is the one on the left.
    const bool paying = edit.column != QLatin1String("CUSTOMPAY");
    outcome.showPayBreak = paying;
    outcome.payLeft = paying && edit.code == leftCode;
    return outcome;
}

CurrencyBoxes currencyBoxClicked(CurrencyBoxes boxes, bool truncateBox)
{
    // Example: truncate is on and round is clicked on; clicked is round, so truncate becomes
    // false, and because round is set both merged boxes clear.
    bool& clicked = truncateBox ? boxes.truncate : boxes.round;
    bool& other = truncateBox ? boxes.round : boxes.truncate;
    if (clicked)
        other = false;
    if (boxes.truncate || boxes.round)
        boxes.mergedTruncate = boxes.mergedRound = false;
    return boxes;
}

CurrencyBoxes mergedCurrencySet(CurrencyBoxes boxes, bool truncate, bool round)
{
    boxes.mergedTruncate = truncate;
    // Truncate wins when both are asked for, and either merged box clears the form's own two
    // boxes.
    boxes.mergedRound = round && !truncate;
    if (boxes.mergedTruncate || boxes.mergedRound)
        boxes.truncate = boxes.round = false;
    return boxes;
}

CurrencyBoxes storedCurrencyBoxes(int truncateCurrency, int roundCurrency)
{
    // A stored 1 means the form's own box and 2 the merged-pay box: truncate 2 with round 0 gives
    // only mergedTruncate.
    return {truncateCurrency == 1, roundCurrency == 1, truncateCurrency == 2, roundCurrency == 2};
}

std::array<bool, kRoundCount> roundJpgItemsShown(int scoredRounds, int tournamentRounds)
{
    std::array<bool, kRoundCount> shown{};
    for (int k = 1; k <= kRoundCount; ++k)
        shown[static_cast<std::size_t>(k - 1)] = k <= scoredRounds && !(k == 1 && tournamentRounds == 1);
    return shown;
}

int skinRoundsOf(const GameRow& left, const MainEventSettings& main)
{
    // The main event uses its own round count; any other game uses the main event's rounds.
    return left.code == kMainEvent ? left.noOfRnds : main.rounds;
}

GridsOnEvents gridsOnEvents(int listCode, int leftCode, int rightCode)
{
    GridsOnEvents grids;
    // Example: list 5, left 2, right empty moves the left game to the right and ranks both grids;
    // with the list equal to the left, nothing moves and only the left ranks, plus the right when
    // it shows a game.
    grids.moveLeftToRight = listCode != kNoGameShown && leftCode != kNoGameShown && listCode != leftCode;
    grids.rankLeft = listCode != kNoGameShown || leftCode != kNoGameShown;
    grids.rankRight = grids.moveLeftToRight || rightCode != kNoGameShown;
    return grids;
}

bool closeResults(TDM& dm, const ResultsCloseChoices& choices, RunSwitches& switches, SettingsFields& settings,
                  CurrentTournament* tournament, QString* error)
{
    // The leader-board flag is cleared before anything is written, so it is off even when the
    // commit fails.
    switches.LBInResults = false;
    settings.tiebreak = static_cast<int>(choices.tieRule);
    settings.basepay = choices.basePay;
    settings.matchplay = choices.matchPlay;
    if (tournament) {
        TournamentFields& fields = tournament->fields();
        // The form's own box is stored as 1, the merged-pay box as 2 and neither as 0; the own box
        // wins when both are set.
        const auto either = [](bool own, bool merged) { return own ? 1 : merged ? 2 : 0; };
        fields.event_t0_fbnines = choices.includeFrontBack ? 1 : 0;
        fields.event_t0_trunkdoll = either(choices.truncateCurrency, choices.mergedTruncateCurrency);
        fields.event_t0_rounddoll = either(choices.roundCurrency, choices.mergedRoundCurrency);
        fields.event_t0_rp_results = choices.parRelative ? 1 : 0;
    }
    // The settings and tournament fields are already changed in memory whether or not this commit
    // succeeds.
    return dm.commitRetaining(error);
}

} // namespace pinvale::results
