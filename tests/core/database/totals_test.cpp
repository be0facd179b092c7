// Cumulative totals, their carry into later rounds, team standings copied onto players, and the team scoring
// started by a player's gross row: the triggers TOTTRIG, AFTER1, AFTER2 and AFTER3 on rows written directly.
#include "TeamScoringFixture.h"

#include "core/database/TotalsTriggers.h"

namespace pinvale::test::teams {
namespace {

// The course is the only shared setup; each test inserts its own games, teams and players.
class Totals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertTeamCourse(db));
    }

    // Writes a row's round result as bookkeeping: total, to par and the nines.
    void result(int pid, int rnd, int net, std::optional<int> tot, std::optional<int> rp,
                std::optional<int> out = std::nullopt, std::optional<int> in = std::nullopt, int game = 0,
                int team = 0)
    {
        // The single to-par value fills RP_TOT, RP_OUT and RP_IN alike. DUMMY = 1 marks the update
        // as bookkeeping, which, as AGrossRowWrittenForRecompute shows, scores no team, while the
        // totals on the row are still carried.
        QString where = QStringLiteral("PLYERID = ? AND RNDNO = ? AND NET = ?");
        QVariantList values{opt(tot), opt(rp), opt(out), opt(in), opt(rp), opt(rp), kPf, kPfn, pid, rnd, net};
        // Every team row shares PLYERID kTeamRow, so the row is singled out by T<game>_TM. The
        // team value is appended last, matching the order of the placeholders.
        if (pid == kTeamRow) {
            where += QStringLiteral(" AND T%1_TM = ?").arg(game);
            values << team;
        }
        ASSERT_TRUE(run(db,
                        QStringLiteral("UPDATE SCORES SET H_TOT = ?, RP_TOT = ?, H_OUT = ?, H_IN = ?, RP_OUT = ?, "
                                       "RP_IN = ?, DUMMY = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND ")
                            + where,
                        values));
    }

    void teamResult(int game, int team, int rnd, std::optional<int> tot, std::optional<int> rp,
                    std::optional<int> out = std::nullopt, std::optional<int> in = std::nullopt)
    {
        result(kTeamRow, rnd, 0, tot, rp, out, in, game, team);
    }

    // In the checks below, std::nullopt stands for an empty column.
    std::optional<int> value(int pid, int rnd, int net, const char* column)
    {
        return intOf(scoreRow(db, pid, rnd, net).value(column));
    }

    std::optional<int> teamValue(int game, int team, int rnd, const char* column)
    {
        return intOf(teamRow(db, game, team, rnd).value(column));
    }

    TestDatabase db;
};

TEST_F(Totals, CumulativeTotalsFollowWhateverOrderTheRoundsArePostedIn)
{
    Game g;
    g.rounds = 3;
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10, {1, 2, 3}));

    result(90001, 2, 0, 75, 3);
    // Round 2 has no cumulative total yet, because round 1 is still empty.
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), std::nullopt) << "round 2 before round 1";

    result(90001, 1, 0, 72, 0);
    EXPECT_EQ(value(90001, 1, 0, "C0TOT"), 72);
    // 72 + 75 = 147 and to par 0 + 3 = 3.
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), 147) << "carried once round 1 is in";
    EXPECT_EQ(value(90001, 2, 0, "RP0TOT"), 3);
    EXPECT_EQ(value(90001, 3, 0, "C0TOT"), std::nullopt) << "round 3 not played";

    result(90001, 3, 0, 70, -2);
    // 147 + 70 = 217 and to par 3 - 2 = 1.
    EXPECT_EQ(value(90001, 3, 0, "C0TOT"), 217);
    EXPECT_EQ(value(90001, 3, 0, "RP0TOT"), 1);

    result(90001, 1, 0, 71, -1);
    // 71 + 75 = 146, then 146 + 70 = 216, and to par -1 + 3 - 2 = 0.
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), 146) << "re-posting round 1 carries on through every later round";
    EXPECT_EQ(value(90001, 3, 0, "C0TOT"), 216);
    EXPECT_EQ(value(90001, 3, 0, "RP0TOT"), 0);

    // Passing no total and no to-par value empties round 2.
    result(90001, 2, 0, std::nullopt, std::nullopt);
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), std::nullopt);
    EXPECT_EQ(value(90001, 3, 0, "C0TOT"), std::nullopt) << "no total is carried past an empty round";

    // The net rows carry their own totals.
    result(90001, 1, 1, 61, -11);
    result(90001, 2, 1, 65, -7);
    // The net rows carry their own chain: 61 + 65 = 126.
    EXPECT_EQ(value(90001, 2, 1, "C0TOT"), 126);
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), std::nullopt) << "the gross row is not touched by the net row";
}

