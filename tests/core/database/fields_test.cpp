// Creating entries (IPROC), the insert triggers that settle a new row (INSERT1, BEFOREIN1) and the removal of a
// member's history (DELPLAY).
#include "FieldFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// An event of three rounds and two-player teams, with no entries yet.
class Iproc : public FieldTest
{
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        EventSpec e;
        e.rounds = 3;
        e.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, e));
    }
};

// A blank whole team takes ids 90001 and 90002, and the call returns 90003, the next free id.
TEST_F(Iproc, AWholeBlankTeamGetsItsTeamRowsAndThreeRowsPerPlayerAndRound)
{
    Entry e;
    e.wholeTeam = true;
    EXPECT_EQ(addEntry(db, e), 90003);
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND RNDNO = ? AND T0_TM = 1 AND T0_CP = 20 AND NET = 0"),
                        {round}),
                  1);
        EXPECT_EQ(count(QStringLiteral("PLYERID = 90001 AND RNDNO = ? AND T0_CP = 1"), {round}), 3);
        EXPECT_EQ(count(QStringLiteral("PLYERID = 90002 AND RNDNO = ? AND T0_CP = 10"), {round}), 3);
    }
    // 3 team rows (one per round) plus 2 players × 3 rounds × 3 row kinds = 18 player rows.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 3 + 18);
    // Blank entries: no name, no handicap; every row has no place in the pairings yet.
    EXPECT_EQ(count(QStringLiteral("ZNAME IS NOT NULL OR HDCP IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("TEEORDER = 9999 AND ORGORDER = 9999 AND THE_FLIGHT = 'A' AND SK_R2 = 1")), 21);
}

// The first team's returned 90003 becomes the second team's first id. Team 2 is then 90003 and
// 90004, the call returns 90005, and 18 = 2 players × 3 rounds × 3 rows.
TEST_F(Iproc, TwoBlankTeamsTakeConsecutiveIds)
{
    Entry e;
    e.wholeTeam = true;
    e.pid = addEntry(db, e);
    e.team = 2;
    EXPECT_EQ(addEntry(db, e), 90005);
    EXPECT_EQ(count(QStringLiteral("PLYERID IN (90003, 90004) AND T0_TM = 2")), 18);
}

// A single guest takes 90001 and the call returns 90002. Repeating the identical entry must find
// the existing rows and still return 90002.
TEST_F(Iproc, AddingTheSameEntryTwiceCreatesNothingTwice)
{
    Entry e;
    e.name = QStringLiteral("Guest, Gail");
    e.hdcp = 12;
    ASSERT_EQ(addEntry(db, e), 90002);
    const auto before = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET"));
    EXPECT_EQ(addEntry(db, e), 90002);
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET")), before);
    // A lost row of the entry is made good without doubling the others.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = 90001 AND RNDNO = 2 AND NET = 2")));
    addEntry(db, e);
    // 9 = 3 rounds × 3 row kinds once the deleted round 2 net-2 row is restored; the team rows
    // stay at one per round.
    EXPECT_EQ(count(QStringLiteral("PLYERID = 90001")), 9);
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99")), 3);
}

// A player at position 10 on its own creates no team rows. Adding position 1 of team 4 then
// creates one team row per round.
TEST_F(Iproc, ACaptainAddedAfterTheTeammatesBringsTheTeamRows)
{
    Entry mate;
    mate.pid = 90005;
    mate.name = QStringLiteral("Second, Sam");
    mate.team = 4;
    mate.position = 10;
    addEntry(db, mate);
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99")), 0);
    Entry captain;
    captain.pid = 90006;
    captain.name = QStringLiteral("First, Flo");
    captain.team = 4;
    addEntry(db, captain);
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T0_TM = 4 AND T0_CP = 20")), 3);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90006), QList<QVariant>{1});
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90005), QList<QVariant>{10});
    // A second captain of that team adds players' rows, never a second set of team rows.
    captain.pid = 90007;
    addEntry(db, captain);
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99")), 3);
}

// The mate is added after the captain's rows got tee order 5 and original order 6, and it must
// copy both.
TEST_F(Iproc, NewPlayersTakeTheCaptainsTeeOrder)
{
    Entry captain;
    captain.name = QStringLiteral("First, Flo");
    captain.team = 3;
    addEntry(db, captain);
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = 5, ORGORDER = 6, DUMMY = 1 WHERE T0_TM = 3")));
    Entry mate;
    mate.pid = 90002;
    mate.team = 3;
    mate.position = 10;
    addEntry(db, mate);
    EXPECT_EQ(values(QStringLiteral("TEEORDER"), 90002), QList<QVariant>{5});
    EXPECT_EQ(values(QStringLiteral("ORGORDER"), 90002), QList<QVariant>{6});
}

