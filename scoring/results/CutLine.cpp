/*
 * Finds the cut line from a strokes ranking. Entries with place -1 are dropped first. The line is
 * then taken by place, by strokes behind the leader, or by comparing the last row inside each
 * limit for the minimum and maximum field methods.
 */
#include "scoring/results/CutLine.h"

namespace pinvale::results {

std::optional<int> cutLine(const std::vector<TTObj>& ranked, CutMethod method, int place, int strokesBack)
{
    std::vector<const TTObj*> entries;
    for (const TTObj& entry : ranked)
        if (entry.place != -1)
            entries.push_back(&entry);
    if (entries.empty())
        return std::nullopt;

    // Walks in rank order and keeps the total of the last entry still at or inside `place`, so
    // ties at the place stay in. For places 1, 2, 2, 4 with place 2, the line is the second tied
    // total, returned on meeting place 4.
    if (method == CutMethod::Place) {
        std::optional<int> line;
        for (const TTObj* entry : entries) {
            if (entry->place > place)
                return line;
            line = entry->total;
        }
        return std::nullopt; // nobody beyond the place: nothing to cut
    }

    // The leader is the first remaining entry: a leader at 140 with 5 strokes back gives a line of
    // 145.
    const int strokesTotal = entries.front()->total + strokesBack;
    if (method == CutMethod::StrokesBack)
        return strokesTotal;

    // These are the last rows inside each limit. MinimumField takes the smaller one, MaximumField
    // the larger. When both are the same row, the strokes row is used.
    std::size_t placeRow = 0, strokesRow = 0;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row]->place <= place)
            placeRow = row;
        if (entries[row]->total <= strokesTotal)
            strokesRow = row;
    }
    const bool usePlace = method == CutMethod::MinimumField ? placeRow < strokesRow : placeRow > strokesRow;
    return entries[usePlace ? placeRow : strokesRow]->total;
}

} // namespace pinvale::results
