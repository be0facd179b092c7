#pragma once

#include "scoring/entry/CardEntry.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {
class RowModel;
}

// The score grid's rows as plain values, in the grid's order: what the hole-by-hole report and the picture lines
// print. They read the rows, never the grid's cursor.
namespace pinvale::scoring {

struct GridRow
{
    int playerId = 0;
    int kind = 0; // NET: 0 gross, 1 net, 2 half net
    bool team = false;
    std::optional<int> gameTeam; // the team in the game shown
    QString theName;             // the grid's name column
    QString zname;
    std::optional<int> hdcp;
    Card holes{};
    std::optional<int> out, in, total, cumulative;
};

std::vector<GridRow> gridRows(const RowModel& rows);

// A printed number: empty when there is none.
QString optionalText(std::optional<int> value);

} // namespace pinvale::scoring
