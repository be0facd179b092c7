#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/EditorLocks.h"
#include "setup/tournament/EditorNavigation.h"

namespace pinvale {

EditorLockInput TournamentEditor::lockInput(const EditorLockCounts& counts) const
{
    const EditorState& s = m_state;
    return {.counts = counts,
            .enableCourseAndFormat = m_context.switches().EnableCourseAndFormat,
            .secondary = secondaryShown(),
            .startRoundSecondary = s.SR_Sec.value,
            .eventItemCount = int(s.ED_Gme.items.size()),
            .roundRobin = m_fields.RoundRobinEvent,
            .leaguesListed = !s.ED_League.items.isEmpty(),
            .leagueRoundTicked = s.LeagueChk.checked,
            .leagueIndex = s.ED_League.index,
            .leagueRoundSpin = s.LeagRndSpin.value,
            .leagueOpen = m_fields.leagopen,
            .playersPerTeam = s.PlyrSpin.value,
            .mainPlayersPerTeam = m_fields.main_ppt,
            .mainBlind = m_fields.main_blind,
            .secBlind = m_fields.sec_blind,
            .mainFlights = m_fields.main_flights,
            .flightSecondaryTicked = s.Sec_FlightChk.checked,
            .teamDrawTicked = s.Blindbox.checked,
            .roundsMain = s.NOR_Main.value,
            .hdcpOffAvgSlopeTicked = s.AVGHDCPCB.checked};
}

void TournamentEditor::DecideWhatsEnabled()
{
    // With nothing chosen there is nothing to count, and "Players" stays off as the reset left it.
    if (!tournamentChosen() || m_fields.tourn_no < 0) {
        emit changed(Change::LocksRecounted);
        return;
    }
    QString error;
    const std::optional<EditorLockCounts> counts =
        readEditorLockCounts(m_context.dm(), key(), m_fields.tourn_no, &error);
    if (!counts) {
        m_context.showError(error);
        return;
    }
    applyLocks(pinvale::DecideWhatsEnabled(lockInput(*counts)));
    mirrorControls();
    emit changed(Change::LocksRecounted);
}

void TournamentEditor::applyLocks(const EditorLockState& locks)
{
    EditorState& s = m_state;
    m_fields.alreadyplayers = locks.alreadyplayers;
    m_fields.alreadyscores = locks.alreadyscores;
    m_fields.rnds_scored = locks.rnds_scored;
    m_fields.lastrndscored = locks.lastrndscored;
    if (locks.itsblind)
        m_fields.itsblind = *locks.itsblind;
    m_fields.sec_flights = locks.sec_flights;
    if (locks.mainclosedleague)
        m_fields.mainclosedleague = *locks.mainclosedleague;

    s.MultCB.enabled = s.CourseQuantity.enabled = s.MultCB_RR.enabled = s.CourseQuantityRR.enabled =
        locks.teeGroupsEnabled;
    for (int j = 0; j < kRoundCount; ++j) {
        const RoundRowLocks& row = locks.rows[j];
        s.formatRows[j].format.enabled = row.format;
        s.formatRows[j].points.enabled = row.points;
        s.formatRows[j].quota.enabled = row.quota;
        for (int g = 0; g < kTeeGroupCount; ++g)
            s.course[g][j].enabled = row.courses[g];
    }
    for (int g = 0; g < kTeeGroupCount; ++g)
        s.courseRR[g].enabled = locks.roundRobinCourses[g];
    s.SpinRR.enabled = locks.teamsPerGroupEnabled;
    s.CheckBox1.enabled = locks.nineHoleRoundsEnabled;
    for (CheckControl& box : s.BN)
        box.enabled = locks.backNineEnabled;
    s.quotaBase.enabled = locks.quotaBaseEnabled;

    s.NOR_Main.enabled = locks.roundsMainEnabled;
    if (locks.roundsMainValue)
        s.NOR_Main.set(*locks.roundsMainValue);
    s.FlightSpin.enabled = locks.flightsEnabled;
    // The round limits stand over the locks: nothing to choose in a one-round main event, or after its last round.
    s.NOR_Sec.enabled = locks.roundsSecondaryEnabled && s.SR_Sec.value < m_fields.main_rnds;
    s.SR_Sec.enabled = locks.startRoundSecondaryEnabled && m_fields.main_rnds > 1;
    s.Sec_FlightChk.enabled = locks.flightSecondaryEnabled;
    s.Sec_FlightChk.checked = locks.flightSecondaryTicked;
    s.PlyrSpin.enabled = locks.playersPerTeamEnabled;
    s.Blindbox.enabled = locks.teamDrawEnabled;
    s.Blindbox.checked = locks.teamDrawTicked;

    s.HdcpBox.enabled = locks.hdcpIndexEnabled;
    s.CapCombo.enabled = s.CapWCombo.enabled = locks.hdcpPercentEnabled;
    s.THCombo.enabled = locks.teamHdcpPercentEnabled;
    s.AVGHDCPCB.enabled = locks.hdcpOffAvgSlopeEnabled;
    s.AVGHDCPCB.checked = locks.hdcpOffAvgSlopeTicked;

    s.leaguePanel = locks.leaguePanelShown;
    s.LeagueChk.checked = locks.leagueRoundTicked;
    if (locks.leagueCleared)
        s.ED_League.index = -1;
    s.ED_League.enabled = locks.leagueComboEnabled;
    s.LeagueChk.enabled = locks.leagueRoundBoxEnabled;
    if (locks.leagueRoundSpinShown)
        s.LeagRndSpin.visible = *locks.leagueRoundSpinShown;
    if (locks.leagueRoundSpinEnabled)
        s.LeagRndSpin.enabled = *locks.leagueRoundSpinEnabled;
    s.leagueNote = locks.leagueRoundNoteShown;

    const NavigationCommands commands = navigationCommands(locks);
    s.PlayBut.enabled = commands.players;
    s.ScrBut.enabled = commands.score;
    s.ResBut.enabled = commands.results;
    s.TeeBut.enabled = commands.teeBox;
    s.XBut.enabled = commands.flightNames;
    s.deleteSecondary.enabled = locks.deleteSecondariesEnabled;
    if (locks.deleteTournamentEnabled)
        s.deleteTournament.enabled = *locks.deleteTournamentEnabled;
    s.noteKind = locks.note == LockNote::RemovePlayers ? 1 : locks.note == LockNote::DeleteSecondaries ? 2 : 0;
}

void TournamentEditor::ShowEventBoxes()
{
    EditorState& s = m_state;
    const EventBoxesState boxes = pinvale::ShowEventBoxes({.tournamentChosen = tournamentChosen(),
                                                           .secondary = secondaryShown(),
                                                           .roundRobin = m_fields.RoundRobinEvent,
                                                           .roundsMain = s.NOR_Main.value,
                                                           .mainRounds = m_fields.main_rnds,
                                                           .mainFlights = m_fields.main_flights});
    s.mainEventGroup = boxes.mainEventShown;
    s.secondaryEventGroup = boxes.secondaryEventShown;
    if (boxes.startRoundSecondaryMaximum)
        s.SR_Sec.setMaximum(*boxes.startRoundSecondaryMaximum);
    if (boxes.startRoundSecondaryValue)
        s.SR_Sec.set(*boxes.startRoundSecondaryValue);
    s.SR_Sec.enabled = boxes.startRoundSecondaryEnabled;
    if (boxes.flightSecondaryShown)
        s.Sec_FlightChk.visible = *boxes.flightSecondaryShown;
    if (boxes.courseGroupShown)
        s.courseGroup = s.MultCB.visible = *boxes.courseGroupShown;
    if (boxes.teeBoxEnabled)
        s.TeeBut.enabled = *boxes.teeBoxEnabled && hasTournamentScreen(TournamentScreen::TeeSheet);
}

void TournamentEditor::ShowRoundRows()
{
    EditorState& s = m_state;
    const RoundRowsState rows = pinvale::ShowRoundRows({.secondary = secondaryShown(),
                                                        .roundsMain = s.NOR_Main.value,
                                                        .roundsSecondary = s.NOR_Sec.value,
                                                        .multipleCourses = s.MultCB.checked,
                                                        .teeGroupCount = s.CourseQuantity.value});
    for (int j = 0; j < kRoundCount; ++j) {
        FormatRow& row = s.formatRows[j];
        row.visible = rows.formatRowShown[j];
        if (!row.visible) {
            row.format.index = -1;
            row.points.index = -1;
            row.points.visible = false;
            row.quota = {.checked = false, .enabled = row.quota.enabled, .visible = false};
        }
        s.courseRow[j] = rows.courseRowShown[j];
        s.teeMenuItem[j] = s.scoreMenuItem[j] = rows.roundMenuItemShown[j];
    }
    s.indivSkinsGroup = s.indivPlayGroup = s.handicapPanel = s.postPanel = rows.mainEventPanelsShown;
    if (rows.courseGroupShown)
        for (int g = 1; g < kTeeGroupCount; ++g) {
            for (ChoiceControl& combo : s.course[g])
                combo.visible = (*rows.courseGroupShown)[g];
            s.courseRR[g].visible = (*rows.courseGroupShown)[g];
        }
    if (rows.flightsPanelShown)
        s.flightsPanel = *rows.flightsPanelShown;
    refreshFormatPanels();
}

} // namespace pinvale
