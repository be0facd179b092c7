// The whole scoring cascade over several rounds and games, driven the way score entry drives it: holes written
// into a gross row, then POSTPROC. After every step the rows must be consistent: standings of players equal their
// teams', cumulative totals add up, and recomputing any team from its players changes nothing.
#include "TeamScoringFixture.h"

#include <QSqlField>

namespace pinvale::test::teams {
namespace {

constexpr int kRounds = 3;

// A tournament of three rounds with two-player teams in the main event (2 Ball Net, 1 Gross/1 Net, Team Score
// Net), a one-player secondary game of two rounds starting in round 2 (game 1, gross) and a two-player secondary
// game pairing players of different main-event teams (game 2, 2 Ball Gross).
class Cascade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertTeamCourse(db));
        Game main;
        main.rounds = kRounds;
        main.playersPerTeam = 2;
        main.formats = {2005, 2006, 2010, 0, 0, 0};
        ASSERT_TRUE(insertGame(db, main));
        Game single;
        single.game = 1;
        single.rounds = 2;
        single.startRound = 2;
        single.formats = {1000, 1000, 1000, 1000, 1000, 1000};
        ASSERT_TRUE(insertGame(db, single));
        Game pairs;
        pairs.game = 2;
        pairs.rounds = kRounds;
        pairs.playersPerTeam = 2;
        pairs.formats = {2004, 2004, 2004, 2004, 2004, 2004};
        ASSERT_TRUE(insertGame(db, pairs));

