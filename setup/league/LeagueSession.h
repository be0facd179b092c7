#pragma once

#include "setup/league/LeagueMemberList.h"
#include "setup/league/LeagueRepository.h"
#include "setup/league/LeagueSettings.h"
#include "setup/league/RosterModel.h"
#include "setup/league/RosterRepository.h"
#include "setup/league/RoundTypeSpread.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace pinvale {

class ScreenContext;

// Everything the league screen decides, without its widgets: the league list and the league shown with its boxes
// as they stand (`settings()`), storing it, the questions of the open-league switch, the clears and the structure
// changes, the team grid and the member list, and the hand-over of the next round to the tournament editor.
// Questions and messages go through the screen context; every database change is one committed unit, and a refused
// one is shown with the grid still showing what is stored.
class LeagueSession
{
public:
    explicit LeagueSession(ScreenContext& context);

    // Fills the league list and loads the league last used. False when the list cannot be read (shown).
    bool open();
    bool ready() const { return m_ready; }
    // True while a league is being loaded (the open-league question is not asked then).
    bool loading() const { return m_loading; }

    const QStringList& leagueNames() const { return m_names; }
    int leagueIndex() const { return m_index; }
    // The league shown, with every box as it stands; the screen writes the boxes' values into it.
    LeagueSettings& settings() { return m_settings; }
    const LeagueSettings& settings() const { return m_settings; }
    RosterModel& roster() { return m_roster; }
    LeagueMemberList& members() { return m_members; }
    MemberGender gender() const { return m_gender; }
    void setGender(MemberGender gender);
    // The member list's row after the last add.
    int memberRowAfterAdd() const { return m_memberRow; }
    // Roster rows exist: "Teams per division" and "Players per team" stay disabled.
    bool structureLocked() const { return m_hasRows; }

    // The name box was edited: the list item follows at once, NAME at the next store.
    void rename(const QString& name);
    // The formula check, then the LEAGUE row: the boxes changed since the league was read, where the row still holds
    // what was read. False when refused (the message is shown). When another computer changed one of them meanwhile,
    // the operator is told and chooses: the stored league is shown (settingsReplaced()), or the typing stays and the
    // next store writes it over the other computer's change.
    bool store();
    // The last refused store replaced the settings with the stored league: the screen shows them again.
    bool settingsReplaced() const { return m_replaced; }
    // Stores the league shown, then loads the chosen one. False (the league shown stays) when the store is refused.
    bool chooseLeague(int index);

    // "Open League" ticked or unticked by the operator: the box's state after the questions.
    bool setOpenLeague(bool ticked);
    // The operator chose a round's type (1..24): the later rounds follow when "Change for all rounds from here?"
    // was answered Yes.
    void setRoundType(int round, RoundType type);

    // Structure boxes changed by the operator. Those returning false keep the previous value (settings() holds it).
    bool changeDivisions(int divs);
    void changeTeamsPerDivision(int tpd);
    void changePlayersPerTeam(int ppt);
    bool changeNumberOfTeams(int numTeams);
    void setUseDivisions(bool on);

    // Roster commands on the grid's current cell; each returns the grid's next current cell.
    GridCell addMember(const GridCell& cursor, int memberRow);
    GridCell removePlayer(const GridCell& cell);
    GridCell removeTeam(int row);
    // Swaps the player of `from` with the one at `to` in the same team, or moves it onto an empty position (never
    // a first player out of the first column onto an empty one): where the dragged player is afterwards.
    GridCell movePlayer(const GridCell& from, const GridCell& to);

    // "Clear Options" and "Remove All", each after its question.
    void clearAllPlayers();
    void clearSeasonScores();
    void clearHandicapScores();

    // Stores the league and sets the main window's hand-over fields for the tournament editor: the league's next
    // round (`createTournament`), or a plain return. False when the store is refused.
    bool handOver(bool createTournament);
    // Remembers the league shown as the one last used.
    void close();

private:
    bool loadLeague(int index, std::optional<int> divisions = std::nullopt);
    TeamGridShape shape() const;
    // Empties the grid to the shape of the boxes and places the stored roster; the rows without a cell are listed
    // in one message when `report` is set.
    void rebuildGrid(bool report);
    void refreshMembers();
    void refreshLock();
    QString leagueName() const;
    void showFailure(const QString& what, const QString& error) const;

    ScreenContext& m_context;
    LeagueRepository m_leagues;
    RosterRepository m_rosters;
    RosterModel m_roster;
    LeagueMemberList m_members;
    RoundTypeSpread m_spread;
    QStringList m_names;
    LeagueSettings m_settings;
    RowValues m_read; // the league's row as read or last stored: what a store compares with
    bool m_replaced = false;
    MemberGender m_gender = MemberGender::Both;
    int m_index = 0;
    int m_memberRow = -1;
    bool m_ready = false;
    bool m_loading = false;
    bool m_hasRows = false;
};

} // namespace pinvale
