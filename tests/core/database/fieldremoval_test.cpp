// Leaving the main event (CHOODEL), emptying and removing secondary events (DELSCND) and the clean-up after a
// re-draw (CLR99).
#include "FieldFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Main event of two-player teams: team 1 = member 7 and 90001, team 2 = 90002 and 90003. Game 2 holds member 7
// alone as its team 5 and 90002 + 90003 as its team 6, each with a team row; game 3 has an EVENT row and a
// catalogue. Member 7 has postings in this tournament and in another one.
class Removal : public FieldTest
{
protected:
    // Both main-event teams hold two players: member 7 and 90001 come from single entries, and
    // 90002 and 90003 from one whole-team entry.
    void SetUp() override
    {
        FieldTest::SetUp();
        EventSpec main;
        main.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, main));
        for (int game : {2, 3}) {
            EventSpec e;
            e.game = game;
            ASSERT_TRUE(insertEvent(db, e));
        }
        ASSERT_TRUE(insertMember(db, 7, QStringLiteral("Able, Ann"), 10.0));
        Entry e;
        e.pid = 7;
        e.name = QStringLiteral("Able, Ann");
        addEntry(db, e);
        // The same Entry is reused, so 90001 joins member 7's team at position 10.
        e.pid = 90001;
        e.position = 10;
        e.name = QStringLiteral("Guest, Gus");
        addEntry(db, e);
        Entry t2;
        t2.pid = 90002;
        t2.team = 2;
        t2.wholeTeam = true;
        addEntry(db, t2);
        // In game 2, member 7 captains team 5, and 90002 captains team 6 with 90003 at position
        // 10. Every row of these three players gets CX2 and C2TOT of 70.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T2_TM = CASE WHEN PLYERID = 7 THEN 5 ELSE 6 END, "
                                           "T2_CP = CASE WHEN PLYERID = 90003 THEN 10 ELSE 1 END, CX2 = 70, "
                                           "C2TOT = 70, DUMMY = 1 WHERE PLYERID IN (7, 90002, 90003)")));
        // The team rows of game 2 teams 5 and 6 hold CX2 70 but no C2TOT, which the CLR99 counts
        // rely on.
        for (int team : {5, 6})
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T2_TM, "
                                               "T2_CP, CX2) VALUES (?, ?, -99, 1, 0, ?, 20, 70)"),
                            {kPf, kPfn, team}));
        // Main-event standings are set on every row with a main-event team, team rows included.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CX0 = 72, FX0 = 36, CH_TOT = 1, DUMMY = 1 "
                                           "WHERE T0_TM IS NOT NULL")));
        // One posting falls in this tournament and one in another, so removal can be checked per
        // tournament.
        for (const QDate& date : {kPf, QDate(2024, 5, 1)})
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE, "
                                               "ADJ_SCORE) VALUES (7, ?, ?, 1, -1, 88)"),
                            {date, kPfn}));
        // Removed entries: game 0 team 1 (whole game and round 1 of flight B), individual net R1 member 7,
        // game 2 team 6, game 3 team 1.
        for (const auto& [code, id] : std::initializer_list<std::pair<int, int>>{
                 {0, 1}, {20051, 1}, {931, 7}, {2, 6}, {1252, 6}, {3, 1}})
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) "
                                               "VALUES (?, ?, ?, ?)"),
                            {kPf, kPfn, code, id}));
        for (int code : {0, 2, 3, 1003, 353, 10003, -410, -412, -413, -309})
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO) VALUES (?, ?, ?)"),
                            {kPf, kPfn, code}));
        // A FORMAT row for game 3 makes the removal of that game's format visible.
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO FORMAT (PLYFLD, PLYFLDNO, TOURN_NO, RNDNO) "
                                           "VALUES (?, ?, 3, 1)"),
                        {kPf, kPfn}));
    }

    // Returns a table's TOURN_NO values sorted with duplicates kept, so each row shows up as one
    // list entry.
    QList<int> codes(const QString& table)
    {
        QList<int> out;
        for (const auto& r : rows(db, QStringLiteral("SELECT TOURN_NO FROM %1 ORDER BY TOURN_NO").arg(table)))
            out << r.value("TOURN_NO").toInt();
        return out;
    }

    // Counts the HDCP postings of one tournament date, over all players.
    int hdcpRows(const QDate& date)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE PLYFLD = ?"), {date}).toInt();
    }
};

// CHOODEL with member 7 removes its postings in this tournament, game 2's team 5 (member 7 alone)
// and the REMOVED entry 931 that names member 7.
TEST_F(Removal, ALeavingMemberTakesItsPostingsOfThisTournamentAndItsLoneSecondaryTeam)
{
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CHOODEL(?, ?, 7, 1)"), {kPf, kPfn}));
    EXPECT_EQ(hdcpRows(kPf), 0);
    EXPECT_EQ(hdcpRows(QDate(2024, 5, 1)), 1) << "other tournaments keep their postings";
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T2_TM = 5")), 0) << "game 2's team of member 7 alone";
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T2_TM = 6")), 1);
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{0, 2, 3, 1252, 20051})) << "the individual entry went";
    EXPECT_EQ(count(QStringLiteral("PLYERID = 7")), 3) << "the caller deletes the score rows";
}

