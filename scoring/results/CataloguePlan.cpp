/*
 * Works out a tournament's game catalogue from a CatalogueInput without touching the database.
 * Planner::run walks the games in number order, building rows for each game's own codes and
 * per-round codes and recording the codes that no longer apply. It then adds the individual gross,
 * net and skins rows and drops round codes beyond the main event's rounds. build appends a row
 * plus one row per flight and records every code in m_built, while drop only records a code.
 * finish deletes only dropped codes that were never built, so a code built anywhere survives,
 * whatever order the calls came in.
 */
#include "scoring/results/CataloguePlan.h"

#include "core/database/Domain.h"
#include "scoring/results/GameCode.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace pinvale::results {
namespace {

class Planner
{
public:
    // Names are stored by game number. isGame keeps out-of-range numbers from indexing the
    // nine-slot array.
    explicit Planner(const CatalogueInput& input) : m_in(input)
    {
        for (const CatalogueGame& game : input.games)
            if (isGame(game.number))
                m_names[static_cast<std::size_t>(game.number)] = game.name;
    }

    CataloguePlan run()
    {
        // Example: with 3 flights, flight rows are code + step·1 through code + step·3, so
        // everything from step·4 up goes. With fewer than 2 flights, every flight row from step up
        // goes.
        m_plan.deleteFromCode = m_in.flightCount >= 2 ? kFlightStep * (m_in.flightCount + 1) : kFlightStep;
        if (m_in.games.empty())
            return finish();

        const CatalogueGame& main = m_in.games.front();
        m_totalRounds = main.rounds;
        // A zero count for game 0 falls back to all of the main event's rounds.
        m_scoredRounds = m_in.roundsScored[0] > 0 ? m_in.roundsScored[0] : m_totalRounds;
        m_plan.roundsForFinish = m_scoredRounds;

        int number = 0;
        for (const CatalogueGame& game : m_in.games) {
            // The walk stops at the first gap or out-of-range number. Every game number from there
            // up to kGameCount is dropped, including games present in the input.
            if (game.number != number || !isGame(number))
                break; // games are numbered without gaps; the rest count as missing
            planGame(game);
            ++number;
        }
        for (int missing = number; missing < kGameCount; ++missing)
            dropGame(missing);

        planIndividualGames(910, 920, m_in.individualGross);
        planIndividualGames(930, 940, m_in.individualNet);
        // Skins rows are built only once some round of the main event is scored.
        if (m_scoredRounds > 0) {
            if (m_in.individualSkins)
                build(kIndividualSkinsCode, GameName(kIndividualSkinsCode, m_names), 1);
            if (m_plan.teamSkins)
                for (int g = 0; g < number; ++g)
                    build(teamSkinsCode(g), GameName(teamSkinsCode(g), m_names), 1);
        }
        // Round codes of the individual bases are dropped for rounds past the main event's total.
        // For example, with 3 rounds, base + 4 and higher goes up to kRoundCount.
        for (int k = 2; k <= kRoundCount; ++k)
            if (k > m_totalRounds)
                for (int base : {910, 920, 930, 940, 1910, 1930, 2910, 2930})
                    drop(base + k);
        return finish();
    }

private:
    void planGame(const CatalogueGame& game)
    {
        const int g = game.number;
        m_games[static_cast<std::size_t>(g)] = game;
        // Team skins and junk are true once any planned game plays them.
        m_plan.teamSkins = m_plan.teamSkins || game.teamSkins;
        m_plan.teamJunk = m_plan.teamJunk || game.teamJunk;

        // The cap only decides flighted against unflighted, because build widens any count above 1
        // to the full flightCount.
        const int flights = std::min(m_in.flightCount, game.flights);
        build(g, GameName(g, m_names), flights);
        // The 1000 + g and 2000 + g rows exist only for one-round games or games that start at the
        // scored round count; otherwise they are dropped.
        if (game.startRound == m_scoredRounds || game.rounds == 1) {
            build(1000 + g, GameName(1000 + g, m_names), flights);
            build(2000 + g, GameName(2000 + g, m_names), flights);
        } else {
            drop(1000 + g);
            drop(2000 + g);
        }

        const int last = game.startRound + game.rounds - 1;
        for (int k = game.startRound; k <= last; ++k) {
            // Example: game 2, round 3 gives 253, with 1253 and 2253, and through-round code 263
            // when round 3 is a middle round.
            const int round = 100 * g + 50 + k;
            // A one-round game gets no per-round rows, and its three round codes are dropped.
            if (game.rounds < 2) {
                for (int code : {round, round + 1000, round + 2000})
                    drop(code);
                continue;
            }
            build(round, GameName(round, m_names), flights);
            if (!m_in.nineHoleTournament) {
                build(round + 1000, GameName(round + 1000, m_names), flights);
                build(round + 2000, GameName(round + 2000, m_names), flights);
            }
            // Through codes (+10) exist only for rounds strictly between the first and last; for
            // rounds 1 to 4 that means 2 and 3.
            if (k > game.startRound && k < last)
                build(round + 10, GameName(round + 10, m_names), flights);
        }
        // Every form of a round outside the game's span is dropped.
        for (int s = 1; s <= kRoundCount; ++s)
            if (s < game.startRound || s > last)
                for (int code : {100 * g + 50 + s, 100 * g + 60 + s, 100 * g + 1050 + s, 100 * g + 2050 + s})
                    drop(code);
    }

    void dropGame(int g)
    {
        for (int code : {g, 1000 + g, 2000 + g})
            drop(code);
        for (int s = 1; s <= kRoundCount; ++s)
            for (int code : {100 * g + 50 + s, 100 * g + 60 + s, 100 * g + 1050 + s, 100 * g + 2050 + s})
                drop(code);
    }

