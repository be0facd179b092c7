/*
 * Holds the state of the league screen: the league names, the chosen league's settings with the
 * columns read for them, the team grid in m_roster and the member list, and turns each user action
 * into repository calls followed by a rebuilt grid and member list. open must succeed first; it
 * reads the names and loads the league last used, and close saves the index back to the settings.
 * Choosing another league and handing over both go through store, which checks the handicap
 * formula and, when another computer changed the row, either reloads it or keeps the typing.
 */
#include "setup/league/LeagueSession.h"

#include "core/database/SettingsRow.h"
#include "core/shell/ScreenContext.h"
#include "core/util/StoredRowQuestion.h"
#include "setup/league/TeamGrid.h"

#include <algorithm>

namespace pinvale {
namespace {

const QString kRemoveAllQuestion = QStringLiteral("Remove all players from league?");

// Lists the players place() could not fit, one line each with their team code and position.
QString unplacedMessage(const std::vector<RosterEntry>& unplaced)
{
    QStringList lines{QStringLiteral("These players of the league have no place in its team grid; they are not "
                                     "shown and stay stored:")};
    for (const RosterEntry& entry : unplaced)
        lines << QStringLiteral("%1 (team %2, position %3)").arg(entry.zname).arg(entry.teamCode).arg(entry.position);
    return lines.join(u'\n');
}

// The question before a team leaves the league: its players and the league rounds whose posted results go with it.
QString removeTeamQuestion(int row, const QStringList& players, const std::vector<int>& posted)
{
    // Teams are shown one-based, so row 0 is team 1.
    QString question = players.isEmpty()
                           ? QStringLiteral("Remove team %1 from the league?").arg(row + 1)
                           : QStringLiteral("Remove team %1 (%2) from the league?").arg(row + 1).arg(players.join(QStringLiteral("; ")));
    if (!posted.empty()) {
        QStringList rounds;
        for (const int round : posted)
            rounds << QString::number(round);
        // E.g. posted rounds 2 and 5 add " Its posted results go too: rounds 2, 5."; a single
        // round uses "round".
        question += QStringLiteral(" Its posted results go too: %1 %2.")
                        .arg(posted.size() == 1 ? QStringLiteral("round") : QStringLiteral("rounds"),
                             rounds.join(QStringLiteral(", ")));
    }
    return question;
}

} // namespace

LeagueSession::LeagueSession(ScreenContext& context)
    : m_context(context), m_leagues(context.dm()), m_rosters(context.dm()), m_members(context.dm())
{
}

bool LeagueSession::open()
{
    // m_ready stays false while opening, so loadLeague takes the stored name rather than treating
    // the load as the same league.
    m_ready = false;
    QString error;
    const auto names = m_leagues.names(&error);
    // An empty list is also a failure, since a league must be loaded at index 0 or later.
    if (!names || names->isEmpty()) {
        showFailure(QStringLiteral("The leagues could not be read."), error);
        return false;
    }
    m_names = *names;
    const int last = m_context.settings().leagidx;
    // A saved index outside the list falls back to the first league.
    if (!loadLeague(last >= 0 && last < m_names.size() ? last : 0))
        return false;
    m_ready = true;
    return true;
}

void LeagueSession::setGender(MemberGender gender)
{
    m_gender = gender;
    refreshMembers();
}

void LeagueSession::rename(const QString& name)
{
    // A blank name is not put into the list, which keeps showing the previous one.
    m_settings.name = name.left(kLeagueNameLength);
    if (!m_settings.name.trimmed().isEmpty())
        m_names[m_index] = m_settings.name;
}

bool LeagueSession::store()
{
    // The handicap formula is checked before anything is written.
    if (const auto problem = formulaProblem(m_settings.keepLast, m_settings.hiThrow, m_settings.loThrow)) {
        m_context.inform(*problem);
        return false;
    }
    // m_replaced tells the caller whether a conflict reloaded the stored league.
    m_replaced = false;
    QString error;
    std::optional<RowValues> meanwhile;
    if (m_leagues.store(m_read, m_settings, &meanwhile, &error))
        return true;
    // With no `meanwhile` the store failed for a reason other than another computer's change.
    if (!meanwhile) {
        showFailure(QStringLiteral("The league could not be stored."), error);
        return false;
    }
    QString storedName;
    // The name shown in the question is the stored NAME from m_read, trimmed.
    for (const auto& [column, value] : m_read)
        if (column == QStringLiteral("NAME"))
            storedName = value.toString().trimmed();
    if (askShowStored(m_context.window(), error, QStringLiteral("league"), storedName)) {
        m_names[m_index].clear(); // the stored name, not a rename typed over it
        m_replaced = loadLeague(m_index);
    } else {
        // The typed settings stay in m_settings; only m_read is adjusted against the row now
        // stored, and store still returns false.
        LeagueRepository::keepTypingOver(m_read, m_settings, *meanwhile);
    }
    return false;
}

bool LeagueSession::chooseLeague(int index)
{
    // The current league is stored first; a failed store keeps it chosen.
    if (index < 0 || index >= m_names.size() || !store())
        return false;
    return loadLeague(index);
}

bool LeagueSession::loadLeague(int index, std::optional<int> divisions)
{
    QString error;
    RowValues read;
    auto loaded = m_leagues.load(index, read, &error);
    if (!loaded) {
        showFailure(QStringLiteral("The league could not be read."), error);
        return false;
    }
    // While m_loading is set, setOpenLeague takes a tick without asking anything.
    m_loading = true;
    // Needs m_ready, so the first load during open always takes the stored name.
    const bool sameLeague = index == m_index && m_ready;
    m_index = index;
    m_settings = *loaded;
    m_read = read;
    if (sameLeague && !m_names[index].trimmed().isEmpty())
        m_settings.name = m_names[index]; // a rename not yet stored stays in the box
    else
        m_names[index] = m_settings.name;
    // Only changeDivisions passes a count: it replaces the loaded one, each round type is refitted
    // to it, and with divisions in use the team count follows, e.g. 3 divisions of 4 teams give
    // 12.
    if (divisions) {
        m_settings.divs = *divisions;
        for (RoundType& type : m_settings.roundTypes)
            type = fittedRoundType(type, m_settings.divs);
        if (m_settings.useDivisions)
            m_settings.numTeams = m_settings.divs * m_settings.tpd;
    }
    rebuildGrid(true);
    refreshMembers();
    m_loading = false;
    return true;
}

TeamGridShape LeagueSession::shape() const
{
    return {m_settings.divs, m_settings.tpd, m_settings.useDivisions, m_settings.numTeams, m_settings.ppt};
}

void LeagueSession::rebuildGrid(bool report)
{
    // The grid takes the new shape even when reading the players fails, and then the lock flag is
    // not refreshed.
    m_roster.reshape(shape());
    QString error;
    const auto entries = m_rosters.players(m_settings.id, &error);
    if (!entries) {
        showFailure(QStringLiteral("The league's teams could not be read."), error);
        return;
    }
    // Only loadLeague passes report = true, so the message appears when a league is loaded, not
    // after each edit.
    const std::vector<RosterEntry> unplaced = m_roster.place(*entries);
    if (report && !unplaced.empty())
        m_context.inform(unplacedMessage(unplaced));
    refreshLock();
}

void LeagueSession::refreshMembers()
{
    QString error;
    if (!m_members.show(m_settings.id, m_gender, &error))
        showFailure(QStringLiteral("The member list could not be read."), error);
}

void LeagueSession::refreshLock()
{
    // A failed read counts as having rows.
    m_hasRows = m_rosters.hasRows(m_settings.id).value_or(true);
}

QString LeagueSession::leagueName() const
{
    return m_names.value(m_index);
}

void LeagueSession::showFailure(const QString& what, const QString& error) const
{
    // With no database text only the summary line is shown.
    m_context.showError(error.isEmpty() ? what : what + u'\n' + error);
}

bool LeagueSession::setOpenLeague(bool ticked)
{
    // Unticking, or a tick while loading, is taken without questions.
    if (m_loading || !ticked) {
        m_settings.openLeague = ticked;
        return ticked;
    }
    // Both questions must be answered yes; the second is not asked after a no.
    const bool accepted =
        m_context.askYesNo(QStringLiteral("An open league is for maintaining handicaps only. It is open\nto all "
                                          "members and league scheduling is disabled. Is this what you want?"))
        && m_context.askYesNo(kRemoveAllQuestion);
    if (accepted) {
        QString error;
        if (!m_leagues.clearPlayers(m_settings.id, &error)) {
            showFailure(QStringLiteral("The league's players could not be removed."), error);
            rebuildGrid(false);
            // After a failed clear the box is unticked and false returned.
            return m_settings.openLeague = false;
        }
        rebuildGrid(false);
        refreshMembers();
    }
    m_settings.openLeague = accepted;
    return accepted;
}

void LeagueSession::setRoundType(int round, RoundType type)
{
    if (round < 1 || round > kLeagueRoundCount)
        return;
    m_settings.roundTypes[round - 1] = type;
    // m_spread decides, possibly by asking, whether the type also goes to later rounds; on yes,
    // setting round 3 also sets rounds 4 up to kLeagueRoundCount.
    if (!m_spread.copyToLaterRounds([this](const QString& question) { return m_context.askYesNo(question); }))
        return;
    for (int later = round + 1; later <= kLeagueRoundCount; ++later)
        m_settings.roundTypes[later - 1] = type;
}

bool LeagueSession::changeDivisions(int divs)
{
    const int previous = m_settings.divs;
    if (divs == previous)
        return true;
    // Only shrinking a league that has roster rows asks; growing never does.
    if (divs < previous && m_hasRows) {
        const QString question = previous == 2 ? QStringLiteral("Are you sure you want to remove a division? ")
                                               : QStringLiteral("Are you sure you want to remove divisions? ");
        if (!m_context.askYesNo(question))
            return false;
        // Every code of the divisions that go, however many steps the number falls, so that no row is left at a
        // team the grid cannot show.
        QString error;
        if (!m_rosters.removeTeamsFrom(m_settings.id, 10 * divs, &error)) {
            showFailure(QStringLiteral("The teams of the removed divisions could not be deleted."), error);
            return false;
        }
    }
    // Reloading replaces the other unstored settings with the stored row, keeping only a rename
    // and the new division count.
    return loadLeague(m_index, divs);
}

void LeagueSession::changeTeamsPerDivision(int tpd)
{
    m_settings.tpd = tpd;
    // The team count follows divisions times teams per division only while divisions are used.
    if (m_settings.useDivisions)
        m_settings.numTeams = m_settings.divs * tpd;
    rebuildGrid(false);
}

void LeagueSession::changePlayersPerTeam(int ppt)
{
    m_settings.ppt = ppt;
    rebuildGrid(false);
}

bool LeagueSession::changeNumberOfTeams(int numTeams)
{
    // Asks only when the grid has players in rows from numTeams on; e.g. going from 8 teams to 6
    // removes the teams of rows 6 and 7, counted from 0.
    if (numTeams < m_settings.numTeams && m_roster.hasPlayersFrom(numTeams)) {
        if (!m_context.askYesNo(QStringLiteral("Teams will be removed. Continue with changing number of teams?")))
            return false;
        QString error;
        if (!m_rosters.removeTeamsFrom(m_settings.id, teamCodeOfRow(numTeams, m_settings.tpd), &error)) {
            showFailure(QStringLiteral("The removed teams could not be deleted."), error);
            return false;
        }
        refreshMembers();
    }
    m_settings.numTeams = numTeams;
    rebuildGrid(false);
    return true;
}

void LeagueSession::setUseDivisions(bool on)
{
    m_settings.useDivisions = on;
    // The team count is recomputed only before the session is ready; ticking later keeps the
    // current count.
    if (on && !m_ready)
        m_settings.numTeams = m_settings.divs * m_settings.tpd;
    rebuildGrid(false);
}

GridCell LeagueSession::addMember(const GridCell& cursor, int memberRow)
{
    // An out-of-range member row or a filled cursor cell changes nothing and returns the cursor as
    // it was.
    if (memberRow < 0 || memberRow >= m_members.rowCount() || m_roster.filled(cursor))
        return cursor;
    // addTarget picks the cell the member goes into from the cursor and the grid's filled cells.
    const GridCell target = addTarget(cursor, m_roster.filledFn());
    const RosterAddition addition{m_members.idAt(memberRow), m_members.nameAt(memberRow),
                                  teamCodeOfRow(target.row, m_settings.tpd), positionOfColumn(target.column)};
    QString error;
    if (!m_rosters.add(m_settings.id, addition, &error)) {
        showFailure(QStringLiteral("The member could not be added to the team."), error);
        return cursor;
    }
    // The grid is updated in place instead of being rebuilt.
    m_roster.setPlayer(target, RosterModel::Player{addition.plyerid, addition.pname, addition.position});
    m_hasRows = true;
    refreshMembers();
    // Chooses the member-list row to select now that the added member has left the list.
    m_memberRow = pinvale::memberRowAfterAdd(memberRow, m_members.rowCount());
    return cursorAfterAdd(target, m_roster.shape(), m_roster.filledFn());
}

GridCell LeagueSession::removePlayer(const GridCell& cell)
{
    // An empty cell changes nothing.
    const auto player = m_roster.player(cell);
    if (!player)
        return cell;
    QString error;
    if (!m_rosters.removePlayer(m_settings.id, teamCodeOfRow(cell.row, m_settings.tpd), player->position, &error)) {
        showFailure(QStringLiteral("The player could not be removed."), error);
        return cell;
    }
    rebuildGrid(false);
    refreshMembers();
    return cursorAfterRemove(cell, m_roster.shape(), m_roster.filledFn());
}

GridCell LeagueSession::removeTeam(int row)
{
    // A row out of range returns that row, raised to 0 if negative, at column 1.
    if (row < 0 || row >= m_roster.rowCount())
        return {std::max(row, 0), 1};
    QString error;
    const int teamCode = teamCodeOfRow(row, m_settings.tpd);
    const auto posted = m_rosters.postedRounds(m_settings.id, teamCode, &error);
    if (!posted) {
        showFailure(QStringLiteral("The team's results could not be read."), error);
        return {row, 1};
    }
    QStringList players;
    // Player columns start at 1, so column 0 is skipped.
    for (int column = 1; column < m_roster.columnCount(); ++column)
        if (const auto player = m_roster.player({row, column}))
            players << player->name.trimmed();
    if (!m_context.askYesNo(removeTeamQuestion(row, players, *posted)))
        return {row, 1};
    if (!m_rosters.removeTeam(m_settings.id, teamCode, &error)) {
        showFailure(QStringLiteral("The team could not be removed."), error);
        return {row, 1};
    }
    rebuildGrid(false);
    refreshMembers();
    return cursorAfterTeamRemoval(row, m_roster.shape(), m_roster.filledFn());
}

GridCell LeagueSession::movePlayer(const GridCell& from, const GridCell& to)
{
    const auto dragged = m_roster.player(from);
    // A move stays within the same team, to a different column from 1 to ppt; anything else
    // returns the start cell.
    if (!dragged || from.row != to.row || from == to || to.column < 1 || to.column > m_settings.ppt)
        return from;
    const auto other = m_roster.player(to);
    if (!other && from.column == 1)
        return from; // a team keeps its first player
    // Onto an occupied cell the two players swap: the dragged one takes the target's position and
    // the other takes the dragged one's.
    std::vector<RosterRepository::Move> moves{{dragged->plyerid, positionOfColumn(to.column)}};
    if (other)
        moves.push_back({other->plyerid, positionOfColumn(from.column)});
    QString error;
    const bool moved = m_rosters.move(m_settings.id, teamCodeOfRow(from.row, m_settings.tpd), moves, &error);
    if (!moved)
        showFailure(QStringLiteral("The player could not be moved."), error);
    // The grid is rebuilt even after a failed move so it matches what is stored.
    rebuildGrid(false);
    return moved ? to : from;
}

void LeagueSession::clearAllPlayers()
{
    if (!m_context.askYesNo(kRemoveAllQuestion))
        return;
    QString error;
    if (!m_leagues.clearPlayers(m_settings.id, &error))
        showFailure(QStringLiteral("The league's players could not be removed."), error);
    // The grid and member list are rebuilt even after a failure so they match what is stored.
    rebuildGrid(false);
    refreshMembers();
}

void LeagueSession::clearSeasonScores()
{
    if (!m_context.askYesNo(QStringLiteral("DELETE all posted scores for ") + leagueName() + QStringLiteral(" ?")))
        return;
    QString error;
    if (!m_leagues.clearSeasonScores(m_settings.id, &error))
        showFailure(QStringLiteral("The league's season scores could not be cleared."), error);
}

void LeagueSession::clearHandicapScores()
{
    if (!m_context.askYesNo(QStringLiteral("DELETE all individual adjusted ") + leagueName()
                            + QStringLiteral(" scores?")))
        return;
    QString error;
    if (!m_leagues.clearHandicapScores(m_settings.id, &error))
        showFailure(QStringLiteral("The league's handicap scores could not be cleared."), error);
}

bool LeagueSession::handOver(bool createTournament)
{
    // Nothing is handed over unless the league is stored first.
    if (!store())
        return false;
    RunSwitches& switches = m_context.switches();
    switches.CreateTournamentFromLeagueFrm = true;
    // Without a tournament to create the index is NO_LEAGUE; otherwise the next round is lastRnd +
    // 1, e.g. 4 gives round 5.
    switches.CreateFromLeagueFrmIDX = createTournament ? m_index : NO_LEAGUE;
    if (createTournament) {
        switches.CreateFromLeagueFrmRND = m_settings.lastRnd + 1;
        switches.CreateFromLeagueNORNDS = m_settings.rnds;
    }
    return true;
}

void LeagueSession::close()
{
    // Saves the index so the next open starts on this league.
    m_context.settings().leagidx = m_index;
}

} // namespace pinvale
