/*
 * Runs TeeSheetSession against a test database to check how applying a round robin round or a
 * league round rewrites the tee orders in SCORES, the pairing tree and the TEETIME gaps, and how
 * unlocking, showing again and closing put the original order back. The helpers seed two-player
 * teams, build the session's shape and read results back: teeOrders maps each team to its captain
 * row's round 1 tee order, treeTeams lists team numbers as the tree shows them, and gap reads one
 * TEETIME column. Every test opens round 1 before applying anything, and league tests store
 * per-round orders in LGSCORE columns ORD1 to ORD3 first.
 */
#include "teesheet/TeeSheetSession.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/LeagueNightOrder.h"
#include "setup/players/FieldService.h"
#include "setup/players/LeagueField.h"
#include "teesheet/roundrobin/LeagueStore.h"

#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::teesheet {
namespace {

using pinvale::test::rows;
using pinvale::test::run;
using test::addEntryRow;
using test::kKey;

// `teams` two-player teams in tee order, team t named "Cap t" with "Mate t".
void addPairs(pinvale::test::TestDatabase& db, int teams, int firstTeam = 1)
{
    // The captain of team t gets position 1 and id t*10+1, the mate position 2 and id t*10+2; the
    // order passed counts from 1 whatever firstTeam is, so addPairs(db, 6, 10) gives teams 10 to
    // 15 orders 1 to 6 and ids 101 to 152.
    for (int t = firstTeam; t < firstTeam + teams; ++t) {
        addEntryRow(db, 1, t, 1, QStringLiteral("Cap %1").arg(t), t - firstTeam + 1, t * 10 + 1);
        addEntryRow(db, 1, t, 2, QStringLiteral("Mate %1").arg(t), t - firstTeam + 1, t * 10 + 2);
    }
}

TeeSheetShape roundRobinShape(int teams, int teamsPerGroup)
{
    TeeSheetShape shape;
    shape.key = kKey;
    // Every course entry is course 1.
    shape.courses.fill(1);
    shape.playersPerTeam = 2;
    shape.roundRobin = true;
    shape.teamsPerGroup = teamsPerGroup;
    shape.teams = teams;
    return shape;
}

// Team number → its tee order in round 1 (captain rows).
std::map<int, int> teeOrders(pinvale::test::TestDatabase& db)
{
    std::map<int, int> orders;
    // Only captain rows (T0_CP = 1) are read, so each team appears once; keying by team number
    // makes the result independent of the order the query returns rows in.
    for (const QVariantMap& row : rows(db, "SELECT T0_TM, TEEORDER FROM SCORES WHERE RNDNO = 1 AND T0_CP = 1"))
        orders[row.value("T0_TM").toInt()] = row.value("TEEORDER").toInt();
    return orders;
}

std::vector<int> treeTeams(const TeeSheetSession& session)
{
    std::vector<int> teams;
    for (const PairingTeam& team : session.tree().teams())
        teams.push_back(team.record.team_no);
    return teams;
}

int gap(pinvale::test::TestDatabase& db, const char* column)
{
    // The column name goes straight into the SQL text, and the query reads a single value from the
    // TEETIME row of round 1.
    return db.scalar(QStringLiteral("SELECT %1 FROM TEETIME WHERE RNDNO = 1").arg(column)).toInt();
}

TEST(RoundRobinRounds, ApplyingRoundTwoWritesItsOrdersAndTheMarkerAndUnlockPutsTheOriginalBack)
{
    pinvale::test::TestDatabase db;
    addPairs(db, 12);
    TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
    ASSERT_TRUE(session.openRound(1));
    QString error;
    ASSERT_TRUE(session.applyRoundRobinRound(2, &error)) << error.toStdString();

    // Round 2's teams in tee order, each adjacent pair a match: group one's teams 1 to 6 first,
    // then group two's 7 to 12 in the same pattern shifted by six.
    const std::vector<int> round2 = {2, 5, 4, 6, 1, 3, 8, 11, 10, 12, 7, 9};
    std::map<int, int> expected;
    for (std::size_t k = 0; k < round2.size(); ++k)
        expected[round2[k]] = int(k) + 1; // tee orders count from 1, as the print ranges do
    EXPECT_EQ(teeOrders(db), expected);
    EXPECT_EQ(treeTeams(session), round2);
    // While a round is applied GAP4 is one below GAP3; after unlocking the two are equal again.
    EXPECT_EQ(gap(db, "GAP4"), gap(db, "GAP3") - 1);
    EXPECT_TRUE(session.locked);
    EXPECT_EQ(session.rrRoundNo(), 2);
    // The two teams of a match share its start label; matches follow each other.
    const auto& teams = session.tree().teams();
    EXPECT_EQ(teams[0].record.hole, teams[1].record.hole);
    EXPECT_NE(teams[0].record.hole, teams[2].record.hole);
    EXPECT_FALSE(teams[0].record.hole.isEmpty());

    // Unlocking gives team t back tee order t, the order addPairs wrote, and sets the round number
    // back to 0.
    ASSERT_TRUE(session.unlockRoundRobin(&error)) << error.toStdString();
    for (int t = 1; t <= 12; ++t)
        EXPECT_EQ(teeOrders(db)[t], t);
    EXPECT_EQ(gap(db, "GAP4"), gap(db, "GAP3"));
    EXPECT_FALSE(session.locked);
    EXPECT_EQ(session.rrRoundNo(), 0);
}

TEST(RoundRobinRounds, ShowingARoundWithTheMarkerAppliesRoundOneAgain)
{
    pinvale::test::TestDatabase db;
    addPairs(db, 12);
    {
        TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
        ASSERT_TRUE(session.openRound(1));
        ASSERT_TRUE(session.applyRoundRobinRound(3));
    }
    TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
    // prepareShow runs before openRound and finishShow after it, the order in which a show is
    // done.
    ASSERT_TRUE(session.prepareShow());
    ASSERT_TRUE(session.openRound(1));
    // The original order is back before the schedule is worked out again.
    EXPECT_EQ(treeTeams(session), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(session.finishShow());
    // After finishShow round 1 is applied and locked, and teams 1 and 12 keep tee orders 1 and 12.
    EXPECT_EQ(session.rrRoundNo(), 1);
    EXPECT_TRUE(session.locked);
    EXPECT_EQ(teeOrders(db)[1], 1);
    EXPECT_EQ(teeOrders(db)[12], 12);
}

TEST(RoundRobinRounds, TeamsWithAByeFollowTheMatchesAndKeepTheirPlace)
{
    pinvale::test::TestDatabase db;
    addPairs(db, 9); // a group of six and a group of three
    TeeSheetSession session(db.dm(), roundRobinShape(9, 6));
    ASSERT_TRUE(session.openRound(1));
    ASSERT_TRUE(session.applyRoundRobinRound(2));
    // Round 2 pairs 1-4, 3-5, 0-2 of each group: the second group only has its 0-2 match (teams 7 and 9).
    EXPECT_EQ(treeTeams(session), (std::vector<int>{2, 5, 4, 6, 1, 3, 7, 9, 8}));
    const auto orders = teeOrders(db);
    // Team 8, the group-two team without a match in round 2, is placed after both matches at order
    // 9 and gets no start label.
    EXPECT_EQ(orders.at(8), 9);
    EXPECT_TRUE(session.tree().teams().back().record.hole.isEmpty());
}

TEST(RoundRobinRounds, CustomHolesTakeTheTeeSheetsOwnLabelsByFoursome)
{
    pinvale::test::TestDatabase db;
    addPairs(db, 12);
    TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
    ASSERT_TRUE(session.openRound(1));
    // Two-player teams in foursomes put one match of two teams in each group, so the label changes
    // every two teams.
    EXPECT_EQ(session.setup().xsome, 4);
    session.customHoles = true;
    ASSERT_TRUE(session.applyRoundRobinRound(2));
    // The labels reach the pairing tree only; the round robin's own list keeps its first entry
    // without one.
    EXPECT_TRUE(session.roundRobin().olist().front().hole.isEmpty());
    const auto& teams = session.tree().teams();
    EXPECT_EQ(teams[0].record.hole, "10-A");
    EXPECT_EQ(teams[1].record.hole, "10-A");
    EXPECT_EQ(teams[2].record.hole, "10-B");
}

TEST(RoundRobinRounds, CaptainsOnlyKeepsTheAppliedRound)
{
    pinvale::test::TestDatabase db;
    addPairs(db, 12);
    TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
    ASSERT_TRUE(session.openRound(1));
    ASSERT_TRUE(session.applyRoundRobinRound(2));
    ASSERT_TRUE(session.setCaptainsOnly(true));
    EXPECT_EQ(treeTeams(session), (std::vector<int>{2, 5, 4, 6, 1, 3, 8, 11, 10, 12, 7, 9}));
    // Captains-only drops the members of every tree entry but keeps the round 2 order and the
    // start label the two teams of a match share.
    EXPECT_TRUE(session.tree().teams()[0].members.empty());
    EXPECT_EQ(session.tree().teams()[0].record.hole, session.tree().teams()[1].record.hole);
}

TeeSheetShape leagueShape(bool divisions)
{
    // League 4 in three rounds, with two divisions of six teams each when divisions is set.
    TeeSheetShape shape;
    shape.key = kKey;
    shape.courses.fill(1);
    shape.playersPerTeam = 2;
    shape.leagueNight = true;
    shape.leagueId = 4;
    shape.leagueRounds = 3;
    shape.leagueHasDivisions = divisions;
    shape.leagueDivisions = 2;
    shape.leagueTeamsPerDivision = 6;
    return shape;
}

// Two divisions of six: league teams 0..5 and 10..15.
void addLeagueField(pinvale::test::TestDatabase& db)
{
    // Tee orders restart at 1 in each call, so teams 0 and 10 both have order 1 until a round is
    // applied.
    addPairs(db, 6, 0);
    addPairs(db, 6, 10);
}

TEST(RoundRobinRounds, LeagueRoundWithoutDivisionsCopiesItsStoredOrder)
{
    pinvale::test::TestDatabase db;
    addLeagueField(db);
    const std::vector<int> teams = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15};
    // Stores round 3's order in reverse: the k-th team gets 12 - k, so team 0 gets 12 and team 15
    // gets 1.
    for (std::size_t k = 0; k < teams.size(); ++k)
        run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM, ORD3) VALUES (4, ?, ?, ?)",
            {int(k) + 1, teams[k], int(teams.size() - k)});
    TeeSheetSession session(db.dm(), leagueShape(false));
    ASSERT_TRUE(session.openRound(1));
    QString error;
    ASSERT_TRUE(session.applyLeagueRound(3, &error)) << error.toStdString();
    for (std::size_t k = 0; k < teams.size(); ++k)
        EXPECT_EQ(teeOrders(db)[teams[k]], int(teams.size() - k));
    // Team 15, stored with order 1, heads the tree.
    EXPECT_EQ(treeTeams(session).front(), 15);
    EXPECT_EQ(session.leagueRound(), 3);
}