        for (int i = 0; i < 4; ++i) {
            const int pid = 90001 + i;
            const int mainTeam = 1 + i / 2;
            ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, ?, NULL, 0, 0)"),
                            {kPf, kPfn, pid, QStringLiteral("Player %1").arg(i + 1), i % 2 == 0 ? 1 : 10, mainTeam,
                             kHandicaps[i]}));
            // Game 1: everyone his own team in rounds 2 and 3; game 2: players 1+3 and 2+4.
            ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T1_TM = ?, T1_CP = 1, DUMMY = 1 WHERE PLYERID = ? "
                                               "AND RNDNO >= 2 AND NET IN (0, 1)"),
                            {i + 1, pid}));
            ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T2_TM = ?, T2_CP = ?, DUMMY = 1 WHERE PLYERID = ? "
                                               "AND NET IN (0, 1)"),
                            {1 + i % 2, i < 2 ? 1 : 10, pid}));
            ASSERT_TRUE(insertGameTeamRow(db, 1, i + 1, {2, 3}));
        }
        ASSERT_TRUE(insertGameTeamRow(db, 2, 1, {1, 2, 3}));
        ASSERT_TRUE(insertGameTeamRow(db, 2, 2, {1, 2, 3}));
    }

    // A card: gross holes that vary by player, round and hole.
    static Holes card(int pid, int rnd)
    {
        const Course c;
        Holes h{};
        for (int i = 0; i < 18; ++i)
            h[i] = c.par[i] + (pid * 7 + i * 3 + rnd * 5) % 4 - 1;
        return h;
    }

    // Score entry's posting: the card's holes into the gross row, then POSTPROC.
    void post(int pid, int rnd, Holes holes = {})
    {
        if (holes == Holes{})
            holes = card(pid, rnd);
        ASSERT_TRUE(setHoles(db, pid, rnd, 0, holes));
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"),
                        {kPf, kPfn, pid, rnd, holes[8] ? QVariant(holes[8]) : nullInt()}));
    }

    void postRound(int rnd)
    {
        for (int pid = 90001; pid <= 90004; ++pid)
            post(pid, rnd);
    }

    // Every row with every column but DUMMY, which only tells how a row was last written.
    QList<QVariantMap> snapshot()
    {
        auto all = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM, T2_TM"));
        for (auto& r : all)
            r.remove(QStringLiteral("DUMMY"));
        return all;
    }

    // The invariants every step must leave in place.
    void checkConsistent(const char* step)
    {
        SCOPED_TRACE(step);
        for (int k = 0; k <= 2; ++k) {
            QStringList differs;
            for (const char* col : {"CX", "FX", "BX", "RPX", "RP_FX", "RP_BX"})
                differs << QStringLiteral("p.%1%2 IS DISTINCT FROM t.%1%2").arg(QLatin1String(col)).arg(k);
            const int mismatches =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES p JOIN SCORES t ON t.PLYFLD = p.PLYFLD "
                                         "AND t.PLYFLDNO = p.PLYFLDNO AND t.PLYERID = -99 AND t.RNDNO = p.RNDNO "
                                         "AND t.T%1_TM = p.T%1_TM WHERE p.PLYERID <> -99 AND (%2)")
                              .arg(k)
                              .arg(differs.join(QStringLiteral(" OR "))))
                    .toInt();
            EXPECT_EQ(mismatches, 0) << "player standings of game " << k << " differ from their team's";
            // Team rows: the cumulative adds up round by round from the game's start round.
            const int start = k == 1 ? 2 : 1;
            const int wrong =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES t LEFT JOIN SCORES p ON p.PLYFLD = t.PLYFLD "
                                         "AND p.PLYFLDNO = t.PLYFLDNO AND p.PLYERID = -99 AND p.RNDNO = t.RNDNO - 1 "
                                         "AND p.T%1_TM = t.T%1_TM WHERE t.PLYERID = -99 AND t.T%1_TM IS NOT NULL "
                                         "AND t.C%1TOT IS DISTINCT FROM IIF(t.RNDNO = %2, t.H_TOT, "
                                         "p.C%1TOT + t.H_TOT)")
                              .arg(k)
                              .arg(start))
                    .toInt();
            EXPECT_EQ(wrong, 0) << "team cumulative totals of game " << k << " do not add up";
        }
        // Player rows of the main event: gross and net cumulative totals.
        const int wrongPlayers =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES t LEFT JOIN SCORES p ON p.PLYFLD = t.PLYFLD "
                                     "AND p.PLYFLDNO = t.PLYFLDNO AND p.PLYERID = t.PLYERID AND p.NET = t.NET "
                                     "AND p.RNDNO = t.RNDNO - 1 WHERE t.PLYERID <> -99 AND t.NET IN (0, 1) "
                                     "AND t.C0TOT IS DISTINCT FROM IIF(t.RNDNO = 1, t.H_TOT, p.C0TOT + t.H_TOT)"))
                .toInt();
        EXPECT_EQ(wrongPlayers, 0) << "player cumulative totals do not add up";

        // Scoring every team again from its players' rows changes nothing.
        const auto before = snapshot();
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET DUMMY = NULL WHERE PLYERID <> -99 AND NET = 0 "
                                           "AND COALESCE({{holes}}) IS NOT NULL")
                                .replace(QStringLiteral("{{holes}}"), holeList())));
        expectSameRows(before, snapshot(), "teams scored again");
    }

    static QString holeList()
    {
        QStringList holes;
        for (int h = 1; h <= 18; ++h)
            holes << QStringLiteral("H_%1").arg(h);
        return holes.join(u',');
    }

    std::optional<int> teamValue(int game, int team, int rnd, const char* column)
    {
        return intOf(teamRow(db, game, team, rnd).value(column));
    }

    static constexpr int kHandicaps[4] = {4, 12, 19, 25};
    TestDatabase db;
};

// Strokes of a handicap on a hole, for the spot checks.
int strokes(int hdcp, int cap)
{
    return hdcp / 18 + (hdcp % 18 >= cap ? 1 : 0);
}

TEST_F(Cascade, PostingRoundByRoundKeepsEveryRowConsistent)
{
    for (int r = 1; r <= kRounds; ++r) {
        for (int pid = 90001; pid <= 90004; ++pid) {
            post(pid, r);
            checkConsistent(QStringLiteral("round %1 player %2").arg(r).arg(pid).toLatin1());
        }
    }
    // Spot check: 2 Ball Net of team 1 in round 1, hole by hole.
    const Course c;
    int total = 0;
    for (int h = 0; h < 18; ++h)
        total += card(90001, 1)[h] - strokes(kHandicaps[0], c.cap[h]) + card(90002, 1)[h]
                 - strokes(kHandicaps[1], c.cap[h]);
    EXPECT_EQ(teamValue(0, 1, 1, "H_TOT"), total);
    EXPECT_EQ(teamValue(0, 1, 3, "HDCP"), (4 + 12) / 2) << "Team Score Net has a team handicap";
    EXPECT_EQ(teamValue(1, 3, 2, "H_TOT"), intOf(scoreRow(db, 90003, 2).value("H_TOT")));
    EXPECT_EQ(teamValue(1, 3, 3, "C1TOT"),
              *intOf(scoreRow(db, 90003, 2).value("H_TOT")) + *intOf(scoreRow(db, 90003, 3).value("H_TOT")));
    EXPECT_EQ(intOf(scoreRow(db, 90004, 3, 1).value("CX2")), teamValue(2, 2, 3, "CX2"));
}

