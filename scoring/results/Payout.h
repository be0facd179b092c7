#pragma once

#include "core/util/ExactMoney.h"
#include "scoring/results/Ranking.h"

#include <QtGlobal>

#include <array>
#include <vector>

// Paying a ranked game: the purse split over the paid places, ties pooling the places they hold, base pay, and
// each entry's money shared among its players. Every amount is exact until its own conversion to cents, which
// follows the tournament's currency boxes; cents cut off by a conversion go to nobody.
namespace pinvale::results {

inline constexpr int kPayPlaceCount = 22; // P1 .. P22
inline constexpr int kMaxPurse = 9'000'000;
inline constexpr int kMaxBasePay = 99'999; // five digits

// A game's percentages as stored (P1 .. P22; a NULL column reads 0).
using Percentages = std::array<double, kPayPlaceCount>;

// The default break for `places` paid places (1 .. 22), in tenths of a percent: place 1 of 2 is 700. Other
// places, and any place of a count outside 1 .. 22, give 0.
int defaultPercentTenths(int places, int place);
// The default break as the percentages a game row stores (0 beyond `places`).
Percentages defaultPercentages(int places);

struct PayGame
{
    int purse = 0;
    int places = 0;
    int basePay = 0;
    Percentages percent{};
};

enum class BasePayChoice
{
    AllFinishers = 0,
    OnlyThoseNotPlacing = 1,
};

// The fraction of the purse that `place` earns: its percentage / 100 for places 1 .. 22, else 0.
Fraction dwpurse(const PayGame& game, int place);

// An exact amount of currency units in cents, by the currency boxes.
qint64 dwdoll(bool truncate, bool round, const Fraction& units);

struct PayOutcome
{
    Fraction placesMoney;   // cents the paid places hold
    Fraction basePayPaid;   // cents of base pay given to entries
    Fraction undistributed; // placesMoney + basePayPaid - the entries' amounts: cents cut off, places held by MC or
                            // DNF entries or by nobody
};

// Pays `entries` (ranked, in ranked order): sets placecount, playercnt, tamount and pamount of each. Removed
// entries are neither paid nor counted in a tie; entries that missed the cut or did not finish get nothing.
PayOutcome pay(std::vector<TTObj>& entries, const PayGame& game, BasePayChoice basePay, CurrencyConversion conversion);

} // namespace pinvale::results
