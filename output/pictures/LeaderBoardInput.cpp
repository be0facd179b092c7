#include "output/pictures/LeaderBoardInput.h"

namespace pinvale::output {

std::vector<ResultLine> resultLines(const std::vector<results::TTObj>& entries, const QString& gameName,
                                    const QString& eventDate)
{
    std::vector<ResultLine> lines;
    for (const results::TTObj& entry : entries) {
        for (std::size_t slot = 0; slot < entry.pn.size() && slot < 6; ++slot) {
            if (entry.pn[slot].isEmpty())
                continue;
            ResultLine line;
            line.ppt = entry.ppt;
            line.capt = slot == 0 ? 1 : 10;
            line.tourn_no = entry.tourn_no;
            line.total = entry.total;
            line.team_no = entry.team_no;
            line.place = entry.place;
            line.pn = entry.pn[slot];
            line.pid = slot < entry.pid.size() ? entry.pid[slot] : 0;
            line.rtot = entry.rtot;
            line.tamount = entry.tamount;
            line.pamount = entry.pamount;
            line.game_name = gameName;
            line.eventdate = eventDate;
            line.placestr = entry.placestr;
            line.rmvd = entry.rmvd;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

int LeaderBoardInput::lineCount() const
{
    switch (whichone) {
    case 8:
        return std::max(0, int(moneyGrid.size()) - 1);
    case 9:
        return int(skins.size());
    case 10:
        return int(winnings.size());
    case 11:
        return int(holes.size());
    case 12:
        return int(roster.size());
    default:
        return int(results.size());
    }
}

} // namespace pinvale::output
