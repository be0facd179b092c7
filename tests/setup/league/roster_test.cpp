// League rosters on a fresh database: adding, removing and moving players, structure changes, the clears, and a
// refused write.
#include "tests/setup/league/LeagueFixture.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::kLeague;

// Each test opens a LeagueSession on the fixture's league. In the expected roster() lists each
// entry reads player id/NET/team code/position code, the columns the last test inserts. A player
// has a NET 0 and a NET 1 entry, and -99 at position 20 is the team's summary row.
class Roster : public test::LeagueFixture
{
protected:
    // Reads the first value a query returns as an int, so a COUNT(*) or a single column can be
    // compared directly.
    int count(const QString& sql, const QVariantList& values = {}) { return db().scalar(sql, values).toInt(); }
    // Adds an EVENT row numbered number and linked to league, so the removal and clear tests can
    // check which tournaments stay linked.
    void addTournament(int number, int league)
    {
        test::run(db(), QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, LEAGUE) VALUES (?, ?, 0, ?)"),
                  {QDate(2026, 6, 1), number, league});
    }
    // Counts the EVENT rows linked to league; the unlink checks compare this for the test league,
    // NO_LEAGUE and a neighbouring league.
    int tournamentsOf(int league) { return count(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE LEAGUE = ?"), {league}); }
};

// Row 0 is team code 0, column 1 is position code 1 and column 2 is position code 10. Only the
// team's first member brings a summary row.
TEST_F(Roster, TheFirstMemberOfATeamMakesThreeRowsTheSecondTwo)
{
    setLeague(QStringLiteral("PPT = 2"));
    LeagueSession& session = open();
    const GridCell next = add(3, {0, 1});
    EXPECT_EQ(roster(), (QStringList{"3/0/0/1", "3/1/0/1", "-99/0/0/20"}));
    EXPECT_EQ(next, (GridCell{0, 2})) << "the cursor takes the next empty cell";
    add(5, next);
    EXPECT_EQ(roster(), (QStringList{"3/0/0/1", "3/1/0/1", "5/0/0/10", "5/1/0/10", "-99/0/0/20"}));
    EXPECT_TRUE(session.structureLocked());
    // The new rows carry the member's name and start with zero results, as H_24 shows.
    const QVariantMap row = test::row(db(), QStringLiteral("SELECT ZNAME, H_1, H_24 FROM LGSCORE WHERE PLYERID = 5"));
    EXPECT_EQ(row[QStringLiteral("ZNAME")].toString(), QStringLiteral("Evans, P"));
    EXPECT_EQ(row[QStringLiteral("H_24")].toInt(), 0);
    // The member list offers only members not yet in the league, so id 5 must be gone from every
    // row.
    for (int row = 0; row < session.members().rowCount(); ++row)
        EXPECT_NE(session.members().idAt(row), 5) << "a member in the league leaves the list";
}

// The team has no first player yet, so a drop on column 3 is redirected to column 1 and stored as
// position 1.
TEST_F(Roster, AddingInColumnThreeOfAnEmptyTeamFillsColumnOne)
{
    setLeague(QStringLiteral("PPT = 4"));
    LeagueSession& session = open();
    add(2, {1, 3});
    EXPECT_EQ(teamRow(1), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(roster().value(0), QStringLiteral("2/0/1/1"));
    EXPECT_EQ(session.roster().data(session.roster().index(1, 1), RosterModel::PositionRole).toInt(), 1);
    EXPECT_EQ(session.roster().data(session.roster().index(1, 1), RosterModel::IdRole).toInt(), 2);
}

// Adding Davis, the fourth member, leaves the list on Clark, the one before him. Adding Adams, the
// first, leaves it on Baker, who moves up to row 0.
TEST_F(Roster, TheMemberListKeepsItsPlaceAfterAnAdd)
{
    LeagueSession& session = open();
    session.addMember({0, 1}, 3); // Davis
    EXPECT_EQ(session.members().nameAt(session.memberRowAfterAdd()), QStringLiteral("Clark, P"));
    session.addMember({1, 1}, 0); // Adams
    EXPECT_EQ(session.members().nameAt(session.memberRowAfterAdd()), QStringLiteral("Baker, P"));
}

// Two divisions of eight give 16 rows. Row 8 is the first team of division 2, coded 1*10 + 0 = 10.
TEST_F(Roster, TwoDivisionsOfEightStartDivisionTwoAtRowEightWithCodeTen)
{
    setLeague(QStringLiteral("DIVS = 2, TPD = 8"));
    LeagueSession& session = open();
    EXPECT_EQ(session.roster().rowCount(), 16);
    add(1, {8, 1});
    EXPECT_EQ(roster().value(0), QStringLiteral("1/0/10/1"));
}

// Team 0 holds player 1 and team 1 holds players 2 and 3. Each of two leagues has one tournament.
TEST_F(Roster, RemovingTheOnlyPlayerRemovesTheTeamAndUnlinksTheLeaguesTournaments)
{
    setLeague(QStringLiteral("PPT = 2"));
    addTournament(1, kLeague);
    addTournament(2, kLeague + 1);
    LeagueSession& session = open();
    add(1, {0, 1});
    add(2, {1, 1});
    add(3, {1, 2});

    // Team 1 still has player 3, so only player 2's two entries go and player 3 stays at position
    // 10.
    session.removePlayer({1, 1});
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "-99/0/0/20", "3/0/1/10", "3/1/1/10", "-99/0/1/20"}))
        << "with a second player only the first goes; the team keeps its summary row";
    EXPECT_EQ(teamRow(1), (std::vector<int>{0, 3}));

    // Player 3 is now team 1's only player, so its entries and the summary row go. With nothing
    // filled on the team, the cursor stays where it was.
    const GridCell next = session.removePlayer({1, 2});
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "-99/0/0/20"})) << "the only player takes the team along";
    EXPECT_EQ(next, (GridCell{1, 2})) << "no filled cell to go to";
    EXPECT_EQ(tournamentsOf(kLeague), 1) << "the league still has a roster";

    // Removing the league's last player leaves it with no roster. That moves its tournaments to
    // NO_LEAGUE and unlocks the structure settings.
    session.removePlayer({0, 1});
    EXPECT_TRUE(roster().isEmpty());
    EXPECT_EQ(tournamentsOf(kLeague), 0) << "the last player's removal unlinks the league's tournaments";
    EXPECT_EQ(tournamentsOf(NO_LEAGUE), 1);
    EXPECT_EQ(tournamentsOf(kLeague + 1), 1) << "other leagues keep theirs";
    EXPECT_FALSE(session.structureLocked());
}

