#include "teesheet/PairingSpread.h"

#include <algorithm>

namespace pinvale::teesheet {

bool spreadPossible(const SpreadShape& s)
{
    if (s.roundRobin)
        return false;
    if (s.leagueNight && (s.leagueRoundChosen != 1 || s.leagueHasDivisions))
        return false;
    // Spreading a field keeps pairs together at most; a league's season matches teams of any size.
    return s.rounds >= 2 && (s.leagueNight || s.playersPerTeam <= 2) && s.per() >= 2 && s.roundShown == 1;
}

bool spreadOffered(const SpreadShape& s, int teams)
{
    return spreadPossible(s) && teams >= 5 && teams <= 160;
}

QString spreadButtonCaption(bool leagueNight)
{
    return leagueNight ? QStringLiteral("Create League Schedule") : QStringLiteral("Multi-Rnd Pairing Spread ");
}

QString noSeasonScheduleText()
{
    return QStringLiteral("No season schedule yet: on the tee sheet of the league's round 1, click \"")
           + spreadButtonCaption(true) + QStringLiteral("\".");
}

namespace {

QString groupWord(int xsome)
{
    return xsome == 2 ? QStringLiteral("twosome") : xsome == 3 ? QStringLiteral("threesome") : QStringLiteral("foursome");
}

} // namespace

QString spreadIntroText(const SpreadShape& s)
{
    const bool individual = s.playersPerTeam <= 1;
    if (s.leagueNight)
        return QStringLiteral("This will create ") + (individual ? QStringLiteral("player") : QStringLiteral("team"))
               + QStringLiteral(" matches across the ") + QString::number(s.rounds) + QStringLiteral(" league rounds ")
               + QStringLiteral("\r\n") + QStringLiteral("setting up the season long schedule.")
               + QStringLiteral("\r\n\r\n");
    return QStringLiteral("This will create ") + groupWord(s.xsome) + QStringLiteral(" pairings across the ")
           + QString::number(s.rounds) + QStringLiteral(" rounds ") + QStringLiteral("\r\n")
           + QStringLiteral("spreading out the field so ")
           + (individual ? QStringLiteral("players") : QStringLiteral("teams"))
           + QStringLiteral(" are paired together minimally.") + QStringLiteral("\r\n\r\n");
}

QString spreadRefusalText(const SpreadShape& s, int teams)
{
    const int per = s.per();
    if (per <= 0 || teams % per == 0)
        return {};
    return spreadIntroText(s) + QStringLiteral("Cannot create pairings. Please first add under \"Players\",\r\n")
           + QString::number(per - teams % per) + QStringLiteral(" new dummy players to create even ")
           + groupWord(s.xsome) + QStringLiteral("s");
}

QString spreadQuestionText(const SpreadShape& s)
{
    return spreadIntroText(s)
           + (s.leagueNight ? QStringLiteral("Create league schedule now?") : QStringLiteral("Create pairings now?"));
}

namespace {

// Pair counts with a histogram of their values, so that the cost follows each change in constant time.
class PairTable
{
public:
    PairTable(int teams, int rounds)
        : m_n(teams), m_counts(std::size_t(teams) * std::size_t(teams), 0), m_histogram(std::size_t(rounds) + 2, 0)
    {
    }

    int count(int a, int b) const { return m_counts[std::size_t(a) * std::size_t(m_n) + std::size_t(b)]; }

    void add(int a, int b, int delta)
    {
        int& value = m_counts[std::size_t(a) * std::size_t(m_n) + std::size_t(b)];
        if (value > 0)
            --m_histogram[std::size_t(value)];
        value += delta;
        m_counts[std::size_t(b) * std::size_t(m_n) + std::size_t(a)] = value;
        if (value > 0)
            ++m_histogram[std::size_t(value)];
        m_sum += delta;
    }

