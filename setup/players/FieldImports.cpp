/*
 * Decides which import paths the players screen offers and carries out imports into a game's
 * field. importMenuState, loadOffer, importChoiceCaptions and scoresImportOffered work from game
 * settings alone; the other functions query the EVENT and SCORES tables through TDM. Each writing
 * import runs its statements inside runWriteUnit, so one failed statement ends the unit and the
 * function returns an empty optional or false; a count of added entries comes back only on
 * success. Entries are added through FieldService::addEntry, while SEC_PORT writes SCORES rows
 * directly.
 */
#include "setup/players/FieldImports.h"
#include "core/util/ErrorOut.h"

#include "core/database/TDM.h"
#include "core/database/WriteUnit.h"
#include "setup/players/FieldService.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale::players {

namespace {

bool undrawnBlind(const GameSettings& game)
{
    // Blind value 2 gets the single-player treatment below: each imported player gets a team of
    // its own.
    return game.blind == 2;
}

// The other game's teams fit the game shown.
bool compatible(const GameSettings& shown, const GameSettings& other)
{
    const bool single = shown.plyers_per_tm < 2;
    // Without flights, a game fits when team sizes match, when the shown game takes single
    // players, or when its blind value is 2. With flights, the flight counts must also match and
    // blind value 2 earns no exception. For example, 2 per team in 3 flights does not fit 2 per
    // team in 2 flights.
    if (shown.flights < 2)
        return other.plyers_per_tm == shown.plyers_per_tm || single || undrawnBlind(shown);
    return other.flights == shown.flights && (other.plyers_per_tm == shown.plyers_per_tm || single);
}

QString flightOf(const QString& letter)
{
    const QString l = letter.trimmed();
    // Only a single letter from A to P is kept after trimming; anything else reads as A. For
    // example, " C " gives C and "c" gives A.
    return l.size() == 1 && l[0] >= QLatin1Char('A') && l[0] <= QLatin1Char('P') ? l : QStringLiteral("A");
}

} // namespace

ImportMenuState importMenuState(const std::vector<GameSettings>& games, int shown, bool rosterEmpty,
                                bool anotherTournamentQualifies)
{
    ImportMenuState s;
    s.menu = rosterEmpty;
    // A shown number outside the game list leaves only the menu flag set.
    if (games.empty() || shown < 0 || shown >= int(games.size()))
        return s;
    // The list is indexed by the shown game number, and its first entry is treated as the main
    // event.
    const GameSettings& game = games[std::size_t(shown)];
    if (shown == kMainEvent) {
        s.fromTournament = anotherTournamentQualifies;
        s.fromFile = true;
        return s;
    }
    const GameSettings& main = games.front();
    s.fromMainShown = s.fromMainEnabled = true;
    s.fromMainCaption = QStringLiteral("From ") + main.name;
    // All players may come from the main event when the shown game takes single players, has the
    // main event's team size, or has blind value 2. Captains only also needs single players taken
    // from a main event with teams.
    s.allPlayers = game.plyers_per_tm < 2 || game.plyers_per_tm == main.plyers_per_tm || undrawnBlind(game);
    s.captainsOnly = s.allPlayers && game.plyers_per_tm < 2 && main.plyers_per_tm >= 2;
    // The pairings round is the game's start round held to 1..kRoundCount, so 0 reads as 1.
    s.pairingsRound = std::clamp(game.start_round, 1, kRoundCount);
    for (const GameSettings& other : games)
        if (other.game != kMainEvent && other.game != shown)
            s.otherGames.push_back({other.game, QStringLiteral("From ") + other.name, compatible(game, other)});
    return s;
}

LoadOffer loadOffer(const GameSettings& game, int mainPlayersPerTeam, bool rosterEmpty)
{
    // Only an empty secondary event gets an offer.
    if (game.game == kMainEvent || !rosterEmpty)
        return LoadOffer::None;
    const bool single = game.plyers_per_tm < 2;
    // Teams of another size cannot be taken over unless the blind value is 2.
    if (!single && game.plyers_per_tm != mainPlayersPerTeam && !undrawnBlind(game))
        return LoadOffer::None;
    // Single players from a main event with teams let the user pick positions; main teams of 4,
    // for example, give captions for A to D.
    if (single && mainPlayersPerTeam >= 2)
        return LoadOffer::ChoosePositions;
    // Otherwise, single players or blind value 2 take all players, and equal team sizes take whole
    // teams.
    return single || undrawnBlind(game) ? LoadOffer::AllPlayers : LoadOffer::AllTeams;
}