TEST_F(Totals, TeamStandingsReachEveryRowOfThePlayersAndNeverTheirOwnTotals)
{
    Game g;
    g.rounds = 2;
    g.playersPerTeam = 2;
    // The same format code fills all six entries, so whichever entry the triggers read, they read
    // 2004.
    g.formats = {2004, 2004, 2004, 2004, 2004, 2004};
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1, {1, 2}));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10, {1, 2}));
    ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, 20, {1, 2}));

    result(90001, 1, 0, 80, 8);
    teamResult(0, 1, 1, 140, -4, 70, 70);
    EXPECT_EQ(teamValue(0, 1, 1, "C0TOT"), 140);
    EXPECT_EQ(teamValue(0, 1, 1, "CX0"), 140);
    EXPECT_EQ(teamValue(0, 1, 1, "FX0"), 70);
    // 90002 never posted a score, yet all three kinds of row of both players take the team's
    // standing and both of its nines.
    for (int pid : {90001, 90002}) {
        for (int net = 0; net <= 2; ++net) {
            SCOPED_TRACE(testing::Message() << pid << " kind " << net);
            EXPECT_EQ(value(pid, 1, net, "CX0"), 140);
            EXPECT_EQ(value(pid, 1, net, "RPX0"), -4);
            EXPECT_EQ(value(pid, 1, net, "FX0"), 70);
            EXPECT_EQ(value(pid, 1, net, "BX0"), 70);
        }
    }
    EXPECT_EQ(value(90001, 1, 0, "C0TOT"), 80) << "the player's own cumulative stays his";

    // Round 2: the player posts first, the team after; the carry must not put the player's total in his standing.
    result(90001, 2, 0, 78, 6);
    // 80 + 78 = 158.
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), 158);
    teamResult(0, 1, 2, 138, -6, 68, 70);
    // The team's standing is 140 + 138 = 278. The player's 158 does not get into it.
    EXPECT_EQ(teamValue(0, 1, 2, "CX0"), 278);
    result(90001, 1, 0, 81, 9); // re-posting round 1 carries into round 2 of the player
    // Re-posting round 1 gives 81 + 78 = 159, and the standing of every kind of row stays 278.
    EXPECT_EQ(value(90001, 2, 0, "C0TOT"), 159);
    for (int net = 0; net <= 2; ++net)
        EXPECT_EQ(value(90001, 2, net, "CX0"), 278) << "kind " << net;

    // A stroke moved from the front to the back nine leaves the total but reaches the players.
    teamResult(0, 1, 2, 138, -6, 67, 71);
    // The nines change while the total stays 138, and the new front and back still reach 90002's
    // net row.
    EXPECT_EQ(value(90002, 2, 1, "FX0"), 67);
    EXPECT_EQ(value(90002, 2, 1, "BX0"), 71);
}

