/*
 * Saves the tournament's shown event, main or secondary, as one stored row. SaveTheEvent first
 * sets the event number from the game choice, then refuses with a message through saveRefusal and,
 * for a secondary event, teamScoreRefusal. Next it reads the stored row, builds the new row from
 * m_state and m_fields, and writes it by update or insert before committing. m_eventRead holds the
 * row as last read or saved and is the baseline for an update; when another machine changed the
 * row meanwhile, settleChangedElsewhere either reloads the event or moves that baseline. Saving
 * the main event also copies its team size, rounds, flights and several options into the main_
 * fields.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "core/util/StoredRowQuestion.h"
#include "setup/tournament/EditorChoices.h"
#include "setup/tournament/FormatCodes.h"
#include "setup/tournament/RoundFormatArrays.h"

#include <utility>

namespace pinvale {

namespace {

constexpr int kBlindNone = 0, kBlindMade = 1, kBlindPending = 2;

int flag(bool on)
{
    return on ? 1 : 0;
}

// The options stored as a flag each, 1 where the box is ticked: the row's column and the editor's box.
const std::pair<EventRecord::Value EventRecord::*, CheckControl EditorState::*> kOptionBoxes[] = {
    {&EventRecord::postScores, &EditorState::postForHandicaps},
    {&EventRecord::avgHdcp, &EditorState::handicapOffAverageSlope},
    {&EventRecord::sponsor, &EditorState::useSponsor},
    {&EventRecord::tmSkins, &EditorState::teamSkins},
    {&EventRecord::tmJunk, &EditorState::teamJunk},
    {&EventRecord::skins, &EditorState::grossSkins},
    {&EventRecord::indGrs, &EditorState::grossPlay},
    {&EventRecord::indNet, &EditorState::netPlay},
    {&EventRecord::junk, &EditorState::junk},
    {&EventRecord::parBetter, &EditorState::parBetter},
    {&EventRecord::skinValidate, &EditorState::validateSkins},
    {&EventRecord::flvsflOnly, &EditorState::flightVsFlightOnly},
    {&EventRecord::noteWalkers, &EditorState::noteWalkerRider},
};

} // namespace

bool TournamentEditor::SaveTheEvent()
{
    // Saves as an ordinary sender, so the event-name check applies.
    return SaveTheEvent(SaveSender::Other);
}

std::optional<QString> TournamentEditor::saveRefusal(SaveSender sender) const
{
    const EditorState& s = m_state;
    // tourn_no is set from the game choice in SaveTheEvent before this runs; 0 is the main event.
    const bool secondary = m_fields.tourn_no > 0;
    if (s.tournamentName.trimmed().size() < 3 || !tournamentChosen())
        return QStringLiteral("Invalid tournament name. Must be at least 3 characters in length.");
    // Only the events button skips the event-name check.
    if (sender != SaveSender::EventsButton) {
        const QString name = s.gameName.trimmed();
        if (name.size() < 3 || s.gameChoice.index < 0 || s.gameName.startsWith(QStringLiteral("<-")))
            return QStringLiteral("Invalid event name.")
                   + (name.size() < 3 ? QStringLiteral(" Must be at least 3 characters in length.") : QString());
    }
    if (s.tournamentDate.isEmpty())
        return QStringLiteral("Must enter a valid tournament date.");
    const int rounds = secondary ? s.secondaryRounds.value : s.mainRounds.value;
    // Every round needs a course in each group in use: one group without multiple courses, else
    // coursesPerRound groups. The first gap reports that group's message.
    if (!secondary && !m_fields.newevent) {
        const int groups = s.multipleCourses.checked ? s.coursesPerRound.value : 1;
        static const std::array<QString, kTeeGroupCount> messages{
            QStringLiteral("Must select course."), QStringLiteral("Must select Group #2 courses."),
            QStringLiteral("Must select Group #3 courses"), QStringLiteral("Must select Group #4 courses")};
        for (int g = 0; g < groups; ++g)
            for (int r = 0; r < rounds; ++r)
                if (!courseOf(g, r))
                    return messages[g];
    }
    // A new event skips the format and league checks; SaveTheEvent clears newevent once validation
    // passes, so later saves check them.
    if (!m_fields.newevent) {
        for (int j = 0; j < rounds && j < kFormatRowCount; ++j)
            if (s.formatRows[j].format.index < 0)
                return QStringLiteral("Must select format.");
        if (s.leagueRound.checked && s.leagueChoice.index < 0)
            return QStringLiteral("Must choose which League or uncheck \"League Round\".");
        if (s.leagueChoice.index >= 0 && s.leagueRoundNumber.value < 1)
            return QStringLiteral("Must select which League Round. Zero is invalid round number!");
    }
    return std::nullopt;
}

std::optional<QString> TournamentEditor::teamScoreRefusal() const
{
    // A secondary event over main-event rounds that score as teams on both nines must keep the main event's teams.
    const int first = m_state.secondaryStartRound.value;
    // The secondary event's rounds, capped at kRoundCount: starting at round 3 with 2 rounds
    // checks rounds 3 and 4.
    const int last = std::min(kRoundCount, first + m_state.secondaryRounds.value - 1);
    bool front = false, back = false;
    for (int r = first; r <= last; ++r) {
        // Front and back are gathered over all these rounds separately, so a team front nine in
        // one round and a team back nine in another also require the main event's team size.
        front = front || m_fields.round_format_nines[r - 1][0];
        back = back || m_fields.round_format_nines[r - 1][1];
    }
    if (front && back && m_state.playersPerTeam.value != m_fields.main_ppt)
        return QStringLiteral("A Team Score format noted for main event thus secondary event requiring same teams of ")
               + QString::number(m_fields.main_ppt) + QStringLiteral(" players per team.");
    return std::nullopt;
}

bool TournamentEditor::SaveTheEvent(SaveSender sender)
{
    EditorState& s = m_state;
    // The checks run in a lambda that shows the refusal and reports true, so one test below ends
    // the save.
    const bool refused = [&] {
        // Step 1.
        m_fields.tourn_no = s.gameChoice.index;
        const bool secondary = m_fields.tourn_no > 0;
        if (!secondary && s.multipleCourses.checked)
            m_fields.tourncourseqty = s.coursesPerRound.value;
        // Steps 2 to 7.
        if (const auto refusal = saveRefusal(sender)) {
            m_context.showError(*refusal);
            return true;
        }
        // Steps 8 and 9.
        m_fields.newevent = false;
        if (secondary) {
            m_fields.start_round = s.secondaryStartRound.value;
            if (const auto refusal = teamScoreRefusal()) {
                m_context.showError(*refusal);
                return true;
            }
        }
        return false;
    }();
    if (refused)
        return false;
    const bool secondary = m_fields.tourn_no > 0;
    const TournamentKey tournament = key();

    // Step 10.
    m_fields.team_cnt = m_repository.mainEventEntries(tournament);

    // Step 11: the stored row, or a new one.
    QString error;
    const std::optional<EventRecord> stored = m_repository.load(tournament, m_fields.tourn_no, &error);
    // Only a non-empty error stops here; no row with no error means the row is new.
    if (!error.isEmpty()) {
        m_context.showError(error);
        return false;
    }
    EventRecord row = stored.value_or(EventRecord{});
    row.key = tournament;
    row.tournNo = m_fields.tourn_no;
    if (stored) {
        m_fields.rat_adj = row.ratAdj.value_or(0);
        // A stored secondary row has these four columns zeroed, while a main row takes them from
        // the event_t0_ fields.
        if (secondary) {
            row.fbNines = row.trunkDoll = row.roundDoll = row.rpResults = 0;
        } else {
            row.fbNines = m_fields.event_t0_fbnines;
            row.trunkDoll = m_fields.event_t0_trunkdoll;
            row.roundDoll = m_fields.event_t0_rounddoll;
            row.rpResults = m_fields.event_t0_rp_results;
        }
        // A made draw (1) stays made while the box stays ticked.
        if (s.teamDraw.checked && s.teamDraw.enabled)
            row.blind = kBlindPending;
        else if (!s.teamDraw.checked)
            row.blind = kBlindNone;
    } else {
        row.fbNines = row.trunkDoll = row.roundDoll = row.rpResults = 0;
        row.ratAdj = 0;
        m_fields.rat_adj = 0;
        row.blind = s.teamDraw.checked ? kBlindPending : kBlindNone;
    }
    // Step 12.
    (secondary ? m_fields.sec_blind : m_fields.main_blind) = row.blind.value_or(kBlindNone);
    // Teams per group are stored only for a round-robin event, else 0.
    row.rndRobin = m_fields.RoundRobinEvent ? s.teamsPerGroup.value : 0;

    // Step 13.
    const int ppt = s.playersPerTeam.value;
    row.plyersPerTm = ppt;
    row.quotaBase = quotaBaseValue(s.quotaBase.index);
    // A chosen quota base is also remembered in the settings.
    if (s.quotaBase.index >= 0)
        m_context.settings().quotabaseindex = s.quotaBase.index;
    // Unchosen combos are set to index 0 on the state itself, so the stored values and the shown
    // ones agree.
    for (ComboControl* combo : {&s.handicapIndexKind, &s.handicapPercentMen, &s.handicapPercentWomen})
        if (combo->index < 0)
            combo->index = 0;
    row.hdcpTyp = s.handicapIndexKind.index;
    row.hdcpPct = s.handicapPercentMen.index;
    row.hdcpPctW = s.handicapPercentWomen.index;
    row.trOrRnd = 0;
    // The team handicap percent is stored only while its panel shows; otherwise the row gets 100.
    row.tmcapPcent = s.teamHdcpPanel ? teamHandicapPercent(s.teamHandicapPercent.index) : 100;
    row.niner = flag(s.nineHoleRounds.checked);
    for (int r = 0; r < kRoundCount; ++r)
        row.forB[r] = flag(s.backNine[r].checked);

    // Step 14.
    if (secondary) {
        // A secondary event takes the main event's flights only when it is flighted and the main
        // event has more than one; otherwise 1.
        row.flights = s.flightSecondaryEvent.checked && m_fields.main_flights > 1 ? m_fields.main_flights : 1;
        row.noRounds = s.secondaryRounds.value;
        m_fields.start_round = s.secondaryStartRound.value;
    } else {
        row.flights = s.flightCount.value;
        row.noRounds = s.mainRounds.value;
        m_fields.start_round = 1;
        // These main_ copies are what later checks of a secondary event compare with, such as its
        // team size.
        m_fields.main_ppt = ppt;
        m_fields.main_rnds = s.mainRounds.value;
        m_fields.main_flights = s.flightCount.value;
    }
    row.startRound = m_fields.start_round;

    // Step 15: row j is round start round + j.
    for (int j = 0; j < kFormatRowCount; ++j) {
        // A secondary event starting at round 3 puts row 0 into format[2]; rows that would land
        // past kRoundCount are dropped.
        const int round = m_fields.start_round + j;
        if (round <= kRoundCount)
            row.format[round - 1] = rowFormatCode(ppt, formatRowState(j));
    }

    // Step 16.
    if (secondary || s.leagueChoice.index < 0) {
        row.league = NO_LEAGUE;
        row.leagRnd = 0;
    } else {
        m_fields.leagrnd = s.leagueRoundNumber.value;
        row.leagRnd = m_fields.leagrnd;
        // The stored league tee box never goes down; teeSheetFields sets leagteebox to 1.
        row.leagTeeBox = std::max(row.leagTeeBox.value_or(0), m_fields.leagteebox);
        row.league = s.leagueChoice.index;
        saveleagInfo(100, 100, 100, 100, 100, 100, false);
    }
    m_fields.leagsave = false;

    // Step 17: courses, whatever their visibility, and the options.
    for (int g = 0; g < kTeeGroupCount; ++g)
        for (int r = 0; r < kRoundCount; ++r)
            row.course[g][r] = courseOf(g, r) ? courseOf(g, r)->id : -1;
    for (const auto& [column, box] : kOptionBoxes)
        row.*column = flag((s.*box).checked);
    // Net skins stores 1, half-net skins 2, and neither 0.
    row.netSkins = s.netSkins.checked ? 1 : s.halfNetSkins.checked ? 2 : 0;
    if (!secondary) {
        // These columns were all set just above, so each holds a value.
        m_fields.main_tm_skins = *row.tmSkins;
        m_fields.main_skins = *row.skins;
        m_fields.main_netskins = *row.netSkins;
        m_fields.main_sponsor = *row.sponsor;
        m_fields.main_avgHdcp = *row.avgHdcp;
    }

    // Step 18.
    row.skinSpanTee = 0;
    // A single course stores one course per round, no span of tees and no rating adjustment.
    if (s.multipleCourses.checked) {
        row.multCourse = s.coursesPerRound.value;
        row.skinSpanTee = flag(s.skinsSpanTees.checked);
    } else {
        row.multCourse = 1;
        row.ratAdj = 0;
    }
    m_fields.main_mc = m_fields.glob_CourseQuantity = *row.multCourse;

    // Step 19.
    if (!secondary)
        for (int r = 0; r < m_fields.main_rnds; ++r)
            m_fields.theformat[r] = row.format[r].value_or(noFormatCode(ppt));

    // Step 20: in one statement, the columns changed since the row was read (a new row whole). Other machines may
    // have saved the row meanwhile: what they changed and this editor did not stays.
    row.gmName = s.gameName;
    row.evName = s.tournamentName;
    // The baseline is the row last read or saved here only when it has the same tournament and
    // event number; otherwise it is the stored row, or the new row itself when none is stored.
    const bool readHere = m_eventRead && m_eventRead->key == row.key && m_eventRead->tournNo == row.tournNo;
    EventRecord read = readHere ? *m_eventRead : stored.value_or(row);
    if (stored) {
        // Decided above from the row as it stands (a draw the players screen made, the adjustment and tee box other
        // screens keep): compared with it, not with the row as read.
        read.blind = stored->blind;
        read.ratAdj = stored->ratAdj;
        read.leagTeeBox = stored->leagTeeBox;
    }
    std::optional<EventRecord> meanwhile;
    const bool written =
        stored ? m_repository.update(read, row, *stored, &meanwhile, &error) : m_repository.insert(row, &error);
    // A failed write that filled meanwhile is treated as a change made elsewhere and settled; any
    // other failure is only shown.
    if (!written && meanwhile) {
        settleChangedElsewhere(error, read, row, *meanwhile);
        return false;
    }
    if (!written) {
        m_context.showError(error);
        return false;
    }
    // Where this save wrote nothing, the row as read and the row saved agree.
    m_eventRead = row;

    // Step 21.
    FillEventList();
    if (!m_repository.commit(&error)) {
        m_context.showError(error);
        return false;
    }
    // Only a main-event save refreshes the round format array.
    if (!secondary)
        fill_round_fmt_array(m_context.dm(), m_fields);
    m_fields.MultTeeWarn = true;
    mirrorControls();
    emit changed(Change::Saved);
    return true;
}

void TournamentEditor::settleChangedElsewhere(const QString& message, const EventRecord& read,
                                              const EventRecord& typed, const EventRecord& meanwhile)
{
    // Choosing the stored row reloads the event, dropping what was typed.
    if (askShowStored(m_context.window(), message, QStringLiteral("tournament"), m_state.tournamentName.trimmed())) {
        LoadTheEvent(false);
        return;
    }
    // The controls keep the typing; the next save writes what was typed over, and still nothing else.
    EventRecord under = read;
    // The new baseline is the read row with each column returned by readUnderTyping set on it.
    for (const auto& [column, value] : readUnderTyping(eventValues(read), eventValues(typed), eventValues(meanwhile)))
        under.setValue(column, value);
    m_eventRead = under;
    mirrorControls();
}

} // namespace pinvale