// A night whose field is built from the league roster (the players screen, never the tee sheet) takes the stored
// order of its own league round in the same change, with or without the night's other rounds stored.
TEST(RoundRobinRounds, ALeagueFieldBuiltFromTheRosterTakesItsOwnRoundsOrder)
{
    pinvale::test::TestDatabase db;
    // The EVENT row for the test key is the night the roster field is imported into.
    run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, R1_COURSE, R1_FORMAT) VALUES (?, ?, 0, 'Night', 'Night', 1, 1, 2, 1, 1, 1, 2001)",
        {kKey.plyfld, kKey.plyfldno});
    // Four teams of two; round 1 plays 0-1 and 2-3, round 3 plays 0-2 and 1-3 (orders from 0, as the spread stores).
    const std::map<int, std::pair<int, int>> orders = {{0, {0, 0}}, {1, {1, 2}}, {2, {2, 1}}, {3, {3, 3}}};
    for (const auto& [team, order] : orders)
        for (int p = 0; p < 2; ++p) {
            // Players get ids 1 to 8, two per team; the first of a team is the captain row (T0_CP
            // 1), the second has T0_CP 10, and both store the team's round 1 and round 3 orders.
            const int id = team * 2 + p + 1;
            run(db, "INSERT INTO PLAYERS (ID, PNAME) VALUES (?, ?)", {id, QStringLiteral("Member%1, Al").arg(id)});
            run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP, ORD1, ORD3) VALUES (4, ?, 0, ?, ?, ?, ?)",
                {id, team, p == 0 ? 1 : 10, order.first, order.second});
        }
    // The orderer is registered for the import and reset with an empty one before any assertion
    // can end the test, so no later test picks it up.
    registerLeagueNightOrder();
    TournamentFields night;
    night.plyfld = kKey.plyfld;
    night.plyfldno = kKey.plyfldno;
    night.mainclosedleague = true;
    night.glob_leagIDX = 4;
    // leagrnd 3 selects ORD3, so teams 1 and 2 take orders 2 and 1 instead of their round 1 orders
    // 1 and 2.
    night.leagrnd = 3;
    night.leagtpd = 4;
    night.leagnumteams = 4;
    players::FieldService field(db.dm(), kKey);
    field.setGame({.game = 0, .name = QStringLiteral("Night"), .plyers_per_tm = 2}, 2);
    QString error;
    const auto built = players::importleague(
        db.dm(), field, 4, {.divisions = false, .divs = 1, .teamsPerDivision = 4, .teams = 4}, 2, &error,
        [&](QString* why) { return leagueNightOrderer()(db.dm(), night, why); });
    registerLeagueNightOrderer({});
    ASSERT_TRUE(built) << error.toStdString();
    // Four teams of two players add eight rows.
    EXPECT_EQ(built->added, 8);
    EXPECT_EQ(teeOrders(db), (std::map<int, int>{{0, 0}, {1, 2}, {2, 1}, {3, 3}}));
}

