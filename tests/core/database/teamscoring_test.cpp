// Scoring a team's round: the players' cards dealt into slots, the team handicap, per-hole formats of Custom rounds,
// nine-hole rounds and the sums written to the team's summary row (PROC3), and the games of one player (PROC1).
#include "TeamScoringFixture.h"

namespace pinvale::test::teams {
namespace {

class TeamScoring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertTeamCourse(db, course));
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE REGISTRY SET QUAD_B = 3, TRIP_B = 2, DBL_B = 1, BOGIE = 0, "
                                           "PAR = -1, BIRDIE = -2, EAGLE = -3, D_EAGLE = -4 WHERE FACILID = 1")));
    }

    // Game 0 of `ppt` players per team, one round of `code`, team 1 of players 90001.. with the given handicaps.
    void twoPlayerTeam(int code, std::optional<int> hdcp1 = 10, std::optional<int> hdcp2 = 20, Game g = {})
    {
        g.playersPerTeam = 2;
        g.formats = {code, code, code, code, code, code};
        ASSERT_TRUE(insertGame(db, g));
        ASSERT_TRUE(insertGameTeamRow(db, 0, 1));
        ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, hdcp1));
        ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, hdcp2));
    }

    void card(int pid, const Holes& gross, const Holes& net, int rnd = 1)
    {
        ASSERT_TRUE(setHoles(db, pid, rnd, 0, gross));
        ASSERT_TRUE(setHoles(db, pid, rnd, 1, net));
    }

    void score(int game, int team, int code, int niner = 0, int rnd = 1)
    {
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE PROC3(?, ?, ?, ?, ?, ?, ?, ?)"),
                        {kPf, kPfn, game, rnd, team, code, course.id, niner}));
    }

    static std::optional<int> at(const QVariantMap& r, const char* column) { return intOf(r.value(column)); }

    TestDatabase db;
    Course course;
};

TEST_F(TeamScoring, TwoBallNetSumsTheBestTwoNetsOfEveryHoleIntoTheNines)
{
    twoPlayerTeam(2005);
    card(90001, parPlus(1), parPlus(0));  // bogeys, net pars
    card(90002, parPlus(2), parPlus(-1)); // double bogeys, net birdies
    score(0, 1, 2005);
    const QVariantMap t = teamRow(db, 0, 1, 1);
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(at(t, QStringLiteral("H_%1").arg(h).toLatin1()), 2 * course.par[h - 1] - 1) << "hole " << h;
    EXPECT_EQ(at(t, "H_OUT"), 2 * 36 - 9);
    EXPECT_EQ(at(t, "H_IN"), 2 * 36 - 9);
    EXPECT_EQ(at(t, "H_TOT"), 2 * 72 - 18);
    EXPECT_EQ(at(t, "H_OUT_3"), 2 * (3 + 5 + 4) - 3);
    EXPECT_EQ(at(t, "H_IN_6"), 2 * (5 + 4 + 4 + 3 + 5 + 4) - 6);
    EXPECT_EQ(at(t, "RP_OUT"), -9);
    EXPECT_EQ(at(t, "RP_TOT"), -18);
    EXPECT_EQ(at(t, "RP_IN_3"), -3);
    EXPECT_EQ(at(t, "RP_OUT_6"), -6);
    EXPECT_EQ(at(t, "HDCP"), std::nullopt) << "a ball format has no team handicap";
    EXPECT_EQ(at(t, "DUMMY"), 0);
}

TEST_F(TeamScoring, AHoleWithoutScoresEmptiesItsNineAndTheTotal)
{
    twoPlayerTeam(2004);
    Holes missing = parPlus(0);
    missing[11] = 0; // hole 12
    card(90001, missing, missing);
    card(90002, parPlus(1), parPlus(1));
    score(0, 1, 2004);
    QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_12"), std::nullopt) << "2 Ball Gross needs both players";
    EXPECT_EQ(at(t, "H_11"), 2 * 4 + 1);
    EXPECT_EQ(at(t, "H_OUT"), 2 * 36 + 9);
    EXPECT_EQ(at(t, "H_IN"), std::nullopt);
    EXPECT_EQ(at(t, "H_TOT"), std::nullopt);
    EXPECT_EQ(at(t, "H_IN_3"), 2 * 12 + 3) << "the last three holes are complete";

    // One ball of two: the other player's score carries the hole.
    score(0, 1, 2000);
    t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_12"), 3 + 1);
    EXPECT_EQ(at(t, "H_TOT"), 72 + 1);
}

