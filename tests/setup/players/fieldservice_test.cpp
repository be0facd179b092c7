/*
 * Tests the field service that builds and edits an event's roster: blank teams, members, removals,
 * replacements, team and player moves, closing rules, ordering, skins, course groups and name
 * resets. Each test sets up events and members through the PlayersFixture helpers, picks the event
 * with show, acts through `field`, and checks the stored SCORES rows through roster, rowsOf and
 * db.scalar. A Roster entry is (player id, team, position), and blank players take ids from 90001
 * upward while team rows carry PLYERID -99. The secondary-event tests switch between show(0) and
 * show(1), and their field calls land on the event last shown.
 */
#include "setup/players/RosterRowEdit.h"
#include "tests/setup/players/PlayersFixture.h"

#include <set>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

using Roster = std::vector<std::tuple<int, int, int>>;

// Fixture with helpers that read team membership and positions back out of the roster of one game
// and round.
class FieldServiceTest : public PlayersFixture
{
protected:
    // `teams` teams of blank players, each `filled` players strong, in a main event of `ppt`.
    void blankTeams(int teams)
    {
        QString error;
        // A failed ASSERT here returns only from this helper, so the calling test goes on and
        // fails later on its own checks.
        ASSERT_TRUE(field->addBlankTeams(teams, &error)) << error.toStdString();
    }

    // Collects the positions held by `team` in game 0 for `round`. Being a set, two players on one
    // position show as one, which is why ClosingTest also checks the roster size.
    std::set<int> positionsOf(int team, int round = 1)
    {
        std::set<int> held;
        for (const auto& [id, t, p] : roster(0, round))
            if (t == team)
                held.insert(p);
        return held;
    }

    // Returns the team `plyerid` plays for in the given game and round, or 0 when he is not on
    // that roster; tests read 0 as absent.
    int teamOf(int plyerid, int game = 0, int round = 1)
    {
        for (const auto& [id, t, p] : roster(game, round))
            if (id == plyerid)
                return t;
        return 0;
    }
};

// Four players a team over two rounds; each blankTeams call goes on from the ids and team numbers
// already used rather than starting again.
TEST_F(FieldServiceTest, BlankTeamsTakeConsecutiveIdsAndTheNextTeamNumbers)
{
    event(0, 4, 2);
    show(0);
    blankTeams(1);
    blankTeams(1);
    // The captain takes position 1 and the other three 10, 11 and 12, so the second call gives
    // 90005..90008 and team 2.
    const Roster expected{{90001, 1, 1}, {90002, 1, 10}, {90003, 1, 11}, {90004, 1, 12},
                          {90005, 2, 1}, {90006, 2, 10}, {90007, 2, 11}, {90008, 2, 12}};
    EXPECT_EQ(roster(0, 1), expected);
    // Round 2 holds the same teams and positions as round 1.
    EXPECT_EQ(roster(0, 2), expected);
    // Two teams over two rounds give 2 × 2 = 4 team rows.
    EXPECT_EQ(rowsOf("PLYERID = -99").size(), 4); // a team row per team and round
}

TEST_F(FieldServiceTest, MembersJoinAsCaptainAndPlayerWithTheirReorderedName)
{
    event(0, 2);
    members(5);
    // The doubled quote is SQL escaping; the stored name is "Pat O'Neil".
    run(db, "UPDATE PLAYERS SET PNAME = 'Pat O''Neil' WHERE ID = 1");
    show(0);
    QString error;
    // With no team given the member starts a new team as its captain at position 1; member 5 then
    // joins team 1 at position 10.
    ASSERT_TRUE(field->addMember(1, true, std::nullopt, 1, &error)) << error.toStdString();
    ASSERT_TRUE(field->addMember(5, true, 1, 10, &error)) << error.toStdString();
    EXPECT_EQ(roster(), (Roster{{1, 1, 1}, {5, 1, 10}}));
    // The entry's name is the member's name with the last word put first.
    EXPECT_EQ(rowsOf("PLYERID = 1 AND NET = 1").front().value("ZNAME").toString(), "O'Neil, Pat");
    EXPECT_EQ(rowsOf("PLYERID = 5 AND NET = 1").front().value("FEMALE").toInt(), 1);
    // Adding a member who is already entered fails and says why.
    EXPECT_FALSE(field->addMember(1, true, std::nullopt, 1, &error));
    EXPECT_TRUE(error.contains("already in the field")) << error.toStdString();
}

