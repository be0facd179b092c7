/*
 * Adds up per-player amounts into totals rows, then ranks them and shapes them for display.
 * MergedPayBuilder::add finds a player's row by id with a linear search, and finish works on a
 * copy, so the builder can be finished more than once. finish converts each total, sorts, cuts
 * rows without money and ranks. mergedTree, mergedMoneyList and mergedEntry only render finished
 * rows.
 */
#include "scoring/results/MergedPay.h"

#include "core/util/Money.h"

#include <algorithm>

namespace pinvale::results {

void MergedPayBuilder::add(const MergedContribution& c)
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                  [&c](const MergedRow& r) { return r.playerId == c.playerId; });
    // A listed player's total always takes the amount, even a zero or negative one, while only
    // amounts above 0 add a detail line.
    if (row != m_rows.end()) {
        if (c.cents > 0)
            row->details.push_back({c.source, c.place, c.cents});
        row->cents += c.cents;
        return;
    }
    // A first amount of 0 or less opens no row; a later positive amount for that player then opens
    // it.
    if (c.cents <= 0)
        return;
    MergedRow added;
    added.playerId = c.playerId;
    const QString name = c.name.trimmed();
    // The three-space indent comes before the name; an empty or blank name falls back to the
    // player id as text.
    added.name = QStringLiteral("   ") + (name.isEmpty() ? QString::number(c.playerId) : name);
    added.cents = c.cents;
    added.details.push_back({c.newRowSource.isEmpty() ? c.source : c.newRowSource, c.place, c.cents});
    m_rows.push_back(std::move(added));
}

MergedPayResult MergedPayBuilder::finish(CurrencyConversion mergedConversion) const
{
    MergedPayResult result;
    result.rows = m_rows;
    // The conversion runs before sorting, so order and ranks follow the converted totals.
    for (MergedRow& row : result.rows)
        row.cents = ConvertCents(Fraction(row.cents), mergedConversion);
    // stable_sort keeps equal totals in the order players first appeared.
    std::stable_sort(result.rows.begin(), result.rows.end(),
                     [](const MergedRow& a, const MergedRow& b) { return a.cents > b.cents; });
    // After the descending sort, every total of 0 or less sits at the end, so erasing from the
    // first such row cuts all of them.
    const auto firstEmpty = std::find_if(result.rows.begin(), result.rows.end(),
                                         [](const MergedRow& r) { return r.cents <= 0; });
    result.rows.erase(firstEmpty, result.rows.end());
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        MergedRow& row = result.rows[i];
        // Equal totals share the earlier rank: totals 500, 500 and 300 rank 1, 1 and 3.
        row.rank = i > 0 && result.rows[i - 1].cents == row.cents ? result.rows[i - 1].rank : static_cast<int>(i) + 1;
        row.rankedName = rankPrefix(row.rank) + row.name;
        row.moneyText = CentsToStr(row.cents);
        result.totalCents += row.cents;
    }
    return result;
}

QString rankPrefix(int rank)
{
    return (rank < 10 ? QStringLiteral(" ") : QString()) + QString::number(rank) + QStringLiteral(". ");
}

QString mergedTotalText(qint64 cents)
{
    QString amount = CentsToStr(cents);
    while (amount.endsWith(u'0'))
        amount.chop(1);
    if (amount.endsWith(u'.'))
        amount.chop(1);
    return QStringLiteral("Total: ") + amount;
}

namespace {

QString detailText(const MergedDetail& detail)
{
    QString text = QStringLiteral(" ") + detail.source.trimmed();
    if (!detail.place.trimmed().isEmpty())
        text += QStringLiteral("-") + detail.place.trimmed();
    return text;
}

} // namespace

std::vector<MergedTreeNode> mergedTree(const std::vector<MergedRow>& rows)
{
    std::vector<MergedTreeNode> tree;
    for (const MergedRow& row : rows) {
        // trimmed drops the leading pad of a rank below 10 but keeps the spaces between the rank
        // and the name.
        MergedTreeNode node{row.rankedName.trimmed() + QStringLiteral("____") + row.moneyText, {}};
        for (const MergedDetail& detail : row.details)
            if (detail.cents > 0)
                node.children << detailText(detail) + QStringLiteral(", ") + CentsToStr(detail.cents);
        tree.push_back(std::move(node));
    }
    return tree;
}

MergedMoneyList mergedMoneyList(const std::vector<MergedRow>& rows)
{
    MergedMoneyList list;
    for (const MergedRow& row : rows) {
        const QString& cell = row.rankedName;
        // The split lands two characters past the first dot, which puts " 1. " in place and the
        // rest in name. Without a dot, place is empty and the whole cell becomes the name, with
        // its leading spaces stripped.
        const qsizetype dot = cell.indexOf(u'.');
        const qsizetype split = dot < 0 ? 0 : std::min(dot + 2, cell.size());
        TMgRepObj player;
        // evcnt counts every detail of the row, including those at 0 or below that get no line of
        // their own.
        player.evcnt = static_cast<int>(row.details.size());
        player.place = cell.left(split);
        player.name = cell.mid(split);
        while (player.name.startsWith(u' '))
            player.name.remove(0, 1);
        player.money = row.moneyText;
        list.push_back(player);
        for (const MergedDetail& detail : row.details)
            if (detail.cents > 0)
                list.push_back({0, QString(), QStringLiteral("  ") + detailText(detail), CentsToStr(detail.cents)});
    }
    return list;
}

TTObj mergedEntry(const MergedRow& row)
{
    TTObj entry;
    // pamount and tamount both hold the converted total, and place holds the shared rank.
    entry.pn = {row.rankedName};
    entry.pid = {row.playerId};
    entry.pamount = row.cents;
    entry.tamount = row.cents;
    entry.place = row.rank;
    return entry;
}

} // namespace pinvale::results
