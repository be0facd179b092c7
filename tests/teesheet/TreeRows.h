#pragma once

#include "teesheet/EntryQuery.h"

#include <QString>

#include <vector>

namespace pinvale::teesheet::test {

// Entry rows of `teams` teams of `players` players each (team t: T0_TM t, captain "Team t").
inline std::vector<EntryRow> teamRows(int teams, int players = 1)
{
    std::vector<EntryRow> rows;
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= players; ++p) {
            EntryRow row;
            row.t0_tm = t;
            row.t0_cp = p == 1 ? 1 : 10 + p;
            row.zname = p == 1 ? QStringLiteral("Team %1").arg(t) : QStringLiteral("Player %1.%2").arg(t).arg(p);
            row.hdcp = t + p;
            row.teeorder = t;
            rows.push_back(row);
        }
    return rows;
}

} // namespace pinvale::teesheet::test
