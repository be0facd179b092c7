/*
 * Keeps a round-robin tee set-up in its two-wave shotgun shape: waves on holes 1 and 10 at one
 * time, direction forward, and the first wave holding whole groups. Each function edits a
 * TeeTimeSetup in place. followRoundRobinEdit compares the set-up with its state before the edit
 * to tell which control moved.
 */
#include "teesheet/RoundRobinSetup.h"

#include <algorithm>

namespace pinvale::teesheet {

SpinLimits firstWaveTeamsLimits(const RoundRobinField& field)
{
    // A non-positive group size steps by 1, and the maximum is never below one group.
    const int step = std::max(1, field.teamsPerGroup);
    return {.minimum = step, .maximum = std::max(step, field.teams), .step = step};
}

int otherWaveStartHole(int hole)
{
    return hole < 10 ? hole + 9 : hole - 9;
}

static int clampTeams(int teams, const RoundRobinField& field)
{
    const SpinLimits limits = firstWaveTeamsLimits(field);
    return std::clamp(teams, limits.minimum, limits.maximum);
}

void applyNewRoundRobinRound(TeeTimeSetup& setup, const RoundRobinField& field)
{
    StartGroupSetup& first = setup.groups[0];
    StartGroupSetup& second = setup.groups[1];
    second.firstTime = first.firstTime;
    second.used = true;
    first.startHole = 1;
    second.startHole = 10;
    setup.shotgun = true;
    setup.forward = true;
    const int groups = field.groups();
    // Five groups of eight give 8 × (2 + 1) = 24 teams in the first wave.
    first.teams = clampTeams(field.teamsPerGroup * (groups / 2 + groups % 2), field);
}

void applyRoundRobinShotgun(TeeTimeSetup& setup, const RoundRobinField& field)
{
    setup.groups[0].startHole = 1;
    setup.groups[1].startHole = 10;
    const int step = std::max(1, field.teamsPerGroup);
    // Integer division rounds down: 21 teams with groups of 8 become 16.
    setup.groups[0].teams = clampTeams(setup.groups[0].teams / step * step, field);
}

void followRoundRobinEdit(const TeeTimeSetup& before, TeeTimeSetup& after, const RoundRobinField& field)
{
    after.forward = true;
    if (!after.shotgun)
        return;
    // A shotgun just ticked gets the full reset instead of following the edit.
    if (!before.shotgun) {
        applyRoundRobinShotgun(after, field);
        return;
    }
    StartGroupSetup& first = after.groups[0];
    StartGroupSetup& second = after.groups[1];
    if (first.firstTime != before.groups[0].firstTime)
        second.firstTime = first.firstTime;
    // When both start holes changed, the first wave's wins.
    if (first.startHole != before.groups[0].startHole)
        second.startHole = otherWaveStartHole(first.startHole);
    else if (second.startHole != before.groups[1].startHole)
        first.startHole = otherWaveStartHole(second.startHole);
}

} // namespace pinvale::teesheet