TEST_F(TeamScoring, ANineHoleRoundScoresOnlyItsNine)
{
    Game g;
    g.niner = 1;
    g.frontOrBack = {0, 0, 0, 0, 0, 0};
    twoPlayerTeam(2005, 10, 20, g);
    Holes front = parPlus(0);
    for (int h = 9; h < 18; ++h)
        front[h] = 0;
    card(90001, front, front);
    card(90002, front, front);
    score(0, 1, 2005, 1);
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_9"), 8);
    EXPECT_EQ(at(t, "H_10"), std::nullopt);
    EXPECT_EQ(at(t, "H_OUT"), 72);
    EXPECT_EQ(at(t, "H_TOT"), 72) << "the total is the front nine";
    EXPECT_EQ(at(t, "RP_TOT"), 0);

    // The same cards scored as a back-nine round leave everything empty but the back nine.
    Holes back = parPlus(-1);
    for (int h = 0; h < 9; ++h)
        back[h] = 0;
    card(90001, back, back);
    card(90002, back, back);
    score(0, 1, 2005, 2);
    const QVariantMap b = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(b, "H_1"), std::nullopt);
    EXPECT_EQ(at(b, "H_OUT"), std::nullopt);
    EXPECT_EQ(at(b, "H_IN"), 72 - 18);
    EXPECT_EQ(at(b, "H_TOT"), 72 - 18);
    EXPECT_EQ(at(b, "RP_TOT"), -18);
}

TEST_F(TeamScoring, TeamHandicapIsTheAverageTimesTheTeamPercentage)
{
    struct Case
    {
        const char* what;
        std::optional<int> h1, h2;
        std::optional<int> pct;
        int roundIt;
        int expected;
    };
    const Case cases[] = {
        {"12.5 truncated", 12, 13, 100, 0, 12},
        {"12.5 rounded", 12, 13, 100, 1, 13},
        {"95 % of 12.5 is 11.87", 12, 13, 95, 0, 11},
        {"95 % of 12.5 rounded", 12, 13, 95, 1, 12},
        {"85 % differs from 80 %", 20, 20, 85, 0, 17},
        {"80 %", 20, 20, 80, 0, 16},
        {"70 %", 20, 20, 70, 0, 14},
        {"no percentage stored counts as full", 20, 21, std::nullopt, 0, 20},
        {"plus handicaps give 0", -2, -3, 100, 1, 0},
        {"zero", 0, 0, 100, 0, 0},
        {"an empty handicap counts 0", 21, std::nullopt, 100, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        Game g;
        g.teamPct = c.pct;
        g.roundTeamHdcp = c.roundIt;
        twoPlayerTeam(2010, c.h1, c.h2, g);
        card(90001, parPlus(0), parPlus(0));
        card(90002, parPlus(1), parPlus(1));
        score(0, 1, 2010);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        EXPECT_EQ(at(t, "HDCP"), c.expected);
        // Team Score Net: the captain's gross less the team's strokes (par 4 hole 1 has stroke index 1).
        const int strokesOnHole1 = c.expected / 18 + (c.expected % 18 >= 1 ? 1 : 0);
        EXPECT_EQ(at(t, "H_1"), 4 - strokesOnHole1);
        EXPECT_EQ(at(t, "H_TOT"), 72 - c.expected);
        EXPECT_EQ(at(t, "RP_TOT"), -c.expected);
    }
}

TEST_F(TeamScoring, ATeamWithoutCountedHandicapsHasHandicapZero)
{
    twoPlayerTeam(2010);
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE NET = 1")));
    card(90001, parPlus(0), parPlus(0));
    score(0, 1, 2010);
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "HDCP"), 0);
    EXPECT_EQ(at(t, "H_TOT"), 72);
}

