/*
 * Keeps a per-player tally of cents credited by the board's pages and turns it into a ranked page.
 * `add` merges amounts into one line per player id. `credit` also records which source paid how
 * much, so `withdraw` can subtract exactly what one page credited before that page is built again.
 * `moneyWinnersPage` sorts a copy of the lines by amount and gives tied amounts the same place.
 */
#include "output/board/MoneyWinners.h"

#include "core/util/Money.h"
#include "core/util/NumberText.h"
#include "scoring/results/Ranking.h"

#include <algorithm>

namespace pinvale::board {

void MoneyWinners::add(int playerId, const QString& name, qint64 cents, bool evenAtZero)
{
    // Linear search by player id, so a player who already has a line never gets a second one.
    const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                    [playerId](const MoneyLine& line) { return line.playerId == playerId; });
    if (found != m_lines.end()) {
        // An existing line takes any amount, zero or negative included, and keeps the name it was
        // opened with.
        found->cents += cents;
        return;
    }
    if (cents > 0 || evenAtZero)
        m_lines.push_back({playerId, name.trimmed(), cents});
}

void MoneyWinners::credit(const MoneySource& source, int playerId, const QString& name, qint64 cents)
{
    add(playerId, name, cents);
    m_credits.push_back({source, playerId, cents});
}

void MoneyWinners::addEntry(const MoneySource& source, const results::TTObj& entry)
{
    // The count is the smallest of playercnt (negative read as 0) and the two array sizes. For
    // example, playercnt 3 with two ids credits two players, and indexing never runs past either
    // array.
    const std::size_t players = std::min({static_cast<std::size_t>(std::max(entry.playercnt, 0)), entry.pid.size(),
                                          entry.pn.size()});
    for (std::size_t k = 0; k < players; ++k)
        credit(source, entry.pid[k], entry.pn[k], entry.pamount);
}

void MoneyWinners::withdraw(const MoneySource& source)
{
    // A line the page opened stays at what is left; lines at 0 or less are not shown.
    for (const Credit& credit : m_credits)
        if (credit.source == source)
            for (MoneyLine& line : m_lines)
                if (line.playerId == credit.playerId)
                    line.cents -= credit.cents;
    // The credits are dropped after subtracting them, so withdrawing the same source again
    // subtracts nothing.
    std::erase_if(m_credits, [&source](const Credit& credit) { return credit.source == source; });
}

void MoneyWinners::clear()
{
    m_lines.clear();
    m_credits.clear();
}

qint64 MoneyWinners::centsOf(int playerId) const
{
    for (const MoneyLine& line : m_lines)
        if (line.playerId == playerId)
            return line.cents;
    return 0;
}

BoardPage moneyWinnersPage(const MoneyWinners& winners, const QString& eventName)
{
    BoardPage page;
    page.kind = PageKind::MoneyWinners;
    page.title = eventName + QStringLiteral(" - Money Winners");
    std::vector<MoneyLine> lines = winners.lines();
    // The stable sort keeps the order lines were added in among equal amounts.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const MoneyLine& a, const MoneyLine& b) { return a.cents > b.cents; });
    const qint64 top = lines.empty() ? 0 : lines.front().cents;
    int place = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MoneyLine& line = lines[i];
        // The lines are sorted largest first, so the first line at or below zero ends the page.
        if (line.cents <= 0)
            break;
        // Equal amounts share a place and the next amount takes its index. For example, 100, 50,
        // 50, 20 give places 1, 2, 2, 4.
        if (i == 0 || line.cents != lines[i - 1].cents)
            place = static_cast<int>(i) + 1;
        QString money = CentsToStr(line.cents);
        if (i > 0)
            money = PadDigits(top, line.cents, money);
        // A place below 10 gets a leading space so its dot lines up under the two-digit places.
        const QString placeText =
            place < 10 ? QStringLiteral(" %1. ").arg(place) : QStringLiteral("%1. ").arg(place);
        BoardRow row = textRow(placeText, QStringLiteral("  ") + line.name, QStringLiteral("  ") + money,
                               RowKind::Entry);
        row.entryId = line.playerId;
        page.rows.push_back(row);
    }
    return page;
}

} // namespace pinvale::board
