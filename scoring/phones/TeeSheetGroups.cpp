/*
 * Groups a round's timed tee sheet into the sets of teams that start together. teeSheetGroups
 * takes the tournament's first game as the main event and checks the round against its round
 * count. It then shapes and opens a tee sheet session the way the tee sheet screen does, so the
 * starts match the screen and the printed cards. Finally it walks the teams in tee order, opening
 * a new group whenever a team's start differs from the team before it. teamStartText and
 * teamStartHole give each group its label and hole from the group's first team.
 */
#include "scoring/phones/TeeSheetGroups.h"

#include "core/util/TimeOfDay.h"
#include "scoring/entry/RoundData.h"
#include "teesheet/cards/CardRules.h"
#include "teesheet/TeeSheetSession.h"

namespace pinvale::scoring {

QString teamStartText(const teesheet::TTObj& team, bool shotgun)
{
    // With a shotgun and no time, the label is the hole alone ("Hole 5B"); otherwise the time
    // follows it.
    const QString time = timeOfDayText(team.time);
    if (shotgun)
        return time.isEmpty() ? QStringLiteral("Hole ") + team.hole
                              : QStringLiteral("Hole ") + team.hole + QStringLiteral(" · ") + time;
    // A tee other than the first is named after the time: time "8:10" with holeno 10 gives "8:10 ·
    // Tee 10"; tee 1 shows the time alone.
    if (team.holeno > 1)
        return time + QStringLiteral(" · Tee %1").arg(team.holeno);
    return time;
}

int teamStartHole(const teesheet::TTObj& team, bool shotgun)
{
    const int hole = shotgun ? teesheet::startHoleOfLabel(team.hole, true) : team.holeno;
    // A label or tee outside 1..kHoleCount falls back to hole 1, so every group has a hole to
    // start on.
    return hole >= 1 && hole <= kHoleCount ? hole : 1;
}

namespace {

// Two teams start together: on one shotgun hole, or at one time from one tee.
bool sameStart(const teesheet::TTObj& a, const teesheet::TTObj& b, bool shotgun)
{
    // A shotgun compares only the hole label, so teams on one hole at different times still start
    // together.
    return shotgun ? a.hole == b.hole : a.time == b.time && a.holeno == b.holeno;
}

} // namespace

std::optional<std::vector<TeeSheetGroup>> teeSheetGroups(TDM& dm, const TournamentKey& key, int round, QString* error)
{
    QString why;
    const std::vector<GameInfo> games = readGames(dm, key, &why);
    if (games.empty()) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("The tournament has no main event.") : why;
        return std::nullopt;
    }
    const GameInfo& main = games.front();
    if (round < 1 || round > main.rounds) {
        if (error)
            *error = QStringLiteral("The tournament has no round %1.").arg(round);
        return std::nullopt;
    }
    const std::optional<RoundCourses> courses = readRoundCourses(dm, key, round, error);
    if (!courses)
        return std::nullopt;

    // The sheet is shaped as the tee sheet screen shapes it over the tournament, so that the starts are those the
    // tee sheet and the printed cards show.
    teesheet::TeeSheetShape shape;
    shape.key = key;
    shape.rounds = main.rounds;
    shape.playersPerTeam = main.playersPerTeam;
    shape.flights = main.flights;
    shape.nineHoleRounds = main.niner == 1;
    for (std::size_t r = 0; r < shape.backNine.size(); ++r)
        shape.backNine[r] = main.frontOrBack[r] == 1;
    // Only the round being opened gets a course, from its first course group; every other round's
    // slot stays -1.
    shape.courses.fill(-1);
    if (courses->groups[0])
        shape.courses[static_cast<std::size_t>(round - 1)] = courses->groups[0]->id;
    teesheet::TeeSheetSession sheet(dm, shape);
    if (!sheet.openRound(round, error))
        return std::nullopt;

    const bool shotgun = sheet.setup().shotgun;
    std::vector<TeeSheetGroup> groups;
    const teesheet::TTObj* previous = nullptr;
    // Only neighbouring teams are merged: teams at 8:10, 8:10 and 8:20 give the groups {1, 2} and
    // {3}, and an 8:10 team after the 8:20 one would start a group of its own.
    for (const teesheet::PairingTeam& team : sheet.tree().teams()) {
        if (!previous || !sameStart(*previous, team.record, shotgun))
            groups.push_back({teamStartText(team.record, shotgun), teamStartHole(team.record, shotgun), {}});
        groups.back().teams.push_back(team.record.team_no);
        previous = &team.record;
    }
    return groups;
}

} // namespace pinvale::scoring
