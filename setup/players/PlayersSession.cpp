/*
 * Holds the players screen's state for one tournament and runs its commands: the game shown, the
 * roster and member-list row models, the rating tabs, the withdrawal marks and the button states.
 * show() must run first, because it sets the tournament key and creates the FieldService and
 * roster model that every other method uses; loadGame then reads the games and rebuilds the
 * layout, menus, ratings and both lists. Most commands share one shape: check the current roster
 * entry, call FieldService or a helper through run(), which shows any error, then repaint() with a
 * status and player id that settle() uses to pick the rows again. Box edits arrive through
 * boxEdited, are compared with the stored values and are saved through an EditBuffer, with posted
 * cards scored again when the handicap may change. close() commits retaining, saves the name order
 * and applies the field's closing rules.
 */
#include "setup/players/PlayersSession.h"

#include "core/database/CardRescore.h"
#include "core/database/EditBuffer.h"
#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "core/util/HandicapText.h"
#include "core/util/ProgressLine.h"
#include "setup/players/PostedCards.h"
#include "setup/players/RosterRowEdit.h"

#include <QLocale>
#include <QSqlRecord>

#include <algorithm>

#include <cmath>

namespace pinvale::players {

namespace {

// Key column of the roster model and, in a secondary game, of the member list.
const QString kPlyerid = QStringLiteral("PLYERID");

// The main event lists members with their handicap to one decimal; a secondary game lists players
// with handicap and score.
QList<GridColumn> memberColumns(bool main)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (main)
        return {{QStringLiteral("PNAME"), QStringLiteral("Member")},
                {QStringLiteral("HDCP"), QStringLiteral("Hdcp"), cell_format::fixed(1), right}};
    return {{QStringLiteral("ZNAME"), QStringLiteral("Player")},
            {QStringLiteral("HDCP"), QStringLiteral("Hdcp"), {}, right},
            {QStringLiteral("CX0"), QStringLiteral("Score"), {}, right}};
}

// The column behind a tick box of a roster row.
const char* flagColumn(RosterBox box)
{
    // Only tick boxes have a column. The other boxes give null, and boxEdited handles those before
    // it reaches its default case.
    switch (box) {
    case RosterBox::Walker: return "WALKER";
    case RosterBox::Female: return "FEMALE";
    case RosterBox::GrossSkins: return "SK_R1";
    case RosterBox::NetSkins: return "SK_N1";
    case RosterBox::IndividualGross: return "SK_R3";
    case RosterBox::IndividualNet: return "SK_R5";
    default: return nullptr;
    }
}

// The first of `rows` rows whose name starts with `text`, any case; -1 when none.
int firstStartingWith(const QString& text, int rows, const std::function<QString(int)>& nameOf)
{
    // Linear scan from the top. An empty text matches row 0, because every string starts with the
    // empty string.
    for (int row = 0; row < rows; ++row)
        if (nameOf(row).startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

// The index box shows tenths: a typed value is the stored one when it is what the box shows for it.
bool sameIndex(const QVariant& stored, double typed)
{
    // A null stored index never matches, so typing any readable index into an empty box saves it.
    return !stored.isNull() && indexTenths(stored.toDouble()) == indexTenths(typed);
}

} // namespace

// Only the context is kept here; the key, the field service and the models exist only after
// show().
PlayersSession::PlayersSession(ScreenContext& context, QObject* parent) : QObject(parent), m_context(context) {}

PlayersSession::~PlayersSession() = default;

CurrentTournament* PlayersSession::tournament() const
{
    return m_context.currentTournament();
}

bool PlayersSession::show()
{
    // Without a current tournament nothing is created and the screen is not shown.
    CurrentTournament* editor = tournament();
    if (!editor)
        return false;
    const TournamentFields& f = editor->fields();
    m_key = {f.plyfld, f.plyfldno};
    // The stored setting is read once here and written back from m_lastFirst in close().
    m_lastFirst = m_context.settings().force_lnf == 1;
    m_field = std::make_unique<FieldService>(m_context.dm(), m_key);
    m_roster = std::make_unique<RowModel>(m_context.dm(), QList<GridColumn>{{QStringLiteral("ZNAME"), QStringLiteral("Player")}},
                                          QStringList{kPlyerid}, this);
    // A zero last-round-scored in the editor's fields is raised to 1 before the first load.
    if (editor->fields().lastrndscored == 0)
        editor->fields().lastrndscored = 1;
    // A negative game number starts on game 0; loadGame clamps numbers that are too large.
    m_entrytourn = std::max(0, f.tourn_no);
    m_courseQuestions = true;
    // True only while this first load runs, so afterLoad can tell the opening load from later
    // ones.
    m_atShow = true;
    loadGame(m_entrytourn);
    m_atShow = false;
    return true;
}

void PlayersSession::applyBlindFlighting()
{
    // Both flighting commands are withdrawn when the layout has flighting turned off. This runs
    // after each layout rebuild that can change that.
    if (!m_layout.flightingEnabled)
        m_menus.flightByHdcp = m_menus.flightByScore = false;
}

void PlayersSession::loadGame(int game, LoadCause cause, int plyerid)
{
    // Holds off refreshButtons while the models are rebuilt, since it reads the current entry and
    // both lists.
    m_loading = true;
    QString error;
    const auto games = readGames(m_context.dm(), m_key, &error);
    const auto main = readMainSettings(m_context.dm(), m_key, &error);
    // Both reads share one error text. On any failure, or when there are no games, the previous
    // state stays, and the fallback message names the missing main event.
    if (!games || !main || games->empty()) {
        m_loading = false;
        m_context.showError(error.isEmpty() ? QStringLiteral("The tournament has no main event.") : error);
        return;
    }
    m_games = *games;
    m_main = *main;
    // The game number is clamped into the list read: 5 with 3 games gives the last game, a
    // negative number the first. The list is known to be non-empty here.
    m_game = m_games[std::size_t(std::clamp(game, 0, int(m_games.size()) - 1))];
    m_field->setGame(m_game, m_main.plyers_per_tm);
    // The blank count goes back to 1 on each load.
    m_blanks = 1;
    m_heading = players::heading(m_main, m_game);
    const TournamentFields& f = tournament()->fields();
    m_layout = players::layout({m_game.game, m_game.plyers_per_tm, m_game.blind, f.mainclosedleague && mainShown(),
                       f.secFlightCheck});
    m_menus = gameMenus(m_games, m_game.game, m_entrytourn, f.alreadyscores > 0);
    // Only a load after a team draw rechecks the flighting menus against the new layout.
    if (cause == LoadCause::TeamDraw)
        applyBlindFlighting();

    // When the main event averages handicaps, tab 7 replaces the start round's tab.
    m_tab = f.main_avgHdcp == 1 ? 7 : m_game.start_round;
    buildRatings();

    // The member list in its main or secondary form.
    const int standings = mainShown() ? 0 : roundsWithStandings(m_context.dm(), m_key);
    m_orderCaptions = memberOrderChoices(m_main.plyers_per_tm >= 2, standings, m_game.start_round);
    // Example: with standings through round 2, a game starting in round 3 shows the score column;
    // one starting in round 4 does not.
    m_scoreColumn = !mainShown() && m_game.start_round > 1 && m_game.start_round == standings + 1;
    // The list shows (and orders by) the scores of the last round that has standings.
    m_memberRound = standings > 0 ? standings : m_game.start_round;
    // Name order applies only to a secondary game when both it and the main event are singles;
    // every other case takes team order.
    m_order = !mainShown() && m_game.plyers_per_tm < 2 && m_main.plyers_per_tm < 2 ? MemberOrder::Name : MemberOrder::Team;
    m_courseFilter = 0;
    // Recreated on every load because the columns and the key column differ between the main and
    // secondary forms.
    m_members = std::make_unique<RowModel>(m_context.dm(), memberColumns(mainShown()),
                                           QStringList{mainShown() ? QStringLiteral("ID") : kPlyerid}, this);
    // Both selections are cleared before the reopen. reopenMembers then puts the member row on 0,
    // or on -1 for an empty list.
    m_current = m_memberRow = -1;
    reopenRoster();
    reopenMembers();
    m_loading = false;
    emit gameLoaded();
    // The rows were read just now: the refresh after a load only settles the count and the entry shown, where it
    // read the roster and the member list a second time (a third of reloading the screen after a whole-field command).
    settle(0, 0, m_members->keyOf(m_memberRow), m_current, plyerid);
    // Called after gameLoaded and the settle, and told whether this is the load made from show().
    if (afterLoad)
        afterLoad(m_atShow);
}

void PlayersSession::buildRatings()
{
    const TournamentFields& f = tournament()->fields();
    // Every tab starts hidden and empty; only tabs whose ratings were read become visible again.
    m_tabVisible.fill(false);
    for (auto& lines : m_ratingLines)
        lines.clear();
    // Tab 7 shows the averages over the rounds (round 0), tabs 1 to 6 their rounds.
    std::vector<int> tabs;
    // Averaged handicaps show tab 7 alone; otherwise there is one tab per round of the game,
    // capped at kRoundCount. For example, start 2 and end 4 give tabs 2, 3 and 4.
    if (f.main_avgHdcp == 1)
        tabs.push_back(7);
    else
        for (int r = m_game.start_round; r <= std::min(m_game.endRound(), kRoundCount); ++r)
            tabs.push_back(r);
    std::vector<int> rounds;
    // Tab 7 asks for round 0, the averages. The reads come back in tab order.
    for (int tab : tabs)
        rounds.push_back(tab == 7 ? 0 : tab);
    const auto read = readRatings(m_context.dm(), m_key, rounds);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto& rs = read[i];
        // A failed read leaves its tab hidden.
        if (!rs)
            continue;
        const int tab = tabs[i];
        m_ratingLines[std::size_t(tab - 1)] = ratingLines(*rs);
        m_tabVisible[std::size_t(tab - 1)] = true;
        // The course count follows only the tab now shown; if that tab's read fails, the previous
        // count stays.
        if (tab == m_tab)
            m_courseCount = rs->cs;
    }
}

QString PlayersSession::courseNames() const
{
    const CurrentTournament* editor = tournament();
    if (!editor)
        return {};
    // One "R<round>:<groups> " piece per round, joining the course text of every course group,
    // with at least one group.
    auto roundText = [&](int r) {
        QString groups;
        for (int g = 1; g <= std::max(1, m_game.mult_course); ++g)
            groups += editor->getcoursetext(r, g);
        return QStringLiteral("R%1:%2 ").arg(r).arg(groups.trimmed());
    };
    // With handicaps taken off the average, every round of the game is listed; otherwise only the
    // round shown, clamped to 1..kRoundCount.
    if (editor->fields().hdcpOffAvg) {
        QString all;
        for (int r = m_game.start_round; r <= std::min(m_game.endRound(), kRoundCount); ++r)
            all += roundText(r);
        return all;
    }
    return roundText(std::clamp(roundShown(), 1, kRoundCount));
}

void PlayersSession::selectTab(int tab)
{
    // Tabs outside 1..7, and hidden tabs, are ignored.
    if (tab < 1 || tab > 7 || !m_tabVisible[std::size_t(tab - 1)])
        return;
    // The entry is kept by id, since the roster reopened for another round can order its rows
    // differently. If the entry is gone, setCurrentRow clamps -1 to row 0.
    const int plyerid = entryAt(m_current).plyerid;
    m_tab = tab;
    buildRatings();
    reopenRoster();
    setCurrentRow(rowOfPlyerid(plyerid));
    emit refreshed();
}

// Names, indexes and course groups are edited only on the main event's round 1 or averages tab;
// the handicap can be edited on any main-event tab.
bool PlayersSession::editable() const
{
    return mainShown() && (m_tab == 1 || m_tab == 7);
}

bool PlayersSession::handicapEditable() const
{
    return mainShown();
}

void PlayersSession::setBlanksToAdd(int n)
{
    // Between 1 and 10 blanks per add.
    m_blanks = std::clamp(n, 1, 10);
}

void PlayersSession::reopenRoster()
{
    // The roster shows the game's rows for the round of the selected tab.
    const BoundQuery q = rosterQuery(m_key, m_game.game, roundShown());
    m_roster->setQuery(q.sql, q.values);
    QString error;
    // A failed read is shown, and the withdrawal marks are read again either way.
    if (!m_roster->refresh(&error))
        m_context.showError(error);
    readWithdrawals();
}

void PlayersSession::readWithdrawals()
{
    m_withdrawnFrom.clear();
    QString error;
    // The players' rows alone, by the key's range above the team rows' id, and the first round of each worked out
    // here: grouped in the statement, the engine walked the key in its order through every row of the tournament,
    // the teams' rows with them, and this read was a third of reloading the screen after a whole-field command.
    const bool read = m_context.dm().forEachRow(
        QStringLiteral("SELECT PLYERID, RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID > ? AND NET = 0 "
                       "AND %1")
            .arg(withdrawnCondition()),
        m_key.bindValues() << TEAM_PLYERID,
        [this](const QSqlRecord& r) {
            const int round = r.value(1).toInt();
            // The first row found sets the round and later rows can only lower it, so each player
            // maps to his earliest round: rows for rounds 4 then 3 leave 3.
            const auto [at, added] = m_withdrawnFrom.try_emplace(r.value(0).toInt(), round);
            if (!added)
                at->second = std::min(at->second, round);
            return true;
        },
        &error);
    if (!read) {
        // A failed read clears the marks rather than leaving a partial map.
        m_withdrawnFrom.clear();
        m_context.showError(error);
    }
}

void PlayersSession::reopenMembers()
{
    const BoundQuery q = mainShown()
                             ? mainMemberQuery(m_key, m_gender)
                             : secondaryMemberQuery(m_key, m_game.game, m_memberRound, m_order, m_courseFilter);
    // The selected member is kept by key across the reopen.
    const QVariantList kept = m_members->keyOf(m_memberRow);
    m_members->setQuery(q.sql, q.values);
    QString error;
    if (!m_members->refresh(&error))
        m_context.showError(error);
    const int again = m_members->rowOfKey(kept);
    // If that member is gone, the old row is clamped into the new list: row 7 of a list now 5 rows
    // long gives 4, and an empty list gives -1.
    m_memberRow = again >= 0 ? again : std::min(std::max(m_memberRow, 0), m_members->rowCount() - 1);
}

void PlayersSession::setGender(Gender list)
{
    // Each list choice reopens the member list and recomputes the buttons.
    m_gender = list;
    reopenMembers();
    refreshButtons();
}

void PlayersSession::setMemberOrder(MemberOrder order)
{
    m_order = order;
    reopenMembers();
    refreshButtons();
}

void PlayersSession::setCourseFilter(int group)
{
    m_courseFilter = group;
    reopenMembers();
    refreshButtons();
}

void PlayersSession::setCurrentRow(int row)
{
    // An empty roster gives -1; otherwise any row is clamped into range, so -1 gives row 0.
    m_current = m_roster->rowCount() == 0 ? -1 : std::clamp(row, 0, m_roster->rowCount() - 1);
    // Moving to another row forgets a course choice, so courseBoxLeft asks its question only right
    // after editCourseGroup.
    m_courseChosen = false;
    refreshButtons();
}

void PlayersSession::setMemberRow(int row)
{
    m_memberRow = m_members->rowCount() == 0 ? -1 : std::clamp(row, 0, m_members->rowCount() - 1);
    refreshButtons();
}

RosterEntry PlayersSession::entryAt(int row) const
{
    // Outside the roster a default entry comes back, and callers take a zero plyerid as no entry.
    if (row < 0 || row >= m_roster->rowCount())
        return {};
    // A null original order reads as ORDER_UNSET. The team and position columns depend on the
    // game.
    const QVariant order = m_roster->value(row, QStringLiteral("ORGORDER"));
    return {m_roster->value(row, kPlyerid).toInt(), m_roster->value(row, teamColumn(m_game.game)).toInt(),
            m_roster->value(row, positionColumn(m_game.game)).toInt(), order.isNull() ? ORDER_UNSET : order.toInt()};
}

RowTexts PlayersSession::rowTexts(int row) const
{
    const RosterEntry e = entryAt(row);
    return players::rowTexts(e.plyerid, e.position, m_roster->value(row, QStringLiteral("SK_R2")).toInt(),
                             m_roster->value(row, QStringLiteral("THE_FLIGHT")).toString(), m_game.plyers_per_tm >= 2,
                             m_heading.teamSkins, m_heading.flight);
}

RosterRowView PlayersSession::rowView(int row) const
{
    RosterRowView v;
    // Out of range gives the default view, not marked as filled.
    if (row < 0 || row >= m_roster->rowCount())
        return v;
    auto value = [&](const char* column) { return m_roster->value(row, QString::fromLatin1(column)); };
    auto ticked = [&](const char* column) { return value(column).toInt() == 1; };
    const bool main = mainShown();
    const RowTexts texts = rowTexts(row);
    v.filled = true;
    v.courseGroupShown = m_heading.courseGroup && m_game.mult_course >= 2;
    v.courseGroupEnabled = editable();
    v.courseGroup = std::max(1, value("COURSE_GRP").toInt());
    v.positionShown = m_layout.position;
    v.position = texts.position;
    // In the main event, a withdrawn player's position box shows "WD R<round>" in place of his
    // position, even where the layout hides positions.
    if (const auto withdrawn = m_withdrawnFrom.find(entryAt(row).plyerid); main && withdrawn != m_withdrawnFrom.end()) {
        v.positionShown = true;
        v.position = QStringLiteral("WD R%1").arg(withdrawn->second);
    }
    v.walkerShown = m_heading.walker && main;
    v.walker = ticked("WALKER");
    v.femaleShown = m_heading.female && main;
    v.female = ticked("FEMALE");
    v.name = value("ZNAME").toString().trimmed();
    v.index = indexText(value("CAPDEX"));
    v.handicap = handicapText(value("HDCP"));
    v.nameReadOnly = v.indexReadOnly = !editable();
    v.handicapReadOnly = !handicapEditable();
    v.grossSkinsShown = m_heading.grossSkins && main;
    v.grossSkins = ticked("SK_R1");
    v.netSkinsShown = m_heading.netSkins && main;
    v.netSkins = ticked("SK_N1");
    v.indivGrossShown = m_heading.indivGross && main;
    v.indivGross = ticked("SK_R3");
    v.indivNetShown = m_heading.indivNet && main;
    v.indivNet = ticked("SK_R5");
    v.flightShown = m_game.flights >= 2;
    v.flight = texts.flight;
    if (main)
        v.flightHint = QStringLiteral("Click to change flight");
    // The current row takes the highlight colour; other rows take their course group's colour,
    // with the group at least 1.
    v.fill = row == m_current ? kCurrentRowColour : coursePanelColour(v.courseGroup);
    return v;
}

QStringList PlayersSession::courseGroupItems() const
{
    QStringList items;
    // At least two choices: mult_course 0 or 1 gives "1" and "2", and 3 gives "1" to "3".
    for (int g = 1; g <= std::max(2, m_game.mult_course); ++g)
        items << QString::number(g);
    return items;
}

bool PlayersSession::courseFilterShown() const
{
    return !mainShown() && m_main.mult_course >= 2;
}

int PlayersSession::courseFilterChoices() const
{
    // Always 1 to 5 choices: one more than the main event's course count held to 0..4.
    return 1 + std::clamp(m_main.mult_course, 0, 4);
}

bool PlayersSession::addTeamEnabled() const
{
    // The same checks addTeam makes, added to the button state, so the command is offered only
    // when it can run.
    return m_buttons.addCaptain && !mainShown() && m_memberRow >= 0 && m_memberRow < m_members->rowCount()
           && m_members->value(m_memberRow, QStringLiteral("T0_CP")).toInt() == kCaptainPosition
           && m_game.plyers_per_tm == m_main.plyers_per_tm;
}

int PlayersSession::ratingMark(int lines) const
{
    // With one line or fewer there is nothing to mark.
    if (lines <= 1)
        return 0;
    // Without a current row, group 1 is taken. For example, group 3 on two lines gives clamp(2, 0,
    // 1) = 1.
    const int group = m_current >= 0 ? m_roster->value(m_current, QStringLiteral("COURSE_GRP")).toInt() : 1;
    return std::clamp(group - 1, 0, lines - 1);
}

int PlayersSession::rosterRowStartingWith(const QString& text) const
{
    return firstStartingWith(text, m_roster->rowCount(), [this](int row) { return rosterName(row); });
}

QString PlayersSession::rosterName(int row) const
{
    return m_roster->value(row, QStringLiteral("ZNAME")).toString().trimmed();
}

QString PlayersSession::flightOf(int row) const
{
    return m_roster->value(row, QStringLiteral("THE_FLIGHT")).toString().trimmed();
}

int PlayersSession::memberRowStartingWith(const QString& text) const
{
    return firstStartingWith(text, m_members->rowCount(), [this](int row) { return memberName(row); });
}

QString PlayersSession::memberName(int row) const
{
    return m_members->value(row, mainShown() ? QStringLiteral("PNAME") : QStringLiteral("ZNAME")).toString().trimmed();
}

int PlayersSession::rowOfPlyerid(int plyerid) const
{
    // -1 when the player is not on the roster shown.
    return m_roster->rowOfKey({plyerid});
}

std::optional<int> PlayersSession::memberId() const
{
    if (m_memberRow < 0 || m_memberRow >= m_members->rowCount())
        return std::nullopt;
    // The main form's key is the member's ID; the secondary form's key is the player's PLYERID.
    return m_members->value(m_memberRow, mainShown() ? QStringLiteral("ID") : kPlyerid).toInt();
}

void PlayersSession::refreshButtons()
{
    // Suppressed during loadGame, which settles the buttons once its models are ready.
    if (m_loading)
        return;
    const bool empty = m_roster->rowCount() == 0;
    const RosterEntry e = entryAt(m_current);
    std::vector<int> positions;
    // The positions the current team holds on the game's start round; an empty roster or a failed
    // read leaves none.
    if (!empty)
        if (const auto held = teamPositions(m_context.dm(), m_key, m_game.game, m_game.start_round, e.team))
            positions = *held;
    // The team's next free position. The add commands take 1 as a full team.
    m_globPlayer = nextFreePosition(positions, m_game.plyers_per_tm, empty);
    // The current row starts a team when it is row 0 or when the row above belongs to another
    // team.
    const bool firstPlayer = !empty && (m_current == 0 || entryAt(m_current - 1).team != e.team);
    m_buttons = buttonState({empty, m_members->rowCount() == 0, firstPlayer, m_current == 0, m_globPlayer,
                             m_game.blind, tournament() && tournament()->fields().alreadyscores > 0});
    emit refreshed();
}

void PlayersSession::repaint(int status, int pid)
{
    // The member key, the row and the entry id are taken before the reopen, which moves rows.
    const QVariantList memberKey = m_members->keyOf(m_memberRow);
    const int keptRow = m_current;
    const int keptId = entryAt(m_current).plyerid;
    reopenMembers();
    reopenRoster();
    settle(status, pid, memberKey, keptRow, keptId);
}

void PlayersSession::settle(int status, int pid, const QVariantList& memberKey, int keptRow, int keptId)
{
    QString error;
    const auto outcome = m_field->refresh(status, &error);
    // A failed refresh shows its error, but the rows are still picked again below.
    if (!outcome) {
        m_context.showError(error);
    } else {
        m_count = outcome->count;
        // An emptied field clears the editor's flags that players and scores exist.
        if (outcome->fieldEmptied)
            if (CurrentTournament* editor = tournament()) {
                editor->fields().alreadyplayers = false;
                editor->fields().alreadyscores = 0;
            }
        // When the refresh undrew the blind draw, the game and layout are taken again from the
        // field service and the flighting menus are rechecked.
        if (outcome->blindUndrawn) {
            m_game = m_field->game();
            m_layout = players::layout({m_game.game, m_game.plyers_per_tm, m_game.blind,
                               tournament() && tournament()->fields().mainclosedleague && mainShown(),
                               tournament() && tournament()->fields().secFlightCheck});
            applyBlindFlighting();
            emit gameLoaded();
        }
    }
    // Status 1 selects pid's entry; otherwise the kept entry is found by its id, and failing that
    // the kept row number is used.
    int row = keptRow;
    if (status == 1 && pid)
        row = rowOfPlyerid(pid);
    else if (keptId && rowOfPlyerid(keptId) >= 0)
        row = rowOfPlyerid(keptId);
    // After removePlayer (status 2) or removeTeam (status 3), a member pid below
    // FIRST_NONMEMBER_ID is selected in the member list; otherwise the member kept by key is
    // selected.
    if ((status == 2 || status == 3) && pid > 0 && pid < FIRST_NONMEMBER_ID && m_members->rowCount() > 0) {
        const int member = m_members->rowOfKey({pid});
        if (member >= 0)
            m_memberRow = member;
    } else if (m_members->rowOfKey(memberKey) >= 0) {
        m_memberRow = m_members->rowOfKey(memberKey);
    }
    // A row that vanished falls to 0; setCurrentRow clamps it and refreshes the buttons.
    setCurrentRow(row < 0 ? 0 : row);
}

bool PlayersSession::run(const std::function<bool(QString*)>& command)
{
    // The busy indicator lasts only for the command.
    BusyScope busy;
    m_error.clear();
    if (command(&m_error))
        return true;
    // A command that fails without error text fails quietly.
    if (!m_error.isEmpty())
        m_context.showError(m_error);
    return false;
}

bool PlayersSession::runAndSelect(const std::function<std::optional<int>(QString*)>& command)
{
    std::optional<int> id;
    // The command's id, when present, is the entry selected in the repaint.
    if (!run([&](QString* e) { return (id = command(e)).has_value(); }))
        return false;
    repaint(1, *id);
    return true;
}

bool PlayersSession::ask(const QString& line1, const QString& line2)
{
    // A confirm hook set by the caller replaces the yes/no box; the box gets both lines joined.
    return confirm ? confirm(line1, line2) : m_context.askYesNo(line1 + QLatin1Char('\n') + line2);
}

bool PlayersSession::addCaptain()
{
    const auto id = memberId();
    if (!id)
        return false;
    if (!run([&](QString* e) {
            // In the main event, a member from the member list is added as a new team's captain in
            // the session's name order; in a secondary game, a main-event player is added the same
            // way.
            return mainShown() ? m_field->addMember(*id, m_lastFirst, std::nullopt, kCaptainPosition, e)
                               : m_field->addMainPlayer(*id, std::nullopt, kCaptainPosition, e);
        }))
        return false;
    repaint(1, *id);
    return true;
}

bool PlayersSession::addPlayer()
{
    const auto id = memberId();
    const RosterEntry e = entryAt(m_current);
    // Needs a member, a current entry and a free position in that entry's team.
    if (!id || m_globPlayer == 1 || !e.plyerid)
        return false;
    if (!run([&](QString* err) {
            return mainShown() ? m_field->addMember(*id, m_lastFirst, e.team, m_globPlayer, err)
                               : m_field->addMainPlayer(*id, e.team, m_globPlayer, err);
        }))
        return false;
    repaint(1, *id);
    return true;
}

bool PlayersSession::addMembers(MemberAdd how, std::vector<int> memberRows)
{
    // The ids first: every add reopens the member list, whose rows then move.
    std::sort(memberRows.begin(), memberRows.end());
    // Duplicate and out-of-range rows are dropped, and every id is read before the first add.
    memberRows.erase(std::unique(memberRows.begin(), memberRows.end()), memberRows.end());
    std::vector<int> ids;
    for (const int row : memberRows)
        if (row >= 0 && row < m_members->rowCount())
            ids.push_back(m_members->value(row, mainShown() ? QStringLiteral("ID") : kPlyerid).toInt());
    bool added = false;
    for (const int id : ids) {
        const RosterEntry current = entryAt(m_current);
        // Outside blind mode, every member after the first joins the current team while it has a
        // free position. After each repaint that team is the team of the member just added. Once
        // the team is full, the next member becomes a new captain.
        const bool joins = how != MemberAdd::Blind && added && current.plyerid && m_globPlayer != 1;
        if (how == MemberAdd::IntoCurrentTeam && (!current.plyerid || m_globPlayer == 1))
            break; // the team is full: the members left stay in the list
        const bool intoTeam = joins || how == MemberAdd::IntoCurrentTeam;
        const std::optional<int> team = intoTeam ? std::optional<int>(current.team) : std::nullopt;
        const int position = intoTeam ? m_globPlayer : kCaptainPosition;
        if (!run([&](QString* e) {
                return mainShown() ? m_field->addMember(id, m_lastFirst, team, position, e)
                                   : m_field->addMainPlayer(id, team, position, e);
            }))
            return false;
        // Each add selects the new entry, which recomputes m_globPlayer for the next member.
        repaint(1, id);
        added = true;
    }
    // False when no member was added.
    return added;
}

QString PlayersSession::teeBoxCaption() const
{
    const QString name = m_current >= 0 ? rosterName(m_current).trimmed() : QString();
    // The fallback caption applies when no row is current or its name is empty.
    return name.isEmpty() ? QStringLiteral("Tee box of the player shown") : QStringLiteral("Tee box of ") + name;
}

bool PlayersSession::addTeam()
{
    const auto id = memberId();
    // Whole teams come only from the main event into a secondary game.
    if (!id || mainShown())
        return false;
    // The member must be a main-event captain, and the game's team size must match the main
    // event's.
    if (m_members->value(m_memberRow, QStringLiteral("T0_CP")).toInt() != kCaptainPosition
        || m_game.plyers_per_tm != m_main.plyers_per_tm)
        return false;
    if (!run([&](QString* e) { return m_field->addMainTeam(*id, e); }))
        return false;
    repaint(1, *id);
    return true;
}

bool PlayersSession::addBlankTeams()
{
    // Adds the number of blanks set by setBlanksToAdd and selects the id returned.
    return runAndSelect([&](QString* e) { return m_field->addBlankTeams(m_blanks, e); });
}

bool PlayersSession::blindAddBlanks()
{
    return runAndSelect([&](QString* e) { return m_field->addBlindBlanks(m_blanks, e); });
}

bool PlayersSession::addBlankPlayer()
{
    const RosterEntry e = entryAt(m_current);
    // Needs a current entry whose team has a free position.
    if (!e.plyerid || m_globPlayer == 1)
        return false;
    return runAndSelect([&](QString* err) { return m_field->addBlankPlayer(e.team, m_globPlayer, err); });
}

bool PlayersSession::blindAddMember()
{
    // A blind add puts the member in as a captain, as addCaptain does.
    return addCaptain();
}

bool PlayersSession::removePlayer()
{
    const RosterEntry e = entryAt(m_current);
    if (!e.plyerid)
        return false;
    if (mainShown()) {
        // His posted cards go with him: asked first.
        QString error;
        const auto contents = removalContents(m_context.dm(), m_key, m_game.game, e.team, e.plyerid, &error);
        if (!contents) {
            m_context.showError(QStringLiteral("The player's cards could not be read: %1").arg(error));
            return false;
        }
        // An empty question means there is nothing to ask, and the removal goes ahead without a
        // prompt.
        if (const QString question = removePlayerQuestion(*contents);
            !question.isEmpty() && !m_context.askYesNo(question))
            return false;
    }
    if (!run([&](QString* err) { return m_field->removePlayer(e.plyerid, e.team, err); }))
        return false;
    // The row above becomes current, so the repaint keeps the removed player's neighbour in view.
    m_current = std::max(0, m_current - 1);
    // Status 2 selects the removed member again in the member list.
    repaint(2, e.plyerid);
    return true;
}

int PlayersSession::mainEndRound() const
{
    // The first game of the list loadGame read; before any load, the game shown is used.
    return m_games.empty() ? m_game.endRound() : m_games.front().endRound();
}

std::optional<int> PlayersSession::mainTeamOf(int plyerid) const
{
    // The team on the player's earliest NET = 0 row that holds one.
    const QVariant team = m_context.dm().scalar(QStringLiteral("SELECT FIRST 1 T0_TM FROM SCORES WHERE PLYFLD = ? AND "
                                                               "PLYFLDNO = ? AND PLYERID = ? AND NET = 0 AND T0_TM "
                                                               "IS NOT NULL ORDER BY RNDNO"),
                                                m_key.bindValues() << plyerid);
    // When no such row exists the result is empty, and the withdrawal commands then do nothing.
    if (!team.isValid() || team.isNull())
        return std::nullopt;
    return team.toInt();
}

PlayersSession::WithdrawalChoices PlayersSession::withdrawalChoices() const
{
    // Offered in every game's roster: a player leaves the tournament's rounds, side games and all.
    WithdrawalChoices choices;
    const RosterEntry e = entryAt(m_current);
    if (e.plyerid <= 0)
        return choices;
    // A player already withdrawn is offered a put-back into that round, and withdrawal only from
    // earlier rounds.
    choices.putBack = withdrawal().withdrawnFrom(e.plyerid);
    const int last = choices.putBack ? *choices.putBack - 1 : mainEndRound();
    // Round 1 is never offered. Withdrawn from round 4 gives rounds 2 and 3; not withdrawn, in a
    // four-round event, gives 2 to 4.
    for (int round = 2; round <= last; ++round)
        choices.withdraw.push_back(round);
    return choices;
}

RoundWithdrawal PlayersSession::withdrawal() const
{
    // Built anew for each use, over the main event's rounds.
    return RoundWithdrawal(m_context.dm(), m_key, mainEndRound());
}

bool PlayersSession::withdrawFromRound(int round)
{
    const RosterEntry e = entryAt(m_current);
    if (e.plyerid <= 0)
        return false;
    // In a secondary game, the player's team comes from his main-event rows.
    const std::optional<int> team = mainShown() ? std::optional<int>(e.team) : mainTeamOf(e.plyerid);
    if (!team)
        return false;
    QString refused;
    const std::optional<WithdrawalPlan> plan = withdrawal().plan(e.plyerid, *team, round, &refused);
    // A refused plan shows its reason and writes nothing.
    if (!plan) {
        m_context.showError(refused);
        return false;
    }
    // A withdrawal that reaches teammates or side games is asked first; a lone withdrawal with no
    // side games is not.
    if ((plan->scope != WithdrawalScope::Alone || !plan->sideGames.isEmpty()) && !m_context.askYesNo(plan->question(round)))
        return false;
    if (!run([&](QString* err) { return withdrawal().withdraw(e.plyerid, *team, round, err); }))
        return false;
    repaint(1, e.plyerid);
    // The note follows the repaint, so it comes after the rows are shown again.
    showNoteLine(plan->doneNote(round));
    return true;
}

bool PlayersSession::putBackIntoRound(int round)
{
    const RosterEntry e = entryAt(m_current);
    if (e.plyerid <= 0)
        return false;
    const std::optional<int> team = mainShown() ? std::optional<int>(e.team) : mainTeamOf(e.plyerid);
    if (!team)
        return false;
    if (!run([&](QString* err) { return withdrawal().putBack(e.plyerid, *team, round, err); }))
        return false;
    repaint(1, e.plyerid);
    return true;
}

bool PlayersSession::removeTeam()
{
    const RosterEntry e = entryAt(m_current);
    if (!e.plyerid)
        return false;
    // A whole team and every card it posted go on one click: asked first, naming both.
    QString error;
    const auto contents = removalContents(m_context.dm(), m_key, m_game.game, e.team, std::nullopt, &error);
    if (!contents) {
        m_context.showError(QStringLiteral("The team's cards could not be read: %1").arg(error));
        return false;
    }
    // Asked in every game. The question gets the team number, whether the game is singles, and the
    // cards that go.
    if (!m_context.askYesNo(removeTeamQuestion(e.team, m_game.plyers_per_tm < 2, *contents)))
        return false;
    if (!run([&](QString* err) { return m_field->removeTeam(e.team, err); }))
        return false;
    // Status 3 selects the current player's member row again after the removal.
    repaint(3, e.plyerid);
    return true;
}

bool PlayersSession::replaceWithMember()
{
    const RosterEntry e = entryAt(m_current);
    const auto id = memberId();
    if (!e.plyerid || !id || !mainShown())
        return false;
    // The member's name as it would be stored, in the session's name order.
    const QString member = FieldService::storedName(m_members->value(m_memberRow, QStringLiteral("PNAME")).toString(),
                                                    m_lastFirst);
    const QString question = QStringLiteral("Replace \"%1\" with \"%2\" ?")
                                 .arg(m_roster->value(m_current, QStringLiteral("ZNAME")).toString().trimmed(), member);
    if (!m_context.askYesNo(question))
        return false;
    return runAndSelect([&](QString* err) { return m_field->replaceWithMember(e.plyerid, *id, m_lastFirst, err); });
}

bool PlayersSession::replaceWithBlank()
{
    const RosterEntry e = entryAt(m_current);
    if (!e.plyerid || !mainShown())
        return false;
    const QString question = QStringLiteral("Replace \"%1\" with a blank non-member ?")
                                 .arg(m_roster->value(m_current, QStringLiteral("ZNAME")).toString().trimmed());
    if (!m_context.askYesNo(question))
        return false;
    return runAndSelect([&](QString* err) { return m_field->replaceWithBlank(e.plyerid, err); });
}

bool PlayersSession::removeAllPlayers()
{
    // An empty roster asks nothing.
    if (m_roster->rowCount() == 0
        || !ask(QStringLiteral("You have chosen to remove all players"), QStringLiteral("from the selected event")))
        return false;
    if (!run([&](QString* e) { return m_field->removeAllPlayers(e); }))
        return false;
    // No row is kept, so the repaint lands on row 0.
    m_current = -1;
    repaint(0, 0);
    return true;
}

bool PlayersSession::removeSecondaryEvents(int tx)
{
    // tx 9 removes every secondary event; 1..8 names one game of the list, which must exist. With
    // three games, 1, 2 or 9 are accepted.
    if (tx < 1 || tx > 9 || (tx != 9 && tx >= int(m_games.size())))
        return false;
    const QString second = tx == 9 ? QStringLiteral("all secondary events ")
                                   : QStringLiteral("the secondary event   \"%1\"").arg(m_games[std::size_t(tx)].name);
    if (!ask(QStringLiteral("You have chosen to remove"), second))
        return false;
    if (!run([&](QString* e) { return m_field->removeSecondaryEvents(tx, e); }))
        return false;
    // The main event is loaded again, since the game shown may be gone.
    loadGame(kMainEvent);
    return true;
}

bool PlayersSession::moveTeam(bool up)
{
    const RosterEntry e = entryAt(m_current);
    if (!e.plyerid)
        return false;
    // Moves use the round of the tab shown.
    if (!run([&](QString* err) { return m_field->exchangeTeams(e.plyerid, up, roundShown(), err); }))
        return false;
    repaint(1, e.plyerid);
    return true;
}

bool PlayersSession::movePlayer(bool up)
{
    const RosterEntry e = entryAt(m_current);
    if (!e.plyerid)
        return false;
    if (!run([&](QString* err) { return m_field->exchangeWithNeighbour(e.plyerid, up, roundShown(), err); }))
        return false;
    repaint(1, e.plyerid);
    return true;
}

bool PlayersSession::dropPlayer(int sourceRow, int targetRow)
{
    const RosterEntry source = entryAt(sourceRow), target = entryAt(targetRow);
    // The target becomes current before the checks, so a refused drop still moves the selection
    // there.
    m_current = targetRow;
    // Only two different entries of the same team are exchanged.
    if (!source.plyerid || !target.plyerid || source.team != target.team || source.plyerid == target.plyerid) {
        setCurrentRow(targetRow);
        return false;
    }
    if (!run([&](QString* err) { return m_field->exchangePlayers(source.plyerid, target.plyerid, roundShown(), err); }))
        return false;
    repaint(1, target.plyerid);
    return true;
}

bool PlayersSession::order(int capornme)
{
    // The ordering reads the selected tab, where 7 means the averages.
    if (!mainShown() || !run([&](QString* e) { return m_field->orderTeams(capornme, m_tab, e); }))
        return false;
    repaint(0, 0);
    return true;
}

bool PlayersSession::orderByFlight()
{
    if (!mainShown() || !run([&](QString* e) { return m_field->orderByFlight(e); }))
        return false;
    repaint(0, 0);
    return true;
}

bool PlayersSession::changeFlight(int row, const flights::FlightChoice& choice)
{
    if (!mainShown() || row < 0 || row >= m_roster->rowCount())
        return false;
    // The roster's teams in order, by their first players; the entry is the team the clicked row belongs to.
    std::vector<flights::RosterEntry> teams;
    int entryIndex = -1;
    // Only captain rows enter the list, in roster order.
    for (int r = 0; r < m_roster->rowCount(); ++r) {
        const RosterEntry e = entryAt(r);
        if (e.position != kCaptainPosition)
            continue;
        // The last captain at or above the clicked row owns it. With captains on rows 0 and 2 and
        // a player on row 1, a click on row 1 gives index 0; a click above every captain leaves
        // -1.
        if (r <= row)
            entryIndex = static_cast<int>(teams.size());
        teams.push_back({e.team, e.orgorder});
    }
    const int plyerid = entryAt(row).plyerid;
    if (!run([&](QString* e) {
            return flights::applyFlightChange(m_context.dm(), m_key, teams, entryIndex, choice, choice.letter, e);
        }))
        return false;
    repaint(1, plyerid);
    return true;
}

bool PlayersSession::clickPosition(int row)
{
    const RosterEntry e = entryAt(row);
    // Only a captain's row toggles the team's skins, and only in the main event with team skins
    // shown.
    if (!mainShown() || !m_heading.teamSkins || e.position != kCaptainPosition)
        return false;
    if (!run([&](QString* err) { return m_field->toggleTeamSkins(e.team, err).has_value(); }))
        return false;
    repaint(1, e.plyerid);
    return true;
}

bool PlayersSession::resetNames(bool lastFirst)
{
    const QString question = lastFirst ? QStringLiteral("Reset all names to last name first?")
                                       : QStringLiteral("Reset all names to first name first?");
    if (!m_context.askYesNo(question))
        return false;
    // The new order becomes the session's and is saved on close.
    m_lastFirst = lastFirst;
    if (!run([&](QString* e) { return m_field->resetNames(lastFirst, e).has_value(); }))
        return false;
    repaint(0, 0);
    return true;
}

bool PlayersSession::saveRow(int row, const std::function<void(EditBuffer&)>& edit, bool handicapFollows)
{
    const RosterEntry e = entryAt(row);
    if (!e.plyerid)
        return false;
    EditBuffer buffer(m_context.dm(), rosterRowTable());
    QString error;
    // The row is keyed by player and by the round shown.
    if (!buffer.load(rosterRowKey(m_key, e.plyerid, roundShown()), &error)) {
        m_context.showError(error);
        return false;
    }
    edit(buffer);
    // An edit that changes nothing writes nothing and reports false.
    if (!buffer.isModified())
        return false;
    QStringList problems;
    if (!buffer.save(&problems)) {
        m_context.showError(problems.join(QLatin1Char('\n')));
        // After a refused save, the repaint puts the stored values back in the boxes.
        repaint(1, e.plyerid);
        return false;
    }
    // A new playing handicap reaches the cards already posted: their teams and games are scored again.
    if (handicapFollows)
        run([&](QString* err) {
            return runWriteUnit(
                m_context.dm(),
                [&](QString* why) {
                    return rescorePostedCards(m_context.dm(), m_key, {e.plyerid}, roundShown(), why).has_value();
                },
                err);
        });
    repaint(1, e.plyerid);
    return true;
}

bool PlayersSession::boxEdited(int row, RosterBox box, const QVariant& shown)
{
    if (row < 0 || row >= m_roster->rowCount())
        return false;
    const auto stored = [&](const char* column) { return m_roster->value(row, QString::fromLatin1(column)); };
    const QString text = shown.toString().trimmed();
    switch (box) {
    // Each case first compares the box with the stored value, so leaving an unchanged box writes
    // nothing.
    case RosterBox::Name:
        return text != stored("ZNAME").toString().trimmed() && editName(row, shown.toString());
    case RosterBox::Index: {
        const std::optional<double> index = readHandicapText(text);
        // Unreadable text never matches, so it reaches editIndex, which reports the error.
        return !(index && sameIndex(stored("CAPDEX"), *index)) && editIndex(row, text);
    }
    case RosterBox::Handicap: {
        const QVariant hdcp = stored("HDCP");
        const std::optional<int> typed = readWholeHandicapText(text);
        // Empty text matches a null handicap, and "12" matches a stored 12.
        const bool same = text.isEmpty() ? hdcp.isNull() : typed && !hdcp.isNull() && *typed == hdcp.toInt();
        return !same && editHandicap(row, text);
    }
    case RosterBox::CourseGroup:
        return editCourseGroup(row, shown.toInt());
    default: {
        const char* column = flagColumn(box);
        const bool on = shown.toBool();
        // Boxes without a column change nothing.
        return column && on != (stored(column).toInt() == 1) && editFlag(row, column, on);
    }
    }
}

bool PlayersSession::editName(int row, const QString& typed)
{
    if (!editable())
        return false;
    const RosterEntry e = entryAt(row);
    const QString before = m_roster->value(row, QStringLiteral("ZNAME")).toString();
    const QString name = FieldService::storedName(typed, m_lastFirst);
    // A member's new name must pass a guard against his name in PLAYERS; non-member entries are
    // not checked.
    if (e.plyerid > 0 && !isNonMemberId(e.plyerid)) {
        const QString member = m_context.dm()
                                   .scalar(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE ID = ?"), {e.plyerid})
                                   .toString();
        if (nameGuardRefuses(name, before, member)) {
            m_context.showError(kMemberNameMessage);
            emit refreshed(); // the box shows the old name again
            return false;
        }
    }
    // An empty name is stored as null.
    return saveRow(row, [&](EditBuffer& b) { b.setValue("ZNAME", name.isEmpty() ? QVariant() : QVariant(name)); });
}

bool PlayersSession::editIndex(int row, const QString& typed)
{
    if (!editable())
        return false;
    const QString text = typed.trimmed();
    // An emptied index box changes nothing.
    if (text.isEmpty())
        return false;
    const std::optional<double> index = readHandicapText(text);
    if (!index) {
        m_context.showError(QStringLiteral("Index: \"%1\" is not a number.").arg(text));
        emit refreshed();
        return false;
    }
    if (*index < kLowestHandicap || *index > kHighestHandicap) {
        m_context.showError(QStringLiteral("Index: \"%1\" is not a number from %2 to %3 (a plus index is written "
                                           "\"+2.1\").")
                                .arg(text)
                                .arg(kLowestHandicap)
                                .arg(kHighestHandicap));
        emit refreshed();
        return false;
    }
    // Saved with the posted cards scored again, since the handicap follows the index.
    return saveRow(row, [&](EditBuffer& b) { b.setValue("CAPDEX", *index); }, true);
}

bool PlayersSession::editHandicap(int row, const QString& typed)
{
    if (!handicapEditable())
        return false;
    const QString text = typed.trimmed();
    const std::optional<int> read = readWholeHandicapText(text);
    // Empty text is accepted and clears the handicap; anything else must be a whole number in
    // range.
    const bool ok = text.isEmpty() || read;
    const int hdcp = read.value_or(0);
    if (!ok || hdcp < kLowestHandicap || hdcp > kHighestHandicap) {
        m_context.showError(QStringLiteral("Hdcp: \"%1\" is not a whole number from %2 to %3.")
                                .arg(text)
                                .arg(kLowestHandicap)
                                .arg(kHighestHandicap));
        emit refreshed();
        return false;
    }
    // A typed handicap is a fixed value: the index no longer applies.
    return saveRow(
        row,
        [&](EditBuffer& b) {
            b.setValue("HDCP", text.isEmpty() ? QVariant() : QVariant(hdcp));
            b.setValue("CAPDEX", QVariant());
        },
        true);
}

bool PlayersSession::editFlag(int row, const char* column, bool on)
{
    // The women's allowance differs from the men's.
    const bool sexChanged = qstrcmp(column, "FEMALE") == 0;
    return saveRow(row, [&](EditBuffer& b) { b.setValue(column, on ? 1 : 0); }, sexChanged);
}

bool PlayersSession::editCourseGroup(int row, int group)
{
    const RosterEntry e = entryAt(row);
    // Groups 1 to 4, on an editable tab only.
    if (!editable() || !e.plyerid || group < 1 || group > 4)
        return false;
    if (!run([&](QString* err) { return m_field->setCourseGroup(e.plyerid, roundShown(), group, err); }))
        return false;
    repaint(1, e.plyerid);
    // Set after the repaint, because the repaint's setCurrentRow clears it; this way the next
    // courseBoxLeft asks its question.
    m_courseChosen = true;
    return true;
}

bool PlayersSession::courseBoxLeft(int row)
{
    // Asks only once per choice. After a refusal earlier in the session, no further questions come
    // until show() runs again.
    if (!std::exchange(m_courseChosen, false) || !m_courseQuestions)
        return false;
    const RosterEntry e = entryAt(row);
    if (!e.plyerid)
        return false;
    // The question depends on whether the row is a captain's.
    const bool captain = e.position == kCaptainPosition;
    const QString question = captain ? QStringLiteral("Change course for all players below?")
                                     : QStringLiteral("Change course for same positioned team players below?");
    if (!m_context.askYesNo(question)) {
        m_courseQuestions = false;
        // Returns true once the question was asked, whatever the answer.
        return true;
    }
    // The group as stored after the edit.
    const int group = m_roster->value(row, QStringLiteral("COURSE_GRP")).toInt();
    if (run([&](QString* err) { return m_field->cascadeCourse(e, group, err); }))
        repaint(1, e.plyerid);
    return true;
}

void PlayersSession::close()
{
    CurrentTournament* editor = tournament();
    // There is nothing to close before show(), or without a tournament.
    if (!m_field || !editor)
        return;
    QString error;
    // The screen's writes are committed while the transaction is kept open.
    if (!m_context.dm().commitRetaining(&error))
        m_context.showError(error);
    m_context.settings().force_lnf = m_lastFirst ? 1 : 0;
    editor->DecideWhatsEnabled();
    // A secondary game shown is left for the main event before the closing rules run.
    if (!mainShown())
        loadGame(kMainEvent);
    // The group size is passed only for a round-robin event, and 0 otherwise.
    const int groupSize = editor->fields().RoundRobinEvent ? editor->fields().teamsPerGroup : 0;
    if (!m_field->closingRules(groupSize, &error))
        m_context.showError(error);
}

} // namespace pinvale::players

#include "moc_PlayersSession.cpp"