TEST_F(Roster, RemovingATeamDeletesItsRows)
{
    setLeague(QStringLiteral("PPT = 2"));
    LeagueSession& session = open();
    add(1, {0, 1});
    add(2, {0, 2});
    add(3, {1, 1});
    // The queued true answers the confirmation. Its text names the team by row + 1 and lists its
    // players.
    prompts().answers.push_back(true);
    EXPECT_EQ(session.removeTeam(0), (GridCell{1, 1})) << "the next team's first cell is filled";
    EXPECT_EQ(prompts().questions, QStringList{"Remove team 1 (Adams, P; Baker, P) from the league?"});
    EXPECT_EQ(roster(), (QStringList{"3/0/1/1", "3/1/1/1", "-99/0/1/20"}));
    EXPECT_EQ(teamRow(0), (std::vector<int>{0, 0}));
}

// Swapping players between columns 2 and 1 swaps their position codes 10 and 1. The summary row
// keeps position 20.
TEST_F(Roster, MovingTheSecondPlayerLeftSwapsOneAndTen)
{
    setLeague(QStringLiteral("PPT = 2"));
    LeagueSession& session = open();
    add(1, {0, 1});
    add(2, {0, 2});
    EXPECT_EQ(session.movePlayer({0, 2}, {0, 1}), (GridCell{0, 1})) << "the cursor follows the moved player";
    EXPECT_EQ(roster(), (QStringList{"2/0/0/1", "2/1/0/1", "1/0/0/10", "1/1/0/10", "-99/0/0/20"}));
    EXPECT_EQ(teamRow(0), (std::vector<int>{2, 1}));
}

// With three players per team, column 3 is position code 11, so a drop on an empty cell only
// recodes the player.
TEST_F(Roster, MovesOntoEmptyPositions)
{
    setLeague(QStringLiteral("PPT = 3"));
    LeagueSession& session = open();
    add(1, {0, 1});
    add(2, {0, 2});

    EXPECT_EQ(session.movePlayer({0, 2}, {0, 3}), (GridCell{0, 3})) << "onto an empty position";
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "2/0/0/11", "2/1/0/11", "-99/0/0/20"}));

    // Moving a first player out of column 1 is refused, and so is a drop on another team's row. In
    // both cases the cursor returns to the origin.
    EXPECT_EQ(session.movePlayer({0, 1}, {0, 2}), (GridCell{0, 1})) << "a first player stays in the first column";
    EXPECT_EQ(teamRow(0), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(session.movePlayer({0, 1}, {1, 1}), (GridCell{0, 1})) << "a drop on another team returns";

    // A team whose first player was removed, and whose summary row is gone as in older data.
    session.removePlayer({0, 1});
    // Deleting the summary row by hand leaves a team whose only player sits in column 3 and which
    // has no summary row.
    test::run(db(), QStringLiteral("DELETE FROM LGSCORE WHERE PLYERID = ? AND LEAGUE = ?"), {TEAM_PLYERID, kLeague});
    // Moving that player into the empty first column makes it position 1 and creates the missing
    // summary row.
    EXPECT_EQ(session.movePlayer({0, 3}, {0, 1}), (GridCell{0, 1})) << "into the empty first column";
    EXPECT_EQ(roster(), (QStringList{"2/0/0/1", "2/1/0/1", "-99/0/0/20"})) << "first player, summary row made";
}

