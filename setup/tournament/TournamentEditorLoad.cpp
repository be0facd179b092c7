#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/EditorChoices.h"
#include "setup/tournament/FormatCodes.h"

#include <algorithm>

namespace pinvale {

namespace {

bool isOne(std::optional<int> value)
{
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
    s.SpinRR.enabled = true;
    s.FlightSpin.set(1);
    s.page = m_fields.RoundRobinEvent ? 1 : 0;
    s.Blindbox = {.checked = false, .enabled = false};
    if (!tournamentChosen()) {
        s.tournamentNameShown = false;
        s.ED_Gme.clear();
    }
    s.deleteTournament.enabled = s.PlayBut.enabled = s.UtilBut.enabled = tournamentChosen();
    if (m_fields.tourn_no < 0)
        s.gameNameShown = false;
    s.PlyrSpin.set(m_fields.RoundRobinEvent ? 2 : 1);
    s.NOR_Main.set(1);
    s.NOR_Sec = {.value = 1, .minimum = 1, .maximum = 5};
    s.SR_Sec = {.value = 1, .minimum = 1, .maximum = 5};
    s.AVGHDCPCB = {.checked = false, .enabled = false};
    s.THCombo.index = 0;
    if (!secondaryShown()) {
        s.CapCombo.index = 0;
        s.CapWCombo.index = 0;
    } else {
        s.CBPost.checked = false;
        s.SR_Sec.set(1);
        s.NOR_Sec.setMaximum(m_fields.main_rnds);
        s.NOR_Sec.enabled = m_fields.main_rnds > 1;
    }
    for (int r = 1; r < kRoundCount; ++r) {
        s.courseRow[r] = false;
        s.formatRows[r].visible = false;
    }
    s.groupLabel.fill(false);
    s.MultCB.checked = s.MultCB_RR.checked = false;
    s.countPanel = false;
    s.CourseQuantityRR.visible = false;
    for (int g = 1; g < kTeeGroupCount; ++g) {
        for (ChoiceControl& combo : s.course[g])
            combo.visible = false;
        s.courseRR[g].visible = false;
    }
    for (CheckControl* box : {&s.SkinChk1, &s.Skinchk2, &s.Skinchk3, &s.JunkBox, &s.ParBet, &s.SkinValidate,
                              &s.GrsBox, &s.NetBox, &s.TSkinChk, &s.TJunkChk, &s.FLvsFL})
        box->checked = false;
    s.Skinchk3.enabled = true;
    s.TJunkChk.enabled = false;
    for (FormatRow& row : s.formatRows) {
        row.format.index = -1;
        row.points.index = -1;
        row.points.visible = false;
        row.quota = {.checked = false, .enabled = true, .visible = false};
        row.custom.visible = false;
    }
    if (!secondaryShown())
        for (auto& group : s.course)
            for (ChoiceControl& combo : group)
                combo.index = -1;
    s.ED_League.index = -1;
    s.LeagueChk.checked = false;
    showLeagueRoundBox();
    s.ED_League.visible = false;
    s.teamHdcpPanel = false;
    s.HdcpBox.enabled = s.CapCombo.enabled = s.CapWCombo.enabled = s.PlyrSpin.enabled = s.NOR_Main.enabled = true;
    s.CheckBox1 = {.checked = false, .enabled = true, .visible = s.CheckBox1.visible};
    for (CheckControl& box : s.BN)
        box = {.checked = false, .enabled = true, .visible = false};
    s.backNineLabel = false;
    for (FormatRow& row : s.formatRows) {
        row.format.enabled = row.points.enabled = row.quota.enabled = true;
    }
    for (auto& group : s.course)
        for (ChoiceControl& combo : group)
            combo.enabled = true;
    s.ED_League.enabled = s.LeagueChk.enabled = false;
    FillFormatLists();
    if (m_fields.RoundRobinEvent)
        s.formatRows[0].format.index = 0;
    ShowEventBoxes();
    s.ScrBut.enabled = s.ResBut.enabled = s.TeeBut.enabled = s.PlayBut.enabled = false;
    s.quotaBase.choose(m_context.settings().quotabaseindex);
}

void TournamentEditor::FillFormatLists()
{
    EditorState& s = m_state;
    const int ppt = s.PlyrSpin.value;
    const bool secondary = secondaryShown();
    s.indivPlayGroup = !secondary;
    if (!secondary) {
        m_fields.main_ppt = ppt;
        s.Walkers.visible = ppt == 1;
        if (ppt != 1)
            s.Walkers.checked = false;
    } else {
        s.Walkers.visible = false;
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
    if (ppt == 1)
        s.Blindbox = {.checked = false, .enabled = false};
    else
        s.Blindbox.enabled = !m_fields.alreadyplayers;
}

void TournamentEditor::LoadTheEvent(bool newEvent)
{
    EditorState& s = m_state;
    m_eventLoading = true;
    m_eventRead.reset();
    m_fields.leagsave = newEvent;
    if (!tournamentChosen())
        s.LB_Date.clear();
    if (!tournamentChosen() || newEvent) {
        ResetEditor();
        s.PlayBut.enabled = tournamentChosen();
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
    const std::optional<EventRecord> found = m_repository.load(key(), std::max(0, m_fields.tourn_no), &error);
    if (!error.isEmpty())
        m_context.showError(error);
    m_eventRead = found;
    if (!found) {
        m_fields.RoundRobinEvent = false;
        ResetEditor();
        s.PlayBut.enabled = true;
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
        if (!secondary)
            s.leaguePanel = !s.ED_League.items.isEmpty();
    } else {
        s.SpinRR.set(*row.rndRobin);
        s.page = 1;
        for (ChoiceControl& combo : s.courseRR)
            combo.index = -1;
        s.course[0][0].index = -1;
        s.mainEventGroup = s.secondaryEventGroup = s.leaguePanel = false;
    }
    // Step 5.
    s.PlyrSpin.set(row.plyersPerTm.value_or(1));
    s.Walkers.checked = false;
    if (secondary) {
        // Step 6.
        m_fields.sec_flights = std::max(1, std::min(row.flights.value_or(1), m_fields.main_flights));
        s.Sec_FlightChk.checked = m_fields.sec_flights > 1;
        s.SR_Sec.setMaximum(std::max(1, m_fields.main_rnds));
        s.SR_Sec.set(row.startRound.value_or(1));
        m_fields.start_round = s.SR_Sec.value;
        if (m_fields.start_round >= m_fields.main_rnds) {
            s.NOR_Sec.set(1);
            s.NOR_Sec.enabled = false;
        } else {
            s.NOR_Sec.setMaximum(m_fields.main_rnds - m_fields.start_round + 1);
            s.NOR_Sec.set(row.noRounds.value_or(1));
            s.NOR_Sec.enabled = true;
        }
    } else {
        // Step 7.
        s.FlightSpin.set(row.flights.value_or(1));
        m_fields.start_round = 1;
        s.NOR_Main.set(row.noRounds.value_or(1));
        m_fields.main_rnds = s.NOR_Main.value;
        s.Walkers.checked = s.PlyrSpin.value == 1 && isOne(row.noteWalkers);
        if (isOne(row.niner)) {
            s.CheckBox1.checked = true;
            s.backNineLabel = true;
            for (int r = 0; r < kRoundCount; ++r)
                s.BN[r] = {.checked = isOne(row.forB[r]), .enabled = true, .visible = true};
        } else {
            for (CheckControl& box : s.BN)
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
        s.SR_Sec.set(1);
        s.SR_Sec.enabled = false;
    } else {
        s.SR_Sec.setMaximum(m_fields.main_rnds);
        s.SR_Sec.enabled = true;
    }
    // Step 9: formats from the start round on.
    FillFormatLists();
    const int ppt = s.PlyrSpin.value;
    for (int j = 0; j < kFormatRowCount; ++j) {
        const int round = m_fields.start_round + j;
        if (round > kRoundCount)
            continue;
        const DecodedFormat decoded = decodeFormatCode(row.format[round - 1], ppt);
        FormatRowState rowState = decoded.row;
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
    s.SponsorCB.checked = m_context.settings().sponsor_id > 0 && isOne(row.sponsor);
    s.AVGHDCPCB.checked = isOne(row.avgHdcp);
    // Step 12: options.
    s.TJunkChk = {.checked = false, .enabled = false};
    if (isOne(row.tmSkins)) {
        s.TSkinChk.checked = true;
        s.TJunkChk = {.checked = isOne(row.tmJunk), .enabled = true};
    }
    s.CBPost.checked = !row.postScores || isOne(row.postScores);
    const bool halfNetOffered = m_fields.net1 == m_fields.net2;
    s.SkinChk1.checked = isOne(row.skins);
    s.Skinchk2.checked = row.netSkins == 1;
    s.Skinchk3.checked = row.netSkins == 2 && halfNetOffered;
    s.Skinchk3.enabled = halfNetOffered;
    s.JunkBox.checked = isOne(row.junk);
    s.ParBet.checked = isOne(row.parBetter);
    s.SkinValidate.checked = isOne(row.skinValidate);
    s.FLvsFL.checked = isOne(row.flvsflOnly);
    if (!secondary) {
        m_fields.main_tm_skins = row.tmSkins.value_or(0);
        m_fields.main_skins = row.skins.value_or(0);
        m_fields.main_netskins = row.netSkins.value_or(0);
        m_fields.main_sponsor = row.sponsor.value_or(0);
        m_fields.main_avgHdcp = row.avgHdcp.value_or(0);
    }
    s.NetBox.checked = isOne(row.indNet);
    s.GrsBox.checked = isOne(row.indGrs);
    s.Blindbox.checked = row.blind.value_or(0) >= 1;
    (secondary ? m_fields.sec_blind : m_fields.main_blind) = row.blind.value_or(0);
    // Step 13.
    s.ED_Gme.choose(m_fields.tourn_no);
    s.LB_Gme = row.gmName.value_or(QString());
    if (s.ED_Gme.hasChoice())
        s.ED_Gme.items[s.ED_Gme.index] = s.LB_Gme;
    s.LB_Event = row.evName.value_or(QString());
    s.LB_Date = shortDate(m_fields.plyfld);
    // Step 14: league.
    const int league = row.league.value_or(NO_LEAGUE);
    if (league < 0 || league >= s.ED_League.items.size()) {
        s.ED_League.visible = false;
        s.LeagueChk.checked = false;
        s.ED_League.index = -1;
        m_fields.leagrnd = 1;
        s.LeagRndSpin.value = 1;
        showLeagueRoundBox();
    } else {
        s.ED_League.visible = true;
        s.LeagueChk.checked = true;
        s.ED_League.index = league;
        s.LeagRndSpin.maximum = EditorState{}.LeagRndSpin.maximum; // the league's own limit follows below
        s.LeagRndSpin.set(row.leagRnd.value_or(0));
        m_fields.leagrnd = s.LeagRndSpin.value;
        showLeagueRoundBox(); // the note follows the entries below
        m_fields.leagopen = league < int(m_leagues.size()) && m_leagues[league].openleag;
        LeagRndSpinChange();
    }
    m_fields.glob_leagIDX = s.ED_League.index;
    if (!secondary)
        ED_LeagueChange();
    // Step 15: handicaps.
    s.HdcpBox.index = storedIndex(row.hdcpTyp, s.HdcpBox.items.size());
    s.CapCombo.index = storedIndex(row.hdcpPct, s.CapCombo.items.size());
    s.CapWCombo.index = storedIndex(row.hdcpPctW, s.CapWCombo.items.size());
    s.THCombo.index = teamHandicapItem(row.tmcapPcent);
    // Step 16: courses, quota base, tee groups.
    if (!secondary)
        loadCourses(row);
    s.quotaBase.index = quotaBaseIndex(row.quotaBase);
    // Step 17.
    FillEventList();
    ShowEventBoxes();
    ShowRoundRows();
    DecideWhatsEnabled();
    for (int j = 0; j < kFormatRowCount; ++j)
        DecideCustomFormat(j + 1, false);
    // Step 18.
    const bool lockRound = m_fields.alreadyplayers && s.LeagueChk.checked && s.LeagRndSpin.value > 0;
    s.LeagRndSpin.enabled = !lockRound;
    s.leagueNote = lockRound;
    m_eventLoading = false;
    SetMainCaption(false);
    mirrorControls();
}

} // namespace pinvale
