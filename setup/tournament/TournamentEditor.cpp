/*
 * Holds the tournament editor's commands for showing, closing, filling lists, choosing, creating,
 * deleting, renaming and captioning. Controls live in EditorState and the fields other screens
 * read live in TournamentFields; mirrorControls copies the first into the second whenever fields()
 * is read. Item 0 of the tournament list is the add item, so list index k names m_tournaments[k -
 * 1]. tourn_no is the game shown: 0 the main event, above 0 a secondary event, -1 none. Creation
 * saves its first row while m_creating stands in for a chosen tournament, then reloads the list
 * and selects the new entry.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "setup/tournament/EditorChoices.h"
#include "setup/tournament/FormatCodes.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale {

namespace {

// Item 0 of the tournament list; chooseTournament(0) takes it as the create command.
const QString kAddTournamentItem = QStringLiteral("--------------- Add New Tournament");
// Appended after the stored games while there is room; ED_GameChg recognises it by this text and
// asks for a new game name.
const QString kAddGameItem = QStringLiteral("---Add a New Secondary Event---");

// The delete question names what it deletes, as the caption does, so that no other tournament is taken for it.
QString deleteTournamentQuestion(const QString& name, const QString& date)
{
    // The question, a blank line, then the name and date as the caption shows them.
    return QStringLiteral("Are you sure you want to delete this tournament?\n\n") + name + QStringLiteral(" -- ")
           + date;
}
// FillEventList adds the add item only below 9 rows, so 8 stored games plus the add item make the
// 9 items ED_GameChg still accepts.
constexpr int kMaxGameRows = 9; // the main event and eight secondary events
// The name edit gets at most 37 characters, whether taken from a list entry in show or parsed from
// the list text in chooseTournament.
constexpr int kNameInListLength = 37;

} // namespace

// tourn_no starts at -1 so that nothing counts as loaded. The three allowance combos share one
// list. The handicap index kind starts with two items; createTournament adds "League" for a league
// round.
TournamentEditor::TournamentEditor(ScreenContext& context, QObject* parent)
    : CurrentTournament(parent), m_context(context), m_repository(context.dm()), m_leagueStore(context.dm())
{
    m_fields.tourn_no = -1;
    m_state.quotaBase.items = quotaBaseItems();
    const QStringList& allowances = allowanceItems();
    m_state.handicapPercentMen.items = allowances;
    m_state.handicapPercentWomen.items = allowances;
    m_state.teamHandicapPercent.items = allowances;
    m_state.handicapIndexKind.items = {QStringLiteral("Registered"), QStringLiteral("Tournament")};
    for (FormatRow& row : m_state.formatRows)
        row.points.items = pointsSchemes();
}

// The context's pointer is cleared only while it still names this editor, so another editor made
// current later keeps its place.
TournamentEditor::~TournamentEditor()
{
    if (m_context.currentTournament() == this)
        m_context.setCurrentTournament(nullptr);
}

// During creation m_creating stands in for the new tournament before it is in the list. Otherwise
// the index must be 1..size because item 0 is the add item; with 3 tournaments only 1, 2 and 3
// count.
bool TournamentEditor::tournamentChosen() const
{
    return m_creating ||
           (m_state.tournamentChoice.index >= 1 && m_state.tournamentChoice.index <= int(m_tournaments.size()));
}

bool TournamentEditor::secondaryShown() const
{
    // True only for a secondary event; the main event (0) and no game (-1) give false.
    return m_fields.tourn_no > 0;
}

TournamentKey TournamentEditor::key() const
{
    // The tournament date and its number for that date, which createTournament takes from
    // nextNumber.
    return {m_fields.plyfld, m_fields.plyfldno};
}

const TournamentFields& TournamentEditor::fields() const
{
    // Both overloads refresh the mirrors first, so a caller never reads fields older than the
    // controls; m_fields is mutable for this const one.
    mirrorControls();
    return m_fields;
}

TournamentFields& TournamentEditor::fields()
{
    mirrorControls();
    return m_fields;
}

void TournamentEditor::mirrorControls() const
{
    const EditorState& s = m_state;
    TournamentFields& f = m_fields;
    f.LB_Event = s.tournamentName;
    f.LB_Gme = s.gameName;
    f.LB_Date = s.tournamentDate;
    f.gameName = s.gameChoice.text();
    f.eventIndex = s.tournamentChoice.index;
    const int league = s.leagueChoice.index;
    // A league index outside m_leagues, such as -1 for none, gives a default league object.
    f.league = league >= 0 && league < int(m_leagues.size()) ? m_leagues[league] : TLeagueObj{};
    f.nineHoleRounds = s.nineHoleRounds.checked;
    for (int r = 0; r < kRoundCount; ++r)
        f.backNine[r] = s.backNine[r].checked;
    f.skinsGross = s.grossSkins.checked;
    f.skinsNet = s.netSkins.checked;
    f.skinsHalfNet = s.halfNetSkins.checked;
    f.junk = s.junk.checked;
    f.teamSkins = s.teamSkins.checked;
    f.teamJunk = s.teamJunk.checked;
    f.multipleCourses = s.multipleCourses.checked;
    f.skinsSpanTees = s.skinsSpanTees.checked;
    f.useSponsor = s.useSponsor.checked;
    f.flightVsFlightOnly = s.flightVsFlightOnly.checked;
    f.noteWalkers = s.noteWalkerRider.checked;
    f.flightSpin = s.flightCount.value;
    // With one course per round the quantity is 1, whatever the hidden spin holds.
    f.courseQuantity = s.multipleCourses.checked ? s.coursesPerRound.value : 1;
    f.playersPerTeam = s.playersPerTeam.value;
    f.leagueRoundSpin = s.leagueRoundNumber.value;
    f.roundsMain = s.mainRounds.value;
    f.roundsSecondary = s.secondaryRounds.value;
    f.startRoundSecondary = s.secondaryStartRound.value;
    // Teams per group matter only for round robin; other events store 0.
    f.teamsPerGroup = f.RoundRobinEvent ? s.teamsPerGroup.value : 0;
    // An unchosen combo (-1) is read as its first item.
    f.hdcpSource = std::max(s.handicapIndexKind.index, 0);
    f.menAllowance = std::max(s.handicapPercentMen.index, 0);
    f.womenAllowance = std::max(s.handicapPercentWomen.index, 0);
    f.hdcpOffAvg = s.handicapOffAverageSlope.checked;
    f.secFlightCheck = s.flightSecondaryEvent.checked;
    f.teamHandicapChoice = std::max(s.teamHandicapPercent.index, 0);
    // courseIds is stored by [round][group], while courseOf takes (group, round); -1 where no
    // course is chosen.
    for (int g = 0; g < kTeeGroupCount; ++g)
        for (int r = 0; r < kRoundCount; ++r) {
            const CourseListEntry* course = courseOf(g, r);
            f.courseIds[r][g] = course ? course->id : -1;
        }
}

// --- Life ---

void TournamentEditor::show()
{
    // The context points at this editor before anything is loaded, and the per-show flags are
    // reset.
    m_context.setCurrentTournament(this);
    m_fields.event_t0_fbnines = m_fields.event_t0_trunkdoll = m_fields.event_t0_rounddoll =
        m_fields.event_t0_rp_results = 0;
    // The sponsor box is usable only when the settings hold a sponsor id; without one it is also
    // unticked.
    const bool sponsor = m_context.settings().sponsor_id > 0;
    m_state.useSponsor.enabled = sponsor;
    if (!sponsor)
        m_state.useSponsor.checked = false;
    m_fields.mainclosedleague = false;
    m_eventLoading = false;
    m_fields.RoundRobinEvent = false;
    m_fields.newevent = false;
    m_state.mainEventGroup = true;
    m_state.secondaryEventGroup = false;
    m_state.courseGroup = true;
    m_state.multipleCourses.visible = true;
    // Courses, leagues and tournaments are filled before the remembered position eventidx is
    // chosen from the list.
    DeriveCourseList();
    fillLeagueList();
    FillTournamentList();
    m_state.tournamentChoice.choose(m_context.settings().eventidx);
    if (tournamentChosen()) {
        // Minus 1 because item 0 is the add item.
        const TournamentListEntry& entry = m_tournaments[m_state.tournamentChoice.index - 1];
        m_fields.plyfld = entry.key.plyfld;
        m_fields.plyfldno = entry.key.plyfldno;
        m_state.tournamentName = entry.name.left(kNameInListLength);
        // 0 loads the main event of the chosen tournament; -1 loads nothing.
        m_fields.tourn_no = 0;
    } else {
        m_fields.tourn_no = -1;
    }
    m_state.quotaBase.choose(m_context.settings().quotabaseindex);
    LoadTheEvent(false);
    m_state.tournamentNameShown = tournamentChosen();
    if (!tournamentChosen())
        m_state.tournamentDate.clear();
    SkinchkClick();
    // The league screen's hand-over: a new tournament for one of its rounds at once.
    RunSwitches& switches = m_context.switches();
    // chooseTournament(0) runs NewTournament, which reads these same switches for the league
    // hand-over, so they are cleared only after it, and a later show does not repeat it.
    if (switches.CreateTournamentFromLeagueFrm && switches.CreateFromLeagueFrmIDX >= 0)
        chooseTournament(0);
    switches.CreateFromLeagueFrmIDX = NO_LEAGUE;
    switches.CreateTournamentFromLeagueFrm = false;
    m_fields.MultTeeWarn = true;
    mirrorControls();
}

// Closing is refused only when a chosen tournament's save or league check fails while the
// connection holds. Through short-circuiting, leaguedealtwith runs only after a successful save.
bool TournamentEditor::close()
{
    // Over a lost connection nothing can be saved until a command of the main window reconnects, and the failed
    // save has said so: the editor closes rather than keep the user from that command.
    if (tournamentChosen() && (!SaveTheEvent(SaveSender::Other) || !leaguedealtwith())
        && !m_context.dm().connectionLost())
        return false;
    // The list position is remembered for the next show, -1 when nothing is chosen.
    m_context.settings().eventidx = tournamentChosen() ? m_state.tournamentChoice.index : -1;
    if (m_context.currentTournament() == this)
        m_context.setCurrentTournament(nullptr);
    emit changed(Change::EditorClosed);
    return true;
}

// --- Lists ---

void TournamentEditor::FillTournamentList()
{
    // The previous index is chosen again after the rebuild. When the read fails the old entries
    // stay and the error is shown.
    const int previous = m_state.tournamentChoice.index;
    m_state.tournamentNameShown = false;
    QString error;
    if (auto list = m_repository.tournaments(&error))
        m_tournaments = std::move(*list);
    else
        m_context.showError(error);
    m_state.tournamentChoice.items = {kAddTournamentItem};
    for (const TournamentListEntry& entry : m_tournaments)
        m_state.tournamentChoice.items << shortDate(entry.key.plyfld) + QStringLiteral(" - ") + entry.name;
    m_state.tournamentChoice.choose(previous);
}

void TournamentEditor::FillEventList()
{
    ComboControl& games = m_state.gameChoice;
    // With nothing chosen and nothing being created the game list empties and no game counts as
    // loaded.
    if (!tournamentChosen() && !m_fields.newevent) {
        games.clear();
        m_state.gameNameShown = false;
        m_fields.tourn_no = -1;
        m_fields.numsecondarys = 0;
        m_gameNames.clear();
        return;
    }
    games.items.clear();
    m_gameNames.clear();
    if (const auto list = m_repository.games(key()))
        for (const GameListEntry& game : *list) {
            games.items << game.name;
            m_gameNames << game.name;
        }
    const int rows = int(games.items.size());
    // The first row is the main event, so 3 rows make 2 secondary events.
    m_fields.numsecondarys = std::max(0, rows - 1);
    // An empty list gets one placeholder named for the kind of event; a round-robin list never
    // gets the add item.
    if (rows == 0)
        games.items << (m_fields.RoundRobinEvent ? QStringLiteral("Round Robin") : QStringLiteral("Main"));
    else if (rows < kMaxGameRows && !m_fields.RoundRobinEvent)
        games.items << kAddGameItem;
    games.choose(m_fields.tourn_no);
    m_state.gameName = games.text();
    m_state.gameNameShown = true;
    // Only the last secondary event, or from two on all of them, can be deleted.
    const int secondaries = m_fields.numsecondarys;
    m_state.deleteSecondary.enabled = secondaries > 0;
    // Menu item k is visible for k up to the secondary count, but only "All" (from two on) and the
    // last one are enabled: with 3 secondaries, items 0..3 show and only 0 and 3 work. Item k's
    // caption is game k's name.
    for (int item = 0; item < int(m_state.deleteSecondaryItem.size()); ++item) {
        m_state.deleteSecondaryItem[item] = {.enabled = false, .visible = secondaries > 0 && item <= secondaries};
        m_state.deleteSecondaryCaption[item] =
            item == 0 ? QStringLiteral("All") : item < int(m_gameNames.size()) ? m_gameNames[item] : QString();
    }
    if (secondaries >= 2)
        m_state.deleteSecondaryItem[0].enabled = true;
    if (secondaries > 0)
        m_state.deleteSecondaryItem[secondaries].enabled = true;
}

void TournamentEditor::DeriveCourseList()
{
    QString error;
    // Course names fill courseItems in the repository's order, so combo index k names
    // m_courses[k].
    m_courses = m_repository.courses(&error);
    m_state.courseItems.clear();
    for (const CourseListEntry& course : m_courses)
        m_state.courseItems << course.name;
}

// --- Choosing a tournament ---

void TournamentEditor::chooseTournament(int index)
{
    m_fields.mainclosedleague = false;
    m_state.secondaryLabel = false;
    m_state.gameNameTone = GameNameTone::Main;
    m_fields.tourn_no = 0;
    m_state.tournamentChoice.choose(index);
    // Item 0 runs creation (or its cancellation) and skips the loading below.
    if (index == 0) {
        m_state.multipleCourses.enabled = m_state.multipleRoundRobinCourses.enabled = true;
        NewTournament();
        return;
    }
    m_fields.newevent = false;
    if (tournamentChosen()) {
        const TournamentListEntry& entry = m_tournaments[index - 1];
        m_fields.plyfld = entry.key.plyfld;
        m_fields.plyfldno = entry.key.plyfldno;
        const QString text = m_state.tournamentChoice.text();
        // The name follows the first " - " of the item text: "date - Spring Open" gives "Spring
        // Open".
        m_state.tournamentName = text.mid(text.indexOf(QStringLiteral(" - ")) + 3).left(kNameInListLength);
        m_state.tournamentNameShown = true;
    }
    // The game list is reduced to one empty item at index 0, so the load starts from the main
    // event whatever the last tournament showed.
    m_state.gameChoice.items = {QString()};
    m_state.gameChoice.index = 0;
    LoadTheEvent(false);
    emit changed(tournamentChosen() ? Change::Chosen : Change::None);
}

bool TournamentEditor::saveBeforeSwitching()
{
    // Only a shown game of a chosen tournament is saved; otherwise switching goes on at once, and
    // a failed save stops it.
    if (!m_state.gameName.isEmpty() && m_state.gameChoice.index >= 0 && tournamentChosen())
        return SaveTheEvent(SaveSender::Other);
    return true;
}

void TournamentEditor::tournamentsButton()
{
    if (!saveBeforeSwitching())
        return;
    // The list drops down over the name; the tournament stays chosen until the user picks an item.
    FillTournamentList();
    mirrorControls();
}

void TournamentEditor::addTournamentButton()
{
    if (!saveBeforeSwitching())
        return;
    m_state.tournamentChoice.index = 0;
    m_state.tournamentNameShown = false;
    m_state.gameNameShown = false;
    m_state.multipleCourses.enabled = m_state.multipleRoundRobinCourses.enabled = true;
    chooseTournament(0);
}

// --- Games ---

void TournamentEditor::ED_GameChg(int game)
{
    ComboControl& games = m_state.gameChoice;
    games.choose(game);
    bool newGame = false;
    const int count = int(games.items.size());
    // The add item counts only as the last item of a list of 2 to 9 items whose text matches. A
    // cancelled or unset name dialog falls back to the main event.
    if (games.index == count - 1 && count >= 2 && count <= kMaxGameRows && games.text() == kAddGameItem) {
        const std::optional<QString> name = askNewGameName ? askNewGameName() : std::nullopt;
        if (name) {
            games.items[games.index] = *name;
            m_state.gameName = *name;
            newGame = true;
        } else {
            games.choose(0);
            m_state.gameName = games.text();
        }
    } else {
        m_state.gameName = games.text();
    }
    m_state.gameNameShown = true;
    // The game number is the combo position, so list order is game numbering.
    m_fields.tourn_no = games.index;
    const bool secondary = m_fields.tourn_no > 0;
    m_state.gameNameTone = secondary ? GameNameTone::Secondary : GameNameTone::Main;
    m_state.secondaryLabel = secondary;
    m_state.flightsPanel = !secondary;
    // A new game loads its defaults instead of a stored row.
    LoadTheEvent(newGame);
    emit changed(Change::GameSwitched);
}

void TournamentEditor::eventsButton()
{
    // The Events sender skips the event-name check during this save.
    if (tournamentChosen() && !SaveTheEvent(SaveSender::EventsButton))
        return;
    m_state.gameNameShown = false;
    mirrorControls();
}

void TournamentEditor::addEventButton()
{
    if (tournamentChosen() && !SaveTheEvent(SaveSender::Other))
        return;
    // The list drops down with its last item (the add item while there is room) preselected by the screen;
    // the game shown stays chosen until the user picks an item, so a later save cannot store it as another game.
    m_state.gameNameShown = false;
    mirrorControls();
}

// --- Creating ---

bool TournamentEditor::NewTournament()
{
    m_fields.league_event = false;
    m_fields.newevent = false;
    m_fields.RoundRobinEvent = false;
    m_fields.tourn_no = 0;
    const RunSwitches& switches = m_context.switches();
    std::optional<LeagueHandOver> handOver;
    // The same test show uses before it calls chooseTournament(0).
    if (switches.CreateTournamentFromLeagueFrm && switches.CreateFromLeagueFrmIDX >= 0)
        handOver = LeagueHandOver{.league = switches.CreateFromLeagueFrmIDX,
                                  .round = switches.CreateFromLeagueFrmRND,
                                  .rounds = switches.CreateFromLeagueNORNDS};
    const std::optional<NewTournamentAnswers> answers =
        askNewTournament ? askNewTournament(m_leagues, handOver) : std::nullopt;
    // Cancelling leaves no tournament, no game and no league chosen and loads nothing.
    if (!answers) {
        m_fields.league_event = false;
        m_state.tournamentChoice.index = -1;
        m_state.gameChoice.clear();
        m_state.leagueChoice.index = -1;
        m_fields.tourn_no = -1;
        LoadTheEvent(false);
        emit changed(Change::None);
        return false;
    }
    return createTournament(*answers);
}

bool TournamentEditor::createTournament(const NewTournamentAnswers& answers)
{
    QString error;
    // The number is taken first, so a failure stops creation before any control changes.
    const std::optional<int> number = m_repository.nextNumber(answers.date, &error);
    if (!number) {
        m_context.showError(error);
        return false;
    }
    // Step 5: the dialog's answers.
    m_fields.newevent = true;
    m_state.postForHandicaps.checked = answers.postScores;
    m_fields.RoundRobinEvent = answers.roundRobin;
    // Step 6: league round or not.
    m_fields.league_event = answers.leagueRound;
    if (!answers.leagueRound) {
        m_state.leagueRound.checked = false;
        showLeagueRoundBox();
        m_state.leagueRoundNumber.value = 1;
        m_state.handicapIndexKind.items = {QStringLiteral("Registered"), QStringLiteral("Tournament")};
    } else {
        m_state.leagueRound.checked = true;
        showLeagueRoundBox(); // a new round has no entries: its spin stays free and the note hidden
        m_state.leagueRoundNumber.enabled = true;
        m_state.leagueRoundNumber.maximum = NewTournamentForm::kMaxLeagueRound;
        m_state.leagueRoundNumber.set(answers.leagueRoundNo);
        // leagrnd takes the spin's value as set from the answer.
        m_fields.leagrnd = m_state.leagueRoundNumber.value;
        // A league round's box and league list are locked for the new tournament.
        m_state.leagueRound.enabled = false;
        m_state.leagueChoice.enabled = false;
        m_state.handicapIndexKind.items = {QStringLiteral("Registered"), QStringLiteral("Tournament"),
                                           QStringLiteral("League")};
    }
    // Chosen after the items are set, so the third choice "League" exists only for a league round.
    m_state.handicapIndexKind.choose(answers.handicapIndex);
    // Step 7: round robin or not.
    if (answers.roundRobin) {
        // Round robin shows page 1 with every course choice cleared.
        m_state.page = 1;
        for (ChoiceControl& combo : m_state.roundRobinCourse)
            combo.index = -1;
        m_state.course[0][0].index = -1;
        m_state.mainEventGroup = m_state.secondaryEventGroup = m_state.leaguePanel = false;
    } else {
        m_state.page = 0;
    }
    // Step 8: key, names and date.
    m_state.tournamentNameShown = true;
    m_state.tournamentName = answers.title;
    m_fields.plyfld = answers.date;
    m_state.tournamentDate = shortDate(answers.date);
    m_fields.plyfldno = *number;
    m_state.editorCaption = answers.title;
    // Step 9: the main event is named after the tournament, as the dialog promises (the name check of the next
    // save still refuses one shorter than 3 characters).
    m_state.gameName = answers.title.left(kGameNameLength);
    m_state.gameChoice.items = {m_state.gameName};
    m_state.gameChoice.index = 0;
    m_state.gameNameShown = true;
    // An empty title leaves the game name pending; the name check of the next save handles it.
    m_state.gameNameTone = m_state.gameName.isEmpty() ? GameNameTone::Pending : GameNameTone::Main;
    m_fields.tourn_no = 0;
    // Step 10: the first row. The league is chosen after it (step 12), so that no league another tournament left
    // chosen hears of this one.
    m_state.leagueChoice.index = -1;
    // m_creating makes tournamentChosen hold during this save and is cleared whatever the result.
    // The Events sender skips the event-name check.
    m_creating = true;
    const bool saved = SaveTheEvent(SaveSender::EventsButton);
    m_creating = false;
    if (!saved)
        return false;
    // Step 11: choose it in the list and show the defaults of the new main event.
    FillTournamentList();
    // The new entry is found by its key; list index k + 1 because of the add item. If it is not
    // found the index is left as it was.
    for (int k = 0; k < int(m_tournaments.size()); ++k)
        if (m_tournaments[k].key == key()) {
            m_state.tournamentChoice.index = k + 1;
            break;
        }
    m_state.tournamentNameShown = true; // the name edit, not the list, stands over the new tournament
    m_state.gameChoice.index = 0;
    LoadTheEvent(true);
    m_state.playersCommand.enabled = true;
    // Step 12: the league round's league.
    if (answers.leagueRound) {
        m_fields.league_event = true;
        m_state.leaguePanel = !answers.roundRobin && !m_state.leagueChoice.items.isEmpty();
        m_state.leagueRound.checked = true;
        // The box is ticked and handled before the league is chosen, then ED_LeagueChange reacts
        // to the choice.
        LeagueChkClick();
        m_state.leagueChoice.choose(answers.league);
        ED_LeagueChange();
    }
    mirrorControls();
    emit changed(Change::Created);
    return true;
}

// --- Deleting ---

void TournamentEditor::DeleteTournament1Click()
{
    if (!tournamentChosen())
        return;
    // Nothing is deleted unless the user confirms the question naming this tournament.
    if (!m_context.askYesNo(deleteTournamentQuestion(m_state.tournamentName, m_state.tournamentDate)))
        return;
    QString error;
    if (!m_repository.deleteTournament(key(), &error)) {
        m_context.showError(error);
        return;
    }
    // After deletion nothing stays chosen and no game is loaded.
    FillTournamentList();
    m_state.tournamentChoice.index = -1;
    m_state.gameChoice.clear();
    m_fields.tourn_no = -1;
    LoadTheEvent(false);
    emit changed(Change::Deleted);
}

// --- Names ---

void TournamentEditor::enterTournamentName()
{
    // Kept so that leaving an emptied edit can restore the name.
    m_nameBeforeEdit = m_state.tournamentName;
}

void TournamentEditor::leaveTournamentName()
{
    if (m_state.tournamentName.isEmpty()) {
        m_state.tournamentName = m_nameBeforeEdit;
        return;
    }
    // The stored rows are renamed only when the name changed for a chosen tournament whose game
    // list has more than two items; main event plus the add item is exactly two.
    if (m_state.tournamentName == m_nameBeforeEdit || !tournamentChosen() || m_state.gameChoice.items.size() <= 2)
        return;
    QString error;
    if (!m_repository.rename(key(), m_state.tournamentName, &error))
        m_context.showError(error);
}

void TournamentEditor::enterGameName()
{
    m_nameBeforeEdit = m_state.gameName;
}

void TournamentEditor::leaveGameName()
{
    // An emptied game name gets its previous text back.
    if (m_state.gameName.isEmpty())
        m_state.gameName = m_nameBeforeEdit;
}

// --- Caption ---

QString TournamentEditor::mainCaptionText(bool withEvent) const
{
    // The caption names only what is loaded: with no tournament chosen the program alone.
    if (!tournamentChosen())
        return kProgramTitle;
    // E.g. tournament "Spring Open" showing game "Skins" gives the program title, "  --  Spring
    // Open -- " and the date, then " : Skins -- " and the date again.
    QString caption = kProgramTitle + QStringLiteral("  --  ") + m_state.tournamentName + QStringLiteral(" -- ") +
                      m_state.tournamentDate;
    // A game named as its tournament (the main event, mostly) would only say the tournament twice.
    if (withEvent && m_state.gameName.trimmed().compare(m_state.tournamentName.trimmed(), Qt::CaseInsensitive) != 0)
        caption += QStringLiteral(" : ") + m_state.gameName + QStringLiteral(" -- ") + m_state.tournamentDate;
    return caption;
}

void TournamentEditor::SetMainCaption(bool withEvent)
{
    // The screen's main window takes the caption through this signal.
    emit mainCaption(mainCaptionText(withEvent));
}

} // namespace pinvale

#include "moc_TournamentEditor.cpp"
