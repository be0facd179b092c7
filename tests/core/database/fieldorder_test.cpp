// Teams of a secondary event formed from the pairings (SECPORT), team numbering (PLYORD), flights (FLIGHT) and
// scores copied from an earlier tournament (FILLSCORES).
#include "FieldFixture.h"

#include "core/database/SecondaryTeams.h"

#include <gtest/gtest.h>

using namespace pinvale::test;

namespace {

// Eight single players 90001..90008 over two rounds, tee orders 8 down to 1 (90008 tees off first). Game 1
// starts in round 1 and lasts both rounds.
class Secport : public FieldTest
{
protected:
    // Tee orders are set by one UPDATE after all eight entries exist, so an entry a test adds
    // later keeps the tee order its own insert gave it. Team rows (PLYERID -99) are left out of
    // both updates.
    void SetUp() override
    {
        FieldTest::SetUp();
        EventSpec main;
        main.rounds = 2;
        main.multCourse = 2;
        main.courses[0] = {1, 1, 0, 0};
        main.courses[1] = {1, 1, 0, 0};
        ASSERT_TRUE(insertEvent(db, main));
        EventSpec game1;
        game1.game = 1;
        game1.rounds = 2;
        game1.playersPerTeam = 4;
        ASSERT_TRUE(insertEvent(db, game1));
        for (int i = 1; i <= 8; ++i) {
            Entry e;
            e.pid = 90000 + i;
            e.team = i;
            e.name = QStringLiteral("Player %1").arg(i);
            addEntry(db, e);
        }
        // TEEORDER = 90009 - PLYERID maps 90001 to 8 and 90008 to 1, so counting off in tee order
        // runs 90008, 90007, and so on down to 90001.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = 90009 - PLYERID, DUMMY = 1 "
                                           "WHERE PLYERID <> -99")));
        // Only 90008 is in flight C. It tees off first and so captains team 1, and the team-row
        // test expects this flight on team 1's row.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET THE_FLIGHT = 'C', DUMMY = 1 WHERE PLYERID = 90008")));
    }

    // Runs SECPORT for the fixture's tournament with fixed further arguments and returns whether
    // the statement ran.
    bool secport()
    {
        return run(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, 1, 4, 2)"), {kPf, kPfn});
    }
};

// With four players per team, the eight players in tee order make two full teams. The first of
// each four becomes captain at position 1 and the rest take 10, 11 and 12.
TEST_F(Secport, PlayersAreCountedOffInTeeOrder)
{
    ASSERT_TRUE(secport());
    struct Case
    {
        int pid;
        int team;
        int position;
    };
    const Case cases[] = {{90008, 1, 1}, {90007, 1, 10}, {90006, 1, 11}, {90005, 1, 12},
                          {90004, 2, 1}, {90003, 2, 10}, {90002, 2, 11}, {90001, 2, 12}};
    // Six rows per player: three row kinds per round (net 0, 1 and 2) times two rounds.
    for (const Case& c : cases) {
        // Every kind of row in both rounds, the half-net rows included.
        EXPECT_EQ(count(QStringLiteral("PLYERID = ? AND T1_TM = ? AND T1_CP = ?"), {c.pid, c.team, c.position}), 6)
            << c.pid;
    }
    // Each formed team gets one team row per round, so 2 teams × 2 rounds = 4. These rows hold
    // position 20, net kind 0 and tee order 0, and they have no main-event team because they
    // belong to game 1 alone.
    EXPECT_EQ(count(QStringLiteral("PLYERID = -99 AND T1_CP = 20 AND NET = 0 AND TEEORDER = 0 AND T0_TM IS NULL")), 4);
}

