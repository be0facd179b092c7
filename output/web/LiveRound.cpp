#include "output/web/LiveRound.h"

#include "core/database/TDM.h"
#include "scoring/entry/RoundData.h"
#include "scoring/phones/TeeSheetGroups.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/ScoreRowSource.h"
#include "teesheet/TeeSheetSession.h"

#include <QSqlRecord>
#include <QStringList>

#include <set>

namespace pinvale::web {

namespace {

// A gross hole: 0 counts as no score, as everywhere the program reads gross holes.
std::optional<int> grossValue(const QVariant& value)
{
    if (value.isNull() || value.toInt() <= 0)
        return std::nullopt;
    return value.toInt();
}

// A net hole: 0 and less are scores (a 2 with three strokes received is a net −1).
std::optional<int> netValue(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// The starts of the round's teams (T0_TM) as the round's tee sheet times them; none when the tournament has no
// main event row to shape the sheet from.
std::map<int, QString> teamStarts(TDM& dm, const TournamentKey& key, int round,
                                  const std::optional<board::MainEventFacts>& main, QString* error)
{
    std::map<int, QString> starts;
    const std::vector<scoring::GameInfo> games = scoring::readGames(dm, key, error);
    if (games.empty())
        return starts;
    teesheet::TeeSheetShape shape;
    shape.key = key;
    shape.rounds = games.front().rounds;
    shape.playersPerTeam = games.front().playersPerTeam;
    shape.flights = games.front().flights;
    if (main) {
        shape.nineHoleRounds = main->nineHole;
        shape.backNine = main->backNine;
        for (std::size_t r = 0; r < shape.courses.size(); ++r)
            shape.courses[r] = main->courses[0][r];
    }
    teesheet::TeeSheetSession sheet(dm, shape);
    // A round whose tee sheet was never made has no starts: the sheet's defaults are times nobody set.
    if (!sheet.openRound(round, error) || sheet.newRound())
        return starts;
    const bool shotgun = sheet.setup().shotgun;
    for (const teesheet::PairingTeam& team : sheet.tree().teams())
        starts[team.record.team_no] = scoring::teamStartText(team.record, shotgun);
    return starts;
}

// A hole column of the score-row select ("B.H_12") and its hole.
int holeOfKey(const QString& key)
{
    const qsizetype at = key.lastIndexOf(QStringLiteral("H_"));
    return at < 0 ? 0 : key.mid(at + 2).toInt();
}

} // namespace

int PlayerCard::holesPlayed() const
{
    return static_cast<int>(std::count_if(strokes.begin(), strokes.end(), [](const auto& s) { return s.has_value(); }));
}

std::optional<LiveRound> readLiveRound(TDM& dm, const TournamentKey& key, const std::optional<board::MainEventFacts>& main,
                                       QString* error)
{
    LiveRound live;
    live.holesPerRound = main && main->nineHole ? 9 : 18;
    QStringList holes;
    for (int h = 1; h <= kHoleCount; ++h)
        holes << holeColumn(h);
    const auto latest = dm.rows(QStringLiteral("SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND NET = 0 AND COALESCE(%1) IS NOT NULL")
                                    .arg(holes.join(u',')),
                                key.bindValues(), error);
    if (!latest)
        return std::nullopt;
    if (!latest->isEmpty() && isRound(latest->front().value(0).toInt()))
        live.round = latest->front().value(0).toInt();

    const auto courses = scoring::readRoundCourses(dm, key, live.round, error);
    if (!courses)
        return std::nullopt;
    QVariantList values = key.bindValues();
    values << live.round;
    const bool read = dm.forEachRow(
        QStringLiteral("SELECT PLYERID, NET, ZNAME, COURSE_GRP, T0_TM, %1 FROM SCORES WHERE PLYFLD = ? "
                       "AND PLYFLDNO = ? AND RNDNO = ? AND NET IN (0, 1) AND PLYERID > 0")
            .arg(holes.join(u',')),
        values,
        [&](const QSqlRecord& r) {
            PlayerCard& card = live.cards[r.value(0).toInt()];
            card.playerId = r.value(0).toInt();
            const bool net = r.value(1).toInt() == 1;
            for (int h = 0; h < kHoleCount; ++h) {
                const std::size_t at = static_cast<std::size_t>(h);
                const std::optional<int> value = net ? netValue(r.value(5 + h)) : grossValue(r.value(5 + h));
                if (!net) {
                    card.strokes[at] = value;
                } else if (value) {
                    // Filled in after the gross row: the net row may come first.
                    card.received[at] = value;
                }
            }
            if (net)
                return true;
            card.name = r.value(2).toString().trimmed();
            card.team = r.value(4).toInt();
            if (const auto& course = courses->courseOf(r.value(3).toInt()))
                card.par = course->par;
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    // A blank a round robin adds to fill its groups is no player: no card.
    std::erase_if(live.cards, [](const auto& entry) { return entry.second.name.isEmpty(); });
    // The net row held net strokes: what a hole received is the gross less the net.
    for (auto& [id, card] : live.cards)
        for (std::size_t h = 0; h < card.received.size(); ++h)
            card.received[h] = card.strokes[h] && card.received[h]
                                   ? std::optional<int>(*card.strokes[h] - *card.received[h])
                                   : std::nullopt;

    QString why;
    const std::map<int, QString> starts = teamStarts(dm, key, live.round, main, &why);
    for (auto& [id, card] : live.cards)
        if (const auto found = starts.find(card.team); found != starts.end())
            card.start = found->second;
    return live;
}

std::optional<std::map<int, EntryFigures>> gameFigures(TDM& dm, const TournamentKey& key, const results::GameRow& game,
                                                       const results::MainEventSettings& main, bool parRelative,
                                                       const LiveRound& live, QString* error)
{
    const results::GameCode code = results::decodeGameCode(game.code);
    results::ScoreRowRequest request;
    request.key = key;
    request.code = game.code;
    request.round = game.thernd;
    request.frontNineRound =
        main.nineHole && isRound(game.thernd) && !main.backNine[static_cast<std::size_t>(game.thernd - 1)];
    request.bothKinds = true;
    const auto input = results::ScoreRowSource(dm).read(request, error);
    if (!input)
        return std::nullopt;
    const auto query = results::scoreRowQuery(request);

    // The rounds before the one ranked that a game over rounds adds up.
    const bool overRounds = code.isTeamGame() ? !code.singleRound : code.throughRound;
    const int firstRound = code.isTeamGame() ? std::max(1, game.stRnd) : 1;
    // Strokes first, against par second.
    const auto before = [&](bool againstPar, int entry) -> std::optional<int> {
        if (!overRounds)
            return 0;
        for (const auto& [id, totals] : againstPar ? input->otherRoundTotals : input->roundTotals) {
            if (id != entry)
                continue;
            int sum = 0;
            for (int r = firstRound; r < game.thernd; ++r) {
                const auto& total = totals[static_cast<std::size_t>(r - 1)];
                if (!total)
                    return std::nullopt;
                sum += *total;
            }
            return sum;
        }
        return game.thernd <= firstRound ? std::optional<int>(0) : std::nullopt;
    };

    std::map<int, EntryFigures> figures;
    const std::set<int> removed(input->removed.begin(), input->removed.end());
    for (const results::RankingRow& row : input->rows) {
        if (figures.count(row.team))
            continue;
        EntryFigures& entry = figures[row.team];
        if (row.total && *row.total != results::CUT_MARK) {
            entry.strokes = row.total;
            entry.toPar = row.otherTotal;
            continue;
        }
        if (row.total || game.thernd != live.round || !query)
            continue;
        // On the course: the holes of the row the game ranks, against the player's pars.
        const auto card = live.cards.find(row.playerId);
        if (card == live.cards.end())
            continue;
        entry.notStarted = card->second.holesPlayed() == 0;
        int sum = 0, over = 0, played = 0;
        for (std::size_t k = 0; k < row.cardOff.size() && k < static_cast<std::size_t>(query->cardOff.size()); ++k) {
            const QString& column = query->cardOff[static_cast<qsizetype>(k)];
            const int hole = query->holeKeys.contains(column) ? holeOfKey(column) : 0;
            if (hole < 1 || hole > kHoleCount || !row.cardOff[k])
                continue;
            sum += *row.cardOff[k];
            over += *row.cardOff[k] - card->second.par[static_cast<std::size_t>(hole - 1)];
            ++played;
        }
        const auto strokesBefore = before(false, row.team);
        const auto parBefore = before(true, row.team);
        if (played == 0 || !strokesBefore || !parBefore)
            continue;
        entry.onCourse = true;
        entry.strokes = sum + *strokesBefore;
        entry.toPar = over + *parBefore;
    }

    // The place after the round before: the same entries ranked on their totals through it, equal totals sharing.
    if (overRounds && game.thernd > firstRound) {
        std::map<int, int> previous;
        for (const auto& [team, entry] : figures)
            if (!removed.count(team))
                if (const auto total = before(parRelative, team))
                    previous[team] = *total;
        for (const auto& [team, total] : previous) {
            int place = 1;
            for (const auto& [other, otherTotal] : previous)
                if (otherTotal < total)
                    ++place;
            figures[team].previousPlace = place;
        }
    }
    return figures;
}

} // namespace pinvale::web
