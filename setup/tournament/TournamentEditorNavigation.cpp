/*
 * Runs the tournament editor's commands that leave for another screen: players, tee sheet, score
 * entry, results and flight names. Each command checks that its screen exists, has the context
 * start the command, and saves the event. Only then does it look up the screen's opener and pass
 * it the round, or 0 for screens not tied to one. The tee-sheet and score menus skip the menu and
 * open the round directly when roundMenu names a single round. Before the tee sheet opens, the
 * main event's stored formats and the round's course are copied into m_fields.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "setup/tournament/EditorNavigation.h"
#include "setup/tournament/FormatCodes.h"
#include "setup/tournament/RoundFormatArrays.h"

#include <algorithm>

namespace pinvale {

bool TournamentEditor::isCommandAvailable(TournamentScreen screen) const
{
    return hasTournamentScreen(screen);
}

bool TournamentEditor::startsCommand(TournamentScreen screen)
{
    // A connection lost earlier (and told then) is opened again first, as a command of the main window does: the
    // save and the screen opened would otherwise fail on it without a word.
    return isCommandAvailable(screen) && m_context.startCommand();
}

// Returns false, opening nothing, when no opener is known for the screen.
bool TournamentEditor::openScreen(TournamentScreen screen, int round)
{
    const TournamentScreenOpener opener = tournamentScreenOpener(screen);
    if (!opener)
        return false;
    opener(m_context, round);
    return true;
}

int TournamentEditor::roundsOfGame() const
{
    // The shown event's round count: the secondary event's spinner while it is shown, else the
    // main event's.
    return secondaryShown() ? m_state.secondaryRounds.value : m_state.mainRounds.value;
}

void TournamentEditor::PlayButClick()
{
    // The command is started before the save, so the save runs on the reopened connection; a
    // refused or failed save opens nothing.
    if (!startsCommand(TournamentScreen::Players) || !SaveTheEvent())
        return;
    SetMainCaption(true);
    openScreen(TournamentScreen::Players, 0);
}

bool TournamentEditor::teeMenuOpening()
{
    // Returns false when the menu should not show because its one round was opened at once, and
    // true after loading names and saving, so the menu can list the rounds.
    const RoundMenu menu = roundMenu(roundsOfGame());
    if (menu.openAtOnce) {
        // The round's own command loads the flight names and saves the game: once per click, since every save
        // commits and a commit waits for the disk.
        teeSheetRound(*menu.openAtOnce);
        return false;
    }
    LoadFlightNames();
    SaveTheEvent();
    return true;
}

void TournamentEditor::teeSheetRound(int round)
{
    if (!isRound(round) || !startsCommand(TournamentScreen::TeeSheet) || !SaveTheEvent())
        return;
    QString error;
    if (!teeSheetFields(round, &error)) {
        m_context.showError(error);
        return;
    }
    SetMainCaption(true);
    openScreen(TournamentScreen::TeeSheet, round);
}

bool TournamentEditor::teeSheetFields(int round, QString* error)
{
    LoadFlightNames();
    m_fields.team_cnt = m_repository.mainEventEntries(key());
    if (!secondaryShown()) {
        QString why;
        const std::optional<EventRecord> stored = m_repository.load(key(), kMainEvent, &why);
        if (!stored) {
            if (error)
                *error = why.isEmpty() ? QStringLiteral("The tournament's main event is not stored.") : why;
            return false;
        }
        // Only the main event's rounds are refreshed, never past kRoundCount, and a round with no
        // stored format gets the no-format code for the main event's team size; a shown secondary
        // event keeps theformat as it was.
        for (int r = 0; r < std::min(m_fields.main_rnds, kRoundCount); ++r)
            m_fields.theformat[r] = stored->format[r].value_or(noFormatCode(m_fields.main_ppt));
        if (!fill_round_fmt_array(m_context.dm(), m_fields)) {
            if (error)
                *error = QStringLiteral("The formats of the tournament's rounds could not be read.");
            return false;
        }
    }
    const CourseListEntry* course = courseOf(0, round - 1);
    m_fields.ttcourseno = course ? course->id : -1;
    m_fields.ttrndno = round;
    // Clamped so an out-of-range round still picks a slot: round 0 reads slot 0, and a round past
    // kRoundCount reads the last.
    m_fields.ttformat_number = m_fields.theformat[std::size_t(std::clamp(round, 1, kRoundCount) - 1)];
    m_fields.leagteebox = 1;
    return true;
}

void TournamentEditor::openRoundOneTeeSheet()
{
    teeSheetRound(1);
}

bool TournamentEditor::scoreMenuOpening()
{
    const RoundMenu menu = roundMenu(roundsOfGame());
    if (menu.openAtOnce) {
        ScoreButClick(*menu.openAtOnce);
        return false;
    }
    return true;
}

void TournamentEditor::ScoreButClick(int round)
{
    if (!isRound(round) || !startsCommand(TournamentScreen::ScoreEntry) || !SaveTheEvent())
        return;
    SetMainCaption(true);
    LoadFlightNames();
    openScreen(TournamentScreen::ScoreEntry, round);
}

void TournamentEditor::XResButClick()
{
    if (!startsCommand(TournamentScreen::Results))
        return;
    // Disabled for the busy span and enabled again whether or not the save succeeded, since the
    // block never returns early.
    m_state.resultsCommand.enabled = false;
    {
        const BusyScope busy;
        if (SaveTheEvent()) {
            if (secondaryShown())
                ED_GameChg(0);
            SetMainCaption(false);
            LoadFlightNames();
            openScreen(TournamentScreen::Results, 0);
        }
    }
    m_state.resultsCommand.enabled = true;
    mirrorControls();
}

void TournamentEditor::XButClick()
{
    if (!startsCommand(TournamentScreen::FlightNames) || !SaveTheEvent())
        return;
    openScreen(TournamentScreen::FlightNames, 0);
}

void TournamentEditor::LoadFlightNames()
{
    m_fields.flgt_arry = m_repository.flightNames(key());
    emit changed(Change::FlightNames);
}

} // namespace pinvale
