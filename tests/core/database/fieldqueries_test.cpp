// Counts and small look-ups the players screen, the tournament editor and score entry call by name.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Main event of two-player teams: team 1 (member 5 and non-member 90001), team 2 (90002, 90007); game 3 holds
// team 4 (member 5 alone) with its team row, game 1 is empty.
class FieldQueries : public ::testing::Test
{
protected:
    // Member 5 is also entered in game 3 as team 4's captain, with a hand-inserted team row for
    // that team. 90002's SK_R2 is set to 0 so that it differs from the default 1.
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        EventSpec e;
        e.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, e));
        ASSERT_TRUE(insertMember(db, 5, QStringLiteral("Able, Ann"), 8.0));
        add(5, 1, 1, QStringLiteral("C"));
        add(90001, 1, 10, QStringLiteral("C"));
        add(90002, 2, 1, QStringLiteral("B"));
        add(90007, 2, 10, QStringLiteral("B"));
        ASSERT_TRUE(insertTeamRow(db, 1));
        ASSERT_TRUE(insertTeamRow(db, 2));
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T3_TM = 4, T3_CP = 1, DUMMY = 1 WHERE PLYERID = 5")));
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T3_TM, T3_CP) "
                                           "VALUES (?, ?, -99, 1, 0, 4, 20)"),
                        {kPf, kPfn}));
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET SK_R2 = 0, DUMMY = 1 WHERE PLYERID = 90002")));
    }

    // Inserts one player's rows in the main event under the given team, position and flight, named
    // after the id.
    void add(int id, int team, int position, const QString& flight)
    {
        ScoreRowSpec s;
        s.plyerid = id;
        s.name = QStringLiteral("Player %1").arg(id);
        s.team = team;
        s.position = position;
        s.flight = flight;
        ASSERT_TRUE(insertPerson(db, s));
    }

    // COUNTER answers in column VL: typ selects what is counted and evnt the game.
    QVariant counter(int typ, int evnt)
    {
        return row(db, QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, ?, ?)"), {kPf, kPfn, typ, evnt}).value("VL");
    }

    TestDatabase db;
};

TEST_F(FieldQueries, CounterCountsEntriesTeamNumbersAndNonMemberIds)
{
    struct Case
    {
        int typ;
        int evnt;
        int expected;
    };
    // Main-event entries are counted as teams, so four players in two teams give 2. When typ
    // equals the game, its entries are counted. Typ 9 gives the highest team number and typ 10 the
    // highest non-member PLYERID.
    const Case cases[] = {
        {0, 0, 2},      // two main-event teams (not four players)
        {3, 3, 1},      // game 3 has one entry
        {1, 1, 0},      // game 1 is empty
        {9, 0, 2},      // highest main-event team
        {9, 3, 4},      // highest team of game 3
        {9, 1, 0},      // none
        {10, 0, 90007}, // highest non-member id
        {11, 0, 0},     // unknown request
    };
    for (const Case& c : cases)
        EXPECT_EQ(counter(c.typ, c.evnt).toInt(), c.expected) << c.typ << " " << c.evnt;
}

TEST_F(FieldQueries, CounterOfAnEmptyTournamentGivesTheFirstNonMemberIdNext)
{
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
    // With no rows, typ 10 returns one below kFirstNonMember, so the caller's +1 yields the first
    // non-member id.
    EXPECT_EQ(counter(10, 0).toInt() + 1, kFirstNonMember);
    EXPECT_EQ(counter(0, 0).toInt(), 0);
    EXPECT_EQ(counter(9, 0).toInt(), 0);
}

TEST_F(FieldQueries, WhatFlightAndTeamSkinsComeFromTheMainEventEntry)
{
    struct Case
    {
        int pid;
        QString flight;
        int skr2;
    };
    // A player with no entry gets flight A and SK_R2 1, the same values new entries start with.
    const Case cases[] = {{5, "C", 1}, {90002, "B", 0}, {90099, "A", 1}}; // 90099 is not entered
    for (const Case& c : cases) {
        EXPECT_EQ(row(db, QStringLiteral("EXECUTE PROCEDURE WHATFLGT(?, ?, ?)"), {kPf, kPfn, c.pid})
                      .value("FLGT")
                      .toString(),
                  c.flight)
            << c.pid;
        EXPECT_EQ(row(db, QStringLiteral("EXECUTE PROCEDURE WHATSKR2(?, ?, ?)"), {kPf, kPfn, c.pid})
                      .value("SK_R2")
                      .toInt(),
                  c.skr2)
            << c.pid;
    }
}

TEST_F(FieldQueries, FindPlayerGivesThePlayerOfATeamInAGame)
{
    // FINDPLYR returns the PID of a team's player in a game, and null when that game or team has
    // no rows.
    auto find = [&](int game, int team) {
        return row(db, QStringLiteral("EXECUTE PROCEDURE FINDPLYR(?, ?, ?, ?)"), {kPf, kPfn, game, team})
            .value("PID");
    };
    EXPECT_EQ(find(3, 4).toInt(), 5);
    EXPECT_EQ(find(0, 2).toInt(), 90002) << "the captain of a larger team";
    EXPECT_TRUE(find(3, 1).isNull()) << "no such team in the game";
    EXPECT_TRUE(find(9, 1).isNull()) << "no such game";
}

TEST_F(FieldQueries, UpdcallCompletesAndWritesNothing)
{
    // UPDCALL must leave SCORES unchanged; both reads use the same order so the lists compare
    // directly.
    const auto before = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET"));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE UPDCALL(?, ?, 1, 0)"), {kPf, kPfn}));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET")), before);
}

} // namespace
