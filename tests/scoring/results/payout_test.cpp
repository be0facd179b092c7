// Paying a ranked game: the currency conversion, the default break, and the purse split over places, ties, base
// pay and players, each case checked against the money it had to hand out.
#include "PayCases.h"

#include "scoring/results/PayBreak.h"
#include "scoring/results/Payout.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace pinvale;
using namespace pinvale::results;
using pinvale::test::percents;

namespace {

// The optional result is dereferenced without a check, so this is only used with values that
// convert.
Fraction decimal(double stored)
{
    return *FractionOfStoredDecimal(stored);
}

// The arguments are truncate, round, then an exact amount in units, and the result is in cents.
// Cents are cut, not rounded: 500/3 = 166.666... gives 16666. Rounding goes to whole units with
// halves to even, so 12.5 gives 1200 and 13.5 gives 1400. 12.99 is not lifted when cut to cents.
TEST(Dwdoll, ConvertsExactAmountsByTheCurrencyBoxes)
{
    struct Case
    {
        const char* amount;
        Fraction units;
        qint64 cents, truncated, rounded;
    };
    const Case cases[] = {
        {"500/3", Fraction(500, 3), 16666, 16600, 16700},
        {"100/3", Fraction(100, 3), 3333, 3300, 3300},
        {"25/3", Fraction(25, 3), 833, 800, 800},
        {"12.5", decimal(12.5), 1250, 1200, 1200},
        {"13.5", decimal(13.5), 1350, 1300, 1400},
        {"12.99 (no lift to 13.00)", decimal(12.99), 1299, 1200, 1300},
        {"0.29", decimal(0.29), 29, 0, 0},
        {"1.15", decimal(1.15), 115, 100, 100},
        {"4.35", decimal(4.35), 435, 400, 400},
        {"99.991", decimal(99.991), 9999, 9900, 10000},
        {"99.99/4", decimal(99.99) / 4, 2499, 2400, 2500},
        {"299.98/3", decimal(299.98) / 3, 9999, 9900, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(dwdoll(false, false, c.units), c.cents);
        EXPECT_EQ(dwdoll(true, false, c.units), c.truncated);
        EXPECT_EQ(dwdoll(false, true, c.units), c.rounded);
        EXPECT_EQ(dwdoll(true, true, c.units), c.truncated) << "truncation wins when both are ticked";
    }
}

// A typed amount is stored as a binary percentage of the purse, for example 12.34 of 300 as about
// 4.1133%. Reading that percentage back with `dwpurse` and multiplying by the purse must give back
// exactly 1234 cents.
TEST(Dwdoll, TypedPayOutsArePaidBackExactly)
{
    struct Case
    {
        const char* typed;
        int purse;
        qint64 cents;
    };
    for (const Case& c : {Case{"12.34", 300, 1234}, Case{"99.99", 300, 9999}, Case{"100", 300, 10000},
                          Case{"333.33", 1000, 33333}}) {
        SCOPED_TRACE(c.typed);
        const auto percent = percentOfPayOut(QString::fromLatin1(c.typed), c.purse);
        ASSERT_TRUE(percent);
        // The fields are purse, places, base pay and percentages, as the pay cases below also use
        // them.
        PayGame game{c.purse, 1, 0, {}};
        game.percent[0] = *percent; // as the row stores it, in binary
        EXPECT_EQ(dwdoll(false, false, dwpurse(game, 1) * c.purse), c.cents);
    }
}

// Default shares are in tenths of a percent. A share is positive exactly for the places paid, and
// the shares add up to 1000 tenths. For six places the third gets 175 tenths, or 17.5%. A places
// count of 23 or 0 gets no share.
TEST(DefaultBreak, EveryRowSumsToExactlyOneHundredPercent)
{
    for (int places = 1; places <= kPayPlaceCount; ++places) {
        SCOPED_TRACE(places);
        int tenths = 0;
        for (int k = 1; k <= kPayPlaceCount; ++k) {
            const int t = defaultPercentTenths(places, k);
            EXPECT_EQ(t > 0, k <= places) << "place " << k;
            tenths += t;
        }
        EXPECT_EQ(tenths, 1000);
        // The row as stored adds up to 100 read back as decimals.
        PayGame game{100, places, 0, defaultPercentages(places)};
        // The sum is taken as an exact fraction, so any drift in the stored percentages would show
        // here.
        Fraction sum;
        for (int k = 1; k <= places; ++k)
            sum += dwpurse(game, k);
        EXPECT_EQ(sum, Fraction(1));
    }
    EXPECT_EQ(defaultPercentTenths(6, 3), 175);
    EXPECT_EQ(defaultPercentTenths(23, 1), 0);
    EXPECT_EQ(defaultPercentTenths(0, 1), 0);
}

// An entry of a pay case: place, whether it starts a tie group, total, players, removed.
struct E
{
    int place;
    bool newplace = true;
    int total = 70;
    int players = 1;
    bool removed = false;
};

// Teams are numbered from 1 in spec order. A removed entry gets place -1 and never starts a tie
// group. Players are named "Player team.n" with id team*10 + index, so the ids stay unique per
// team.
std::vector<TTObj> entriesOf(const std::vector<E>& spec)
{
    std::vector<TTObj> entries;
    int team = 0;
    for (const E& e : spec) {
        TTObj entry;
        entry.team_no = ++team;
        entry.place = e.removed ? -1 : e.place;
        entry.newplace = e.newplace && !e.removed;
        entry.total = e.total;
        entry.rmvd = e.removed;
        entry.ppt = e.players;
        for (int p = 0; p < e.players; ++p) {
            entry.pn.push_back(QStringLiteral("Player %1.%2").arg(team).arg(p + 1));
            entry.pid.push_back(team * 10 + p);
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(Pay, SplitsThePurseOverPlacesTiesBasePayAndPlayers)
{
    struct Case
    {
        const char* what;
        std::vector<E> entries;
        PayGame game;
        BasePayChoice basePay = BasePayChoice::AllFinishers;
        CurrencyConversion conversion = CurrencyConversion::Cents;
        std::vector<qint64> tamount;
        std::vector<qint64> pamount;  // empty: each equals tamount / players as cut
        int basePaidTo = 0;           // entries given base pay
        Fraction undistributed;       // cents
    };
    const Percentages p532 = percents({50, 30, 20});
    // Worked cases: three tied at second pool 30% + 20% of 1000, which is 50000 cents, giving
    // 16666 each with 2 cents left. Rounded, each gets 16700, 100 cents more than the pool. Base
    // pay of 20 units is 2000 cents. Cut and unfinished entries leave places 2 and 3, 50000 cents,
    // undistributed. Three players share 10000 as 3333 each.
    const Case cases[] = {
        {"three places 50/30/20 of 1000, the last entry paid in full", {{1}, {2}, {3}}, {1000, 3, 0, p532},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {50000, 30000, 20000}, {}, 0, Fraction(0)},
        {"two tied second pool places 2 and 3", {{1}, {2}, {2, false}}, {1000, 3, 0, p532},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {50000, 25000, 25000}, {}, 0, Fraction(0)},
        {"three tied second pool only the two paid places; the odd cents go to nobody",
         {{1}, {2}, {2, false}, {2, false}}, {1000, 3, 0, p532}, BasePayChoice::AllFinishers,
         CurrencyConversion::Cents, {50000, 16666, 16666, 16666}, {}, 0, Fraction(2)},
        {"the same rounded: more than the pot", {{1}, {2}, {2, false}, {2, false}}, {1000, 3, 0, p532},
         BasePayChoice::AllFinishers, CurrencyConversion::RoundUnits, {50000, 16700, 16700, 16700}, {}, 0,
         Fraction(-100)},
        {"a tie on the last paid place pools only that place", {{1}, {2}, {3}, {3, false}}, {1000, 3, 0, p532},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {50000, 30000, 10000, 10000}, {}, 0, Fraction(0)},
        {"base pay to all finishers, also beyond the places", {{1}, {2}, {3}, {4}}, {1000, 3, 20, p532},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {52000, 32000, 22000, 2000}, {}, 4, Fraction(0)},
        {"base pay only to those not placing", {{1}, {2}, {3}, {4}, {5}}, {1000, 3, 20, p532},
         BasePayChoice::OnlyThoseNotPlacing, CurrencyConversion::Cents, {50000, 30000, 20000, 2000, 2000}, {}, 2,
         Fraction(0)},
        {"missed cut and not finished get nothing, not even base pay",
         {{1}, {2, true, results::CUT_MARK}, {3, true, DNF_MARK}}, {1000, 3, 20, p532}, BasePayChoice::AllFinishers,
         CurrencyConversion::Cents, {52000, 0, 0}, {52000, 0, 0}, 1, Fraction(50000)},
        {"a team of three: each player a third, cut to the cent", {{1, true, 70, 3}}, {100, 1, 0, percents({100})},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {10000}, {3333}, 0, Fraction(0)},
        {"a team of three with whole units", {{1, true, 70, 3}}, {100, 1, 0, percents({100})},
         BasePayChoice::AllFinishers, CurrencyConversion::TruncateUnits, {10000}, {3300}, 0, Fraction(0)},
        {"an individual game: the player's share is the whole amount", {{1}, {2}}, {300, 2, 0, percents({70, 30})},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {21000, 9000}, {21000, 9000}, 0, Fraction(0)},
        {"a removed entry is neither paid nor counted in its tie",
         {{1}, {2}, {0, false, 70, 2, true}, {2, false}}, {1000, 3, 0, p532}, BasePayChoice::AllFinishers,
         CurrencyConversion::Cents, {50000, 25000, 0, 25000}, {50000, 25000, 0, 25000}, 0, Fraction(0)},
        {"purse 0: only base pay", {{1}, {2}}, {0, 3, 20, p532}, BasePayChoice::AllFinishers,
         CurrencyConversion::Cents, {2000, 2000}, {}, 2, Fraction(0)},
        {"places 0: only base pay, to all as none places", {{1}, {2}}, {1000, 0, 20, p532},
         BasePayChoice::OnlyThoseNotPlacing, CurrencyConversion::Cents, {2000, 2000}, {}, 2, Fraction(0)},
        {"a game's own percentages", {{1}, {2}}, {1000, 2, 0, percents({60, 40})}, BasePayChoice::AllFinishers,
         CurrencyConversion::Cents, {60000, 40000}, {}, 0, Fraction(0)},
        {"more places than entries: the places nobody holds stay in the pot", {{1}, {2}, {3}},
         {1000, 5, 0, defaultPercentages(5)}, BasePayChoice::AllFinishers, CurrencyConversion::Cents,
         {30000, 25000, 20000}, {}, 0, Fraction(25000)},
        {"places above 22 earn nothing", {{22}, {22, false}, {23}}, {1000, 25, 0, [] {
              // Only place 22 carries money, 10%, which the two entries tied there split as 5000
              // cents each.
              Percentages p{};
              p[21] = 10;
              return p;
          }()},
         BasePayChoice::AllFinishers, CurrencyConversion::Cents, {5000, 5000, 0}, {}, 0, Fraction(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TTObj> entries = entriesOf(c.entries);
        const PayOutcome outcome = pay(entries, c.game, c.basePay, c.conversion);
        ASSERT_EQ(entries.size(), c.tamount.size());
        qint64 paid = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(entries[i].tamount, c.tamount[i]);
            if (!c.pamount.empty()) {
                EXPECT_EQ(entries[i].pamount, c.pamount[i]);
            }
            // Every kept entry counts all its players, and a removed entry counts none.
            EXPECT_EQ(entries[i].playercnt, entries[i].rmvd ? 0 : static_cast<int>(entries[i].pn.size()));
            paid += entries[i].tamount;
        }
        EXPECT_EQ(outcome.undistributed, c.undistributed);
        // The money handed out plus what was left equals the paid places' money and the base pay given.
        Fraction placesMoney;
        // With no purse no place money exists. Places beyond `kPayPlaceCount` are never counted,
        // matching the case where place 23 earns nothing.
        if (c.game.purse > 0)
            for (int k = 1; k <= std::min(c.game.places, kPayPlaceCount); ++k)
                placesMoney += decimal(c.game.percent[static_cast<std::size_t>(k - 1)]) * c.game.purse;
        // The balance must hold whether money was left over (positive) or overpaid by rounding
        // (negative). Base pay is in units, so it is scaled by 100 to cents.
        EXPECT_EQ(Fraction(paid) + outcome.undistributed,
                  placesMoney + Fraction(static_cast<qint64>(c.basePaidTo) * c.game.basePay * 100));
    }
}

// The removed team sits inside the tie at second but is not counted, so the group size is 2. The
// group pools places 2 and 3, 50% of 1000 or 50000 cents, giving 25000 per team and 12500 per
// player of a two-player team.
TEST(Pay, TieGroupsCountOnlyEntriesStillInTheGame)
{
    std::vector<TTObj> entries = entriesOf({{1}, {2, true, 70, 2}, {0, false, 70, 2, true}, {2, false, 70, 2}});
    pay(entries, {1000, 3, 0, percents({50, 30, 20})}, BasePayChoice::AllFinishers, CurrencyConversion::Cents);
    EXPECT_EQ(entries[0].placecount, 1);
    EXPECT_EQ(entries[1].placecount, 2);
    EXPECT_EQ(entries[2].placecount, 0);
    EXPECT_EQ(entries[3].placecount, 2);
    EXPECT_EQ(entries[1].pamount, 12500);
}

} // namespace