TEST_F(Cascade, ACourseGroupIsTheSameOnAllThreeRowsAndTheTeamFollowsItsPlayers)
{
    Course second;
    second.id = 8;
    ASSERT_TRUE(insertTeamCourse(db, second));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET MULT_COURSE = 2, X1_COURSE = 8, X2_COURSE = 8, "
                                       "X3_COURSE = 8 WHERE TOURN_NO = 0")));
    postRound(1);
    // Indexes on both entries of team 1, so that a course group change reaches every round.
    for (int pid : {90001, 90002})
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CAPDEX = 5.0 WHERE PLYERID = ? AND RNDNO = 1 "
                                           "AND NET = 1"),
                        {pid}));
    const auto groups = [&](int pid) {
        return db.scalar(QStringLiteral("SELECT LIST(DISTINCT COURSE_GRP) FROM SCORES WHERE PLYERID = ?"), {pid})
            .toString();
    };
    const auto teamGroups = [&] {
        return db.scalar(QStringLiteral("SELECT LIST(DISTINCT COURSE_GRP) FROM SCORES WHERE PLYERID = -99 "
                                        "AND T0_TM = 1"))
            .toString();
    };

    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2 WHERE PLYERID = 90001 AND RNDNO = 1 "
                                       "AND NET = 1")));
    EXPECT_EQ(groups(90001), QStringLiteral("2")) << "gross, net and half-net rows of every round";
    EXPECT_EQ(teamGroups(), QStringLiteral("5"));
    // Half-net skins of group 2 in round 1 see the player who moved there, and only him.
    const QVariantMap skin = row(db, QStringLiteral("EXECUTE PROCEDURE SKN0(?, ?, 1, 2, 2, 1, 'A', 'Z', 2)"),
                                 {kPf, kPfn});
    EXPECT_EQ(intOf(skin.value("THECOUNT")), 1);
    EXPECT_EQ(intOf(skin.value("SCORE")), intOf(scoreRow(db, 90001, 1, 2).value("H_1")));

    // The partner comes to the same group: the team plays that group again.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2 WHERE PLYERID = 90002 AND RNDNO = 1 "
                                       "AND NET = 1")));
    EXPECT_EQ(groups(90002), QStringLiteral("2"));
    EXPECT_EQ(teamGroups(), QStringLiteral("2"));
    checkConsistent("team moved to group 2");
}

TEST_F(Cascade, PostingACardTwiceChangesNothing)
{
    postRound(1);
    postRound(2);
    const auto before = snapshot();
    post(90002, 1);
    post(90003, 2);
    expectSameRows(before, snapshot(), "posted twice");
}

TEST_F(Cascade, RoundsPostedInAnyOrderEndInTheSameRows)
{
    postRound(1);
    postRound(2);
    postRound(3);
    const auto inOrder = snapshot();

    post(90001, 1);
    post(90004, 1);
    expectSameRows(inOrder, snapshot(), "round 1 posted again after round 3");

    // Everything cleared, then the rounds posted backwards and each round's players in reverse order.
    for (int r = 1; r <= kRounds; ++r)
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, ?, 9998, 0, NULL, NULL, NULL, NULL, 0)"),
                        {kPf, kPfn, r}));
    EXPECT_EQ(teamValue(0, 1, 3, "C0TOT"), std::nullopt);
    checkConsistent("cleared");
    for (int r = kRounds; r >= 1; --r) {
        for (int pid = 90004; pid >= 90001; --pid) {
            post(pid, r);
            checkConsistent(QStringLiteral("backwards: round %1 player %2").arg(r).arg(pid).toLatin1());
        }
    }
    expectSameRows(inOrder, snapshot(), "posted backwards");
}