// Lowering the team count asks only when a row that would go holds a player. No keeps numTeams,
// and yes deletes that team's entries.
TEST_F(Roster, LoweringTheNumberOfTeams)
{
    setLeague(QStringLiteral("DIVISIONS = 0, NUMTEAMS = 20"));
    LeagueSession& session = open();
    add(1, {0, 1});
    EXPECT_TRUE(session.changeNumberOfTeams(18));
    EXPECT_TRUE(prompts().questions.isEmpty()) << "the last two rows were empty";
    EXPECT_EQ(session.roster().rowCount(), 18);

    add(2, {17, 1}); // code 25 with six teams per division
    prompts().answers = {false};
    EXPECT_FALSE(session.changeNumberOfTeams(16));
    EXPECT_EQ(prompts().questions.value(0),
              QStringLiteral("Teams will be removed. Continue with changing number of teams?"));
    EXPECT_EQ(session.settings().numTeams, 18);
    prompts().answers = {true};
    EXPECT_TRUE(session.changeNumberOfTeams(16));
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "-99/0/0/20"}));
    EXPECT_EQ(session.roster().rowCount(), 16);
}

// Players sit in divisions 1, 2, 3 and 8 of eight. Going straight to one division must delete
// every team coded 10 or above, not just the last division.
TEST_F(Roster, LoweringDivisionsBySeveralStepsLeavesNoOrphans)
{
    setLeague(QStringLiteral("DIVS = 8"));
    LeagueSession& session = open();
    add(1, {0, 1});
    add(2, {6, 1});   // code 10
    add(3, {12, 1});  // code 20
    add(4, {42, 1});  // code 70
    prompts().answers = {false};
    EXPECT_FALSE(session.changeDivisions(1));
    EXPECT_EQ(prompts().questions.value(0), QStringLiteral("Are you sure you want to remove divisions? "));
    // A declined change deletes nothing: four players, each with two entries and a summary row,
    // make 12.
    EXPECT_EQ(roster().size(), 12);
    prompts().answers = {true};
    EXPECT_TRUE(session.changeDivisions(1));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE LEAGUE = ? AND T0_TM >= 10"), {kLeague}), 0);
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "-99/0/0/20"}));
    EXPECT_EQ(session.roster().rowCount(), 6);

    // The question's wording follows how many divisions would go: plural for several, singular for
    // one.
    session.changeDivisions(2);
    add(5, {6, 1});
    prompts().answers = {false};
    session.changeDivisions(1);
    EXPECT_EQ(prompts().questions.last(), QStringLiteral("Are you sure you want to remove a division? "));
}

// The three handicap rows belong to the test league, the club (NO_LEAGUE) and another league, so
// each clear can be checked against what it must leave.
TEST_F(Roster, ClearAllPlayersKeepsTheHandicapHistoryWhichHasItsOwnClear)
{
    const QString addHdcp =
        QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE) VALUES (1, ?, ?, 1, ?)");
    test::run(db(), addHdcp, {QDate(2026, 5, 1), 1, kLeague});
    test::run(db(), addHdcp, {QDate(2026, 5, 1), 1, NO_LEAGUE});
    test::run(db(), addHdcp, {QDate(2026, 5, 1), 2, kLeague + 1});
    addTournament(1, kLeague);
    LeagueSession& session = open();
    add(1, {0, 1});

    prompts().answers = {true};
    session.clearAllPlayers();
    EXPECT_EQ(prompts().questions.value(0), QStringLiteral("Remove all players from league?"));
    EXPECT_TRUE(roster().isEmpty());
    EXPECT_EQ(tournamentsOf(kLeague), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDCP")), 3) << "the handicap history stays";

    prompts().answers = {true};
    // The prompt log keeps every question, so this clear's text is at index 1. It deletes only the
    // test league's HDCP row.
    session.clearHandicapScores();
    EXPECT_EQ(prompts().questions.value(1), QStringLiteral("DELETE all individual adjusted League C scores?"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE LEAGUE = ?"), {kLeague}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDCP")), 2) << "the club's and other leagues' stay";
}

