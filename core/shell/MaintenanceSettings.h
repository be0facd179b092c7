#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "core/database/SchemaUpgrade.h"

#include <array>
#include <optional>

class QObject;

namespace pinvale {

class RowModel;
class TDM;

// The settings the maintenance screen edits straight in the REGISTRY row: the tournament handicap formula and
// the custom points scheme. The other maintenance settings are main-window fields, saved with the row at close.

struct HdcpFormula
{
    int keepLast = 20;
    int highsRemoved = 12;
    int lowsRemoved = 0;
    bool operator==(const HdcpFormula&) const = default;
};

// Points per hole score against par, from quadruple bogey down to double eagle (QUAD_B ... D_EAGLE).
using PointsScheme = std::array<int, 8>;

struct MaintenanceValues
{
    HdcpFormula formula;
    PointsScheme points = {3, 2, 1, 0, -1, -2, -3, -3};
    bool operator==(const MaintenanceValues&) const = default;
};

// The message that refuses a formula, or nothing when it is valid: at most 20 scores kept, and more kept than
// removed.
std::optional<QString> formulaProblem(const HdcpFormula& formula);
// The message that refuses a points scheme, or nothing when the points never rise from poorer to better scores.
std::optional<QString> pointsProblem(const PointsScheme& points);

// What closing the maintenance screen stores: the entered values where they pass their checks, else the values
// the screen opened with; `messages` collects the explanations to show.
MaintenanceValues valuesToStore(const MaintenanceValues& opened, const MaintenanceValues& entered,
                                QStringList* messages);

bool loadMaintenanceValues(TDM& dm, MaintenanceValues& values, QString* error = nullptr);
// Writes the formula and points columns that differ from those the screen opened with, and GAMEIDX 1, into the
// settings row, then commits.
bool saveMaintenanceValues(TDM& dm, const MaintenanceValues& opened, const MaintenanceValues& values,
                           QString* error = nullptr);

// A main event as the tournament list shows it.
struct TournamentListRow
{
    QDate plyfld;
    int plyfldno = 0;
    QString name;
};

// The tournament list: the main events in date and number order, showing date and name, keyed by PLYFLD and
// PLYFLDNO. Owned by `parent`; call refresh() to read it.
RowModel* makeTournamentListModel(TDM& dm, QObject* parent);
// Deletes the main-event EVENT rows of the given tournaments (only those rows) and commits.
bool removeTournaments(TDM& dm, const QList<TournamentListRow>& rows, QString* error = nullptr);
// Deletes the club's own tournament handicap history (HDCP rows of no league) and commits.
bool clearTournamentHandicapScores(TDM& dm, QString* error = nullptr);

// The main window's small labels, kept for repairs by hand.

// "Repair missing team rows": the secondary events' missing team summary rows added and committed. The message to
// show when it failed, else nothing.
std::optional<QString> repairMissingTeamRowsCommand(TDM& dm);

struct ReinstallOutcome
{
    bool ok = true;
    int progress = 0;   // the upgrade's steps completed
    QString message;    // what to show when it failed
};

// The version label's command: the schema brought up to date and every procedure and trigger installed again, as
// `options` say (the repairs of older data skipped on a new install, the status window's lines). A failure is
// rolled back and told with the steps that were done.
ReinstallOutcome reinstallProcedures(TDM& dm, const UpgradeOptions& options);

} // namespace pinvale
