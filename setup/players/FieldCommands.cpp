/*
 * Runs the players screen's whole-field commands by joining the session that shows the field, the
 * shell's context and current tournament editor, and the database helpers. Each command checks
 * that it applies to the event shown, asks its question, runs its database work under a BusyScope
 * or ProgressScope, and turns a failure into one message through failureText before reloading or
 * repainting the session. The editor can be null, so each command checks it before reading editor
 * fields. buildLeague serves both the screen's league build and the screen-less league-round
 * build, which makes its own FieldService.
 */
#include "setup/players/FieldCommands.h"

#include "core/database/TDM.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/LeagueNightOrder.h"
#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "core/util/ProgressLine.h"
#include "setup/players/FieldQueries.h"
#include "setup/players/HandicapCommands.h"
#include "setup/players/LeagueField.h"
#include "setup/players/PlayersSession.h"
#include "setup/players/TeamDraw.h"

#include <QPointer>

#include <algorithm>

namespace pinvale::players {

namespace {

LeagueShape leagueShapeOf(const TournamentFields& f)
{
    return {f.leaghasdivs, f.leagdivs, f.leagtpd, f.leagnumteams};
}

int leagueOf(const TournamentFields& f)
{
    // A negative league id on the tournament falls back to the global league index.
    return f.league.id >= 0 ? f.league.id : f.glob_leagIDX;
}

QString failureText(const QString& command, const QString& error)
{
    // Every failure message starts with the command's name and the statement that nothing changed,
    // with the database's reason on its own line.
    return QStringLiteral("%1 was not carried out; nothing was changed.\n%2").arg(command, error);
}

const QString kLeagueImport = QStringLiteral("Import league players");

// importleague on the main event of `field` from the editor's league; the rows it could not place named at once.
bool buildLeague(ScreenContext& context, FieldService& field, const GameSettings& main)
{
    const TournamentFields& f = context.currentTournament()->fields();
    // The night pairs by its own league round from the start, whether or not its tee sheet is ever opened: a field
    // built without that order would be scored with round 1's matches.
    const LeagueNightOrderer& orderer = leagueNightOrderer();
    // An unset orderer stops the import before any database work, and the message names the league
    // import.
    if (!orderer) {
        context.showError(failureText(kLeagueImport, kNoLeagueNightOrder));
        return false;
    }
    QString error;
    std::optional<LeagueFieldOutcome> outcome;
    {
        // The busy indicator covers only the import and goes off before any message box is shown.
        BusyScope busy;
        outcome = importleague(context.dm(), field, leagueOf(f), leagueShapeOf(f), main.plyers_per_tm, &error,
                               [&](QString* why) { return orderer(context.dm(), f, why); });
    }
    if (!outcome) {
        context.showError(failureText(kLeagueImport, error));
        return false;
    }
    // Unplaced rows do not make the build fail: they are reported as information, and the build
    // still returns true.
    if (!outcome->unplaced.empty())
        context.inform(unplacedMessage(outcome->unplaced));
    return true;
}

} // namespace

FieldCommands::FieldCommands(ScreenContext& context, PlayersSession& session) : m_context(context), m_session(session)
{
}

CurrentTournament* FieldCommands::editor() const
{
    return m_context.currentTournament();
}

// Always returns false, so a command can end with return unitFailed(...).
bool FieldCommands::unitFailed(const QString& command, const QString& error) const
{
    m_context.showError(failureText(command, error));
    return false;
}

void FieldCommands::reloadAt(int tab, int plyerid)
{
    // The game is read again so the grid shows what the command wrote; tab numbers outside 1..7
    // leave the tab that the load chose.
    m_session.loadGame(m_session.tourn_no(), PlayersSession::LoadCause::Load, plyerid);
    if (tab >= 1 && tab <= 7 && tab != m_session.tab())
        m_session.selectTab(tab);
    // The load (and a tab chosen) settled on the entry's row already, its buttons worked out for it: choosing it
    // again read the team's positions and repainted the screen once more.
    const int row = std::max(0, m_session.roster().rowOfKey({plyerid}));
    if (row != m_session.currentRow())
        m_session.setCurrentRow(row);
}

bool FieldCommands::drawTeams(DrawMode mode)
{
    const GameSettings game = m_session.game();
    // Only blind values 1 and 2 allow a draw; any other value ends the command silently.
    if (game.blind != 1 && game.blind != 2)
        return false;
    const QString command = QStringLiteral("Team Draw");
    QString error;
    const auto players = drawPlayerCount(m_context.dm(), m_session.key(), game, &error);
    if (!players)
        return unitFailed(command, error);
    // When drawRefusal returns a message, it is shown as information and the command ends before
    // the question is asked.
    if (const auto refused = drawRefusal(*players, game.plyers_per_tm)) {
        m_context.inform(*refused);
        return false;
    }
    // Scores count as posted once alreadyscores has reached the game's start round, for example 2
    // against a start round of 2. Without an editor the draw is treated as unscored.
    const bool scored = editor() && editor()->fields().alreadyscores >= game.start_round;
    if (!m_context.askYesNo(scored ? QStringLiteral("Already scores posted. Draw teams now?")
                                   : QStringLiteral("Draw teams now?")))
        return false;
    bool drawn = false;
    {
        BusyScope busy;
        // A new generator is made for every draw unless randomSource is set, so a test can supply
        // a fixed sequence.
        const std::unique_ptr<RandomSource> random = randomSource ? randomSource() : std::make_unique<SeededRandom>();
        drawn = players::drawTeams(m_context.dm(), m_session.key(), game, mode, *random, scored, &error);
    }
    if (!drawn)
        return unitFailed(command, error);
    // The editor's blind flag is set only after the database draw succeeded: main_blind for the
    // main event and sec_blind for any other game.
    if (CurrentTournament* e = editor())
        (game.game == kMainEvent ? e->fields().main_blind : e->fields().sec_blind) = 1;
    m_session.loadGame(game.game, PlayersSession::LoadCause::TeamDraw);
    // After a draw on a scored round the scores must be posted again; the command only reports
    // this and does not post them.
    if (scored)
        m_context.inform(QStringLiteral("Already scores posted. Must re-post all scores by clicking Score>Post All."));
    return true;
}

bool FieldCommands::flight(bool byScore)
{
    if (!m_session.mainShown() || !editor())
        return false;
    const TournamentFields& f = editor()->fields();
    // "Flight by Round n Score" flights by the round its caption names.
    const int round = byScore && f.main_rnds >= 2 ? std::max(1, f.lastrndscored) : m_session.tab();
    QString error;
    bool flighted = false;
    {
        BusyScope busy;
        // Mode 2 flights by score and mode 0 by handicap, into the main game's flight count.
        flighted = flightField(m_context.dm(), m_session.key(), byScore ? 2 : 0, round, m_session.main().flights, &error);
    }
    // A database failure leaves an error text. A refusal without one means the flights could not
    // be formed and is reported as information instead.
    if (!flighted && !error.isEmpty())
        return unitFailed(byScore ? QStringLiteral("Flight by Score") : QStringLiteral("Flight by Hdcp"), error);
    if (!flighted)
        m_context.inform(QStringLiteral("Flighting unsuccessful! Must have at least 1 team per flight."));
    // The grid is repainted after a refusal as well, but not after a database failure, which has
    // already returned.
    m_session.repaintgrids(0, 0);
    return flighted;
}

FieldCommands::Allowances FieldCommands::editorAllowances() const
{
    if (!editor())
        return {};
    const TournamentFields& f = editor()->fields();
    return {f.menAllowance, f.womenAllowance, f.hdcpOffAvg};
}

FieldCommands::Allowances FieldCommands::recalculate(RecalcTrigger trigger, Allowances boxes)
{
    CurrentTournament* e = editor();
    // Without an editor, or off the main event, the boxes go back to the editor's values.
    if (!e || !m_session.mainShown())
        return editorAllowances();
    // A men's choice is copied into the women's box, so 90 and 80 become 90 and 90.
    if (trigger == RecalcTrigger::MenChosen)
        boxes.women = boxes.men;
    // The current entry's id is taken before anything reloads, so reloadAt can return to it.
    const int plyerid = m_session.entryAt(m_session.currentRow()).plyerid;
    const Allowances before = editorAllowances();
    // With an empty roster nothing is recalculated and no question is asked. A click on the
    // average box stores the new box in the editor with the old percentages, without SaveTheEvent,
    // and the boxes keep what the user set.
    if (m_session.roster().rowCount() == 0) {
        if (trigger == RecalcTrigger::AverageClicked)
            e->setHandicapAllowances(before.men, before.women, boxes.offAvg);
        return boxes;
    }
    // Declining puts the boxes back to the editor's stored values.
    if (!m_context.askYesNo(QStringLiteral("Recalculate HDCP from INDEX for all players?")))
        return before;
    const int tab = m_session.tab();
    QString error;
    std::optional<int> written;
    {
        BusyScope busy;
        // The allowances are saved with the event before the recalculation reads them. A failed
        // save restores the old values and ends the command without a message of its own.
        e->setHandicapAllowances(boxes.men, boxes.women, boxes.offAvg);
        if (!e->SaveTheEvent()) {
            e->setHandicapAllowances(before.men, before.women, before.offAvg);
            return before;
        }
        // A failed read leaves written empty, so the one failure message below covers both the
        // read and the recalculation.
        const auto entries = indexedEntries(m_context.dm(), m_session.key(), m_session.roundShown(), &error);
        if (entries) {
            // The progress window counts one step for each indexed entry.
            ProgressScope progress(QStringLiteral("Recalculating handicaps"), int(entries->size()));
            written = recalculateFromIndex(m_context.dm(), m_session.key(), m_session.roundShown(), *entries, &error,
                                           &progress);
        }
    }
    if (!written) {
        unitFailed(QStringLiteral("Recalculate HDCP"), error);
        // The saved allowances stay after a failed recalculation, so the boxes show the new
        // values.
        return editorAllowances();
    }
    // When the average box is on, the reload goes to tab 7; otherwise it stays on the tab that was
    // shown.
    reloadAt(boxes.offAvg ? 7 : tab, plyerid);
    return editorAllowances();
}

bool FieldCommands::refreshIndexes()
{
    CurrentTournament* e = editor();
    if (!e || !m_session.mainShown())
        return false;
    const TournamentFields& f = e->fields();
    // Stored sources outside 0..2 are clamped to the nearest end, so 5 reads as 2.
    const auto source = IndexSource(std::clamp(f.hdcpSource, 0, 2));
    if (!m_context.askYesNo(refreshQuestion(source)))
        return false;
    const int plyerid = m_session.entryAt(m_session.currentRow()).plyerid;
    const int tab = m_session.tab();
    QString error;
    std::optional<int> refreshed;
    {
        ProgressScope progress(QStringLiteral("Refreshing indexes"), 0);
        // Always uses the main event's rows, from the shown game's start round, with the league
        // chosen as in leagueOf.
        refreshed = players::refreshIndexes(m_context.dm(), m_session.key(), kMainEvent, m_session.game().start_round,
                                            source, leagueOf(f), &error, &progress);
    }
    if (!refreshed)
        return unitFailed(refreshIndexesCaption(f.hdcpSource), error);
    reloadAt(tab, plyerid);
    return true;
}

bool FieldCommands::updateMemberIndexes()
{
    QString error;
    const auto indexes =
        memberIndexes(m_context.dm(), m_session.key(), m_session.tourn_no(), m_session.game().start_round, &error);
    const QString command = QStringLiteral("Update member hdcp indexes");
    if (!indexes)
        return unitFailed(command, error);
    // With no indexes to write, no question is asked. Both that case and a declined question
    // return false without a message.
    if (indexes->empty() || !m_context.askYesNo(QStringLiteral("Update members hdcp index with those used here?")))
        return false;
    bool updated = false;
    {
        BusyScope busy;
        updated = players::updateMemberIndexes(m_context.dm(), *indexes, &error);
    }
    if (!updated)
        return unitFailed(command, error);
    m_session.repaintgrids(0, 0);
    return true;
}

ImportMenuState FieldCommands::importMenu() const
{
    const bool empty = m_session.roster().rowCount() == 0;
    const GameSettings& game = m_session.game();
    bool another = false;
    // Another tournament is looked up only for an empty roster on the main event. Any team size
    // qualifies when itsblind is nonzero or the game takes single players.
    if (empty && m_session.mainShown()) {
        const bool anySize = (editor() && editor()->fields().itsblind != 0) || game.plyers_per_tm < 2;
        another = anotherTournamentQualifies(m_context.dm(), m_session.key(), game.plyers_per_tm, anySize);
    }
    return importMenuState(m_session.games(), game.game, empty, another);
}

std::optional<std::vector<SourceTournament>> FieldCommands::importableTournaments() const
{
    const GameSettings& game = m_session.game();
    QString error;
    // Single-player games and games with blind value 2 accept sources of any team size; other
    // games accept only sources whose teams are no larger than their own.
    auto list = players::importableTournaments(m_context.dm(), m_session.key(), game.plyers_per_tm,
                                               game.plyers_per_tm < 2 || game.blind == 2, &error);
    // The error is shown here and the empty optional is still returned, so the caller only has to
    // skip the list.
    if (!list)
        m_context.showError(error);
    return list;
}

bool FieldCommands::scoresImportOffered(const SourceTournament& source) const
{
    return players::scoresImportOffered(m_session.game(), source.plyers_per_tm);
}

bool FieldCommands::importFromTournament(const SourceTournament& source, bool withScores)
{
    if (!m_session.mainShown() || !editor())
        return false;
    const TournamentFields& f = editor()->fields();
    // Scores are imported only when asked for and offered for this source; the round count is at
    // least 1.
    const TournamentImport import{source.key, withScores && scoresImportOffered(source), std::max(1, f.main_rnds),
                                  f.nineHoleRounds};
    QString error;
    std::optional<int> added;
    {
        BusyScope busy;
        added = players::importFromTournament(m_context.dm(), m_session.field(), import, &error);
    }
    if (!added)
        return unitFailed(QStringLiteral("Import players"), error);
    m_session.repaintgrids(0, 0);
    return true;
}

bool FieldCommands::importFromMain(int choice)
{
    // Secondary events only; a negative choice, the custom add, imports nothing.
    if (m_session.mainShown() || choice < 0)
        return false;
    QString error;
    std::optional<int> added;
    {
        BusyScope busy;
        added = players::importFromMain(m_context.dm(), m_session.field(), choice, &error);
    }
    if (!added)
        return unitFailed(QStringLiteral("Import Players"), error);
    m_session.repaintgrids(0, 0);
    return true;
}

bool FieldCommands::importByPairings()
{
    if (m_session.mainShown())
        return false;
    QString error;
    std::optional<bool> formed;
    {
        BusyScope busy;
        formed = players::importByPairings(m_context.dm(), m_session.field(), &error);
    }
    if (!formed)
        return unitFailed(QStringLiteral("Order by RND %1 Pairings").arg(m_session.game().start_round), error);
    // Forming no teams is not a failure: it is explained, the grid is still repainted, and the
    // command returns false.
    if (!*formed)
        m_context.inform(QStringLiteral("No teams were formed: the round has no players, or the game has entries already."));
    m_session.repaintgrids(0, 0);
    return *formed;
}

bool FieldCommands::importFromGame(int from)
{
    if (m_session.mainShown())
        return false;
    QString error;
    bool copied = false;
    {
        BusyScope busy;
        // Copies the teams of game `from` into the game shown.
        copied = SEC_PORT(m_context.dm(), m_session.key(), from, m_session.tourn_no(), &error);
    }
    if (!copied)
        return unitFailed(QStringLiteral("Import Players"), error);
    m_session.repaintgrids(0, 0);
    return true;
}

ImportOptions FieldCommands::fileImportOptions()
{
    const GameSettings& game = m_session.game();
    ImportOptions options;
    options.gfilename = QStringLiteral("score.txt");
    options.dbtablename = QStringLiteral("SCORES");
    options.tournament = true;
    options.fromchoo = true;
    // The import screen adds through this session's field service, with the key, game, team size
    // and whether blind is 2.
    options.field = {m_session.key(), game.game, game.plyers_per_tm, game.blind == 2, &m_session.field()};
    // The callback holds a guarded pointer, so a repaint requested after the session is gone does
    // nothing.
    QPointer<PlayersSession> session(&m_session);
    options.repaintgrids = [session](int status, int pid) {
        if (session)
            session->repaintgrids(status, pid);
    };
    return options;
}

void FieldCommands::afterLoad(bool atShow)
{
    const bool empty = m_session.roster().rowCount() == 0;
    if (m_session.mainShown()) {
        // The main event is built from the league only when the screen is first shown, its roster
        // is empty and mainclosedleague is set. Later loads never rebuild it.
        if (atShow && empty && editor() && editor()->fields().mainclosedleague)
            buildLeagueField();
        return;
    }
    // A secondary event's offer depends on its own team size, the main event's team size and
    // whether its roster is empty.
    const LoadOffer offer = loadOffer(m_session.game(), m_session.main().plyers_per_tm, empty);
    if (offer == LoadOffer::ChoosePositions) {
        // Without a chooser set, the choice is -1 and nothing is imported.
        const int choice = choosePositions ? choosePositions(importChoiceCaptions(m_session.main().plyers_per_tm)) : -1;
        if (choice >= 0)
            importFromMain(choice);
    } else if (offer != LoadOffer::None && m_context.askYesNo(loadOfferQuestion(offer))) {
        importFromMain(0);
    }
}

bool FieldCommands::buildLeagueField()
{
    if (!editor() || !m_session.mainShown() || !buildLeague(m_context, m_session.field(), m_session.game()))
        return false;
    m_session.repaintgrids(0, 0);
    // The cursor goes to the roster's last row.
    m_session.setCurrentRow(m_session.roster().rowCount() - 1);
    return true;
}

bool buildLeagueRoundField(ScreenContext& context)
{
    CurrentTournament* editor = context.currentTournament();
    if (!editor)
        return false;
    // The key comes from the editor's own fields, since no screen session exists here.
    const TournamentKey key{editor->fields().plyfld, editor->fields().plyfldno};
    QString error;
    const auto games = readGames(context.dm(), key, &error);
    // A read failure and an empty game list both end here; without an error text, the message says
    // the main event is missing.
    if (!games || games->empty()) {
        context.showError(failureText(kLeagueImport,
                                      error.isEmpty() ? QStringLiteral("The tournament has no main event.") : error));
        return false;
    }
    FieldService field(context.dm(), key);
    // The first game is treated as the main event and gets its own team size. The local
    // FieldService exists only for this build.
    field.setGame(games->front(), games->front().plyers_per_tm);
    return buildLeague(context, field, games->front());
}

} // namespace pinvale::players