// The setup posts results in two columns of every league row, adds a LEAGPARAMS row for round 3
// and sets LASTRND to 3.
TEST_F(Roster, ClearSeasonScoresResetsTheTeamsResults)
{
    LeagueSession& session = open();
    add(1, {0, 1});
    test::run(db(), QStringLiteral("UPDATE LGSCORE SET H_3 = 7, H_24 = 2 WHERE LEAGUE = ?"), {kLeague});
    test::run(db(), QStringLiteral("INSERT INTO LEAGPARAMS (ID, ROUND, POINTS) VALUES (?, 3, 2)"), {kLeague});
    test::run(db(), QStringLiteral("UPDATE LEAGUE SET LASTRND = 3 WHERE ID = ?"), {kLeague});
    prompts().answers = {true};
    // The clear zeroes the summary row's results and drops the league's LEAGPARAMS rows, but
    // leaves LASTRND at 3.
    session.clearSeasonScores();
    EXPECT_EQ(prompts().questions.value(0), QStringLiteral("DELETE all posted scores for League C ?"));
    EXPECT_EQ(count(QStringLiteral("SELECT H_3 + H_24 FROM LGSCORE WHERE PLYERID = ?"), {TEAM_PLYERID}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LEAGPARAMS WHERE ID = ?"), {kLeague}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT LASTRND FROM LEAGUE WHERE ID = ?"), {kLeague}), 3);
}

TEST_F(Roster, ARefusedWriteLeavesGridAndRosterAgreeing)
{
    setLeague(QStringLiteral("PPT = 2"));
    open();
    add(1, {0, 1});
    // The second of a member's two rows is refused.
    test::run(db(), QStringLiteral("CREATE EXCEPTION ROSTER_REFUSED 'roster row refused'"));
    // The trigger rejects only player 2's NET 1 entry, so the add fails after its first insert has
    // already succeeded.
    test::run(db(), QStringLiteral("CREATE TRIGGER REFUSE_ROSTER FOR LGSCORE BEFORE INSERT AS BEGIN "
                                   "IF (NEW.PLYERID = 2 AND NEW.NET = 1) THEN EXCEPTION ROSTER_REFUSED; END"));
    // Commits the DDL so the trigger is in force for the session's next write.
    ASSERT_TRUE(harness.dm().commitRetaining());

    EXPECT_EQ(add(2, {0, 2}), (GridCell{0, 2})) << "the cursor stays";
    // Player 2's NET 0 entry is not left behind either, and the grid shows what the table holds.
    EXPECT_EQ(roster(), (QStringList{"1/0/0/1", "1/1/0/1", "-99/0/0/20"})) << "no half-added member";
    EXPECT_EQ(teamRow(0), (std::vector<int>{1, 0}));
    ASSERT_EQ(prompts().errors.size(), 1);
    EXPECT_TRUE(prompts().errors.front().startsWith(QStringLiteral("The member could not be added to the team.")));
    EXPECT_TRUE(prompts().errors.front().contains(QStringLiteral("roster row refused")));

    add(3, {0, 2});
    EXPECT_EQ(teamRow(0), (std::vector<int>{1, 3})) << "the next add works";
}

// The rows are inserted directly, without summary rows. One uses old position code 2, one is on
// team 7, which has no row with six teams per division, and one is at position 11, past two
// columns.
TEST_F(Roster, RowsWithoutACellAreListedOnceAndKept)
{
    setLeague(QStringLiteral("PPT = 2"));
    const QString row = QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, ZNAME, T0_TM, T0_CP) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
    for (const int net : {0, 1}) {
        test::run(db(), row, {kLeague, 1, net, QStringLiteral("Adams, P"), 0, 2}); // older position code 2
        test::run(db(), row, {kLeague, 2, net, QStringLiteral("Baker, P"), 7, 1}); // team 7 of a division of 6
        test::run(db(), row, {kLeague, 3, net, QStringLiteral("Clark, P"), 0, 11}); // third column of two
    }
    LeagueSession& session = open();
    // Opening reads position 2 as column 2 and reports both players it cannot place in a single
    // message, with their team and position.
    EXPECT_EQ(teamRow(0), (std::vector<int>{0, 1})) << "position 2 reads as column 2";
    ASSERT_EQ(prompts().shown.size(), 1);
    EXPECT_TRUE(prompts().shown.front().contains(QStringLiteral("Baker, P (team 7, position 1)")));
    EXPECT_TRUE(prompts().shown.front().contains(QStringLiteral("Clark, P (team 0, position 11)")));
    // The players that cannot be placed stay in the table and still count, so the structure is
    // locked.
    EXPECT_EQ(roster().size(), 6) << "nothing is deleted";
    EXPECT_TRUE(session.structureLocked());
}

} // namespace
} // namespace pinvale
