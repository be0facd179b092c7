// The quota adjustment of a team row's nines (QUOTA) and its single application by the totals trigger.
#include "TeamScoringFixture.h"

namespace pinvale::test::teams {
namespace {

// Each test gets its own TestDatabase in db, so rows written by one test never reach another.
class Quota : public ::testing::Test
{
protected:
    // The team course goes in before any game or player, and a failed insert stops the test here.
    void SetUp() override
    {
        ASSERT_TRUE(insertTeamCourse(db));
    }

    // Game `game` of two-player teams playing `code` in round 1; team 1 = players 90001, 90002.
    void team(int code, std::optional<int> h1, std::optional<int> h2, Game g = {})
    {
        // Two players per team and the same format code in all six format slots, so whichever slot
        // QUOTA reads for round 1 gives `code`.
        g.playersPerTeam = 2;
        g.formats = {code, code, code, code, code, code};
        ASSERT_TRUE(insertGame(db, g));
        // For a game other than 0, a default-constructed Game is stored as well, so game `g.game`
        // is not the only game in the database.
        if (g.game != 0) {
            Game main;
            ASSERT_TRUE(insertGame(db, main));
        }
        ASSERT_TRUE(insertGameTeamRow(db, g.game, 1));
        ASSERT_TRUE(insertPlayer(db, 90001, {{g.game, 1, 1}}, h1));
        ASSERT_TRUE(insertPlayer(db, 90002, {{g.game, 1, 10}}, h2));
    }

    struct Result
    {
        std::optional<int> x1, x2, x3, hdcp, option;
    };
    // Builds the 15 parameters the placeholders expect: kPf and kPfn, nine game flags, then 1, the
    // two nines and the cap.
    Result quota(int game, std::optional<int> zout, std::optional<int> zin, std::optional<int> cap = std::nullopt)
    {
        QVariantList values{kPf, kPfn};
        // Only the slot at index `game` holds 1; a game outside 0 to 8 leaves all nine flags null.
        for (int k = 0; k <= 8; ++k)
            values << (k == game ? QVariant(1) : nullInt());
        values << 1 << opt(zout) << opt(zin) << opt(cap);
        const QVariantMap r =
            row(db, QStringLiteral("EXECUTE PROCEDURE QUOTA(?,?, ?,?,?,?,?,?,?,?,?, ?,?,?,?)"), values);
        // The option comes from the DBDE column and the handicap from AVG_HDCP.
        return {intOf(r.value("X1")), intOf(r.value("X2")), intOf(r.value("X3")), intOf(r.value("AVG_HDCP")),
                intOf(r.value("DBDE"))};
    }

