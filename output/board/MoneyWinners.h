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

// The page of the cycle that credited money: a game of the list, the individual skins, a team-skins game.
struct MoneySource
{
    enum class Kind
    {
        Game,
        IndividualSkins,
        TeamSkins,
    };
    Kind kind = Kind::Game;
    int index = 0;
    bool operator==(const MoneySource&) const = default;
};

class MoneyWinners
{
public:
    // Adds to the player's line; a new line only when `cents` is above 0, or always with `evenAtZero` (junk).
    void add(int playerId, const QString& name, qint64 cents, bool evenAtZero = false);
    // As add, remembered as the page's credit.
    void credit(const MoneySource& source, int playerId, const QString& name, qint64 cents);
    // addEventPlyrToSGM: every player of a paid entry gets the entry's per-player share.
    void addEntry(const MoneySource& source, const results::TTObj& entry);
    // Takes back what the page credited: a page built again (a currency box changed, "<" went back to it) counts
    // once, with the amounts of its last build.
    void withdraw(const MoneySource& source);
    void clear();
    bool empty() const { return m_lines.empty(); }
    const std::vector<MoneyLine>& lines() const { return m_lines; }
    qint64 centsOf(int playerId) const;

private:
    struct Credit
    {
        MoneySource source;
        int playerId = 0;
        qint64 cents = 0;
    };
    std::vector<MoneyLine> m_lines;
    std::vector<Credit> m_credits;
};

// scrollMoneyWinners: largest first, places 1, 2, 2, 4, " 1. " ... "10. ", amounts lined up under the first, lines
// at 0 or less dropped.
BoardPage moneyWinnersPage(const MoneyWinners& winners, const QString& eventName);

} // namespace pinvale::board