TEST_F(Cascade, AClearedCardStillShowsItsTeamsStanding)
{
    postRound(1);
    postRound(2);
    postRound(3);
    // Round 3 is Team Score Net: the team's value comes from the captain's card alone, so clearing the partner's
    // card leaves the team standing, which the partner's rows must go on showing.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 90002, 3, 9999, 0, NULL, NULL, NULL, NULL, 0)"),
                    {kPf, kPfn}));
    const std::optional<int> standing = teamValue(0, 1, 3, "CX0");
    ASSERT_TRUE(standing.has_value());
    for (int net = 0; net <= 2; ++net) {
        EXPECT_EQ(intOf(scoreRow(db, 90002, 3, net).value("CX0")), standing) << "kind " << net;
        EXPECT_EQ(intOf(scoreRow(db, 90002, 3, net).value("FX0")), teamValue(0, 1, 3, "FX0")) << "kind " << net;
    }
    EXPECT_EQ(intOf(scoreRow(db, 90002, 3, 0).value("H_TOT")), std::nullopt);
    checkConsistent("partner's card cleared");
}

TEST_F(Cascade, SettingsOfTheRoundOneNetRowSpreadToEveryRowOfTheEntry)
{
    postRound(1);
    auto names = [&](int pid) {
        return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT ZNAME) || ':' || MIN(ZNAME) FROM SCORES WHERE PLYERID = ?"),
                         {pid})
            .toString();
    };
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET ZNAME = 'Renamed' WHERE PLYERID = 90002 AND RNDNO = 2 "
                                       "AND NET = 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE ZNAME = 'Renamed'")).toInt(), 1)
        << "a later round's row renames only itself";
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET ZNAME = 'Pat', THE_FLIGHT = 'C', WALKER = 1 "
                                       "WHERE PLYERID = 90002 AND RNDNO = 1 AND NET = 1")));
    EXPECT_EQ(names(90002), QStringLiteral("1:Pat"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 90002 AND THE_FLIGHT = 'C' "
                                       "AND WALKER = 1")).toInt(),
              3 * kRounds);
    // A flag set from empty spreads too.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET SK_R5 = NULL, DUMMY = 1 WHERE PLYERID = 90003")));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET SK_R5 = 1 WHERE PLYERID = 90003 AND RNDNO = 1 AND NET = 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 90003 AND SK_R5 = 1")).toInt(),
              3 * kRounds);
    // A new player id moves every row of the entry, and its scores stay consistent.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET PLYERID = 90009 WHERE PLYERID = 90004 AND RNDNO = 1 "
                                       "AND NET = 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 90004")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 90009")).toInt(), 3 * kRounds);
    checkConsistent("after the changes");
}

TEST_F(Cascade, TeamSkinsFlagReachesTheTeamRowsOfTheSameTeamInOtherGames)
{
    // Game 3: the main-event team 2 (players 3 and 4) as one team; game 2 pairs across teams.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET T3_TM = 7, T3_CP = IIF(PLYERID = 90003, 1, 10), "
                                       "DUMMY = 1 WHERE PLYERID IN (90003, 90004) AND NET IN (0, 1)")));
    Game g;
    g.game = 3;
    g.rounds = kRounds;
    g.playersPerTeam = 2;
    ASSERT_TRUE(insertGame(db, g));
    ASSERT_TRUE(insertGameTeamRow(db, 3, 7, {1, 2, 3}));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET SK_R2 = 0 WHERE PLYERID = 90004 AND RNDNO = 1 AND NET = 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 2 AND SK_R2 = 0"))
                  .toInt(),
              kRounds);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T3_TM = 7 AND SK_R2 = 0"))
                  .toInt(),
              kRounds)
        << "the same two players";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T2_TM IS NOT NULL "
                                       "AND SK_R2 = 0")).toInt(),
              0)
        << "game 2 pairs other players";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND SK_R2 = 0"))
                  .toInt(),
              0);
}

