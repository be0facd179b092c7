// The cut: teams above the cut score are marked in the later rounds, and undoing it gives every row back.
#include "ScoringFixture.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Three rounds, three two-player teams of non-members. After round 1 team 1 stands at 150, team 2 at 151,
// team 3 has no standing; team 1 has also played round 2 (cumulative 222).
class Cut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        EventSpec e;
        e.rounds = 3;
        e.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, e));
        int id = 90001;
        for (int team = 1; team <= 3; ++team) {
            for (int position : {1, 10}) {
                ScoreRowSpec s;
                s.plyerid = id++;
                s.name = QStringLiteral("Player %1").arg(s.plyerid);
                s.team = team;
                s.position = position;
                s.dummy = 1;
                ASSERT_TRUE(insertPerson(db, s, 3));
            }
            ASSERT_TRUE(insertTeamRow(db, team, 3));
        }
        standing(1, 1, 150, -6, 150, -6);
        standing(2, 1, 151, -5, 151, -5);
        standing(1, 2, 72, 0, 222, -6);
    }

    // A team's score of a round and its standing, as the totals triggers leave them: the team row's round total,
    // cumulative total and standing, the standing copied to the team's players.
    void standing(int team, int round, int total, int toPar, int cumulative, int cumulativeToPar)
    {
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = ?, RP_TOT = ?, C0TOT = ?, RP0TOT = ?, CX0 = ?, "
                                           "RPX0 = ?, DUMMY = 1 WHERE PLYERID = -99 AND T0_TM = ? AND RNDNO = ?"),
                        {total, toPar, cumulative, cumulativeToPar, cumulative, cumulativeToPar, team, round}));
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CX0 = ?, RPX0 = ?, DUMMY = 1 WHERE T0_TM = ? "
                                           "AND RNDNO = ? AND PLYERID <> -99"),
                        {cumulative, cumulativeToPar, team, round}));
    }

    bool cut(int round, int total, int dodo)
    {
        return run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, ?, ?, ?)"), {kPf, kPfn, round, total, dodo});
    }

    // Every row of the tournament with everything the cut may touch (DUMMY aside: it only says how a row was
    // last written).
    QList<QVariantMap> snapshot()
    {
        return rows(db, QStringLiteral("SELECT PLYERID, RNDNO, NET, T0_TM, C0TOT, RP0TOT, CX0, RPX0, FX0, BX0, "
                                       "CH_TOT, H_TOT FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "ORDER BY PLYERID, RNDNO, NET"),
                    {kPf, kPfn});
    }

    int count(const QString& where)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE ") + where).toInt();
    }

    TestDatabase db;
};