TEST_F(Totals, ASecondaryGameCarriesOnlyThroughItsOwnRounds)
{
    // Three rounds; game 1 has two rounds starting in round 2.
    Game main;
    main.rounds = 3;
    ASSERT_TRUE(insertGame(db, main));
    Game side;
    side.game = 1;
    side.rounds = 2;
    side.startRound = 2;
    ASSERT_TRUE(insertGame(db, side));
    ASSERT_TRUE(insertGameTeamRow(db, 1, 5, {2, 3}));
    // The player is on team 1 in game 0 and on team 5 in game 1, so the two games' columns can be
    // checked apart.
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}, {1, 5, 1}}, 10, {1, 2, 3}));

    teamResult(1, 5, 2, 71, -1);
    // Round 2 is game 1's first round, so its cumulative total is that round alone.
    EXPECT_EQ(teamValue(1, 5, 2, "C1TOT"), 71) << "round 2 starts the game";
    EXPECT_EQ(teamValue(1, 5, 2, "C0TOT"), std::nullopt);
    teamResult(1, 5, 3, 73, 1);
    // 71 + 73 = 144, and RPX1 = -1 + 1 = 0.
    EXPECT_EQ(teamValue(1, 5, 3, "C1TOT"), 144);
    EXPECT_EQ(teamValue(1, 5, 3, "RPX1"), 0);
    teamResult(1, 5, 2, 70, -2);
    // Re-posting round 2 gives 70 + 73 = 143.
    EXPECT_EQ(teamValue(1, 5, 3, "C1TOT"), 143);
    EXPECT_EQ(value(90001, 3, 0, "CX1"), 143) << "the standing reaches the player";
    EXPECT_EQ(value(90001, 3, 0, "CX0"), std::nullopt) << "game 0 is another game";
}

TEST_F(Totals, ATeamCutFromTheMainEventGetsNoTotalsInLaterRounds)
{
    Game g;
    g.rounds = 3;
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1, {1, 2, 3}));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10, {1, 2, 3}));
    // CX0 and CH_TOT are set on rounds 2 and 3 before any result is posted.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CX0 = 9998, CH_TOT = 1, DUMMY = 1 WHERE RNDNO > 1")));
    // Round 2 is posted before round 1, so the round-1 post below would carry into round 2 if
    // nothing stopped it.
    teamResult(0, 1, 2, 75, 3);
    teamResult(0, 1, 1, 72, 0);
    EXPECT_EQ(teamValue(0, 1, 1, "CX0"), 72);
    for (int r : {2, 3}) {
        // In rounds 2 and 3 the team row keeps the value set above, gets no cumulative total, and
        // its player's net row keeps the value too.
        EXPECT_EQ(teamValue(0, 1, r, "CX0"), 9998) << r;
        EXPECT_EQ(teamValue(0, 1, r, "C0TOT"), std::nullopt) << r;
        EXPECT_EQ(value(90001, r, 1, "CX0"), 9998) << r;
    }
}

TEST_F(Totals, AGrossRowWrittenForRecomputeScoresTheTeamsOfItsGames)
{
    Game g;
    g.playersPerTeam = 2;
    g.formats = {2004, 2004, 2004, 2004, 2004, 2004};
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10));
    ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, 20));
    // parPlus(0) gives 90001 a round of 72, and parPlus(1) gives 90002 one over par on each of 18
    // holes, so 90.
    ASSERT_TRUE(setHoles(db, 90001, 1, 0, parPlus(0)));
    ASSERT_TRUE(setHoles(db, 90002, 1, 0, parPlus(1)));
    EXPECT_EQ(teamValue(0, 1, 1, "H_TOT"), std::nullopt) << "bookkeeping writes score nothing";
    // An empty DUMMY is no bookkeeping: the team is scored (the net trigger leaves such a write alone).
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET DUMMY = NULL WHERE PLYERID = 90002 AND NET = 0")));
    EXPECT_EQ(teamValue(0, 1, 1, "H_TOT"), 2 * 72 + 18);
    EXPECT_EQ(teamValue(0, 1, 1, "CX0"), 2 * 72 + 18);
    EXPECT_EQ(value(90001, 1, 2, "CX0"), 2 * 72 + 18);
    // 162 against a par of 72 for each of the two balls is 18 over, and the result reaches the
    // player's gross row.
    EXPECT_EQ(value(90001, 1, 0, "RPX0"), 18);
}