    TestDatabase db;
};

TEST_F(Quota, TwoBallGrossPointsAsQuotaWithTwoCounters)
{
    // 2508: handicaps 10 and 21 at 100 %, base 36: tenths (31 x 10 / 2) x 2 = 310, quota handicap 31; the front
    // nine less 16, the back less 15; base 72 adds 36 to each nine.
    Game g;
    g.quotaBase = 36;
    team(2508, 10, 21, g);
    // Traced: front -10 - 16 + 36 = 10, back -8 - 15 + 36 = 13, total 23.
    const Result r = quota(0, -10, -8);
    EXPECT_EQ(r.hdcp, 31);
    EXPECT_EQ(r.x1, -10 - 16 + 36);
    EXPECT_EQ(r.x2, -8 - 15 + 36);
    EXPECT_EQ(r.x3, -10 - 16 + 36 - 8 - 15 + 36);
    EXPECT_EQ(r.option, 5);
}

TEST_F(Quota, BaseThirtyOneWithOneCounterAddsSixteenAndFifteen)
{
    // With handicap 0 only the base acts: 31 splits as 16 on the front and 15 on the back, so -5
    // becomes 11, -3 becomes 12, and the total is 23.
    Game g;
    g.quotaBase = 31;
    team(2503, 0, 0, g); // 1 Ball Gross Points/Quota, scheme 1 as quota
    const Result r = quota(0, -5, -3);
    EXPECT_EQ(r.hdcp, 0);
    EXPECT_EQ(r.x1, -5 + 16);
    EXPECT_EQ(r.x2, -3 + 15);
    EXPECT_EQ(r.x3, 11 + 12);
}

TEST_F(Quota, RulesTable)
{
    struct Case
    {
        const char* what;
        int code;
        std::optional<int> h1, h2;
        std::optional<int> pct;
        int roundIt;
        int base;
        std::optional<int> zout, zin, cap;
        Result expected;
    };
    // Outside quota formats the nines come back unchanged, x3 is their sum (-10 + -8 = -18) and
    // the handicap is the cap passed in (7, 3, or none). In quota formats the cap is ignored: 95 %
    // of 31 gives handicap 29, split -15 and -14.
    const Case cases[] = {
        {"points without quota leave nines and handicap", 2108, 10, 21, 100, 0, 36, -10, -8, 7, {-10, -8, -18, 7, 1}},
        {"stroke format", 2004, 10, 21, 100, 0, 36, 80, 82, std::nullopt, {80, 82, 162, std::nullopt, 0}},
        {"no format chosen", 1999, 10, 21, 100, 0, 36, 80, 82, 3, {80, 82, 162, 3, 0}},
        {"quota handicap 0 and base 0", 2512, 0, 0, 100, 0, 0, -4, -6, 9, {-4, -6, -10, 0, 5}},
        {"Team Score Grs Points/Quota counts one ball", 2812, 10, 21, 100, 0, 36, 0, 0, std::nullopt,
         {-8 + 18, -7 + 18, 21, 15, 8}},
        {"rounded: 15.5 becomes 16", 2512, 10, 21, 100, 1, 0, 0, 0, std::nullopt, {-8, -8, -16, 16, 5}},
        {"95 % of 31", 2508, 10, 21, 95, 0, 0, 0, 0, std::nullopt, {-15, -14, -29, 29, 5}},
        {"plus handicaps give 0", 2508, -4, -3, 100, 1, 0, 0, 0, std::nullopt, {0, 0, 0, 0, 5}},
        {"an empty nine stays empty", 2508, 10, 21, 100, 0, 36, std::nullopt, -8, std::nullopt,
         {std::nullopt, 13, std::nullopt, 31, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied before each case, so the previous case's games and players
        // cannot change this case's handicap.
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        Game g;
        g.teamPct = c.pct;
        g.roundTeamHdcp = c.roundIt;
        g.quotaBase = c.base;
        team(c.code, c.h1, c.h2, g);
        const Result r = quota(0, c.zout, c.zin, c.cap);
        EXPECT_EQ(r.x1, c.expected.x1);
        EXPECT_EQ(r.x2, c.expected.x2);
        EXPECT_EQ(r.x3, c.expected.x3);
        EXPECT_EQ(r.hdcp, c.expected.hdcp);
        EXPECT_EQ(r.option, c.expected.option);
    }
}

TEST_F(Quota, ANineHoleRoundTotalsTheNineThatExists)
{
    Game g;
    g.niner = 1;
    g.quotaBase = 31;
    team(2503, 0, 0, g);
    // With a nine-hole round the total is the front nine alone (11). Compare the table row where
    // the front nine is empty: there the total stays empty.
    const Result r = quota(0, -5, std::nullopt);
    EXPECT_EQ(r.x1, 11);
    EXPECT_EQ(r.x2, std::nullopt);
    EXPECT_EQ(r.x3, 11);
}

TEST_F(Quota, TheFirstGameOfTheRowDecidesAndATeamWithoutPlayersHasHandicapZero)
{
    Game g;
    g.game = 2;
    g.quotaBase = 36;
    team(2508, 10, 21, g);
    EXPECT_EQ(quota(2, 0, 0).hdcp, 31);
    // Only the row with PLYERID -99 survives, so the team has no players. Its handicap drops to 0
    // and each nine gets just the base, 0 + 36.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID <> -99")));
    const Result r = quota(2, 0, 0);
    EXPECT_EQ(r.hdcp, 0);
    EXPECT_EQ(r.x1, 36);
    EXPECT_EQ(r.x2, 36);
}

TEST_F(Quota, TheTotalsTriggerAdjustsFreshNinesOnlyOnce)
{
    Game g;
    g.quotaBase = 36;
    team(2508, 10, 21, g);
    // The team's hole points: -1 on every front hole, -2 on every back hole, as team scoring writes them.
    QStringList sets;
    for (int h = 1; h <= 18; ++h)
        sets << QStringLiteral("H_%1 = %2").arg(h).arg(h <= 9 ? -1 : -2);
    // The team row's raw nines are -9 and -18. The trigger turns them into -9 - 16 + 36 = 11 and
    // -18 - 15 + 36 = 3, for a total of 14.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET %1, H_OUT = -9, H_IN = -18, H_TOT = -27, DUMMY = 0 "
                                       "WHERE PLYERID = -99")
                            .arg(sets.join(u','))));
    auto check = [&](const char* when, std::optional<int> out, std::optional<int> in, std::optional<int> tot) {
        SCOPED_TRACE(when);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        EXPECT_EQ(intOf(t.value("H_OUT")), out);
        EXPECT_EQ(intOf(t.value("H_IN")), in);
        EXPECT_EQ(intOf(t.value("H_TOT")), tot);
        EXPECT_EQ(intOf(t.value("RP_OUT")), out) << "quota nines are the scores to par";
        EXPECT_EQ(intOf(t.value("HDCP")), 31);
    };
    check("posted", -9 - 16 + 36, -18 - 15 + 36, 11 + 3);
    // Rewriting the row with DUMMY 0 but the same nines must not adjust them again. A second pass
    // would turn 11 into 31.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 5, DUMMY = 0 WHERE PLYERID = -99")));
    check("written again with DUMMY 0", 11, 3, 14);
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = 4, DUMMY = 1 WHERE PLYERID = -99")));
    check("bookkeeping write", 11, 3, 14);
    QStringList front;
    for (int h = 1; h <= 9; ++h)
        front << QStringLiteral("H_%1 = NULL").arg(h);
    // Clearing the front nine and the total leaves both empty, while the back nine keeps its
    // adjusted 3.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET %1, H_OUT = NULL, H_TOT = NULL, DUMMY = 0 "
                                       "WHERE PLYERID = -99")
                            .arg(front.join(u','))));
    check("front nine cleared", std::nullopt, 3, std::nullopt);
}

} // namespace
} // namespace pinvale::test::teams