TEST_F(Removal, ALeavingTeamTakesItsTeamGameEntriesAndItsPlayersSecondaryTeams)
{
    // With -99 CHOODEL takes a whole team. Team 2's players make up game 2's team 6, so that team
    // row goes while team 5's stays.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CHOODEL(?, ?, -99, 2)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T2_TM = 6")), 0);
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T2_TM = 5")), 1);
    EXPECT_EQ(hdcpRows(kPf), 1) << "member 7 stays";
    // Team 1 holds member 7, so its removal drops game 0's REMOVED entries (0 and 20051), member
    // 7's entry 931 and its postings in this tournament.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CHOODEL(?, ?, -99, 1)"), {kPf, kPfn}));
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{2, 3, 1252})) << "game 0 entries of team 1";
    EXPECT_EQ(hdcpRows(kPf), 0);
}

TEST_F(Removal, EmptyingASecondaryEventKeepsThePlayersInTheMainEvent)
{
    // Flag 0 empties game 2: its columns are cleared on every row, but no player row is deleted.
    const int before = count(QStringLiteral("PLYERID <> -99"));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, 2, 0)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("PLYERID <> -99")), before);
    EXPECT_EQ(count(QStringLiteral("T2_TM IS NOT NULL OR T2_CP IS NOT NULL OR CX2 IS NOT NULL OR C2TOT IS NOT NULL")),
              0);
    EXPECT_EQ(count(QStringLiteral("PLYERID <> -99 AND CX0 = 72")), before) << "main-event columns stay";
    // Only game 2's REMOVED entries, codes 2 and 1252, are gone.
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{0, 3, 931, 20051}));
    EXPECT_EQ(codes(QStringLiteral("EVENT")), (QList<int>{0, 2, 3})) << "the game itself stays";
    EXPECT_EQ(codes(QStringLiteral("RESULTS")).size(), 10);
}

TEST_F(Removal, RemovingAllSecondaryEventsLeavesTheMainEventWhole)
{
    const auto mainRows = rows(db, QStringLiteral("SELECT PLYERID, RNDNO, NET, T0_TM, T0_CP, CX0, HDCP FROM SCORES "
                                                  "WHERE T0_TM IS NOT NULL ORDER BY PLYERID, RNDNO, NET"));
    // Game 9 stands for all secondary events here. Flag 1 also deletes their EVENT, RESULTS and
    // FORMAT rows and every row without a main-event team.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, 9, 1)"), {kPf, kPfn}));
    EXPECT_EQ(codes(QStringLiteral("EVENT")), QList<int>{0});
    EXPECT_EQ(codes(QStringLiteral("RESULTS")), (QList<int>{-410, -309, 0})) << "the main event's rows stay";
    EXPECT_EQ(codes(QStringLiteral("FORMAT")), QList<int>{});
    EXPECT_EQ(count(QStringLiteral("T0_TM IS NULL")), 0) << "no secondary team rows left";
    EXPECT_EQ(rows(db, QStringLiteral("SELECT PLYERID, RNDNO, NET, T0_TM, T0_CP, CX0, HDCP FROM SCORES "
                                      "WHERE T0_TM IS NOT NULL ORDER BY PLYERID, RNDNO, NET")),
              mainRows);
}

TEST_F(Removal, RemovingOneSecondaryEventOrTheMainEvent)
{
    // Removing game 3 drops its EVENT row, its RESULTS codes and its REMOVED entry 3, and leaves
    // game 2 and the main event.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, 3, 1)"), {kPf, kPfn}));
    EXPECT_EQ(codes(QStringLiteral("EVENT")), (QList<int>{0, 2}));
    EXPECT_EQ(codes(QStringLiteral("RESULTS")), (QList<int>{-412, -410, -309, 0, 2}));
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{0, 2, 931, 1252, 20051}));
    // The main event is never removed; emptying it removes the whole field.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, 0, 1)"), {kPf, kPfn}));
    EXPECT_EQ(codes(QStringLiteral("EVENT")), (QList<int>{0, 2}));
    EXPECT_GT(count(QStringLiteral("1 = 1")), 0);
    // Flag 0 on the main event empties the field. Every SCORES row, this tournament's postings and
    // all REMOVED entries go, while postings of the other tournament and the EVENT rows stay.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE DELSCND(?, ?, 0, 0)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(hdcpRows(kPf), 0);
    EXPECT_EQ(hdcpRows(QDate(2024, 5, 1)), 1);
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), QList<int>{});
    EXPECT_EQ(codes(QStringLiteral("EVENT")), (QList<int>{0, 2}));
}

TEST_F(Removal, Clr99ClearsTheRedrawnGamesStandingsAndRemovedEntries)
{
    // A card of 4s on 90002 checks that CLR99 leaves hole scores in place.
    std::array<int, 18> holes;
    holes.fill(4);
    ASSERT_TRUE(setHoles(db, 90002, 1, holes));
    // CLR99 for game 0 clears the main event's standings columns and its REMOVED entries, 0 and
    // 20051.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLR99(?, ?, 0)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("CX0 IS NOT NULL OR FX0 IS NOT NULL OR CH_TOT IS NOT NULL")), 0);
    // CX2 of 70 stays on 11 rows: three rows each for member 7, 90002 and 90003, plus game 2's two
    // team rows.
    EXPECT_EQ(count(QStringLiteral("CX2 = 70")), 11) << "other games untouched";
    EXPECT_EQ(value(QStringLiteral("H_5"), 90002, 1, 0).toInt(), 4) << "scores stay";
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{2, 3, 931, 1252}));
    // For game 2, CLR99 clears CX2 on every row but keeps C2TOT on the 9 player rows, since the
    // team rows never had it. It also drops REMOVED entries 2 and 1252.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLR99(?, ?, 2)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("CX2 IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("C2TOT = 70")), 9) << "the players' own totals stay";
    EXPECT_EQ(codes(QStringLiteral("REMOVED")), (QList<int>{3, 931}));
}

} // namespace
