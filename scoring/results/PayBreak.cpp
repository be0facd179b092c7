/*
 * Pure functions behind the Pay Break page: parsing the places text, working out each paid place's
 * pay-out and the percentage used, turning a typed pay-out back into a percentage, filtering
 * pay-out keystrokes, and finding a matching break for "Update". None of them touches widgets or
 * stored data.
 */
#include "scoring/results/PayBreak.h"

#include "core/util/Money.h"

#include <algorithm>
#include <cstddef>

namespace pinvale::results {
namespace {

// Nearest whole number, halves to the even one (the money conversion's unit rounding, applied to plain numbers).
qint64 roundHalfEven(const Fraction& value)
{
    return ConvertCents(value * 100, CurrencyConversion::RoundUnits) / 100;
}

// The shortest decimal text of an amount of cents: 25000 -> "250", 1250 -> "12.5", 1234 -> "12.34".
QString shortestAmount(qint64 cents)
{
    // Trailing zeros go only while a "." remains, then a bare "." goes, so whole amounts lose
    // their decimals.
    QString text = CentsToStr(cents);
    while (text.endsWith(u'0') && text.contains(u'.'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

int placesOfText(const QString& text)
{
    bool ok = false;
    const int places = text.trimmed().toInt(&ok);
    // " 3 " gives 3; "-2", "0" and "abc" give 0.
    return ok && places > 0 ? places : 0;
}

PayOutsView ShowPayOuts(const QString& placesText, const QString& purseText, int storedPurse,
                        const Percentages& percent, bool truncate, bool round)
{
    PayOutsView view;
    const int places = placesOfText(placesText);
    bool purseOk = false;
    const int purse = purseText.trimmed().toInt(&purseOk);
    // Nothing is shown when places is 0, the purse text is not an integer, or the purse is 0.
    if (places == 0 || !purseOk || purse == 0)
        return view;
    view.shown = true;
    view.placesShown = std::min(places, kPayPlaceCount);
    PayGame game;
    game.percent = percent;
    for (int k = 1; k <= view.placesShown; ++k) {
        const Fraction share = dwpurse(game, k);
        // Each place's share of the purse is rounded to whole cents. Truncating drops the cents
        // (12345 becomes 12300); rounding rounds to whole units with halves to even (12350 becomes
        // 12400, 12250 becomes 12200).
        qint64 cents = roundHalfEven(share * purse * 100);
        if (truncate)
            cents = cents / 100 * 100;
        else if (round)
            cents = roundHalfEven(Fraction(cents, 100)) * 100;
        view.payOuts[static_cast<std::size_t>(k - 1)] = shortestAmount(cents);
        view.moneyTotalCents += cents;
        // Percentages are summed in hundredths of a percent, each place rounded on its own.
        view.percentTotalHundredths += roundHalfEven(share * 10000);
    }
    // When the pay-outs add up exactly to the stored purse, the percentage is shown as 100 even if
    // the per-place rounding of percentages gives a little more or less.
    if (static_cast<qint64>(storedPurse) * 100 == view.moneyTotalCents)
        view.percentTotalHundredths = 10000;
    view.label = percentUsedText(view.percentTotalHundredths);
    view.red = view.percentTotalHundredths > 10000 && view.moneyTotalCents != static_cast<qint64>(storedPurse) * 100;
    return view;
}

QString percentUsedText(qint64 hundredths)
{
    // A remainder of 0 gives "0", so 10000 reads "100.0"; remainders 1 to 9 are padded to two
    // digits.
    const qint64 rest = hundredths % 100;
    const QString decimals = rest >= 1 && rest <= 9 ? QStringLiteral("0%1").arg(rest) : QString::number(rest);
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(decimals);
}

std::optional<double> percentOfPayOut(const QString& text, int purse)
{
    const auto cents = StrToCents(text);
    // Negative amounts, unreadable text and a purse of 0 or less give nothing. 25000 cents against
    // a purse of 1000 give 250 / 1000 * 100 = 25.
    if (!cents || *cents < 0 || purse <= 0)
        return std::nullopt;
    return static_cast<double>(*cents) / 100.0 / purse * 100.0;
}

std::optional<int> firstSameBreak(const std::vector<ListedBreak>& list, int code, int places, int purse)
{
    // The game's own code is skipped; the first match in list order wins.
    for (const ListedBreak& game : list)
        if (game.code != code && game.places == places && game.purse == purse)
            return game.code;
    return std::nullopt;
}

QString filterPayOutText(const QString& text)
{
    QString kept;
    bool point = false;
    int decimals = 0;
    for (const QChar c : text) {
        // Filtering stops once 10 characters are kept. Only the first "." is kept, only ASCII
        // digits are kept, and at most two digits after the point: "12.345a" becomes "12.34" and
        // "1.2.3" becomes "1.23".
        if (kept.size() >= 10)
            break;
        if (c == u'.' && !point) {
            point = true;
            kept += c;
        } else if (c.isDigit() && c.unicode() < 128 && (!point || decimals < 2)) {
            decimals += point ? 1 : 0;
            kept += c;
        }
    }
    return kept;
}

} // namespace pinvale::results
