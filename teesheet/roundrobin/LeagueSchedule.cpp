/*
 * Builds the tee order of one league round and prints it as match lines. leagueRoundPlace counts
 * how many rounds up to this one share its match type, which picks a row of the base table and a
 * cycle. DivisionSchedule turns that row into league team codes, where every two consecutive codes
 * are one match. seasonMatchLines then reads the codes in pairs and names the players of each
 * side. Type 0 plays each division's own round-robin row, while types 1 and 2 cross the division
 * pairs that divisionPairs gives for the cycle.
 */
#include "teesheet/roundrobin/LeagueSchedule.h"

#include "core/database/Domain.h"
#include "core/util/NameFormat.h"
#include "teesheet/roundrobin/RoundRobinObject.h"

#include <algorithm>

namespace pinvale::teesheet {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Row `row` of the base table: the round-robin rows, then the identity row (team i against team i).
Pairs baseRow(int teamsPerDivision, int row)
{
    // Rows 0 to T − 2 come from pairingRow's round-robin table, and row T − 1 is the identity row
    // that only the cross-division types reach.
    if (row < teamsPerDivision - 1)
        return pairingRow(teamsPerDivision, row);
    Pairs identity;
    for (int i = 0; i < teamsPerDivision; ++i)
        identity.emplace_back(i, i);
    return identity;
}

} // namespace

std::vector<std::pair<int, int>> divisionPairs(int divisions, int type, int cycle)
{
    // Each division count has its own fixed pair sets; with 2 divisions the cycle is ignored.
    if (type == 1) {
        if (divisions == 2)
            return {{0, 1}};
        // With 4 divisions, cycle 0 takes the first set and any other cycle, even a negative one,
        // takes the second.
        if (divisions == 4)
            return cycle == 0 ? Pairs{{0, 2}, {1, 3}} : Pairs{{0, 3}, {1, 2}};
        if (divisions == 8) {
            static const std::vector<Pairs> kEight = {
                {{0, 5}, {1, 4}, {2, 7}, {3, 6}},
                {{0, 6}, {2, 4}, {1, 7}, {3, 5}},
                {{0, 7}, {3, 4}, {1, 6}, {2, 5}},
                {{0, 4}, {1, 5}, {2, 6}, {3, 7}},
            };
            // A cycle outside 0 to 3 gives no pairs, which DivisionSchedule reports as a round
            // without matches.
            return cycle >= 0 && cycle < int(kEight.size()) ? kEight[std::size_t(cycle)] : Pairs{};
        }
    }
    if (type == 2) {
        // With 4 divisions type 2 ignores the cycle.
        if (divisions == 4)
            return {{0, 1}, {2, 3}};
        if (divisions == 8) {
            static const std::vector<Pairs> kEight = {
                {{0, 1}, {2, 3}, {4, 5}, {6, 7}},
                {{0, 2}, {1, 3}, {4, 6}, {5, 7}},
                {{0, 3}, {1, 2}, {4, 7}, {5, 6}},
            };
            // A cycle outside 0 to 2 gives no pairs.
            return cycle >= 0 && cycle < int(kEight.size()) ? kEight[std::size_t(cycle)] : Pairs{};
        }
    }
    return {};
}

std::optional<std::vector<int>> DivisionSchedule(int type, int row, int cycle, int teamsPerDivision, int divisions)
{
    const int t = servedTeamsPerGroup(teamsPerDivision);
    std::vector<int> order;
    if (type == 0) {
        // Type 0 accepts only the round-robin rows 0 to T − 2, never the identity row.
        if (row < 0 || row > t - 2 || divisions < 1)
            return std::nullopt;
        // Division after division: with T = 6, row 0 and division 1, the pairs (0,1), (2,3) and
        // (4,5) give the codes 10, 11, 12, 13, 14, 15.
        for (int d = 0; d < divisions; ++d)
            for (const auto& [x, y] : baseRow(t, row)) {
                order.push_back(leagueTeamCode(d, x));
                order.push_back(leagueTeamCode(d, y));
            }
        return order;
    }
    const Pairs divisionsPaired = divisionPairs(divisions, type, cycle);
    if (divisionsPaired.empty() || row < 0 || row > t - 1)
        return std::nullopt;
    // Each base pair (x, y) and division pair (p, q) make two matches, p's x against q's y and q's
    // x against p's y; with row 0 pair (0,1) and divisions (0,1) that is 0, 11, 10, 1.
    if (row < t - 1) {
        for (const auto& [x, y] : baseRow(t, row))
            for (const auto& [p, q] : divisionsPaired) {
                order.push_back(leagueTeamCode(p, x));
                order.push_back(leagueTeamCode(q, y));
                order.push_back(leagueTeamCode(q, x));
                order.push_back(leagueTeamCode(p, y));
            }
    } else {
        // Identity row: team i of division p meets team i of division q.
        for (int i = 0; i < t; ++i)
            for (const auto& [p, q] : divisionsPaired) {
                order.push_back(leagueTeamCode(p, i));
                order.push_back(leagueTeamCode(q, i));
            }
    }
    return order;
}

