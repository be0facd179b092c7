#pragma once

#include <QTime>

#include <array>
#include <optional>

namespace pinvale::teesheet {

inline constexpr int kStartGroups = 4;

// Letters of the shotgun grid: how many groups start on a hole.
enum GridLetter
{
    SlotA = 0,   // one group (A)
    SlotAB = 1,  // two (A, B)
    SlotABC = 2, // three (A, B, C)
    NoStart = 3, // "X"
};

using HoleGrid = std::array<int, 18>; // letter per hole 1..18

struct StartGroupSetup
{
    int startHole = 1;
    QTime firstTime = QTime(8, 0);
    int gap = 8;   // "Minute Gap": the interval after an odd slot
    int addOn = 0; // "+": added after an even slot
    int teams = 2; // "Teams in Grp1..3" (group 4 takes the rest)
    bool used = false; // "Second Grp", "Third Grp", "Fourth Grp" (group 1 always)

    int oddGap() const { return gap; }
    int evenGap() const { return gap + addOn; }
    bool operator==(const StartGroupSetup&) const = default;
};

// The set-up of one round's start: the TEETIME row as a value.
struct TeeTimeSetup
{
    int xsome = 4;
    int course = 0;
    std::array<StartGroupSetup, kStartGroups> groups{};
    int startingTee = 0; // "Starting Tee Group": 0 A, 1 B, 2 C
    bool forward = false; // "Direction": "Forward" or "Backward"
    bool shotgun = false;
    HoleGrid oddGrid{};   // "Shotgun Grid Odd Rounds"
    HoleGrid evenGrid{};  // "Even Rounds "
    int ppcart = 2, ppteam = 1;
    // A round-robin round is applied to the round: stored as GAP4 = GAP3 − 1.
    bool roundRobinApplied = false;
};

// Gap and add-on packed as minutes × 10 + add-on (92: 9 and 11 minutes alternating).
inline int packGap(int gap, int addOn)
{
    return gap * 10 + addOn;
}
// The stored grid code of a hole: 100 + even letter × 10 + odd letter.
inline int holeCode(int oddLetter, int evenLetter)
{
    return 100 + evenLetter * 10 + oddLetter;
}

// The TEETIME columns as stored (times of day; the date part of the stored timestamps carries nothing).
struct TeeTimeRow
{
    int xsome = 0, course = 0;
    std::array<std::optional<QTime>, kStartGroups> startTimes{};
    std::array<int, kStartGroups> gaps{}, startHoles{};
    int startGroup = 0, direction = 0;
    std::array<int, 3> counts{};
    std::array<int, 3> moreGroups{}; // TWOTIMES, THREETIMES, FOURTIMES
    int shotgun = 0;
    std::array<int, 18> holes{};
    int ppcart = 0, ppteam = 0;
};

// The round as the screen plays it, for loading the set-up.
struct RoundShape
{
    int playersPerTeam = 1;
    bool matchBox = false;
    bool roundRobin = false;
    int ninehole = 0;   // 0 eighteen holes, 1 front nine, 2 back nine
    int gaptime = 80;   // the settings' default interval, packed
};

// The defaults of a round without a row.
TeeTimeSetup defaultSetup(const RoundShape& shape);
// LoadRoundSetup: the controls from a stored row, clamped to the controls' ranges (start holes 1-18 or the
// round's nine, gaps 5-20 (group 4: 4-20), add-ons 0-5, letters 0-3 else 1, empty times 8:00, team counts 2-99).
TeeTimeSetup loadSetup(const TeeTimeRow& row, const RoundShape& shape);
// The row savethett writes.
TeeTimeRow toRow(const TeeTimeSetup& setup);

// A start hole kept inside the round's nine.
int limitStartHole(int hole, int ninehole);

} // namespace pinvale::teesheet