TEST(RoundRobinRounds, LeagueRoundWithDivisionsOrdersItsMatchesAndTheSeasonViewWritesNothing)
{
    pinvale::test::TestDatabase db;
    addLeagueField(db);
    // R3 is 2, the round type that has no matches between two divisions; R1 is 1.
    run(db, "INSERT INTO LEAGUE (ID, NAME, DIVS, TPD, RNDS, R1, R2, R3) VALUES (4, 'Tuesday', 2, 6, 3, 1, 0, 2)");
    TeeSheetSession session(db.dm(), leagueShape(true));
    ASSERT_TRUE(session.openRound(1));
    QString error;
    ASSERT_TRUE(session.applyLeagueRound(1, &error)) << error.toStdString();
    // Round 1 pairs each team of the first division with one of the second: 0 with 11, 10 with 1,
    // 2 with 13, and so on, one match per adjacent pair.
    EXPECT_EQ(treeTeams(session), (std::vector<int>{0, 11, 10, 1, 2, 13, 12, 3, 4, 15, 14, 5}));

    const auto before = teeOrders(db);
    // Building the season reads all three rounds without changing any tee order.
    const auto season = session.seasonSchedule(&error);
    ASSERT_TRUE(season) << error.toStdString();
    EXPECT_EQ(teeOrders(db), before);
    ASSERT_EQ(season->size(), 3u);
    EXPECT_EQ((*season)[0].matches.front(), "Cap 0-Mate 0 VS Cap 11-Mate 11");
    EXPECT_EQ((*season)[1].matches.size(), 6u);
    // Type 2 has no pairs of two divisions: the round says so and places nobody.
    EXPECT_TRUE((*season)[2].matches.isEmpty());
    EXPECT_EQ((*season)[2].problem, "League round 3 has no matches for this division set-up.");
    // Applying that round fails with the same message and leaves the orders unchanged.
    EXPECT_FALSE(session.applyLeagueRound(3, &error));
    EXPECT_EQ(error, "League round 3 has no matches for this division set-up.");
    EXPECT_EQ(teeOrders(db), before);
}

