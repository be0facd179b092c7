// Team format scoring: format-code helpers, the per-hole formats of Custom rounds, points, combinations and the
// team value of a hole.
#include "TeamScoringFixture.h"

namespace pinvale::test::teams {
namespace {

// A player's values on one hole as (gross, net), empty for a player without a score.
struct Slot
{
    std::optional<int> gross;
    std::optional<int> net;
};

// Holds a TestDatabase and wraps the stored procedures under test so that each returns its single
// output column as an optional int.
class TeamFormatProcs : public ::testing::Test
{
protected:
    // Scheme 4 of POINTS reads these columns, so the scheme 4 expectations below follow from them:
    // bogey 0, par -1, birdie -2.
    void SetUp() override
    {
        // The installation's own points table: quad bogey .. double eagle.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE REGISTRY SET QUAD_B = 3, TRIP_B = 2, DBL_B = 1, BOGIE = 0, "
                                           "PAR = -1, BIRDIE = -2, EAGLE = -3, D_EAGLE = -4 WHERE FACILID = 1")));
    }

    // Calls POINTS(option, score, par) and returns PNTS. An empty optional goes in as NULL; par
    // defaults to 4.
    std::optional<int> points(int option, std::optional<int> score, std::optional<int> par = 4)
    {
        return intOf(row(db, QStringLiteral("EXECUTE PROCEDURE POINTS(?, ?, ?)"), {option, opt(score), opt(par)})
                         .value(QStringLiteral("PNTS")));
    }

    // Builds PROC4's sixteen arguments and returns TOT. After the code, five net slots come before
    // five gross slots, then the team handicap, the stroke index and the par.
    std::optional<int> proc4(int code, const std::vector<Slot>& team, std::optional<int> avcap = std::nullopt,
                             int cap = 3, int par = 4)
    {
        // Code sits between fixed first and third arguments.
        QVariantList values{1, code, 7};
        const std::size_t n = team.size();
        // Slots past the team size are sent as NULL: a team of two gives net1, net2 and three
        // NULLs.
        for (std::size_t i = 0; i < 5; ++i)
            values << (i < n ? opt(team[i].net) : nullInt());
        for (std::size_t i = 0; i < 5; ++i)
            values << (i < n ? opt(team[i].gross) : nullInt());
        // avcap stays NULL unless given, which the team-score-net cases use to mean "no team
        // handicap".
        values << opt(avcap) << cap << par;
        return intOf(row(db, QStringLiteral("EXECUTE PROCEDURE PROC4(?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?)"), values)
                         .value(QStringLiteral("TOT")));
    }

    // Calls CUSTTMGME for game and round and returns TMGME, which is 1 when a team score code is
    // found.
    std::optional<int> custTmGme(int game, int round)
    {
        return intOf(row(db, QStringLiteral("EXECUTE PROCEDURE CUSTTMGME(?, ?, ?, ?)"), {kPf, kPfn, game, round})
                         .value(QStringLiteral("TMGME")));
    }

    TestDatabase db;
};

// The thousands digit gives the team size and the hundreds digit a points option. The option is
// accepted on the kind 3 and 4 entries (2111, 2512) but turns the plain team score codes 2109 and
// 2510 into no entry.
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
    // A NULL code is no entry either.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEAM_SCORE_KIND(?) FROM RDB$DATABASE"), {nullInt()}).toInt(), 0);
}

TEST_F(TeamFormatProcs, FormatCodesDecodeIntoPlayersOptionAndIndex)
{
    // 2708 splits into 2 players, option 7 and index 08. 999 has no players digit, so
    // FORMAT_PLAYERS is NULL, and 1999 has option 9.
    const QVariantMap r = row(db, QStringLiteral("SELECT FORMAT_PLAYERS(2708) P, FORMAT_OPTION(2708) O, "
                                                 "FORMAT_INDEX(2708) I, FORMAT_PLAYERS(999) NP, "
                                                 "FORMAT_OPTION(1999) NO9 FROM RDB$DATABASE"));
    EXPECT_EQ(r.value("P").toInt(), 2);
    EXPECT_EQ(r.value("O").toInt(), 7);
    EXPECT_EQ(r.value("I").toInt(), 8);
    EXPECT_TRUE(r.value("NP").isNull());
    EXPECT_EQ(r.value("NO9").toInt(), 9);
}