TEST_F(Cascade, HandicapAndCourseGroupChangesRecomputeTheEntryAndItsTeams)
{
    Course second;
    second.id = 8;
    second.par = {5, 5, 4, 5, 5, 5, 4, 5, 5, 5, 5, 4, 5, 5, 5, 4, 5, 5};
    ASSERT_TRUE(insertTeamCourse(db, second));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET MULT_COURSE = 2, X1_COURSE = 8, X2_COURSE = 8, "
                                       "X3_COURSE = 8 WHERE TOURN_NO = 0")));
    postRound(1);
    postRound(2);

    // An index set on the entry: the playing handicap follows it in every round (rating 72 = par, slope 113).
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CAPDEX = 7.4 WHERE PLYERID = 90002 AND RNDNO = 1 "
                                       "AND NET = 1")));
    for (int r = 1; r <= kRounds; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(intOf(scoreRow(db, 90002, r, 0).value("HDCP")), 7);
        EXPECT_EQ(intOf(scoreRow(db, 90002, r, 1).value("HDCP")), 7);
        EXPECT_EQ(intOf(scoreRow(db, 90002, r, 2).value("HDCP")), 4);
    }
    checkConsistent("index changed");

    // A player moved to course group 2, which the partner does not play: the team becomes a mixed group.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2 WHERE PLYERID = 90001 AND RNDNO = 1 "
                                       "AND NET = 1")));
    EXPECT_EQ(intOf(scoreRow(db, 90001, 1, 0).value("COURSE_GRP")), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 "
                                       "AND COURSE_GRP = 5")).toInt(),
              kRounds);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 1, 0).value("RP_TOT")),
              *intOf(scoreRow(db, 90001, 1, 0).value("H_TOT")) - 86)
        << "the card is recomputed on the group's course";
    checkConsistent("course group changed");
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 1 WHERE PLYERID = 90001 AND RNDNO = 1 "
                                       "AND NET = 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 "
                                       "AND COURSE_GRP = 1")).toInt(),
              kRounds);

    // With an index, a course group change moves on to the later rounds.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2 WHERE PLYERID = 90002 AND RNDNO = 1 "
                                       "AND NET = 1")));
    for (int r = 1; r <= kRounds; ++r)
        EXPECT_EQ(intOf(scoreRow(db, 90002, r, 1).value("COURSE_GRP")), 2) << r;
    checkConsistent("course group with an index");
}

TEST_F(Cascade, ACutTeamKeepsItsMarkWhileItsPlayersStillPost)
{
    postRound(1);
    const int team1 = *teamValue(0, 1, 1, "CX0");
    const int team2 = *teamValue(0, 2, 1, "CX0");
    const int cutScore = std::min(team1, team2);
    const int cutTeam = team1 > team2 ? 1 : 2;
    ASSERT_NE(team1, team2);
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, ?, 1)"), {kPf, kPfn, cutScore}));
    postRound(2);
    EXPECT_EQ(teamValue(0, cutTeam, 2, "CX0"), 9998);
    EXPECT_EQ(teamValue(0, cutTeam, 2, "C0TOT"), std::nullopt);
    EXPECT_EQ(intOf(scoreRow(db, cutTeam == 1 ? 90001 : 90003, 2, 1).value("CX0")), 9998);
    EXPECT_NE(teamValue(0, 3 - cutTeam, 2, "CX0"), 9998);
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 1, 0)"), {kPf, kPfn}));
    EXPECT_EQ(teamValue(0, cutTeam, 2, "CX0"), *teamValue(0, cutTeam, 1, "C0TOT") + *teamValue(0, cutTeam, 2, "H_TOT"))
        << "undoing the cut gives the team its standing again";
    checkConsistent("cut undone");
}

