/*
 * Collects every merged-pay amount into one MergedGathering. gatherMergedPay runs a short-lived
 * Gatherer that reads the games first. Only when the tournament has a skins setup does it load one
 * SkinsJunkSession, which individual skins, individual junk, team skins and team junk then share.
 * A source that fails adds a named problem and is skipped while the rest go on, so the result can
 * be partial. The free helpers split paid game entries into per-player amounts, share team junk
 * and cut place text.
 */
#include "scoring/results/MergedPayGathering.h"

#include "core/database/TDM.h"
#include "scoring/results/GameCode.h"

#include <QElapsedTimer>
#include <QSqlRecord>

#include <algorithm>

namespace pinvale::results {

QString entryPlaceText(const QString& placestr)
{
    const qsizetype cut = placestr.indexOf(QStringLiteral(" ("));
    return cut < 0 ? QString() : placestr.left(cut);
}

// The share is converted from the exact fraction of money over players, not from an integer
// division.
qint64 teamJunkShare(qint64 money, qint64 players, CurrencyConversion conversion)
{
    return players > 0 ? ConvertCents(Fraction(money, players), conversion) : 0;
}

// Each player id of an entry gets the entry's whole per-player amount, zero amounts included;
// add() later drops those for unlisted players. A missing name at index j stays empty, and add()
// shows the id instead.
std::vector<MergedContribution> gameContributions(const QString& gameName, const std::vector<TTObj>& entries)
{
    std::vector<MergedContribution> out;
    for (const TTObj& entry : entries) {
        const QString place = entryPlaceText(entry.placestr);
        for (std::size_t j = 0; j < entry.pid.size(); ++j) {
            MergedContribution c;
            c.playerId = entry.pid[j];
            c.name = j < entry.pn.size() ? entry.pn[j] : QString();
            c.cents = entry.pamount;
            c.source = gameName;
            c.place = place;
            out.push_back(std::move(c));
        }
    }
    return out;
}

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    // Nanoseconds are turned into fractional milliseconds, so timings below one millisecond are
    // kept.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

class Gatherer
{
public:
    Gatherer(TDM& dm, const MergedPayInputs& inputs) : m_dm(dm), m_in(inputs) {}

    MergedGathering run()
    {
        QElapsedTimer timer;
        timer.start();
        games();
        m_out.times.games = elapsedMs(timer);
        // Without a skins setup only the games are gathered, and the skins and junk times stay 0.
        if (!m_in.skins)
            return std::move(m_out);
        SkinsJunkSetup setup = *m_in.skins;
        // The session takes the form's currency conversion in place of the setup's own.
        setup.conversion = m_in.conversion;
        SkinsJunkSession session(m_dm, setup);
        // Load problems are recorded but do not stop the run; each later step checks the session's
        // readiness itself.
        const QStringList problems = session.load();
        m_out.problems << problems;
        const auto rounds = mergedRounds(m_in.roundChoice, m_in.tournamentRounds);
        const bool spanTees = setup.options.spanTees;
        if (m_in.filter.individual) {
            timer.restart();
            individualSkins(session, spanTees, rounds);
            m_out.times.individualSkins = elapsedMs(timer);
            timer.restart();
            individualJunk(session, spanTees, rounds);
            m_out.times.junk = elapsedMs(timer);
        }
        // Team sources need both the team filter and the teamSkins option, so team junk never runs
        // without team skins.
        if (m_in.filter.team && setup.options.teamSkins) {
            timer.restart();
            teamSkins(session, spanTees, rounds);
            m_out.times.teamSkins = elapsedMs(timer);
            timer.restart();
            // Team junk time is added to the same slot as individual junk.
            teamJunk(session, spanTees);
            m_out.times.junk += elapsedMs(timer);
        }
        return std::move(m_out);
    }

private:
    void add(std::vector<MergedContribution> contributions)
    {
        for (MergedContribution& c : contributions)
            m_out.contributions.push_back(std::move(c));
    }

