/*
 * Reads what the board needs from the database through TDM, binding every value and not splicing
 * it into the SQL. The methods that return an optional give nullopt when a query fails, with the
 * message in `error`. Rows are turned into plain structs: the tournament list, the progress of
 * rounds and holes, the main event's settings, a league round's settings, and the game lists
 * behind the pages. The methods share no state, so they can be called in any order.
 */
#include "output/board/BoardRepository.h"

#include "core/database/TDM.h"
#include "setup/tournament/EventRepository.h"

#include <QLocale>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace pinvale::board {

namespace {

// A NULL or non-numeric value reads as 0, through QVariant::toInt.
int number(const QSqlRecord& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toInt();
}

} // namespace

std::optional<std::vector<TournamentItem>> BoardRepository::tournaments(QString* error) const
{
    // Only rows with TOURN_NO 0 are read, newest date first, and within a date the highest number
    // first.
    const auto rows = m_dm.rows(QStringLiteral("SELECT EV_NAME, PLYFLD, PLYFLDNO, LEAGUE, LEAGRND, PLYERS_PER_TM "
                                               "FROM EVENT WHERE TOURN_NO = 0 ORDER BY PLYFLD DESC, PLYFLDNO DESC"),
                                {}, error);
    if (!rows)
        return std::nullopt;
    std::vector<TournamentItem> items;
    // The template tournament's key is skipped, so it never shows in the list.
    const TournamentKey hidden = templateTournament();
    for (const QSqlRecord& row : *rows) {
        TournamentItem item;
        item.key = {row.value(QStringLiteral("PLYFLD")).toDate(), number(row, "PLYFLDNO")};
        if (item.key == hidden)
            continue;
        item.name = row.value(QStringLiteral("EV_NAME")).toString().trimmed();
        // The label uses the current locale's short date format, then " - " and the trimmed name.
        item.label = QLocale().toString(item.key.plyfld, QLocale::ShortFormat) + QStringLiteral(" - ") + item.name;
        const QVariant league = row.value(QStringLiteral("LEAGUE"));
        // A NULL LEAGUE means no league, which keeps it apart from a league with id 0.
        item.league = league.isNull() ? NO_LEAGUE : league.toInt();
        item.leagueRound = number(row, "LEAGRND");
        // Players per team is at least 1, even when the column is 0 or NULL.
        item.ppt = std::max(1, number(row, "PLYERS_PER_TM"));
        items.push_back(item);
    }
    return items;
}

std::optional<int> BoardRepository::lastScoredRound(const TournamentKey& key, QString* error) const
{
    QVariantList values = key.bindValues();
    // The bound values are the key's two values, then the team player id, in placeholder order.
    // Only team rows with a total count.
    values << TEAM_PLYERID;
    const auto rows = m_dm.rows(QStringLiteral("SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND H_TOT IS NOT NULL AND PLYERID = ?"),
                                values, error);
    if (!rows)
        return std::nullopt;
    // MAX over no matching rows still gives one row holding NULL, which toInt turns into 0. The
    // isEmpty check covers a result with no row at all.
    return rows->isEmpty() ? 0 : rows->front().value(0).toInt();
}

std::optional<HolesInPlay> BoardRepository::holesInPlay(const TournamentKey& key, QString* error) const
{
    QStringList played, any;
    // For each hole, `played` adds 1 when the hole has a score, so the third column counts the
    // holes entered. `any` feeds COALESCE, which is non-NULL when some hole is scored.
    for (int h = 1; h <= kHoleCount; ++h) {
        played << QStringLiteral("IIF(%1 IS NULL, 0, 1)").arg(holeColumn(h));
        any << holeColumn(h);
    }
    // The subquery picks the highest round with any hole scored, and the outer query keeps only
    // that round's NET = 0 rows.
    const QString sql = QStringLiteral("SELECT PLYERID, RNDNO, %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND NET = 0 AND RNDNO = (SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? "
                                       "AND PLYFLDNO = ? AND COALESCE(%2) IS NOT NULL)")
                            .arg(played.join(QStringLiteral(" + ")), any.join(u','));
    QVariantList values = key.bindValues();
    // The key is bound twice, once for the outer WHERE and once for the inner one, in placeholder
    // order.
    values << key.bindValues();
    const auto rows = m_dm.rows(sql, values, error);
    if (!rows)
        return std::nullopt;
    HolesInPlay inPlay;
    for (const QSqlRecord& row : *rows) {
        // Every row carries the same round, so the value read last stands. With no rows the round
        // stays 0 and no holes are listed.
        inPlay.round = row.value(1).toInt();
        // Counts are keyed by player id, so a second row for the same id replaces the first.
        inPlay.holes[row.value(0).toInt()] = row.value(2).toInt();
    }
    return inPlay;
}

