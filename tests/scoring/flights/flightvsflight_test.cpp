// Flight against flight: the best N team totals of each flight of a round and through it, placed, and the screen.
#include "tests/core/database/ScoringFixture.h"

#include "core/database/ScoreTriggersOff.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/flights/FlightVsFlight.h"
#include "scoring/flights/TFlgtflgtFrm.h"
#include "core/shell/TournamentScreens.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenHarness.h"

#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::flights;
using namespace pinvale::test;

namespace {

// 11, 12 and 13 take "th" even though they end in 1, 2 and 3, and so does 111.
TEST(FlightVsFlight, OrdinalText)
{
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {111, "111th"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(OrdinalText(n), QString::fromLatin1(text));
}

// Flights with no teams are skipped when taking the smallest count. With none left, kNoTeamsBest
// is returned.
TEST(FlightVsFlight, DefaultBestIsTheSmallestFlightWithTeams)
{
    EXPECT_EQ(defaultBestCount({5, 6, 7}), 5);
    EXPECT_EQ(defaultBestCount({0, 6, 3}), 3) << "a flight without teams is passed over";
    EXPECT_EQ(defaultBestCount({0, 0}), kNoTeamsBest);
    EXPECT_EQ(defaultBestCount({}), kNoTeamsBest);
}

// rows is taken by value, so RankFlightGrid sorts and places this copy. The result is listed as
// "flight:place" in the ranked order.
std::vector<QString> places(std::vector<FlightRow> rows)
{
    RankFlightGrid(rows);
    std::vector<QString> out;
    for (const FlightRow& row : rows)
        out.push_back(row.flight + QLatin1Char(':') + row.place);
    return out;
}

// Builds a row holding only flight, score text and sort key. kDnfKey shows as "DNF".
FlightRow keyed(const char* flight, int key)
{
    return {{}, QString::fromLatin1(flight), key == kDnfKey ? QStringLiteral("DNF") : QString::number(key), key};
}

// Tied keys share a place and the next place skips past them: 300, 300, 310 gives 1st, 1st, 3rd.
// DNF rows go last with an empty place and keep their given order.
TEST(FlightVsFlight, TiesSharePlacesAndDnfIsLastWithoutOne)
{
    EXPECT_EQ(places({keyed("A", 300), keyed("B", 300), keyed("C", 310)}),
              (std::vector<QString>{"A:1st", "B:1st", "C:3rd"}));
    EXPECT_EQ(places({keyed("A", 320), keyed("B", 300), keyed("C", 310), keyed("D", 310)}),
              (std::vector<QString>{"B:1st", "C:2nd", "D:2nd", "A:4th"}));
    EXPECT_EQ(places({keyed("A", kDnfKey), keyed("B", 305), keyed("C", kDnfKey)}),
              (std::vector<QString>{"B:1st", "A:", "C:"}));
}

TEST(FlightVsFlight, AFlightScoresItsBestNOrDoesNotFinish)
{
    // The best five of six: 60+61+62+63+64 = 310, with the 70 dropped. Two teams cannot make a
    // best three, so flight B does not finish.
    const FlightRow five = flightRow("A", {60, 61, 62, 63, 64, 70}, 5);
    EXPECT_EQ(five.score, "310");
    EXPECT_EQ(five.key, 310);
    const FlightRow short_ = flightRow("B", {60, 61}, 3);
    EXPECT_EQ(short_.score, "DNF");
    EXPECT_EQ(short_.key, kDnfKey);
}

TEST(FlightVsFlight, HeadingAndRoundsOfAGameFromRoundTwo)
{
    // A game starting at round 2 and running three rounds is headed Round 2 - Round 4. A single
    // round shows alone.
    EXPECT_EQ(flightHeading("Club Open", 2, 3), "Flight vs Flight for event Club Open (Round 2 - Round 4)");
    EXPECT_EQ(flightHeading("Club Open", 1, 1), "Flight vs Flight for event Club Open (Round 1)");
}

// Game 0 of three rounds; flights A, B and C of 5, 6 and 7 teams; D with no team in round 2. Team t of a flight
// scores 60 + t in each round (B one better, C two worse); its total through round r is r times that.
bool buildFlightField(TestDatabase& db)
{
    // The totals are written as they stand: no scoring cascade recomputes them.
    const ScoreTriggersOff quiet(db.dm());
    // If the trigger guard could not be set up, nothing is written.
    if (!quiet.ok())
        return false;
    // Team numbers run on across the flights, 1 to 20. Flight D's teams play round 1 only.
    int team = 0;
    const std::pair<char, int> flights[] = {{'A', 5}, {'B', 6}, {'C', 7}, {'D', 2}};
    for (const auto& [letter, count] : flights) {
        for (int t = 1; t <= count; ++t) {
            ++team;
            const int rounds = letter == 'D' ? 1 : 3;
            // Team t of A scores 60 + t, so A's first team scores 61, B's 60 and C's 63. C0TOT is
            // that score times the round.
            const int score = 60 + t + (letter == 'B' ? -1 : letter == 'C' ? 2 : 0);
            for (int r = 1; r <= rounds; ++r) {
                ScoreRowSpec s;
                s.plyerid = TEAM_PLYERID;
                s.rnd = r;
                s.team = team;
                s.position = 20;
                s.flight = QString(QLatin1Char(letter));
                s.name = nullInt();
                if (!insertScoreRow(db, s)
                    || !db.exec(QStringLiteral("UPDATE SCORES SET H_TOT = ?, C0TOT = ?, DUMMY = 1 WHERE "
                                               "PLYERID = -99 AND T0_TM = ? AND RNDNO = ?"),
                                {score, score * r, team, r}))
                    return false;
            }
        }
    }
    // The rows are committed so that every connection opened later sees them.
    return db.dm().commitRetaining();
}

class FlightField : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buildFlightField(db)); }

    // With the default of 3 flights, A to C are scored. Passing 4 adds D, whose name is at index 4
    // after "Total Field".
    FlightGame game(int round, int flights = 3)
    {
        FlightGame g;
        g.key = {kPf, kPfn};
        g.round = round;
        g.rounds = 3;
        g.flights = flights;
        g.flightNames = QStringList{"Total Field", "A - Flight", "B - Flight", "C - Flight", "D - Flight"};
        g.gameName = QStringLiteral("Club Open");
        return g;
    }

    TestDatabase db;
};

