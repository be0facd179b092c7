/*
 * Reads through TDM what score entry needs besides the grid rows: the games from EVENT, a round's
 * courses through DWCOURSE and COURSE rows, the league slots without players, whether cards were
 * entered as totals, and a team's captain. readRoundCourses fills a RoundCourses, whose courseOf
 * and parTables then answer lookups without the database. Failed reads come back as an empty list
 * or nullopt, with the reason in the optional error string where one is taken.
 */
#include "scoring/entry/RoundData.h"

#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QStringList>

#include <map>
#include <numeric>

namespace pinvale::scoring {

std::vector<GameInfo> readGames(TDM& dm, const TournamentKey& key, QString* error)
{
    // Position matters: the nine fixed columns are read by index 0..8, and each round's two
    // columns follow at 9 + 2k and 10 + 2k.
    QStringList columns{QStringLiteral("TOURN_NO"), QStringLiteral("GM_NAME"), QStringLiteral("START_ROUND"),
                        QStringLiteral("PLYERS_PER_TM"), QStringLiteral("NO_ROUNDS"), QStringLiteral("FLIGHTS"),
                        QStringLiteral("BLIND"), QStringLiteral("MULT_COURSE"), QStringLiteral("NINER")};
    for (int r = 1; r <= kRoundCount; ++r)
        columns << roundNineColumn(r) << roundFormatColumn(r);
    // The ORDER BY is what lets the loop below detect a gap in the game numbers.
    const auto rows = dm.rows(QStringLiteral("SELECT %1 FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                             "AND TOURN_NO BETWEEN 0 AND 8 ORDER BY TOURN_NO")
                                  .arg(columns.join(u',')),
                              key.bindValues(), error);
    std::vector<GameInfo> games;
    if (!rows)
        return games;
    for (const QSqlRecord& r : *rows) {
        const int game = r.value(0).toInt();
        // Traced: rows for games 0, 1 and 3 give games 0 and 1; rows starting at game 1 give an
        // empty list.
        if (game != static_cast<int>(games.size()))
            break; // a game number is missing: the ones after it are not listed
        GameInfo g;
        g.game = game;
        g.name = r.value(1).toString().trimmed();
        // Only a null start round defaults to 1; a stored 0 is kept as 0.
        g.startRound = r.value(2).isNull() ? 1 : r.value(2).toInt();
        g.playersPerTeam = qMax(1, r.value(3).toInt());
        // A stored 0 becomes 1, and anything above kRoundCount becomes kRoundCount.
        g.rounds = qBound(1, r.value(4).toInt(), kRoundCount);
        g.flights = qMax(1, r.value(5).toInt());
        g.blind = r.value(6).toInt();
        g.multCourse = r.value(7).toInt();
        g.niner = r.value(8).toInt();
        for (int k = 0; k < kRoundCount; ++k) {
            g.frontOrBack[static_cast<std::size_t>(k)] = r.value(9 + 2 * k).toInt();
            g.formats[static_cast<std::size_t>(k)] = r.value(10 + 2 * k).toInt();
        }
        games.push_back(g);
    }
    return games;
}

int CourseInfo::totalPar() const
{
    return std::accumulate(par.begin(), par.end(), 0);
}

const std::optional<CourseInfo>& RoundCourses::courseOf(int group) const
{
    // Group 1 always takes groups[0]. A group above groupCount or above 4, or one without its own
    // course, also falls back to it; for example, with groupCount 2, group 3 gets group 1's
    // course.
    if (group >= 2 && group <= groupCount && group <= 4 && groups[static_cast<std::size_t>(group - 1)])
        return groups[static_cast<std::size_t>(group - 1)];
    return groups[0];
}

ParTables RoundCourses::parTables() const
{
    ParTables tables{};
    // A group whose courseOf is still empty, because group 1 has no course either, keeps the zero
    // pars of the value-initialised table.
    for (int g = 1; g <= 4; ++g)
        if (const auto& course = courseOf(g))
            tables[static_cast<std::size_t>(g - 1)] = course->par;
    return tables;
}

namespace {

std::optional<CourseInfo> readCourse(TDM& dm, int id, QString* error)
{
    QStringList columns{QStringLiteral("NAME"), QStringLiteral("RATING"), QStringLiteral("SLOPE")};
    for (int h = 1; h <= kHoleCount; ++h)
        columns << parColumn(h) << capColumn(h);
    const auto rows =
        dm.rows(QStringLiteral("SELECT FIRST 1 %1 FROM COURSE WHERE ID = ?").arg(columns.join(u',')), {id}, error);
    // A failed read and a missing row both give nullopt; the caller tells them apart by whether
    // the error string was filled.
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const QSqlRecord& r = rows->first();
    CourseInfo c;
    c.id = id;
    c.name = r.value(0).toString();
    c.rating = r.value(1).toDouble();
    c.slope = r.value(2).toInt();
    for (int h = 0; h < kHoleCount; ++h) {
        // Each hole's par and CAP columns are interleaved, matching the column list built above.
        c.par[static_cast<std::size_t>(h)] = r.value(3 + 2 * h).toInt();
        c.cap[static_cast<std::size_t>(h)] = r.value(4 + 2 * h).toInt();
    }
    return c;
}

} // namespace

std::vector<int> emptyLeagueSlots(TDM& dm, const TournamentKey& key, int round)
{
    std::map<int, QStringList> names;
    const bool read = dm.forEachRow(
        QStringLiteral("SELECT T0_TM, ZNAME FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                       "AND PLYERID <> ? AND T0_TM IS NOT NULL"),
        {key.plyfld, key.plyfldno, round, TEAM_PLYERID},
        [&](const QSqlRecord& r) {
            // Every non-team row with a T0_TM adds its name to that team's list, so a team with no
            // rows at all never appears.
            names[r.value(0).toInt()] << r.value(1).toString();
            return true;
        });
    std::vector<int> empty;
    // On a failed read no slot is reported, so the grid then excludes none.
    if (read)
        for (const auto& [team, entries] : names)
            if (emptyTeamSlot(entries))
                empty.push_back(team);
    return empty;
}

std::optional<RoundCourses> readRoundCourses(TDM& dm, const TournamentKey& key, int round, QString* error)
{
    RoundCourses out;
    out.round = round;
    // DWCOURSE is called once per group, with the group number as its third argument.
    for (int group = 1; group <= 4; ++group) {
        const auto rows = dm.rows(QStringLiteral("EXECUTE PROCEDURE DWCOURSE(?, ?, ?, ?)"),
                                  {key.plyfld, key.plyfldno, group, round}, error);
        // A failed call abandons the whole round; the error already holds the reason.
        if (!rows)
            return std::nullopt;
        // A group with no row ends the list of groups.
        if (rows->isEmpty())
            break;
        const QSqlRecord& r = rows->first();
        // Only group 1's row is read for the league (column 1) and the group count (column 3,
        // bounded to 1..4); later rows give only their course id.
        if (group == 1) {
            out.league = r.value(1).isNull() ? NO_LEAGUE : r.value(1).toInt();
            out.groupCount = qBound(1, r.value(3).toInt(), 4);
        } else if (group > out.groupCount) {
            break;
        }
        // A null course id leaves that group without a course, and the loop goes on to the next
        // group.
        if (r.value(0).isNull())
            continue;
        QString why;
        auto& course = out.groups[static_cast<std::size_t>(group - 1)];
        course = readCourse(dm, r.value(0).toInt(), &why);
        // A course that could not be read is no missing course.
        if (!course && !why.isEmpty()) {
            if (error)
                *error = why;
            return std::nullopt;
        }
    }
    return out;
}

bool cardsEnteredAsTotals(TDM& dm, const TournamentKey& key)
{
    // FIRST 1 1 yields a value only when such a row exists, so validity alone answers the
    // question.
    return dm.scalar(QStringLiteral("SELECT FIRST 1 1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                    "AND H_TOT IS NOT NULL AND H_1 IS NULL AND H_10 IS NULL"),
                     key.bindValues())
        .isValid();
}

QString captainName(TDM& dm, const TournamentKey& key, int game, int team)
{
    // A game number outside the valid range has no team or position columns to query, so it yields
    // an empty name.
    if (!isGame(game))
        return {};
    return dm.scalar(QStringLiteral("SELECT FIRST 1 ZNAME FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                    "AND %1 = ? AND %2 = 1")
                         .arg(teamColumn(game), positionColumn(game)),
                     {key.plyfld, key.plyfldno, team})
        .toString()
        .trimmed();
}

} // namespace pinvale::scoring
