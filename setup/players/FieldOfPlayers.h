#pragma once

#include "core/util/CsvFile.h"

#include <QString>

#include <optional>
#include <vector>

// The texts and the layout decisions of the "Field of Players" report, and the lines of "Export Players".
namespace pinvale::players {

// The "Index" column heading by the editor's index source (HdcpBox: 0 member, 1 tournament, 2 league).
QString fieldIndexHeading(int hdcpBox);
// "Field of Players (before team draw)" while a blind-draw game is not drawn yet.
QString fieldTitle(bool undrawnBlindDraw);
// Tournament name + " -- " + the date as the program shows dates.
QString fieldEventLine(const QString& tournament, const QString& shortDate);
// "Individual Event", or "n players per team".
QString fieldTeamSizeLine(int playersPerTeam);
// Rows a column holds before the break rule applies: 36 for one to four players per team, 35 for five.
int fieldRowsPerColumn(int playersPerTeam);

// One roster row as the report prints it.
struct FieldRow
{
    QString name;
    QString hdcp;
    QString index;
    QString flight;          // the flight column's text ("A", "X"), empty while the column is hidden
    bool firstPlayer = true; // position 1 of the game
};

// The mark of a row: the flight text with "X" as "*" while flights are in play, else "*"; only on first players,
// and only when the game has teams or flights are in play.
QString fieldMark(const FieldRow& row, bool flightsInPlay, bool teamGame);

// The rows that start a new column. A team is never split: only a first player starts a column, when the team's
// size plus the rows already in the column reaches the limit.
std::vector<std::size_t> fieldColumnStarts(const std::vector<FieldRow>& rows, int playersPerTeam);

// "Smith, John" -> {"Smith", "John"}; a name without a comma is all first name.
struct SplitName
{
    QString last;
    QString first;
};
SplitName splitPlayerName(const QString& name);

// One line of the export file: team, last name, first name, index ("%8.2f", empty when none), member number.
QByteArray fieldExportLine(int team, const QString& name, std::optional<double> index, const QString& member);

} // namespace pinvale::players