TEST_F(Cut, TeamsAboveTheCutScoreOrWithoutStandingAreMarkedInTheLaterRounds)
{
    ASSERT_TRUE(cut(1, 150, 1));
    // Team 1 (150) makes the cut: nothing of it changes.
    EXPECT_EQ(count(QStringLiteral("T0_TM = 1 AND CH_TOT IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("T0_TM = 1 AND RNDNO = 2 AND CX0 = 222")), 7);
    // Team 2 (151) and team 3 (no standing) miss it: 7 rows per round (2 players x 3 kinds + the team row).
    for (int team : {2, 3}) {
        EXPECT_EQ(count(QStringLiteral("T0_TM = %1 AND RNDNO = 1 AND CH_TOT = 1").arg(team)), 7) << team;
        EXPECT_EQ(count(QStringLiteral("T0_TM = %1 AND RNDNO > 1 AND CH_TOT = 1 AND CX0 = 9998 AND RPX0 = 9998")
                            .arg(team)),
                  14)
            << team << ": both standings, stroke and par-relative, carry the mark";
    }
    EXPECT_EQ(count(QStringLiteral("T0_TM = 2 AND RNDNO = 1 AND CX0 = 151")), 7) << "the cut round keeps its standing";
    EXPECT_EQ(count(QStringLiteral("T0_TM = 3 AND RNDNO = 1 AND CX0 IS NULL")), 7);
}

TEST_F(Cut, UndoAfterMakeRestoresEveryRow)
{
    const auto before = snapshot();
    ASSERT_TRUE(cut(1, 150, 1));
    ASSERT_NE(snapshot(), before);
    ASSERT_TRUE(cut(1, 1, 0));
    const auto after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "row " << i << " plyerid " << before[i].value("PLYERID").toInt()
                                       << " round " << before[i].value("RNDNO").toInt();
}

TEST_F(Cut, AnEveryoneMakesItCutMarksNothingAndOtherModesDoNothing)
{
    standing(3, 1, 140, -10, 140, -10);
    const auto before = snapshot();
    ASSERT_TRUE(cut(1, 200, 1));
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(cut(1, 100, 2));
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(cut(1, 100, 0)); // undo without a cut made
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Cut, ACutAfterTheLastRoundMarksOnlyTheCutRound)
{
    ASSERT_TRUE(cut(3, 150, 1));
    EXPECT_EQ(count(QStringLiteral("CX0 = 9998")), 0);
    EXPECT_EQ(count(QStringLiteral("RNDNO = 3 AND CH_TOT = 1")), 21);
    ASSERT_TRUE(cut(3, 1, 0));
    EXPECT_EQ(count(QStringLiteral("CH_TOT IS NOT NULL")), 0);
}

} // namespace

namespace {

// The cut over a field scored through the whole posting chain: IPROC entries, cards posted by POSTPROC, nets,
// totals, carries and standings computed by the triggers. Four single players over three rounds; players 1 and
// 2 have played round 2 as well.
class CutOnPostedScores : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertCourse(db));
        EventSpec e;
        e.rounds = 3;
        ASSERT_TRUE(insertEvent(db, e));
        for (int i = 1; i <= 4; ++i) {
            Entry entry;
            entry.pid = 90000 + i;
            entry.team = i;
            entry.name = QStringLiteral("Player %1").arg(i);
            entry.hdcp = 2 * i;
            ASSERT_EQ(addEntry(db, entry), 90001 + i);
            post(90000 + i, 1, 3 + i); // round 1: 72 + 18 (i - 1)... see totals below
        }
        post(90001, 2, 4);
        post(90002, 2, 5);
    }

    // Every hole `score`, except hole 1 one stroke less.
    void post(int pid, int round, int score)
    {
        std::array<int, 18> holes;
        holes.fill(score);
        holes[0] = score - 1;
        ASSERT_TRUE(setHoles(db, pid, round, holes));
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"),
                        {kPf, kPfn, pid, round, score}));
    }

    QList<QVariantMap> everything()
    {
        QList<QVariantMap> all = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, T0_TM, RNDNO, NET"));
        for (QVariantMap& r : all) { // bookkeeping, not results: the write flag and the room a new row keeps
            r.remove(QStringLiteral("DUMMY"));
            r.remove(QStringLiteral("ROOM_FILLER"));
        }
        return all;
    }

    int count(const QString& where)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE ") + where).toInt();
    }

    TestDatabase db;
};

TEST_F(CutOnPostedScores, MakeAndUndoRestoreEveryRowOfTheTournament)
{
    // Round 1 gross totals: 71, 89, 107, 125.
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT CX0 FROM SCORES WHERE PLYERID = -99 AND T0_TM = 2 AND RNDNO = 1"))
                  .toInt(),
              89);
    const auto before = everything();
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 89, 1)"), {kPf, kPfn}));
    EXPECT_EQ(count(QStringLiteral("RNDNO > 1 AND CX0 = 9998")), 2 * 2 * 4) << "teams 3 and 4, rounds 2 and 3";
    EXPECT_EQ(count(QStringLiteral("RNDNO > 1 AND CX0 = 9998 AND T0_TM < 3")), 0);
    EXPECT_EQ(count(QStringLiteral("CH_TOT = 1")), 2 * 3 * 4);
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 1, 0)"), {kPf, kPfn}));
    const auto after = everything();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "row " << i;
}

TEST_F(CutOnPostedScores, AMarkedTeamKeepsTheMarkWhenItsCutRoundIsPostedAgain)
{
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 89, 1)"), {kPf, kPfn}));
    post(90003, 1, 6);
    EXPECT_EQ(count(QStringLiteral("T0_TM = 3 AND RNDNO > 1 AND CX0 = 9998")), 8);
    EXPECT_EQ(count(QStringLiteral("T0_TM = 3 AND RNDNO > 1 AND PLYERID = -99 AND CX0 = 9998")), 2);
}

} // namespace