class Positions : public Iproc
{
protected:
    // Adds a blank player of a team at the given position; the stored T0_CP may end up different,
    // as the tests show.
    void add(int pid, int team, int position)
    {
        Entry e;
        e.pid = pid;
        e.team = team;
        e.position = position;
        addEntry(db, e);
    }
};

TEST_F(Positions, ANewPlayerFillsTheFirstGapOfItsTeam)
{
    add(90001, 1, 1);
    add(90002, 1, 11);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90002), QList<QVariant>{10}) << "no 10 yet: 11 becomes 10";
    add(90003, 1, 12);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90003), QList<QVariant>{12}) << "10 held: a contiguous run keeps 12";
    add(90004, 1, 13);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90004), QList<QVariant>{11}) << "the gap at 11 is filled";
}

// When 10 is held, 12 and then 11 are kept as given, so a two-player team's blanks can sit at 12
// and 11.
TEST_F(Positions, BlanksClosingATeamOfTwoInAFoursomeTakePositions12And11)
{
    add(90001, 1, 1);
    add(90002, 1, 10);
    add(90003, 1, 12);
    add(90004, 1, 11);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90003), QList<QVariant>{12});
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90004), QList<QVariant>{11});
}

// Position 2 from the old numbering is raised to 10.
TEST_F(Positions, OldStylePositionsAreRaisedAndTeamRowsKeep20)
{
    add(90001, 1, 1);
    add(90002, 1, 2);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90002), QList<QVariant>{10});
    // A team row inserted with a player's position next to players keeps its own 20.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T0_TM, T0_CP) "
                                       "VALUES (?, ?, -99, 1, 0, 2, 20)"),
                    {kPf, kPfn}));
    add(90003, 2, 10);
    EXPECT_EQ(value(QStringLiteral("T0_CP"), kTeamRow, 1, 0, 2).toInt(), 20);
    EXPECT_EQ(values(QStringLiteral("T0_CP"), 90003), QList<QVariant>{10});
}

// Handicaps and posting slots of new rows.
class Insert1 : public FieldTest
{
protected:
    // Members 7 (index 10) and 8 (index 20) exist before any event is inserted.
    void SetUp() override
    {
        FieldTest::SetUp();
        ASSERT_TRUE(insertMember(db, 7, QStringLiteral("Able, Ann"), 10.0));
        ASSERT_TRUE(insertMember(db, 8, QStringLiteral("Baker, Bea"), 20.0, true));
    }

    void event(const EventSpec& e) { ASSERT_TRUE(insertEvent(db, e)); }

    // Counts a player's HDCP rows in one league; the tests treat league -1 as the club's own list.
    QVariant slotCount(int plyerid, int league)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE PLYERID = ? AND LEAGUE = ?"),
                         {plyerid, league});
    }

    // Inserts one score row for a round directly, without IPROC, named after the id.
    void grossRow(int plyerid, int round = 1)
    {
        ScoreRowSpec s;
        s.plyerid = plyerid;
        s.rnd = round;
        s.name = QStringLiteral("Member %1").arg(plyerid);
        ASSERT_TRUE(insertScoreRow(db, s));
    }
};

// Member 7's index 10 gives handicap 10 on the gross and net rows and half of it, 5, on the
// half-net row. Member 8 is entered as female and plays off 80 %: 20 × 0.8 = 16, with half of
// that, 8.
TEST_F(Insert1, AMembersRowsTakeThePlayingHandicapAndTheHalfNetRowHalfOfIt)
{
    EventSpec e;
    e.hdcpPctW = 4; // women play off 80 %
    event(e);
    Entry ann;
    ann.pid = 7;
    ann.name = QStringLiteral("Able, Ann");
    addEntry(db, ann);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 7, 1, 0).toInt(), 10);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 7, 1, 1).toInt(), 10);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 7, 1, 2).toInt(), 5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("CAPDEX"), 7, 1, 1).toDouble(), 10.0);

    Entry bea;
    bea.pid = 8;
    bea.team = 2;
    bea.name = QStringLiteral("Baker, Bea");
    bea.female = true;
    addEntry(db, bea);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 8, 1, 0).toInt(), 16);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 8, 1, 2).toInt(), 8);
}

TEST_F(Insert1, NonMembersWithAnIndexGetAHandicapAndAZeroIndexWithoutHandicapIsEmpty)
{
    event({});
    Entry guest;
    guest.name = QStringLiteral("Guest, Gus");
    // An index of 18 outranks the typed handicap 3, and the half-net row gets 9.
    guest.index = 18.0;
    guest.hdcp = 3;
    addEntry(db, guest);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 90001, 1, 0).toInt(), 18);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 90001, 1, 2).toInt(), 9);

    Entry plain;
    plain.pid = 90002;
    plain.team = 2;
    plain.name = QStringLiteral("Plain, Pat");
    // Index 0 together with handicap 0 counts as none, so HDCP and CAPDEX stay null.
    plain.index = 0.0;
    plain.hdcp = 0;
    addEntry(db, plain);
    EXPECT_EQ(count(QStringLiteral("PLYERID = 90002 AND (HDCP IS NOT NULL OR CAPDEX IS NOT NULL)")), 0);

    Entry typed;
    typed.pid = 90003;
    typed.team = 3;
    typed.name = QStringLiteral("Typed, Ty");
    // With no index the typed -3 is used as is; half of it, -1.5, is stored as -1.
    typed.hdcp = -3;
    addEntry(db, typed);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 90003, 1, 0).toInt(), -3);
    EXPECT_EQ(value(QStringLiteral("HDCP"), 90003, 1, 2).toInt(), -1);
}

