/*
 * Reads the tournament editor's lock counts from SCORES with three queries. A row belongs to a
 * game when that game's team column (from teamColumn) is not NULL. A posted team total is a team
 * row (TEAM_PLYERID) with H_TOT set. The first failing query stops the read and returns no value,
 * leaving the database text in *error.
 */
#include "setup/tournament/EditorLockCounts.h"

#include "core/database/TDM.h"

namespace pinvale {

namespace {

// NULL round numbers are skipped. The callback returns true so every row is read, and a failed
// query gives no value.
std::optional<std::vector<int>> distinctRounds(TDM& dm, const QString& sql, const QVariantList& values,
                                               QString* error)
{
    std::vector<int> rounds;
    const bool ok = dm.forEachRow(sql, values, [&rounds](const QSqlRecord& row) {
        if (!row.value(0).isNull())
            rounds.push_back(row.value(0).toInt());
        return true;
    }, error);
    return ok ? std::optional(rounds) : std::nullopt;
}

} // namespace

std::optional<EditorLockCounts> readEditorLockCounts(TDM& dm, const TournamentKey& key, int game, QString* error)
{
    // An empty column name means the game number is out of range; no query runs.
    const QString team = teamColumn(game);
    if (team.isEmpty()) {
        if (error)
            *error = QStringLiteral("No game %1.").arg(game);
        return std::nullopt;
    }
    EditorLockCounts counts;
    // The highest scored round always looks at the main event's team rows.
    const auto highest = dm.rows(QStringLiteral("SELECT MAX(RNDNO) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND PLYERID = ? AND H_TOT IS NOT NULL AND %1 IS NOT NULL")
                                     .arg(teamColumn(kMainEvent)),
                                 {key.plyfld, key.plyfldno, TEAM_PLYERID}, error);
    if (!highest)
        return std::nullopt;
    // MAX over no matching rows gives a single NULL, which toInt turns into 0; an empty result
    // also gives 0.
    counts.highestScoredRound = highest->isEmpty() ? 0 : highest->first().value(0).toInt();

    auto entries = distinctRounds(dm,
                                  QStringLiteral("SELECT DISTINCT RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                 "AND %1 IS NOT NULL ORDER BY RNDNO")
                                      .arg(team),
                                  key.bindValues(), error);
    if (!entries)
        return std::nullopt;
    counts.entryRounds = std::move(*entries);

    // Unlike the entry rounds, only team rows with a posted H_TOT count here.
    auto scored = distinctRounds(dm,
                                 QStringLiteral("SELECT DISTINCT RNDNO FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND PLYERID = ? AND H_TOT IS NOT NULL AND %1 IS NOT NULL ORDER BY RNDNO")
                                     .arg(team),
                                 {key.plyfld, key.plyfldno, TEAM_PLYERID}, error);
    if (!scored)
        return std::nullopt;
    counts.scoredRounds = std::move(*scored);
    return counts;
}

} // namespace pinvale
