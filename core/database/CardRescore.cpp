#include "core/database/CardRescore.h"

#include "core/database/TDM.h"

#include <QMetaType>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <set>
#include <tuple>

namespace pinvale {
namespace {

// Firebird takes at most 1500 values in one IN list; a batch of a bigger field is read in slices.
constexpr std::size_t kPlayersPerRead = 500;

struct PostedCard
{
    int player = 0;
    int round = 0;
    std::optional<int> hole9;
    int niner = 0;
};

QString anyHoleScored()
{
    QStringList scored;
    for (int h = 1; h <= kHoleCount; ++h)
        scored << QStringLiteral("S.%1 IS NOT NULL").arg(holeColumn(h));
    return QLatin1Char('(') + scored.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString roundNine()
{
    QStringList cases;
    for (int r = 1; r <= kRoundCount; ++r)
        cases << QStringLiteral("WHEN %1 THEN E.%2").arg(r).arg(roundNineColumn(r));
    return QStringLiteral("CASE S.RNDNO %1 END").arg(cases.join(u' '));
}

// The values of a read of the listed players' rows from a round on: the tournament, the round, the players.
QVariantList playersFromRound(const TournamentKey& key, int fromRound, const std::vector<int>& players)
{
    QVariantList values = key.bindValues();
    values << fromRound;
    for (const int player : players)
        values << player;
    return values;
}

// The gross rows with hole scores of the listed players from `fromRound` on, with what POSTPROC takes besides.
bool readPostedCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players, int fromRound,
                     std::vector<PostedCard>& cards, QString* error)
{
    const QString marks = QStringList(qsizetype(players.size()), QStringLiteral("?")).join(u',');
    const QString sql =
        QStringLiteral("SELECT S.PLYERID, S.RNDNO, S.H_9, E.NINER, %1 FROM SCORES S "
                       "LEFT JOIN EVENT E ON E.PLYFLD = S.PLYFLD AND E.PLYFLDNO = S.PLYFLDNO AND E.TOURN_NO = 0 "
                       "WHERE S.PLYFLD = ? AND S.PLYFLDNO = ? AND S.NET = 0 AND S.RNDNO >= ? AND S.PLYERID IN (%2) "
                       "AND %3")
            .arg(roundNine(), marks, anyHoleScored());
    const auto found = dm.rows(sql, playersFromRound(key, fromRound, players), error);
    if (!found)
        return false;
    for (const QSqlRecord& r : *found) {
        PostedCard card;
        card.player = r.value(0).toInt();
        card.round = r.value(1).toInt();
        if (!r.value(2).isNull())
            card.hole9 = r.value(2).toInt();
        card.niner = ninerArgument(r.value(3).toInt() == 1, r.value(4).toInt());
        cards.push_back(card);
    }
    return true;
}

// `read` over the listed players, each once, in slices an IN list takes.
template <class Read> bool readInSlices(const std::vector<int>& players, Read&& read)
{
    std::vector<int> distinct = players;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (std::size_t at = 0; at < distinct.size(); at += kPlayersPerRead) {
        const std::size_t end = std::min(distinct.size(), at + kPlayersPerRead);
        if (!read(std::vector<int>(distinct.begin() + std::ptrdiff_t(at), distinct.begin() + std::ptrdiff_t(end))))
            return false;
    }
    return true;
}

std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// The team rows with a total but no hole score from `fromRound` on, of the teams the listed players play in, game
// by game (a team row belongs to the game whose team column it carries); of a team's rows of a round the first by
// kind. Such rows are rare (a round posted in totals only), so they are read first, and the listed players' teams
// only when there are any: asked per team row and game, whether a listed player plays in that team would be the
// longest part of a batch that finds none.
bool readTotalsCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players, int fromRound,
                     std::vector<TotalsOnlyTeam>& cards, QString* error)
{
    QStringList noHole;
    for (int h = 1; h <= kHoleCount; ++h)
        noHole << QStringLiteral("%1 IS NULL").arg(holeColumn(h));
    const auto totalsRows =
        dm.rows(QStringLiteral("SELECT RNDNO, H_OUT, H_IN, H_TOT, ADJ_SCORE, %1 FROM SCORES WHERE PLYFLD = ? "
                               "AND PLYFLDNO = ? AND PLYERID = %2 AND RNDNO >= ? AND H_TOT IS NOT NULL AND %3 "
                               "ORDER BY RNDNO, NET")
                    .arg(teamColumnList())
                    .arg(TEAM_PLYERID)
                    .arg(noHole.join(QStringLiteral(" AND "))),
                key.bindValues() << fromRound, error);
    if (!totalsRows)
        return false;
    if (totalsRows->empty())
        return true;
    const QString marks = QStringList(qsizetype(players.size()), QStringLiteral("?")).join(u',');
    const auto playerRows = dm.rows(QStringLiteral("SELECT RNDNO, %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                   "AND NET = 0 AND RNDNO >= ? AND PLYERID IN (%2)")
                                        .arg(teamColumnList(), marks),
                                    playersFromRound(key, fromRound, players), error);
    if (!playerRows)
        return false;
    std::set<std::tuple<int, int, int>> played; // (round, game, team) of a listed player
    for (const QSqlRecord& r : *playerRows)
        for (int game = 0; game < kGameCount; ++game)
            if (const QVariant team = r.value(1 + game); !team.isNull())
                played.emplace(r.value(0).toInt(), game, team.toInt());
    for (int game = 0; game < kGameCount; ++game) {
        for (const QSqlRecord& r : *totalsRows) {
            const QVariant team = r.value(5 + game);
            const int round = r.value(0).toInt();
            if (team.isNull() || !played.contains({round, game, team.toInt()}))
                continue;
            // A team's rows of every kind carry the same totals: one post stores them on all.
            if (std::ranges::any_of(cards, [&](const TotalsOnlyTeam& c) {
                    return c.round == round && c.game == game && c.team == team.toInt();
                }))
                continue;
            cards.push_back({round, game, team.toInt(),
                             {optionalInt(r.value(1)), optionalInt(r.value(2)), optionalInt(r.value(3)),
                              optionalInt(r.value(4))}});
        }
    }
    return true;
}

} // namespace

bool repostTeamTotals(TDM& dm, const TournamentKey& key, int round, int game, int team, const TeamTotals& totals,
                      QString* error)
{
    const QString sql = QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1)");
    const auto value = [](std::optional<int> v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); };
    const auto store = [&](std::optional<int> total) {
        return dm.exec(sql,
                       {key.plyfld, key.plyfldno, TEAM_PLYERID, round, team, game, value(totals.out),
                        value(totals.in), value(total), value(totals.adjusted)},
                       error);
    };
    if (!store(totals.total ? std::optional<int>(*totals.total + 1) : std::nullopt))
        return false;
    return !totals.total || store(totals.total);
}

