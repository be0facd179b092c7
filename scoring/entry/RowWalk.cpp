/*
 * Decides which grid rows carry a card and walks between them, using only the RowFacts and
 * WalkRules given. Every walk goes through seek, which steps from a start row in one direction and
 * stops at the first row carriesCard accepts.
 */
#include "scoring/entry/RowWalk.h"

namespace pinvale::scoring {
namespace {

int count(const std::vector<RowFacts>& rows)
{
    return static_cast<int>(rows.size());
}

// The first row from `from` on, going `step`, that carries a card; -1 when none.
int seek(const std::vector<RowFacts>& rows, int from, int step, const WalkRules& rules)
{
    // A start outside the rows ends the loop at once with -1, so callers may pass row + 1 or -1
    // freely.
    for (int r = from; r >= 0 && r < count(rows); r += step)
        if (carriesCard(rows[static_cast<std::size_t>(r)], rules))
            return r;
    return -1;
}

} // namespace

bool carriesCard(const RowFacts& row, const WalkRules& rules)
{
    // In totals-only mode the player rows never carry a card, whatever the one-ball rule says.
    if (rules.totalsOnly)
        return row.team;
    return !row.team && row.kind == 0 && (!rules.oneBall || row.position == 1);
}

int settleRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules)
{
    if (rows.empty())
        return -1;
    // An out-of-range row is taken as row 0 before settling.
    if (row < 0 || row >= count(rows))
        row = 0;
    // Traced in totals-only mode: for rows [team, gross] and row 1, the forward search from 1
    // finds nothing, and the backward search finds row 0.
    const int first = rules.totalsOnly ? 1 : -1;
    const int found = seek(rows, row, first, rules);
    return found >= 0 ? found : seek(rows, row, -first, rules);
}

int nextCardRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules)
{
    const int found = seek(rows, row + 1, 1, rules);
    return found >= 0 ? found : row;
}

int previousCardRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules)
{
    // At row 0 there is nothing before it, so the row stays.
    const int found = row > 0 ? seek(rows, row - 1, -1, rules) : -1;
    return found >= 0 ? found : row;
}

int firstCardRow(const std::vector<RowFacts>& rows, const WalkRules& rules)
{
    return seek(rows, 0, 1, rules);
}

int lastCardRow(const std::vector<RowFacts>& rows, const WalkRules& rules)
{
    return seek(rows, count(rows) - 1, -1, rules);
}

} // namespace pinvale::scoring