// CUSTTMGME looks through the round's FORMAT row only on holes the round plays. A code with option
// 6, as in 2612, does not count.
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
        // Both rounds use 2013, the code that Custom rounds with per-hole formats use.
        g.formats = {2013, 2013, 0, 0, 0, 0};
        g.niner = c.niner;
        // With niner set, round 2 plays the front nine when this is 0 and the back nine when it is
        // 1.
        g.frontOrBack = {0, c.frontOrBack, 0, 0, 0, 0};
        ASSERT_TRUE(insertGame(db, g));
        std::array<int, 18> codes;
        // Every other hole holds 2004, a ball format, so only the tested hole can give a team
        // score.
        codes.fill(2004);
        codes[c.hole - 1] = c.code;
        // The FORMAT row belongs to game 0, round 2 only.
        ASSERT_TRUE(insertFormatRow(db, 0, 2, codes));
        EXPECT_EQ(custTmGme(0, 2), c.expected);
        EXPECT_EQ(custTmGme(0, 1), 0) << "round 1 has no FORMAT row";
    }
}

TEST_F(TeamFormatProcs, CustTmGmeWithoutAnyEventRowIsZero)
{
    EXPECT_EQ(custTmGme(0, 1), 0);
}

// The last argument is the running best (NULL when there is none yet) and the others are the
// players' scores. The result is the lower of that best and their sum. For example, PROC52(4, 5,
// 10) sums to 9, which beats 10, and PROC54 with 119 keeps 119 because the sum is 120.
TEST_F(TeamFormatProcs, ProcFiveTakesTheLowerOfTheRunningBestAndTheSum)
{
    struct Case
    {
        QString call;
        std::optional<int> best;
    };
    const Case cases[] = {
        {QStringLiteral("PROC51(4, NULL)"), 4},           // no combination yet
        {QStringLiteral("PROC51(4, 3)"), 3},
        {QStringLiteral("PROC52(4, 5, 10)"), 9},
        {QStringLiteral("PROC52(4, NULL, 3)"), 3},        // a player without a score is no candidate
        {QStringLiteral("PROC52(4, NULL, NULL)"), std::nullopt},
        {QStringLiteral("PROC53(-2, -4, 1, -1)"), -5},    // points are negative
        {QStringLiteral("PROC54(30, 30, 30, 30, 119)"), 119}, // sums of 99 and more are real sums
        {QStringLiteral("PROC54(30, 30, 30, 30, NULL)"), 120},
        {QStringLiteral("PROC55(1, 2, 3, 4, 5, 16)"), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        // Each procedure returns its result in NBEST.
        EXPECT_EQ(intOf(row(db, QStringLiteral("EXECUTE PROCEDURE ") + c.call).value(QStringLiteral("NBEST"))), c.best);
    }
}

TEST_F(TeamFormatProcs, PointsFollowTheFourSchemesAgainstPar)
{
    // Score against par 4: 2 is an eagle, 3 a birdie ... 8 a quadruple bogey.
    struct Case
    {
        int scheme;
        std::array<int, 9> byScore; // scores 1..9
    };
    // Against par 4, scores 1 to 9 run from three under to five over. Scheme 4 gives 5, a bogey, 0
    // and 3, a birdie, -2. Both 8 and 9 give 3: nothing is scored worse than a quadruple bogey.
    const Case cases[] = {
        {1, {-12, -8, -4, -2, -1, 0, 0, 0, 0}},
        {2, {-12, -8, -4, -2, -1, 1, 1, 1, 1}},
        {3, {-12, -8, -4, -2, 1, 2, 2, 2, 2}},
        {4, {-4, -3, -2, -1, 0, 1, 2, 3, 3}}, // the settings row's table
    };
    for (const Case& c : cases) {
        for (int score = 1; score <= 9; ++score) {
            SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << " score " << score);
            EXPECT_EQ(points(c.scheme, score), c.byScore[score - 1]);
            // Options 5 to 8 are the quota forms of schemes 1 to 4 and must score the same.
            EXPECT_EQ(points(c.scheme + 4, score), c.byScore[score - 1]) << "quota plays the same scheme";
        }
    }
    EXPECT_EQ(points(1, std::nullopt), std::nullopt);
    // A net 0 is a score (a 2 with two strokes on a par 3): a double eagle or better.
    EXPECT_EQ(points(1, 0, 3), -12);
    EXPECT_EQ(points(4, 0, 3), -4);
    // A missing par gives no points, and so do the options 0 and 9, which lie outside 1 to 8.
    EXPECT_EQ(points(1, 4, std::nullopt), std::nullopt);
    EXPECT_EQ(points(0, 4), std::nullopt);
    EXPECT_EQ(points(9, 4), std::nullopt);
}

