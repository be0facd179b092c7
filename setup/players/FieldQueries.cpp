/*
 * Builds the SQL for the players screen's roster and member lists, and reads the tournament's
 * games, main settings, course ratings and the number of rounds that have standings. The query
 * builders return the statement with its bound values for the caller to run. The readers that
 * return an optional give nothing on a database error and put its text in `error`. readRatings
 * instead leaves a round's entry empty.
 */
#include "setup/players/FieldQueries.h"

#include "core/database/TDM.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace pinvale::players {

BoundQuery rosterQuery(const TournamentKey& key, int game, int round)
{
    const QString team = teamColumn(game), position = positionColumn(game);
    // The main event sorts by ORGORDER first. A secondary event sorts by its own team and position
    // only.
    const QString order = game == kMainEvent ? QStringLiteral("ORGORDER, ") : QString();
    // Only what the roster shows and the commands read: a score row has some 170 columns.
    const QString columns = QStringLiteral("PLYERID, RNDNO, NET, ZNAME, HDCP, CAPDEX, COURSE_GRP, T0_TM, T0_CP, ORGORDER, "
                                           "TEEORDER, THE_FLIGHT, SK_R1, SK_N1, SK_R2, SK_R3, SK_R5, WALKER, FEMALE");
    // A secondary event also selects its own team and position columns, which the fixed list
    // lacks.
    const QString gameColumns = game == kMainEvent ? QString() : QStringLiteral(", %1, %2").arg(team, position);
    // Placeholders: %1 team column, %2 position column, %3 the optional ORGORDER prefix, %4 the
    // column list, %5 the secondary's extra columns.
    return {QStringLiteral("SELECT %4%5 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? AND NET = 1 "
                           "AND PLYERID <> -99 AND %1 IS NOT NULL ORDER BY %3%1, %2, PLYERID")
                .arg(team, position, order, columns, gameColumns),
            {key.plyfld, key.plyfldno, round}};
}

BoundQuery mainMemberQuery(const TournamentKey& key, Gender list)
{
    // Lists members whose DELETED is not 1 (a null counts as not 1) and who have no NET = 0 row
    // with T0_TM set in this tournament. HDCP comes back with one decimal.
    QString sql = QStringLiteral(
        "SELECT p.ID, p.PNAME, p.GENDER, p.FEMALE, CAST(p.HDCP AS NUMERIC(8,1)) AS HDCP FROM PLAYERS p "
        "WHERE p.DELETED IS DISTINCT FROM 1 "
        "AND NOT EXISTS (SELECT 1 FROM SCORES s WHERE s.PLYFLD = ? AND s.PLYFLDNO = ? AND s.PLYERID = p.ID "
        "AND s.NET = 0 AND s.T0_TM IS NOT NULL)");
    QVariantList values{key.plyfld, key.plyfldno};
    // Men binds "M", and any other value except Both binds "F".
    if (list != Gender::Both) {
        sql += QStringLiteral(" AND p.GENDER = ?");
        values << (list == Gender::Men ? QStringLiteral("M") : QStringLiteral("F"));
    }
    sql += QStringLiteral(" ORDER BY p.PNAME");
    return {sql, values};
}

BoundQuery secondaryMemberQuery(const TournamentKey& key, int game, int round, MemberOrder order, int courseGroup)
{
    // Indexed by the MemberOrder value: name, handicap, tee order, then CX0. The last two are
    // followed by team and position.
    static const QString orders[] = {QStringLiteral("ZNAME"), QStringLiteral("HDCP"),
                                     QStringLiteral("TEEORDER, T0_TM, T0_CP"), QStringLiteral("CX0, T0_TM, T0_CP")};
    // The candidates are the round's players who have a main-event team (T0_TM) but no team yet in
    // this game. DISTINCT removes repeated rows.
    QString sql = QStringLiteral("SELECT DISTINCT PLYERID, ZNAME, T0_TM, T0_CP, HDCP, CX0, FEMALE, TEEORDER "
                                 "FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 1 AND RNDNO = ? "
                                 "AND PLYERID <> -99 AND T0_TM IS NOT NULL AND %1 IS NULL")
                      .arg(teamColumn(game));
    QVariantList values{key.plyfld, key.plyfldno, round};
    // A course group outside 1..4, such as 0, adds no filter.
    if (courseGroup >= 1 && courseGroup <= 4) {
        sql += QStringLiteral(" AND COURSE_GRP = ?");
        values << courseGroup;
    }
    sql += QStringLiteral(" ORDER BY ") + orders[int(order)];
    return {sql, values};
}

