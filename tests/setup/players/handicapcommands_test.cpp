/*
 * Tests the handicap commands: flighting, recalculating handicaps from the allowances, and
 * refreshing or sending back indexes. Each test builds a field of single players with `field`,
 * edits SCORES directly and commits, then calls a command on `commands` and checks the questions
 * and messages in harness.prompts(), the calls recorded on `tournament` and the stored figures.
 * Answers pushed onto harness.prompts().answers reply to the yes/no questions in turn, and
 * tournament.saveAnswer decides whether the event save goes through.
 */
#include "setup/players/FieldService.h"
#include "setup/players/HandicapCommands.h"
#include "tests/setup/players/FieldFixture.h"

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

using Allowances = FieldCommands::Allowances;
using Trigger = FieldCommands::RecalcTrigger;

class HandicapCommandsTest : public FieldFixture
{
protected:
    // Single players 1..n of the main event, member k with index 10 + k.
    void field(int n, int rounds = 1, int flights = 1)
    {
        // One player a team; the session is opened before its field is used, and game 0 is loaded
        // again once the members are in.
        event(0, 1, rounds, flights);
        members(n);
        open();
        QString error;
        for (int id = 1; id <= n; ++id)
            ASSERT_TRUE(session->field().addMember(id, true, std::nullopt, 1, &error)) << error.toStdString();
        session->loadGame(0);
    }

    void setIndex(int plyerid, const QVariant& index)
    {
        // Writes the index on the round-1 net row with DUMMY 0, then commits so the commands read
        // it.
        run(db(), "UPDATE SCORES SET CAPDEX = ?, DUMMY = 0 WHERE PLYERID = ? AND NET = 1 AND RNDNO = 1",
            {index, plyerid});
        harness.dm().commitRetaining();
    }

    QVariant entry(int plyerid, const char* column)
    {
        // Reads one column of the player's round-1 net row; `column` is put into the SQL as given.
        return scalar(QString("SELECT %1 FROM SCORES WHERE PLYERID = ? AND NET = 1 AND RNDNO = 1").arg(column), {plyerid});
    }

    QString flightOf(int plyerid) { return entry(plyerid, "THE_FLIGHT").toString(); }

    // Adds a history posting of gross 90 at slope 113 and rating 72.0, with differential and index
    // both `differential`.
    void posting(int plyerid, const TournamentKey& at, double differential)
    {
        run(db(), "INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, ADJ_SCORE, CRS_SLOPE, CRS_RATING, "
                  "DIFFERENTIAL, CAPDEX) VALUES (?, ?, ?, 1, -1, 90, 90, 113, 72.0, ?, ?)",
            {plyerid, at.plyfld, at.plyfldno, differential, differential});
    }
};

TEST_F(HandicapCommandsTest, FlightByRoundTwoScoreUsesRoundTwoWhateverTabIsShown)
{
    // Four players, two rounds, two flights.
    field(4, 2, 2);
    // Round 1 ranks 1, 2, 3, 4; round 2 the other way round.
    for (int id = 1; id <= 4; ++id) {
        // CX0 runs 1..4 in round 1 and 4..1 in round 2, so players 3 and 4 have the lowest round-2
        // values and go to flight A.
        run(db(), "UPDATE SCORES SET CX0 = ?, DUMMY = 1 WHERE PLYERID = ? AND NET = 1 AND RNDNO = 1", {id, id});
        run(db(), "UPDATE SCORES SET CX0 = ?, DUMMY = 1 WHERE PLYERID = ? AND NET = 1 AND RNDNO = 2", {5 - id, id});
    }
    harness.dm().commitRetaining();
    tournament.state.lastrndscored = 2;
    // Tab 1 is shown, yet flighting uses the last scored round, 2, and asks nothing.
    session->selectTab(1);
    ASSERT_TRUE(commands->flight(true));
    EXPECT_EQ(QStringList({flightOf(1), flightOf(2), flightOf(3), flightOf(4)}), QStringList({"B", "B", "A", "A"}));
    EXPECT_TRUE(harness.prompts().shown.isEmpty());
}

TEST_F(HandicapCommandsTest, ThreeTeamsInFourFlightsFailButKeepTheirNewOrder)
{
    field(3, 1, 4);
    // Three teams cannot fill four flights; this is a message, not an error, and the order numbers
    // stay 1 to 3.
    EXPECT_FALSE(commands->flight(false));
    EXPECT_TRUE(harness.prompts().shown.contains("Flighting unsuccessful! Must have at least 1 team per flight."));
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
    EXPECT_EQ(entry(1, "ORGORDER").toInt(), 1) << "PLYORD's numbering stays";
    EXPECT_EQ(entry(3, "ORGORDER").toInt(), 3);
}

