#pragma once

#include "teesheet/PairingTree.h"
#include "teesheet/TeeTimeSetup.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace pinvale::teesheet {

// What the start slots depend on besides the set-up row.
struct SlotRules
{
    int ninehole = 0;            // 0 eighteen holes, 1 front nine, 2 back nine
    bool nineSideBox = false;    // "Stroke only front or back nine" / "Round Robin Front and Back Nine Play"
    bool backNineStars = false;  // "Back Nine labeled *1- *9"
    bool roundRobin = false;
    int rrRound = 0;             // applied round-robin round (0 none)
    int teamsPerGroup = 8;       // round robin: 6, 8 or 10
    bool customHoles = false;    // "Custom Hole assignments"
};

// The start hole of start group g (1 or 2) in applied round-robin round r + 1; `twoWaves` with "Second Grp".
// Always 1..18.
int RRStartHole(int group, int r, int teamsPerGroup, bool twoWaves, int groupOneStartHole);

// The shotgun labels of start group g (1..4): "1-A", "1-B", "18-A", ... (at most 54).
QStringList shotgunLabels(const TeeTimeSetup& setup, const SlotRules& rules, int group);
// The start time of slot p (1 up) of a tee-time group: odd gaps after odd slots, even gaps after even slots.
QTime teeTimeOfSlot(const StartGroupSetup& group, int slot);
// The tee-time labels of slots 1..count.
QStringList teeTimeLabels(const StartGroupSetup& group, int count = 100);

// CheckStartG: how many starting tee letters the choice offers for the start hole's grid letter (A; A, B;
// A, B, C for C and for "X").
int startingTeeChoices(int gridLetter);

// A team's slot given by an applied round-robin round.
struct AppliedSlot
{
    QString hole;
    QTime time;
};

struct TimingRules
{
    int playersPerTeam = 1;
    int xsome = 4;
    int realsome = 4;
    bool matchBox = false;
    int matchesPerCard = 2;
    bool captainsOnly = false;
    // Round robin with a round applied: slot i (from 0) of the field.
    std::vector<AppliedSlot> appliedSlots{};
};

// Teams that share one slot.
int teamsPerSlot(const TimingRules& timing);

// dotime: gives every team node its slot (time, label, start hole).
void dotime(PairingTree& tree, const TeeTimeSetup& setup, const SlotRules& rules, const TimingRules& timing);

// The text of a team node once timed, and of a member node.
QString teamNodeText(const TTObj& team, bool shotgun);
QString memberNodeText(const TTObj& member);

} // namespace pinvale::teesheet
