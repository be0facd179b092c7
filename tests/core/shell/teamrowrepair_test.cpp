/*
 * Tests repairMissingTeamRows on a small tournament database built in SetUp: three event rows,
 * score rows for two secondary-event teams over two rounds, and team rows (PLYERID -99) for every
 * team and round except team 3 in round 2. One repair pass must add exactly that row, filled from
 * the team's players, and a second pass must add nothing. Rows are told apart only by the team and
 * position columns passed to the insert helpers, so each helper call names the columns it fills.
 */
#include "core/shell/TeamRowRepair.h"

#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Every event and score row carries this date as PLYFLD, and the added team row must carry it too.
const QDate kDay(2026, 5, 9);

// A two-round tournament whose secondary event 1 is played by team 3 (two players) and secondary event 8 by
// team 4 (one player). Team 3's summary row of round 2 is missing; every other team row exists.
class TeamRowRepair : public ::testing::Test
{
protected:
    // Players go in before any team rows, and team 3 gets a team row only for round 1, so round 2
    // of team 3 is the one gap.
    void SetUp() override
    {
        insertEvent(0);
        insertEvent(1);
        insertEvent(8);
        for (int round = 1; round <= 2; ++round) {
            // Team 3 in slot 1: its first player (position 1) and its second (position 10), gross and net rows.
            for (int net = 0; net <= 1; ++net) {
                insertPlayer(11, round, net, "T1_TM", 3, "T1_CP", 1, 5, 6, 7, "B");
                insertPlayer(12, round, net, "T1_TM", 3, "T1_CP", 10, 5, 6, 7, "B");
                // Team 4's player holds different order, SK_R2 and flight values than team 3's, so
                // a row filled from the wrong team would fail the checks below.
                insertPlayer(13, round, net, "T8_TM", 4, "T8_CP", 1, 8, 9, 0, "A");
            }
            insertTeamRow(round, "T8_TM", 4, "T8_CP");
        }
        // Only round 1: leaving round 2 out is what gives the repair its single row to add.
        insertTeamRow(1, "T1_TM", 3, "T1_CP");
        // A main-event first player without a main-event team row is not examined.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET T0_TM = 9, T0_CP = 1 WHERE PLYERID = 11")));
    }

    // The game number goes into TOURN_NO, and NO_ROUNDS of 2 matches the two rounds looped over in
    // SetUp.
    void insertEvent(int game)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, NO_ROUNDS) VALUES (?, 0, ?, 2)"),
                            {kDay, game}));
    }

    // The team and position column names are put into the SQL with arg, so the same helper fills
    // T1_* or T8_* columns; COURSE_GRP is always 2.
    void insertPlayer(int id, int round, int net, const char* teamColumn, int team, const char* positionColumn,
                      int position, int teeorder, int orgorder, int skR2, const char* flight)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, %1, %2, "
                                           "TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, COURSE_GRP) "
                                           "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2)")
                                .arg(QLatin1String(teamColumn), QLatin1String(positionColumn)),
                            {kDay, id, round, net, team, position, teeorder, orgorder, skR2, QString::fromLatin1(flight)}))
            << db.lastError().toStdString();
    }

    // A team row is PLYERID -99 with NET 0 and the value 20 in the given position column.
    void insertTeamRow(int round, const char* teamColumn, int team, const char* positionColumn)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, %1, %2) "
                                           "VALUES (?, 0, -99, ?, 0, ?, 20)")
                                .arg(QLatin1String(teamColumn), QLatin1String(positionColumn)),
                            {kDay, round, team}))
            << db.lastError().toStdString();
    }

    // Counts team rows of every team and round together, so one extra row shows up as one more.
    int teamRows() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99")).toInt(); }

    test::TestDatabase db;
};

TEST_F(TeamRowRepair, AddsTheMissingTeamRowOnceWithThePlayersOrderAndFlight)
{
    // Two rounds of team 4 plus round 1 of team 3 give 3.
    ASSERT_EQ(teamRows(), 3);
    const TeamRowRepairResult first = repairMissingTeamRows(db.dm());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.inserted, 1);
    EXPECT_EQ(teamRows(), 4);

    QSqlQuery added(db.dm().db());
    ASSERT_TRUE(added.exec(QStringLiteral(
        "SELECT PLYFLD, PLYFLDNO, RNDNO, NET, TEEORDER, ORGORDER, SK_R2, THE_FLIGHT, COURSE_GRP, T1_TM, T1_CP, T0_TM "
        "FROM SCORES WHERE PLYERID = -99 AND T1_TM = 3 AND RNDNO = 2")));
    ASSERT_TRUE(added.next());
    EXPECT_EQ(added.value(0).toDate(), kDay);
    EXPECT_EQ(added.value(1).toInt(), 0);
    EXPECT_EQ(added.value(3).toInt(), 0);
    // 5, 6 and 7 are the TEEORDER, ORGORDER and SK_R2 given to both of team 3's players.
    EXPECT_EQ(added.value(4).toInt(), 5);
    EXPECT_EQ(added.value(5).toInt(), 6);
    EXPECT_EQ(added.value(6).toInt(), 7);
    EXPECT_EQ(added.value(7).toString(), QStringLiteral("B"));
    // The added row has COURSE_GRP 1, while its players hold 2.
    EXPECT_EQ(added.value(8).toInt(), 1);
    EXPECT_EQ(added.value(10).toInt(), 20);
    // Player 11 has T0_TM 9, yet the added row leaves the main-event team column null.
    EXPECT_TRUE(added.value(11).isNull());
    EXPECT_FALSE(added.next());

    // Running again finds no gap, so the repair can be repeated without doubling rows.
    const TeamRowRepairResult second = repairMissingTeamRows(db.dm());
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    EXPECT_EQ(second.inserted, 0);
    EXPECT_EQ(teamRows(), 4);
}

} // namespace
