/*
 * Resets the editor to defaults and loads a stored event record into it. LoadTheEvent keeps
 * m_eventLoading true for its whole run, so the league handlers it triggers skip their interactive
 * side effects. It resets through ResetEditor, then fills round robin, players, flights, rounds,
 * formats, options, names, league, handicaps and courses from the record. Last it recomputes
 * visibility and locks. ResetEditor calls FillFormatLists, which rebuilds every row's format list
 * for the current players per team and clears the row's selections.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/EditorChoices.h"
#include "setup/tournament/FormatCodes.h"

#include <algorithm>

namespace pinvale {

namespace {

bool isOne(std::optional<int> value)
{
    // True only for a present value of exactly 1. An absent value or any other number is false.
    return value == 1;
}

// An index of a list of `count` items from a stored value; out of range or NULL: the first item.
int storedIndex(std::optional<int> stored, qsizetype count)
{
    const int index = stored.value_or(0);
    return index >= 0 && index < count ? index : 0;
}

} // namespace

void TournamentEditor::ResetEditor()
{
    EditorState& s = m_state;
    m_fields.alreadyscores = 0;
    m_fields.alreadyplayers = false;
    s.teamsPerGroup.enabled = true;
    s.flightCount.set(1);
    // Round-robin events start on page 1, and all others on page 0.
    s.page = m_fields.RoundRobinEvent ? 1 : 0;
    s.teamDraw = {.checked = false, .enabled = false};
    if (!tournamentChosen()) {
        s.tournamentNameShown = false;
        s.gameChoice.clear();
    }
    // Delete, Players and Utilities follow whether a tournament is chosen. Players is switched off
    // again at the end of the reset.
    s.deleteTournament.enabled = s.playersCommand.enabled = s.utilitiesCommand.enabled = tournamentChosen();
    if (m_fields.tourn_no < 0)
        s.gameNameShown = false;
    // Round robin defaults to two players per team, and everything else to one.
    s.playersPerTeam.set(m_fields.RoundRobinEvent ? 2 : 1);
    s.mainRounds.set(1);
    s.secondaryRounds = {.value = 1, .minimum = 1, .maximum = 5};
    s.secondaryStartRound = {.value = 1, .minimum = 1, .maximum = 5};
    s.handicapOffAverageSlope = {.checked = false, .enabled = false};
    s.teamHandicapPercent.index = 0;
    // On the main event the handicap percentages reset. On a secondary event posting is cleared
    // and its rounds are capped by the main event's rounds, editable only when there are two or
    // more.
    if (!secondaryShown()) {
        s.handicapPercentMen.index = 0;
        s.handicapPercentWomen.index = 0;
    } else {
        s.postForHandicaps.checked = false;
        s.secondaryStartRound.set(1);
        s.secondaryRounds.setMaximum(m_fields.main_rnds);
        s.secondaryRounds.enabled = m_fields.main_rnds > 1;
    }
    // Rows after the first are hidden; row one always stays.
    for (int r = 1; r < kRoundCount; ++r) {
        s.courseRow[r] = false;
        s.formatRows[r].visible = false;
    }
    s.groupLabel.fill(false);
    s.multipleCourses.checked = s.multipleRoundRobinCourses.checked = false;
    s.countPanel = false;
    s.roundRobinCoursesPerRound.visible = false;
    for (int g = 1; g < kTeeGroupCount; ++g) {
        for (ChoiceControl& combo : s.course[g])
            combo.visible = false;
        s.roundRobinCourse[g].visible = false;
    }
    for (CheckControl* box : {&s.grossSkins, &s.netSkins, &s.halfNetSkins, &s.junk, &s.parBetter, &s.validateSkins,
                              &s.grossPlay, &s.netPlay, &s.teamSkins, &s.teamJunk, &s.flightVsFlightOnly})
        box->checked = false;
    s.halfNetSkins.enabled = true;
    s.teamJunk.enabled = false;
    for (FormatRow& row : s.formatRows) {
        row.format.index = -1;
        row.points.index = -1;
        row.points.visible = false;
        row.quota = {.checked = false, .enabled = true, .visible = false};
        row.custom.visible = false;
    }
    // Course selections are cleared only on the main event. A secondary event keeps them.
    if (!secondaryShown())
        for (auto& group : s.course)
            for (ChoiceControl& combo : group)
                combo.index = -1;
    s.leagueChoice.index = -1;
    s.leagueRound.checked = false;
    showLeagueRoundBox();
    s.leagueChoice.visible = false;
    s.teamHdcpPanel = false;
    s.handicapIndexKind.enabled = s.handicapPercentMen.enabled = s.handicapPercentWomen.enabled =
        s.playersPerTeam.enabled = s.mainRounds.enabled = true;
    // The nine-hole box keeps its visibility, and everything else on it resets.
    s.nineHoleRounds = {.checked = false, .enabled = true, .visible = s.nineHoleRounds.visible};
    for (CheckControl& box : s.backNine)
        box = {.checked = false, .enabled = true, .visible = false};
    s.backNineLabel = false;
    for (FormatRow& row : s.formatRows) {
        row.format.enabled = row.points.enabled = row.quota.enabled = true;
    }
    for (auto& group : s.course)
        for (ChoiceControl& combo : group)
            combo.enabled = true;
    s.leagueChoice.enabled = s.leagueRound.enabled = false;
    // Rebuilds the format lists for the players per team set above, which clears every format.
    // Round robin's first format is therefore chosen after this call.
    FillFormatLists();
    if (m_fields.RoundRobinEvent)
        s.formatRows[0].format.index = 0;
    ShowEventBoxes();
    // These commands stay off after a reset until applyLocks enables them.
    s.scoresCommand.enabled = s.resultsCommand.enabled = s.teeSheetCommand.enabled = s.playersCommand.enabled = false;
    // The quota base starts at the index taken from the settings.
    s.quotaBase.choose(m_context.settings().quotabaseindex);
}

void TournamentEditor::FillFormatLists()
{
    EditorState& s = m_state;
    const int ppt = s.playersPerTeam.value;
    const bool secondary = secondaryShown();
    // The individual play group and the main players-per-team record apply to the main event only.
    s.indivPlayGroup = !secondary;
    if (!secondary) {
        m_fields.main_ppt = ppt;
        // The walker/rider note exists only for individual play, and it is unticked otherwise.
        s.noteWalkerRider.visible = ppt == 1;
        if (ppt != 1)
            s.noteWalkerRider.checked = false;
    } else {
        s.noteWalkerRider.visible = false;
    }
    for (FormatRow& row : s.formatRows) {
        row.format.items = formatList(ppt);
        row.format.index = -1;
        row.points.visible = false;
        row.points.index = -1;
        row.quota.visible = false;
        row.quota.checked = false;
    }
    s.quotaBase.visible = false;
    // A team draw needs teams. With teams it can be chosen only before any players exist.
    if (ppt == 1)
        s.teamDraw = {.checked = false, .enabled = false};
    else
        s.teamDraw.enabled = !m_fields.alreadyplayers;
}

void TournamentEditor::LoadTheEvent(bool newEvent)
{
    EditorState& s = m_state;
    // Set for the whole load and cleared on every return path, so the handlers it triggers know a
    // load is running.
    m_eventLoading = true;
    // The previous record is dropped first, so it stays empty if the read fails.
    m_eventRead.reset();
    // A new event counts as a league round change to be saved.
    m_fields.leagsave = newEvent;
    if (!tournamentChosen())
        s.tournamentDate.clear();
    // With no tournament, or for a new event, the editor resets without reading storage. A new
    // event also lays out its rows and recounts the locks.
    if (!tournamentChosen() || newEvent) {
        ResetEditor();
        s.playersCommand.enabled = tournamentChosen();
        if (newEvent) {
            ShowRoundRows();
            DecideWhatsEnabled();
        }
        m_eventLoading = false;
        SetMainCaption(false);
        mirrorControls();
        return;
    }
    QString error;
    // A negative event number reads event 0.
    const std::optional<EventRecord> found = m_repository.load(key(), std::max(0, m_fields.tourn_no), &error);
    // Any error is shown, but a returned record still loads.
    if (!error.isEmpty())
        m_context.showError(error);
    m_eventRead = found;
    // No record gives a plain, non-round-robin editor on page 0 with Players enabled.
    if (!found) {
        m_fields.RoundRobinEvent = false;
        ResetEditor();
        s.playersCommand.enabled = true;
        ShowRoundRows();
        s.page = 0;
        m_eventLoading = false;
        SetMainCaption(false);
        mirrorControls();
        return;
    }
    const EventRecord& row = *found;
    const bool secondary = secondaryShown();

    // Step 4: round robin.
    m_fields.RoundRobinEvent = row.rndRobin.value_or(0) >= 1;
    ResetEditor();
    if (!m_fields.RoundRobinEvent) {
        s.page = 0;
        // The league panel appears on the main event when any leagues are listed.
        if (!secondary)
            s.leaguePanel = !s.leagueChoice.items.isEmpty();
    } else {
        s.teamsPerGroup.set(*row.rndRobin);
        s.page = 1;
        for (ChoiceControl& combo : s.roundRobinCourse)
            combo.index = -1;
        s.course[0][0].index = -1;
        // Round robin clears its course picks and hides both event groups and the league panel.
        s.mainEventGroup = s.secondaryEventGroup = s.leaguePanel = false;
    }
    // Step 5.
    s.playersPerTeam.set(row.plyersPerTm.value_or(1));
    s.noteWalkerRider.checked = false;
    if (secondary) {
        // Step 6.
        m_fields.sec_flights = std::max(1, std::min(row.flights.value_or(1), m_fields.main_flights));
        s.flightSecondaryEvent.checked = m_fields.sec_flights > 1;
        s.secondaryStartRound.setMaximum(std::max(1, m_fields.main_rnds));
        s.secondaryStartRound.set(row.startRound.value_or(1));
        m_fields.start_round = s.secondaryStartRound.value;
        // A start at or after the main event's last round leaves one round and locks it. Otherwise
        // the rounds left are the limit; e.g. 5 main rounds with a start of 2 allows 4.
        if (m_fields.start_round >= m_fields.main_rnds) {
            s.secondaryRounds.set(1);
            s.secondaryRounds.enabled = false;
        } else {
            s.secondaryRounds.setMaximum(m_fields.main_rnds - m_fields.start_round + 1);
            s.secondaryRounds.set(row.noRounds.value_or(1));
            s.secondaryRounds.enabled = true;
        }
    } else {
        // Step 7.
        s.flightCount.set(row.flights.value_or(1));
        m_fields.start_round = 1;
        s.mainRounds.set(row.noRounds.value_or(1));
        m_fields.main_rnds = s.mainRounds.value;
        // The walker note is kept only for individual play.
        s.noteWalkerRider.checked = s.playersPerTeam.value == 1 && isOne(row.noteWalkers);
        if (isOne(row.niner)) {
            s.nineHoleRounds.checked = true;
            s.backNineLabel = true;
            // Each round's back-nine box takes its tick from forB and is shown and enabled.
            for (int r = 0; r < kRoundCount; ++r)
                s.backNine[r] = {.checked = isOne(row.forB[r]), .enabled = true, .visible = true};
        } else {
            for (CheckControl& box : s.backNine)
                box = {.checked = false, .enabled = true, .visible = false};
            s.backNineLabel = false;
        }
        // The results options are kept for a nine-hole event too: every save writes them back.
        m_fields.event_t0_fbnines = row.fbNines.value_or(0);
        m_fields.event_t0_trunkdoll = row.trunkDoll.value_or(0);
        m_fields.event_t0_rounddoll = row.roundDoll.value_or(0);
        m_fields.event_t0_rp_results = row.rpResults.value_or(0);
    }
    // Step 8.
    if (m_fields.main_rnds <= 1) {
        s.secondaryStartRound.set(1);
        s.secondaryStartRound.enabled = false;
    } else {
        s.secondaryStartRound.setMaximum(m_fields.main_rnds);
        s.secondaryStartRound.enabled = true;
    }
    // Step 9: formats from the start round on.
    FillFormatLists();
    const int ppt = s.playersPerTeam.value;
    // Row j holds round start_round + j, and rounds past kRoundCount are skipped; e.g. a start of
    // 3 fills row 0 from round 3.
    for (int j = 0; j < kFormatRowCount; ++j) {
        const int round = m_fields.start_round + j;
        if (round > kRoundCount)
            continue;
        const DecodedFormat decoded = decodeFormatCode(row.format[round - 1], ppt);
        FormatRowState rowState = decoded.row;
        // In round robin the first row is forced to format 0, with its points decided from the
        // decoded option.
        if (j == 0 && m_fields.RoundRobinEvent)
            rowState = DecidePoints(ppt, FormatRowState{.formatIndex = 0}, decoded.option, true);
        applyFormatRow(j, rowState);
    }
    refreshFormatPanels();
    // Step 10.
    const auto [net1, net2] = m_repository.netRowCounts(key());
    m_fields.net1 = net1;
    m_fields.net2 = net2;
    // Step 11.
    s.useSponsor.checked = m_context.settings().sponsor_id > 0 && isOne(row.sponsor);
    s.handicapOffAverageSlope.checked = isOne(row.avgHdcp);
    // Step 12: options.
    s.teamJunk = {.checked = false, .enabled = false};
    if (isOne(row.tmSkins)) {
        s.teamSkins.checked = true;
        s.teamJunk = {.checked = isOne(row.tmJunk), .enabled = true};
    }
    // Posting defaults to on when the record has no value.
    s.postForHandicaps.checked = !row.postScores || isOne(row.postScores);
    const bool halfNetOffered = m_fields.net1 == m_fields.net2;
    s.grossSkins.checked = isOne(row.skins);
    s.netSkins.checked = row.netSkins == 1;
    // netSkins 1 means net skins. A value of 2 means half-net, which is kept only when half-net is
    // offered.
    s.halfNetSkins.checked = row.netSkins == 2 && halfNetOffered;
    s.halfNetSkins.enabled = halfNetOffered;
    s.junk.checked = isOne(row.junk);
    s.parBetter.checked = isOne(row.parBetter);
    s.validateSkins.checked = isOne(row.skinValidate);
    s.flightVsFlightOnly.checked = isOne(row.flvsflOnly);
    if (!secondary) {
        // Main-event values are also kept in m_fields.
        m_fields.main_tm_skins = row.tmSkins.value_or(0);
        m_fields.main_skins = row.skins.value_or(0);
        m_fields.main_netskins = row.netSkins.value_or(0);
        m_fields.main_sponsor = row.sponsor.value_or(0);
        m_fields.main_avgHdcp = row.avgHdcp.value_or(0);
    }
    s.netPlay.checked = isOne(row.indNet);
    s.grossPlay.checked = isOne(row.indGrs);
    s.teamDraw.checked = row.blind.value_or(0) >= 1;
    (secondary ? m_fields.sec_blind : m_fields.main_blind) = row.blind.value_or(0);
    // Step 13.
    s.gameChoice.choose(m_fields.tourn_no);
    s.gameName = row.gmName.value_or(QString());
    if (s.gameChoice.hasChoice())
        s.gameChoice.items[s.gameChoice.index] = s.gameName;
    s.tournamentName = row.evName.value_or(QString());
    s.tournamentDate = shortDate(m_fields.plyfld);
    // Step 14: league.
    const int league = row.league.value_or(NO_LEAGUE);
    // A missing league, or an index outside the combo's items, clears the league round.
    if (league < 0 || league >= s.leagueChoice.items.size()) {
        s.leagueChoice.visible = false;
        s.leagueRound.checked = false;
        s.leagueChoice.index = -1;
        m_fields.leagrnd = 1;
        s.leagueRoundNumber.value = 1;
        showLeagueRoundBox();
    } else {
        s.leagueChoice.visible = true;
        s.leagueRound.checked = true;
        s.leagueChoice.index = league;
        // Restoring the default maximum before set keeps the stored round from being clipped by an
        // earlier league's limit.
        s.leagueRoundNumber.maximum = EditorState{}.leagueRoundNumber.maximum; // the league's own limit follows below
        s.leagueRoundNumber.set(row.leagRnd.value_or(0));
        m_fields.leagrnd = s.leagueRoundNumber.value;
        showLeagueRoundBox(); // the note follows the entries below
        // The open flag is read only for a league that is actually in m_leagues.
        m_fields.leagopen = league < int(m_leagues.size()) && m_leagues[league].openleag;
        // Runs the spinner handler while m_eventLoading is still true, so nothing is marked for
        // saving or renamed.
        LeagRndSpinChange();
    }
    m_fields.glob_leagIDX = s.leagueChoice.index;
    // A secondary event keeps the league state without reapplying it.
    if (!secondary)
        ED_LeagueChange();
    // Step 15: handicaps.
    s.handicapIndexKind.index = storedIndex(row.hdcpTyp, s.handicapIndexKind.items.size());
    s.handicapPercentMen.index = storedIndex(row.hdcpPct, s.handicapPercentMen.items.size());
    s.handicapPercentWomen.index = storedIndex(row.hdcpPctW, s.handicapPercentWomen.items.size());
    s.teamHandicapPercent.index = teamHandicapItem(row.tmcapPcent);
    // Step 16: courses, quota base, tee groups.
    if (!secondary)
        loadCourses(row);
    s.quotaBase.index = quotaBaseIndex(row.quotaBase);
    // Step 17.
    FillEventList();
    ShowEventBoxes();
    ShowRoundRows();
    DecideWhatsEnabled();
    // DecideCustomFormat takes one-based row numbers.
    for (int j = 0; j < kFormatRowCount; ++j)
        DecideCustomFormat(j + 1, false);
    // Step 18.
    const bool lockRound = m_fields.alreadyplayers && s.leagueRound.checked && s.leagueRoundNumber.value > 0;
    s.leagueRoundNumber.enabled = !lockRound;
    s.leagueNote = lockRound;
    m_eventLoading = false;
    SetMainCaption(false);
    mirrorControls();
}

} // namespace pinvale
