// Cards scored again after an entry's playing handicap changed: the teams and games built on them end as a post of
// every card would leave them.
#include "core/database/CardRescore.h"
#include "tests/core/database/ScrambleField.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::test;
using namespace pinvale::test::scramble;

namespace {

constexpr int kSmith = 1;

// Every score row of the tournament as the results read it, in a fixed order.
QList<QVariantMap> scoredRows(TestDatabase& db)
{
    return rows(db, QStringLiteral("SELECT PLYERID, RNDNO, NET, T0_TM, T1_TM, HDCP, H_TOT, H_OUT, H_IN, RP_TOT, "
                                   "C0TOT, CX0, CX1, COURSE_GRP FROM SCORES ORDER BY T1_TM NULLS FIRST, T0_TM, "
                                   "PLYERID, RNDNO, NET"));
}

QVariant teamHandicap(TestDatabase& db)
{
    return db.scalar(QStringLiteral("SELECT HDCP FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1"));
}

// "All" in score entry: every card of the round posted again.
bool repostAll(TestDatabase& db)
{
    for (int id = 1; id <= kPlayers; ++id)
        if (!run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, "
                                    "(SELECT H_9 FROM SCORES WHERE PLYERID = ? AND RNDNO = 1 AND NET = 0), 0)"),
                 {kPf, kPfn, id, id}))
            return false;
    return true;
}

// The changes the players screen makes to a posted entry's handicap, each written as it writes it.
TEST(CardRescore, TeamsAndGamesOfAChangedEntryEndAsARepostOfEveryCardLeavesThem)
{
    struct Case
    {
        const char* what;
        QStringList changes;
        QVariantList values;
    };
    const Case cases[] = {
        {"course group from the middle to the back tees",
         {"UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 WHERE PLYERID = ? AND RNDNO = 1 AND NET = 1"},
         {kBackGroup, kSmith}},
        {"a new index", {"UPDATE SCORES SET CAPDEX = ? WHERE PLYERID = ? AND RNDNO = 1 AND NET = 1"}, {20.4, kSmith}},
        {"a woman, under the women's allowance of 70 %",
         {"UPDATE EVENT SET HDCP_PCT_W = 6",
          "UPDATE SCORES SET FEMALE = 1 WHERE PLYERID = ? AND RNDNO = 1 AND NET = 1"},
         {kSmith}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        ASSERT_TRUE(buildScrambleField(db));
        const QVariant before = teamHandicap(db);
        for (const QString& change : c.changes)
            ASSERT_TRUE(run(db, change, change.count(u'?') ? c.values : QVariantList{}));
        QString error;
        const auto reposted = rescorePostedCards(db.dm(), {kPf, kPfn}, {kSmith}, 1, &error);
        ASSERT_TRUE(reposted) << error.toStdString();
        EXPECT_EQ(*reposted, 1);
        const QList<QVariantMap> rescored = scoredRows(db);
        EXPECT_NE(teamHandicap(db), before) << "the team's handicap follows";
        ASSERT_TRUE(repostAll(db));
        EXPECT_EQ(rescored, scoredRows(db));
    }
}

// Score entry's totals-only post of a team's card: the team's clear carrying the totals, the total + 1 first so
// that storing it is a change the triggers take up.
bool postTeamTotals(TestDatabase& db, int team, int total)
{
    for (const int stored : {total + 1, total})
        if (!run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, 1, ?, 0, NULL, NULL, ?, NULL, -1)"),
                 {kPf, kPfn, TEAM_PLYERID, team, stored}))
            return false;
    return true;
}

// A team whose card was posted as a total only (no hole scores anywhere) has nothing POSTPROC could score, yet its
// handicap and net stand on its players' handicaps: a change of one of them reaches it, its total kept, as a
// re-post of the totals leaves it.
TEST(CardRescore, ATeamPostedAsATotalOnlyTakesTheNewHandicapAndKeepsItsTotal)
{
    TestDatabase db;
    ASSERT_TRUE(buildScrambleField(db));
    ASSERT_TRUE(postTeamTotals(db, 1, 70));
    ASSERT_EQ(teamHandicap(db).toInt(), 15) << "(12 + 14 + 16 + 18) / 4 on the middle tees";
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 0 WHERE PLYERID = ? AND RNDNO = 1 "
                                       "AND NET = 1"),
                    {kBackGroup, kSmith}));
    QString error;
    const auto reposted = rescorePostedCards(db.dm(), {kPf, kPfn}, {kSmith}, 1, &error);
    ASSERT_TRUE(reposted) << error.toStdString();
    EXPECT_EQ(*reposted, 1) << "the team's totals";
    EXPECT_EQ(teamHandicap(db).toInt(), 16) << "Smith's 16 on the back tees: (16 + 48) / 4";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT H_TOT FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1"))
                  .toInt(),
              70);
    const QList<QVariantMap> rescored = scoredRows(db);
    ASSERT_TRUE(postTeamTotals(db, 1, 70));
    EXPECT_EQ(rescored, scoredRows(db)) << "as a re-post of the totals leaves them";
}

// Only the listed entries' cards are posted again, each round from the one asked for; a round without hole scores
// has no card to score.
TEST(CardRescore, PostsTheCardsOfTheListedEntriesFromTheRoundAsked)
{
    TestDatabase db;
    ASSERT_TRUE(buildScrambleField(db));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_1 = NULL, H_2 = NULL, H_3 = NULL, H_4 = NULL, H_5 = NULL, "
                                       "H_6 = NULL, H_7 = NULL, H_8 = NULL, H_9 = NULL, H_10 = NULL, H_11 = NULL, "
                                       "H_12 = NULL, H_13 = NULL, H_14 = NULL, H_15 = NULL, H_16 = NULL, H_17 = NULL, "
                                       "H_18 = NULL, DUMMY = 1 WHERE PLYERID = 8 AND NET = 0")));
    struct Case
    {
        const char* what;
        std::vector<int> players;
        int fromRound;
        int posted;
    };
    const Case cases[] = {
        {"one entry", {kSmith}, 1, 1},
        {"an entry twice counts once", {kSmith, kSmith, 2}, 1, 2},
        {"no card from round 2 on", {kSmith, 2}, 2, 0},
        {"an entry without hole scores", {8}, 1, 0},
        {"nobody", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const auto reposted = rescorePostedCards(db.dm(), {kPf, kPfn}, c.players, c.fromRound, &error);
        ASSERT_TRUE(reposted) << error.toStdString();
        EXPECT_EQ(*reposted, c.posted);
    }
}

} // namespace
