#pragma once

#include <vector>

// Which rows of the score grid can carry a card, and the walks between them. Pure: the rows are given as facts.
namespace pinvale::scoring {

struct RowFacts
{
    int playerId = 0;
    int kind = 0;        // NET: 0 gross, 1 net, 2 half net
    bool team = false;   // a team's summary row
    int position = 0;    // position in the shown game's team (1 the captain)
};

struct WalkRules
{
    bool totalsOnly = false; // cards are teams' totals: only teams' summary rows carry them
    bool oneBall = false;    // one ball per team: only the captain's gross row carries the card
};

bool carriesCard(const RowFacts& row, const WalkRules& rules);

// The row a change of the current row settles on: `row` itself when it carries a card, else the nearest one
// before it (in totals-only mode after it), else the nearest in the other direction; -1 when no row carries one.
int settleRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules);

// The next / previous card's row, however many rows lie between; `row` itself when there is none.
int nextCardRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules);
int previousCardRow(const std::vector<RowFacts>& rows, int row, const WalkRules& rules);

// The first / last card's row; -1 when no row carries a card.
int firstCardRow(const std::vector<RowFacts>& rows, const WalkRules& rules);
int lastCardRow(const std::vector<RowFacts>& rows, const WalkRules& rules);

} // namespace pinvale::scoring
