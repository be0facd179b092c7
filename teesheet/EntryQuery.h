#pragma once

#include "core/database/Domain.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {

// The orders the pairing tree is built in: the "Order" menu's choices and the internal ones.
enum class EntryOrder
{
    Original,            // orgorder
    SecondaryEvent,      // game k's team and position
    TeeOrder,            // teeorder: after every change
    PriorTeeTimes,       // the round before's tee order
    PriorTeeTimesReverse,
    PriorStandings,      // the round before's standing in game k (0 the main event)
    Flighted,
    FlightedPriorStandings,
    Handicap,            // team handicap sum (SK_R4, written by SPTT first)
    Name,                // individual play: zname
    MatchPlay,           // match-play groups: matchord
};

struct OrderChoice
{
    EntryOrder order = EntryOrder::TeeOrder;
    bool descending = false;
    int game = kMainEvent; // SecondaryEvent and PriorStandings
};

// buildtree1's order number of a choice (0 original/secondary, 1 tee order, 2 prior tee times, 3 standings and
// flights, 4 handicap, 5 name, 7 match play).
int buildOrderNumber(EntryOrder order);
// True when the choice arranges the teams by the rows of the round before the one shown.
bool readsPriorRound(EntryOrder order);
// The ORDER BY text of a choice; empty for a game outside 1..8 (0..8 for standings).
QString orderByText(const OrderChoice& choice);

// A print range on TEEORDER (MATCHORD in match play): from and to inclusive, either open.
struct PrintRange
{
    bool matchOrder = false;
    std::optional<int> from{}, to{};
    bool operator==(const PrintRange&) const = default;
};

// What selects the entries of a round: the net rows of the main event's entries that did not miss the cut.
struct EntryQuery
{
    TournamentKey key{};
    int round = 1;
    bool captainsOnly = false;
    std::optional<PrintRange> range{};
    OrderChoice order{};

    // The select and its bound values, in the order of the placeholders.
    QString sql() const;
    QVariantList values() const;
};

// One row of the entries.
struct EntryRow
{
    int matchord = 0;
    QString zname{};
    int rndno = 0;
    int hdcp = 0;
    bool hdcpEmpty = true;
    int t0_cp = 0;
    int t0_tm = 0;
    int teeorder = ORDER_UNSET;
    int course_grp = 0;
    QString the_flight{};
    int walker = 0;
    double capdex = 0;
    // The place of a player withdrawn from this round: kept, so that the others keep their slots, but nameless.
    bool withdrawn = false;
    bool operator==(const EntryRow&) const = default;
};

// Reads the entries; empty with `error` set when the select fails.
std::optional<std::vector<EntryRow>> readEntries(TDM& dm, const EntryQuery& query, QString* error = nullptr);

// Takes out of `rows` the teams withdrawn from the round (every row of theirs withdrawn) whose empty places keep
// no one's time: on a redraw (`redraw`) all of them, since the players are placed anew and a place left empty
// among them would split a group; otherwise those that no playing team follows. Returns their team numbers in
// their order, so that a save can give them the places after everyone's.
std::vector<int> setAsideWithdrawnTeams(std::vector<EntryRow>& rows, bool redraw);

// Arranges the teams of `shown` (the round shown's entries) in the order their teams first appear in `prior`
// (the round before's rows in the chosen order); teams without a row there follow in their order in `shown`.
// Teams that are not in `shown` (cut) stay out.
std::vector<EntryRow> arrangeByPriorRound(const std::vector<EntryRow>& shown, const std::vector<EntryRow>& prior);

} // namespace pinvale::teesheet
