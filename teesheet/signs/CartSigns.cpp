#include "teesheet/signs/CartSigns.h"

#include "core/util/TimeOfDay.h"
#include "teesheet/PrintServices.h"
#include "teesheet/print/PrintSnapshot.h"
#include "teesheet/signs/PrintNodes.h"

#include <algorithm>

namespace pinvale::teesheet {

namespace {

// What stays the same for every sign of a run.
struct SignRun
{
    const PrintSnapshot& s;
    std::vector<PrintNode> nodes;
    int first = 0, last = 0;
    int playersPerTeam = 1;
    int copies = 1;
    bool split = false;        // match play in groups above two: two carts per group
    bool severalCourses = false;
    QString singleCourse{};    // the round's course when one course group is in use

    QString courseOf(int group) const
    {
        const SnapshotCourse* course = s.course(group);
        return course ? course->name : QString();
    }
    CrossoverText crossover(const QString& course, const QString& tee) const
    {
        return MassageCourseName(course, tee, false, {s.nineHoleRounds, s.shotgun, s.backNineStars});
    }
};

// The players of an individual sign: the node and its next siblings in the same start slot, up to ppcart.
int individualLines(const SignRun& run, int at, CartSign& sign, std::array<int, 5>& groups)
{
    const PrintNode& head = run.nodes[std::size_t(at)];
    int next = at;
    for (int line = 1; line <= 4 && line <= std::max(1, run.s.ppcart) && next < run.last;) {
        const PrintNode& node = run.nodes[std::size_t(next)];
        if (line > 1 && (!node.top || !node.sameSlot(head)))
            break;
        ++next;
        if (run.s.emptySlot(node.record->team_no))
            continue; // an empty slot has no player to ride in the cart
        sign.lines[std::size_t(line)].name = node.record->name;
        groups[std::size_t(line)] = node.record->crsegrp;
        if (run.severalCourses)
            sign.lines[std::size_t(line)].course = run.courseOf(node.record->crsegrp);
        ++line;
    }
    if (!run.severalCourses) {
        sign.lines[0].course = run.singleCourse;
    } else {
        const CrossoverText cross = run.crossover(sign.lines[1].course, sign.tee);
        if (cross.found) {
            sign.lines[0].course = cross.text;
            sign.crossover = true;
        }
    }
    return next;
}

// A team's sign: the team node and its members; five-player teams put the team node on the top line.
int teamLines(const SignRun& run, int at, CartSign& sign, std::array<int, 5>& groups)
{
    const PrintNode& node = run.nodes[std::size_t(at)];
    const PairingTeam& team = *node.team;
    const bool five = run.playersPerTeam == 5;
    const std::size_t teamLine = five ? 0 : 1;
    // The place of a player withdrawn from the round has no name: it stays on the sign, empty, with no tee box.
    sign.lines[teamLine].name = team.record.name;
    if (!run.severalCourses)
        sign.lines[teamLine].course = run.singleCourse; // the sign's one course, handed on below when the place is empty
    else if (!team.record.name.isEmpty())
        sign.lines[teamLine].course = run.courseOf(team.record.crsegrp);
    groups[teamLine] = team.record.name.isEmpty() ? 0 : team.record.crsegrp;
    std::size_t line = teamLine + 1;
    for (const TTObj& member : team.members) {
        if (line > 4)
            break;
        sign.lines[line].name = member.name;
        if (!member.name.isEmpty()) {
            groups[line] = member.crsegrp;
            if (run.severalCourses)
                sign.lines[line].course = run.courseOf(member.crsegrp);
        }
        ++line;
    }
    if (!five) {
        QString firstCourse;
        for (std::size_t k = 1; k <= 4 && firstCourse.isEmpty(); ++k)
            firstCourse = sign.lines[k].course;
        const CrossoverText cross = run.crossover(firstCourse, sign.tee);
        if (cross.found) {
            sign.lines[0].course = cross.text;
            sign.crossover = true;
        }
    }
    // The sign covers the whole team, wherever the span started within it.
    const int teamStart = node.top ? at : at - int(node.record - team.members.data()) - 1;
    return teamStart + team.nodeCount();
}

CartSign composeSign(const SignRun& run, int at, int signNumber, int& next)
{
    const PrintNode& node = run.nodes[std::size_t(at)];
    CartSign sign;
    sign.time = timeOfDayText(node.teamRecord().time);
    sign.tee = node.teamRecord().hole;
    const bool secondGroup = run.s.startGroups[1].used;
    sign.showTime = run.s.options.displayTimeHole;
    sign.showTee = run.s.options.displayTimeHole && (run.s.shotgun || secondGroup);
    sign.scoringLink = run.s.scoringLink(node.teamRecord().team_no);

    std::array<int, 5> groups{};
    next = run.playersPerTeam < 2 ? individualLines(run, at, sign, groups) : teamLines(run, at, sign, groups);

    if (run.split) {
        const std::size_t hidden[2][2] = {{2, 4}, {1, 3}};
        for (std::size_t line : hidden[signNumber % 2 == 0 ? 1 : 0]) {
            sign.lines[line] = {};
            groups[line] = 0;
        }
    }
    // A sign whose players share one course names it once.
    int courses = 0;
    int previous = -1;
    for (std::size_t line = 1; line <= 4; ++line) {
        if (sign.lines[line].name.isEmpty() && groups[line] == 0)
            continue;
        if (groups[line] != previous)
            ++courses;
        previous = groups[line];
    }
    if (courses <= 1) {
        // Beside the first player: line 1 unless its place is empty.
        std::size_t first = 1;
        while (first < 4 && sign.lines[first].name.isEmpty())
            ++first;
        const QString shared = sign.lines[first].course.isEmpty() ? sign.lines[1].course : sign.lines[first].course;
        for (std::size_t line = 1; line <= 4; ++line)
            if (!(run.split && line == 2))
                sign.lines[line].course.clear();
        if (run.playersPerTeam != 5 && !(run.split && first == 2))
            sign.lines[first].course = shared;
    }
    return sign;
}

} // namespace

std::vector<CartSign> composeCartSigns(const PrintSnapshot& s)
{
    SignRun run{s, printNodes(s.nodes)};
    run.first = std::max(0, s.span.first);
    run.last = std::min(s.span.last, int(run.nodes.size()));
    if (run.last <= 0 || run.first >= run.last)
        return {};
    run.playersPerTeam = s.playersPerTeam;
    run.copies = std::max(1, s.options.copies);
    if (s.matchBox) {
        run.playersPerTeam = s.xsome;
        if (s.xsome > 2) {
            run.split = true;
            run.copies *= 2;
        }
    }
    run.severalCourses = s.multCourse >= 2;
    run.singleCourse = run.courseOf(s.rows.empty() ? 1 : s.rows.front().course_grp);

    std::vector<CartSign> signs;
    int counter = 0;
    for (int at = run.first; at < run.last;) {
        const PrintNode& node = run.nodes[std::size_t(at)];
        if (s.emptySlot(node.teamRecord().team_no)) { // no team, no sign
            at += node.top ? node.team->nodeCount() : 1;
            continue;
        }
        int next = at + 1;
        do {
            ++counter;
            signs.push_back(composeSign(run, at, counter, next));
        } while (counter % run.copies != 0);
        at = std::max(next, at + 1);
    }
    return signs;
}

} // namespace pinvale::teesheet