TEST_F(FlightField, FlightsOfFiveSixAndSevenTeamsAreScoredByTheirFiveBest)
{
    FlightVsFlight fvf(db.dm(), game(2));
    // D's empty round 2 is passed over, so the smallest flight with teams is A with 5.
    EXPECT_EQ(fvf.defaultBest(), 5);
    const auto grids = fvf.calculate(2, 5);
    ASSERT_TRUE(grids);
    EXPECT_EQ(grids->roundLabel, "Round 2");
    ASSERT_TRUE(grids->throughShown);
    EXPECT_EQ(grids->throughLabel, "Thru Round 2");
    ASSERT_EQ(grids->round.size(), 3u);
    // Five best: A 61..65 = 315, B 60..64 = 310, C 63..67 = 325.
    EXPECT_EQ(grids->round[0].flight, "B - Flight");
    EXPECT_EQ(grids->round[0].score, "310");
    EXPECT_EQ(grids->round[0].place, "1st");
    EXPECT_EQ(grids->round[1].score, "315");
    EXPECT_EQ(grids->round[2].score, "325");
    EXPECT_EQ(grids->through[0].score, "620");
    EXPECT_EQ(grids->through[2].place, "3rd");
}

TEST_F(FlightField, AFlightWithoutTeamsInTheRoundDoesNotFinish)
{
    FlightVsFlight fvf(db.dm(), game(2, 4));
    EXPECT_EQ(fvf.defaultBest(), 5) << "flight D has no team in round 2";
    // A best of 6 is more than A's five teams, so A does not finish and B and C, with six and
    // seven teams, are placed.
    const auto grids = fvf.calculate(2, 5);
    ASSERT_TRUE(grids);
    ASSERT_EQ(grids->round.size(), 4u);
    EXPECT_EQ(grids->round[3].flight, "D - Flight");
    EXPECT_EQ(grids->round[3].score, "DNF");
    EXPECT_TRUE(grids->round[3].place.isEmpty());
    // Raised above a flight's size: that flight does not finish either.
    const auto six = fvf.calculate(2, 6);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->round[0].flight, "B - Flight");
    EXPECT_EQ(six->round[1].flight, "C - Flight");
    EXPECT_EQ(six->round[2].score, "DNF");
}

TEST_F(FlightField, AGameFromRoundTwoOffersItsThreeRounds)
{
    FlightGame g = game(3);
    // The game starts at field round 2. Its round 1 is therefore the field's round 2, which shows
    // in B's 310.
    g.startRound = 2;
    const FlightVsFlight fvf(db.dm(), g);
    EXPECT_EQ(fvf.spinRounds(), 3);
    EXPECT_EQ(fvf.spinStart(), 2) << "round 3 is the game's second";
    EXPECT_EQ(fvf.heading(), "Flight vs Flight for event Club Open (Round 2 - Round 4)");
    const auto grids = fvf.calculate(1, 5);
    ASSERT_TRUE(grids);
    EXPECT_EQ(grids->roundLabel, "Round 1");
    EXPECT_FALSE(grids->throughShown) << "the game's first round: the round grid alone";
    EXPECT_EQ(grids->round[0].score, "310") << "round 2 of the field, the game's first";
}

