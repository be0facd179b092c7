/*
 * Ranks live entries and lays a board page out in that rank. liveStanding sorts the entries that
 * have a to-par score, gives each a place by the tie rule, and marks it as tied or provisional;
 * entries without a score follow unplaced in the order. reorderedPage splits the page's rows into
 * groups, one per entry row, and rebuilds the page in the standing's order.
 */
#include "output/web/LiveRanking.h"

#include "output/web/GolferTexts.h"

#include <algorithm>

namespace pinvale::web {

LiveStanding liveStanding(const std::vector<LiveEntry>& entries, results::TieRule rule, int paidPlaces)
{
    std::vector<std::size_t> ranked, rest;
    // An entry with no to-par score gets no place and goes after all ranked entries, in input
    // order.
    for (std::size_t i = 0; i < entries.size(); ++i)
        (entries[i].toPar ? ranked : rest).push_back(i);
    // Lower to par first; between equal scores a finished entry before one still out, then the game's own order.
    std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) {
        const LiveEntry& x = entries[a];
        const LiveEntry& y = entries[b];
        if (*x.toPar != *y.toPar)
            return *x.toPar < *y.toPar;
        // Otherwise equal, so stable_sort keeps the input order.
        return !x.onCourse && y.onCourse;
    });

    const bool allTies = rule == results::TieRule::AllTies && paidPlaces > 0;
    LiveStanding standing;
    results::RankingOptions options;
    options.singleBlank = true;
    // Places counted as the game's ranking counts them, then each tie group's first place marked as tied too.
    std::vector<std::pair<int, int>> placed; // entry id, place
    int counted = 0, current = 0;
    std::optional<int> last;
    for (const std::size_t i : ranked) {
        const LiveEntry& entry = entries[i];
        standing.order.push_back(entry.entryId);
        // A removed entry keeps its spot in the order but neither takes a place nor counts toward
        // the next one.
        if (entry.removed)
            continue;
        ++counted;
        const bool pastPaid = rule == results::TieRule::LastPlaceTie && paidPlaces > 0 && counted > paidPlaces;
        // Scores -3, -3, -1 give places 1, 1, 3. Under LastPlaceTie with two paid places, -3, -1,
        // -1 gives 1, 2, 3, because the third is past the paid places.
        if (!last || *entry.toPar != *last || allTies || pastPaid)
            current = counted;
        last = entry.toPar;
        placed.emplace_back(entry.entryId, current);
    }
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const int id = placed[k].first;
        const int place = placed[k].second;
        // Places never decrease along `placed`, so any entry sharing a place sits next to another
        // with that place.
        const bool tied = (k > 0 && placed[k - 1].second == place)
                          || (k + 1 < placed.size() && placed[k + 1].second == place);
        LivePlace& shown = standing.places[id];
        shown.number = place;
        shown.text = placeParts(results::PlaceText(0, place, tied ? place : 0, 0, options)).place;
        // Provisional while any entry with this id is still on the course.
        shown.provisional = std::any_of(entries.begin(), entries.end(),
                                        [&](const LiveEntry& e) { return e.entryId == id && e.onCourse; });
    }
    for (const std::size_t i : rest)
        standing.order.push_back(entries[i].entryId);
    return standing;
}

board::BoardPage reorderedPage(const board::BoardPage& page, const LiveStanding& standing)
{
    std::map<int, std::vector<board::BoardRow>> groups;
    std::vector<board::BoardRow> before; // rows ahead of the first entry
    // If the page has any spacer, all spacers are dropped here and one is put back between each
    // pair of groups.
    bool spaced = false;
    int current = 0;
    bool inEntry = false;
    for (const board::BoardRow& row : page.rows) {
        if (row.kind == board::RowKind::Spacer) {
            spaced = true;
            continue;
        }
        if (row.kind == board::RowKind::Entry) {
            current = row.entryId;
            inEntry = true;
        }
        (inEntry ? groups[current] : before).push_back(row);
    }
    board::BoardPage shown = page;
    shown.rows = before;
    for (const int id : standing.order) {
        const auto found = groups.find(id);
        if (found == groups.end())
            continue;
        if (spaced && !shown.rows.empty())
            shown.rows.push_back(board::textRow({}, {}, {}, board::RowKind::Spacer));
        shown.rows.insert(shown.rows.end(), found->second.begin(), found->second.end());
        groups.erase(found);
    }
    // Whatever the standing did not name stays, in its order, after it.
    for (const board::BoardRow& row : page.rows)
        if (row.kind == board::RowKind::Entry && groups.count(row.entryId)) {
            if (spaced && !shown.rows.empty())
                shown.rows.push_back(board::textRow({}, {}, {}, board::RowKind::Spacer));
            const auto found = groups.find(row.entryId);
            shown.rows.insert(shown.rows.end(), found->second.begin(), found->second.end());
            groups.erase(found);
        }
    return shown;
}

} // namespace pinvale::web
