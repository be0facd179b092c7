/*
 * Connects the editor state to free functions that decide which controls are enabled and shown.
 * DecideWhatsEnabled reads the event's counts, packs them with the current state through lockInput
 * and applies the returned lock state. ShowEventBoxes and ShowRoundRows do the same for event
 * groups and round rows. The deciders take plain inputs and return plain states. Each apply step
 * copies the results into m_state and m_fields, and an empty optional result leaves its target
 * unchanged.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/EditorLocks.h"
#include "setup/tournament/EditorNavigation.h"

#include <utility>

namespace pinvale {

// Packs the counts with the current control values and flags into the decider's input; nothing is
// changed here.
EditorLockInput TournamentEditor::lockInput(const EditorLockCounts& counts) const
{
    const EditorState& s = m_state;
    return {.counts = counts,
            .enableCourseAndFormat = m_context.switches().EnableCourseAndFormat,
            .secondary = secondaryShown(),
            .startRoundSecondary = s.secondaryStartRound.value,
            .eventItemCount = int(s.gameChoice.items.size()),
            .roundRobin = m_fields.RoundRobinEvent,
            .leaguesListed = !s.leagueChoice.items.isEmpty(),
            .leagueRoundTicked = s.leagueRound.checked,
            .leagueIndex = s.leagueChoice.index,
            .leagueRoundSpin = s.leagueRoundNumber.value,
            .leagueOpen = m_fields.leagopen,
            .playersPerTeam = s.playersPerTeam.value,
            .mainPlayersPerTeam = m_fields.main_ppt,
            .mainBlind = m_fields.main_blind,
            .secBlind = m_fields.sec_blind,
            .mainFlights = m_fields.main_flights,
            .flightSecondaryTicked = s.flightSecondaryEvent.checked,
            .teamDrawTicked = s.teamDraw.checked,
            .roundsMain = s.mainRounds.value,
            .hdcpOffAvgSlopeTicked = s.handicapOffAverageSlope.checked};
}

void TournamentEditor::DecideWhatsEnabled()
{
    // With nothing chosen there is nothing to count, and "Players" stays off as the reset left it.
    if (!tournamentChosen() || m_fields.tourn_no < 0) {
        // The recount signal still goes out, though nothing was counted.
        emit changed(Change::LocksRecounted);
        return;
    }
    QString error;
    // The counts are read afresh on every call.
    const std::optional<EditorLockCounts> counts =
        readEditorLockCounts(m_context.dm(), key(), m_fields.tourn_no, &error);
    // On a read failure the error shows, nothing is applied and no signal is emitted.
    if (!counts) {
        m_context.showError(error);
        return;
    }
    // The qualified name reaches the free decider, since the unqualified name would find this
    // member.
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
    // Optional fields are copied only when the decider set them.
    if (locks.itsblind)
        m_fields.itsblind = *locks.itsblind;
    m_fields.sec_flights = locks.sec_flights;
    if (locks.mainclosedleague)
        m_fields.mainclosedleague = *locks.mainclosedleague;

    // One flag enables all four tee-group controls.
    s.multipleCourses.enabled = s.coursesPerRound.enabled = s.multipleRoundRobinCourses.enabled =
        s.roundRobinCoursesPerRound.enabled = locks.teeGroupsEnabled;
    // Each round row's format, points, quota and per-group course combos take that row's locks.
    for (int j = 0; j < kRoundCount; ++j) {
        const RoundRowLocks& row = locks.rows[j];
        s.formatRows[j].format.enabled = row.format;
        s.formatRows[j].points.enabled = row.points;
        s.formatRows[j].quota.enabled = row.quota;
        for (int g = 0; g < kTeeGroupCount; ++g)
            s.course[g][j].enabled = row.courses[g];
    }
    for (int g = 0; g < kTeeGroupCount; ++g)
        s.roundRobinCourse[g].enabled = locks.roundRobinCourses[g];
    s.teamsPerGroup.enabled = locks.teamsPerGroupEnabled;
    s.nineHoleRounds.enabled = locks.nineHoleRoundsEnabled;
    for (CheckControl& box : s.backNine)
        box.enabled = locks.backNineEnabled;
    s.quotaBase.enabled = locks.quotaBaseEnabled;

    s.mainRounds.enabled = locks.roundsMainEnabled;
    if (locks.roundsMainValue)
        s.mainRounds.set(*locks.roundsMainValue);
    s.flightCount.enabled = locks.flightsEnabled;
    // The round limits stand over the locks: nothing to choose in a one-round main event, or after its last round.
    s.secondaryRounds.enabled = locks.roundsSecondaryEnabled && s.secondaryStartRound.value < m_fields.main_rnds;
    // The start round also needs a main event with more than one round.
    s.secondaryStartRound.enabled = locks.startRoundSecondaryEnabled && m_fields.main_rnds > 1;
    s.flightSecondaryEvent.enabled = locks.flightSecondaryEnabled;
    // The decider may tick or untick these boxes as well as lock them.
    s.flightSecondaryEvent.checked = locks.flightSecondaryTicked;
    s.playersPerTeam.enabled = locks.playersPerTeamEnabled;
    s.teamDraw.enabled = locks.teamDrawEnabled;
    s.teamDraw.checked = locks.teamDrawTicked;

    s.handicapIndexKind.enabled = locks.hdcpIndexEnabled;
    s.handicapPercentMen.enabled = s.handicapPercentWomen.enabled = locks.hdcpPercentEnabled;
    s.teamHandicapPercent.enabled = locks.teamHdcpPercentEnabled;
    s.handicapOffAverageSlope.enabled = locks.hdcpOffAvgSlopeEnabled;
    s.handicapOffAverageSlope.checked = locks.hdcpOffAvgSlopeTicked;

    s.leaguePanel = locks.leaguePanelShown;
    s.leagueRound.checked = locks.leagueRoundTicked;
    // A cleared league only drops the selection; the combo's items stay.
    if (locks.leagueCleared)
        s.leagueChoice.index = -1;
    s.leagueChoice.enabled = locks.leagueComboEnabled;
    s.leagueRound.enabled = locks.leagueRoundBoxEnabled;
    if (locks.leagueRoundSpinShown)
        s.leagueRoundNumber.visible = *locks.leagueRoundSpinShown;
    if (locks.leagueRoundSpinEnabled)
        s.leagueRoundNumber.enabled = *locks.leagueRoundSpinEnabled;
    s.leagueNote = locks.leagueRoundNoteShown;

    // Each command that opens a screen, as the locks and the screen's opener leave it.
    static constexpr std::pair<CommandControl EditorState::*, bool NavigationCommands::*> kCommands[] = {
        {&EditorState::playersCommand, &NavigationCommands::players},
        {&EditorState::scoresCommand, &NavigationCommands::score},
        {&EditorState::resultsCommand, &NavigationCommands::results},
        {&EditorState::teeSheetCommand, &NavigationCommands::teeBox},
        {&EditorState::flightNamesCommand, &NavigationCommands::flightNames}};
    const NavigationCommands commands = navigationCommands(locks);
    for (const auto& [command, enabled] : kCommands)
        (s.*command).enabled = commands.*enabled;
    s.deleteSecondary.enabled = locks.deleteSecondariesEnabled;
    if (locks.deleteTournamentEnabled)
        s.deleteTournament.enabled = *locks.deleteTournamentEnabled;
    // noteKind is 1 for removing players, 2 for deleting secondaries, and 0 otherwise.
    s.noteKind = locks.note == LockNote::RemovePlayers ? 1 : locks.note == LockNote::DeleteSecondaries ? 2 : 0;
}

void TournamentEditor::ShowEventBoxes()
{
    EditorState& s = m_state;
    // Decides which event groups show, the secondary start round's limit and value, and the
    // tee-sheet command.
    const EventBoxesState boxes = pinvale::ShowEventBoxes({.tournamentChosen = tournamentChosen(),
                                                           .secondary = secondaryShown(),
                                                           .roundRobin = m_fields.RoundRobinEvent,
                                                           .roundsMain = s.mainRounds.value,
                                                           .mainRounds = m_fields.main_rnds,
                                                           .mainFlights = m_fields.main_flights});
    s.mainEventGroup = boxes.mainEventShown;
    s.secondaryEventGroup = boxes.secondaryEventShown;
    if (boxes.startRoundSecondaryMaximum)
        s.secondaryStartRound.setMaximum(*boxes.startRoundSecondaryMaximum);
    if (boxes.startRoundSecondaryValue)
        s.secondaryStartRound.set(*boxes.startRoundSecondaryValue);
    s.secondaryStartRound.enabled = boxes.startRoundSecondaryEnabled;
    if (boxes.flightSecondaryShown)
        s.flightSecondaryEvent.visible = *boxes.flightSecondaryShown;
    if (boxes.courseGroupShown)
        s.courseGroup = s.multipleCourses.visible = *boxes.courseGroupShown;
    if (boxes.teeBoxEnabled)
        s.teeSheetCommand.enabled = *boxes.teeBoxEnabled && hasTournamentScreen(TournamentScreen::TeeSheet);
}

void TournamentEditor::ShowRoundRows()
{
    EditorState& s = m_state;
    const RoundRowsState rows = pinvale::ShowRoundRows({.secondary = secondaryShown(),
                                                        .roundsMain = s.mainRounds.value,
                                                        .roundsSecondary = s.secondaryRounds.value,
                                                        .multipleCourses = s.multipleCourses.checked,
                                                        .teeGroupCount = s.coursesPerRound.value});
    for (int j = 0; j < kRoundCount; ++j) {
        FormatRow& row = s.formatRows[j];
        row.visible = rows.formatRowShown[j];
        // A hidden row loses its format, points and quota selection, but quota keeps its enabled
        // flag.
        if (!row.visible) {
            row.format.index = -1;
            row.points.index = -1;
            row.points.visible = false;
            row.quota = {.checked = false, .enabled = row.quota.enabled, .visible = false};
        }
        s.courseRow[j] = rows.courseRowShown[j];
        s.teeMenuItem[j] = s.scoreMenuItem[j] = rows.roundMenuItemShown[j];
    }
    // One flag covers the skins, play, handicap and post panels of the main event.
    s.indivSkinsGroup = s.indivPlayGroup = s.handicapPanel = s.postPanel = rows.mainEventPanelsShown;
    // Tee-group combos after the first change only when the decider sends a verdict.
    if (rows.courseGroupShown)
        for (int g = 1; g < kTeeGroupCount; ++g) {
            for (ChoiceControl& combo : s.course[g])
                combo.visible = (*rows.courseGroupShown)[g];
            s.roundRobinCourse[g].visible = (*rows.courseGroupShown)[g];
        }
    if (rows.flightsPanelShown)
        s.flightsPanel = *rows.flightsPanelShown;
    // Format panels are refreshed last, after the rows change.
    refreshFormatPanels();
}

} // namespace pinvale
