/*
 * Checks, reads and writes the handicap formula and the points scheme kept in the REGISTRY row of
 * facility 1. It also backs the maintenance screen's tournament list, tournament removal, handicap
 * clearing and repair commands. Loading selects the three formula columns followed by the eight
 * point columns, in kPointColumns order. Saving writes only the columns whose values differ from
 * the ones the screen opened with, then sets GAMEIDX to 1 and commits. valuesToStore runs both
 * checks first and falls back to the opened values for each part that fails.
 */
#include "core/shell/MaintenanceSettings.h"
#include "core/util/ErrorOut.h"

#include "core/database/Domain.h"
#include "core/database/RowModel.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/TeamRowRepair.h"

#include <QSqlRecord>
#include <QStringList>

namespace pinvale {
namespace {

// Upper limit on keepLast used by formulaProblem.
constexpr int kMaxScoresKept = 20;

// Columns of the points scheme, in the order of PointsScheme; SQL takes them from this table only.
constexpr std::array<const char*, 8> kPointColumns = {"QUAD_B", "TRIP_B", "DBL_B", "BOGIE",
                                                      "PAR",    "BIRDIE", "EAGLE", "D_EAGLE"};

// Produces "QUAD_B, TRIP_B, DBL_B, BOGIE, PAR, BIRDIE, EAGLE, D_EAGLE", so only these fixed names
// are put into the SELECT.
QString pointColumnList()
{
    QStringList names;
    for (const char* column : kPointColumns)
        names << QString::fromLatin1(column);
    return names.join(QStringLiteral(", "));
}

} // namespace

std::optional<QString> formulaProblem(const HdcpFormula& formula)
{
    // The defaults pass both tests: 20 is not above 20, and 20 - 12 - 0 = 8 is above 0. The
    // formula 10, 6, 4 fails the second test because 10 - 6 - 4 = 0.
    if (formula.keepLast > kMaxScoresKept)
        return QStringLiteral("Invalid HDCP formula. Scores last kept cannot be greater than 20.");
    if (formula.keepLast - formula.highsRemoved - formula.lowsRemoved <= 0)
        return QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed.");
    return std::nullopt;
}

std::optional<QString> pointsProblem(const PointsScheme& points)
{
    // Compares neighbouring pairs, and a value may not exceed the one before it. Equal neighbours
    // are allowed, so the default tail -3, -3 passes. Ending with -3, -2 fails at the last pair.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1] < points[i])
            return QStringLiteral(
                "Invalid Points Configuration. Negative points for good play - Positve points for poor play.");
    return std::nullopt;
}

MaintenanceValues valuesToStore(const MaintenanceValues& opened, const MaintenanceValues& entered,
                                QStringList* messages)
{
    // The two parts are judged separately, so a bad points scheme does not discard a valid
    // formula. When both fail, the formula message comes first.
    MaintenanceValues stored = entered;
    if (const auto problem = formulaProblem(entered.formula)) {
        stored.formula = opened.formula;
        if (messages)
            *messages << *problem;
    }
    if (const auto problem = pointsProblem(entered.points)) {
        stored.points = opened.points;
        if (messages)
            *messages << *problem;
    }
    return stored;
}

bool loadMaintenanceValues(TDM& dm, MaintenanceValues& values, QString* error)
{
    // Columns 0 to 2 are the formula and columns 3 to 10 are the points.
    const auto found = dm.rows(
        QStringLiteral("SELECT KEEP_LAST, HI_THROW, LO_THROW, %1 FROM REGISTRY WHERE FACILID = 1").arg(pointColumnList()),
        {}, error);
    if (!found)
        return false;
    // A missing settings row is an error. It is not filled in with defaults.
    if (found->isEmpty())
        return fail(error, QStringLiteral("The settings row is missing."));
    const QSqlRecord& row = found->first();
    // A NULL column takes the default value. For example, a NULL KEEP_LAST loads as 20.
    const auto intOr = [&row](int column, int fallback) {
        return row.isNull(column) ? fallback : row.value(column).toInt();
    };
    const MaintenanceValues defaults;
    values.formula = {intOr(0, defaults.formula.keepLast), intOr(1, defaults.formula.highsRemoved),
                      intOr(2, defaults.formula.lowsRemoved)};
    // Point i comes from column 3 + i. For example, EAGLE (index 6) is read from column 9.
    for (std::size_t i = 0; i < values.points.size(); ++i)
        values.points[i] = intOr(3 + static_cast<int>(i), defaults.points[i]);
    return true;
}

// The formula and points columns with their values.
static SettingsColumnValues maintenanceColumns(const MaintenanceValues& values)
{
    // The names and their order must match the SELECT and kPointColumns, because the opened list
    // and the entered list are built the same way and pair up column by column.
    SettingsColumnValues columns{{QStringLiteral("KEEP_LAST"), values.formula.keepLast},
                                 {QStringLiteral("HI_THROW"), values.formula.highsRemoved},
                                 {QStringLiteral("LO_THROW"), values.formula.lowsRemoved}};
    for (std::size_t i = 0; i < kPointColumns.size(); ++i)
        columns.append({QString::fromLatin1(kPointColumns[i]), values.points[i]});
    return columns;
}

bool saveMaintenanceValues(TDM& dm, const MaintenanceValues& opened, const MaintenanceValues& values, QString* error)
{
    // The steps short-circuit: a failed write skips the GAMEIDX update and the commit. The IS
    // DISTINCT FROM guard leaves the row alone when GAMEIDX is already 1, and it still catches a
    // NULL.
    return writeChangedSettings(dm, maintenanceColumns(opened), maintenanceColumns(values), error)
        && dm.exec(QStringLiteral("UPDATE REGISTRY SET GAMEIDX = 1 WHERE FACILID = 1 AND GAMEIDX IS DISTINCT FROM 1"),
                   {}, error)
        && dm.commitRetaining(error);
}

RowModel* makeTournamentListModel(TDM& dm, QObject* parent)
{
    // Rows are keyed by PLYFLD and PLYFLDNO. TOURN_NO = 0 limits the list to main events.
    auto* model = new RowModel(dm,
                               {{QStringLiteral("PLYFLD"), QStringLiteral("Date"), cell_format::date()},
                                {QStringLiteral("EV_NAME"), QStringLiteral("Tournament Name"), {}}},
                               {QStringLiteral("PLYFLD"), QStringLiteral("PLYFLDNO")}, parent);
    model->setQuery(QStringLiteral("SELECT PLYFLD, PLYFLDNO, EV_NAME FROM EVENT WHERE TOURN_NO = 0 "
                                   "ORDER BY PLYFLD, PLYFLDNO, TOURN_NO"));
    return model;
}

bool removeTournaments(TDM& dm, const QList<TournamentListRow>& rows, QString* error)
{
    // Stops at the first failed delete and returns false without committing. An empty list goes
    // straight to the commit.
    for (const TournamentListRow& row : rows)
        if (!dm.exec(QStringLiteral("DELETE FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0"),
                     {row.plyfld, row.plyfldno}, error))
            return false;
    return dm.commitRetaining(error);
}

bool clearTournamentHandicapScores(TDM& dm, QString* error)
{
    // NO_LEAGUE marks the handicap rows that come from tournaments rather than leagues.
    return dm.exec(QStringLiteral("DELETE FROM HDCP WHERE LEAGUE = ?"), {NO_LEAGUE}, error) &&
           dm.commitRetaining(error);
}

std::optional<QString> repairMissingTeamRowsCommand(TDM& dm)
{
    // Only a failure produces a message; success gives nothing to show.
    const TeamRowRepairResult result = repairMissingTeamRows(dm);
    if (result.ok)
        return std::nullopt;
    return result.error;
}

ReinstallOutcome reinstallProcedures(TDM& dm, const UpgradeOptions& options)
{
    ReinstallOutcome outcome;
    QString error;
    // updateDB counts its completed steps in progress even when it fails. A failure after 3 steps
    // rolls back and reports "Rolled back: 3" followed by the error on the next line.
    outcome.ok = updateDB(dm, outcome.progress, &error, options);
    if (!outcome.ok) {
        dm.rollbackRetaining();
        outcome.message = QStringLiteral("Rolled back: ") + QString::number(outcome.progress) + QStringLiteral("\n")
                          + error;
    }
    return outcome;
}

} // namespace pinvale