std::optional<MainEventFacts> BoardRepository::mainEvent(const TournamentKey& key, QString* error) const
{
    // A failed or empty load gives nullopt, with whatever EventRepository put in `error`.
    const std::optional<EventRecord> row = EventRepository(m_dm).load(key, kMainEvent, error);
    if (!row)
        return std::nullopt;
    // A flag is on only when its value is exactly 1; a missing value counts as 0.
    const auto is1 = [](const EventRecord::Value& value) { return value.value_or(0) == 1; };
    MainEventFacts facts;
    facts.name = row->evName.value_or(QString()).trimmed();
    facts.frontBack = is1(row->fbNines);
    facts.truncate = is1(row->trunkDoll);
    facts.round = is1(row->roundDoll);
    facts.parRelative = is1(row->rpResults);
    facts.sponsor = is1(row->sponsor);
    facts.leagueRound = row->leagRnd.value_or(0);
    facts.netSkins = row->netSkins.value_or(0);
    facts.grossSkins = row->skins.value_or(0);
    facts.junk = row->junk.value_or(0);
    // Flights are capped at 16. Course groups are held to 1–4, so 0 gives 1 and 7 gives 4, and
    // they are forced to 1 when skins span tees.
    facts.flights = std::min(row->flights.value_or(0), 16);
    facts.courseGroups = std::clamp(row->multCourse.value_or(1), 1, 4);
    if (is1(row->skinSpanTee))
        facts.courseGroups = 1;
    facts.nineHole = is1(row->niner);
    // All four groups of six course values are copied, and a missing value becomes 0.
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t r = 0; r < 6; ++r)
            facts.courses[g][r] = row->course[g][r].value_or(0);
    for (std::size_t r = 0; r < facts.backNine.size(); ++r)
        facts.backNine[r] = is1(row->forB[r]);
    return facts;
}

std::optional<LeagueRound> BoardRepository::leagueRound(int league, int round, QString* error) const
{
    const auto rows = m_dm.rows(QStringLiteral("SELECT NAME, MFORMAT, POINTS, EXTRAS, MEDAL, LASTRND, NINEHOLE, "
                                               "ABCPOINTS, ABCEXTRAS, ABCNET, ABCOFFLOW, PPT FROM LEAGUE WHERE ID = ?"),
                                {league}, error);
    // A league with no row gives nullopt even though the query itself worked.
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const QSqlRecord& row = rows->front();
    // Only leagues with MFORMAT 0 are read; any other format gives nullopt.
    if (number(row, "MFORMAT") != 0)
        return std::nullopt;
    LeagueRound settings;
    settings.id = league;
    settings.round = round;
    settings.name = row.value(QStringLiteral("NAME")).toString().trimmed();
    settings.points = number(row, "POINTS");
    settings.extras = number(row, "EXTRAS");
    // A NULL MEDAL becomes −1, which keeps it apart from a stored 0.
    settings.medal = row.value(QStringLiteral("MEDAL")).isNull() ? -1 : number(row, "MEDAL");
    settings.lastRnd = number(row, "LASTRND");
    settings.nineHole = number(row, "NINEHOLE");
    settings.aPoints = number(row, "ABCPOINTS");
    settings.aExtras = number(row, "ABCEXTRAS");
    settings.aNet = number(row, "ABCNET");
    settings.aOff = number(row, "ABCOFFLOW");
    settings.ppt = std::max(1, number(row, "PPT"));
    const auto overrides = m_dm.rows(QStringLiteral("SELECT POINTS, EXTRAS, MEDAL, ABCPOINTS, ABCEXTRAS, ABCNET, "
                                                    "ABCOFFLOW FROM LEAGPARAMS WHERE ID = ? AND ROUND = ?"),
                                     {league, round}, error);
    // A failed override query drops the whole result, even though the LEAGUE row was read.
    if (!overrides)
        return std::nullopt;
    // A LEAGPARAMS row for the round replaces every scoring value, and its NULLs become 0 (or −1
    // for MEDAL). The name, last round, nine-hole setting and players per team always come from
    // LEAGUE.
    if (!overrides->isEmpty()) {
        const QSqlRecord& o = overrides->front();
        settings.points = number(o, "POINTS");
        settings.extras = number(o, "EXTRAS");
        settings.medal = o.value(QStringLiteral("MEDAL")).isNull() ? -1 : number(o, "MEDAL");
        settings.aPoints = number(o, "ABCPOINTS");
        settings.aExtras = number(o, "ABCEXTRAS");
        settings.aNet = number(o, "ABCNET");
        settings.aOff = number(o, "ABCOFFLOW");
    }
    return settings;
}