// ISPOINTFORMAT gives 1 for the listed codes with a nonzero hundreds digit. KEEPERS gives the
// number of balls kept for a ball format, 1 for a team score, and NULL for points codes and
// unknown codes.
TEST_F(TeamFormatProcs, IsPointFormatAndKeepers)
{
    struct Case
    {
        int code;
        int points;
        std::optional<int> keepers;
    };
    const Case cases[] = {
        {1000, 0, 1}, {1001, 0, 1}, {1102, 1, std::nullopt}, {1703, 1, std::nullopt}, {1004, 0, std::nullopt},
        {2004, 0, 2}, {2006, 0, 2}, {2107, 1, std::nullopt}, {2009, 0, 1}, {2010, 0, 1}, {2011, 1, std::nullopt},
        {2012, 1, std::nullopt}, {2311, 1, std::nullopt}, {2013, 0, std::nullopt},
        {3012, 0, 3}, {3015, 0, 1}, {4017, 0, 4}, {4019, 0, 4}, {4022, 0, 1}, {4821, 1, std::nullopt},
        {5002, 0, 2}, {5008, 0, 3}, {5015, 0, 4}, {5023, 0, 5}, {5027, 0, 1}, {5125, 1, std::nullopt},
        {1999, 0, std::nullopt}, {0, 0, std::nullopt},
    };
    Game g;
    g.rounds = 1;
    // One game with a single round, so an EVENT row exists for KEEPERS to read.
    ASSERT_TRUE(insertGame(db, g));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(row(db, QStringLiteral("EXECUTE PROCEDURE ISPOINTFORMAT(?)"), {c.code}).value("YORN").toInt(),
                  c.points);
        // KEEPERS takes the code from EVENT.R1_FORMAT, so each case writes that column before
        // asking.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET R1_FORMAT = ?"), {c.code}));
        EXPECT_EQ(intOf(row(db, QStringLiteral("EXECUTE PROCEDURE KEEPERS(?, ?, ?, ?)"), {kPf, kPfn, 1, 0})
                            .value("KEEPERS")),
                  c.keepers);
    }
    EXPECT_EQ(intOf(row(db, QStringLiteral("EXECUTE PROCEDURE KEEPERS(?, ?, ?, ?)"), {kPf, kPfn, 1, 3})
                        .value("KEEPERS")),
              std::nullopt)
        << "a game without an EVENT row";
}

// The first nine holes get 3009 and the back nine 3015, so F1 and F18 tell the halves apart.
TEST_F(TeamFormatProcs, CustFrmtReadsThePerHoleCodes)
{
    std::array<int, 18> codes;
    for (int h = 0; h < 18; ++h)
        codes[h] = h < 9 ? 3009 : 3015;
    // The FORMAT row belongs to game 2, round 3.
    ASSERT_TRUE(insertFormatRow(db, 2, 3, codes));
    const QVariantMap r = row(db, QStringLiteral("EXECUTE PROCEDURE CUSTFRMT(?, ?, ?, ?)"), {kPf, kPfn, 2, 3});
    EXPECT_EQ(r.value("F1").toInt(), 3009);
    EXPECT_EQ(r.value("F18").toInt(), 3015);
    // Game 0 has no FORMAT row for round 3, so every F column comes back NULL.
    const QVariantMap none = row(db, QStringLiteral("EXECUTE PROCEDURE CUSTFRMT(?, ?, ?, ?)"), {kPf, kPfn, 0, 3});
    EXPECT_TRUE(none.value("F1").isNull());
    EXPECT_TRUE(none.value("F18").isNull());
}