std::optional<std::vector<int>> teamPositions(TDM& dm, const TournamentKey& key, int game, int round, int team,
                                              QString* error)
{
    const auto found = dm.rows(QStringLiteral("SELECT %2 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                              "AND NET = 0 AND PLYERID <> -99 AND %1 = ? ORDER BY %2")
                                   .arg(teamColumn(game), positionColumn(game)),
                               {key.plyfld, key.plyfldno, round, team}, error);
    // A team with no NET = 0 rows gives an empty vector, not nothing.
    if (!found)
        return std::nullopt;
    std::vector<int> positions;
    for (const QSqlRecord& r : *found)
        positions.push_back(r.value(0).toInt());
    return positions;
}

std::optional<std::vector<GameSettings>> readGames(TDM& dm, const TournamentKey& key, QString* error)
{
    const auto found = dm.rows(QStringLiteral("SELECT TOURN_NO, GM_NAME, PLYERS_PER_TM, START_ROUND, NO_ROUNDS, "
                                              "MULT_COURSE, FLIGHTS, BLIND FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                              "ORDER BY TOURN_NO"),
                               key.bindValues(), error);
    if (!found)
        return std::nullopt;
    std::vector<GameSettings> games;
    for (const QSqlRecord& r : *found) {
        // Game numbers must run 0, 1, 2… without a gap. With 0, 1 and 3 only games 0 and 1 are
        // read, and with no game 0 the list is empty.
        if (r.value(0).toInt() != int(games.size()))
            break;
        GameSettings g;
        g.game = r.value(0).toInt();
        g.name = r.value(1).toString().trimmed();
        // A count stored as 0 or null becomes 1. The blind setting is kept as stored.
        g.plyers_per_tm = std::max(1, r.value(2).toInt());
        g.start_round = std::max(1, r.value(3).toInt());
        g.no_rounds = std::max(1, r.value(4).toInt());
        g.mult_course = std::max(1, r.value(5).toInt());
        g.flights = std::max(1, r.value(6).toInt());
        g.blind = r.value(7).toInt();
        games.push_back(g);
    }
    return games;
}

std::optional<MainSettings> readMainSettings(TDM& dm, const TournamentKey& key, QString* error)
{
    const auto found = dm.rows(QStringLiteral("SELECT HDCP_TYP, HDCP_PCT, HDCP_PCT_W, MULT_COURSE, FLIGHTS, "
                                              "PLYERS_PER_TM, SKINS, NETSKINS, TM_SKINS, IND_GRS, IND_NET, NOTE_WALKERS "
                                              "FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0"),
                               key.bindValues(), error);
    if (!found)
        return std::nullopt;
    MainSettings m;
    // When there is no game 0 row, MainSettings's defaults come back, not an error.
    if (found->isEmpty())
        return m;
    const QSqlRecord& r = found->front();
    m.hdcp_typ = r.value(0).toInt();
    m.hdcp_pct = r.value(1).toInt();
    m.hdcp_pct_w = r.value(2).toInt();
    m.mult_course = std::max(1, r.value(3).toInt());
    m.flights = std::max(1, r.value(4).toInt());
    m.plyers_per_tm = std::max(1, r.value(5).toInt());
    m.skins = r.value(6).toInt();
    m.netskins = r.value(7).toInt();
    m.tm_skins = r.value(8).toInt();
    m.ind_grs = r.value(9).toInt();
    m.ind_net = r.value(10).toInt();
    m.note_walkers = r.value(11).toInt();
    return m;
}

std::vector<std::optional<RatingSlope>> readRatings(TDM& dm, const TournamentKey& key, const std::vector<int>& rounds)
{
    std::vector<std::optional<RatingSlope>> all(rounds.size());
    // One statement for all the rounds, its outputs read by position: the driver's record() looks each NUMERIC
    // output up in the catalogue at every call, which cost the screen's reload several times the procedure's work.
    QSqlQuery q(dm.db());
    // If the prepare fails, every round's entry stays empty.
    if (!dm.prepare(q, QStringLiteral("EXECUTE PROCEDURE GETRATSLP(?, ?, ?)")))
        return all;
    // GETRATSLP's outputs in their declared order.
    enum Output { CS = 0, AR = 1, S1 = 2, R1 = 6 };
    // Entry i of the result belongs to rounds[i]. Slopes are read from outputs 2..5 and ratings
    // from 6..9.
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        q.bindValue(0, key.plyfld);
        q.bindValue(1, key.plyfldno);
        q.bindValue(2, rounds[i]);
        // A failed execution leaves this round empty, and the loop goes on with the next round.
        if (!dm.execPrepared(q))
            continue;
        RatingSlope rs;
        if (q.next()) {
            rs.cs = std::max(1, q.value(CS).toInt());
            rs.ar = q.value(AR).toInt();
            for (int g = 0; g < 4; ++g) {
                rs.slope[g] = q.value(S1 + g).toInt();
                const QVariant rating = q.value(R1 + g);
                // The NUMERIC's four decimals as text, so that the rounding is decimal.
                rs.rating[g] = rating.isNull() ? QStringLiteral("0") : QString::number(rating.toDouble(), 'f', 4);
            }
        } else if (!dm.fetchEnded(q)) {
            // No row and a fetch that did not end cleanly leave the entry empty. A clean end with
            // no row stores a default RatingSlope instead.
            continue;
        }
        all[i] = rs;
    }
    return all;
}

int roundsWithStandings(TDM& dm, const TournamentKey& key)
{
    // Counts the distinct rounds that have a NET = 1 row with a non-null, non-zero CX0.
    return dm.scalar(QStringLiteral("SELECT COUNT(DISTINCT RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                    "AND NET = 1 AND CX0 IS NOT NULL AND CX0 <> 0"),
                     key.bindValues())
        .toInt();
}

} // namespace pinvale::players
