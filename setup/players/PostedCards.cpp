/*
 * Finds what removing a team or one of its players would take with it, and words the confirmation
 * questions from that. removalContents reads the entries' names from SCORES and, per round, how
 * many cards have been posted and whether the team's totals alone were posted; postedRoundsText,
 * removeTeamQuestion and removePlayerQuestion turn the result into text. A failed query makes
 * removalContents return no contents, and the question functions are meant to take its result.
 */
#include "setup/players/PostedCards.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

#include <map>

namespace pinvale::players {

namespace {

// A row of the round posted as totals only holds a total and no hole.
const QString kTotalsOnly = QStringLiteral("H_TOT IS NOT NULL AND H_1 IS NULL AND H_10 IS NULL");
// A card counts as posted when its total, out or in half holds a value.
const QString kCardPosted = QStringLiteral("(H_TOT IS NOT NULL OR H_OUT IS NOT NULL OR H_IN IS NOT NULL)");

} // namespace

std::optional<RemovalContents> removalContents(TDM& dm, const TournamentKey& key, int game, int team,
                                               std::optional<int> player, QString* error)
{
    const QString teamCol = teamColumn(game);
    const bool main = game == kMainEvent;
    // The key's bind values fill the field placeholders, then the team, then the player when one
    // is given.
    QString whose = QStringLiteral("PLYFLD = ? AND PLYFLDNO = ? AND %1 = ?").arg(teamCol);
    QVariantList values = key.bindValues() << team;
    if (player) {
        whose += QStringLiteral(" AND PLYERID = ?");
        values << *player;
    }
    RemovalContents contents;
    // Team summary rows (TEAM_PLYERID) are left out; each player appears once, ordered by their
    // position, then id.
    const auto names = dm.rows(QStringLiteral("SELECT PLYERID, MIN(ZNAME), MIN(%1) FROM SCORES WHERE %2 AND "
                                              "PLYERID <> %3 GROUP BY PLYERID ORDER BY 3, 1")
                                   .arg(positionColumn(game), whose)
                                   .arg(TEAM_PLYERID),
                               values, error);
    if (!names)
        return std::nullopt;
    for (const QSqlRecord& r : *names)
        contents.names << r.value(1).toString().trimmed();

    std::map<int, PostedRound> rounds;
    // Posted cards are counted only in the main event, on gross rows (NET = 0), as distinct
    // players per round.
    if (main) {
        const auto cards = dm.rows(QStringLiteral("SELECT RNDNO, COUNT(DISTINCT PLYERID) FROM SCORES WHERE %1 AND "
                                                  "PLYERID <> %2 AND NET = 0 AND %3 GROUP BY RNDNO")
                                       .arg(whose)
                                       .arg(TEAM_PLYERID)
                                       .arg(kCardPosted),
                                   values, error);
        if (!cards)
            return std::nullopt;
        for (const QSqlRecord& r : *cards)
            rounds[r.value(0).toInt()].cards = r.value(1).toInt();
    }
    // Totals are checked only when the whole team goes, using the team filter without the player
    // condition.
    if (!player) {
        // The team's totals: its summary rows, which in a secondary game carry no main event team.
        const auto totals =
            dm.rows(QStringLiteral("SELECT DISTINCT RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND %1 = ? "
                                   "AND PLYERID = %2 AND %3%4")
                        .arg(teamCol)
                        .arg(TEAM_PLYERID)
                        .arg(kTotalsOnly, main ? QString() : QStringLiteral(" AND T0_TM IS NULL")),
                    key.bindValues() << team, error);
        if (!totals)
            return std::nullopt;
        // A round counts as totals only when no card was counted for it; operator[] inserts rounds
        // as it goes, which the loop below filters.
        for (const QSqlRecord& r : *totals)
            if (rounds[r.value(0).toInt()].cards == 0)
                rounds[r.value(0).toInt()].totals = true;
    }
    // The map keeps rounds ascending, so posted rounds come out in round order; rounds with
    // neither cards nor totals are dropped.
    for (auto& [round, posted] : rounds) {
        posted.round = round;
        if (posted.cards > 0 || posted.totals)
            contents.posted.push_back(posted);
    }
    return contents;
}

QString postedRoundsText(const std::vector<PostedRound>& posted)
{
    QStringList parts;
    // Example: round 1 with 3 cards and round 2 with totals gives "round 1 (3 cards), round 2
    // (totals)".
    for (const PostedRound& p : posted)
        parts << (p.cards > 0 ? QStringLiteral("round %1 (%2 %3)")
                                    .arg(p.round)
                                    .arg(p.cards)
                                    .arg(p.cards == 1 ? QStringLiteral("card") : QStringLiteral("cards"))
                              : QStringLiteral("round %1 (totals)").arg(p.round));
    return parts.join(QStringLiteral(", "));
}

QString removeTeamQuestion(int team, bool singlePlayers, const RemovalContents& contents)
{
    const QString players = contents.names.join(QStringLiteral("; "));
    // Single players are named directly; teams are asked by number, with their players in brackets
    // when any are found.
    QString question = singlePlayers && !players.isEmpty()
                           ? QStringLiteral("Remove %1?").arg(players)
                           : players.isEmpty() ? QStringLiteral("Remove team %1?").arg(team)
                                               : QStringLiteral("Remove team %1 (%2)?").arg(team).arg(players);
    if (!contents.posted.empty())
        question += QStringLiteral(" The cards posted go too: %1.").arg(postedRoundsText(contents.posted));
    return question;
}

QString removePlayerQuestion(const RemovalContents& contents)
{
    // Nothing posted gives an empty question; otherwise the first name found is used.
    if (contents.posted.empty())
        return {};
    return QStringLiteral("Remove %1? The cards posted go too: %2.")
        .arg(contents.names.value(0), postedRoundsText(contents.posted));
}

} // namespace pinvale::players
