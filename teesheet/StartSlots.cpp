/*
 * Works out start slots: shotgun labels walked over the hole grid, tee times from the minute gaps,
 * and round-robin start holes per round. dotime walks the pairing tree and splits its teams among
 * the start groups by their cumulative team counts. It gives each team node a time and a label
 * from those helpers and copies them onto the team's members.
 */
#include "teesheet/StartSlots.h"

#include "core/util/TimeOfDay.h"

#include <algorithm>

namespace pinvale::teesheet {
namespace {

int wrapHole(int hole)
{
    // Subtracts 18 as often as needed; values of 18 or less stay as they are.
    while (hole > 18)
        hole -= 18;
    return hole;
}

QString holeText(int hole, bool backNineStars)
{
    if (backNineStars && hole >= 10)
        return QLatin1Char('*') + QString::number(hole - 9);
    return QString::number(hole);
}

int nextHole(int h, const TeeTimeSetup& setup, const SlotRules& rules)
{
    const bool twoWaves = setup.groups[1].used;
    // Backward only without a second wave. From hole 1 the walk wraps to 9 for front-nine or
    // nine-side play, else to 18, and from 10 it wraps to 18 on the back nine.
    if (!setup.forward && !twoWaves) {
        if (h == 1)
            return rules.ninehole == 1 || rules.nineSideBox ? 9 : 18;
        if (h == 10 && (rules.ninehole == 2 || rules.nineSideBox))
            return 18;
        return h - 1;
    }
    const int next = h + 1;
    // A two-wave round robin keeps each wave on its own nine: after 18 comes 10, and after 9 comes
    // 1.
    if (rules.roundRobin && twoWaves) {
        if (next == 19)
            return 10;
        if (next == 10)
            return 1;
        return next;
    }
    if (rules.ninehole == 1 && next == 10)
        return 1;
    if (rules.ninehole == 2 && next == 19)
        return 10;
    return next == 19 ? 1 : next;
}

} // namespace

int RRStartHole(int group, int r, int teamsPerGroup, bool twoWaves, int groupOneStartHole)
{
    const int q = r / 2;
    if (twoWaves) {
        if (group == 1) {
            if (r == 0)
                return 1;
            // (1 + 3q) mod 9 is never 0, so results stay in 1..18. Group 1 gives 1, 10, 4, 13, 7
            // for r = 0..4, and group 2 gives the same holes on the other nine: 10, 1, 13, 4, 16.
            return r % 2 == 0 ? (1 + 3 * q) % 9 : (1 + 3 * q) % 9 + 9;
        }
        if (r == 0)
            return 10;
        return r % 2 == 0 ? (10 + 3 * q) % 9 + 9 : (10 + 3 * q) % 9;
    }
    // With one wave the start moves every two rounds by 4 holes for six-team groups, 2 for ten and
    // 3 otherwise, and odd rounds add 9. Start 1 with eight teams and r = 3 gives 1 + 3 + 9 = 13.
    const int step = teamsPerGroup == 6 ? 4 : teamsPerGroup == 10 ? 2 : 3;
    const int h = std::clamp(groupOneStartHole, 1, 18);
    if (r == 0)
        return h;
    // Later rounds can run past 36 (start 18, round 8 of ten teams): wrap as often as needed.
    return wrapHole(r % 2 == 0 ? h + q * step : h + q * step + 9);
}

QStringList shotgunLabels(const TeeTimeSetup& setup, const SlotRules& rules, int group)
{
    const StartGroupSetup& start = setup.groups[std::size_t(group - 1)];
    int h = std::clamp(start.startHole, 1, 18);
    const HoleGrid* grid = &setup.oddGrid;
    // An applied round robin replaces the start hole of the first two groups. On even rounds it
    // reads the even-round grid unless holes are custom.
    if (rules.roundRobin && rules.rrRound > 0) {
        if (group <= 2)
            h = RRStartHole(group, rules.rrRound - 1, rules.teamsPerGroup, setup.groups[1].used,
                            setup.groups[0].startHole);
        if (rules.rrRound % 2 == 0 && !rules.customHoles)
            grid = &setup.evenGrid;
    }
    static const char* const kLetters[] = {"-A", "-B", "-C"};
    QStringList labels;
    for (int step = 0; step < 18; ++step) {
        // The grid value is the last tee letter used on the hole, so value 1 gives "-A" and "-B".
        // Letters stop at C. On group 1's first hole the letters begin at the starting tee, and
        // none are given when that letter is past the value.
        const int v = (*grid)[std::size_t(h - 1)];
        const int first = group == 1 && step == 0 ? setup.startingTee : 0;
        if (v != NoStart && v >= first)
            for (int letter = first; letter <= v && letter < 3; ++letter)
                labels << holeText(h, rules.backNineStars) + QLatin1String(kLetters[letter]);
        h = nextHole(h, setup, rules);
    }
    return labels;
}

QTime teeTimeOfSlot(const StartGroupSetup& group, int slot)
{
    // Pairs of slots advance by odd + even gap; an even slot adds one more odd gap.
    const int pairs = (slot - 1) / 2;
    int minutes = pairs * (group.oddGap() + group.evenGap());
    if ((slot - 1) % 2 == 1)
        minutes += group.oddGap();
    return group.firstTime.addSecs(minutes * 60);
}

QStringList teeTimeLabels(const StartGroupSetup& group, int count)
{
    QStringList labels;
    for (int slot = 1; slot <= count; ++slot)
        labels << timeOfDayText(teeTimeOfSlot(group, slot));
    return labels;
}

int startingTeeChoices(int gridLetter)
{
    if (gridLetter <= SlotA)
        return 1;
    if (gridLetter == SlotAB)
        return 2;
    return 3;
}

int teamsPerSlot(const TimingRules& t)
{
    int c = 1;
    if (t.xsome >= t.playersPerTeam && t.playersPerTeam > 0)
        c = t.xsome / t.playersPerTeam;
    if (t.matchBox && t.matchesPerCard == 2)
        c = 1;
    if (t.matchBox && t.matchesPerCard == 1)
        c = 2;
    return std::max(1, c);
}

void dotime(PairingTree& tree, const TeeTimeSetup& setup, const SlotRules& rules, const TimingRules& timing)
{
    std::array<int, 3> ends = {setup.groups[0].teams, 0, 0};
    ends[1] = ends[0] + setup.groups[1].teams;
    ends[2] = ends[1] + setup.groups[2].teams;
    // With a match box and teams of more than two, the group ends count nodes: 20 teams of 4
    // players with realsome 8 become 10.
    if (timing.matchBox && timing.playersPerTeam > 2 && timing.realsome > 0)
        for (int& end : ends)
            end = end * timing.playersPerTeam / timing.realsome;
    const int c = teamsPerSlot(timing);
    const bool rrApplied = rules.roundRobin && rules.rrRound > 0;
    const bool useApplied = rrApplied && !timing.appliedSlots.empty();
    const bool secondGroup = setup.groups[1].used;

    std::array<QStringList, kStartGroups> shotgun;
    if (setup.shotgun)
        for (int g = 1; g <= kStartGroups; ++g)
            if (g == 1 || setup.groups[std::size_t(g - 1)].used)
                shotgun[std::size_t(g - 1)] = shotgunLabels(setup, rules, g);

    int group = 0; // current start group, from 0
    int i = 0, p = 0, timedInGroup = 0;
    QTime rrSecondWaveTime;
    // For two-player teams on two-match cards of more than two players, i advances by 2 per node,
    // so the ends are compared against that doubled count.
    const int step = timing.playersPerTeam == 2 && timing.xsome > 2 && timing.matchBox && timing.matchesPerCard == 2
                         ? 2
                         : 1;
    for (PairingTeam& team : tree.teams()) {
        i += step;
        // Once i passes the first group's end in a two-wave round robin, every later team takes
        // the second wave's first time, even when the group itself does not switch.
        if (secondGroup && rules.roundRobin && i > ends[0])
            rrSecondWaveTime = setup.groups[1].firstTime;
        const bool groupsSwitch = !rules.roundRobin || !rrApplied || rules.customHoles;
        auto switchTo = [&](int next) {
            group = next;
            timedInGroup = 0;
            p = 0;
        };
        if (secondGroup && groupsSwitch && group == 0 && i > ends[0])
            switchTo(1);
        if (!rules.roundRobin && group == 1 && setup.groups[2].used && i > ends[1])
            switchTo(2);
        if (!rules.roundRobin && group == 2 && setup.groups[3].used && i > ends[2])
            switchTo(3);
        // p, the slot number within the current group, moves on every c teams.
        if (timedInGroup % c == 0)
            ++p;
        ++timedInGroup;

        const StartGroupSetup& start = setup.groups[std::size_t(group)];
        TTObj& record = team.record;
        // The team's position, taken from the loop's reference, indexes the applied slots and is
        // held to the last slot.
        const int teamIndex = int(&team - tree.teams().data());
        if (setup.shotgun) {
            const QStringList& labels = shotgun[std::size_t(group)];
            record.time = start.firstTime;
            // Teams beyond the group's labels get an empty label.
            record.hole = p >= 1 && p <= labels.size() ? labels[p - 1] : QString();
            record.holeno = 0;
            if (useApplied && !rules.customHoles)
                record.hole = timing.appliedSlots[std::size_t(
                                                      std::min(teamIndex, int(timing.appliedSlots.size()) - 1))]
                                  .hole;
        } else {
            record.holeno = start.startHole;
            record.hole = QString::number(start.startHole);
            record.time = teeTimeOfSlot(start, p);
            if (useApplied)
                record.time = timing.appliedSlots[std::size_t(
                                                      std::min(teamIndex, int(timing.appliedSlots.size()) - 1))]
                                  .time;
        }
        // Set last, so the second wave's time overrides applied slots as well.
        if (rrSecondWaveTime.isValid())
            record.time = rrSecondWaveTime;
        for (TTObj& member : team.members) {
            member.time = record.time;
            member.hole = record.hole;
        }
    }
}

QString teamNodeText(const TTObj& team, bool shotgun)
{
    if (shotgun)
        return timeOfDayText(team.time) + QStringLiteral("--") + team.hole + QStringLiteral(" - ") + team.name;
    return timeOfDayText(team.time) + QStringLiteral(" - ") + team.name;
}

QString memberNodeText(const TTObj& member)
{
    return QStringLiteral("       ") + member.name;
}

} // namespace pinvale::teesheet
