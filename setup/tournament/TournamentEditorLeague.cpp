/*
 * Ties the editor to leagues. The league list is filled from the league store. When a league round
 * is ticked for a listed league, the editor switches the handicap index choices, copies a closed
 * league's settings onto the controls and loads that round's parameters. ED_LeagueChange is the
 * central handler; LeagueChkClick and LeagRndSpinChange answer the tick box and the round spinner.
 * saveleagInfo and SaveLeagueCourse write progress back. fillLeagueList places each league at the
 * position equal to its id, so the combo index doubles as the league id passed to the store.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"
#include "setup/tournament/FormatCodes.h"

#include <algorithm>

namespace pinvale {

namespace {

const QStringList kTwoIndexes = {QStringLiteral("Registered"), QStringLiteral("Tournament")};
const QStringList kThreeIndexes = {QStringLiteral("Registered"), QStringLiteral("Tournament"),
                                   QStringLiteral("League")};
constexpr int kLeagueIndexItem = 2;
constexpr int kMaxLeagueRound = 24;

} // namespace

void TournamentEditor::fillLeagueList()
{
    QString error;
    m_leagues.clear();
    m_state.leagueChoice.clear();
    for (TLeagueObj& league : m_leagueStore.leagues(&error)) {
        // Pads with empty entries until the vector's size equals the league id, so an ascending id
        // lands at position id and each gap gets an empty combo item. A league whose id is below
        // the current size is simply appended at the next position.
        while (int(m_leagues.size()) < league.id) {
            m_leagues.push_back({});
            m_state.leagueChoice.items << QString();
        }
        m_state.leagueChoice.items << league.name;
        m_leagues.push_back(std::move(league));
    }
    // The error is reported once, after the list holds whatever leagues came back.
    if (!error.isEmpty())
        m_context.showError(error);
}

const TLeagueObj* TournamentEditor::chosenLeague() const
{
    const int index = m_state.leagueChoice.index;
    // Rejects no selection, an index past the list, and an entry with a negative id.
    if (index < 0 || index >= int(m_leagues.size()) || m_leagues[index].id < 0)
        return nullptr;
    return &m_leagues[index];
}

bool TournamentEditor::leagueRoundActive() const
{
    // True only when the league panel shows, the league round box is ticked and a listed league is
    // chosen.
    return m_state.leaguePanel && m_state.leagueRound.checked && chosenLeague();
}

void TournamentEditor::ED_LeagueChange()
{
    EditorState& s = m_state;
    // Step 1.
    const int kept = s.handicapIndexKind.index;
    m_fields.mainclosedleague = false;
    m_fields.league_event = false;
    s.handicapIndexKind.clear();
    const TLeagueObj* league = chosenLeague();
    if (leagueRoundActive()) {
        // Step 3.
        m_fields.league_event = true;
        // A league round offers a third "League" item, and the earlier choice is restored.
        s.handicapIndexKind.items = kThreeIndexes;
        s.handicapIndexKind.choose(kept);
        if (league->openleag) {
            m_fields.leagopen = true;
        } else {
            m_fields.mainclosedleague = true;
            m_fields.leagopen = false;
            // A closed league forces its players per team and its round count. Outside a load it
            // also forces its course and format.
            takeClosedLeagueSettings(*league);
        }
        DecideWhatsEnabled();
    } else {
        // Step 4.
        s.handicapIndexKind.items = kTwoIndexes;
        // Without a league round the League item disappears, so a kept choice of it falls back to
        // item 0, "Registered".
        s.handicapIndexKind.choose(kept == kLeagueIndexItem ? 0 : kept);
        s.playersPerTeam.enabled = s.mainRounds.enabled = true;
    }
    // Step 5.
    if (m_context.switches().ResultsReady && m_fields.mainclosedleague)
        nameClosedLeagueRound();
    // Steps 6 and 7.
    if (m_fields.mainclosedleague)
        LoadLeagueRoundParams();
    // Keeps the chosen combo index globally, -1 when none is chosen.
    m_fields.glob_leagIDX = s.leagueChoice.index;
    mirrorControls();
}

void TournamentEditor::takeClosedLeagueSettings(const TLeagueObj& league)
{
    EditorState& s = m_state;
    // Players per team takes the league's value only when the main event has no entries yet and
    // that value is at least one. Either way the box is locked afterwards.
    if (m_repository.mainEventEntries(key()) == 0 && league.ppt >= 1 && s.playersPerTeam.value != league.ppt) {
        s.playersPerTeam.set(league.ppt);
        ED_plyrsChange();
    }
    s.playersPerTeam.enabled = false;
    m_fields.leagtpd = league.tpd;
    m_fields.leagppt = league.ppt;
    m_fields.leagdivs = league.divs;
    m_fields.leagnornds = league.nornds;
    m_fields.leaghasdivs = league.divisions;
    m_fields.leagnumteams = league.numteams;
    // The round spinner's limit is the league's round count held in 1..24; e.g. 30 rounds caps at
    // 24, and 0 gives 1.
    s.leagueRoundNumber.setMaximum(std::clamp(league.nornds, 1, kMaxLeagueRound));
    // A closed league round is a single round. NOR_Change runs only when the count actually
    // changes.
    if (s.mainRounds.value != 1) {
        s.mainRounds.set(1);
        NOR_Change();
    }
    s.mainRounds.enabled = false;
    // While an event loads, the stored round keeps its own nine-hole setting, course and format.
    if (m_eventLoading)
        return;
    // The league's stored course and round format; a later load keeps what the round stored.
    if (league.ninehole == 1 && !s.nineHoleRounds.checked) {
        s.nineHoleRounds.checked = true;
        CheckBox1Click();
    }
    SelectLeagueCourse(league.courseid);
    FormatRowState row = formatRowState(0);
    row.formatIndex = league.format;
    // The league's format passes through DecidePoints for round one before it is applied. Its
    // point format is chosen only if that left the points list visible.
    row = DecidePoints(s.playersPerTeam.value, row, 1, true);
    applyFormatRow(0, row);
    if (s.formatRows[0].points.visible)
        s.formatRows[0].points.choose(league.pointFmt);
    refreshFormatPanels();
}

void TournamentEditor::nameClosedLeagueRound()
{
    const TLeagueObj* league = chosenLeague();
    if (!league)
        return;
    const QString title = leagueRoundTitle(league->name, m_state.leagueRoundNumber.value);
    // The tournament and its main event follow the night's name unless they bear one of the user's own (a title
    // typed in "New Tournament" stays); neither is left without one.
    if (isLeagueRoundName(*league, m_state.tournamentName))
        m_state.tournamentName = title.left(NewTournamentForm::kTitleLength);
    // The main event's name is touched only while the main event, not a secondary one, is shown.
    if (!secondaryShown() && isLeagueRoundName(*league, m_state.gameName)) {
        m_state.gameName = title.left(kGameNameLength);
        m_state.gameNameTone = GameNameTone::Main;
    }
}

bool TournamentEditor::isLeagueRoundName(const TLeagueObj& league, const QString& name)
{
    // One rule serves the tournament's title and its main event's name: both boxes hold as many characters.
    static_assert(NewTournamentForm::kTitleLength == kGameNameLength);
    const QString trimmed = name.trimmed();
    // A blank name counts as a league-round name, so an empty title always gets filled.
    if (trimmed.isEmpty())
        return true;
    // Compares against the title for every round from 1 to 24, truncated to the box length and
    // trimmed. A name left from any earlier round is therefore recognised.
    for (int round = 1; round <= kMaxLeagueRound; ++round)
        if (trimmed == leagueRoundTitle(league.name, round).left(kGameNameLength).trimmed())
            return true;
    return false;
}

void TournamentEditor::LoadLeagueRoundParams()
{
    const int index = m_state.leagueChoice.index;
    if (!chosenLeague())
        return;
    // The same entry is taken by non-const reference for setRoundParams.
    TLeagueObj& league = m_leagues[index];
    QString error;
    // Asks the store for this round's parameters, passing the league index, the spinner's round
    // and the league's current parameters. A failure shows the error instead.
    if (const auto params =
            m_leagueStore.roundParams(index, m_state.leagueRoundNumber.value, roundParamsOf(league), &error))
        setRoundParams(league, *params);
    else
        m_context.showError(error);
}

void TournamentEditor::showLeagueRoundBox()
{
    EditorState& s = m_state;
    const bool ticked = s.leagueRound.checked;
    // The caption gains "#" when the spinner beside it is shown.
    s.leagueRoundCaption = ticked ? QStringLiteral("League Round #") : QStringLiteral("League Round");
    s.leagueRoundNumber.visible = ticked;
    // The note is cleared here. LoadTheEvent sets it again when players lock the round.
    s.leagueNote = false;
}

void TournamentEditor::LeagueChkClick()
{
    EditorState& s = m_state;
    showLeagueRoundBox();
    if (s.leagueRound.checked) {
        s.leagueChoice.visible = true;
    } else {
        m_fields.mainclosedleague = false;
        DecideWhatsEnabled();
        // Unticking unlocks players per team only while the main event has no entries.
        if (m_repository.mainEventEntries(key()) == 0)
            s.playersPerTeam.enabled = true;
        s.leagueChoice.visible = false;
    }
    // A user click clears the league selection; during a load the stored choice stays.
    if (!m_eventLoading)
        s.leagueChoice.index = -1;
    mirrorControls();
}

void TournamentEditor::LeagRndSpinChange()
{
    m_fields.leagrnd = m_state.leagueRoundNumber.value;
    // A user change marks the round for saving and renames an existing closed-league event. A load
    // does neither.
    if (!m_eventLoading) {
        m_fields.leagsave = true;
        if (m_fields.mainclosedleague && !m_fields.newevent)
            nameClosedLeagueRound();
    }
    // For a closed league on the main event, round parameters reload whether or not a load is
    // running.
    if (m_fields.mainclosedleague && !secondaryShown())
        LoadLeagueRoundParams();
    mirrorControls();
}

void TournamentEditor::setLeagueRound(int round)
{
    if (round != m_state.leagueRoundNumber.value) {
        m_state.leagueRoundNumber.set(round);
        LeagRndSpinChange();
    }
    mirrorControls();
    // OptionSet is emitted even when the round was unchanged.
    emit changed(Change::OptionSet);
}

void TournamentEditor::SelectLeagueCourse(int courseId)
{
    // Sets round one of group one by course id, where an unknown id clears it, and then fills the
    // blank later rounds.
    m_state.course[0][0].index = courseIndexOf(courseId);
    Course_R1Change(1);
}

void TournamentEditor::SaveLeagueCourse()
{
    const CourseListEntry* course = courseOf(0, 0);
    QString error;
    // A missing course is stored as id -1.
    if (!m_leagueStore.storeCourse(m_state.leagueChoice.index, course ? course->id : -1, &error))
        m_context.showError(error);
}

void TournamentEditor::saveleagInfo(int points, int extras, int medal, int abcpoints, int abcextras, int abcnet,
                                    bool abcofflow)
{
    const EditorState& s = m_state;
    // Saves nothing for a secondary event or without a chosen league. It also saves nothing when
    // points, extras, medal, abcpoints and abcextras are all negative.
    if (secondaryShown() || !chosenLeague())
        return;
    if (points < 0 && extras < 0 && medal < 0 && abcpoints < 0 && abcextras < 0)
        return;
    m_fields.leagrnd = s.leagueRoundNumber.value;
    LeagueProgress progress;
    progress.leagueId = s.leagueChoice.index;
    progress.round = m_fields.leagrnd;
    progress.roundChanged = m_fields.leagsave;
    progress.nineHole = s.nineHoleRounds.checked;
    const FormatRow& first = s.formatRows[0];
    // The last format item counts as custom. A custom or unset format leaves the format and point
    // format in progress untouched.
    const bool custom = first.format.index >= 0 && first.format.index == first.format.items.size() - 1;
    if (!custom && first.format.index >= 0) {
        progress.format = first.format.index;
        // A hidden points list saves 0, and an unset visible one is held at 0 by max.
        progress.pointFmt = first.points.visible ? std::max(0, first.points.index) : 0;
    }
    // Round parameters are saved only when points is below 100; e.g. 100 saves the progress
    // without them.
    if (points < 100)
        progress.params = LeagueRoundParams{points, extras, medal, abcpoints, abcextras, abcnet, abcofflow ? 1 : 0};
    QString error;
    if (!m_leagueStore.storeProgress(progress, &error)) {
        m_context.showError(error);
        return;
    }
    // The league entry takes the saved parameters only after the store succeeded, and then the
    // course is saved.
    TLeagueObj& league = m_leagues[s.leagueChoice.index];
    if (progress.params)
        setRoundParams(league, *progress.params);
    SaveLeagueCourse();
}

bool TournamentEditor::leaguedealtwith()
{
    const TLeagueObj* league = chosenLeague();
    // True means nothing is left to do. That holds unless this is a ticked, closed league round
    // shown on the main event with no entries yet.
    if (secondaryShown() || !m_state.leagueRound.checked || !league || league->openleag ||
        m_repository.mainEventEntries(key()) > 0)
        return true;
    const TournamentScreenOpener buildField = tournamentScreenOpener(TournamentScreen::LeagueField);
    if (!buildField)
        return true; // nothing here can build the field: the editor closes as usual
    // Otherwise the league field is built, the locks are recounted and the round-one tee sheet
    // opens. False tells the caller the editor stays.
    SetMainCaption(false);
    buildField(m_context, 0);
    DecideWhatsEnabled();
    openRoundOneTeeSheet();
    mirrorControls();
    return false;
}

} // namespace pinvale
