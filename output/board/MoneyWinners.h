#pragma once

#include "output/board/BoardPage.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace pinvale::results {
struct TTObj;
}

// The money won on the pages shown this cycle, one line per player: exact cents keyed by player id, never read back
// from text.
namespace pinvale::board {

struct MoneyLine
{
    int playerId = 0;
    QString name;
    qint64 cents = 0;
};

class MoneyWinners
{
public:
    // Adds to the player's line; a new line only when `cents` is above 0, or always with `evenAtZero` (junk).
    void add(int playerId, const QString& name, qint64 cents, bool evenAtZero = false);
    // addEventPlyrToSGM: every player of a paid entry gets the entry's per-player share.
    void addEntry(const results::TTObj& entry);
    void clear() { m_lines.clear(); }
    bool empty() const { return m_lines.empty(); }
    const std::vector<MoneyLine>& lines() const { return m_lines; }
    qint64 centsOf(int playerId) const;

private:
    std::vector<MoneyLine> m_lines;
};

// scrollMoneyWinners: largest first, places 1, 2, 2, 4, " 1. " ... "10. ", amounts lined up under the first, lines
// at 0 or less dropped.
BoardPage moneyWinnersPage(const MoneyWinners& winners, const QString& eventName);

} // namespace pinvale::board