// Players 90001..90005 move to group 2 in round 2. Team 2 (90001..90004) is then all group 2, and
// its row shows 2. Team 1 (90005..90008) has one player in group 2 and three in group 1, and its
// row shows 5 for that mix.
TEST_F(Secport, TeamRowsCarryTheCaptainsNameFlightAndCourseGroup)
{
    // Team 2's players all play group 2 in round 2; team 1 mixes groups there.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 1 WHERE RNDNO = 2 "
                                       "AND PLYERID IN (90001, 90002, 90003, 90004, 90005)")));
    ASSERT_TRUE(secport());
    auto teamRow = [&](int team, int round) {
        return row(db, QStringLiteral("SELECT ZNAME, THE_FLIGHT, COURSE_GRP, SK_R2 FROM SCORES WHERE PLYERID = -99 "
                                      "AND T1_TM = ? AND RNDNO = ?"),
                   {team, round});
    };
    // The team row takes its name and flight from the captain: 90008 is Player 8 and the only
    // flight C player.
    EXPECT_EQ(teamRow(1, 1).value("ZNAME").toString(), QStringLiteral("Player 8"));
    EXPECT_EQ(teamRow(1, 1).value("THE_FLIGHT").toString(), QStringLiteral("C"));
    EXPECT_EQ(teamRow(1, 1).value("COURSE_GRP").toInt(), 1);
    // The update touched round 2 only, so team 1 is all group 1 in round 1 and mixed in round 2.
    EXPECT_EQ(teamRow(1, 2).value("COURSE_GRP").toInt(), 5);
    EXPECT_EQ(teamRow(2, 2).value("COURSE_GRP").toInt(), 2);
    EXPECT_EQ(teamRow(2, 2).value("ZNAME").toString(), QStringLiteral("Player 4"));
    EXPECT_EQ(teamRow(2, 2).value("SK_R2").toInt(), 1);
}

// The library call wraps SECPORT and reports one of three outcomes. Formed means teams were
// written, NotFormed means nothing was formed, and Failed means the statement itself errs, with
// text in error.
TEST_F(Secport, RunningItAgainChangesNothingAndSaysSo)
{
    const pinvale::SecondaryTeamsRequest request{kPf, kPfn, 1, 1, 2, 4};
    QString error;
    ASSERT_EQ(pinvale::formSecondaryTeams(db.dm(), request, &error), pinvale::SecondaryTeamsOutcome::Formed)
        << error.toStdString();
    // Ordering by player, round, net kind and team gives the before and after lists the same row
    // order, so they compare element by element.
    const auto before = rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T1_TM"));
    EXPECT_EQ(pinvale::formSecondaryTeams(db.dm(), request, &error), pinvale::SecondaryTeamsOutcome::NotFormed);
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T1_TM")), before);

    // A round without players forms nothing either; a refused call is no silent success.
    const pinvale::SecondaryTeamsRequest empty{kPf, kPfn, 2, 5, 2, 5};
    EXPECT_EQ(pinvale::formSecondaryTeams(db.dm(), empty, &error), pinvale::SecondaryTeamsOutcome::NotFormed);
    // Dropping the procedure makes the database call error out. That must come back as Failed with
    // a message, not as NotFormed.
    ASSERT_TRUE(run(db, QStringLiteral("DROP PROCEDURE SECPORT")));
    EXPECT_EQ(pinvale::formSecondaryTeams(db.dm(), request, &error), pinvale::SecondaryTeamsOutcome::Failed);
    EXPECT_FALSE(error.isEmpty());
}

// Member 7 is added after the fixture's tee-order update, so its tee order is the one its own
// insert set, and it comes ninth in the count-off.
TEST_F(Secport, ScoresAndHandicapPostingsOfTheFieldSurvive)
{
    // Member 7 joins as a ninth player and posts round 1; round 2 is not played yet.
    ASSERT_TRUE(insertMember(db, 7, QStringLiteral("Able, Ann"), 10.0));
    Entry ann;
    ann.pid = 7;
    ann.team = 9;
    ann.name = QStringLiteral("Able, Ann");
    addEntry(db, ann);
    std::array<int, 18> holes;
    // Eighteen holes of 5 give a gross of 18 × 5 = 90, which the gross row's H_TOT must still show
    // after SECPORT.
    holes.fill(5);
    ASSERT_TRUE(setHoles(db, 7, 1, holes));
    // POSTPROC writes member 7's round 1 posting to HDCP in league -1. The adjusted score and the
    // net-row total are captured so they can be compared after teams are formed.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, 7, 1, 5, 0)"), {kPf, kPfn}));
    const auto posting = QStringLiteral("SELECT ADJ_SCORE FROM HDCP WHERE PLYERID = 7 AND RNDNO = 1 AND LEAGUE = -1");
    ASSERT_FALSE(db.scalar(posting).isNull());
    const QVariant adjusted = db.scalar(posting);
    const QVariant net = value(QStringLiteral("H_TOT"), 7, 1, 1);

    ASSERT_TRUE(secport());
    EXPECT_EQ(db.scalar(posting), adjusted);
    EXPECT_EQ(value(QStringLiteral("H_TOT"), 7, 1, 0).toInt(), 90);
    EXPECT_EQ(value(QStringLiteral("H_TOT"), 7, 1, 1), net);
    // Nine players in fours make teams of 4, 4 and 1. Member 7 alone forms team 3 and captains it
    // at position 1, checked here on its round 2 gross row.
    EXPECT_EQ(value(QStringLiteral("T1_CP"), 7, 2, 0).toInt(), 1) << "the ninth player captains team 3";
}