// A league without divisions keeps each round's order on every roster row of a team (its summary row and both rows
// of each player): the season still reads one line per match, whatever the team size.
TEST(RoundRobinRounds, TheSeasonWithoutDivisionsReadsEachTeamOnceForEveryTeamSize)
{
    // Each team size from 1 to 4 gets a fresh database. Players take positions 1, 10, 11 and 12 in
    // turn, and the round 1 order t + 1 appears on the team's summary row (PLYERID -99, T0_CP 20)
    // and on both net rows of every player.
    for (int ppt = 1; ppt <= 4; ++ppt) {
        pinvale::test::TestDatabase db;
        const int positions[] = {1, 10, 11, 12};
        for (int t = 0; t < 6; ++t) {
            run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP, ORD1) VALUES (4, -99, 0, ?, 20, ?)",
                {t, t + 1});
            for (int p = 0; p < ppt; ++p) {
                const QString name = QStringLiteral("Last%1%2, First").arg(t).arg(QChar(u'A' + p));
                addEntryRow(db, 1, t, positions[p], name, t + 1, t * 10 + p + 1);
                for (int net : {0, 1})
                    run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, ZNAME, T0_TM, T0_CP, ORD1) "
                            "VALUES (4, ?, ?, ?, ?, ?, ?)",
                        {t * 10 + p + 1, net, name, t, positions[p], t + 1});
            }
        }
        TeeSheetShape shape = leagueShape(false);
        shape.playersPerTeam = ppt;
        TeeSheetSession session(db.dm(), shape);
        ASSERT_TRUE(session.openRound(1));
        QString error;
        const auto season = session.seasonSchedule(&error);
        ASSERT_TRUE(season) << error.toStdString();
        // The first match line is expected to start with the first player's name and ",First" for
        // teams of one or two players, and with the last name alone for larger teams.
        const QString first = ppt > 2 ? QStringLiteral("Last0A") : QStringLiteral("Last0A,First");
        // Six teams make three matches a round, however many rows each team has.
        ASSERT_EQ(season->front().matches.size(), 3) << ppt << " players: " << season->front().matches.join('|').toStdString();
        EXPECT_TRUE(season->front().matches.front().startsWith(first)) << ppt;
        // Orders 1 and 2 put team 0 against team 1 in round 1.
        EXPECT_TRUE(season->front().matches.front().contains(QStringLiteral(" VS Last1A"))) << ppt;
    }
}

