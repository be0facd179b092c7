#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "setup/tournament/EditorNavigation.h"

namespace pinvale {

bool TournamentEditor::isCommandAvailable(TournamentScreen screen) const
{
    return hasTournamentScreen(screen);
}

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
    return secondaryShown() ? m_state.NOR_Sec.value : m_state.NOR_Main.value;
}

void TournamentEditor::PlayButClick()
{
    if (!isCommandAvailable(TournamentScreen::Players) || !SaveTheEvent())
        return;
    SetMainCaption(true);
    openScreen(TournamentScreen::Players, 0);
}

bool TournamentEditor::teeMenuOpening()
{
    LoadFlightNames();
    const bool saved = SaveTheEvent();
    const RoundMenu menu = roundMenu(roundsOfGame());
    if (menu.openAtOnce) {
        if (saved)
            teeSheetRound(*menu.openAtOnce);
        return false;
    }
    return true;
}

void TournamentEditor::teeSheetRound(int round)
{
    if (!isRound(round) || !isCommandAvailable(TournamentScreen::TeeSheet) || !SaveTheEvent())
        return;
    const CourseListEntry* course = courseOf(0, round - 1);
    m_fields.ttcourseno = course ? course->id : -1;
    m_fields.ttrndno = round;
    m_fields.ttformat_number = m_fields.theformat[round - 1];
    SetMainCaption(true);
    m_fields.leagteebox = 1;
    openScreen(TournamentScreen::TeeSheet, round);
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
    if (!isRound(round) || !isCommandAvailable(TournamentScreen::ScoreEntry) || !SaveTheEvent())
        return;
    SetMainCaption(true);
    LoadFlightNames();
    openScreen(TournamentScreen::ScoreEntry, round);
}

void TournamentEditor::XResButClick()
{
    if (!isCommandAvailable(TournamentScreen::Results))
        return;
    m_state.ResBut.enabled = false;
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
    m_state.ResBut.enabled = true;
    mirrorControls();
}

void TournamentEditor::XButClick()
{
    if (!isCommandAvailable(TournamentScreen::FlightNames) || !SaveTheEvent())
        return;
    openScreen(TournamentScreen::FlightNames, 0);
}

void TournamentEditor::LoadFlightNames()
{
    m_fields.flgt_arry = m_repository.flightNames(key());
    emit changed(Change::FlightNames);
}

} // namespace pinvale