// A post that fails while its teams are being scored leaves no standing held back: a team row written later in the
// same transaction, outside any post, still reaches its players at once.
TEST_F(Cascade, AFailedPostLeavesNoStandingHeldBack)
{
    postRound(1);
    ASSERT_TRUE(run(db, QStringLiteral(
                            "CREATE TRIGGER REFUSE_PAIRS FOR SCORES ACTIVE BEFORE UPDATE POSITION 0 AS "
                            "DECLARE VARIABLE zero INTEGER = 0; BEGIN "
                            "IF (NEW.PLYERID = -99 AND NEW.T2_TM IS NOT NULL "
                            "AND RDB$GET_CONTEXT('USER_TRANSACTION', 'REFUSE_PAIRS') IS NOT NULL) THEN "
                            "NEW.H_TOT = 1 / zero; END")));
    db.dm().commitRetaining();
    db.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUSE_PAIRS', 1) FROM RDB$DATABASE"));
    const Holes holes = card(90001, 2);
    ASSERT_TRUE(setHoles(db, 90001, 2, 0, holes));
    ASSERT_FALSE(db.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, 90001, 2, ?, 0)"), {kPf, kPfn, holes[8]}))
        << "the pairs game's team row is refused after the main event's was scored";
    ASSERT_TRUE(db.lastError().contains(QStringLiteral("REFUSE_PAIRS"))) << db.lastError().toStdString();
    db.scalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUSE_PAIRS', NULL) FROM RDB$DATABASE"));

    // Player 90001's main-event team, changed by hand.
    const std::optional<int> before = teamValue(0, 1, 1, "CX0");
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET H_TOT = H_TOT + 1, DUMMY = 1 WHERE PLYERID = -99 "
                                       "AND T0_TM = 1 AND RNDNO = 1")));
    const std::optional<int> standing = teamValue(0, 1, 1, "CX0");
    ASSERT_EQ(standing, *before + 1);
    for (int pid : {90001, 90002})
        for (int net = 0; net <= 2; ++net)
            EXPECT_EQ(intOf(scoreRow(db, pid, 1, net).value("CX0")), standing) << pid << " kind " << net;
}

// "Recalc HDCPs" writes each index changed and back. Written as an index probe (DUMMY 2) the first write recomputes
// nothing, yet once the index is back every row, DUMMY included, is what the full cascade of both writes leaves
// (a probe written with DUMMY 1 runs that full cascade), for an index of round 1 (every round follows it) and of a
// later round.
TEST_F(Cascade, AnIndexProbeEndsAsTheFullCascadeOfBothWrites)
{
    postRound(1);
    postRound(2);
    postRound(3);
    const auto everyRow = [&] {
        return rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM, T2_TM"));
    };
    const auto before = everyRow();
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET HDCP_PCT = 3 WHERE TOURN_NO = 0"))); // 85 %
    for (int rnd : {1, 2}) {
        const auto recalculated = [&](int probeDummy) {
            EXPECT_TRUE(run(db, QStringLiteral("SAVEPOINT PROBE")));
            for (int pid = 90001; pid <= 90004; ++pid) {
                const double index = scoreRow(db, pid, rnd, 1).value("CAPDEX").toDouble();
                for (const auto& [value, dummy] : {std::pair{index + 1, probeDummy}, std::pair{index, 0}})
                    EXPECT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CAPDEX = ?, DUMMY = ? WHERE PLYERID = ? "
                                                       "AND RNDNO = ? AND NET = 1"),
                                    {value, dummy, pid, rnd}));
            }
            const auto after = everyRow();
            EXPECT_TRUE(run(db, QStringLiteral("ROLLBACK TO SAVEPOINT PROBE")));
            return after;
        };
        SCOPED_TRACE(rnd);
        const auto full = recalculated(1);
        EXPECT_NE(full, before) << "the new allowance changes handicaps and scores";
        expectSameRows(full, recalculated(2), "index probe");
    }
}

// A one-player gross event entered as totals only.
class TotalsOnlyRound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(insertTeamCourse(db));
    }

    void event(int niner, int frontOrBack)
    {
        Game g;
        g.rounds = 2;
        g.niner = niner;
        g.frontOrBack = {frontOrBack, frontOrBack, 0, 0, 0, 0};
        ASSERT_TRUE(insertGame(db, g));
        ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, 90001, 'Solo', 1, 1, 20, NULL, 0, 0)"),
                        {kPf, kPfn}));
    }

    // Score entry's totals-only posting: two team clears of the entry, the total + 1 first.
    void totals(int rnd, std::optional<int> out, std::optional<int> in, int tot)
    {
        for (int t : {tot + 1, tot})
            ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 90001, ?, 1, 0, ?, ?, ?, NULL, -1)"),
                            {kPf, kPfn, rnd, opt(out), opt(in), t}));
    }

    TestDatabase db;
};