    SpreadCost cost() const
    {
        std::int64_t met = 0;
        int largest = 0;
        for (std::size_t v = 1; v < m_histogram.size(); ++v)
            if (m_histogram[v] > 0) {
                met += m_histogram[v];
                largest = int(v);
            }
        if (met == 0 || m_n < 2)
            return {};
        return {std::int64_t(largest) * m_sum, met};
    }

private:
    int m_n;
    std::vector<int> m_counts;
    std::vector<std::int64_t> m_histogram; // pairs (a < b) per count
    std::int64_t m_sum = 0;
};

void addRound(PairTable& pairs, const std::vector<std::vector<int>>& members)
{
    for (const auto& group : members)
        for (std::size_t x = 0; x < group.size(); ++x)
            for (std::size_t y = x + 1; y < group.size(); ++y)
                pairs.add(group[x], group[y], 1);
}

// Whether twosomes over the rounds never repeat a match before its time: within each cycle of n - 1 rounds every
// pair meets at most once more, so no pair meets twice before all have met once, nor a third time before all twice.
bool matchesSpreadEvenly(const std::vector<std::vector<int>>& groups, int n)
{
    std::vector<int> met(std::size_t(n) * std::size_t(n), 0);
    for (std::size_t r = 0; r < groups.size(); ++r) {
        const int allowed = int(r) / (n - 1) + 1;
        std::vector<int> first(std::size_t(n), -1); // per group: the team met there first
        for (int t = 0; t < n; ++t) {
            int& seen = first[std::size_t(groups[r][std::size_t(t)])];
            if (seen < 0) {
                seen = t;
                continue;
            }
            if (++met[std::size_t(seen) * std::size_t(n) + std::size_t(t)] > allowed)
                return false;
        }
    }
    return true;
}

// The round-robin order (circle method) of an even field in twosomes: every pair meets once in each cycle of n - 1
// rounds. Round 1 pairs the field as it tees off (1-2, 3-4, …); each round's matches are numbered by their lowest
// team, so team 1 stays in the first group.
std::vector<std::vector<int>> roundRobinGroups(int n, int rounds)
{
    // Circle position p holds team 2p in the first half and team 2(n - 1 - p) + 1 in the second.
    const auto team = [n](int p) { return p < n / 2 ? 2 * p : 2 * (n - 1 - p) + 1; };
    std::vector<std::vector<int>> all;
    for (int r = 0; r < rounds; ++r) {
        const int turn = r % (n - 1);
        std::vector<std::pair<int, int>> matches = {{team(turn), team(n - 1)}};
        for (int i = 1; i < n / 2; ++i)
            matches.emplace_back(team((turn + i) % (n - 1)), team((turn - i + n - 1) % (n - 1)));
        for (auto& [a, b] : matches)
            if (b < a)
                std::swap(a, b);
        std::sort(matches.begin(), matches.end());
        std::vector<int> group(std::size_t(n), 0);
        for (std::size_t g = 0; g < matches.size(); ++g) {
            group[std::size_t(matches[g].first)] = int(g);
            group[std::size_t(matches[g].second)] = int(g);
        }
        all.push_back(std::move(group));
    }
    return all;
}

} // namespace

SpreadResult spreadPairings(int n, int per, int rounds)
{
    SpreadResult result;
    if (n <= 0 || per <= 0 || rounds <= 0)
        return result;
    const int groupCount = std::max(1, (n + per - 1) / per);
    PairTable pairs(n, rounds);
    std::vector<int> plain(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t)
        plain[std::size_t(t)] = t / per;

    for (int r = 0; r < rounds; ++r) {
        std::vector<int> group = plain;
        std::vector<std::vector<int>> members(static_cast<std::size_t>(groupCount));
        for (int t = 0; t < n; ++t)
            members[std::size_t(group[std::size_t(t)])].push_back(t);
        addRound(pairs, members);
        if (r > 0 && n >= 3) {
            SpreadCost best = pairs.cost();
            bool improved = true;
            while (improved) {
                improved = false;
                ++result.passes;
                for (int d = 1; d <= n - 2; ++d)
                    for (int f = d + 1; f <= n - 1; ++f) {
                        const int gd = group[std::size_t(d)], gf = group[std::size_t(f)];
                        if (gd == gf)
                            continue;
                        ++result.trialSwaps;
                        auto swapTeams = [&](int a, int from, int b, int to) {
                            for (int m : members[std::size_t(from)])
                                if (m != a) {
                                    pairs.add(a, m, -1);
                                    pairs.add(b, m, 1);
                                }
                            for (int m : members[std::size_t(to)])
                                if (m != b) {
                                    pairs.add(b, m, -1);
                                    pairs.add(a, m, 1);
                                }
                            std::replace(members[std::size_t(from)].begin(), members[std::size_t(from)].end(), a, b);
                            std::replace(members[std::size_t(to)].begin(), members[std::size_t(to)].end(), b, a);
                            group[std::size_t(a)] = to;
                            group[std::size_t(b)] = from;
                        };
                        swapTeams(d, gd, f, gf);
                        const SpreadCost cost = pairs.cost();
                        if (cost < best) {
                            best = cost;
                            improved = true;
                        } else {
                            swapTeams(d, gf, f, gd); // d sits in gf now, f in gd
                        }
                    }
            }
        }
        result.groups.push_back(group);
    }
    // In twosomes the search can stop with a repeated match while other pairs never meet; a season of matches
    // then follows the round-robin order.
    if (per == 2 && n % 2 == 0 && n >= 4 && !matchesSpreadEvenly(result.groups, n))
        result.groups = roundRobinGroups(n, rounds);
    result.orders = spreadOrders(result.groups, per);
    return result;
}

std::vector<std::vector<int>> spreadOrders(const std::vector<std::vector<int>>& groups, int per)
{
    std::vector<std::vector<int>> orders;
    for (std::size_t r = 0; r < groups.size(); ++r) {
        const auto& group = groups[r];
        const int n = int(group.size());
        const int groupCount = per > 0 ? (n + per - 1) / per : 0;
        std::vector<int> order(group.size(), 0);
        int k = 0;
        for (int g = 0; g < groupCount; ++g)
            for (int t = 0; t < n; ++t)
                if (group[std::size_t(t)] == g) {
                    ++k;
                    order[std::size_t(t)] = r % 2 == 0 ? k : n - k + 1;
                }
        orders.push_back(std::move(order));
    }
    return orders;
}

} // namespace pinvale::teesheet