TEST_F(HandicapCommandsTest, MensAllowanceSetsTheWomensAndNoPutsBothBack)
{
    field(2);
    setIndex(1, 20.0);
    // Player 2 has a typed handicap of 7 and no index.
    run(db(), "UPDATE SCORES SET HDCP = 7, CAPDEX = NULL, DUMMY = 0 WHERE PLYERID = 2 AND NET IN (0, 1)");
    harness.dm().commitRetaining();
    ASSERT_EQ(entry(1, "HDCP").toInt(), 20);

    harness.prompts().answers.push_back(false);
    // Refusing the question changes nothing and does not save the event.
    EXPECT_EQ(commands->recalculate(Trigger::MenChosen, {4, 0, false}), (Allowances{0, 0, false}));
    EXPECT_EQ(harness.prompts().questions, QStringList{"Recalculate HDCP from INDEX for all players?"});
    EXPECT_FALSE(tournament.calls.contains("SaveTheEvent"));

    harness.prompts().answers.push_back(true);
    // A men's allowance of 4 also sets the women's to 4; player 1's index 20 gives 16 at 80 %, and
    // player 2 keeps 7.
    EXPECT_EQ(commands->recalculate(Trigger::MenChosen, {4, 0, false}), (Allowances{4, 4, false}));
    EXPECT_TRUE(tournament.calls.contains("setHandicapAllowances 4 4 0"));
    EXPECT_TRUE(tournament.calls.contains("SaveTheEvent"));
    EXPECT_EQ(entry(1, "HDCP").toInt(), 16) << "20 at 80 %";
    EXPECT_DOUBLE_EQ(entry(1, "CAPDEX").toDouble(), 20.0);
    EXPECT_EQ(entry(2, "HDCP").toInt(), 7) << "no index: the typed handicap stays";
}

TEST_F(HandicapCommandsTest, ARefusedSaveRecalculatesNothing)
{
    field(1);
    setIndex(1, 20.0);
    // The save is refused, so the allowance stays 0 and the handicap 20.
    tournament.saveAnswer = false;
    harness.prompts().answers.push_back(true);
    EXPECT_EQ(commands->recalculate(Trigger::Button, {3, 3, false}), (Allowances{0, 0, false}));
    EXPECT_EQ(tournament.state.menAllowance, 0);
    EXPECT_EQ(entry(1, "HDCP").toInt(), 20);
}

TEST_F(HandicapCommandsTest, TournamentIndexesLeaveOutThisTournamentsPostingsAndKeepThem)
{
    field(1);
    const TournamentKey earlier{kCommandDay.addDays(-30), 1};
    for (int i = 0; i < 3; ++i)
        posting(1, {earlier.plyfld.addDays(i), 1}, 10.0);
    // This round scored 90: the triggers post it.
    QStringList holes;
    for (int hole = 1; hole <= 18; ++hole)
        holes << QString("H_%1 = 5").arg(hole);
    // Fives on all 18 holes make 90, and the triggers post this round to HDCP.
    run(db(), "UPDATE SCORES SET " + holes.join(", ") + ", DUMMY = 0 WHERE PLYERID = 1 AND NET = 0 AND RNDNO = 1");
    harness.dm().commitRetaining();
    const QString own = "SELECT ADJ_SCORE, DIFFERENTIAL FROM HDCP WHERE PLYERID = 1 AND PLYFLD = ? AND PLYFLDNO = ?";
    const auto posted = rows(db(), own, {key.plyfld, key.plyfldno});
    ASSERT_EQ(posted.size(), 1);
    ASSERT_GT(posted.front().value("DIFFERENTIAL").toDouble(), 10.0);

    // Index source 1 recalculates from the postings, leaving out this tournament's own posting:
    // 10.0 less 2 gives 8.0.
    tournament.state.hdcpSource = 1;
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->refreshIndexes());
    EXPECT_EQ(harness.prompts().questions, QStringList{"Recalculate Tournament INDEX for all member players?"});
    EXPECT_DOUBLE_EQ(entry(1, "CAPDEX").toDouble(), 8.0) << "three postings of 10.0 less 2; this round's left out";
    EXPECT_EQ(entry(1, "HDCP").toInt(), 8);
    EXPECT_EQ(rows(db(), own, {key.plyfld, key.plyfldno}), posted) << "the tournament's own posting is kept";

    // Again: the indexes stay as they are, so nothing posts the round anew; it is still there.
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(commands->refreshIndexes());
    EXPECT_DOUBLE_EQ(entry(1, "CAPDEX").toDouble(), 8.0);
    EXPECT_EQ(rows(db(), own, {key.plyfld, key.plyfldno}), posted);
}

TEST_F(HandicapCommandsTest, MemberIndexesRefreshFromTheMembersAndNonMembersKeepTheirs)
{
    field(2);
    QString error;
    // The value returned is used as the blank player's PLYERID.
    const auto blank = session->field().addBlankTeams(1, &error);
    ASSERT_TRUE(blank) << error.toStdString();
    setIndex(*blank, 5.0);
    setIndex(1, 3.0);
    run(db(), "UPDATE PLAYERS SET HDCP = 12.5 WHERE ID = 1");
    harness.dm().commitRetaining();
    session->loadGame(0);
    harness.prompts().answers.push_back(true);
    // Member 1 takes 12.5 from PLAYERS, while the blank keeps his own index of 5.0.
    ASSERT_TRUE(commands->refreshIndexes());
    EXPECT_EQ(harness.prompts().questions, QStringList{"Refresh current INDEX for all member players?"});
    EXPECT_DOUBLE_EQ(entry(1, "CAPDEX").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(entry(*blank, "CAPDEX").toDouble(), 5.0);

    // Back to the members: the indexes used here.
    setIndex(2, 9.9);
    harness.prompts().answers.push_back(true);
    // Writes the entries' indexes back to PLAYERS: member 2 gets 9.9 and member 1 keeps 12.5.
    ASSERT_TRUE(commands->updateMemberIndexes());
    EXPECT_DOUBLE_EQ(scalar("SELECT HDCP FROM PLAYERS WHERE ID = 2").toDouble(), 9.9);
    EXPECT_DOUBLE_EQ(scalar("SELECT HDCP FROM PLAYERS WHERE ID = 1").toDouble(), 12.5);
}

} // namespace