TEST_F(FieldServiceTest, RemovingTheLastEntryEmptiesTheEditorStateAndUndrawsTheBlindDraw)
{
    // One blank team of two players, with the fifth event argument set so that the field has a
    // blind draw to undo.
    event(0, 2, 1, 1, 1);
    show(0);
    blankTeams(1);
    QString error;
    ASSERT_TRUE(field->removePlayer(90002, 1, &error)) << error.toStdString();
    // With one of the two players gone the field is not yet empty and counts 1.
    auto outcome = field->refresh(2, &error);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->fieldEmptied);
    EXPECT_EQ(outcome->count, 1);
    ASSERT_TRUE(field->removeTeam(1, &error)) << error.toStdString();
    outcome = field->refresh(3, &error);
    ASSERT_TRUE(outcome);
    // Removing the last team empties the field, and the refresh reports the blind draw undone and
    // leaves EVENT.BLIND at 2.
    EXPECT_TRUE(outcome->fieldEmptied);
    EXPECT_TRUE(outcome->blindUndrawn);
    EXPECT_EQ(db.scalar("SELECT BLIND FROM EVENT WHERE TOURN_NO = 0").toInt(), 2);
    EXPECT_TRUE(rowsOf("1 = 1").isEmpty()); // team rows went with the team
}

// One closing case: `name` becomes the test's suffix and `closed` is the set of team 1 positions
// expected after closingRules.
struct ClosingCase
{
    const char* name;
    std::vector<int> held; // positions of team 1 besides its captain
    std::set<int> closed;
};

class ClosingTest : public FieldServiceTest, public ::testing::WithParamInterface<ClosingCase>
{
};

// Positions given on insert settle through the insert trigger; a gap must not give two players one position.
TEST_P(ClosingTest, ShortTeamsAreFilledAtTheirFreePositions)
{
    event(0, 4);
    members(4);
    show(0);
    QString error;
    ASSERT_TRUE(field->addMember(1, true, std::nullopt, 1, &error)) << error.toStdString();
    int member = 2;
    for (int p : GetParam().held)
        ASSERT_TRUE(field->addMember(member++, true, 1, p, &error)) << error.toStdString();
    // closingRules fills team 1, short of its four players, with blanks at the positions still
    // free.
    ASSERT_TRUE(field->closingRules(0, &error)) << error.toStdString();
    EXPECT_EQ(positionsOf(1), GetParam().closed);
    // Four rows mean no position was given twice, which positionsOf's set alone would hide.
    EXPECT_EQ(roster().size(), 4u);
}