// Four two-player teams in one round; team 3 has no captain any more.
class Plyord : public FieldTest
{
protected:
    // Captains get ids 90000 + 2 × team − 1 (90001, 90003, 90005, 90007), and each whole-team
    // entry adds the second player. Handicaps are 30 − 2 × team, that is 28, 26, 24 and 22.
    void SetUp() override
    {
        FieldTest::SetUp();
        EventSpec e;
        e.rounds = 2;
        e.playersPerTeam = 2;
        ASSERT_TRUE(insertEvent(db, e));
        const char* names[] = {"Dunn", "Baker", "Carr", "Able"};
        for (int team = 1; team <= 4; ++team) {
            Entry e;
            e.pid = 90000 + 2 * team - 1;
            e.team = team;
            e.name = QString::fromLatin1(names[team - 1]);
            e.hdcp = 30 - 2 * team;
            e.wholeTeam = true;
            addEntry(db, e);
        }
        // Team 3's captain 90005 is deleted next, so the teammate 90006 first takes the team's
        // name and keeps the team's place in name order.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET ZNAME = 'Carr', DUMMY = 1 WHERE PLYERID = 90006")));
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = 90005")));
    }

    // Reads ORGORDER from the team row (net kind 0) of the given team and round; tee() does the
    // same for TEEORDER.
    int org(int team, int round)
    {
        return value(QStringLiteral("ORGORDER"), kTeamRow, round, 0, team).toInt();
    }
    int tee(int team, int round) { return value(QStringLiteral("TEEORDER"), kTeamRow, round, 0, team).toInt(); }

    // PLYORD's third argument picks the ordering: these tests use 1 for name order, 2 for score
    // order and 0 for handicap order.
    bool plyord(int capornme, int round)
    {
        return run(db, QStringLiteral("EXECUTE PROCEDURE PLYORD(?, ?, ?, ?)"), {kPf, kPfn, capornme, round});
    }
};

// Alphabetical order of the names puts team 4 first, then teams 2, 3 and 1. No tee orders exist
// yet, so the tee order gets the same numbers.
TEST_F(Plyord, NameOrderWithoutTeeOrdersSetsBoth)
{
    ASSERT_TRUE(plyord(1, 1));
    EXPECT_EQ(org(4, 1), 1); // Able
    EXPECT_EQ(org(2, 1), 2); // Baker
    EXPECT_EQ(org(3, 1), 3); // Carr, represented by its remaining player
    EXPECT_EQ(org(1, 1), 4); // Dunn
    EXPECT_EQ(tee(4, 1), 1);
    EXPECT_EQ(tee(1, 1), 4);
    // Round 2 keeps 9999, the value every new row starts with.
    EXPECT_EQ(org(4, 2), 9999) << "name order writes the round asked for only";
}

TEST_F(Plyord, NameOrderWhenTeeOrdersExistChangesOnlyTheOriginalPlace)
{
    // Every row, team rows included, first gets tee order team + 10 (11..14), and name order must
    // leave those alone.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET TEEORDER = T0_TM + 10, DUMMY = 1")));
    ASSERT_TRUE(plyord(1, 1));
    EXPECT_EQ(org(4, 1), 1);
    EXPECT_EQ(tee(4, 1), 14);
    EXPECT_EQ(count(QStringLiteral("TEEORDER <> T0_TM + 10")), 0);
}