QString loadOfferQuestion(LoadOffer offer)
{
    switch (offer) {
    case LoadOffer::AllPlayers:
        return QStringLiteral("Add all players from the main event?");
    case LoadOffer::AllTeams:
        return QStringLiteral("Add all teams from the main event?");
    case LoadOffer::None:
    case LoadOffer::ChoosePositions:
        break;
    }
    // None and ChoosePositions have no yes-or-no question; afterLoad uses the position chooser for
    // the latter.
    return {};
}

QStringList importChoiceCaptions(int mainPlayersPerTeam)
{
    QStringList captions{QStringLiteral("Custom Add."), QStringLiteral("All players.")};
    // At most five position captions, A to E, are added; a team size of 0 or less adds none.
    for (int p = 0; p < std::clamp(mainPlayersPerTeam, 0, 5); ++p)
        captions << QStringLiteral("Add team \"%1\" players only.").arg(QChar('A' + p));
    return captions;
}

bool anotherTournamentQualifies(TDM& dm, const TournamentKey& self, int playersPerTeam, bool anySize)
{
    const QString size = anySize ? QString() : QStringLiteral(" AND PLYERS_PER_TM = ?");
    QVariantList values = self.bindValues();
    if (!anySize)
        values << playersPerTeam;
    // FIRST 1 1 returns one constant when any row matches. A valid result therefore means some
    // other event with TOURN_NO 0 exists, with the same team size unless anySize is set.
    return dm.scalar(QStringLiteral("SELECT FIRST 1 1 FROM EVENT WHERE TOURN_NO = 0 AND NOT (PLYFLD = ? AND PLYFLDNO = ?)")
                         + size,
                     values)
        .isValid();
}

std::optional<std::vector<SourceTournament>> importableTournaments(TDM& dm, const TournamentKey& self,
                                                                   int playersPerTeam, bool anySize, QString* error)
{
    // Sources with teams up to this size qualify here, unlike the exact size required in
    // anotherTournamentQualifies.
    const QString size = anySize ? QString() : QStringLiteral(" AND PLYERS_PER_TM <= ?");
    QVariantList values = self.bindValues();
    if (!anySize)
        values << playersPerTeam;
    const auto found = dm.rows(QStringLiteral("SELECT PLYFLD, PLYFLDNO, EV_NAME, PLYERS_PER_TM FROM EVENT WHERE "
                                              "TOURN_NO = 0 AND NOT (PLYFLD = ? AND PLYFLDNO = ?)%1 "
                                              "ORDER BY PLYFLD DESC, PLYFLDNO DESC")
                                   .arg(size),
                               values, error);
    if (!found)
        return std::nullopt;
    std::vector<SourceTournament> out;
    for (const QSqlRecord& r : *found)
        out.push_back({{r.value(0).toDate(), r.value(1).toInt()}, r.value(2).toString().trimmed(),
                       std::max(1, r.value(3).toInt())});
    return out;
}

bool scoresImportOffered(const GameSettings& game, int sourcePlayersPerTeam)
{
    // Scores are not offered when a single-player game imports from a team source, nor into a game
    // with blind value 2.
    return !(game.plyers_per_tm < 2 && sourcePlayersPerTeam >= 2) && !undrawnBlind(game);
}