std::optional<LeagueRoundPlace> leagueRoundPlace(const std::vector<int>& roundTypes, int round, int teamsPerDivision,
                                                 QString* problem)
{
    auto refuse = [problem](const QString& text) -> std::optional<LeagueRoundPlace> {
        if (problem)
            *problem = text;
        return std::nullopt;
    };
    // The round must lie within 1 and the smaller of the season length and the number of stored
    // types.
    if (round < 1 || round > kLeagueRoundCount || round > int(roundTypes.size()))
        return refuse(QStringLiteral("League round %1 is not a round of the season (1 to %2).")
                          .arg(round)
                          .arg(std::min<int>(kLeagueRoundCount, int(roundTypes.size()))));
    const int type = roundTypes[std::size_t(round - 1)];
    if (type < 0 || type > 2)
        return refuse(QStringLiteral("League round %1 has match type %2; a match type is 0, 1 or 2.").arg(round).arg(type));
    const int t = servedTeamsPerGroup(teamsPerDivision);
    int count = 0;
    // The count includes the round itself, so it is at least 1.
    for (int k = 1; k <= round; ++k)
        count += roundTypes[std::size_t(k - 1)] == type;
    // Example: type 1 with T = 8 has 8 rows, so the 10th type-1 round gets row 9 % 8 = 1 and cycle
    // 9 / 8 = 1; type 0 leaves out the identity row, and only types 1 and 2 use the cycle.
    const int rows = type == 0 ? t - 1 : t;
    return LeagueRoundPlace{.type = type, .row = (count - 1) % rows, .cycle = (count - 1) / t};
}

std::optional<std::vector<int>> leagueRoundOrder(const std::vector<int>& roundTypes, int round, int teamsPerDivision,
                                                 int divisions, QString* problem)
{
    const auto place = leagueRoundPlace(roundTypes, round, teamsPerDivision, problem);
    if (!place)
        return std::nullopt;
    auto order = DivisionSchedule(place->type, place->row, place->cycle, teamsPerDivision, divisions);
    // leagueRoundPlace has already written its own message when it refused, so this message is
    // only set when placing succeeded but the set-up gives no order.
    if (!order && problem)
        *problem = QStringLiteral("League round %1 has no matches for this division set-up.").arg(round);
    return order;
}

QString seasonName(const QString& name, int playersPerTeam)
{
    const QString trimmed = name.trimmed();
    // A blank name reads "Dummy" whatever the team size.
    if (trimmed.isEmpty())
        return QStringLiteral("Dummy");
    if (playersPerTeam > 2) {
        // Teams of three or more show the text before the comma.
        const qsizetype comma = NameComma(trimmed);
        if (comma >= 0)
            return trimmed.left(comma).trimmed();
        // Without a comma the text after the last blank is used; a name without blanks stays
        // whole, because lastIndexOf gives −1 and mid starts at 0.
        return trimmed.mid(trimmed.lastIndexOf(QLatin1Char(' ')) + 1);
    }
    // Singles and pairs keep the whole name, with the blank after the comma dropped.
    return Fixname(trimmed);
}

bool emptySlot(const std::map<int, QStringList>& playersByTeam, int team)
{
    const auto found = playersByTeam.find(team);
    if (found == playersByTeam.end())
        return true;
    // A team that has an entry is judged by emptyTeamSlot on its player list.
    return emptyTeamSlot(found->second);
}

QStringList seasonMatchLines(const std::vector<int>& order, const std::map<int, QStringList>& playersByTeam,
                             int playersPerTeam)
{
    auto teamText = [&](int team) {
        if (emptySlot(playersByTeam, team))
            return QStringLiteral("bye");
        QStringList names;
        for (const QString& player : playersByTeam.at(team))
            names << seasonName(player, playersPerTeam);
        return names.join(QLatin1Char('-'));
    };
    QStringList lines;
    // Codes are read in pairs, so a trailing odd code makes no line.
    for (std::size_t k = 0; k + 1 < order.size(); k += 2) {
        // A match is printed when at least one side has players, and the empty side reads "bye".
        if (emptySlot(playersByTeam, order[k]) && emptySlot(playersByTeam, order[k + 1]))
            continue; // two empty slots make no match
        lines << teamText(order[k]) + QStringLiteral(" VS ") + teamText(order[k + 1]);
    }
    return lines;
}

} // namespace pinvale::teesheet