TEST_F(Plyord, ScoreOrderPutsTeamsWithoutAStandingLastInEveryRound)
{
    // Round 2 scores are CX0 = 80 − team: team 1 has 79, team 3 has 77, team 4 has 76 and team 2
    // has none. Ascending, that gives teams 4, 3 and 1, with team 2 last.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET CX0 = 80 - T0_TM, DUMMY = 1 WHERE RNDNO = 2 "
                                       "AND T0_TM <> 2")));
    ASSERT_TRUE(plyord(2, 2));
    EXPECT_EQ(org(4, 2), 1);
    EXPECT_EQ(org(3, 2), 2);
    EXPECT_EQ(org(1, 2), 3);
    // Team 2 is fourth in round 1 as well, so score order writes rounds other than the one asked
    // for.
    EXPECT_EQ(org(2, 2), 4);
    EXPECT_EQ(org(2, 1), 4) << "score order numbers every round";
}

TEST_F(Plyord, HandicapOrderOfTheAverageTabUsesRoundOne)
{
    // Round 7 is beyond the event's two rounds, yet the order lands in round 1. Handicap order
    // sorts team totals ascending, so the one-player team 3 (24) comes first and team 1 (56) comes
    // last.
    ASSERT_TRUE(plyord(0, 7));
    // Team totals: team 1 56, team 2 52, team 3 (one player) 24, team 4 44.
    EXPECT_EQ(org(3, 1), 1);
    EXPECT_EQ(org(4, 1), 2);
    EXPECT_EQ(org(2, 1), 3);
    EXPECT_EQ(org(1, 1), 4);
    // The team total is stored in SK_R4 on the team row: team 1 has 28 + 28 = 56.
    EXPECT_EQ(value(QStringLiteral("SK_R4"), kTeamRow, 1, 0, 1).toInt(), 56);
}

TEST_F(Plyord, FlightsSplitTheNumberedTeamsAndNeedATeamPerFlight)
{
    // Flights are cut from the ORGORDER numbering that name order just wrote.
    ASSERT_TRUE(plyord(1, 1));
    auto flight = [&](int flights) {
        return row(db, QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, ?)"), {kPf, kPfn, flights}).value("SUCCESS");
    };
    // Five flights for four teams fail with SUCCESS 0, and every row keeps the default flight A.
    EXPECT_EQ(flight(5).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("THE_FLIGHT <> 'A'")), 0) << "a failed flighting writes nothing";
    // With three flights, the counts check every row of each team. A two-player team has 2 players
    // × 3 row kinds × 2 rounds = 12 rows plus 2 team rows, 14 in all. Team 3 is down to one
    // player, so it has 6 + 2 = 8.
    EXPECT_EQ(flight(3).toInt(), 1);
    // Four teams in three flights by name order: Able, Baker -> A; Carr -> B; Dunn -> C.
    EXPECT_EQ(count(QStringLiteral("T0_TM = 4 AND THE_FLIGHT = 'A'")), 14) << "every row, team rows included";
    EXPECT_EQ(count(QStringLiteral("T0_TM = 2 AND THE_FLIGHT = 'A'")), 14);
    EXPECT_EQ(count(QStringLiteral("T0_TM = 3 AND THE_FLIGHT = 'B'")), 8);
    EXPECT_EQ(count(QStringLiteral("T0_TM = 1 AND THE_FLIGHT = 'C'")), 14);
    // Zero flights is refused, and so is 17, more flights than the four teams can fill.
    EXPECT_EQ(flight(0).toInt(), 0);
    EXPECT_EQ(flight(17).toInt(), 0);
}

