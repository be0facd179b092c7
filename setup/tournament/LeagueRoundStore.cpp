/*
 * Reads and writes league settings in LEAGUE and per-round match-point settings in LEAGPARAMS
 * through the TDM it holds, binding every value as a parameter. leagueFromRow maps one LEAGUE row
 * onto a TLeagueObj, giving each NULL column its own default, and roundParamsOf and setRoundParams
 * copy the seven match-point fields between a league and a LeagueRoundParams. roundParams reads
 * one round's row and creates it from a fallback when none exists. storeProgress and storeCourse
 * run their updates under retryWhileBusy, so a row busy with another writer is tried again.
 */
#include "setup/tournament/LeagueRoundStore.h"

#include "core/database/BusyRows.h"
#include "core/database/Domain.h"
#include "core/database/TDM.h"

#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace pinvale {

namespace {

// A NULL column yields `empty`; a non-NULL value goes through QVariant::toInt, so text that is not
// a number reads as 0 rather than as `empty`.
int valueOr(const QSqlRecord& row, const char* column, int empty)
{
    const QVariant value = row.value(QString::fromLatin1(column));
    return value.isNull() ? empty : value.toInt();
}

TLeagueObj leagueFromRow(const QSqlRecord& row)
{
    TLeagueObj league;
    league.id = row.value(QStringLiteral("ID")).toInt();
    league.name = row.value(QStringLiteral("NAME")).toString();
    league.divs = valueOr(row, "DIVS", 0);
    league.ppt = valueOr(row, "PPT", 0);
    league.tpd = valueOr(row, "TPD", 0);
    league.lastrd = valueOr(row, "LASTRND", 0);
    league.nornds = valueOr(row, "RNDS", 0);
    // Any MFORMAT above 0 marks the league open; NULL, 0 or a negative value marks it closed.
    league.openleag = valueOr(row, "MFORMAT", 0) > 0;
    // Several columns default to -1 rather than 0, matching the -1 defaults of LeagueRoundParams
    // for the match-point fields.
    league.courseid = valueOr(row, "COURSEID", -1);
    league.ninehole = valueOr(row, "NINEHOLE", 0);
    league.format = valueOr(row, "FORMAT", -1);
    league.pointFmt = valueOr(row, "POINTFMT", 0);
    league.points = valueOr(row, "POINTS", -1);
    league.extras = valueOr(row, "EXTRAS", -1);
    league.medal = valueOr(row, "MEDAL", -1);
    league.abcpoints = valueOr(row, "ABCPOINTS", -1);
    league.abcextras = valueOr(row, "ABCEXTRAS", -1);
    league.abcnet = valueOr(row, "ABCNET", 0);
    league.abcofflow = valueOr(row, "ABCOFFLOW", 0);
    // A NULL DIVISIONS counts as 1, so the league is treated as divided unless the column holds
    // another value.
    league.divisions = valueOr(row, "DIVISIONS", 1) == 1;
    // A divided league derives its team count from divisions times teams per division, ignoring
    // NUMTEAMS; for example, DIVS 2 and TPD 6 give 12 teams.
    league.numteams = league.divisions ? league.divs * league.tpd : valueOr(row, "NUMTEAMS", 0);
    return league;
}

} // namespace

LeagueRoundParams roundParamsOf(const TLeagueObj& league)
{
    // The braced initializer fills LeagueRoundParams in declaration order, so this list must
    // follow the struct's field order.
    return {league.points, league.extras, league.medal, league.abcpoints, league.abcextras, league.abcnet,
            league.abcofflow};
}

void setRoundParams(TLeagueObj& league, const LeagueRoundParams& params)
{
    league.points = params.points;
    league.extras = params.extras;
    league.medal = params.medal;
    league.abcpoints = params.abcpoints;
    league.abcextras = params.abcextras;
    league.abcnet = params.abcnet;
    league.abcofflow = params.abcofflow;
}

std::vector<TLeagueObj> LeagueRoundStore::leagues(QString* error) const
{
    std::vector<TLeagueObj> found;
    // Rows with an ID outside 0..kLeagueCount - 1 are skipped, and the rows come back sorted by
    // ID. The callback returns true to keep the iteration going.
    m_dm.forEachRow(QStringLiteral("SELECT * FROM LEAGUE WHERE ID BETWEEN 0 AND ? ORDER BY ID"), {kLeagueCount - 1},
                    [&found](const QSqlRecord& row) {
                        found.push_back(leagueFromRow(row));
                        return true;
                    },
                    error);
    return found;
}

