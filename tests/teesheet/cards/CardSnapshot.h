#pragma once

#include "teesheet/print/PrintSnapshot.h"

#include <QTime>

#include <vector>

namespace pinvale::teesheet::test {

// Small hand-made snapshots for the card tests: rows, one pairing node per team in row order, tee boxes.

inline EntryRow entry(const QString& name, int team, int position = 1, int hdcp = 0, int group = 1)
{
    EntryRow row;
    row.zname = name;
    row.t0_tm = team;
    row.t0_cp = position;
    row.hdcp = hdcp;
    row.hdcpEmpty = false;
    row.course_grp = group;
    row.the_flight = QStringLiteral("A");
    return row;
}

// A tee box whose stroke index of hole h is `caps[h-1]` (holes 1-18 by default), par 4, yardage 300 + hole.
inline SnapshotCourse teeBox(int group, const QString& name, std::array<int, 18> caps = {})
{
    SnapshotCourse c;
    c.group = group;
    c.courseId = group;
    c.name = name;
    for (std::size_t h = 0; h < 18; ++h) {
        c.cap[h] = caps[h] ? caps[h] : int(h) + 1;
        c.par[h] = 4;
        c.ydg[h] = 300 + int(h) + 1;
        (h < 9 ? c.front9 : c.back9) += c.ydg[h];
        (h < 9 ? c.parFront : c.parBack) += 4;
    }
    c.total18 = c.front9 + c.back9;
    c.parTotal = c.parFront + c.parBack;
    return c;
}

// Nodes in row order, one per team; the teams of each `realsome` rows share a slot, slots 10 minutes apart from
// 8:00; `labels` give the slots' start labels (default "1").
inline PrintSnapshot cardSnapshot(std::vector<EntryRow> rows, int playersPerTeam, int realsome,
                                  const QStringList& labels = {})
{
    PrintSnapshot s;
    s.key = {QDate(2026, 5, 2), 1};
    s.title = QStringLiteral("Spring Classic");
    s.rows = std::move(rows);
    s.playersPerTeam = playersPerTeam;
    s.realsome = realsome;
    s.allBallsCount.fill(true);
    s.courses = {teeBox(1, QStringLiteral("Blue"))};
    s.multCourse = 0;
    s.facility.clubName1 = QStringLiteral("Pinvale");
    s.facility.clubName2 = QStringLiteral("Golf Club");
    s.options.cardType = 2;
    int team = -1;
    for (std::size_t k = 0; k < s.rows.size(); ++k) {
        if (s.rows[k].t0_tm == team)
            continue;
        team = s.rows[k].t0_tm;
        const int slot = int(k) / std::max(1, realsome);
        PairingTeam node;
        node.record.index = int(s.nodes.size());
        node.record.team_no = team;
        node.record.time = QTime(8, 0).addSecs(600 * slot);
        node.record.hole = slot < labels.size() ? labels[slot] : QStringLiteral("1");
        s.nodes.push_back(node);
    }
    return s;
}

// `count` individuals, "Player k" with handicap k.
inline std::vector<EntryRow> individuals(int count)
{
    std::vector<EntryRow> rows;
    for (int k = 1; k <= count; ++k)
        rows.push_back(entry(QStringLiteral("Smith%1, John").arg(k), k, 1, k));
    return rows;
}

// `teams` teams of `size` players (positions 1, 10, 11 ...).
inline std::vector<EntryRow> teamsOf(int teams, int size)
{
    static constexpr std::array<int, 5> kPositions{1, 10, 11, 12, 13};
    std::vector<EntryRow> rows;
    for (int t = 1; t <= teams; ++t)
        for (int p = 0; p < size; ++p)
            rows.push_back(entry(QStringLiteral("Team%1 Player%2").arg(t).arg(p + 1), t, kPositions[std::size_t(p)], 10 + p));
    return rows;
}

} // namespace pinvale::teesheet::test
