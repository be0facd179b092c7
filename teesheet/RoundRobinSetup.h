#pragma once

#include "teesheet/TeeTimeSetup.h"

namespace pinvale::teesheet {

// A round robin starts its groups of `teamsPerGroup` teams in two waves, on holes 1 and 10.
struct RoundRobinField
{
    int teams = 0;
    int teamsPerGroup = 8;

    int groups() const { return teamsPerGroup > 0 ? teams / teamsPerGroup : 0; }
};

struct SpinLimits
{
    int minimum = 2, maximum = 99, step = 1;
};

// "Teams in Grp1" in the shotgun layout takes whole groups, from one group up to every team.
SpinLimits firstWaveTeamsLimits(const RoundRobinField& field);
// The start hole of one wave when the other starts on `hole`: the same hole of the other nine.
int otherWaveStartHole(int hole);

// A round-robin round without a stored set-up: a shotgun in two waves at the same time on holes 1 and 10, forward,
// the first wave taking half the groups (the odd group as well).
void applyNewRoundRobinRound(TeeTimeSetup& setup, const RoundRobinField& field);
// Ticking "Shotgun Start": holes 1 and 10, the first wave rounded down to whole groups.
void applyRoundRobinShotgun(TeeTimeSetup& setup, const RoundRobinField& field);
// The set-up `after` an edit of the controls made on `before`: in a shotgun the two waves keep the same time and
// opposite nines, and direction stays forward.
void followRoundRobinEdit(const TeeTimeSetup& before, TeeTimeSetup& after, const RoundRobinField& field);

} // namespace pinvale::teesheet
