#include "setup/flights/FlightChange.h"

#include "tests/setup/flights/CupTournament.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

namespace pinvale::flights {

namespace {

using test::kCup;

// Five main-event teams of two players in order 1..5 (team n has order n, or unset), rounds 1 and 2, and a
// secondary event's team row carrying a high order.
class FlightChangeTest : public ::testing::Test
{
protected:
    void addTeams(bool ordered)
    {
        for (int team = 1; team <= 5; ++team) {
            const int order = ordered ? team : ORDER_UNSET;
            roster.push_back({team, order});
            for (int round = 1; round <= 2; ++round)
                for (int player : {team * 10 + 1, team * 10 + 2, TEAM_PLYERID})
                    test::run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T0_TM, ORGORDER, "
                                  "THE_FLIGHT, DUMMY) VALUES (?, ?, ?, ?, 0, ?, ?, 'A', 1)",
                              {kCup.plyfld, kCup.plyfldno, player, round, team, order});
        }
        test::run(db, "INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET, T1_TM, ORGORDER, THE_FLIGHT, "
                      "DUMMY) VALUES (?, ?, -99, 1, 0, 1, 5, 'A', 1)",
                  kCup.bindValues());
    }

    // The flight of each main-event team (the same on all its rows, else "mixed"), and the secondary row's.
    QString flights()
    {
        QString text;
        for (int team = 1; team <= 5; ++team) {
            const auto found = test::rows(db, "SELECT DISTINCT THE_FLIGHT FROM SCORES WHERE T0_TM = ?", {team});
            text += found.size() == 1 ? found[0]["THE_FLIGHT"].toString() : QStringLiteral("?");
        }
        return text + "/" + db.scalar("SELECT THE_FLIGHT FROM SCORES WHERE T1_TM = 1").toString();
    }

    test::TestDatabase db;
    std::vector<RosterEntry> roster;
};

TEST(FlightLetters, BoxOffersTheFlightsAndX)
{
    EXPECT_EQ(flightLetterItems(3), QStringList({"A", "B", "C", "X"}));
    EXPECT_EQ(flightLetterItems(0), QStringList({"X"}));
    struct Case {
        const char* typed;
        int flights;
        const char* letter; // empty: refused
    };
    const Case cases[] = {{"a", 4, "A"}, {" d ", 4, "D"}, {"x", 4, "X"}, {"E", 4, ""}, {"Q", 16, ""},
                          {"AB", 4, ""}, {"", 4, ""},     {"P", 16, "P"}};
    for (const Case& c : cases) {
        QString message;
        const auto letter = checkedFlightLetter(c.typed, c.flights, &message);
        if (*c.letter) {
            EXPECT_EQ(letter, QString(c.letter)) << c.typed;
        } else {
            EXPECT_FALSE(letter) << c.typed;
            EXPECT_TRUE(message.contains("X")) << message.toStdString();
        }
    }
    EXPECT_EQ(changeFlightHeading(true), "Change Flight for team");
    EXPECT_EQ(changeFlightUnits(false), "players");
}

TEST_F(FlightChangeTest, SpinCountsTeamsInRosterOrderAndStopsAtTheEnd)
{
    addTeams(true);
    QString error;
    ASSERT_TRUE(applyFlightChange(db.dm(), kCup, roster, 3, {"C", 3, false}, "C", &error)) << error.toStdString();
    EXPECT_EQ(flights(), "AAACC/A");
    ASSERT_TRUE(applyFlightChange(db.dm(), kCup, roster, 0, {"B", 1, false}, "B"));
    EXPECT_EQ(flights(), "BAACC/A");
    EXPECT_FALSE(applyFlightChange(db.dm(), kCup, roster, 9, {"B", 1, false}, "B", &error));
}

// "All teams below" by team order, or by team number while the order is unset; secondary events' team rows keep
// their flight either way.
TEST_F(FlightChangeTest, AllTeamsBelowWritesTheMainEventOnly)
{
    addTeams(true);
    ASSERT_TRUE(applyFlightChange(db.dm(), kCup, roster, 2, {"D", 1, true}, "D"));
    EXPECT_EQ(flights(), "AADDD/A");
}

TEST_F(FlightChangeTest, AllTeamsBelowByTeamNumberWhileUnordered)
{
    addTeams(false);
    ASSERT_TRUE(applyFlightChange(db.dm(), kCup, roster, 3, {"X", 1, true}, "X"));
    EXPECT_EQ(flights(), "AAAXX/A");
}

} // namespace

} // namespace pinvale::flights
