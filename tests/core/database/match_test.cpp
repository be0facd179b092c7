/*
 * Checks matchBets on score tables written by hand, one tournament per case. check gives each
 * MatchCase a fresh PLYFLDNO. addTournament then writes an event row naming both courses and game
 * 0's format, plus a gross (NET 0) and a net (NET 1) row for each player with the player's id as
 * game 0 team, and one row per team entry. matchBets is then queried with the case's sides, the
 * two opponents, the press trigger and the bet kind, and its front, back, press9 and press18 are
 * compared. Score triggers stay off for the fixture's whole life, so matchBets sees the rows
 * exactly as written.
 */
#include "core/database/MatchBets.h"
#include "tests/core/database/RawScoreRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace pinvale;
using namespace pinvale::test;

namespace {

// Marks a press that never started in the expected arrays; a press that started and ended all
// square reads 0 instead, as the two "press on 9" cases after hole 8 show.
constexpr int kNo = kPressNotStarted;
constexpr int kCourse = 1;         // group 1: par 4, stroke index = hole number
constexpr int kReversedCourse = 2; // group 2: par 4, stroke index 18 on hole 1 ... 1 on hole 18

// Holes from two strings of nine digits, front and back; "." leaves a hole empty.
HoleValues holes(const char* front, const char* back = ".........")
{
    HoleValues values;
    // Character i of front fills hole i + 1 and of back hole i + 10, so holes("3........") sets
    // only hole 1 to 3 and leaves holes 2 to 18 unset.
    for (int i = 0; i < 9; ++i) {
        if (front[i] != '.')
            values[i + 1] = front[i] - '0';
        if (back[i] != '.')
            values[i + 10] = back[i] - '0';
    }
    return values;
}

// One entry of the field. gross and net are written as separate rows, and net stays empty unless
// given. An empty handicap is written as a null HDCP. group goes to COURSE_GRP, and the
// stroke-index test puts a player in group 2 to play kReversedCourse.
struct Player
{
    int id;
    HoleValues gross;
    HoleValues net = {};
    std::optional<int> handicap = std::nullopt;
    int group = 1;
};

// A team's own row for one game: game chooses the T<game>_TM column that the team number goes
// into, and values fill its holes.
struct TeamRow
{
    int game;
    int team;
    HoleValues values;
};

// Expected result: entry 0 of each nine is the nine's own bet and later entries are the presses in
// the order they started, as the eight-press case {9, 8, ..., 1} shows; press9 and press18 are the
// presses played on the ninth and eighteenth holes.
struct Bets
{
    std::array<int, 9> front;
    std::array<int, 9> back;
    int press9;
    int press18;
};

// sides is either a game number, read as teams of that game, or a match_sides kind such as
// kPlayersGross. one and two are the player ids or team numbers compared, and pressAt is the holes
// up that start a press. gameZeroFormat is written as game 0's R1_FORMAT; the investment team
// cases set it.
struct MatchCase
{
    const char* what;
    std::vector<Player> players;
    std::vector<TeamRow> teams;
    int sides;
    int one;
    int two;
    int pressAt;
    int invest;
    Bets expected;
    int gameZeroFormat = 1000;
};

// A nine whose own bet is halved and where no press started, as in a nine that nobody played.
const std::array<int, 9> kAllSquare{0, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo};
// The investment games' result when no hole went to either side: every entry 0.
const std::array<int, 9> kNoHoleDecided{0, 0, 0, 0, 0, 0, 0, 0, 0};
// Par of every hole on both courses, so "444444444" halves each hole against the same nine and
// holds par on each in the investment games.
const char* const kPars = "444444444";

class MatchTest : public ::testing::Test
{
protected:
    // reversed maps hole 1 to stroke index 18 and hole 18 to index 1; both courses have par 4
    // throughout and differ only in their stroke indexes.
    void SetUp() override
    {
        ASSERT_TRUE(quiet.ok()) << qPrintable(quiet.error());
        std::array<int, 18> reversed{};
        for (int h = 0; h < 18; ++h)
            reversed[static_cast<std::size_t>(h)] = 18 - h;
        addCourse(db, kCourse, sameOnEveryHole(4), holeOrderIndexes());
        addCourse(db, kReversedCourse, sameOnEveryHole(4), reversed);
    }