    // The individual gross (910, 920) or net (930, 940) games.
    void planIndividualGames(int roundBase, int throughBase, bool played)
    {
        if (!played) {
            for (int s = 1; s <= kRoundCount; ++s)
                for (int code : {roundBase + s, throughBase + s, 1000 + roundBase + s, 2000 + roundBase + s})
                    drop(code);
            return;
        }
        // Round 1 has no through code; through codes start at round 2.
        for (int code : {1000 + roundBase + 1, 2000 + roundBase + 1, roundBase + 1})
            build(code, GameName(code, m_names), m_in.flightCount);
        for (int k = 2; k <= std::min(m_totalRounds, kRoundCount); ++k)
            for (int code : {1000 + roundBase + k, 2000 + roundBase + k, roundBase + k, throughBase + k})
                build(code, GameName(code, m_names), m_in.flightCount);
    }

    // BuildGameRow: the row of `code` and, when the game is flighted, its flight rows.
    void build(int code, const QString& name, int flights)
    {
        // Any flighted row uses every flight of the main event, whatever the game's own count.
        if (flights > 1)
            flights = m_in.flightCount;
        const GameCode decoded = decodeGameCode(code);

        CatalogueRow row;
        row.code = code;
        row.name = name;
        row.netSkins = m_in.netSkinsBox;
        row.grossSkins = m_in.grossSkinsBox;
        row.countIt = decoded.nine != Nine::Whole;

        if (decoded.isTeamGame()) {
            const CatalogueGame& game = m_games[static_cast<std::size_t>(decoded.game)];
            row.stRnd = game.startRound;
            row.noOfRnds = game.rounds;
            row.ppt = game.playersPerTeam;
            // Example: start 2 with 3 rounds scored gives 4. With none scored it gives 2, never
            // less than the start.
            row.thernd = std::max(game.startRound + m_in.roundsScored[static_cast<std::size_t>(decoded.game)] - 1,
                                  game.startRound);
            // Here r 51–56 marks a single-round code and 62–65 a through-round code. For example,
            // 253 gives stRnd = thernd = 3 with one round, and 263 gives noOfRnds = thernd = 3.
            const int r = std::abs(code) % 100;
            if (r >= 51 && r <= 56) {
                row.noOfRnds = 1;
                row.stRnd = row.thernd = r - 50;
            } else if (r >= 62 && r <= 65) {
                row.noOfRnds = row.thernd = r - 60;
            }
        } else {
            row.stRnd = 1;
            row.noOfRnds = 0;
            row.thernd = 0;
            row.ppt = 1;
            if (decoded.kind == CodeKind::IndividualSkins) {
                row.noOfRnds = m_totalRounds;
            } else if (decoded.kind == CodeKind::TeamSkins) {
                const CatalogueGame& game = m_games[static_cast<std::size_t>(decoded.game)];
                row.stRnd = game.startRound;
                row.noOfRnds = game.rounds;
                row.ppt = game.playersPerTeam;
            } else if (decoded.singleRound) {
                row.stRnd = row.thernd = decoded.round;
                row.noOfRnds = 1;
            } else if (decoded.throughRound) {
                row.noOfRnds = row.thernd = decoded.round;
            }
        }

        const int base = std::abs(code) % 1000;
        const int r = std::abs(code) % 100;
        // Through rows are the team codes with r 62–65 and the individual codes 922–926 and
        // 942–946, flight offsets stripped by the modulo.
        const bool through = (r >= 62 && r <= 65) || (base >= 922 && base <= 926) || (base >= 942 && base <= 946);
        // A through row counts as finished only when the scored rounds equal its last round:
        // through 3 gives 3 at 3 scored and 0 at 4. Other rows give scored − start + 1, so start 2
        // with 3 scored gives 2, clamped to 0..noOfRnds.
        row.rndsFin = through ? (m_scoredRounds == row.thernd ? m_scoredRounds : 0) : m_scoredRounds - row.stRnd + 1;
        row.rndsFin = std::clamp(row.rndsFin, 0, std::max(row.noOfRnds, 0));

        // Negative codes and unflighted rows get only the base row. Otherwise flight i adds code +
        // step·i, named after flightNames[i − 1].
        const int last = (flights <= 1 || code < 0) ? 0 : flights;
        for (int i = 0; i <= last; ++i) {
            CatalogueRow variant = row;
            if (i > 0) {
                variant.code = code + kFlightStep * i;
                variant.name = name + QStringLiteral(" (%1)").arg(m_in.flightNames[static_cast<std::size_t>(i - 1)]);
            }
            m_built.insert(variant.code);
            m_plan.rows.push_back(variant);
        }
    }

    void drop(int code) { m_dropped.push_back(code); }

    CataloguePlan finish()
    {
        // Each dropped code appears at most once, and built codes are skipped even when both built
        // and dropped.
        std::set<int> seen;
        for (int code : m_dropped)
            if (!m_built.contains(code) && seen.insert(code).second)
                m_plan.deleteCodes.push_back(code);
        return m_plan;
    }

    const CatalogueInput& m_in;
    CataloguePlan m_plan;
    std::array<QString, 9> m_names;
    std::array<CatalogueGame, 9> m_games{};
    std::set<int> m_built;
    std::vector<int> m_dropped;
    int m_totalRounds = 0;
    int m_scoredRounds = 0;
};

} // namespace

CataloguePlan planCatalogue(const CatalogueInput& input)
{
    return Planner(input).run();
}

} // namespace pinvale::results