int ninerArgument(bool nineHoleRounds, int frontOrBack)
{
    return (nineHoleRounds ? 10 : 0) + (frontOrBack == 1 ? 1 : 0);
}

bool runPostproc(TDM& dm, const TournamentKey& key, int playerId, int round, std::optional<int> hole9, int niner,
                 QString* error)
{
    return dm.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, ?)"),
                   {key.plyfld, key.plyfldno, playerId, round,
                    hole9 ? QVariant(*hole9) : QVariant(QMetaType(QMetaType::Int)), niner},
                   error);
}

std::optional<std::vector<TotalsOnlyTeam>> totalsOnlyTeams(TDM& dm, const TournamentKey& key,
                                                           const std::vector<int>& players, int fromRound,
                                                           QString* error)
{
    std::vector<TotalsOnlyTeam> teams;
    if (!readInSlices(players, [&](const std::vector<int>& slice) {
            return readTotalsCards(dm, key, slice, std::max(1, fromRound), teams, error);
        }))
        return std::nullopt;
    std::sort(teams.begin(), teams.end(), [](const TotalsOnlyTeam& a, const TotalsOnlyTeam& b) {
        return std::tie(a.round, a.game, a.team) < std::tie(b.round, b.game, b.team);
    });
    return teams;
}

std::optional<int> rescorePostedCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players,
                                      int fromRound, QString* error)
{
    std::vector<PostedCard> cards;
    if (!readInSlices(players, [&](const std::vector<int>& slice) {
            return readPostedCards(dm, key, slice, std::max(1, fromRound), cards, error);
        }))
        return std::nullopt;
    // Round by round: a round's cumulative totals build on the round before, scored first.
    std::sort(cards.begin(), cards.end(), [](const PostedCard& a, const PostedCard& b) {
        return std::tie(a.round, a.player) < std::tie(b.round, b.player);
    });
    const auto totalsCards = totalsOnlyTeams(dm, key, players, fromRound, error);
    if (!totalsCards)
        return std::nullopt;
    auto card = cards.begin();
    auto totals = totalsCards->begin();
    while (card != cards.end() || totals != totalsCards->end()) {
        // A round's hole cards, then its totals cards, before the next round.
        if (card != cards.end() && (totals == totalsCards->end() || card->round <= totals->round)) {
            if (!runPostproc(dm, key, card->player, card->round, card->hole9, card->niner, error))
                return std::nullopt;
            ++card;
        } else {
            if (!repostTeamTotals(dm, key, totals->round, totals->game, totals->team, totals->totals, error))
                return std::nullopt;
            ++totals;
        }
    }
    return int(cards.size() + totalsCards->size());
}

} // namespace pinvale