// The players of the golden tables, as (gross, net): their gross-minus-net differences are 2, 0, 3, 1 and 4, so
// every mix of gross and net balls has its own best.
const std::vector<Slot> kFive{{5, 3}, {4, 4}, {6, 3}, {7, 6}, {8, 4}};

// The first n players of kFive, with n between 0 and 5.
std::vector<Slot> firstPlayers(int n)
{
    return {kFive.begin(), kFive.begin() + n};
}

// Worked from kFive: 2004, the best two grosses, is 4 + 5 = 9; 2005, the best two nets, is 3 + 3 =
// 6 for three players but 3 + 4 = 7 for two. 2006 pairs the gross 4 of one player with the net 3
// of another, which makes 7.
TEST_F(TeamFormatProcs, BallFormatsTakeTheBestCombinationForEveryTeamSize)
{
    struct Case
    {
        int code;
        std::optional<int> value;
    };
    const std::vector<std::pair<int, std::vector<Case>>> bySize = {
        {1, {{1000, 5}, {1001, 3}, {1002, 3}, {1003, 5}}},
        {2, {{2000, 4}, {2001, 3}, {2004, 9}, {2005, 7}, {2006, 7}}},
        {3, {{3000, 4}, {3001, 3}, {3004, 9}, {3005, 6}, {3006, 7}, {3009, 15}, {3010, 10}, {3011, 12}, {3012, 10}}},
        {4,
         {{4000, 4}, {4001, 3}, {4004, 9}, {4005, 6}, {4006, 7}, {4009, 15}, {4010, 10}, {4011, 12}, {4012, 10},
          {4015, 22}, {4016, 16}, {4017, 19}, {4018, 17}, {4019, 16}}},
        {5,
         {{5000, 9}, {5001, 6}, {5002, 7}, {5005, 15}, {5006, 10}, {5007, 12}, {5008, 10}, {5011, 22}, {5012, 14},
          {5013, 19}, {5014, 16}, {5015, 14}, {5018, 30}, {5019, 20}, {5020, 26}, {5021, 23}, {5022, 21},
          {5023, 20}}},
    };
    for (const auto& [size, cases] : bySize) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            EXPECT_EQ(proc4(c.code, firstPlayers(size)), c.value);
        }
    }
}