std::optional<int> importFromTournament(TDM& dm, FieldService& field, const TournamentImport& import,
                                        QString* error)
{
    const GameSettings& game = field.game();
    const TournamentKey& key = field.key();
    int added = 0;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            // The source is checked again inside the unit, so a tournament deleted since the list
            // was read fails with its own message.
            const QVariant sourcePpt = dm.scalar(QStringLiteral("SELECT PLYERS_PER_TM FROM EVENT WHERE PLYFLD = ? AND "
                                                                "PLYFLDNO = ? AND TOURN_NO = 0"),
                                                 import.source.bindValues(), why);
            if (!sourcePpt.isValid())
                return fail(why, QStringLiteral("The tournament to import from no longer exists."));
            // Only the source's round-1 net rows that have a team are read. The last column counts
            // the PLAYERS rows for the id, where 0 means no member record.
            const auto players = dm.rows(
                QStringLiteral("SELECT S.PLYERID, S.T0_CP, S.T0_TM, S.ZNAME, S.HDCP, S.CAPDEX, S.FEMALE, "
                               "(SELECT COUNT(*) FROM PLAYERS P WHERE P.ID = S.PLYERID) FROM SCORES S "
                               "WHERE S.PLYFLD = ? AND S.PLYFLDNO = ? AND S.RNDNO = 1 AND S.NET = 1 "
                               "AND S.PLYERID <> -99 AND S.T0_TM IS NOT NULL ORDER BY S.T0_TM, S.T0_CP, S.PLYERID"),
                import.source.bindValues(), why);
            if (!players)
                return false;
            // Ids for members PLAYERS no longer holds: above every non-member id here and among those kept.
            QString failed;
            // The procedure reports failure only through its error text, so a separate string
            // catches it before the value is used.
            int nextId = dm.scalar(QStringLiteral("EXECUTE PROCEDURE COUNTER(?, ?, 10, 0)"), key.bindValues(), &failed)
                             .toInt();
            if (!failed.isEmpty())
                return fail(why, failed);
            for (const QSqlRecord& p : *players)
                nextId = std::max(nextId, p.value(0).toInt());
            // If the counter and every source id are below this floor, the first fresh id is
            // FIRST_NONMEMBER_ID itself; if a source id is higher, fresh ids continue after it.
            nextId = std::max(nextId, FIRST_NONMEMBER_ID - 1);
            // Each player becomes a captain on a team of its own when single players come from a
            // team source or blind is 2. n counts the rows, so teams run 1, 2, 3 in query order.
            const bool ownTeams = (game.plyers_per_tm < 2 && sourcePpt.toInt() >= 2) || undrawnBlind(game);
            int n = 0;
            for (const QSqlRecord& p : *players) {
                ++n;
                int id = p.value(0).toInt();
                // Non-member ids and members that still have a PLAYERS record keep their id; only
                // members without a record get a fresh one.
                if (!isNonMemberId(id) && p.value(7).toInt() == 0)
                    id = ++nextId;
                const int team = ownTeams ? n : p.value(2).toInt();
                const int position = ownTeams ? kCaptainPosition : p.value(1).toInt();
                // Every entry starts in flight A with both orders unset.
                if (!field.addEntry(id, p.value(3).toString(), p.value(4).toInt(), p.value(5).toDouble(), team,
                                    position, false, QStringLiteral("A"), ORDER_UNSET, ORDER_UNSET, p.value(6).toInt(),
                                    1, why))
                    return false;
                ++added;
            }
            // Scores are copied last, by FILLSCORES from the source to this tournament up to
            // maxRound, with the nine-hole flag as 1 or 0. A failure there fails the whole unit,
            // added entries included.
            return !import.withScores
                   || dm.exec(QStringLiteral("EXECUTE PROCEDURE FILLSCORES(?, ?, ?, ?, ?, ?)"),
                              import.source.bindValues() + key.bindValues()
                                  + QVariantList{import.maxRound, import.nine ? 1 : 0},
                              why);
        },
        error);
    return ok ? std::optional<int>(added) : std::nullopt;
}

std::optional<int> importFromMain(TDM& dm, FieldService& field, int choice, QString* error)
{
    // A choice outside 0..5 adds nothing, touches no table and counts as success with 0 added.
    if (choice < 0 || choice > 5)
        return 0;
    const GameSettings& game = field.game();
    int added = 0;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            const QString only = choice == 0 ? QString() : QStringLiteral(" AND T0_CP = ?");
            QVariantList values = field.key().bindValues();
            if (choice > 0)
                values << (choice == 1 ? kCaptainPosition : 8 + choice);
            const auto players = dm.rows(QStringLiteral("SELECT ZNAME, PLYERID, T0_CP, T0_TM, HDCP, CAPDEX, SK_R2, "
                                                        "THE_FLIGHT, FEMALE FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                        "AND RNDNO = 1 AND NET = 1 AND PLYERID <> -99 "
                                                        "AND T0_TM IS NOT NULL%1 ORDER BY T0_TM, T0_CP, PLYERID")
                                             .arg(only),
                                         values, why);
            if (!players)
                return false;
            int n = 0;
            for (const QSqlRecord& p : *players) {
                ++n;
                int team = p.value(3).toInt(), position = p.value(2).toInt();
                // A single-player target makes each row a captain on its own team, and blind value
                // 2 puts each row on its own team at position 10. Otherwise the row keeps its team
                // and position.
                if (game.plyers_per_tm < 2) {
                    team = n;
                    position = kCaptainPosition;
                } else if (undrawnBlind(game)) {
                    team = n;
                    position = 10;
                }
                if (!field.addEntry(p.value(1).toInt(), p.value(0).toString(), p.value(4).toInt(), p.value(5).toDouble(),
                                    team, position, false, flightOf(p.value(7).toString()), ORDER_UNSET, ORDER_UNSET,
                                    p.value(8).toInt(), p.value(6).isNull() ? 1 : p.value(6).toInt(), why))
                    return false;
                ++added;
            }
            return true;
        },
        error);
    return ok ? std::optional<int>(added) : std::nullopt;
}

