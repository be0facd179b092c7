#include "output/board/LeaguePages.h"

#include "core/database/Domain.h"
#include "core/database/TDM.h"
#include "core/util/Money.h"
#include "core/util/NameFormat.h"
#include "output/board/BoardTexts.h"

#include <QSqlRecord>

#include <algorithm>
#include <map>

namespace pinvale::board {

namespace {

QString placeText(int place)
{
    return PadRankText(place, QStringLiteral(" %1.").arg(place));
}

QString pointsText(qint64 tenths)
{
    return PadTenthsText(static_cast<int>(std::min<qint64>(tenths, 1'000'000)),
                         QStringLiteral(" ") + TenthsToStr(tenths));
}

} // namespace

QString leagueTeamName(const QStringList& players)
{
    if (players.size() == 1)
        return players.front().trimmed();
    QStringList last;
    for (const QString& player : players)
        last << LeadingNamePart(player.trimmed());
    return last.join(QLatin1Char('/'));
}

BoardPage leagueMedalPage(const std::vector<results::TTObj>& entries, int idx)
{
    BoardPage page;
    page.kind = PageKind::LeagueNight;
    page.columnShares = 2;
    const int scoring = idx > 0 ? static_cast<int>(entries.size()) / idx : 0;
    for (const results::TTObj& entry : entries) {
        const bool counts = !entry.rmvd && entry.total != results::DNF_MARK && entry.total != results::CUT_MARK;
        const qint64 points =
            counts && entry.place >= 1 && entry.place <= scoring ? qint64(scoring - entry.place + 1) * 10 : 0;
        QStringList players;
        for (const QString& name : entry.pn)
            players << name;
        const QString name = players.size() == 1 ? players.front() : leagueTeamName(players);
        BoardRow row = textRow(placeText(entry.place), QStringLiteral(" ") + name, pointsText(points), RowKind::Entry);
        row.entryId = entry.team_no;
        page.rows.push_back(row);
    }
    return page;
}

BoardPage leagueNightPage(const std::vector<LeagueMatch>& matches, bool teamPoints, bool playerPoints)
{
    BoardPage page;
    page.kind = PageKind::LeagueNight;
    page.columnShares = 2;
    const auto versus = [](const QString& a, int pa, const QString& b, int pb) {
        return QStringLiteral("%1(%2) vs %3(%4)").arg(a, TenthsToStr(pa), b, TenthsToStr(pb));
    };
    for (const LeagueMatch& match : matches) {
        const std::size_t start = page.rows.size();
        const bool firstWins = match.firstPoints >= match.secondPoints;
        const bool tie = match.firstPoints == match.secondPoints;
        const auto side = [&](bool first) {
            return first ? std::pair{match.firstName, match.firstPoints}
                         : std::pair{match.secondName, match.secondPoints};
        };
        const auto [winner, winnerPoints] = side(firstWins);
        const auto [loser, loserPoints] = side(!firstWins);
        page.rows.push_back(textRow(QStringLiteral("   "), QStringLiteral(" ") + winner, pointsText(winnerPoints),
                                    RowKind::Entry));
        page.rows.push_back(textRow(tie ? QStringLiteral("tie..") : QStringLiteral("def.."),
                                    QStringLiteral(" ") + loser, pointsText(loserPoints)));
        if (teamPoints && playerPoints) {
            const QString line =
                firstWins ? versus(QStringLiteral("Tm ") + match.firstCaptain, match.firstTeamPoints,
                                   QStringLiteral("Tm ") + match.secondCaptain, match.secondTeamPoints)
                          : versus(QStringLiteral("Tm ") + match.secondCaptain, match.secondTeamPoints,
                                   QStringLiteral("Tm ") + match.firstCaptain, match.firstTeamPoints);
            page.rows.push_back(textRow({}, QStringLiteral("    ") + line));
        }
        if (playerPoints)
            for (const LeagueMatch::Position& p : match.positions)
                page.rows.push_back(textRow({}, QStringLiteral("    ")
                                                    + (firstWins ? versus(p.firstName, p.firstPoints, p.secondName,
                                                                          p.secondPoints)
                                                                 : versus(p.secondName, p.secondPoints, p.firstName,
                                                                          p.firstPoints))));
        page.rows.push_back(textRow({}, {}, {}, RowKind::Spacer));
        if (page.leaguerows == 0)
            page.leaguerows = static_cast<int>(page.rows.size() - start);
    }
    return page;
}

BoardPage seasonPage(const QString& leagueName, int endRound, std::vector<SeasonTeam> teams)
{
    BoardPage page;
    page.kind = PageKind::Season;
    page.columnShares = 2;
    page.title = leagueName + QStringLiteral("- thru Round %1").arg(endRound);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const SeasonTeam& a, const SeasonTeam& b) { return a.tenths > b.tenths; });
    int place = 0;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (i == 0 || teams[i].tenths != teams[i - 1].tenths)
            place = static_cast<int>(i) + 1;
        BoardRow row = textRow(placeText(place), QStringLiteral(" ") + leagueTeamName(teams[i].players),
                               pointsText(teams[i].tenths), RowKind::Entry);
        row.entryId = teams[i].team;
        page.rows.push_back(row);
    }
    return page;
}

std::optional<std::vector<SeasonTeam>> readSeason(TDM& dm, int league, int endRound, QString* error)
{
    QStringList rounds;
    for (int r = 1; r <= std::min(endRound, kLeagueRoundCount); ++r)
        rounds << QStringLiteral("COALESCE(%1, 0)").arg(leagueResultColumn(r));
    const QString total = rounds.isEmpty() ? QStringLiteral("0") : rounds.join(QLatin1Char('+'));
    std::vector<SeasonTeam> teams;
    std::map<int, std::size_t> byTeam;
    if (!dm.forEachRow(QStringLiteral("SELECT T0_TM, %1 AS TOTSCORE FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = ? "
                                      "AND T0_TM IS NOT NULL ORDER BY T0_TM")
                           .arg(total),
                       {league, TEAM_PLYERID},
                       [&](const QSqlRecord& row) {
                           SeasonTeam team;
                           team.team = row.value(0).toInt();
                           team.tenths = row.value(1).toLongLong();
                           byTeam[team.team] = teams.size();
                           teams.push_back(team);
                           return true;
                       },
                       error))
        return std::nullopt;
    // Positions 1, 10, 11 and 12 in that order.
    if (!dm.forEachRow(QStringLiteral("SELECT T0_TM, ZNAME FROM LGSCORE WHERE LEAGUE = ? AND NET = 0 AND PLYERID <> ? "
                                      "AND T0_CP IN (1, 10, 11, 12) ORDER BY T0_TM, T0_CP"),
                       {league, TEAM_PLYERID},
                       [&](const QSqlRecord& row) {
                           const auto found = byTeam.find(row.value(0).toInt());
                           if (found != byTeam.end())
                               teams[found->second].players << row.value(1).toString().trimmed();
                           return true;
                       },
                       error))
        return std::nullopt;
    return teams;
}

} // namespace pinvale::board
