// Team handicap totals and tee orders of the tee sheet, and the tee orders of league teams.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Each test gets a fresh fixture: a two-round event with two players per team, where team 1 is
// 90001 and 90002 and team 2 is 90003 and 90004. Each team also has a team row, inserted after its
// players.
class TeeOrders : public ::testing::Test
{
protected:
    // The course and the event go in before any person row. A failed ASSERT_TRUE here ends SetUp,
    // and gtest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        EventSpec e;
        e.rounds = 2;
        e.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, e));
        // Team 1: 90001 (handicap 10) and 90002 (handicap 4); team 2: 90003 (handicap 7) and 90004 (none).
        addPlayer(90001, 1, 1, 10);
        addPlayer(90002, 1, 10, 4);
        addPlayer(90003, 2, 1, 7);
        addPlayer(90004, 2, 10, QVariant());
        ASSERT_TRUE(insertTeamRow(db, 1, 2));
        ASSERT_TRUE(insertTeamRow(db, 2, 2));
    }

    // A failing ASSERT_TRUE in this void helper returns only from the helper, so SetUp goes on
    // with the next player; gtest still marks the test failed.
    void addPlayer(int id, int team, int position, const QVariant& hdcp)
    {
        ScoreRowSpec s;
        s.plyerid = id;
        s.name = QStringLiteral("Player %1").arg(id);
        s.team = team;
        s.position = position;
        s.hdcp = hdcp;
        ASSERT_TRUE(insertPerson(db, s, 2));
    }

    // A team row is picked by its team (team rows of both teams share PLYERID -99).
    QVariant value(const QString& column, int plyerid, int round, int net, int team = 0)
    {
        // The column name is spliced into the text because a bound parameter cannot name a column.
        // The team is bound twice so that team 0 switches the filter off, which is enough for
        // player rows because their PLYERID is unique. For example, value("SK_R4", kTeamRow, 2, 0,
        // 2) reads only team 2's net-0 row of round 2.
        return db.scalar(QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                        "AND RNDNO = ? AND NET = ? AND (T0_TM = ? OR ? = 0)")
                             .arg(column),
                         {kPf, kPfn, plyerid, round, net, team, team});
    }

    // The fixture's field and field number are bound ahead of round, team, tee order and mode. The
    // tests below use mode 0 to move, mode 1 to set the original place, and mode 2 to reset.
    bool spttup(int round, int team, int tord, int orig)
    {
        return run(db, QStringLiteral("EXECUTE PROCEDURE SPTTUP(?, ?, ?, ?, ?, ?)"),
                   {kPf, kPfn, round, team, tord, orig});
    }

    TestDatabase db;
};

TEST_F(TeeOrders, SpttTotalsTheNetRowHandicapsOfEachTeamInTheRound)
{
    // Only round 2 is totalled. Team 1 gets 10 + 4 = 14. Team 2 gets 7 + 0 = 7, because 90004's
    // empty handicap counts as 0.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE SPTT(?, ?, 2)"), {kPf, kPfn}));
    // The total is written to the team row and to every member row of the team, not to one summary
    // row.
    for (int id : {90001, 90002, kTeamRow}) {
        EXPECT_EQ(value(QStringLiteral("SK_R4"), id, 2, 0, 1).toInt(), 14) << id;
        EXPECT_EQ(value(QStringLiteral("SK_R4"), id, 1, 0, 1).toInt(), 0) << id << " round 1 untouched";
    }
    EXPECT_EQ(value(QStringLiteral("SK_R4"), kTeamRow, 2, 0, 2).toInt(), 7);
    // 90004's net-1 row also carries its team's total, so the total is not limited to net-0 rows.
    EXPECT_EQ(value(QStringLiteral("SK_R4"), 90004, 2, 1).toInt(), 7);
    // The empty handicap was filled with 0 in every round, without a recompute request.
    for (int round : {1, 2}) {
        for (int net : {0, 1, 2}) {
            EXPECT_EQ(value(QStringLiteral("HDCP"), 90004, round, net), QVariant(0)) << round << net;
            // DUMMY = 1 shows that the fill was written as bookkeeping on every round and kind of
            // row.
            EXPECT_EQ(value(QStringLiteral("DUMMY"), 90004, round, net).toInt(), 1);
        }
    }
    EXPECT_TRUE(value(QStringLiteral("HDCP"), kTeamRow, 1, 0).isNull()) << "team rows keep an empty handicap";
}

TEST_F(TeeOrders, SpttFillingEmptyHandicapsLeavesScoresAndPostingsAlone)
{
    // A scored member of team 3 without a playing handicap, with a posting in round 1 and nothing in round 2.
    ASSERT_TRUE(insertMember(db, 12, QStringLiteral("Ann Able"), 5.0));
    ScoreRowSpec s;
    s.plyerid = 12;
    s.name = QStringLiteral("Ann Able");
    s.team = 3;
    // Net rows stored first, so a fill in storage order would reach them before the gross rows.
    for (int round : {1, 2}) {
        for (int net : {1, 2, 0}) {
            s.rnd = round;
            s.net = net;
            ASSERT_TRUE(insertScoreRow(db, s));
        }
    }
    // The handicap is emptied on every row of player 12 so that SPTT has something to fill. DUMMY
    // = 1 marks these writes as bookkeeping.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = NULL, CAPDEX = 5, DUMMY = 1 WHERE PLYERID = 12")));
    std::array<int, 18> holes;
    holes.fill(5);
    // Eighteen holes of 5 give the round-1 gross of 90 that H_TOT is then set to.
    ASSERT_TRUE(setHoles(db, 12, 1, holes));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = 90, DUMMY = 1 WHERE PLYERID = 12 AND RNDNO = 1 "
                                       "AND NET = 0")));
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM HDCP WHERE PLYERID = 12")));
    // Any earlier posting is replaced by one round-1 posting with gross 90 and adjusted 88, so the
    // checks below can see whether the fill rewrote it.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, GRS_SCORE, "
                                       "ADJ_SCORE, CRS_NAME) VALUES (12, ?, ?, 1, -1, 90, 88, 'Test Links')"),
                    {kPf, kPfn}));

    // After the fill, the round-1 gross row and its posting must still hold exactly the values set
    // above.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE SPTT(?, ?, 1)"), {kPf, kPfn}));
    EXPECT_EQ(value(QStringLiteral("H_TOT"), 12, 1, 0).toInt(), 90);
    EXPECT_EQ(value(QStringLiteral("H_1"), 12, 1, 0).toInt(), 5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ADJ_SCORE FROM HDCP WHERE PLYERID = 12 AND RNDNO = 1")).toInt(), 88);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GRS_SCORE FROM HDCP WHERE PLYERID = 12 AND RNDNO = 1")).toInt(), 90);
}