TEST(RoundRobinRounds, ALeagueNightWithoutTeeOrdersTakesItsLeagueRoundWhenShown)
{
    pinvale::test::TestDatabase db;
    for (int t : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) {
        // Every entry row is written with ORDER_UNSET, so the night has no tee orders until a
        // round gives them.
        addEntryRow(db, 1, t, 1, QStringLiteral("Cap %1").arg(t), ORDER_UNSET, t * 10 + 1);
        addEntryRow(db, 1, t, 2, QStringLiteral("Mate %1").arg(t), ORDER_UNSET, t * 10 + 2);
    }
    run(db, "INSERT INTO LEAGUE (ID, NAME, DIVS, TPD, RNDS, R1) VALUES (4, 'Tuesday', 2, 6, 3, 1)");
    TeeSheetShape shape = leagueShape(true);
    shape.leagueRound = 1;
    TeeSheetSession session(db.dm(), shape);
    ASSERT_TRUE(session.openRound(1));
    // With leagueRound set on the shape, finishShow applies league round 1 of two divisions: team
    // 0 first, 11 second and 5 last, the same as the round 1 order in the divisions test.
    ASSERT_TRUE(session.finishShow());
    EXPECT_EQ(teeOrders(db)[0], 1);
    EXPECT_EQ(teeOrders(db)[11], 2);
    EXPECT_EQ(teeOrders(db)[5], 12);
}

// The round box hands a league round to the tournament only once the round is applied.
TEST(RoundRobinRounds, AChosenLeagueRoundReachesTheTournamentOnlyWhenApplied)
{
    pinvale::test::TestDatabase db;
    addLeagueField(db);
    run(db, "INSERT INTO LEAGUE (ID, NAME, DIVS, TPD, RNDS, R1, R2, R3) VALUES (4, 'Tuesday', 2, 6, 3, 1, 0, 2)");
    TeeSheetSession session(db.dm(), leagueShape(true));
    std::vector<int> handed;
    // Records each round handed to the tournament through the callback.
    session.leagueRoundChosen = [&](int round) { handed.push_back(round); };
    ASSERT_TRUE(session.openRound(1));
    QString error;
    ASSERT_TRUE(session.chooseRound(2, &error)) << error.toStdString();
    EXPECT_EQ(handed, (std::vector<int>{2}));
    EXPECT_EQ(session.leagueRound(), 2);

    // Round 3, of type 2, is refused, nothing further is handed over and the league round stays 2.
    EXPECT_FALSE(session.chooseRound(3, &error)) << "type 2 has no matches for two divisions";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(handed, (std::vector<int>{2}));
    EXPECT_EQ(session.leagueRound(), 2) << "the round applied stays the league round";
}

// Closing a round robin puts every tee order back to the original order; when that fails the close is refused
// and the applied round stays as it was.
TEST(RoundRobinRounds, ClosingPutsTheOriginalOrderBackOrIsRefusedWithNothingLost)
{
    // Each pass uses a new database; the refused pass adds a trigger that divides by zero on every
    // insert or update of TEETIME, so the close cannot write that table.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        pinvale::test::TestDatabase db;
        addPairs(db, 12);
        TeeSheetSession session(db.dm(), roundRobinShape(12, 6));
        ASSERT_TRUE(session.openRound(1));
        ASSERT_TRUE(session.applyRoundRobinRound(2));
        const auto applied = teeOrders(db);
        if (refused) {
            run(db, "CREATE TRIGGER TEETIME_REFUSED FOR TEETIME BEFORE INSERT OR UPDATE AS BEGIN "
                    "NEW.XSOME = 1 / 0; END");
            // Commits the trigger while keeping the transaction open, so the session's next write
            // runs into it.
            ASSERT_TRUE(db.dm().commitRetaining());
        }
        QString error;
        // saveAtClose returns true only when the original order is written back; when refused it
        // gives an error, the round 2 orders stay in SCORES and round 2 stays applied.
        EXPECT_EQ(session.saveAtClose(&error), !refused) << error.toStdString();
        if (refused) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(teeOrders(db), applied);
            EXPECT_EQ(session.rrRoundNo(), 2);
        } else {
            for (int t = 1; t <= 12; ++t)
                EXPECT_EQ(teeOrders(db)[t], t);
        }
    }
}

} // namespace
} // namespace pinvale::teesheet