std::optional<std::vector<results::GameRow>> BoardRepository::games(const GameListRequest& request,
                                                                    QString* error) const
{
    // The opening parenthesis of this condition is closed below. It keeps games with custom pay,
    // and for a league medal it also keeps the main event (TOURN_NO 0).
    QString sql = QStringLiteral("SELECT %1 FROM RESULTS WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                 "AND ((TOURN_NO >= 0 AND CUSTOMPAY = 1)")
                      .arg(results::gameRowColumns());
    QVariantList values = request.key.bindValues();
    sql += request.leagueMedalMain ? QStringLiteral(" OR TOURN_NO = 0)") : QStringLiteral(")");
    // Without "Show Front and Back", rows with a non-zero COUNTIT are left out.
    if (!request.frontBack)
        sql += QStringLiteral(" AND COALESCE(COUNTIT, 0) = 0");
    // The round filter brings its own SQL fragment and values, appended in step so the
    // placeholders stay in order.
    sql += request.rounds.sql;
    values << request.rounds.values;
    // Games come in code order, the order the board cycles through them.
    sql += QStringLiteral(" ORDER BY TOURN_NO");
    const auto rows = m_dm.rows(sql, values, error);
    if (!rows)
        return std::nullopt;
    std::vector<results::GameRow> games;
    for (const QSqlRecord& r : *rows)
        games.push_back(results::gameRowFrom(r));
    return games;
}

std::optional<std::vector<TeamSkinsGame>> BoardRepository::teamSkinsGames(const TournamentKey& key,
                                                                          QString* error) const
{
    // Only games marked for team skins are read, in code order; a missing field reads as 0.
    const auto rows = m_dm.rows(QStringLiteral("SELECT TOURN_NO, NO_ROUNDS, START_ROUND, GM_NAME FROM EVENT "
                                               "WHERE PLYFLD = ? AND PLYFLDNO = ? AND TM_SKINS = 1 "
                                               "ORDER BY TOURN_NO"),
                                key.bindValues(), error);
    if (!rows)
        return std::nullopt;
    std::vector<TeamSkinsGame> games;
    for (const QSqlRecord& row : *rows)
        games.push_back({number(row, "TOURN_NO"), number(row, "NO_ROUNDS"), number(row, "START_ROUND"),
                         row.value(QStringLiteral("GM_NAME")).toString().trimmed()});
    return games;
}

std::optional<std::vector<int>> BoardRepository::teamJunkGames(const TournamentKey& key, QString* error) const
{
    const auto rows = m_dm.rows(QStringLiteral("SELECT TOURN_NO FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                               "AND TM_JUNK = 1 ORDER BY TOURN_NO"),
                                key.bindValues(), error);
    if (!rows)
        return std::nullopt;
    std::vector<int> games;
    for (const QSqlRecord& row : *rows)
        if (const int game = number(row, "TOURN_NO"); game >= 0 && game < kGameCount)
            games.push_back(game);
    return games;
}

std::optional<std::array<int, 3>> BoardRepository::teamSkinsRounds(const TournamentKey& key, int code,
                                                                   QString* error) const
{
    QVariantList values = key.bindValues();
    values << code;
    const auto rows = m_dm.rows(QStringLiteral("SELECT ST_RND, RNDS_FIN, PPT FROM RESULTS WHERE PLYFLD = ? "
                                               "AND PLYFLDNO = ? AND TOURN_NO = ?"),
                                values, error);
    if (!rows)
        return std::nullopt;
    // With no RESULTS row the defaults are start round 1, no rounds finished and one player per
    // team.
    if (rows->isEmpty())
        return std::array<int, 3>{1, 0, 1};
    const QSqlRecord& row = rows->front();
    // Players per team is at least 1, as in the other reads.
    return std::array<int, 3>{number(row, "ST_RND"), number(row, "RNDS_FIN"), std::max(1, number(row, "PPT"))};
}

QString BoardRepository::courseName(int id) const
{
    // No error is reported here, and the name is trimmed.
    return m_dm.scalar(QStringLiteral("SELECT NAME FROM COURSE WHERE ID = ?"), {id}).toString().trimmed();
}

} // namespace pinvale::board