TEST_F(TeeOrders, SpttupMatchOrderPairsTheTeeOrders)
{
    struct Case
    {
        int tord;
        int matchOrder;
    };
    // Tee orders pair up: odd n and n + 1 share match order n, so 2 gives 1, 4 gives 3 and 6 gives
    // 5. The values 0 and 9999 map to themselves.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {6, 5}, {7, 7}, {9999, 9999}};
    for (const Case& c : cases) {
        ASSERT_TRUE(spttup(1, 1, c.tord, 0));
        // The tee order is read from 90002's net-2 row, which shows that mode 0 writes every row
        // of the team.
        EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90002, 1, 2).toInt(), c.tord);
        EXPECT_EQ(value(QStringLiteral("MATCHORD"), kTeamRow, 1, 0, 1).toInt(), c.matchOrder) << c.tord;
    }
}

TEST_F(TeeOrders, SpttupThreeModes)
{
    // Mode 1: the team's place given and kept as its original place, in that round only.
    ASSERT_TRUE(spttup(1, 2, 4, 1));
    // Every row of team 2 in round 1 takes 4 as both its original and its tee order, and takes
    // match order 3.
    for (int id : {90003, 90004, kTeamRow}) {
        EXPECT_EQ(value(QStringLiteral("ORGORDER"), id, 1, 0, 2).toInt(), 4) << id;
        EXPECT_EQ(value(QStringLiteral("TEEORDER"), id, 1, 0, 2).toInt(), 4) << id;
        EXPECT_EQ(value(QStringLiteral("MATCHORD"), id, 1, 0, 2).toInt(), 3) << id;
        EXPECT_EQ(value(QStringLiteral("TEEORDER"), id, 2, 0, 2).toInt(), 9999) << "round 2 untouched";
    }
    // 9999 is the tee order of a row whose place was never set.
    EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90001, 1, 0).toInt(), 9999) << "other team untouched";

    // Mode 0: a move changes the tee order only.
    ASSERT_TRUE(spttup(1, 2, 1, 0));
    EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90003, 1, 1).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("ORGORDER"), 90003, 1, 1).toInt(), 4);
    EXPECT_EQ(value(QStringLiteral("MATCHORD"), 90003, 1, 1).toInt(), 1);

    // Mode 2: every tee order of the tournament goes back to the original place; tm, rd and tord are ignored.
    ASSERT_TRUE(spttup(2, 1, 0, 0));
    EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90001, 2, 0).toInt(), 0);
    ASSERT_TRUE(spttup(0, 0, 0, 2));
    EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90003, 1, 1).toInt(), 4);
    // 90001 never had an original place set, so the reset returns it to 9999.
    EXPECT_EQ(value(QStringLiteral("TEEORDER"), 90001, 2, 0).toInt(), 9999);
    // IS DISTINCT FROM treats two empty values as equal, so a row with both columns empty also
    // counts as matching here.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE TEEORDER IS DISTINCT FROM ORGORDER"))
                  .toInt(),
              0);
}

TEST_F(TeeOrders, SplgupWritesTheRoundsOrderOfTheLeagueTeam)
{
    for (int team : {3, 4}) {
        for (int id : {kTeamRow, 10 + team}) {
            // Each of teams 3 and 4 in league 2 gets a team row, with T0_CP 20, and one player, 13
            // or 14, with T0_CP 1.
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) "
                                               "VALUES (2, ?, 0, ?, ?)"),
                            {id, team, id == kTeamRow ? 20 : 1}));
        }
    }
    // A row of team 3 in league 5 checks that SPLGUP keeps to its league.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM) VALUES (5, 13, 0, 3)")));
    // Round 1 writes 101 into ORD1 and round 24 writes 124 into ORD24, both for team 3 of league
    // 2.
    for (int round : {1, 24})
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE SPLGUP(2, ?, 3, ?)"), {round, 100 + round}));
    // Rounds 25 and 0 must still run without error. The count below, which still finds 101 and
    // 124, shows that neither call wrote into ORD1 or ORD24.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE SPLGUP(2, 25, 3, 7)")));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE SPLGUP(2, 0, 3, 7)")));

    // The two matching rows are team 3's team row and player 13, so the team row and its member
    // both take the order.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE ORD1 = 101 AND ORD24 = 124")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE LEAGUE = 2 AND T0_TM = 4 "
                                       "AND ORD1 IS NULL")).toInt(),
              2);
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT ORD1 FROM LGSCORE WHERE LEAGUE = 5")).isNull()) << "other league";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE ORD2 IS NOT NULL")).toInt(), 0);
}

} // namespace
