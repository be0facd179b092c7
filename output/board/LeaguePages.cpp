/*
 * Turns stored league results into board pages. leagueMedalPage scores medal-night entries by
 * place. leagueMatch flattens a scored pairing into a LeagueMatch, which leagueNightPage lays out
 * as bands of equal height. readSeason sums each team's stored rounds for seasonPage to sort and
 * rank. Every page here uses two column shares and carries points in tenths, which TenthsToStr
 * formats.
 */
#include "output/board/LeaguePages.h"

#include "core/util/Money.h"
#include "core/util/NameFormat.h"
#include "output/board/BoardTexts.h"
#include "scoring/results/LeagueRepository.h"

#include <algorithm>

namespace pinvale::board {

namespace {

QString placeText(int place)
{
    // The rank text is the place with a leading space and a dot, e.g. " 3." for third, given to
    // PadRankText with the place.
    return PadRankText(place, QStringLiteral(" %1.").arg(place));
}

QString pointsText(qint64 tenths)
{
    // Only the value passed to PadTenthsText is capped at 1,000,000 tenths, which keeps the cast
    // to int in range; the text shows the full total.
    return PadTenthsText(static_cast<int>(std::min<qint64>(tenths, 1'000'000)),
                         QStringLiteral(" ") + TenthsToStr(tenths));
}

} // namespace

QString leagueTeamName(const QStringList& players)
{
    // A lone player's name is kept whole and trimmed; with more players, each trimmed name is cut
    // to its leading part by LeadingNamePart and the parts are joined with slashes.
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
    // Integer division: 12 entries with idx 3 give 4 scoring places, so place 1 earns 40 tenths,
    // place 4 earns 10 and place 5 earns 0; an idx of 0 or less gives no scoring places.
    const int scoring = idx > 0 ? static_cast<int>(entries.size()) / idx : 0;
    for (const results::TTObj& entry : entries) {
        // A removed, DNF or cut entry gets 0 even in a scoring place, and that place's points do
        // not pass to the next entry.
        const bool counts = !entry.rmvd && entry.total != results::DNF_MARK && entry.total != results::CUT_MARK;
        const qint64 points =
            counts && entry.place >= 1 && entry.place <= scoring ? qint64(scoring - entry.place + 1) * 10 : 0;
        QStringList players;
        for (const QString& name : entry.pn)
            players << name;
        // A single name is used as it stands, without the trimming leagueTeamName applies.
        const QString name = players.size() == 1 ? players.front() : leagueTeamName(players);
        BoardRow row = textRow(placeText(entry.place), QStringLiteral(" ") + name, pointsText(points), RowKind::Entry);
        row.entryId = entry.team_no;
        page.rows.push_back(row);
    }
    return page;
}

results::LeagueOptions leagueOptions(const LeagueRound& league)
{
    results::LeagueOptions options;
    options.points = league.points;
    options.extras = league.extras;
    options.medal = league.medal;
    options.abcPoints = league.aPoints;
    options.abcExtras = league.aExtras;
    // Only a stored 1 turns the A-player net and off-low settings on; any other value leaves them
    // off.
    options.abcNet = league.aNet == 1;
    options.abcOffLow = league.aOff == 1;
    options.playersPerTeam = league.ppt;
    return options;
}

LeagueMatch leagueMatch(const results::ScoredPairing& pairing, const results::LeagueOptions& options)
{
    const results::TLeagObj& obj = pairing.node.obj;
    const int ppt = options.playersPerTeam;
    LeagueMatch match;
    match.firstName = results::SideLabel(pairing.one, ppt, false);
    match.secondName = results::SideLabel(pairing.two, ppt, false);
    match.firstPoints = obj.t0_score;
    match.secondPoints = obj.t2_score;
    match.firstTeamPoints = obj.x0_score;
    match.secondTeamPoints = obj.x2_score;
    // The captain comes from each side's first player slot, whether or not that player is marked
    // present.
    match.firstCaptain = results::ShortLabel(pairing.one.players[0], false);
    match.secondCaptain = results::ShortLabel(pairing.two.players[0], false);
    match.bye = obj.bye;
    if (match.bye)
        match.secondName.clear();
    // One-player teams get no position lines.
    if (ppt <= 1)
        return match;
    const std::array<int, results::kLeaguePositions> first{obj.a0_score, obj.b0_score, obj.c0_score, obj.d0_score};
    const std::array<int, results::kLeaguePositions> second{obj.a2_score, obj.b2_score, obj.c2_score, obj.d2_score};
    // At most min(ppt, kLeaguePositions) positions are compared, and one with neither player
    // present adds nothing, so positions can be shorter than ppt.
    for (std::size_t p = 0; p < static_cast<std::size_t>(std::min(ppt, results::kLeaguePositions)); ++p) {
        const results::LeaguePlayer& a = pairing.one.players[p];
        const results::LeaguePlayer& b = pairing.two.players[p];
        if (!a.present && !b.present)
            continue;
        match.positions.push_back({results::ShortLabel(a, false), results::ShortLabel(b, false), first[p], second[p]});
    }
    return match;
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
        if (match.bye) {
            // As many rows as a match, so that the bands of the matches stay in step.
            page.rows.push_back(textRow(QStringLiteral("   "), QStringLiteral(" ") + match.firstName,
                                        pointsText(match.firstPoints), RowKind::Entry));
            page.rows.push_back(textRow({}, QStringLiteral(" bye"), {}));
            // The blanks stand for the team line and the position lines a match shows: with both
            // point kinds on and 3 positions there are 4 blanks, so the bye takes 7 rows, as a
            // match does.
            const std::size_t blank =
                (teamPoints && playerPoints ? 1 : 0) + (playerPoints ? match.positions.size() : 0);
            for (std::size_t k = 0; k < blank; ++k)
                page.rows.push_back(textRow({}, {}));
            page.rows.push_back(textRow({}, {}, {}, RowKind::Spacer));
            // leaguerows comes from the first match or bye alone and counts its spacer, e.g. 7
            // rows in the case above.
            if (page.leaguerows == 0)
                page.leaguerows = static_cast<int>(page.rows.size() - start);
            continue;
        }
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
            // The team line and the position lines put the winner's side first, in the same order
            // as the two name rows above.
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
    // The sort is stable, so teams on equal totals keep the order readSeason read them in.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const SeasonTeam& a, const SeasonTeam& b) { return a.tenths > b.tenths; });
    int place = 0;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        // Equal totals share a place and the next distinct total takes its row number, e.g. totals
        // 41, 41, 40 give places 1, 1, 3.
        if (i == 0 || teams[i].tenths != teams[i - 1].tenths)
            place = static_cast<int>(i) + 1;
        BoardRow row =
            textRow(placeText(place), QStringLiteral(" ") + teams[i].name, pointsText(teams[i].tenths), RowKind::Entry);
        row.entryId = teams[i].team;
        page.rows.push_back(row);
    }
    return page;
}

std::optional<std::vector<SeasonTeam>> readSeason(TDM& dm, int league, int endRound, int playersPerTeam, QString* error)
{
    const auto rows = results::readSeasonTeams(dm, league, error);
    // A failed read yields no season at all, not a partial list; readSeasonTeams is left to fill
    // error.
    if (!rows)
        return std::nullopt;
    std::vector<SeasonTeam> teams;
    for (const results::SeasonTeam& row : *rows) {
        SeasonTeam team{row.team, results::seasonTeamName(row, playersPerTeam), 0};
        // Rounds past kSeasonRounds are ignored and an unset round counts 0: endRound 3 sums
        // rounds[0] to rounds[2], and an endRound of 0 or less leaves every total at 0.
        for (int r = 1; r <= std::min(endRound, results::kSeasonRounds); ++r)
            team.tenths += row.rounds[static_cast<std::size_t>(r - 1)].value_or(0);
        teams.push_back(std::move(team));
    }
    return teams;
}

} // namespace pinvale::board
