/*
 * Gathers the "Field of Players" report's values from the players screen's session and writes the
 * "Export Players" file. fieldReportData reads the roster rows the session holds and uses the
 * layout helpers for headings and marks. exportPlayers queries the database itself and writes
 * through a save file that replaces the target only when it commits.
 */
#include "setup/players/FieldOfPlayersPrint.h"

#include "core/database/TDM.h"
#include "core/shell/CurrentTournament.h"
#include "core/util/HandicapText.h"
#include "setup/players/PlayersSession.h"

#include <QSaveFile>
#include <QSqlRecord>

namespace pinvale::players {

namespace {

QString numberText(const QVariant& value, int decimals)
{
    // A null value gives empty text, else fixed-point text with the given decimals, so a handicap
    // of 12.6 with 0 decimals prints "13".
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', decimals);
}

} // namespace

FieldReportData fieldReportData(PlayersSession& session, const TournamentFields* fields)
{
    const GameSettings& game = session.game();
    FieldReportData data;
    data.title = fieldTitle(session.layout().undrawnBlind);
    data.game = game.name;
    data.eventLine = fields ? fieldEventLine(fields->LB_Event, fields->LB_Date) : QString();
    data.teamSizeLine = fieldTeamSizeLine(game.plyers_per_tm);
    data.indexHeading = fieldIndexHeading(fields ? fields->hdcpSource : 0);
    data.playersPerTeam = game.plyers_per_tm;
    // While the main event is shown, its flight count decides, otherwise the shown game's. Two or
    // more flights mean flights are in play.
    data.flightsInPlay = session.mainShown() ? session.main().flights >= 2 : game.flights >= 2;
    data.teamGame = game.plyers_per_tm >= 2;

    RowModel& roster = session.roster();
    for (int row = 0; row < roster.rowCount(); ++row) {
        FieldRow line;
        line.name = roster.value(row, QStringLiteral("ZNAME")).toString().trimmed();
        line.hdcp = numberText(roster.value(row, QStringLiteral("HDCP")), 0);
        line.index = roster.value(row, QStringLiteral("CAPDEX")).isNull()
                         ? QString()
                         : pinvale::indexText(roster.value(row, QStringLiteral("CAPDEX")).toDouble());
        line.flight = session.rowTexts(row).flight;
        // Only the row at the captain position counts as a team's first row, and the mark and the
        // column breaks depend on that.
        line.firstPlayer = session.entryAt(row).position == kCaptainPosition;
        data.rows.push_back(std::move(line));
    }
    return data;
}

// The join's PLYERID bound matches only ids below FIRST_NONMEMBER_ID, so non-members get a null
// member number and export an empty one. TEAM_PLYERID rows and rows without a team are left out.
bool exportPlayers(TDM& dm, const TournamentKey& key, const QString& path, QString* error)
{
    // Round 1 of the main event whatever the screen shows: the file is the field, in the roster's order.
    const auto rows = dm.rows(
        QStringLiteral("SELECT s.T0_TM, s.ZNAME, s.CAPDEX, p.MEMBER FROM SCORES s "
                       "LEFT JOIN PLAYERS p ON p.ID = s.PLYERID AND s.PLYERID < ? "
                       "WHERE s.PLYFLD = ? AND s.PLYFLDNO = ? AND s.RNDNO = 1 AND s.NET = 1 AND s.PLYERID <> ? "
                       "AND s.T0_TM IS NOT NULL ORDER BY s.ORGORDER, s.T0_TM, s.T0_CP, s.PLYERID"),
        {FIRST_NONMEMBER_ID, key.plyfld, key.plyfldno, TEAM_PLYERID}, error);
    if (!rows)
        return false;

    // QSaveFile writes to a temporary file and replaces `path` only at commit, so a failed export
    // leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    for (const QSqlRecord& r : *rows) {
        const QVariant index = r.value(2);
        file.write(fieldExportLine(r.value(0).toInt(), r.value(1).toString(),
                                   index.isNull() ? std::nullopt : std::optional<double>(index.toDouble()),
                                   r.value(3).toString()));
    }
    // A failure in any earlier write also shows up here, because QSaveFile refuses to commit after
    // a write error.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString exportPlayersSuccess(const QString& path)
{
    return QStringLiteral("Playing Field file ") + path + QStringLiteral(" successfully created.");
}

} // namespace pinvale::players
