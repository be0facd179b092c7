/*
 * Computes the default pay break and the money each ranked entry of a game receives. The default
 * break comes from a table in tenths of a percent and is turned into stored percentages. pay marks
 * tie groups on the ranked entries and totals the cents the paid places hold. It then pools, for
 * each paying entry, the places its tie occupies and adds base pay where the choice allows. Each
 * entry's and each player's amount is converted to cents, and whatever the conversions and unpaid
 * places leave over is reported as undistributed.
 */
#include "scoring/results/Payout.h"

#include <algorithm>
#include <cstddef>

namespace pinvale::results {
namespace {

// Tenths of a percent per place, one row per number of paid places; each row sums to 1000.
const std::array<std::vector<int>, kPayPlaceCount> kDefaultBreak{{
    {1000},
    {700, 300},
    {500, 300, 200},
    {400, 300, 200, 100},
    {300, 250, 200, 150, 100},
    {250, 200, 175, 150, 125, 100},
    {230, 190, 165, 140, 115, 90, 70},
    {210, 180, 150, 130, 110, 90, 70, 60},
    {205, 170, 145, 120, 100, 80, 70, 60, 50},
    {200, 170, 140, 120, 100, 80, 55, 50, 45, 40},
    {190, 160, 130, 110, 95, 80, 65, 55, 45, 38, 32},
    {180, 150, 130, 110, 95, 80, 65, 50, 40, 36, 33, 31},
    {180, 150, 120, 100, 80, 70, 60, 50, 46, 42, 38, 34, 30},
    {170, 140, 120, 90, 80, 70, 58, 49, 45, 42, 39, 35, 32, 30},
    {170, 130, 100, 80, 70, 64, 59, 54, 50, 46, 42, 38, 35, 32, 30},
    {160, 120, 90, 75, 70, 65, 60, 55, 50, 46, 43, 39, 36, 33, 30, 28},
    {160, 120, 90, 70, 65, 60, 55, 50, 47, 44, 42, 39, 36, 33, 31, 30, 28},
    {150, 110, 90, 70, 65, 60, 55, 50, 46, 43, 40, 37, 34, 32, 31, 30, 29, 28},
    {150, 110, 85, 70, 63, 58, 53, 49, 45, 41, 38, 35, 32, 31, 30, 29, 28, 27, 26},
    {140, 100, 85, 67, 62, 57, 52, 47, 44, 41, 38, 36, 34, 32, 30, 29, 28, 27, 26, 25},
    {140, 100, 80, 66, 60, 55, 50, 46, 42, 39, 36, 34, 32, 31, 30, 29, 28, 27, 26, 25, 24},
    {130, 90, 78, 65, 60, 55, 50, 46, 42, 39, 36, 34, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23},
}};

} // namespace

int defaultPercentTenths(int places, int place)
{
    // Any count or place out of range yields 0, so places 3 with place 4 gives 0 instead of
    // reading past the row.
    if (places < 1 || places > kPayPlaceCount || place < 1 || place > places)
        return 0;
    // Example: places 3, place 2 reads row 2, column 1, giving 300, that is 30 %.
    return kDefaultBreak[static_cast<std::size_t>(places - 1)][static_cast<std::size_t>(place - 1)];
}

Percentages defaultPercentages(int places)
{
    Percentages percent{};
    for (int k = 1; k <= kPayPlaceCount; ++k)
        percent[static_cast<std::size_t>(k - 1)] = defaultPercentTenths(places, k) / 10.0;
    return percent;
}

Fraction dwpurse(const PayGame& game, int place)
{
    if (place < 1 || place > kPayPlaceCount)
        return {};
    // A stored value that does not convert counts as 0, and dividing by 100 turns 30 % into 3/10.
    return FractionOfStoredDecimal(game.percent[static_cast<std::size_t>(place - 1)]).value_or(Fraction()) / 100;
}

qint64 dwdoll(bool truncate, bool round, const Fraction& units)
{
    return ConvertCents(units * 100, currencyConversion(truncate, round));
}

PayOutcome pay(std::vector<TTObj>& entries, const PayGame& game, BasePayChoice basePay, CurrencyConversion conversion)
{
    // Tie groups: an entry that starts a new place opens a group; removed entries belong to none.
    std::vector<std::size_t> groupStart(entries.size(), 0);
    // `start` carries over removed entries, so a removed entry inside a tie does not split it;
    // only the group's first entry collects the count.
    std::size_t start = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TTObj& entry = entries[i];
        entry.placecount = 0;
        entry.playercnt = entry.rmvd ? 0 : static_cast<int>(entry.pn.size());
        entry.tamount = entry.pamount = 0;
        if (entry.rmvd)
            continue;
        if (entry.newplace || i == 0)
            start = i;
        groupStart[i] = start;
        ++entries[start].placecount;
    }
    // Every member copies its group's size, so three entries tied for 2nd each get placecount 3.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].rmvd)
            entries[i].placecount = entries[groupStart[i]].placecount;

    const bool sharesPurse = game.purse > 0 && game.places > 0;
    const int lastPaid = std::min(game.places, kPayPlaceCount);
    PayOutcome outcome;
    if (sharesPurse)
        for (int k = 1; k <= lastPaid; ++k)
            outcome.placesMoney += dwpurse(game, k) * game.purse * 100;

    Fraction paid;
    for (TTObj& entry : entries) {
        // Missed-cut and unfinished entries get neither place money nor base pay, so their places
        // stay in undistributed.
        if (entry.rmvd || entry.total == CUT_MARK || entry.total == DNF_MARK)
            continue;
        const int p = entry.place;
        const int n = std::max(entry.placecount, 1);
        Fraction pool;
        // A tie of n at place p shares places p .. p+n-1, cut off at the last paid place. For
        // example, two entries tied for 2nd under 50/30/20 on a purse of 1000 pool 300 + 200 and
        // get 250 each; n is at least 1, so the division is defined.
        if (sharesPurse && p >= 1 && p <= game.places)
            for (int k = p; k <= std::min(p + n - 1, game.places); ++k)
                pool += dwpurse(game, k) * game.purse;
        Fraction amount = pool / n;
        // Under AllFinishers every paid finisher gets base pay; otherwise only entries placed
        // beyond the paid places get it.
        if (game.basePay > 0
            && (basePay == BasePayChoice::AllFinishers || p > game.places)) {
            amount += game.basePay;
            outcome.basePayPaid += Fraction(game.basePay) * 100;
        }
        // Each player's share is the entry's cents divided by its players and converted again:
        // 1001 cents for two players is 500.5 before conversion. An entry paid nothing keeps
        // pamount 0.
        entry.tamount = ConvertCents(amount * 100, conversion);
        if (entry.tamount >= 1 && entry.playercnt >= 1)
            entry.pamount = ConvertCents(Fraction(entry.tamount, entry.playercnt), conversion);
        paid += entry.tamount;
    }
    // This sums the entries' converted cents, not the players' shares.
    outcome.undistributed = outcome.placesMoney + outcome.basePayPaid - paid;
    return outcome;
}

} // namespace pinvale::results
