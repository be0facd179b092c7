/*
 * Handles the tournament editor's option controls: each handler adjusts the interdependent
 * checked, enabled and visible flags in m_state for skins, junk, handicaps, rounds, team size and
 * per-round formats, then mirrorControls copies the state onto the controls. The setters called
 * from outside do the same and also emit changed(Change::OptionSet). A format row is read into a
 * FormatRowState, passed through DecidePoints and written back, after which refreshFormatPanels
 * recomputes the team-handicap panel and quota base from all rows. A custom format opens the
 * per-hole editor, and perHoleFormatClosed finishes that round trip using the row kept in
 * m_fields.frn.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/FormatCodes.h"

#include <algorithm>

namespace pinvale {

// --- Skins and junk ---

void TournamentEditor::SkinchkClick(int box)
{
    EditorState& s = m_state;
    // Boxes 2 and 3 exclude each other: ticking net skins clears half-net skins and the reverse,
    // before the shared check below.
    if (box == 2 && s.netSkins.checked)
        s.halfNetSkins.checked = false;
    if (box == 3 && s.halfNetSkins.checked)
        s.netSkins.checked = false;
    SkinchkClick();
}

void TournamentEditor::SkinchkClick()
{
    EditorState& s = m_state;
    const bool anySkins = s.grossSkins.checked || s.netSkins.checked || s.halfNetSkins.checked;
    // Junk stays usable only while some skins box is ticked and net1 equals net2; otherwise it is
    // unticked and disabled, keeping only its visibility.
    if (!anySkins || m_fields.net1 != m_fields.net2)
        s.junk = {.checked = false, .enabled = false, .visible = s.junk.visible};
    else
        s.junk.enabled = true;
    mirrorControls();
}

void TournamentEditor::JunkBoxClick()
{
    EditorState& s = m_state;
    // Junk, par-better or skin validation over multiple courses forces skins to span tees, and the
    // span handler then redoes the enabling.
    if ((s.junk.checked || s.parBetter.checked || s.validateSkins.checked) && s.multipleCourses.checked &&
        !s.skinsSpanTees.checked) {
        s.skinsSpanTees.checked = true;
        skin_spanCBClick();
    }
    mirrorControls();
}

void TournamentEditor::skin_spanCBClick()
{
    EditorState& s = m_state;
    s.junk.enabled = false;
    // Junk is left usable only on a single course or when skins span tees; with several courses
    // and no span, both junk boxes are cleared and disabled.
    if (!s.multipleCourses.checked || s.skinsSpanTees.checked) {
        s.junk.enabled = s.grossSkins.checked || s.netSkins.checked || s.halfNetSkins.checked;
        s.teamJunk.enabled = s.teamSkins.checked;
    } else {
        s.junk.checked = s.teamJunk.checked = false;
        s.teamJunk.enabled = false;
    }
    mirrorControls();
}

void TournamentEditor::setSkinsSpanTees(bool on)
{
    m_state.skinsSpanTees.checked = on;
    skin_spanCBClick();
    emit changed(Change::OptionSet);
}

void TournamentEditor::setHandicapAllowances(int men, int women, bool offAvg)
{
    // Indexes outside 0 to 6 take the nearest end: 9 becomes 6, and -1 becomes 0.
    m_state.handicapPercentMen.index = std::clamp(men, 0, 6);
    m_state.handicapPercentWomen.index = std::clamp(women, 0, 6);
    m_state.handicapOffAverageSlope.checked = offAvg;
    emit changed(Change::OptionSet);
}

void TournamentEditor::TSkinChkClick()
{
    EditorState& s = m_state;
    s.teamJunk.enabled = s.teamSkins.checked;
    if (!s.teamSkins.checked)
        s.teamJunk.checked = false;
    mirrorControls();
}

void TournamentEditor::CapComboChange()
{
    m_state.handicapPercentWomen.index = m_state.handicapPercentMen.index;
    mirrorControls();
}

// --- Rounds, team size and flights ---

void TournamentEditor::NOR_Change()
{
    EditorState& s = m_state;
    // While the secondary event is shown, main_rnds keeps the main event's count instead of this
    // spinner's.
    if (!secondaryShown())
        m_fields.main_rnds = s.mainRounds.value;
    // With one round, the secondary event can only start at round 1, and the average-slope
    // handicap option is cleared and disabled.
    if (m_fields.main_rnds <= 1) {
        s.secondaryStartRound.set(1);
        s.secondaryStartRound.enabled = false;
        s.handicapOffAverageSlope = {.checked = false, .enabled = false, .visible = s.handicapOffAverageSlope.visible};
    } else {
        s.handicapOffAverageSlope.enabled = true;
        s.secondaryStartRound.enabled = true;
        s.secondaryStartRound.setMaximum(m_fields.main_rnds);
    }
    if (!m_eventLoading)
        ShowRoundRows();
    mirrorControls();
}

void TournamentEditor::SR_SecChange()
{
    EditorState& s = m_state;
    s.secondaryRounds.value = 1;
    // The maximum is the number of rounds left from the start round: 4 main rounds starting at
    // round 3 allow 2, while starting at round 4 allows 1 and the spinner is disabled.
    s.secondaryRounds.setMaximum(std::max(1, m_fields.main_rnds - s.secondaryStartRound.value + 1));
    s.secondaryRounds.enabled = s.secondaryStartRound.value < m_fields.main_rnds;
    if (!m_eventLoading)
        ShowRoundRows();
    mirrorControls();
}

namespace {

const QString kFlightedTeamSize =
    QStringLiteral("Cannot create a flighted secondary event with player/team differing from main event");

} // namespace

void TournamentEditor::ED_plyrsChange()
{
    EditorState& s = m_state;
    s.teamSkins.checked = s.teamJunk.checked = false;
    s.teamJunk.enabled = false;
    // A flighted secondary event must keep the main event's team size, so a differing size is put
    // back with a message.
    if (secondaryShown() && m_fields.main_flights > 1 && s.flightSecondaryEvent.checked &&
        s.playersPerTeam.value != m_fields.main_ppt) {
        m_context.inform(kFlightedTeamSize);
        s.playersPerTeam.set(m_fields.main_ppt);
    }
    FillFormatLists();
    refreshFormatPanels();
    mirrorControls();
}

void TournamentEditor::Sec_FlightChkClick()
{
    if (m_state.flightSecondaryEvent.checked && m_state.playersPerTeam.value != m_fields.main_ppt) {
        m_context.inform(kFlightedTeamSize);
        m_state.flightSecondaryEvent.checked = false;
    }
    mirrorControls();
}

// --- Format rows ---

FormatRowState TournamentEditor::formatRowState(int row) const
{
    const FormatRow& r = m_state.formatRows[row];
    // Hidden points read as index -1, and the quota counts as ticked only while it is shown.
    return {.formatIndex = r.format.index,
            .pointsIndex = r.points.visible ? r.points.index : -1,
            .pointsShown = r.points.visible,
            .quotaShown = r.quota.visible,
            .quotaTicked = r.quota.visible && r.quota.checked};
}

void TournamentEditor::applyFormatRow(int row, const FormatRowState& state)
{
    FormatRow& r = m_state.formatRows[row];
    r.format.choose(state.formatIndex);
    r.points.visible = state.pointsShown;
    r.points.choose(state.pointsShown ? state.pointsIndex : -1);
    r.quota.visible = state.quotaShown;
    r.quota.checked = state.quotaTicked;
}

void TournamentEditor::refreshFormatPanels()
{
    std::array<FormatRowState, kFormatRowCount> rows;
    for (int j = 0; j < kFormatRowCount; ++j)
        rows[j] = formatRowState(j);
    const int ppt = m_state.playersPerTeam.value;
    m_state.teamHdcpPanel = DecideTeamHdcpPanel(ppt, rows);
    if (!m_state.teamHdcpPanel)
        m_state.teamHandicapPercent.index = 0;
    m_state.quotaBase.visible = quotaBaseShown(rows);
}

void TournamentEditor::formatChange(int row)
{
    if (row < 1 || row > kFormatRowCount)
        return;
    const int ppt = m_state.playersPerTeam.value;
    const int j = row - 1;
    applyFormatRow(j, DecidePoints(ppt, formatRowState(j), 1, true));
    if (j == 0)
        // Later empty rows take round 1's format, with its points and quota controls shown as a choice would.
        for (int k = 1; k < m_state.mainRounds.value && k < kFormatRowCount; ++k)
            if (m_state.formatRows[k].format.index < 0) {
                FormatRowState copied = formatRowState(k);
                copied.formatIndex = m_state.formatRows[0].format.index;
                applyFormatRow(k, DecidePoints(ppt, copied, 1, true));
            }
    refreshFormatPanels();
    DecideCustomFormat(row, true);
    mirrorControls();
}

void TournamentEditor::quotaClick(int row)
{
    if (row < 1 || row > kFormatRowCount)
        return;
    refreshFormatPanels();
    mirrorControls();
}

void TournamentEditor::customClick(int row)
{
    DecideCustomFormat(row, true);
}

void TournamentEditor::DecideCustomFormat(int row, bool open)
{
    if (row < 1 || row > kFormatRowCount)
        return;
    FormatRow& r = m_state.formatRows[row - 1];
    // Records in m_fields what the per-hole editor uses: the row and its absolute round, so a
    // secondary event starting at round 3 gives row 2 round 4.
    m_fields.enblcust = r.format.enabled;
    m_fields.start_round = secondaryShown() ? m_state.secondaryStartRound.value : 1;
    m_fields.frn = row;
    r.custom.visible = false;
    m_fields.hfrndno = m_fields.start_round + row - 1;
    // The per-hole button stays hidden unless the row holds the custom format for the team size;
    // with open false, the button is only shown.
    if (r.format.index < 0 || r.format.index != customFormatIndex(m_state.playersPerTeam.value))
        return;
    if (!open) {
        r.custom.visible = true;
        return;
    }
    if (const TournamentScreenOpener opener = tournamentScreenOpener(TournamentScreen::PerHoleFormat))
        opener(m_context, m_fields.hfrndno);
}

void TournamentEditor::perHoleFormatClosed(bool formatStored)
{
    // The row comes from m_fields.frn, which DecideCustomFormat set before opening the editor.
    const int row = m_fields.frn;
    if (row < 1 || row > kFormatRowCount)
        return;
    FormatRow& r = m_state.formatRows[row - 1];
    if (formatStored) {
        r.custom.visible = true;
    } else {
        // Without stored hole formats the round has no format to play; it must be chosen again.
        applyFormatRow(row - 1, FormatRowState{});
        r.custom.visible = false;
        refreshFormatPanels();
    }
    mirrorControls();
    // The tournament screen shows again under the closed editor: with the row's per-hole button, or without it.
    emit changed(Change::OptionSet);
}

} // namespace pinvale