TEST_F(TeamScoring, PlayersAreMatchedByIdNotByRowOrder)
{
    // The first player has no net row: the second player's net must not be paired with the first one's gross.
    twoPlayerTeam(2006);
    card(90001, parPlus(1), parPlus(0));
    card(90002, parPlus(2), parPlus(-1));
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = 90001 AND NET = 1")));
    score(0, 1, 2006);
    // Only gross of player 1 with net of player 2 remains: (par + 1) + (par - 1).
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_TOT"), 2 * 72);

    // A captain with a higher id still comes first: Team Score Gross reads the captain's card.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 2));
    ASSERT_TRUE(insertPlayer(db, 90005, {{0, 2, 10}}, 5));
    ASSERT_TRUE(insertPlayer(db, 90009, {{0, 2, 1}}, 5));
    card(90005, parPlus(3), parPlus(3));
    card(90009, parPlus(-1), parPlus(-1));
    score(0, 2, 2009);
    EXPECT_EQ(at(teamRow(db, 0, 2, 1), "H_TOT"), 72 - 18);
}

// A player's gross and net rows make one slot even when they do not lie together in the team's rows: the net row
// in another team, at another position than the gross row, or only one of them marked withdrawn. Only both rows
// withdrawn take the player out. The captain (90001, handicap 10) plays bogeys with net pars, his partner (90002,
// handicap 20) double bogeys with net birdies.
TEST_F(TeamScoring, APlayersRowsMakeOneSlotWhereverTheyLieInTheTeam)
{
    struct Case
    {
        const char* what;
        const char* change; // on the captain's rows of round 1
        std::optional<int> oneGrossOneNet; // H_TOT of "2 Ball (1 Gross/1 Net)"
        std::optional<int> teamHdcp;       // HDCP of Team Score Net
        std::optional<int> teamNet;        // its H_TOT
    };
    const Case cases[] = {
        {"both rows in the team", nullptr, 2 * 72, 15, 72 + 18 - 15},
        {"the net row in another team", "T0_TM = 2 WHERE NET = 1", 2 * 72, 15, 72 + 18 - 15},
        {"the net row at a later position than the partner", "T0_CP = 12 WHERE NET = 1", 2 * 72, 15, 72 + 18 - 15},
        {"the gross row at a later position than the partner", "T0_CP = 12 WHERE NET = 0", 2 * 72, 15,
         72 + 18 - 15},
        {"the net row without a position", "T0_CP = NULL WHERE NET = 1", 2 * 72, 15, 72 + 18 - 15},
        {"only the net row withdrawn", "CX0 = 9998 WHERE NET = 1", 2 * 72, 15, 72 + 18 - 15},
        {"only the gross row withdrawn", "CX0 = 9998 WHERE NET = 0", 2 * 72, 15, 72 + 18 - 15},
        {"both rows withdrawn, kept by the cut", "CX0 = 9998, CH_TOT = 1 WHERE NET IN (0, 1)", 2 * 72, 15,
         72 + 18 - 15},
        {"both rows withdrawn: the partner plays alone", "CX0 = 9998 WHERE NET IN (0, 1)", std::nullopt, 20,
         72 + 36 - 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        twoPlayerTeam(2006);
        card(90001, parPlus(1), parPlus(0));
        card(90002, parPlus(2), parPlus(-1));
        if (c.change)
            ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET DUMMY = 1, %1 AND PLYERID = 90001 AND RNDNO = 1")
                                    .arg(QLatin1String(c.change))));
        score(0, 1, 2006);
        EXPECT_EQ(at(teamRow(db, 0, 1, 1), "H_TOT"), c.oneGrossOneNet);
        score(0, 1, 2010);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        EXPECT_EQ(at(t, "HDCP"), c.teamHdcp);
        EXPECT_EQ(at(t, "H_TOT"), c.teamNet);
    }
}

