/*
 * Builds the dialog's line list. Fill_TList flattens ranked entries into one line per named player
 * slot. linesFromGrid turns money grid rows into lines that carry only a name and an amount. Two
 * stable sorts then order the list by place, team and captain flag, or by team and captain flag
 * alone. The captain flag (1 or 10) puts an entry's first player ahead of the others.
 */
#include "output/printing/ResultLines.h"

#include <algorithm>
#include <tuple>

namespace pinvale::output {

std::vector<mnObj> Fill_TList(const std::vector<results::TTObj>& entries, const QString& game_name,
                              const QString& eventdate, int* p_perteam)
{
    std::vector<mnObj> lines;
    for (const results::TTObj& entry : entries) {
        // This is written for every entry, so after the loop it holds the last entry's ppt.
        if (p_perteam)
            *p_perteam = entry.ppt;
        // At most six slots are read even if pn holds more. An empty name skips its slot: names in
        // slots 0 and 2 give two lines, capt 1 and capt 10.
        const std::size_t named = std::min<std::size_t>(entry.pn.size(), 6);
        for (std::size_t slot = 0; slot < named; ++slot) {
            if (entry.pn[slot].isEmpty())
                continue;
            mnObj line;
            line.ppt = entry.ppt;
            line.capt = slot == 0 ? 1 : 10;
            line.tourn_no = entry.tourn_no;
            line.total = entry.total;
            line.team_no = entry.team_no;
            line.place = entry.place;
            line.pn = entry.pn[slot];
            // A pid list shorter than pn gives 0 for the slots it lacks.
            line.pid = slot < entry.pid.size() ? entry.pid[slot] : 0;
            line.rtot = entry.rtot;
            line.tamount = entry.tamount;
            line.pamount = entry.pamount;
            line.game_name = game_name;
            line.eventdate = eventdate;
            line.placestr = entry.placestr;
            line.rmvd = entry.rmvd;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<mnObj> linesFromGrid(const std::vector<GridLine>& rows, const QString& game_name,
                                 const QString& eventdate)
{
    std::vector<mnObj> lines;
    lines.reserve(rows.size());
    for (const GridLine& row : rows) {
        mnObj line;
        line.pn = row.first;
        // An empty amount cell becomes 0 cents. Grid lines keep the defaults place 0, team 0 and
        // capt 1, so every grid line ties under both comparators.
        line.pamount = row.cents.value_or(0);
        line.game_name = game_name;
        line.eventdate = eventdate;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ComparePlaceTeam(const mnObj& a, const mnObj& b)
{
    // The keys are compared in order. Place 2 team 7 sorts before place 2 team 9, and within one
    // team capt 1 comes before capt 10.
    return std::tie(a.place, a.team_no, a.capt) < std::tie(b.place, b.team_no, b.capt);
}

bool CompareTeamPosition(const mnObj& a, const mnObj& b)
{
    return std::tie(a.team_no, a.capt) < std::tie(b.team_no, b.capt);
}

void sortByPlaceTeam(std::vector<mnObj>& lines)
{
    // Stability keeps the input order among ties, so a list of grid lines, which all tie, comes
    // out unchanged.
    std::stable_sort(lines.begin(), lines.end(), ComparePlaceTeam);
}

void sortByTeamPosition(std::vector<mnObj>& lines)
{
    std::stable_sort(lines.begin(), lines.end(), CompareTeamPosition);
}

} // namespace pinvale::output
