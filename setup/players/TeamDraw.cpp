/*
 * Draws the teams of one game from the SCORES table. playersOfGame builds the shared clause that
 * picks the game's drawable players; drawRefusal checks their count against the team size;
 * drawPlayerCount counts them. drawTeams does the whole draw inside one runWriteUnit call: it
 * deletes the old team rows, reads the players in the order the mode needs, lets assign split them
 * into teams, writes one team row per round for each captain and each player's team and position,
 * then marks the event BLIND and, for a scored game, runs CLR99.
 */
#include "setup/players/TeamDraw.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"

#include <QSqlRecord>

namespace pinvale::players {

namespace {

// Picks the gross (NET = 0) rows of a round that already hold a value in the game's team column,
// leaving out the team rows (PLYERID -99). The key's bind values fill the first two placeholders
// and the round the third.
QString playersOfGame(int game)
{
    return QStringLiteral("FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND NET = 0 AND RNDNO = ? AND %1 IS NOT NULL "
                          "AND PLYERID <> -99")
        .arg(teamColumn(game));
}

} // namespace

// Refuses when there are fewer players than the team size, or when they don't split evenly: 10
// players in teams of 4 leave 2 over and are refused, while 12 pass. A team size of zero or less
// skips the divisibility test.
std::optional<QString> drawRefusal(int players, int p)
{
    if (players < p)
        return QStringLiteral("Not enough players entered to draw teams.");
    if (p > 0 && players % p != 0)
        return QStringLiteral("Player count (%1) is not divisible by players per team (%2). Cannot draw teams.")
            .arg(players)
            .arg(p);
    return std::nullopt;
}

// A non-empty message from the query means failure: it is copied to error when one is given, and
// no count is returned.
std::optional<int> drawPlayerCount(TDM& dm, const TournamentKey& key, const GameSettings& game, QString* error)
{
    QString why;
    const QVariant n = dm.scalar(QStringLiteral("SELECT COUNT(*) ") + playersOfGame(game.game),
                                 key.bindValues() << game.start_round, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return n.toInt();
}

bool drawTeams(TDM& dm, const TournamentKey& key, const GameSettings& game, DrawMode mode, RandomSource& random,
               bool scored, QString* error)
{
    const QString team = teamColumn(game.game), position = positionColumn(game.game);
    const bool main = game.game == kMainEvent;
    return runWriteUnit(
        dm,
        [&](QString* why) {
            // Deletes the team rows of an earlier draw first, so a redraw leaves one set of team
            // rows and not two.
            if (!dm.exec(QStringLiteral("DELETE FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = -99 "
                                        "AND %1 IS NOT NULL")
                             .arg(team),
                         key.bindValues(), why))
                return false;
            // A totally random draw reads players by id only; the grouped modes read them by
            // handicap, then CAPDEX, so assign receives them already ranked.
            const QString order = mode == DrawMode::TotallyRandom ? QStringLiteral("PLYERID")
                                                                  : QStringLiteral("HDCP, CAPDEX, PLYERID");
            const auto found = dm.rows(QStringLiteral("SELECT PLYERID ") + playersOfGame(game.game)
                                           + QStringLiteral(" ORDER BY ") + order,
                                       key.bindValues() << game.start_round, why);
            if (!found)
                return false;
            std::vector<int> players;
            for (const QSqlRecord& r : *found)
                players.push_back(r.value(0).toInt());
            // With no players nothing is placed, yet the event is still marked BLIND and the unit
            // succeeds.
            if (players.empty())
                return dm.exec(QStringLiteral("UPDATE EVENT SET BLIND = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                               key.bindValues() << game.game, why);
            // The refusal text becomes the unit's error, and nothing is placed.
            if (const auto refused = drawRefusal(int(players.size()), game.plyers_per_tm)) {
                if (why)
                    *why = *refused;
                return false;
            }
            // Each team gets one -99 row per round from start_round to endRound, written when its
            // captain is placed, with fixed column values and the team number in the team column.
            const QString teamRow =
                QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, SK_R2, "
                               "THE_FLIGHT, COURSE_GRP, %1, %2) VALUES (?, ?, ?, -99, 0, 9999, 9999, 1, 'A', 1, 20, ?)")
                    .arg(position, team);
            // Only the main event resets the placed players' tee and original orders to 9999.
            const QString orders = main ? QStringLiteral(", TEEORDER = 9999, ORGORDER = 9999") : QString();
            const QString placeNets = QStringLiteral("UPDATE SCORES SET %1 = ?, %2 = ?%3, DUMMY = 1 WHERE PLYFLD = ? "
                                                     "AND PLYFLDNO = ? AND PLYERID = ? AND NET >= 1")
                                          .arg(team, position, orders);
            // Each player is placed twice with the same values (team, position, key, id): the net
            // rows (NET >= 1) get DUMMY 1 and the gross row DUMMY 0.
            const QString placeGross = QStringLiteral("UPDATE SCORES SET %1 = ?, %2 = ?%3, DUMMY = 0 WHERE PLYFLD = ? "
                                                      "AND PLYFLDNO = ? AND PLYERID = ? AND NET = 0")
                                           .arg(team, position, orders);
            for (const DrawnPlace& place : assign(players, game.plyers_per_tm, mode, random)) {
                if (place.position == kCaptainPosition)
                    for (int r = game.start_round; r <= game.endRound(); ++r)
                        if (!dm.exec(teamRow, key.bindValues() << r << place.team, why))
                            return false;
                const QVariantList values = QVariantList{place.team, place.position} + key.bindValues()
                                            + QVariantList{place.plyerid};
                if (!dm.exec(placeNets, values, why) || !dm.exec(placeGross, values, why))
                    return false;
            }
            if (!dm.exec(QStringLiteral("UPDATE EVENT SET BLIND = 1 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?"),
                         key.bindValues() << game.game, why))
                return false;
            // For a scored game CLR99 runs last on the game, and its failure fails the whole unit.
            return !scored
                   || dm.exec(QStringLiteral("EXECUTE PROCEDURE CLR99(?, ?, ?)"), key.bindValues() << game.game, why);
        },
        error);
}

} // namespace pinvale::players
