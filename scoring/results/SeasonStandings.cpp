/*
 * Checks a season range, builds its heading and team names, and sums each team's round points over
 * the range into nodes ranked by total. Totals stay in tenths throughout.
 */
#include "scoring/results/SeasonStandings.h"

#include "core/util/Money.h"
#include "core/util/NameFormat.h"

#include <QStringList>

#include <algorithm>

namespace pinvale::results {

std::optional<QString> seasonRangeProblem(std::optional<int> start, std::optional<int> end)
{
    // A missing bound is reported before order is checked.
    if (!start || !end)
        return QStringLiteral("Must supply a start and end round!");
    if (*end < *start)
        return QStringLiteral("Starting Round cannot be greater than Ending Round!");
    return std::nullopt;
}

QString seasonHeading(int start, int end)
{
    return QStringLiteral("Season Standing (Round %1 thru Round %2)").arg(start).arg(end);
}

QString seasonTeamName(const SeasonTeam& team, int playersPerTeam)
{
    // One-player teams show the captain's stored name as is, even when it is empty.
    if (playersPerTeam <= 1)
        return team.names[0];
    QStringList parts;
    for (int p = 0; p < std::min(playersPerTeam, 4); ++p)
        if (!team.names[static_cast<std::size_t>(p)].trimmed().isEmpty())
            parts << LeadingNamePart(team.names[static_cast<std::size_t>(p)]);
    return parts.join(u'/');
}

std::vector<SeasonNode> seasonStandings(const std::vector<SeasonTeam>& teams, int start, int end, int playersPerTeam)
{
    // The range is clamped to rounds 1..24. If start ends up above end, every team totals 0 with
    // an empty child.
    start = std::max(start, 1);
    end = std::min(end, kSeasonRounds);
    std::vector<SeasonNode> nodes;
    for (const SeasonTeam& team : teams) {
        SeasonNode node;
        node.obj.t0_tm = team.team;
        QStringList points;
        for (int r = start; r <= end; ++r) {
            // Example: rounds 3 to 5 holding 15, nothing and 20 give a total of 35 tenths and
            // three child entries, the middle one for 0.
            const int value = team.rounds[static_cast<std::size_t>(r - 1)].value_or(0);
            node.obj.t0_score += value;
            points << TenthsToStr(value);
        }
        node.text =
            seasonTeamName(team, playersPerTeam) + QStringLiteral(" ... (") + TenthsToStr(node.obj.t0_score) + u')';
        node.child = points.join(u'|');
        nodes.push_back(std::move(node));
    }
    // The sort is stable, highest total first, equal totals by ascending team code.
    std::stable_sort(nodes.begin(), nodes.end(), [](const SeasonNode& a, const SeasonNode& b) {
        return a.obj.t0_score != b.obj.t0_score ? a.obj.t0_score > b.obj.t0_score : a.obj.t0_tm < b.obj.t0_tm;
    });
    return nodes;
}

} // namespace pinvale::results