TEST_F(Totals, ARoundEnteredAsTotalsIsToParAsItsFormatCountsPar)
{
    struct Case
    {
        const char* what;
        int code;
        int out, in;
        int rpOut, rpIn;
    };
    const Case cases[] = {
        {"2 Ball Net: par once for each ball", 2005, 70, 74, 70 - 72, 74 - 72},
        {"Team Score Net: one ball", 2010, 35, 37, -1, 1},
        {"2 Ball Net Points: points already relate to par", 2107, -30, -26, -30, -26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied so that each format starts from a game with no rows.
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM EVENT")));
        Game g;
        g.playersPerTeam = 2;
        g.formats = {c.code, c.code, c.code, c.code, c.code, c.code};
        ASSERT_TRUE(insertGame(db, g));
        ASSERT_TRUE(insertGameTeamRow(db, 0, 1));
        ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10));
        ASSERT_TRUE(insertPlayer(db, 90002, {{0, 1, 10}}, 20));
        // 90001's round 1 is entered as front, back and total. The checks show the team's to-par
        // as each format counts it: 2005 takes 72 per nine, 2010 takes 36, and 2107 takes the
        // points as they are.
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 90001, 1, 1, 0, ?, ?, ?, NULL, -1)"),
                        {kPf, kPfn, c.out, c.in, c.out + c.in}));
        EXPECT_EQ(teamValue(0, 1, 1, "RP_OUT"), c.rpOut);
        EXPECT_EQ(teamValue(0, 1, 1, "RP_IN"), c.rpIn);
        EXPECT_EQ(teamValue(0, 1, 1, "RP_TOT"), c.rpOut + c.rpIn);
        EXPECT_EQ(teamValue(0, 1, 1, "RPX0"), c.rpOut + c.rpIn);
        // The standing also reaches 90002, who entered nothing.
        EXPECT_EQ(value(90002, 1, 1, "RPX0"), c.rpOut + c.rpIn);
    }
}

TEST_F(Totals, TheTotalsTriggersCanBeSwitchedOffAndOnAgain)
{
    Game g;
    g.rounds = 2;
    g.playersPerTeam = 2;
    g.formats = {2004, 2004, 2004, 2004, 2004, 2004};
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 0, 1, {1, 2}));
    ASSERT_TRUE(insertPlayer(db, 90001, {{0, 1, 1}}, 10, {1, 2}));
    auto active = [&](const char* trigger) {
        // An empty RDB$TRIGGER_INACTIVE counts as active through COALESCE to 0.
        return db.scalar(QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                        "WHERE RDB$TRIGGER_NAME = ?"),
                         {QString::fromLatin1(trigger)})
                   .toInt() == 0;
    };
    {
        // The guard switches the totals triggers off for the rest of this block and switches them
        // back on when the block ends.
        pinvale::TotalsTriggersOff off(db.dm());
        ASSERT_TRUE(off.ok()) << off.error().toStdString();
        for (const char* t : pinvale::kTotalsTriggers)
            EXPECT_FALSE(active(t)) << t;
        EXPECT_TRUE(active("AFTER1")) << "only the three totals triggers";
        teamResult(0, 1, 1, 140, -4, 70, 70);
        // A result written while the triggers are off leaves the team and the player without a
        // standing.
        EXPECT_EQ(teamValue(0, 1, 1, "CX0"), std::nullopt) << "no standing while the triggers are off";
        EXPECT_EQ(value(90001, 1, 1, "CX0"), std::nullopt);
    }
    for (const char* t : pinvale::kTotalsTriggers)
        EXPECT_TRUE(active(t)) << t << " is on again when the guard ends";
    // The same result is written again with the triggers back on, and that write produces the
    // standing.
    teamResult(0, 1, 1, 140, -4, 70, 70);
    EXPECT_EQ(value(90001, 1, 1, "CX0"), 140);

    QString error;
    // Errors come back as text through the last argument, and the call returns false.
    ASSERT_TRUE(pinvale::setTotalsTriggersActive(db.dm(), true, &error)) << error.toStdString();
    ASSERT_TRUE(pinvale::setTotalsTriggersActive(db.dm(), true, &error)) << "switching on twice is harmless";
    ASSERT_TRUE(pinvale::setTotalsTriggersActive(db.dm(), false, &error));
    // AFTER2 is among the triggers this call switches.
    EXPECT_FALSE(active("AFTER2"));
    ASSERT_TRUE(pinvale::setTotalsTriggersActive(db.dm(), true, &error));
    EXPECT_TRUE(active("AFTER2"));
}

} // namespace
} // namespace pinvale::test::teams