// League 3 with round 2 as a Team Score round. A member's round 1 gross row opens one slot in
// league 3 and one in -1; round 2 opens none.
TEST_F(Insert1, AMembersGrossRowGetsEmptyPostingRowsUnlessTheRoundIsATeamScoreRound)
{
    EventSpec e;
    e.rounds = 2;
    e.league = 3;
    e.formats = {1000, 2009, 0, 0, 0, 0}; // round 2: Team Score
    event(e);
    grossRow(7, 1);
    EXPECT_EQ(slotCount(7, 3).toInt(), 1);
    EXPECT_EQ(slotCount(7, -1).toInt(), 1) << "a league round is kept in the club's list too";
    grossRow(7, 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE RNDNO = 2")).toInt(), 0);
    grossRow(90001, 1);
    EXPECT_EQ(slotCount(90001, -1).toInt(), 0) << "non-members are never posted";
    // The round's later rows start the round's postings afresh: an entry made by IPROC has none until scored.
    ScoreRowSpec net;
    net.plyerid = 7;
    net.net = 1;
    // Inserting the net row clears the round's slots again, so member 7 has none left in round 1.
    ASSERT_TRUE(insertScoreRow(db, net));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE PLYERID = 7 AND RNDNO = 1")).toInt(), 0);
}

// The event uses two courses. Team 1's groups are set by position to 2, 1, 2 before team 2 is
// entered.
TEST_F(Insert1, CourseGroupsFollowThePreviousTeamAndAreTheSameOnEveryRowOfAPerson)
{
    EventSpec e;
    e.rounds = 2;
    e.playersPerTeam = 3;
    e.multCourse = 2;
    e.courses[0] = {1, 1, 0, 0};
    e.courses[1] = {1, 1, 0, 0};
    event(e);
    Entry team1;
    team1.wholeTeam = true;
    // Team 1's three players take 90001..90003, and the returned 90004 becomes team 2's first id.
    ASSERT_EQ(addEntry(db, team1), 90004);
    // Team 1 plays: captain group 2, second player group 1, third group 2.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 1 WHERE PLYERID IN (90001, 90003)")));

    Entry team2 = team1;
    team2.pid = 90004;
    team2.team = 2;
    // Team 2's groups shift by one from team 1. Its first player keeps the default 1, its second
    // copies team 1's first (2), and its third copies team 1's second (1).
    addEntry(db, team2);
    EXPECT_EQ(values(QStringLiteral("COURSE_GRP"), 90004), QList<QVariant>{1}) << "the first player stays";
    EXPECT_EQ(values(QStringLiteral("COURSE_GRP"), 90005), QList<QVariant>{2}) << "like team 1's first player";
    EXPECT_EQ(values(QStringLiteral("COURSE_GRP"), 90006), QList<QVariant>{1}) << "like team 1's second player";
}

// Deleting member 7's PLAYERS row must remove its HDCP postings and LGSCORE rows, while its SCORES
// row remains.
TEST(Delplay, ADeletedMemberTakesItsHistoryAndLeagueRowsButNotItsScores)
{
    TestDatabase db;
    ASSERT_TRUE(insertMember(db, 7, QStringLiteral("Able, Ann"), 10.0));
    ASSERT_TRUE(insertMember(db, 8, QStringLiteral("Baker, Bea"), 12.0));
    for (int id : {7, 8}) {
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, ADJ_SCORE) "
                                           "VALUES (?, ?, ?, 1, -1, 90)"),
                        {id, kPf, kPfn}));
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) "
                                           "VALUES (2, ?, 0, 1, 1)"),
                        {id}));
        ScoreRowSpec s;
        s.plyerid = id;
        s.dummy = 1;
        ASSERT_TRUE(insertScoreRow(db, s));
    }
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) "
                                       "VALUES (2, -99, 0, 1, 20)")));
    // Member 8's rows and the league team row (PLYERID -99) account for the remaining counts of 1
    // and 2.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM PLAYERS WHERE ID = 7")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE PLYERID = 7")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE WHERE PLYERID = 7")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 7")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LGSCORE")).toInt(), 2) << "Bea and the team row stay";
}

} // namespace
