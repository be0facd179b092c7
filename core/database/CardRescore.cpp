#include "core/database/CardRescore.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <cstddef>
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
    QVariantList values = key.bindValues();
    values << fromRound;
    for (const int player : players)
        values << player;
    const auto found = dm.rows(sql, values, error);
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

} // namespace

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

std::optional<int> rescorePostedCards(TDM& dm, const TournamentKey& key, const std::vector<int>& players,
                                      int fromRound, QString* error)
{
    std::vector<int> distinct = players;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<PostedCard> cards;
    for (std::size_t at = 0; at < distinct.size(); at += kPlayersPerRead) {
        const std::size_t end = std::min(distinct.size(), at + kPlayersPerRead);
        if (!readPostedCards(dm, key, {distinct.begin() + std::ptrdiff_t(at), distinct.begin() + std::ptrdiff_t(end)},
                             std::max(1, fromRound), cards, error))
            return std::nullopt;
    }
    // Round by round: a round's cumulative totals build on the round before, scored first.
    std::sort(cards.begin(), cards.end(), [](const PostedCard& a, const PostedCard& b) {
        return std::tie(a.round, a.player) < std::tie(b.round, b.player);
    });
    for (const PostedCard& card : cards)
        if (!runPostproc(dm, key, card.player, card.round, card.hole9, card.niner, error))
            return std::nullopt;
    return int(cards.size());
}

} // namespace pinvale