TEST_F(TotalsOnlyRound, HandicapTwentyOnEighteenHoles)
{
    event(0, 0);
    totals(1, 40, 42, 82);
    const QVariantMap gross = scoreRow(db, 90001, 1, 0);
    const QVariantMap net = scoreRow(db, 90001, 1, 1);
    EXPECT_EQ(intOf(gross.value("H_TOT")), 82);
    EXPECT_EQ(intOf(gross.value("H_OUT")), 40);
    EXPECT_EQ(intOf(net.value("H_TOT")), 62);
    // One stroke per hole and a second on stroke indexes 1 (front) and 2 (back).
    EXPECT_EQ(intOf(net.value("H_OUT")), 40 - 10);
    EXPECT_EQ(intOf(net.value("H_IN")), 42 - 10);
    EXPECT_EQ(intOf(gross.value("C0TOT")), 82);
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 1).value("CX0")), 82);
    EXPECT_EQ(intOf(gross.value("CX0")), 82);

    totals(2, 39, 41, 80);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 2, 0).value("C0TOT")), 162);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 2, 1).value("C0TOT")), 62 + 60);
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 2).value("CX0")), 162);
}

TEST_F(TotalsOnlyRound, ANineHoleRoundTakesTheTotalAsItsNine)
{
    event(1, 1); // back nine
    totals(1, std::nullopt, std::nullopt, 41);
    const QVariantMap gross = scoreRow(db, 90001, 1, 0);
    const QVariantMap net = scoreRow(db, 90001, 1, 1);
    EXPECT_EQ(intOf(gross.value("H_IN")), 41);
    EXPECT_EQ(intOf(gross.value("H_TOT")), 41);
    EXPECT_EQ(intOf(net.value("H_IN")), 41 - 10);
    EXPECT_EQ(intOf(net.value("H_TOT")), 41 - 10);
    EXPECT_EQ(intOf(net.value("H_OUT")), std::nullopt);
    // To par against the back nine's 36 only.
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 1).value("RP_TOT")), 41 - 36);
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 1).value("RPX0")), 41 - 36);
    EXPECT_EQ(intOf(gross.value("RP_TOT")), 41 - 36);
    EXPECT_EQ(intOf(gross.value("RP_IN")), 41 - 36);
    EXPECT_EQ(intOf(net.value("RP_TOT")), 41 - 10 - 36);
}

TEST_F(TotalsOnlyRound, ToParStandingsGoOnThroughEveryRound)
{
    event(0, 0);
    totals(1, 40, 42, 82);
    const QVariantMap team = teamRow(db, 0, 1, 1);
    EXPECT_EQ(intOf(team.value("RP_OUT")), 40 - 36);
    EXPECT_EQ(intOf(team.value("RP_IN")), 42 - 36);
    EXPECT_EQ(intOf(team.value("RP_TOT")), 82 - 72);
    EXPECT_EQ(intOf(team.value("RP0TOT")), 10);
    EXPECT_EQ(intOf(team.value("RPX0")), 10);
    for (int net = 0; net <= 2; ++net)
        EXPECT_EQ(intOf(scoreRow(db, 90001, 1, net).value("RPX0")), 10) << "kind " << net;
    EXPECT_EQ(intOf(scoreRow(db, 90001, 1, 0).value("RP0TOT")), 10);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 1, 1).value("RP_TOT")), 62 - 72);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 1, 1).value("RP_OUT")), 30 - 36);

    totals(2, 39, 41, 80);
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 2).value("RP0TOT")), 10 + 8);
    EXPECT_EQ(intOf(teamRow(db, 0, 1, 2).value("RPX0")), 18);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 2, 1).value("RPX0")), 18);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 2, 0).value("RP0TOT")), 18);
    EXPECT_EQ(intOf(scoreRow(db, 90001, 2, 1).value("RP0TOT")), (62 - 72) + (60 - 72));
}

} // namespace
} // namespace pinvale::test::teams
