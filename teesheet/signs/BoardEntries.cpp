/*
 * Turns the snapshot's rows into scoreboard entries. boardEntries walks the rows in order and
 * skips rows outside the chosen flight and empty slots. It counts teams to number the pages and
 * tags each entry by its place in its team. boardPlayersPerTeam gives the team size it counts
 * with, and isBlankEntry marks placeholder names that keep their row.
 */
#include "teesheet/signs/BoardEntries.h"

#include "core/util/NameFormat.h"
#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/PrintNodes.h"

#include <algorithm>
#include <optional>

namespace pinvale::teesheet {

int boardPlayersPerTeam(const PrintSnapshot& s)
{
    return s.captainsOnly ? 1 : std::clamp(s.playersPerTeam, 1, 5);
}

std::vector<BoardEntry> boardEntries(const PrintSnapshot& s)
{
    const int ppt = boardPlayersPerTeam(s);
    // The page break is looked up by the real team size, even when Captains Only makes ppt 1.
    const int pageBreak = s.settings.pageBreaks[std::size_t(std::clamp(s.playersPerTeam, 1, 5) - 1)];
    const FlightFilter flights(s.options.titleFlight);
    std::vector<BoardEntry> entries;
    int teams = 0;
    int page = 1;
    int inTeam = 0;
    std::optional<int> lastTeam;
    for (const EntryRow& row : s.rows) {
        if (!flights.admits(row.the_flight) || s.emptySlot(row.t0_tm))
            continue;
        // A row opens a team when every row is its own team, when its t0_cp is 1, or when its team
        // number differs from the last kept row's.
        const bool opens = ppt == 1 || row.t0_cp == 1 || lastTeam != row.t0_tm;
        lastTeam = row.t0_tm;
        if (opens) {
            ++teams;
            // Example: with pageBreak 3, teams 1-3 fall on page 1, and team 4 starts page 2
            // because (4 - 1) % 3 is 0.
            if (pageBreak > 0 && teams > 1 && (teams - 1) % pageBreak == 0)
                ++page;
            inTeam = 0;
        }
        ++inTeam;
        BoardEntry entry;
        entry.name = row.zname.trimmed();
        // The blank test runs on the trimmed name before styling, so a "Blank" placeholder keeps
        // its text.
        if (s.options.letters > 0 && !isBlankEntry(entry))
            entry.name = FormatNameStyle(s.options.letters, entry.name);
        // With ppt 4, a team's first row is Captain, its second and third Player, and its fourth
        // and any later row Last. With ppt 1 every row is Captain.
        entry.kind = inTeam == 1 ? BoardEntry::Kind::Captain
                     : inTeam >= ppt ? BoardEntry::Kind::Last
                                     : BoardEntry::Kind::Player;
        entry.handicap = row.hdcpEmpty ? QString() : QString::number(row.hdcp);
        entry.page = page;
        entry.flight = row.the_flight;
        entries.push_back(entry);
    }
    return entries;
}

bool isBlankEntry(const BoardEntry& entry)
{
    return entry.name.compare(QLatin1String("Blank"), Qt::CaseInsensitive) == 0;
}

} // namespace pinvale::teesheet