std::optional<LeagueRoundParams> LeagueRoundStore::roundParams(int leagueId, int round,
                                                               const LeagueRoundParams& fallback, QString* error)
{
    const auto found = m_dm.rows(QStringLiteral("SELECT POINTS, EXTRAS, MEDAL, ABCPOINTS, ABCEXTRAS, ABCNET, ABCOFFLOW "
                                                "FROM LEAGPARAMS WHERE ID = ? AND ROUND = ?"),
                                 {leagueId, round}, error);
    // A failed read returns no value, which is distinct from a read that finds no row.
    if (!found)
        return std::nullopt;
    if (found->isEmpty()) {
        // A missing row is written with the fallback values and left uncommitted, so the editor's
        // later save commits it together with the rest.
        if (!m_dm.exec(QStringLiteral("INSERT INTO LEAGPARAMS (ID, ROUND, POINTS, EXTRAS, MEDAL, ABCPOINTS, ABCEXTRAS, "
                                      "ABCNET, ABCOFFLOW) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {leagueId, round, fallback.points, fallback.extras, fallback.medal, fallback.abcpoints,
                        fallback.abcextras, fallback.abcnet, fallback.abcofflow},
                       error))
            return std::nullopt;
        return fallback;
    }
    // Only the first row is used if ID and ROUND match more than one.
    const QSqlRecord& row = found->first();
    const auto at = [&row](int column) { return row.value(column).toInt(); }; // an empty column reads as 0
    return LeagueRoundParams{at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

bool LeagueRoundStore::storeProgressOnce(const LeagueProgress& progress, QString* error)
{
    const QVariant stored =
        m_dm.scalar(QStringLiteral("SELECT LASTRND FROM LEAGUE WHERE ID = ?"), {progress.leagueId}, error);
    // When the editor did not set the round, LASTRND never goes backwards; for example, stored 5
    // and round 3 keep 5. With roundChanged the result would be 3. A NULL LASTRND reads as 0, so
    // the round is taken.
    const int lastRound = progress.roundChanged ? progress.round : std::max(stored.toInt(), progress.round);
    if (!m_dm.exec(QStringLiteral("UPDATE LEAGUE SET LASTRND = ?, NINEHOLE = ?, FORMAT = ?, POINTFMT = ? WHERE ID = ?"),
                   {lastRound, progress.nineHole ? 1 : 0, progress.format, progress.pointFmt, progress.leagueId},
                   error))
        return false;
    // Without params, only the progress columns are written.
    if (!progress.params)
        return true;
    const LeagueRoundParams& p = *progress.params;
    // The league's current settings are updated first, and the round's LEAGPARAMS row is upserted
    // on (ID, ROUND) only if that update succeeds, because && stops at the first failure.
    return m_dm.exec(QStringLiteral("UPDATE LEAGUE SET POINTS = ?, EXTRAS = ?, MEDAL = ?, ABCPOINTS = ?, ABCEXTRAS = ?, "
                                    "ABCNET = ?, ABCOFFLOW = ? WHERE ID = ?"),
                     {p.points, p.extras, p.medal, p.abcpoints, p.abcextras, p.abcnet, p.abcofflow, progress.leagueId},
                     error)
           && m_dm.exec(QStringLiteral("UPDATE OR INSERT INTO LEAGPARAMS (ID, ROUND, POINTS, EXTRAS, MEDAL, ABCPOINTS, "
                                       "ABCEXTRAS, ABCNET, ABCOFFLOW) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                       "MATCHING (ID, ROUND)"),
                        {progress.leagueId, progress.round, p.points, p.extras, p.medal, p.abcpoints, p.abcextras,
                         p.abcnet, p.abcofflow},
                        error);
}

bool LeagueRoundStore::storeProgress(const LeagueProgress& progress, QString* error)
{
    // Two machines leaving the same league night at once write the same league row: the later one waits for the
    // earlier one's commit and then writes again over what it finds, the last round played kept.
    return retryWhileBusy(m_dm, [&](QString* why) { return storeProgressOnce(progress, why); }, error);
}

// A single bound UPDATE, retried while the row is busy, just like storeProgress.
bool LeagueRoundStore::storeCourse(int leagueId, int courseId, QString* error)
{
    return retryWhileBusy(
        m_dm,
        [&](QString* why) {
            return m_dm.exec(QStringLiteral("UPDATE LEAGUE SET COURSEID = ? WHERE ID = ?"), {courseId, leagueId}, why);
        },
        error);
}

} // namespace pinvale