    void games()
    {
        // The query lists only checked games, limited by the round choice, and passes on whether
        // the filter is an "only" one.
        const GameListQuery query =
            gameListQuery(m_in.key, mergedGameListFilter(m_in.roundChoice, m_in.filter, m_in.includeFrontBack));
        QString error;
        const auto codes = m_dm.rows(query.sql, query.values, &error);
        if (!codes) {
            m_out.problems << QStringLiteral("The game list could not be read: ") + error;
            return;
        }
        const CatalogueRepository catalogue(m_dm, m_in.key);
        for (const QSqlRecord& record : *codes) {
            // The first column of each listed row is the game code.
            const int code = record.value(0).toInt();
            const auto game = catalogue.gameRow(code, &error);
            if (!game) {
                m_out.problems << QStringLiteral("Game %1 could not be read: %2").arg(code).arg(error);
                continue;
            }
            auto entries = rankGame(m_dm, m_in.key, *game, m_in.main, m_in.ranking, &error);
            if (!entries) {
                m_out.problems << QStringLiteral("%1 could not be ranked: %2").arg(game->name, error);
                continue;
            }
            // pay fills the amounts on the ranked entries in place, so gameContributions must run
            // after it.
            pay(*entries, {game->purse, game->places, game->basePay, game->percent}, m_in.basePay, m_in.conversion);
            add(gameContributions(game->name, *entries));
        }
    }

    void individualSkins(SkinsJunkSession& session, bool spanTees, const std::array<bool, kRoundCount>& rounds)
    {
        // With the skins option off or the individual side not ready, this source is skipped
        // without a problem line.
        if (!session.setup().options.skins || !session.individualReady())
            return;
        if (const auto failed = session.calculateIndividual(spanTees, rounds)) {
            m_out.problems << QStringLiteral("Individual skins: ") + *failed;
            return;
        }
        for (const SkinWinning& w : session.individualResult().winnings)
            m_out.contributions.push_back({w.id, w.name, w.cents, QStringLiteral("Indiv Skins"), {}, {}});
    }

    void individualJunk(SkinsJunkSession& session, bool spanTees, const std::array<bool, kRoundCount>& rounds)
    {
        if (!session.menus().individualJunk || !session.junkReady())
            return;
        // A one-round tournament labels its junk without a round number; otherwise the detail and
        // a newly opened row carry the same per-round label. Rounds stop at the tournament's count
        // and kRoundCount and follow the chosen rounds.
        const bool oneRound = m_in.tournamentRounds < 2;
        for (int round = 1; round <= std::min(m_in.tournamentRounds, kRoundCount); ++round) {
            if (!rounds[static_cast<std::size_t>(round - 1)])
                continue;
            QString error;
            const auto grid = session.playerJunk(round, spanTees, true, &error);
            if (!grid) {
                m_out.problems << QStringLiteral("The junk of round %1 could not be read: %2").arg(round).arg(error);
                continue;
            }
            const QString byRound = QStringLiteral("Indiv Junk Rnd %1").arg(round);
            for (std::size_t i = 0; i < grid->lines.size(); ++i) {
                const auto money = grid->money(i);
                // Lines without money are skipped; a zero amount still passes and is dropped by
                // add() for unlisted players.
                if (!money)
                    continue;
                const JunkLine& line = grid->lines[i];
                m_out.contributions.push_back({line.key, line.name, *money,
                                               oneRound ? QStringLiteral("Indiv Junk") : byRound, {},
                                               oneRound ? QStringLiteral("Individual Junk") : byRound});
            }
        }
    }

    void teamSkins(SkinsJunkSession& session, bool spanTees, const std::array<bool, kRoundCount>& rounds)
    {
        for (std::size_t i = 0; i < session.setup().games.size(); ++i) {
            const CatalogueGame& game = session.setup().games[i];
            // chooseGame returns an empty text on success, and calculateTeam and teamResult then
            // act on the chosen game, so this order must hold.
            if (const QString problem = session.chooseGame(static_cast<int>(i)); !problem.isEmpty()) {
                m_out.problems << problem;
                continue;
            }
            if (const auto failed = session.calculateTeam(spanTees, rounds)) {
                m_out.problems << QStringLiteral("Team skins of %1: %2").arg(game.name, *failed);
                continue;
            }
            // A game of one player per team is labelled as format skins, any other as team skins.
            const QString source = (game.playersPerTeam == 1 ? QStringLiteral("Format Skins-")
                                                             : QStringLiteral("Team Skins-"))
                                   + game.name;
            for (const SkinWinning& w : session.teamResult().winnings)
                m_out.contributions.push_back({w.id, w.name, w.cents, source, {}, {}});
        }
    }