// With 10 held, blanks take 11 and 12; with 11 held, blanks take 10 and 12 around the gap; a full
// team gets nothing.
INSTANTIATE_TEST_SUITE_P(Positions, ClosingTest,
                         ::testing::Values(ClosingCase{"team_of_two", {10}, {1, 10, 11, 12}},
                                           ClosingCase{"gap_at_ten", {11}, {1, 10, 11, 12}},
                                           ClosingCase{"full", {10, 11, 12}, {1, 10, 11, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

// `teams` full teams of four are entered, and `firstIds` are the captains of the blank teams that
// closingRules(6) is expected to add.
struct RoundRobinCase
{
    int teams;
    std::vector<int> firstIds;
};

class RoundRobinTest : public FieldServiceTest, public ::testing::WithParamInterface<RoundRobinCase>
{
};

TEST_P(RoundRobinTest, GroupsAreCompletedWithBlankTeams)
{
    event(0, 4);
    members(GetParam().teams * 4);
    show(0);
    QString error;
    for (int team = 1; team <= GetParam().teams; ++team) {
        // Captains are members 1, 5, 9 and so on; each is followed by the next three members at
        // positions 10, 11 and 12, as 9 + p.
        const int captain = team * 4 - 3;
        ASSERT_TRUE(field->addMember(captain, true, std::nullopt, 1, &error)) << error.toStdString();
        for (int p = 1; p < 4; ++p)
            ASSERT_TRUE(field->addMember(captain + p, true, team, 9 + p, &error)) << error.toStdString();
    }
    // The cases show the field padded with blank teams to a multiple of 24 players: 14 teams are
    // 56 players and need 16 more, four teams from 90001; 13 teams are 52 and need 20, five teams;
    // 12 teams are 48 and need none.
    ASSERT_TRUE(field->closingRules(6, &error)) << error.toStdString();
    std::vector<int> captains;
    for (const auto& [id, t, p] : roster())
        if (p == 1 && id >= 90001)
            captains.push_back(id);
    EXPECT_EQ(captains, GetParam().firstIds);
    EXPECT_EQ(roster().size() % 24, 0u);
}

INSTANTIATE_TEST_SUITE_P(Groups, RoundRobinTest,
                         ::testing::Values(RoundRobinCase{14, {90001, 90005, 90009, 90013}},
                                           RoundRobinCase{13, {90001, 90005, 90009, 90013, 90017}},
                                           RoundRobinCase{12, {}}));

TEST_F(FieldServiceTest, ReplacingKeepsEveryRowOfTheEntry)
{
    // Two players a team over three rounds; each player has 3 rounds × 3 row kinds = 9 rows.
    event(0, 2, 3);
    members(3);
    show(0);
    QString error;
    ASSERT_TRUE(field->addMember(1, true, std::nullopt, 1, &error));
    blankTeams(1); // 90001, 90002
    run(db, "UPDATE SCORES SET ZNAME = 'Guest', CAPDEX = 12, HDCP = 12 WHERE PLYERID = 90002");

    // Replacing a blank keeps his id and clears the name, index and handicap on each of his rows.
    ASSERT_EQ(field->replaceWithBlank(90002, &error), 90002);
    for (const QVariantMap& r : rowsOf("PLYERID = 90002")) {
        EXPECT_TRUE(r.value("ZNAME").isNull());
        EXPECT_TRUE(r.value("CAPDEX").isNull());
        EXPECT_TRUE(r.value("HDCP").isNull());
    }
    // Replacing member 1 hands all nine of his rows to the next free blank id, 90003.
    ASSERT_EQ(field->replaceWithBlank(1, &error), 90003);
    EXPECT_TRUE(rowsOf("PLYERID = 1").isEmpty());
    EXPECT_EQ(rowsOf("PLYERID = 90003").size(), 9);

    // Member 2 takes over the blank's rows with his own name in reordered form; CAPDEX reads 12.0
    // afterwards.
    ASSERT_EQ(field->replaceWithMember(90003, 2, true, &error), 2) << error.toStdString();
    const auto moved = rowsOf("PLYERID = 2");
    EXPECT_EQ(moved.size(), 9); // three rounds, three row kinds
    EXPECT_EQ(moved.front().value("ZNAME").toString(), "Member0002, Pat");
    EXPECT_DOUBLE_EQ(moved.front().value("CAPDEX").toDouble(), 12.0);
    // Member 2 is now in the field, so putting him in again fails.
    EXPECT_FALSE(field->replaceWithMember(2, 2, true, &error));
}

TEST_F(FieldServiceTest, ReplacingWithAMemberBringsHerSexAndTheHandicapOfHerAllowance)
{
    event(0, 1, 2);
    members(5); // member 5 is a woman
    // A second course with its own slope and rating; the UPDATE that follows has no WHERE, so
    // every course gets par 4 on each hole.
    run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (2, 'Pines', 130, 72.5)");
    QStringList pars;
    for (int hole = 1; hole <= 18; ++hole)
        pars << QString("PAR%1 = 4").arg(hole);
    run(db, "UPDATE COURSE SET " + pars.join(", "));
    // Women play at allowance 4 and round 2 is on course 2, so the two rounds can give different
    // handicaps.
    run(db, "UPDATE EVENT SET HDCP_PCT_W = 4, R2_COURSE = 2"); // each round its own tees
    show(0);
    QString error;
    // Lists each row of a player as round/row kind:female/handicap, so two entries can be compared
    // as strings.
    const auto entry = [&](int pid) {
        QStringList out;
        for (const QVariantMap& r : rowsOf("PLYERID = ?", {pid}))
            out << QString("%1/%2:%3/%4")
                       .arg(r.value("RNDNO").toInt())
                       .arg(r.value("NET").toInt())
                       .arg(r.value("FEMALE").toInt())
                       .arg(r.value("HDCP").toString());
        return out;
    };
    ASSERT_TRUE(field->addMember(5, true, std::nullopt, 1, &error)) << error.toStdString();
    const QStringList enteredDirectly = entry(5);
    // One player over two rounds with three row kinds gives six rows, the first being round 1,
    // kind 0, female.
    ASSERT_EQ(enteredDirectly.size(), 6);
    ASSERT_TRUE(enteredDirectly.front().startsWith("1/0:1/")) << enteredDirectly.front().toStdString();
    ASSERT_TRUE(field->removePlayer(5, 1, &error)) << error.toStdString();

    ASSERT_TRUE(field->addMember(1, true, std::nullopt, 1, &error)) << error.toStdString();
    // Member 5 taking over member 1's entry must end with the same rows as when she was entered
    // directly.
    ASSERT_EQ(field->replaceWithMember(1, 5, true, &error), 5) << error.toStdString();
    EXPECT_EQ(entry(5).join(' ').toStdString(), enteredDirectly.join(' ').toStdString());
}

// Member 1 and blanks 90001 and 90002 make three one-player teams of event 0, and all three are
// entered alone in event 1.
TEST_F(FieldServiceTest, ALeavingPlayerTakesHisLoneSecondaryTeamsWithHimMemberOrNot)
{
    event(0, 1);
    event(1, 1);
    members(1);
    show(0);
    QString error;
    ASSERT_TRUE(field->addMember(1, true, std::nullopt, 1, &error)) << error.toStdString();
    blankTeams(2); // 90001 and 90002
    show(1);
    for (const int pid : {1, 90001, 90002})
        ASSERT_TRUE(field->addMainPlayer(pid, std::nullopt, 1, &error)) << error.toStdString();
    show(0);
    for (const auto& [pid, team] : {std::pair{1, 1}, std::pair{90001, 2}}) {
        SCOPED_TRACE(pid);
        // The player's team in game 1, read before he leaves game 0.
        const int secondary = teamOf(pid, 1);
        ASSERT_GT(secondary, 0);
        // Leaving the main event also takes away his one-player team in event 1, whether he is a
        // member or a blank.
        ASSERT_TRUE(field->removePlayer(pid, team, &error)) << error.toStdString();
        EXPECT_TRUE(rowsOf("T1_TM = ?", {secondary}).isEmpty());
    }
    // Only 90002's event-1 team row is left.
    EXPECT_EQ(rowsOf("PLYERID = -99 AND T1_TM IS NOT NULL").size(), 1) << "the team of the one who stays";
}

TEST_F(FieldServiceTest, TeamMovesStopAtTheEndsAndKeepTeamsWhole)
{
    // Two players a team over two rounds: teams 1, 2 and 3 are 90001-2, 90003-4 and 90005-6.
    event(0, 2, 2);
    show(0);
    blankTeams(3); // teams 1, 2, 3
    QString error;
    // Moving down is `false`; the last team cannot go down, and this refusal leaves no error text.
    EXPECT_FALSE(field->exchangeTeams(90005, false, 1, &error)); // last team down
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(field->exchangeTeams(90001, true, 1, &error)); // first team up
    // Moving team 1 down swaps it with team 2: both its players go to team 2, in round 2 as well.
    ASSERT_TRUE(field->exchangeTeams(90001, false, 1, &error)) << error.toStdString();
    EXPECT_EQ(teamOf(90001), 2);
    EXPECT_EQ(teamOf(90002), 2);
    EXPECT_EQ(teamOf(90003), 1);
    EXPECT_EQ(teamOf(90001, 0, 2), 2);
    // One team row per round of team 1 is again numbered 1 after the swap.
    EXPECT_EQ(rowsOf("PLYERID = -99 AND T0_TM = 1").size(), 2); // the team rows went with their teams
}

TEST_F(FieldServiceTest, SwapAfterOrderingOnALaterRoundKeepsTheRoundsTeamNumbersEqual)
{
    event(0, 2, 2);
    members(6);
    show(0);
    QString error;
    // Names chosen so that ordering by name reverses the teams.
    for (int id : {1, 3, 5})
        ASSERT_TRUE(field->addMember(id, true, std::nullopt, 1, &error));
    run(db, "UPDATE SCORES SET ZNAME = 'Zed' WHERE PLYERID = 1");
    run(db, "UPDATE SCORES SET ZNAME = 'Abe' WHERE PLYERID = 5");
    // orderTeams sets the order by name, so in round 2 member 5 ('Abe') comes first.
    ASSERT_TRUE(field->orderTeams(1, 2, &error)) << error.toStdString();
    const auto before = roster(0, 2);
    ASSERT_EQ(std::get<0>(before.front()), 5);
    // Moving member 5's team down in round 2 must leave each player in the same team number in
    // both rounds, with 5 now second.
    ASSERT_TRUE(field->exchangeTeams(5, false, 2, &error)) << error.toStdString();
    for (int id : {1, 3, 5})
        EXPECT_EQ(teamOf(id, 0, 1), teamOf(id, 0, 2)) << id;
    EXPECT_EQ(std::get<0>(roster(0, 2)[1]), 5);
    // Every row of the two teams carries the team's one order.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (SELECT T0_TM FROM SCORES WHERE T0_TM IN (2, 3) GROUP BY T0_TM "
                        "HAVING COUNT(DISTINCT ORGORDER) > 1)").toInt(),
              0);
}

TEST_F(FieldServiceTest, PlayerMovesStayInsideTheTeam)
{
    // Three players a team: team 1 holds positions 1, 10 and 11.
    event(0, 3);
    show(0);
    blankTeams(2); // 90001..90003 team 1, 90004..90006 team 2
    QString error;
    // Moving the captain down swaps him with the next player, so 90002 becomes captain and 90001
    // takes position 10.
    ASSERT_TRUE(field->exchangeWithNeighbour(90001, false, 1, &error)) << error.toStdString();
    EXPECT_EQ(positionsOf(1), (std::set<int>{1, 10, 11}));
    EXPECT_EQ(roster()[0], std::make_tuple(90002, 1, 1));
    EXPECT_EQ(roster()[1], std::make_tuple(90001, 1, 10));
    // The last player of a team cannot move down into the next team, nor be exchanged with a
    // player of another team.
    EXPECT_FALSE(field->exchangeWithNeighbour(90003, false, 1, &error)); // into the next team
    EXPECT_FALSE(field->exchangePlayers(90003, 90004, 1, &error));       // dropped onto another team
    // Within team 2 the exchange puts 90006 at the captain's position.
    ASSERT_TRUE(field->exchangePlayers(90006, 90004, 1, &error));
    EXPECT_EQ(roster()[3], std::make_tuple(90006, 2, 1));
}

TEST_F(FieldServiceTest, SecondaryEventsGetTheirOwnTeamsAndFreshNumbers)
{
    // Two players a team in both events; main teams are 90001-2, 90003-4 and 90005-6.
    event(0, 2);
    event(1, 2);
    show(0);
    blankTeams(3);
    show(1);
    QString error;
    // addMainTeam brings the whole main team into event 1 as its team 1.
    ASSERT_TRUE(field->addMainTeam(90001, &error)) << error.toStdString();
    EXPECT_EQ(roster(1), (Roster{{90001, 1, 1}, {90002, 1, 10}}));
    // Teams that arrived by an import, which the screen did not count.
    run(db, "UPDATE SCORES SET T1_TM = 2, T1_CP = 1 WHERE PLYERID = 90003");
    // The new event-1 team number comes after the imported team 2, and one team row is made for
    // it.
    ASSERT_TRUE(field->addMainPlayer(90005, std::nullopt, 1, &error)) << error.toStdString();
    EXPECT_EQ(teamOf(90005, 1), 3);
    EXPECT_EQ(rowsOf("PLYERID = -99 AND T1_TM = 3").size(), 1);

    // Exchanging in event 1 changes only the T1 team numbers, and 90001's rows all keep ORGORDER
    // 9999.
    ASSERT_TRUE(field->exchangeTeams(90001, false, 1, &error));
    EXPECT_EQ(teamOf(90001, 1), 2);
    EXPECT_EQ(teamOf(90003, 1), 1);
    EXPECT_EQ(teamOf(90001, 0), 1); // the main event untouched
    EXPECT_EQ(rowsOf("PLYERID = 90001 AND ORGORDER <> 9999").size(), 0);

    // Removing event-1 team 3 leaves 90005's three main-event rows in place.
    ASSERT_TRUE(field->removeTeam(3, &error));
    EXPECT_TRUE(rowsOf("T1_TM = 3").isEmpty());
    EXPECT_EQ(rowsOf("PLYERID = 90005").size(), 3); // still in the main event
}

TEST_F(FieldServiceTest, OrderByFlightNumbersTeeOrdersOnlyBeforePairings)
{
    // One player a team, one round, and 2 as the fourth event argument.
    event(0, 1, 1, 2);
    show(0);
    blankTeams(3);
    run(db, "UPDATE SCORES SET ZNAME = 'Cy', THE_FLIGHT = 'A' WHERE PLYERID = 90001");
    run(db, "UPDATE SCORES SET ZNAME = 'Al', THE_FLIGHT = 'B' WHERE PLYERID = 90002");
    run(db, "UPDATE SCORES SET ZNAME = 'Bo', THE_FLIGHT = 'A' WHERE PLYERID = 90003");
    QString error;
    // Ordering by flight then name: Bo (A) 1, Cy (A) 2, Al (B) 3, so 90001, 90002 and 90003 get 2,
    // 3 and 1.
    ASSERT_TRUE(field->orderByFlight(&error)) << error.toStdString();
    auto orders = [&](const char* column) {
        std::vector<int> out;
        for (int id : {90001, 90002, 90003})
            out.push_back(rowsOf("PLYERID = ? AND NET = 1", {id}).front().value(column).toInt());
        return out;
    };
    EXPECT_EQ(orders("ORGORDER"), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(orders("TEEORDER"), (std::vector<int>{2, 3, 1}));
    // Bo moves to flight C, so the order becomes Cy, Al, Bo: 1, 2, 3 for ORGORDER, while TEEORDER
    // keeps what the first call set.
    run(db, "UPDATE SCORES SET THE_FLIGHT = 'C' WHERE PLYERID = 90003");
    ASSERT_TRUE(field->orderByFlight(&error));
    EXPECT_EQ(orders("ORGORDER"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(orders("TEEORDER"), (std::vector<int>{2, 3, 1}));
}

TEST_F(FieldServiceTest, TeamSkinsToggleEveryRowOfTheTeam)
{
    event(0, 2, 2);
    show(0);
    blankTeams(2);
    QString error;
    // toggleTeamSkins returns the team's new value: team 1's rows all turn to 0, team 2's stay at
    // 1.
    EXPECT_EQ(field->toggleTeamSkins(1, &error), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE T0_TM = 1 AND SK_R2 <> 0").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE T0_TM = 2 AND SK_R2 <> 1").toInt(), 0);
    EXPECT_EQ(field->toggleTeamSkins(1, &error), 1);
}

TEST_F(FieldServiceTest, CourseCascadeReachesLaterTeams)
{
    event(0, 2, 1);
    // Two course groups, starting with course 1.
    run(db, "UPDATE EVENT SET MULT_COURSE = 2, X1_COURSE = 1");
    show(0);
    blankTeams(3);
    QString error;
    // Setting group 2 from team 2's captain reaches his team and the later teams, down to 90006,
    // and leaves team 1 at 1.
    ASSERT_TRUE(field->cascadeCourse({90003, 2, 1, ORDER_UNSET}, 2, &error)) << error.toStdString();
    auto group = [&](int id) { return rowsOf("PLYERID = ? AND NET = 1", {id}).front().value("COURSE_GRP").toInt(); };
    EXPECT_EQ(group(90001), 1);
    EXPECT_EQ(group(90003), 2);
    EXPECT_EQ(group(90006), 2);
    // Setting group 1 from team 1's second player changes 90004 and 90006 but not 90003, the next
    // team's captain.
    ASSERT_TRUE(field->cascadeCourse({90002, 1, 10, ORDER_UNSET}, 1, &error));
    EXPECT_EQ(group(90003), 2); // a captain of a later team keeps its group
    EXPECT_EQ(group(90004), 1);
    EXPECT_EQ(group(90006), 1);
}

TEST_F(FieldServiceTest, AFailingStatementLeavesTheFieldAsItWas)
{
    event(0, 2);
    show(0);
    blankTeams(2);
    // The exception and trigger make the exchange's update of the second player to position 1 fail
    // after the first player's update has run.
    run(db, "CREATE EXCEPTION TEST_REFUSED 'refused by the test'");
    // The exchange's second statement (the second player taking position 1) is refused.
    run(db, "CREATE TRIGGER TEST_REFUSE FOR SCORES BEFORE UPDATE AS BEGIN "
            "IF (OLD.T0_CP = 10 AND NEW.T0_CP = 1) THEN EXCEPTION TEST_REFUSED; END");
    // Commits the exception and trigger before the exchange, so the undo of the failed exchange
    // reaches back only to here.
    db.dm().commitRetaining();
    const Roster before = roster();
    QString error;
    EXPECT_FALSE(field->exchangeWithNeighbour(90001, false, 1, &error));
    EXPECT_TRUE(error.contains("refused by the test")) << error.toStdString();
    // The roster is as it was, and 90001 is not left at position 10 by the statement that did run.
    EXPECT_EQ(roster(), before);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE T0_CP = 10 AND PLYERID = 90001").toInt(), 0);
}

TEST_F(FieldServiceTest, RemovingAllPlayersAndSecondaryEvents)
{
    // Three events of one player a team; 90001 is also entered in event 1.
    event(0, 1);
    event(1, 1);
    event(2, 1);
    show(0);
    blankTeams(2);
    show(1);
    QString error;
    ASSERT_TRUE(field->addMainPlayer(90001, std::nullopt, 1, &error));
    // With event 1 shown, removing all players clears event 1 and leaves both main-event rows.
    ASSERT_TRUE(field->removeAllPlayers(&error));
    EXPECT_TRUE(rowsOf("T1_TM IS NOT NULL").isEmpty());
    EXPECT_EQ(roster(0).size(), 2u);
    // Two EVENT rows are left afterwards, and a call with 0 fails.
    ASSERT_TRUE(field->removeSecondaryEvents(2, &error));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM EVENT").toInt(), 2);
    EXPECT_FALSE(field->removeSecondaryEvents(0, &error));
}

TEST_F(FieldServiceTest, TheRowEditStoresFemaleAndRefusesAHandicapOutOfRange)
{
    event(0, 1);
    show(0);
    blankTeams(1);
    // Edits one roster row directly through the row table, keyed by the fixture's key, player and
    // round.
    EditBuffer row(db.dm(), rosterRowTable());
    QString error;
    ASSERT_TRUE(row.load(rosterRowKey(key, 90001, 1), &error)) << error.toStdString();
    row.setValue("ZNAME", "O'Neil, Pat");
    row.setValue("FEMALE", 1);
    QStringList problems;
    ASSERT_TRUE(row.save(&problems)) << problems.join('\n').toStdString();
    EditBuffer again(db.dm(), rosterRowTable());
    ASSERT_TRUE(again.load(rosterRowKey(key, 90001, 1)));
    EXPECT_EQ(again.value("FEMALE").toInt(), 1);
    EXPECT_EQ(again.value("ZNAME").toString(), "O'Neil, Pat");
    // A handicap of 55 is refused on save, with a problem that names Hdcp.
    again.setValue("HDCP", 55);
    EXPECT_FALSE(again.save(&problems));
    EXPECT_TRUE(problems.join(' ').contains("Hdcp")) << problems.join(' ').toStdString();
}

TEST_F(FieldServiceTest, NameResetReordersEveryRowAndCutsLongNames)
{
    event(0, 1, 2);
    show(0);
    blankTeams(2);
    run(db, "UPDATE SCORES SET ZNAME = 'Pat Smith' WHERE PLYERID = 90001");
    run(db, "UPDATE SCORES SET ZNAME = 'Bartholomew Wolfeschlegelsteinha' WHERE PLYERID = 90002");
    QString error;
    // The reset returns 2 here, for the two renamed players.
    EXPECT_EQ(field->resetNames(true, &error), 2);
    // One player over two rounds with three row kinds has six rows, each reset to "Smith, Pat".
    EXPECT_EQ(rowsOf("PLYERID = 90001 AND ZNAME = 'Smith, Pat'").size(), 6);
    // Reordered, the long name is 20 + 2 + 11 = 33 characters, so it is cut to 32 and loses the
    // last letter.
    const QString cut = rowsOf("PLYERID = 90002").front().value("ZNAME").toString();
    EXPECT_EQ(cut.size(), 32);
    EXPECT_TRUE(cut.startsWith("Wolfeschlegelsteinha, Bartholome"));
}

} // namespace