TEST_F(TeamScoring, PointsOptionsScoreEveryScheme)
{
    // Every hole: player 1 a gross par and net birdie, player 2 a gross bogey and net par. The settings row's own
    // table (scheme 4) gives bogey 0, par -1, birdie -2.
    struct Case
    {
        int code;
        int perHole;
    };
    const Case cases[] = {
        {2108, -2 + -1}, {2208, -2 + -1}, {2308, -2 + 1}, {2408, -1 + 0}, // 2 Ball Gross Points
        {2103, -2},      {2403, -1},                                      // 1 Ball Gross Points
        {2107, -4 + -2}, {2207, -4 + -2}, {2307, -4 + -2}, {2407, -2 + -1}, // 2 Ball Net Points
        {2102, -4},                                                       // 1 Ball Net Points
        {2112, -2},      {2312, -2},      {2412, -1},                     // Team Score Grs Points
    };
    Game g;
    g.playersPerTeam = 2;
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10));
    ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, 20));
    card(90001, parPlus(0), parPlus(-1));
    card(90002, parPlus(1), parPlus(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        score(0, 1, c.code);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        EXPECT_EQ(at(t, "H_5"), c.perHole);
        EXPECT_EQ(at(t, "H_TOT"), 18 * c.perHole);
        EXPECT_EQ(at(t, "RP_TOT"), 18 * c.perHole) << "points are not taken off par";
    }
    // The quota variants score the same points on the holes (the nines are adjusted by the quota step).
    for (int code : {2508, 2608, 2708, 2808}) {
        SCOPED_TRACE(code);
        score(0, 1, code);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        const int scheme = code / 100 % 10 - 4;
        EXPECT_EQ(at(t, "H_5"), scheme == 3 ? -1 : scheme == 4 ? -1 : -3);
    }
}

TEST_F(TeamScoring, ANetEagleOrBetterScoresItsPointsThroughToTheStanding)
{
    // "2 Ball Net Points" (scheme 1), handicaps 36 and 10. The first player's gross 2 on hole 3 (par 3, stroke
    // index 5) is a net 0; every other hole of his is a net eagle. The partner plays gross pars: net birdies on
    // stroke indexes 1..10, net pars elsewhere.
    twoPlayerTeam(2107, 36, 10);
    Holes twoOnThree = parPlus(0);
    twoOnThree[2] = 2;
    for (const auto& [pid, holes] : {std::pair{90001, twoOnThree}, std::pair{90002, parPlus(0)}}) {
        ASSERT_TRUE(setHoles(db, pid, 1, 0, holes));
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"), {kPf, kPfn, pid, holes[8]}));
    }
    ASSERT_EQ(at(scoreRow(db, 90001, 1, 1), "H_3"), 0);
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_3"), -12 + -4);
    EXPECT_EQ(at(t, "H_OUT"), (8 * -8 - 12) + (5 * -4 + 4 * -2));
    EXPECT_EQ(at(t, "H_IN"), 9 * -8 + (5 * -4 + 4 * -2));
    EXPECT_EQ(at(t, "H_TOT"), -204);
    EXPECT_EQ(at(t, "C0TOT"), -204);
    EXPECT_EQ(at(t, "CX0"), -204);
    EXPECT_EQ(at(scoreRow(db, 90001, 1, 1), "CX0"), -204) << "the team's standing reaches its players";
}

TEST_F(TeamScoring, CustomRoundsTakeEachHolesOwnCode)
{
    // Holes 1-6 Team Score Gross, 7-12 "2 Ball (1 Gross/1 Net)", 13-18 Team Score Net Points with scheme 1.
    twoPlayerTeam(2013, 12, 13);
    std::array<int, 18> codes;
    for (int h = 0; h < 18; ++h)
        codes[h] = h < 6 ? 2009 : h < 12 ? 2006 : 2111;
    ASSERT_TRUE(insertFormatRow(db, 0, 1, codes));
    card(90001, parPlus(1), parPlus(0));
    card(90002, parPlus(2), parPlus(0));
    score(0, 1, 2013);
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "HDCP"), 12) << "a Custom round of two players has a team handicap";
    EXPECT_EQ(at(t, "H_1"), 5) << "captain's gross";
    EXPECT_EQ(at(t, "H_7"), 4 + 3) << "gross par + 1 with the other's net par (par 3)";
    EXPECT_EQ(at(t, "RP_OUT_3"), 3) << "holes 7-9 relative to par: one over each";
    // Hole 13 (par 5, stroke index 8): gross 6 less one stroke = par: -2 points. Holes 16-18 (stroke indexes 14
    // to 18) get no stroke from 12: a bogey, -1.
    EXPECT_EQ(at(t, "H_13"), -2);
    EXPECT_EQ(at(t, "RP_IN_6"), 3 * -2 + 3 * -1) << "points holes relative to par stay points";
}

