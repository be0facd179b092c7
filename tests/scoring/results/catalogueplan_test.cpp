// The game catalogue worked out from the games, the rounds scored and the flights.
#include "scoring/results/CataloguePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace pinvale::results;

namespace {

// Builds a CatalogueGame that starts in round 1, with one player per team and no flights unless
// these are given. The tests expect game n to plan codes n, 1000 + n and 2000 + n.
CatalogueGame game(int number, const QString& name, int rounds, int start = 1, int ppt = 1, int flights = 0)
{
    CatalogueGame g;
    g.number = number;
    g.name = name;
    g.rounds = rounds;
    g.startRound = start;
    g.playersPerTeam = ppt;
    g.flights = flights;
    return g;
}

// A three-round main event (game 0) for teams of two, with `scored` rounds recorded as scored for
// game 0.
CatalogueInput threeRoundOpen(int scored)
{
    CatalogueInput in;
    in.games = {game(0, "Open", 3, 1, 2)};
    in.roundsScored[0] = scored;
    return in;
}

// Gathers the planned codes into a set, so row order does not matter. Duplicates collapse here,
// which is why EdgeCases also compares the row count.
std::set<int> codes(const CataloguePlan& plan)
{
    std::set<int> out;
    for (const CatalogueRow& row : plan.rows)
        out.insert(row.code);
    return out;
}

// Points into plan.rows, or is nullptr when no row has the code. The pointer is only good while
// `plan` is alive and unchanged.
const CatalogueRow* rowOf(const CataloguePlan& plan, int code)
{
    const auto found = std::find_if(plan.rows.begin(), plan.rows.end(),
                                    [code](const CatalogueRow& r) { return r.code == code; });
    return found == plan.rows.end() ? nullptr : &*found;
}

// Looks only in the explicit deleteCodes list; a code at or above deleteFromCode is not found
// here.
bool deletes(const CataloguePlan& plan, int code)
{
    return std::find(plan.deleteCodes.begin(), plan.deleteCodes.end(), code) != plan.deleteCodes.end();
}

// One table-driven case. `rows` is the exact set of codes to plan, each of `deleted` must be in
// deleteCodes, and none of `kept` may be.
struct PlanCase
{
    const char* name;
    // A factory, so each case builds a fresh CatalogueInput when the loop runs it.
    std::function<CatalogueInput()> input;
    std::set<int> rows;
    std::vector<int> deleted;
    std::vector<int> kept; // codes that must not be deleted
};

// In the first two cases only the rounds scored change: with 1 scored, 1000 and 2000 are planned;
// with 2 scored, the same codes move into deleteCodes.
const PlanCase kPlans[] = {
    {"three rounds, one scored: nines of the whole game, per-round rows with nines, through round 2",
     [] { return threeRoundOpen(1); },
     {0, 1000, 2000, 51, 52, 53, 1051, 1052, 1053, 2051, 2052, 2053, 62},
     {},
     {}},
    {"a second round scored drops the whole game's nines",
     [] { return threeRoundOpen(2); },
     {0, 51, 52, 53, 1051, 1052, 1053, 2051, 2052, 2053, 62},
     {1000, 2000, 54, 64, 1054, 2054, 1, 1001, 151, 1151},
     {}},
    {"a one-round game has its nines and no per-round rows",
     [] {
         CatalogueInput in;
         in.games = {game(0, "Open", 1)};
         return in;
     },
     {0, 1000, 2000},
     {51, 1051, 2051},
     {}},
    {"a nine-hole tournament has no per-round nines",
     [] {
         CatalogueInput in = threeRoundOpen(1);
         in.nineHoleTournament = true;
         return in;
     },
     {0, 1000, 2000, 51, 52, 53, 62},
     {},
     {1051, 2051}},
    {"a secondary game in rounds 2 and 3 of four: its rounds, no through row, the other rounds dropped",
     [] {
         CatalogueInput in;
         in.games = {game(0, "Open", 4), game(1, "Pairs", 2, 2, 2)};
         in.roundsScored = {1, 0};
         return in;
     },
     {0, 1000, 2000, 51, 52, 53, 54, 1051, 1052, 1053, 1054, 2051, 2052, 2053, 2054, 62, 63,
      1, 152, 153, 1152, 1153, 2152, 2153},
     {151, 154, 155, 156, 161, 164, 1151, 2154, 1001, 2001},
     {162, 163}},
    {"individual gross over three rounds: its rounds, nines and through rows; the later rounds dropped",
     [] {
         CatalogueInput in;
         in.games = {game(0, "Open", 3)};
         in.roundsScored[0] = 3;
         in.individualGross = true;
         return in;
     },
     {0, 51, 52, 53, 1051, 1052, 1053, 2051, 2052, 2053, 62, 911, 1911, 2911, 912, 1912, 2912, 922, 913, 1913,
      2913, 923},
     {914, 915, 916, 924, 925, 926, 1914, 2916, 931, 941, 1931, 2936},
     {}},
    {"skins settings rows: individual skins and team skins of every game",
     [] {
         CatalogueInput in;
         in.games = {game(0, "Open", 1), game(1, "Pairs", 1, 1, 2)};
         in.games[1].teamSkins = true;
         in.individualSkins = true;
         return in;
     },
     {0, 1000, 2000, 1, 1001, 2001, -309, -410, -411},
     {},
     {}},
    {"games after the last one are dropped",
     [] {
         CatalogueInput in;
         in.games = {game(0, "Open", 1), game(1, "Pairs", 1)};
         return in;
     },
     {0, 1000, 2000, 1, 1001, 2001},
     {2, 1002, 2002, 251, 262, 1256, 2256, 8, 856},
     {}},
};

TEST(CataloguePlan, EdgeCases)
{
    for (const PlanCase& c : kPlans) {
        // Names the failing case in every expectation message inside this iteration.
        SCOPED_TRACE(c.name);
        const CataloguePlan plan = planCatalogue(c.input());
        EXPECT_EQ(codes(plan), c.rows);
        // The set comparison alone would hide a code planned twice, so the sizes must also match.
        EXPECT_EQ(plan.rows.size(), c.rows.size()) << "a code planned twice";
        for (int code : c.deleted)
            EXPECT_TRUE(deletes(plan, code)) << code;
        for (int code : c.kept)
            EXPECT_FALSE(deletes(plan, code)) << code;
        // Every planned code is checked against deleteCodes, so no code may be both planned and
        // deleted.
        for (const CatalogueRow& row : plan.rows)
            EXPECT_FALSE(deletes(plan, row.code)) << "planned and deleted: " << row.code;
    }
}

// The tests expect flight rows at code + 10000 × flight, and deleteFromCode at 10000 ×
// (flightCount + 1). For example, 3 flights give 40000, and 1 flight gives 10000, which removes
// them all.
TEST(CataloguePlan, FlightRowsFollowTheFlightCount)
{
    CatalogueInput in;
    in.games = {game(0, "Open", 1, 1, 1, 3), game(1, "Pairs", 1, 1, 2, 1)};
    in.flightCount = 3;
    in.flightNames = {"A - Flight", "B - Flight", "C - Flight"};
    in.individualNet = true;
    CataloguePlan plan = planCatalogue(in);
    EXPECT_EQ(plan.deleteFromCode, 40000);
    for (int code : {0, 1000, 2000, 931, 1931, 2931})
        for (int flight = 1; flight <= 3; ++flight)
            EXPECT_TRUE(rowOf(plan, code + 10000 * flight)) << code << " flight " << flight;
    EXPECT_FALSE(rowOf(plan, 40000));
    // Game 1 is built with a flights value of 1, yet the test expects no row 10001 for it.
    EXPECT_FALSE(rowOf(plan, 10001)) << "game 1 is not flighted";
    ASSERT_TRUE(rowOf(plan, 21000));
    // The flight name is added in parentheses after the row's own name, for example "(Frnt) Open"
    // with flight 2 becomes "(Frnt) Open (B - Flight)".
    EXPECT_EQ(rowOf(plan, 21000)->name, "(Frnt) Open (B - Flight)");
    EXPECT_EQ(rowOf(plan, 30931)->name, "Ind NET R1 (C - Flight)");

    in.flightCount = 2; // fewer flights: the rows from 30000 up go
    EXPECT_EQ(planCatalogue(in).deleteFromCode, 30000);
    in.flightCount = 1; // "use for FL vs FL only": every flight row goes
    plan = planCatalogue(in);
    EXPECT_EQ(plan.deleteFromCode, 10000);
    EXPECT_FALSE(rowOf(plan, 10000));
}

struct Columns
{
    int code, stRnd, noOfRnds, thernd, rndsFin, ppt;
};

TEST(CataloguePlan, ComputedColumns)
{
    CatalogueInput in;
    in.games = {game(0, "Open", 3, 1, 2), game(1, "Pairs", 2, 2, 2)};
    in.individualGross = true;
    // Compares five columns of each listed code in one array equality, so a mismatch shows all
    // five values together.
    const auto check = [](const CataloguePlan& plan, std::initializer_list<Columns> expected) {
        for (const Columns& c : expected) {
            SCOPED_TRACE(c.code);
            const CatalogueRow* row = rowOf(plan, c.code);
            ASSERT_TRUE(row);
            EXPECT_EQ((std::array{row->stRnd, row->noOfRnds, row->thernd, row->rndsFin, row->ppt}),
                      (std::array{c.stRnd, c.noOfRnds, c.thernd, c.rndsFin, c.ppt}));
        }
    };

    // Nothing scored: every round counts as finished, as far as the game has rounds.
    check(planCatalogue(in), {{0, 1, 3, 1, 3, 2}, {62, 1, 2, 2, 0, 2}, {1, 2, 2, 2, 2, 2}, {922, 1, 2, 2, 0, 1}});

    in.roundsScored = {2, 1};
    check(planCatalogue(in), {{0, 1, 3, 2, 2, 2},
                              {52, 2, 1, 2, 1, 2},
                              {53, 3, 1, 3, 0, 2},
                              {62, 1, 2, 2, 2, 2},
                              {1, 2, 2, 2, 1, 2}, // secondary games finish by the main event's rounds
                              {152, 2, 1, 2, 1, 2},
                              {912, 2, 1, 2, 1, 1},
                              {922, 1, 2, 2, 2, 1}});

    // With the main event fully scored, the through row 62 goes back to rndsFin 0 while 923
    // reaches round 3.
    in.roundsScored = {3, 2};
    check(planCatalogue(in), {{0, 1, 3, 3, 3, 2}, {62, 1, 2, 2, 0, 2}, {923, 1, 3, 3, 3, 1}});
}

TEST(CataloguePlan, NewRowsStartWithTheEditorsSkinsBoxesAndNineRowsAreCounted)
{
    CatalogueInput in;
    in.games = {game(0, "Open", 1)};
    // Only the editor's net box is ticked, so every new row is expected to carry netSkins and not
    // grossSkins.
    in.netSkinsBox = true;
    const CataloguePlan plan = planCatalogue(in);
    for (const CatalogueRow& row : plan.rows) {
        EXPECT_TRUE(row.netSkins) << row.code;
        EXPECT_FALSE(row.grossSkins) << row.code;
        // Only the whole-game nine rows 1000 and 2000 are expected to have countIt set.
        EXPECT_EQ(row.countIt, row.code == 1000 || row.code == 2000) << row.code;
    }
}

TEST(CataloguePlan, NoMainEventPlansNoRows)
{
    // An empty input has no games, so there is no game 0 to plan from.
    const CataloguePlan plan = planCatalogue({});
    EXPECT_TRUE(plan.rows.empty());
}

} // namespace