std::optional<bool> importByPairings(TDM& dm, FieldService& field, QString* error)
{
    const GameSettings& game = field.game();
    bool formed = false;
    const bool ok = runWriteUnit(
        dm,
        [&](QString* why) {
            QString failed;
            // SECPORT forms the teams in the database; a result of 1 means teams were formed, and
            // any other value means none were.
            const QVariant result =
                dm.scalar(QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, ?, ?, ?, ?)"),
                          field.key().bindValues()
                              << game.start_round << game.game << game.plyers_per_tm << game.endRound(),
                          &failed);
            // The error text is again the only sign that the procedure call failed.
            if (!failed.isEmpty())
                return fail(why, failed);
            formed = result.toInt() == 1;
            return true;
        },
        error);
    return ok ? std::optional<bool>(formed) : std::nullopt;
}

bool SEC_PORT(TDM& dm, const TournamentKey& key, int from, int to, QString* error)
{
    // Both games must be valid and different, and the target must be a secondary event; this is
    // checked before any unit starts.
    if (!isGame(from) || !isGame(to) || from == to || to == kMainEvent)
        return fail(error, QStringLiteral("Teams can only be copied from one game into another secondary event."));
    return runWriteUnit(
        dm,
        [&](QString* why) {
            const auto target = dm.rows(QStringLiteral("SELECT START_ROUND, NO_ROUNDS FROM EVENT WHERE PLYFLD = ? AND "
                                                       "PLYFLDNO = ? AND TOURN_NO = ?"),
                                        key.bindValues() << to, why);
            if (!target)
                return false;
            if (target->isEmpty())
                return fail(why, QStringLiteral("The game to copy the teams into no longer exists."));
            // The target's rounds run from its start round (at least 1) over its round count (at
            // least 1), so start 2 with 3 rounds gives rounds 2 to 4.
            const int first = std::max(1, target->front().value(0).toInt());
            const int last = first + std::max(1, target->front().value(1).toInt()) - 1;
            // Column names come from the game numbers and are put into the SQL text, while the
            // values are bound.
            const QString fromTeam = teamColumn(from), fromPosition = positionColumn(from);
            const QString toTeam = teamColumn(to), toPosition = positionColumn(to);
            const auto players = dm.rows(QStringLiteral("SELECT %1, %2, PLYERID, THE_FLIGHT FROM SCORES WHERE PLYFLD = ? "
                                                        "AND PLYFLDNO = ? AND RNDNO = 1 AND NET = 1 AND PLYERID <> -99 "
                                                        "AND %1 IS NOT NULL ORDER BY %1, %2, PLYERID")
                                             .arg(fromTeam, fromPosition),
                                         key.bindValues(), why);
            if (!players)
                return false;
            // For each captain, one team row per target round is written under player id -99, with
            // the captain's flight and team.
            const QString teamRow =
                QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, RNDNO, PLYERID, NET, TEEORDER, ORGORDER, SK_R2, "
                               "THE_FLIGHT, COURSE_GRP, %1, %2) VALUES (?, ?, ?, -99, 0, 0, 9999, 1, ?, 1, 20, ?)")
                    .arg(toPosition, toTeam);
            // %3 stays open after the two column names and is filled with the NET condition below,
            // so one statement covers scored rows and one the others.
            const QString place = QStringLiteral("UPDATE SCORES SET %1 = ?, %2 = ?, DUMMY = ? WHERE PLYFLD = ? "
                                                 "AND PLYFLDNO = ? AND PLYERID = ? AND %3")
                                      .arg(toTeam, toPosition);
            for (const QSqlRecord& p : *players) {
                const int team = p.value(0).toInt(), position = p.value(1).toInt(), plyerid = p.value(2).toInt();
                if (position == kCaptainPosition)
                    for (int r = first; r <= last; ++r)
                        if (!dm.exec(teamRow, key.bindValues() << r << flightOf(p.value(3).toString()) << team, why))
                            return false;
                const QVariantList values = QVariantList{team, position};
                // Every row of the player in this tournament gets the source's team and position,
                // whatever its round; DUMMY becomes 1 where NET > 0 and 0 where NET = 0.
                if (!dm.exec(place.arg(QStringLiteral("NET > 0")),
                             values + QVariantList{1} + key.bindValues() + QVariantList{plyerid}, why)
                    || !dm.exec(place.arg(QStringLiteral("NET = 0")),
                                values + QVariantList{0} + key.bindValues() + QVariantList{plyerid}, why))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace pinvale::players
