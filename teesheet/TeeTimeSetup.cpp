/*
 * Converts between a round's stored TEETIME row and the start set-up the screen edits.
 * defaultSetup gives the values for a round without a row. loadSetup starts from those defaults,
 * overwrites each field from the row, and clamps every value to the controls' ranges, keeping
 * start holes inside the round's nine through limitStartHole. toRow writes a set-up back as a row:
 * each gap as minutes × 10 + add-on, and each hole as 100 + even letter × 10 + odd letter.
 */
#include "teesheet/TeeTimeSetup.h"

#include <algorithm>

namespace pinvale::teesheet {

TeeTimeSetup defaultSetup(const RoundShape& shape)
{
    TeeTimeSetup setup;
    // A round of single players still tees off at least two to a group.
    setup.xsome = std::max(2, shape.playersPerTeam);
    setup.ppteam = shape.playersPerTeam;
    for (StartGroupSetup& group : setup.groups) {
        group.startHole = limitStartHole(1, shape.ninehole);
        // The settings' packed interval is split the same way as a stored gap. For example, 80
        // gives gap 8 and add-on 0, and 125 gives gap 12 and add-on 5.
        group.gap = std::clamp(shape.gaptime / 10, 5, 20);
        group.addOn = std::clamp(shape.gaptime % 10, 0, 5);
    }
    setup.oddGrid.fill(SlotAB);
    setup.evenGrid = setup.oddGrid;
    setup.forward = shape.roundRobin;
    return setup;
}

int limitStartHole(int hole, int ninehole)
{
    hole = std::clamp(hole, 1, 18);
    // A hole outside the round's nine goes to that nine's first hole. For example, hole 12 on the
    // front nine becomes 1, and hole 3 on the back nine becomes 10.
    if (ninehole == 1 && hole > 9)
        return 1;
    if (ninehole == 2 && hole < 10)
        return 10;
    return hole;
}

TeeTimeSetup loadSetup(const TeeTimeRow& row, const RoundShape& shape)
{
    TeeTimeSetup setup = defaultSetup(shape);
    setup.xsome = std::max(2, row.xsome);
    // For team play without the match box, groups must hold whole teams. For example, a stored 6
    // with four players per team falls back to 4.
    if (shape.playersPerTeam > 1 && !shape.matchBox && setup.xsome % shape.playersPerTeam != 0)
        setup.xsome = shape.playersPerTeam;
    setup.course = row.course;
    for (int g = 0; g < kStartGroups; ++g) {
        StartGroupSetup& group = setup.groups[std::size_t(g)];
        const auto& time = row.startTimes[std::size_t(g)];
        // Only the hour and minute are kept. A missing or invalid time starts at 8:00.
        group.firstTime = time && time->isValid() ? QTime(time->hour(), time->minute()) : QTime(8, 0);
        group.startHole = limitStartHole(row.startHoles[std::size_t(g)], shape.ninehole);
        const int packed = row.gaps[std::size_t(g)];
        // Group 4's lower bound is one minute below the others, so a round-robin GAP4 = GAP3 − 1
        // of 5x still loads.
        group.gap = std::clamp(packed / 10, g == 3 ? 4 : 5, 20);
        group.addOn = std::clamp(packed % 10, 0, 5);
        if (g < 3)
            group.teams = std::clamp(row.counts[std::size_t(g)], 2, 99);
        // moreGroups is shifted by one: entry 0 says whether group 2 is used.
        if (g > 0)
            group.used = row.moreGroups[std::size_t(g - 1)] == 1;
    }
    setup.startingTee = row.startGroup >= 0 && row.startGroup <= 2 ? row.startGroup : 0;
    setup.forward = shape.roundRobin || row.direction == 1;
    setup.shotgun = row.shotgun == 1;
    auto letter = [](int value) { return value >= 0 && value <= 3 ? value : int(SlotAB); };
    if (setup.shotgun)
        for (int h = 0; h < 18; ++h)
            setup.oddGrid[std::size_t(h)] = letter(row.holes[std::size_t(h)] % 10);
    setup.evenGrid = setup.oddGrid;
    // A first code above 99 marks codes written by holeCode, which carry the even letter in the
    // tens digit. For example, 123 gives odd 3 and even 2. Otherwise the even grid copies the odd
    // one.
    if (row.holes[0] > 99)
        for (int h = 0; h < 18; ++h) {
            const int code = row.holes[std::size_t(h)];
            setup.evenGrid[std::size_t(h)] = letter((code % 100 - code % 10) / 10);
        }
    setup.ppcart = row.ppcart;
    setup.ppteam = row.ppteam;
    // The round-robin flag is recognised only by the GAP4 = GAP3 − 1 marker that toRow writes.
    setup.roundRobinApplied = shape.roundRobin && row.gaps[3] == row.gaps[2] - 1;
    return setup;
}

TeeTimeRow toRow(const TeeTimeSetup& setup)
{
    TeeTimeRow row;
    row.xsome = setup.xsome;
    row.course = setup.course;
    for (int g = 0; g < kStartGroups; ++g) {
        const StartGroupSetup& group = setup.groups[std::size_t(g)];
        row.startTimes[std::size_t(g)] = group.firstTime;
        row.gaps[std::size_t(g)] = packGap(group.gap, group.addOn);
        row.startHoles[std::size_t(g)] = group.startHole;
        if (g < 3)
            row.counts[std::size_t(g)] = group.teams;
        if (g > 0)
            row.moreGroups[std::size_t(g - 1)] = group.used ? 1 : 0;
    }
    row.startGroup = setup.startingTee;
    row.direction = setup.forward ? 1 : 0;
    row.shotgun = setup.shotgun ? 1 : 0;
    for (int h = 0; h < 18; ++h)
        row.holes[std::size_t(h)] = holeCode(setup.oddGrid[std::size_t(h)], setup.evenGrid[std::size_t(h)]);
    row.ppcart = setup.ppcart;
    row.ppteam = setup.ppteam;
    // This runs after the loop, so the marker replaces group 4's own packed gap.
    if (setup.roundRobinApplied)
        row.gaps[3] = row.gaps[2] - 1;
    return row;
}

} // namespace pinvale::teesheet