// A single's team takes its player's own ball, gross or net as the code counts, hole by hole as PROC4 gives it for
// the same card: without a points option (taken without a call for each hole), with one (taken by PROC4), and for
// a code outside the list (empty). A hole the player did not play stays empty.
TEST_F(TeamScoring, ASinglesTeamTakesItsPlayersOwnBallAsTheHolesFormatGivesIt)
{
    ASSERT_TRUE(insertGame(db, Game{}));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 12));
    Holes gross = parPlus(2);
    Holes net = parPlus(-1);
    gross[4] = 0; // hole 5 without a gross score
    net[13] = 0;  // hole 14 without a net score
    card(90001, gross, net);
    const auto ball = [](int v) { return v ? QVariant(v) : nullInt(); };
    // Hole 1 (par 4) as the code counts it, where it is not in points: gross 6, net 3.
    const struct
    {
        int code;
        std::optional<int> hole1;
    } cases[] = {{1000, 6}, {1001, 3}, {1002, 3}, {1003, 6}, {1101, {}}, {1200, {}}, {1005, {}}};
    for (const auto& c : cases) {
        const int code = c.code;
        SCOPED_TRACE(code);
        score(0, 1, code);
        const QVariantMap t = teamRow(db, 0, 1, 1);
        if (c.hole1)
            EXPECT_EQ(at(t, "H_1"), c.hole1);
        for (int h = 1; h <= 18; ++h) {
            const QVariant expected = db.scalar(
                QStringLiteral("EXECUTE PROCEDURE PROC4(?, ?, ?, ?, NULL, NULL, NULL, NULL, ?, NULL, NULL, NULL, NULL, "
                               "NULL, ?, ?)"),
                {h, code, course.id, ball(net[h - 1]), ball(gross[h - 1]), course.cap[h - 1], course.par[h - 1]});
            EXPECT_EQ(at(t, QStringLiteral("H_%1").arg(h).toLatin1()), intOf(expected)) << "hole " << h;
        }
    }
}

TEST_F(TeamScoring, MissingTeamRowWritesNothingAndUnknownCodesLeaveHolesEmpty)
{
    twoPlayerTeam(1999);
    card(90001, parPlus(0), parPlus(0));
    card(90002, parPlus(0), parPlus(0));
    score(0, 1, 2999); // "no format chosen" for two players
    QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_1"), std::nullopt);
    EXPECT_EQ(at(t, "H_TOT"), std::nullopt);
    score(0, 2, 2004); // team 2 has no summary row
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99")).toInt(), 1);
}

TEST_F(TeamScoring, ProcOneScoresTheTeamOfEveryGameOnTheMainEventCourse)
{
    Course second;
    second.id = 8;
    second.par = {5, 5, 4, 5, 5, 5, 4, 5, 5, 5, 5, 4, 5, 5, 5, 4, 5, 5};
    ASSERT_TRUE(insertTeamCourse(db, second));
    Game main;
    main.playersPerTeam = 2;
    main.formats = {2004, 2004, 2004, 2004, 2004, 2004};
    main.course2 = 8;
    main.multCourse = 2;
    ASSERT_TRUE(insertGame(db, main));
    Game side;
    side.game = 3;
    side.playersPerTeam = 1;
    side.formats = {1000, 1000, 1000, 1000, 1000, 1000};
    ASSERT_TRUE(insertGame(db, side));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1, {1}, 2));
    ASSERT_TRUE(insertGameTeamRow(db, 3, 4));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}, {3, 4, 1}}, 10, {1}, 2));
    ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, 10, {1}, 2));
    card(90001, parPlus(0, second), parPlus(0, second));
    card(90002, parPlus(1, second), parPlus(1, second));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE PROC1(?, ?, 1, 2, 1, NULL, NULL, 4, NULL, NULL, NULL, NULL, "
                                       "NULL)"),
                    {kPf, kPfn}));
    const QVariantMap t = teamRow(db, 0, 1, 1);
    EXPECT_EQ(at(t, "H_TOT"), 2 * 86 + 18);
    EXPECT_EQ(at(t, "RP_TOT"), 18) << "par of the group-2 course";
    const QVariantMap s = teamRow(db, 3, 4, 1);
    EXPECT_EQ(at(s, "H_TOT"), 86);
    EXPECT_EQ(at(s, "RP_TOT"), 0) << "the secondary game is scored on the player's main-event course";
}

} // namespace
} // namespace pinvale::test::teams