TEST_F(TeamFormatProcs, APlayerWithoutAScoreLeavesOnlyTheCombinationsOfTheOthers)
{
    auto team = firstPlayers(4);
    // The empty slot rules out every code that needs all four balls, and those give no value.
    team[2] = {std::nullopt, std::nullopt}; // the third player has no score on the hole
    struct Case
    {
        int code;
        std::optional<int> value;
    };
    // With players one, two and four left, 4004 is 5 + 4 = 9. 4022 still reads the captain's gross
    // 5.
    const Case cases[] = {
        {4004, 9}, {4005, 7}, {4011, 14}, {4012, 13}, {4015, std::nullopt}, {4017, std::nullopt}, {4022, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(proc4(c.code, team), c.value);
    }
    // Slots past the team size take no part, whatever they hold.
    EXPECT_EQ(proc4(2004, firstPlayers(5)), 9);
    // Code 2005 uses two slots: the third (1, 1) is ignored and the nets 4 + 5 give 9.
    EXPECT_EQ(proc4(2005, {{5, 4}, {6, 5}, {1, 1}}), 9);
}

// A fifth slot holding the best scores of all, in a four-player code, changes nothing: not in any combination of
// balls, gross or net, nor in points.
TEST_F(TeamFormatProcs, AFifthSlotBeyondAFourPlayerTeamTakesNoPart)
{
    const std::vector<Slot> four = {{5, 3}, {4, 4}, {6, 3}, {7, 6}};
    std::vector<Slot> five = four;
    five.push_back({1, 1});
    // Ball, gross, net and points codes of a four-player team; each must give a value before the
    // fifth slot is added.
    for (int code : {4000, 4001, 4005, 4009, 4011, 4015, 4016, 4018, 4019, 4020, 4021, 4103, 4120, 4207, 4521}) {
        SCOPED_TRACE(code);
        const std::optional<int> value = proc4(code, four);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(proc4(code, five), value);
    }
}

TEST_F(TeamFormatProcs, TwoBallOneGrossOneNetPairsDifferentPlayers)
{
    // First player gross 5 net 4, second gross 6 net 4: 5 + 4 = 9 beats 4 + 6 = 10; 4 + 4 would count one twice.
    EXPECT_EQ(proc4(2006, {{5, 4}, {6, 4}}), 9);
}

// Team score codes read only the first slot. avcap is the team handicap and cap the hole's stroke
// index.
TEST_F(TeamFormatProcs, TeamScoreFormatsUseTheCaptainsCard)
{
    struct Case
    {
        const char* what;
        int code;
        std::optional<int> avcap;
        int cap;
        std::optional<int> value;
    };
    // 21 strokes give one on every hole and one more on stroke indexes 1 to 3. So the captain's
    // gross 5 becomes 3 on index 3 and 4 on index 4, and 36 strokes give two on index 18. A plus
    // or zero handicap leaves the gross 5. A NULL handicap, or one of 90, gives no value.
    const Case cases[] = {
        {"gross", 4022, std::nullopt, 3, 5},
        {"net, 21 strokes on stroke index 3", 4023, 21, 3, 3},
        {"net, 21 strokes on stroke index 4", 4023, 21, 4, 4},
        {"net, 36 strokes on stroke index 18", 2010, 36, 18, 3},
        {"net, zero handicap", 3016, 0, 1, 5},
        {"net, plus handicap", 3016, -2, 18, 5},
        {"net, no team handicap", 3016, std::nullopt, 1, std::nullopt},
        {"net, handicap 90", 3016, 90, 1, std::nullopt},
        {"net points, scheme 1: net birdie", 4124, 21, 3, -4},
        {"net points without an option", 4024, 21, 3, 3},
        {"gross points, scheme 1: bogey", 4125, std::nullopt, 3, -1},
        {"gross points played as quota", 4525, std::nullopt, 3, -1},
        {"gross points, custom scheme: bogey", 5429, std::nullopt, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(proc4(c.code, firstPlayers(4), c.avcap, c.cap), c.value);
    }
    // An empty first slot gives no value, even when the partner has a score.
    EXPECT_EQ(proc4(4022, {{std::nullopt, std::nullopt}, {4, 4}}), std::nullopt) << "the captain's card is empty";
    EXPECT_EQ(proc4(4023, {{std::nullopt, std::nullopt}, {4, 4}}, 10), std::nullopt);
}

// Each player's score becomes points first, and then the best are taken. For 4103 the best gross
// 4, a par, gives -2 in scheme 1; for 4207 the two net birdies give -4 twice, so -8. For 4121 the
// grosses 5, 4, 6 and 7 give -1, -2, 0 and 0, which add up to -3.
TEST_F(TeamFormatProcs, PointsEntriesTurnScoresIntoPointsBeforeChoosing)
{
    // Par 4. Grosses 5 4 6 7 8 and nets 3 4 3 6 4 of the five players.
    struct Case
    {
        const char* what;
        int code;
        int players;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"one player, net points scheme 1", 1102, 1, -4},
        {"one player, gross points as quota scheme 2", 1603, 1, -1},
        {"1 ball gross points scheme 1", 4103, 4, -2},
        {"1 ball net points scheme 1", 4102, 4, -4},
        {"2 ball net points scheme 2", 4207, 4, -8},
        {"2 ball gross points scheme 3", 4308, 4, -1},
        {"4 ball gross points scheme 1", 4121, 4, -3},
        {"4 ball net points scheme 1", 4120, 4, -10},
        {"1 ball gross points, custom scheme", 4403, 4, -1},
        {"5 ball gross points scheme 2", 5225, 5, 0},
        {"5 ball net points scheme 1", 5124, 5, -12},
        {"3 ball gross points as quota scheme 1", 3514, 3, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(proc4(c.code, firstPlayers(c.players)), c.value);
    }
}

TEST_F(TeamFormatProcs, CodesOutsideTheListsGiveNoValue)
{
    // Wrong index, missing team size, team size above five, or an index the team size does not
    // list: each gives NULL, even with five full slots.
    for (int code : {1004, 2013, 3019, 4026, 5030, 1999, 2999, 0, 999, 6004, 3020, 2021}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(proc4(code, firstPlayers(5)), std::nullopt);
    }
}

} // namespace
} // namespace pinvale::test::teams