    // Game 0's team of each player is the player's own id with a cap of 1, so sides 0 plays player
    // against player; team rows take PLYERID -99 and a cap of 20 in the columns of their own game.
    void addTournament(int plyfldno, const MatchCase& c)
    {
        addEvent(db, plyfldno, 0,
                 {{QStringLiteral("MULT_COURSE"), 2},
                  {QStringLiteral("R1_COURSE"), kCourse},
                  {QStringLiteral("X1_COURSE"), kReversedCourse},
                  {QStringLiteral("R1_FORMAT"), c.gameZeroFormat}});
        for (const auto& p : c.players) {
            const QVariantMap common{{QStringLiteral("PLYERID"), p.id},
                                     {QStringLiteral("HDCP"), p.handicap ? QVariant(*p.handicap) : QVariant()},
                                     {QStringLiteral("COURSE_GRP"), p.group},
                                     {QStringLiteral("T0_TM"), p.id},
                                     {QStringLiteral("T0_CP"), 1}};
            addScoreRow(db, plyfldno, merged(merged(common, {{QStringLiteral("NET"), 0}}), holeColumns(p.gross)));
            addScoreRow(db, plyfldno, merged(merged(common, {{QStringLiteral("NET"), 1}}), holeColumns(p.net)));
        }
        for (const auto& t : c.teams) {
            addScoreRow(db, plyfldno,
                        merged({{QStringLiteral("PLYERID"), -99},
                                {QStringLiteral("NET"), 0},
                                {QStringLiteral("COURSE_GRP"), 1},
                                {QStringLiteral("T%1_TM").arg(t.game), t.team},
                                {QStringLiteral("T%1_CP").arg(t.game), 20}},
                               holeColumns(t.values)));
        }
    }

    void check(const std::vector<MatchCase>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Cases share one database, so each one gets the next tournament number (1, 2, ...)
            // and reads only its own rows.
            const int plyfldno = ++m_tournaments;
            addTournament(plyfldno, c);
            MatchQuery query;
            query.plyfld = kPlayDate;
            query.plyfldno = plyfldno;
            query.sides = c.sides;
            query.one = c.one;
            query.two = c.two;
            query.pressAt = c.pressAt;
            query.invest = c.invest;
            QString error;
            // A failed query returns nothing and fills error, which the assertion prints.
            const auto bets = matchBets(db.dm(), query, &error);
            ASSERT_TRUE(bets) << qPrintable(error);
            EXPECT_EQ(bets->front, c.expected.front);
            EXPECT_EQ(bets->back, c.expected.back);
            EXPECT_EQ(bets->press9, c.expected.press9);
            EXPECT_EQ(bets->press18, c.expected.press18);
        }
    }

    TestDatabase db;
    // MATCH only reads: rows are written exactly as given, with no recompute running.
    ScoreTriggersOff quiet{db.dm()};

private:
    int m_tournaments = 0; // every case plays in a tournament of its own
};

using namespace match_sides;
using namespace match_invest;

