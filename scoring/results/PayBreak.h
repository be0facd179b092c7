#pragma once

#include "scoring/results/Payout.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The Pay Break page without its window: the pay-out each paid place receives, the percentage used, and a typed
// pay-out turned back into its place's percentage.
namespace pinvale::results {

struct PayOutsView
{
    bool shown = false;                              // places and purse are both set
    int placesShown = 0;                             // pay-out and percent boxes shown (places 1 .. this)
    std::array<QString, kPayPlaceCount> payOuts{};   // the pay-out boxes' texts
    qint64 moneyTotalCents = 0;
    qint64 percentTotalHundredths = 0;
    QString label;                                   // "Percent Used"
    bool red = false;                                // over 100 % while the pay-outs miss the purse
};

// ShowPayOuts: from the places and purse boxes' texts, the stored purse and the percentages.
PayOutsView ShowPayOuts(const QString& placesText, const QString& purseText, int storedPurse,
                        const Percentages& percent, bool truncate, bool round);

// The "Percent Used" text of a total in hundredths: 10000 -> "100.0", 9950 -> "99.50", 9905 -> "99.05".
QString percentUsedText(qint64 hundredths);

// The percentage a typed pay-out stands for against `purse` (value / purse * 100); nothing when the text is not an
// amount or the purse is not above 0.
std::optional<double> percentOfPayOut(const QString& text, int purse);

// A pay-out box's text as typed, kept to digits and one "." with at most two decimals and 10 characters.
QString filterPayOutText(const QString& text);

// A game of the list as "Update" compares it (empty places or purse count as 0).
struct ListedBreak
{
    int code = 0;
    int places = 0;
    int purse = 0;
};

// "Update": the first game in list order, other than `code`, with the same places and purse.
std::optional<int> firstSameBreak(const std::vector<ListedBreak>& list, int code, int places, int purse);

// Paid places that lie within the break: places shown and counted (0 when the text is not a number above 0).
int placesOfText(const QString& text);

} // namespace pinvale::results