    void teamJunk(SkinsJunkSession& session, bool spanTees)
    {
        for (std::size_t i = 0; i < session.setup().games.size(); ++i) {
            const CatalogueGame& game = session.setup().games[i];
            // A game that cannot be chosen is skipped silently here, because teamSkins, which
            // always runs just before, has already recorded its problem.
            if (!game.teamJunk || !session.chooseGame(static_cast<int>(i)).isEmpty())
                continue;
            // Team junk ignores the round choice. For example, start round 2 with 3 rounds in a
            // 3-round tournament gives last = 3, so rounds 2 and 3 are read.
            const int last = std::min({m_in.tournamentRounds, game.startRound + game.rounds - 1, kRoundCount});
            for (int round = game.startRound; round <= last; ++round) {
                QString error;
                const auto grid = session.teamJunkGrid(round, spanTees, true, &error);
                if (!grid) {
                    m_out.problems << QStringLiteral("The team junk of %1, round %2, could not be read: %3")
                                          .arg(game.name)
                                          .arg(round)
                                          .arg(error);
                    continue;
                }
                for (std::size_t t = 0; t < grid->lines.size(); ++t) {
                    const auto money = grid->money(t);
                    // Teams without junk or without positive money get nothing.
                    if (grid->lines[t].junk.value_or(0) <= 0 || !money || *money <= 0)
                        continue;
                    shareTeamJunk(game, round, grid->lines[t].key, *money);
                }
            }
        }
    }

    // A team's junk money shared among its players; cents the conversion cuts off go to nobody.
    void shareTeamJunk(const CatalogueGame& game, int round, int team, qint64 money)
    {
        // No round is bound, so every player who was on the team in any round gets a share;
        // PLYERID <> TEAM_PLYERID leaves out the team's own row.
        const QString where = QStringLiteral(" FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND %1 = ? "
                                             "AND PLYERID <> ?")
                                  .arg(teamColumn(game.number));
        QVariantList values = m_in.key.bindValues();
        values << team << TEAM_PLYERID;
        QString error;
        const auto members = m_dm.rows(QStringLiteral("SELECT DISTINCT PLYERID, ZNAME") + where, values, &error);
        if (!members) {
            m_out.problems << QStringLiteral("The players of team %1 in %2 could not be read: %3")
                                  .arg(team)
                                  .arg(game.name, error);
            return;
        }
        // One row per player even where a player's name differs between rounds.
        std::vector<std::pair<int, QString>> players;
        for (const QSqlRecord& member : *members) {
            const int id = member.value(0).toInt();
            // The first name read for a player is the one kept.
            if (std::none_of(players.begin(), players.end(), [id](const auto& p) { return p.first == id; }))
                players.emplace_back(id, member.value(1).toString());
        }
        if (players.empty())
            return;
        const qint64 share = teamJunkShare(money, static_cast<qint64>(players.size()), m_in.conversion);
        const QString source = QStringLiteral("%1 R%2 Junk").arg(game.name).arg(round);
        for (const auto& [id, name] : players)
            m_out.contributions.push_back({id, name, share, source, {}, QStringLiteral("Team junk")});
    }

    TDM& m_dm;
    const MergedPayInputs& m_in;
    MergedGathering m_out;
};

} // namespace

MergedGathering gatherMergedPay(TDM& dm, const MergedPayInputs& inputs)
{
    // The Gatherer holds a reference to `inputs`, so it must not outlive this call.
    return Gatherer(dm, inputs).run();
}

} // namespace pinvale::results
