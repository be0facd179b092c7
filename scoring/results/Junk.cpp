/*
 * Stateless helpers behind the junk pages: the cents one junk is worth, a row's money and a
 * round's total, stepping a count, the purse choice of the paired boxes, the round items and the
 * reading of a typed purse.
 */
#include "scoring/results/Junk.h"

#include <QString>

namespace pinvale::results {

qint64 junkValue(JunkPurse purse, int roundPurse, int roundCount, qint64 grossSkinValue, qint64 netSkinValue,
                 CurrencyConversion conversion)
{
    switch (purse) {
    case JunkPurse::GrossSkins:
        return grossSkinValue;
    case JunkPurse::NetSkins:
        return netSkinValue;
    case JunkPurse::Own:
        break;
    }
    // With its own purse, a round pays nothing when the purse is 0 or nobody won junk; this also
    // keeps the division from a zero count.
    if (roundPurse <= 0 || roundCount < 1)
        return 0;
    // The purse is whole units, so it is widened to qint64 before it becomes cents: a purse of 50
    // over 3 junk is 5000/3 cents, rounded by the conversion.
    return ConvertCents(Fraction(qint64(roundPurse) * 100, roundCount), conversion);
}

std::optional<qint64> junkMoney(std::optional<int> junk, qint64 value)
{
    if (!junk || value == 0)
        return std::nullopt;
    return qint64(*junk) * value;
}

int junkSum(const std::vector<std::optional<int>>& counts)
{
    int sum = 0;
    for (const auto& count : counts)
        sum += count.value_or(0);
    return sum;
}

std::optional<int> steppedJunk(std::optional<int> junk, int step, std::optional<int> max)
{
    // An empty count steps from 0, so "-" on an empty count gives -1 and is refused.
    const int next = junk.value_or(0) + step;
    if (next < 0 || (max && next > *max))
        return std::nullopt;
    return next;
}

JunkPurse junkPurseAfterClick(JunkPurse current, JunkPurse box, bool ticked)
{
    if (ticked)
        return box;
    // Unticking the box that is not the current choice leaves the choice as it is.
    return current == box ? JunkPurse::Own : current;
}

QStringList junkRoundItems(int firstRound, int rounds)
{
    QStringList items;
    // Stops after round 6: first round 5 with 3 rounds gives "Round 5" and "Round 6".
    for (int r = firstRound; r < firstRound + rounds && r <= 6; ++r)
        items << QStringLiteral("Round %1").arg(r);
    return items;
}

std::optional<int> purseFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok || value < 0 || value > kJunkPurseMax)
        return std::nullopt;
    return value;
}

} // namespace pinvale::results
