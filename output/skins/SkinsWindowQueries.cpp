/*
 * Runs the skins window's queries on SCORES through TDM: counts of players in gross, net and team
 * skins, the names left out of each, and the names behind a tie on one hole. Every query binds the
 * tournament key's PLYFLD and PLYFLDNO as its first two parameters. A failed query makes the
 * function return empty with the database message in error; a game for which a column helper gives
 * no column returns empty without touching error. wholeNumberOf parses short digit-only text.
 */
#include "output/skins/SkinsWindowQueries.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale::output {

namespace {

QString keyWhere()
{
    return QStringLiteral("(PLYFLD = ?) AND (PLYFLDNO = ?)");
}

// Failure is judged by a non-empty message, not by the value; a null result reads as 0.
std::optional<int> count(TDM& dm, const QString& sql, const QVariantList& values, QString* error)
{
    QString failure;
    const QVariant value = dm.scalar(sql, values, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return std::nullopt;
    }
    return value.toInt();
}

// Each first-column value is trimmed; a forEachRow failure discards any names gathered.
std::optional<QStringList> names(TDM& dm, const QString& sql, const QVariantList& values, QString* error)
{
    QStringList list;
    const bool ok = dm.forEachRow(
        sql, values,
        [&](const QSqlRecord& record) {
            list << record.value(0).toString().trimmed();
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    return list;
}

} // namespace

std::optional<SkinCounts> skinCounts(TDM& dm, const TournamentKey& key, int game, int round, QString* error)
{
    const QString team = teamColumn(game);
    const QString position = positionColumn(game);
    // An empty team column returns empty before any query runs, leaving error untouched.
    if (team.isEmpty())
        return std::nullopt;
    const QString start = QStringLiteral("SELECT COUNT(PLYERID) FROM SCORES WHERE ") + keyWhere() + QStringLiteral(" AND ") +
                          team + QStringLiteral(" IS NOT NULL AND ");
    const QString tail = QStringLiteral("(NET = 1) AND (RNDNO = ?) AND (PLYERID <> -99)");
    const QVariantList values{key.plyfld, key.plyfldno, round};
    SkinCounts counts;
    // Each count runs only if the one before succeeded, so the first failure stops the rest and
    // keeps its message.
    const auto gross = count(dm, start + tail + QStringLiteral(" AND SK_R1 = 1"), values, error);
    const auto net = gross ? count(dm, start + tail + QStringLiteral(" AND SK_N1 = 1"), values, error) : std::nullopt;
    // The position test goes before the tail because it binds nothing, keeping the three bound
    // values in key, key, round order.
    const auto teams = net ? count(dm, start + position + QStringLiteral(" = 1 AND ") + tail, values, error)
                           : std::nullopt;
    if (!teams)
        return std::nullopt;
    counts.gross = *gross;
    counts.net = *net;
    counts.team = *teams;
    return counts;
}

std::optional<ExcludedLists> excludedFromSkins(TDM& dm, const TournamentKey& key, int game, bool grossOn, bool netOn,
                                               bool teamsListed, QString* error)
{
    ExcludedLists lists;
    // The flags are recorded even for lists that stay empty, so the window can tell an empty list
    // from one not asked for.
    lists.grossListed = grossOn;
    lists.netListed = netOn;
    lists.teamsListed = teamsListed;
    const QString start = QStringLiteral("SELECT ZNAME FROM SCORES WHERE ") + keyWhere() +
                          QStringLiteral(" AND (RNDNO = 1) AND (NET = 1)");
    const QVariantList values{key.plyfld, key.plyfldno};
    if (grossOn) {
        const auto found = names(dm, start + QStringLiteral(" AND (SK_R1 = 0) ORDER BY ZNAME"), values, error);
        if (!found)
            return std::nullopt;
        lists.gross = *found;
    }
    if (netOn) {
        const auto found = names(dm, start + QStringLiteral(" AND (SK_N1 = 0) ORDER BY ZNAME"), values, error);
        if (!found)
            return std::nullopt;
        lists.net = *found;
    }
    if (teamsListed) {
        const QString position = positionColumn(game);
        // Returns empty without an error when the game has no position column.
        if (position.isEmpty())
            return std::nullopt;
        // A secondary game's teams out of team skins carry the flag 3.
        const int flag = game == kMainEvent ? 0 : 3;
        const auto found = names(dm, start + QStringLiteral(" AND (") + position +
                                         QStringLiteral(" = 1) AND (SK_R2 = ?) ORDER BY ZNAME"),
                                 {key.plyfld, key.plyfldno, flag}, error);
        if (!found)
            return std::nullopt;
        lists.teams = *found;
    }
    return lists;
}

std::optional<QStringList> tiedNames(TDM& dm, const TieQuestion& question, QString* error)
{
    const QString hole = holeColumn(question.hole);
    const QString team = teamColumn(question.game);
    const QString position = positionColumn(question.game);
    if (hole.isEmpty() || team.isEmpty())
        return std::nullopt;
    // Bound values run key, key, round, score, then course group and flight when given, then
    // netKind for a net tie, matching the order the clauses are appended.
    QString sql = QStringLiteral(" FROM SCORES WHERE ") + keyWhere() + QStringLiteral(" AND (RNDNO = ?) AND (") + hole +
                  QStringLiteral(" = ?)");
    QVariantList values{question.key.plyfld, question.key.plyfldno, question.round, question.score};
    sql += question.kind == TieKind::Team ? QStringLiteral(" AND (PLYERID = -99) AND SK_R2 = 1")
                                          : QStringLiteral(" AND (PLYERID <> -99)");
    if (question.courseGroup > 0) {
        sql += QStringLiteral(" AND (COURSE_GRP = ?)");
        values << question.courseGroup;
    }
    if (!question.flight.isEmpty()) {
        sql += QStringLiteral(" AND (THE_FLIGHT = ?)");
        values << question.flight;
    }
    switch (question.kind) {
    case TieKind::Gross:
        sql += QStringLiteral(" AND (SK_R1 = 1) AND (NET = 0)");
        break;
    case TieKind::Net:
        sql += QStringLiteral(" AND (SK_N1 = 1) AND (NET = ?)");
        values << question.netKind;
        break;
    case TieKind::Team:
        sql += QStringLiteral(" AND (NET = 0)");
        break;
    }
    if (question.kind != TieKind::Team)
        return names(dm, QStringLiteral("SELECT ZNAME") + sql, values, error);

    // Team ties are found in two steps: first the team numbers on the tied team rows, skipping
    // rows whose team is null.
    std::vector<int> teams;
    const bool ok = dm.forEachRow(
        QStringLiteral("SELECT ZNAME, ") + team + sql, values,
        [&](const QSqlRecord& record) {
            if (!record.isNull(1))
                teams.push_back(record.value(1).toInt());
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    QStringList list;
    // One further query per tied team; the name kept is the last row that query returns.
    for (const int number : teams) {
        const auto rows = dm.rows(QStringLiteral("SELECT ZNAME FROM SCORES WHERE ") + keyWhere() +
                                      QStringLiteral(" AND (RNDNO = ?) AND (") + team + QStringLiteral(" = ?) AND (") +
                                      position + QStringLiteral(" = 1)"),
                                  {question.key.plyfld, question.key.plyfldno, question.round, number}, error);
        // The first failing lookup returns empty and drops the names gathered so far.
        if (!rows)
            return std::nullopt;
        // A team whose first player has fewer than two rows in the round is left out, as it always was.
        if (rows->size() >= 2)
            list << rows->last().value(0).toString().trimmed();
    }
    return list;
}

// Trimmed text of one to four digits, so 0 to 9999, with no sign; " 72 " gives 72.
std::optional<int> wholeNumberOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 4)
        return std::nullopt;
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return trimmed.toInt();
}

} // namespace pinvale::output