// Worked first case: player 1 wins holes 1 and 2 (3 against 4) to stand two up, so a press starts
// on hole 3. Hole 3 is halved and hole 4 is lost (5 against 4), which leaves the bet one up and
// the press one down. Holes 5 to 9 are halved, giving {1, -1}.
TEST_F(MatchTest, NassauCountsHolesUpAndStartsPressesAtTheTrigger)
{
    check({
        {"2 down auto press: a press starts when the bet reaches two and runs on from the next hole",
         {{1, holes("334544444", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{1, -1, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"1 down auto press: every bet at one up or down starts the next press",
         {{1, holes("334544444", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 1, kNassau,
         {{1, 0, -1, 0, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"a bet going from two up to three up starts no second press; its press starts the next at two",
         {{1, holes("333344444", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{4, 2, 0, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"at most eight presses per nine",
         {{1, holes("333333333", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 1, kNassau,
         {{9, 8, 7, 6, 5, 4, 3, 2, 1}, kAllSquare, 1, kNo}},
        {"press on 9: all square after hole 8 plays no press",
         {{1, holes("354444443", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, kNo, kNo}},
        {"press on 9: one up after hole 8 and a halved ninth is a halved press",
         {{1, holes("344444444", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"press on 9: one up after hole 8 and a lost ninth loses the press",
         {{1, holes("344444445", kPars)}, {2, holes("444444444", kPars)}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {kAllSquare, kAllSquare, -1, kNo}},
        {"the back nine is its own match with its own presses and press on 18",
         {{1, holes(kPars, "344444443")}, {2, holes(kPars, "444444444")}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {kAllSquare, {2, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kNo, 1}},
        {"net players compare their net rows",
         {{1, holes("3........"), holes("5........")}, {2, holes("4........"), holes("3........")}}, {},
         kPlayersNet, 1, 2, 2, kNassau, {{-1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"gross players compare their gross rows",
         {{1, holes("3........"), holes("5........")}, {2, holes("4........"), holes("3........")}}, {},
         kPlayersGross, 1, 2, 2, kNassau, {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"a nine-hole round leaves the other nine halved",
         {{1, holes("344444444")}, {2, holes("444444444")}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"a side without scores loses every hole its opponent played",
         {{1, holes("555555555", "55555....")}}, {}, kPlayersGross, 1, 2, 2, kNassau,
         {{9, 7, 5, 3, 1, kNo, kNo, kNo, kNo}, {5, 3, 1, kNo, kNo, kNo, kNo, kNo, kNo}, 1, 0}},
        {"sides of an unknown kind are all square",
         {{1, holes("333333333")}, {2, holes("444444444")}}, {}, 40, 1, 2, 2, kNassau,
         {kAllSquare, kAllSquare, kNo, kNo}},
    });
}

// Worked first case: the difference 23 - 8 = 15 gives player 2 a stroke on stroke indexes 1 to 15,
// which on kCourse are holes 1 to 15. With equal gross fives, player 1 loses holes 1 to 9 (main
// -9) and holes 10 to 15 (back -6), and holes 16 to 18 are halved.
TEST_F(MatchTest, NetOffTheLowHandicapGivesTheDifferenceByStrokeIndex)
{
    const char* fives = "555555555";
    check({
        {"handicaps 8 and 23: fifteen strokes on stroke indexes 1 to 15",
         {{1, holes(fives, fives), {}, 8}, {2, holes(fives, fives), {}, 23}}, {}, kPlayersNetOffLow, 1, 2, 2, kNassau,
         {{-9, -7, -5, -3, -1, kNo, kNo, kNo, kNo}, {-6, -4, -2, 0, kNo, kNo, kNo, kNo, kNo}, -1, 0}},
        {"a difference of 20: a stroke on every hole and two on stroke indexes 1 and 2",
         {{1, holes("666666666", "666666666"), {}, 20}, {2, holes(fives, fives), {}, 0}}, {}, kPlayersNetOffLow, 1, 2, 2,
         kNassau, {{2, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"the strokes follow the stroke indexes of the higher handicap's tee",
         {{1, holes(fives, fives), {}, 0}, {2, holes(fives, fives), {}, 2, 2}}, {}, kPlayersNetOffLow, 1, 2, 2, kNassau,
         {kAllSquare, {-2, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kNo, -1}},
        {"an empty handicap counts as scratch",
         {{1, holes("5........"), {}, std::nullopt}, {2, holes("5........"), {}, 1}}, {}, kPlayersNetOffLow, 1, 2, 2,
         kNassau, {{-1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}},
        {"equal handicaps give no strokes",
         {{1, holes("5........"), {}, 12}, {2, holes("5........"), {}, 12}}, {}, kPlayersNetOffLow, 1, 2, 2, kNassau,
         {kAllSquare, kAllSquare, kNo, kNo}},
        {"an empty hole gets no strokes and counts 90",
         {{1, holes(".5......."), {}, 0}, {2, holes(".........", ".......5."), {}, 18}}, {}, kPlayersNetOffLow, 1, 2, 2,
         kNassau, {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, {-1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, 0, 0}},
    });
}

// other is the next game around the nine, so game 8 pairs with game 0. Its teams score the
// opposite way, so a result of 1 shows that matchBets read the game's own T<game>_TM column.
TEST_F(MatchTest, TeamsOfEveryGameAreReadFromTheirOwnTeamColumn)
{
    for (int game = 0; game <= 8; ++game) {
        SCOPED_TRACE(game);
        const int other = (game + 1) % 9;
        // Teams 1 and 2 of the game; teams of the same numbers in another game play the opposite way.
        check({{"teams of one game",
                {},
                {{game, 1, holes("7........")}, {game, 2, holes("8........")},
                 {other, 1, holes("9........")}, {other, 2, holes("1........")}},
                game, 1, 2, 2, kNassau,
                {{1, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kAllSquare, 0, kNo}}});
    }
}

// Worked first case with par 4: on hole 1 side one's 5 fails and side two's 4 holds, giving -1.
// Hole 2 is the reverse, giving 1. On hole 3 both make 5 and fail, which decides nothing, just as
// a hole that both sides hold decides nothing.
TEST_F(MatchTest, InvestmentGamesCountHolesAboveParOrBogey)
{
    check({
        {"par investment: a hole above par fails; only lone failures count",
         {{1, holes("545444444", "344444444")}, {2, holes("455444444", "444444444")}}, {}, kPlayersGross, 1, 2, 2, kPar,
         {{-1, 1, 0, 0, 0, 0, 0, 0, 0}, kNoHoleDecided, -1, -1}},
        {"bogey investment: a bogey holds, a double bogey fails",
         {{1, holes("545644444", "344444444")}, {2, holes("455444444", "444444444")}}, {}, kPlayersGross, 1, 2, 2, kBogey,
         {{0, 0, 0, -1, 0, 0, 0, 0, 0}, kNoHoleDecided, -1, 0}},
        {"a hole neither side played fails both and decides nothing",
         {{1, holes("5........")}, {2, holes("4........")}}, {}, kPlayersGross, 1, 2, 2, kPar,
         {{-1, 0, 0, 0, 0, 0, 0, 0, 0}, kNoHoleDecided, -1, 0}},
        {"a side without scores fails every hole",
         {{1, holes(kPars, kPars)}}, {}, kPlayersGross, 1, 2, 2, kPar,
         {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, -18}},
        {"bogey investment of a two-ball team on par 4: above 10 fails",
         {}, {{0, 1, {{1, 10}, {2, 11}}}, {0, 2, {{1, 11}, {2, 10}}}}, 0, 1, 2, 2, kBogey,
         {{1, -1, 0, 0, 0, 0, 0, 0, 0}, kNoHoleDecided, -1, -1}, 2004},
        {"a points format has no ball count: nobody fails",
         {}, {{0, 1, {{1, 20}}}, {0, 2, {{1, -3}}}}, 0, 1, 2, 2, kPar,
         {kNoHoleDecided, kNoHoleDecided, 0, 0}, 2107},
    });
}

} // namespace
