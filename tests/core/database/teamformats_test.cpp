// Team format scoring: format-code helpers, the per-hole formats of Custom rounds, points, combinations and the
// team value of a hole.
#include "TeamScoringFixture.h"

#include "core/database/ObjectInstaller.h"

using namespace pinvale::test;
using namespace pinvale::test::teams;

namespace {

class TeamFormatProcs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Until every object is listed, a test installs the ones it needs from their sources.
        for (const char* source : {"functions/FORMAT_PLAYERS.sql", "functions/FORMAT_OPTION.sql",
                                   "functions/FORMAT_INDEX.sql", "functions/TEAM_SCORE_KIND.sql",
                                   "functions/NINE_FLAG.sql", "procedures/CUSTTMGME.sql"})
            ASSERT_TRUE(installSource(db, QString::fromLatin1(source)));
    }

    std::optional<int> custTmGme(int game, int round)
    {
        return intOf(row(db, QStringLiteral("EXECUTE PROCEDURE CUSTTMGME(?, ?, ?, ?)"), {kPf, kPfn, game, round})
                         .value(QStringLiteral("TMGME")));
    }

    TestDatabase db;
};

TEST_F(TeamFormatProcs, TeamScoreKindFollowsTheListsOfEachTeamSize)
{
    struct Case
    {
        int code;
        int kind;
    };
    const Case cases[] = {
        {2009, 1}, {3015, 1}, {4022, 1}, {5026, 1}, // Team Score Gross
        {2010, 2}, {3016, 2}, {4023, 2}, {5027, 2}, // Team Score Net
        {2011, 3}, {2111, 3}, {3417, 3}, {4324, 3}, {5228, 3},
        {2012, 4}, {2512, 4}, {3818, 4}, {4125, 4}, {5629, 4},
        {2109, 0}, {2510, 0}, // a points option on a plain team score code is no list entry
        {2611, 0},            // Net Points has no quota variant
        {1000, 0}, {1003, 0}, {2008, 0}, {2013, 0}, {3014, 0}, {3019, 0}, {4021, 0}, {4026, 0}, {5025, 0}, {5030, 0},
        {1999, 0}, {0, 0},    {999, 0},  {6009, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEAM_SCORE_KIND(?) FROM RDB$DATABASE"), {c.code}).toInt(), c.kind);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEAM_SCORE_KIND(?) FROM RDB$DATABASE"), {nullInt()}).toInt(), 0);
}

TEST_F(TeamFormatProcs, FormatCodesDecodeIntoPlayersOptionAndIndex)
{
    const QVariantMap r = row(db, QStringLiteral("SELECT FORMAT_PLAYERS(2708) P, FORMAT_OPTION(2708) O, "
                                                 "FORMAT_INDEX(2708) I, FORMAT_PLAYERS(999) NP, "
                                                 "FORMAT_OPTION(1999) NO9 FROM RDB$DATABASE"));
    EXPECT_EQ(r.value("P").toInt(), 2);
    EXPECT_EQ(r.value("O").toInt(), 7);
    EXPECT_EQ(r.value("I").toInt(), 8);
    EXPECT_TRUE(r.value("NP").isNull());
    EXPECT_EQ(r.value("NO9").toInt(), 9);
}

TEST_F(TeamFormatProcs, CustTmGmeLooksForTeamScoreCodesOnThePlayedHoles)
{
    struct Case
    {
        const char* what;
        int niner;
        int frontOrBack;
        int hole;
        int code;
        int expected;
    };
    const Case cases[] = {
        {"18 holes, Team Score Gross on hole 5", 0, 0, 5, 2009, 1},
        {"18 holes, Team Score Net on hole 18", 0, 0, 18, 4023, 1},
        {"18 holes, Team Score Net Points with scheme 2", 0, 0, 12, 3217, 1},
        {"18 holes, Grs Points/Quota with scheme 2", 0, 0, 12, 2212, 1},
        {"18 holes, Grs Points/Quota played as quota", 0, 0, 12, 2612, 0},
        {"front nine round, team score on the back nine", 1, 0, 14, 2009, 0},
        {"front nine round, team score on the front nine", 1, 0, 9, 2009, 1},
        {"back nine round, team score on the front nine", 1, 1, 3, 2010, 0},
        {"back nine round, team score on the back nine", 1, 1, 10, 2010, 1},
        {"ball formats only", 0, 0, 7, 2006, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM FORMAT")));
        Game g;
        g.playersPerTeam = 2;
        g.rounds = 2;
        g.formats = {2013, 2013, 0, 0, 0, 0};
        g.niner = c.niner;
        g.frontOrBack = {0, c.frontOrBack, 0, 0, 0, 0};
        ASSERT_TRUE(insertGame(db, g));
        std::array<int, 18> codes;
        codes.fill(2004);
        codes[c.hole - 1] = c.code;
        ASSERT_TRUE(insertFormatRow(db, 0, 2, codes));
        EXPECT_EQ(custTmGme(0, 2), c.expected);
        EXPECT_EQ(custTmGme(0, 1), 0) << "round 1 has no FORMAT row";
    }
}

TEST_F(TeamFormatProcs, CustTmGmeWithoutAnyEventRowIsZero)
{
    EXPECT_EQ(custTmGme(0, 1), 0);
}

} // namespace