// Each case rebuilds a field of one-player teams and flights it. The teams split as evenly as
// possible with the extras in the earliest flights. For example, 10 teams in 4 flights is 2 each
// with 2 left over, so A and B get 3.
TEST_F(FieldTest, FlightsAreAsEvenAsPossibleWithTheExtraTeamsInTheFirstFlights)
{
    ASSERT_TRUE(insertEvent(db));
    struct Case
    {
        int teams;
        int flights;
        const char* sizes; // teams per flight, A first
    };
    const Case cases[] = {
        {10, 4, "A3 B3 C2 D2"}, {10, 3, "A4 B3 C3"}, {9, 4, "A3 B2 C2 D2"},
        {8, 4, "A2 B2 C2 D2"},  {7, 2, "A4 B3"},     {5, 5, "A1 B1 C1 D1 E1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams in " << c.flights << " flights");
        // Clearing SCORES between cases keeps an earlier case's teams out of the next count.
        ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES")));
        for (int team = 1; team <= c.teams; ++team) {
            Entry e;
            e.pid = 90000 + team;
            e.team = team;
            e.name = QStringLiteral("Player %1").arg(team);
            addEntry(db, e);
        }
        // ORGORDER is set to the team number, so flights must follow team numbers 1..N in order.
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET ORGORDER = T0_TM, DUMMY = 1")));
        ASSERT_EQ(row(db, QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, ?)"), {kPf, kPfn, c.flights})
                      .value("SUCCESS")
                      .toInt(),
                  1);
        QStringList sizes;
        // COUNT(DISTINCT T0_TM) counts teams, not rows, in each flight. Grouped and ordered by
        // flight letter it yields strings such as A3 B3 C2 D2.
        for (const QVariantMap& r : rows(db, QStringLiteral("SELECT THE_FLIGHT, COUNT(DISTINCT T0_TM) AS N FROM SCORES "
                                                            "GROUP BY THE_FLIGHT ORDER BY THE_FLIGHT")))
            sizes << r.value("THE_FLIGHT").toString() + r.value("N").toString();
        EXPECT_EQ(sizes.join(u' '), QString::fromLatin1(c.sizes));
        // Flights follow the numbering: no team of a later flight comes before one of an earlier flight.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES a JOIN SCORES b ON a.T0_TM < b.T0_TM "
                                           "AND a.THE_FLIGHT > b.THE_FLIGHT")).toInt(),
                  0);
    }
}

// FILLSCORES matches source and target by team and position, not by player id: source player 12
// and target 90001 both sit at team 2, position 10.
TEST(FillScores, HolesGoToTheSamePlaceOfTheNewTournamentAndTheUnplayedNineStaysEmpty)
{
    TestDatabase db;
    ASSERT_TRUE(insertCourse(db));
    // The target tournament is a second date with its own EVENT and SCORES rows.
    const QDate target(2024, 7, 1);
    // The source: team 2 position 10 has a round 1 card and a round 2 card; round 2 is beyond maxrnd.
    ScoreRowSpec s;
    s.plyerid = 12;
    s.team = 2;
    s.position = 10;
    s.dummy = 1;
    ASSERT_TRUE(insertScoreRow(db, s));
    s.rnd = 2;
    ASSERT_TRUE(insertScoreRow(db, s));
    std::array<int, 18> holes;
    for (int h = 0; h < 18; ++h)
        holes[h] = 3 + h % 3;
    ASSERT_TRUE(setHoles(db, 12, 1, holes));
    ASSERT_TRUE(setHoles(db, 12, 2, holes));
    // The target: the same entry under another id, a nine-hole event playing the back nine in round 1.
    ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, NO_ROUNDS, NINER, F_OR_B1, "
                                       "R1_COURSE, MULT_COURSE) VALUES (?, 1, 0, 2, 1, 1, 1, 1)"),
                    {target}));
    for (int round : {1, 2}) {
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T0_TM, T0_CP, "
                                           "DUMMY) VALUES (?, 1, 90001, ?, 0, 2, 10, 1)"),
                        {target, round}));
    }
    // The call names the source tournament and the target date. The last three arguments stay
    // fixed in this test.
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE FILLSCORES(?, ?, ?, 1, 1, 1)"), {kPf, kPfn, target}));
    const QVariantMap r1 = row(db, QStringLiteral("SELECT * FROM SCORES WHERE PLYFLD = ? AND RNDNO = 1"), {target});
    // The target plays the back nine in round 1, so H_1..H_9 stay null and H_10..H_18 equal the
    // source card.
    for (int h = 1; h <= 18; ++h) {
        if (h <= 9)
            EXPECT_TRUE(r1.value(QStringLiteral("H_%1").arg(h)).isNull()) << h;
        else
            EXPECT_EQ(r1.value(QStringLiteral("H_%1").arg(h)).toInt(), holes[h - 1]) << h;
    }
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT H_10 FROM SCORES WHERE PLYFLD = ? AND RNDNO = 2"), {target})
                    .isNull())
        << "rounds after maxrnd are not copied";
}

} // namespace