TEST_F(FlightField, NoTeamsAnywhereGive999AndEveryFlightDnf)
{
    // With every score deleted, no flight has a team. Every flight is DNF at the kNoTeamsBest
    // count.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM SCORES")));
    FlightVsFlight fvf(db.dm(), game(1));
    EXPECT_EQ(fvf.defaultBest(), kNoTeamsBest);
    const auto grids = fvf.calculate(1, kNoTeamsBest);
    ASSERT_TRUE(grids);
    for (const FlightRow& row : grids->round)
        EXPECT_EQ(row.score, "DNF");
}

TEST_F(FlightField, TheScreenOpensOnTheSmallestFlightOrSaysWhyTheTeamsWereNotCounted)
{
    // A readable team count opens the screen on the smallest flight, 5, with no problem reported.
    const FlightVsFlight::Opening counted = FlightVsFlight(db.dm(), game(2)).opening();
    EXPECT_EQ(counted.best, 5);
    EXPECT_FALSE(counted.problem) << counted.problem->toStdString();

    // A game number past the nine has no team column: the count fails, and the screen opens on every team.
    FlightGame broken = game(2);
    broken.game = 42;
    const FlightVsFlight::Opening failed = FlightVsFlight(db.dm(), broken).opening();
    EXPECT_EQ(failed.best, kNoTeamsBest);
    ASSERT_TRUE(failed.problem);
    EXPECT_TRUE(failed.problem->startsWith("The teams of the flights could not be counted: ")) << failed.problem->toStdString();
}

// The screen is opened through the registered score-entry opener, the way score entry hands over
// its state.
TEST(FlightVsFlightScreen, OpensFromScoreEntryAndASpinChangeEmptiesTheGrids)
{
    ScreenHarness harness;
    ASSERT_TRUE(buildFlightField(harness.database()));
    registerFlightVsFlightScreen();
    const auto opener = handOverOpener<scoring::ScoreEntryState>(TournamentScreen::FlightVsFlight);
    ASSERT_TRUE(opener);
    QWidget* opened = nullptr;
    // Shown over the harness's host, as the main window shows its area screens.
    harness.context().onHostScreen = [&opened, &harness](QWidget* screen) {
        opened = screen;
        screen->setParent(&harness.host());
        screen->setGeometry(harness.host().rect());
        screen->show();
    };
    scoring::ScoreEntryState state;
    state.key = {kPf, kPfn};
    state.round = 1;
    state.rounds = 3;
    state.flights = 3;
    state.flightItems = QStringList{"Total Field", "A - Flight", "B - Flight", "C - Flight"};
    state.gameCaption = QStringLiteral("Club Open");
    opener(harness.context(), state);
    auto* screen = qobject_cast<TFlgtflgtFrm*>(opened);
    ASSERT_NE(screen, nullptr);

    const auto find = [screen](const char* name) { return screen->findChild<QWidget*>(QString::fromLatin1(name)); };
    EXPECT_EQ(static_cast<QLabel*>(find("labevent"))->text(), "Flight vs Flight for event Club Open (Round 1 - Round 3)");
    auto* best = static_cast<QSpinBox*>(find("FlightSpin"));
    auto* round = static_cast<QSpinBox*>(find("SpinRnd"));
    auto* roundGrid = static_cast<QTableWidget*>(find("R_Grid"));
    auto* throughGrid = static_cast<QTableWidget*>(find("R2_Grid"));
    // The best-count spin starts at, and is capped by, the smallest flight size of 5.
    EXPECT_EQ(best->value(), 5);
    EXPECT_EQ(best->maximum(), 5);
    EXPECT_EQ(round->maximum(), 3);
    EXPECT_EQ(roundGrid->rowCount(), 3);
    EXPECT_TRUE(throughGrid->isHidden()) << "on the game's first round only the round grid";
    EXPECT_EQ(roundGrid->item(0, 0)->text(), "1st");
    EXPECT_EQ(roundGrid->item(0, 1)->text(), "B - Flight");

    // Changing the round spin empties both grids until do_calc runs again.
    round->setValue(3);
    EXPECT_EQ(roundGrid->rowCount(), 0);
    EXPECT_EQ(throughGrid->rowCount(), 0);
    screen->do_calc();
    EXPECT_FALSE(throughGrid->isHidden());
    EXPECT_EQ(static_cast<QLabel*>(find("R2_Label"))->text(), "Thru Round 3");
    // Through round 3, B totals 310 × 3 = 930.
    EXPECT_EQ(throughGrid->item(0, 2)->text(), "930");
    harness.savePng("flight_vs_flight");
    // Registering an empty opener at the end keeps this screen's registration out of later tests.
    registerTournamentScreen<scoring::ScoreEntryState>(TournamentScreen::FlightVsFlight, {});
}

} // namespace
