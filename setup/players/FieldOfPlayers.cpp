/*
 * Builds the "Field of Players" report's texts and its column layout, and turns one player into a
 * line of the export file. Each function is a plain calculation on its arguments.
 * fieldColumnStarts takes its limit from fieldRowsPerColumn.
 */
#include "setup/players/FieldOfPlayers.h"

#include "core/util/NameFormat.h"

#include <algorithm>

namespace pinvale::players {

// Any value other than 1 or 2, 0 included, gives "HDCP Index".
QString fieldIndexHeading(int hdcpBox)
{
    switch (hdcpBox) {
    case 1:
        return QStringLiteral("Tourn Index");
    case 2:
        return QStringLiteral("League Index");
    default:
        return QStringLiteral("HDCP Index");
    }
}

QString fieldTitle(bool undrawnBlindDraw)
{
    return undrawnBlindDraw ? QStringLiteral("Field of Players (before team draw)") : QStringLiteral("Field of Players");
}

QString fieldEventLine(const QString& tournament, const QString& shortDate)
{
    return tournament + QStringLiteral(" -- ") + shortDate;
}

QString fieldTeamSizeLine(int playersPerTeam)
{
    return playersPerTeam <= 1 ? QStringLiteral("Individual Event")
                               : QString::number(playersPerTeam) + QStringLiteral(" players per team");
}

int fieldRowsPerColumn(int playersPerTeam)
{
    if (playersPerTeam <= 4)
        return 36;
    // Six or more players per team get 32 rows.
    return playersPerTeam == 5 ? 35 : 32;
}

QString fieldMark(const FieldRow& row, bool flightsInPlay, bool teamGame)
{
    // Only a first player can carry a mark, and no row of an individual game without flights
    // carries one.
    if (!row.firstPlayer || !(teamGame || flightsInPlay))
        return {};
    if (!flightsInPlay)
        return QStringLiteral("*");
    return row.flight == QStringLiteral("X") ? QStringLiteral("*") : row.flight;
}

std::vector<std::size_t> fieldColumnStarts(const std::vector<FieldRow>& rows, int playersPerTeam)
{
    std::vector<std::size_t> starts;
    const int limit = fieldRowsPerColumn(playersPerTeam);
    // Clamped so that a team size of 0 or less counts as one player.
    const int teamSize = std::max(playersPerTeam, 1);
    int count = 0; // rows already in the column
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0) {
            starts.push_back(0);
        } else if (rows[i].firstPlayer && teamSize + count + 1 >= limit) {
            starts.push_back(i);
            count = 0;
        }
        ++count;
    }
    return starts;
}

SplitName splitPlayerName(const QString& name)
{
    const qsizetype comma = NameComma(name);
    if (comma < 0)
        return {QString(), name.trimmed()};
    return {name.left(comma).trimmed(), name.mid(comma + 1).trimmed()};
}

QByteArray fieldExportLine(int team, const QString& name, std::optional<double> index, const QString& member)
{
    const SplitName split = splitPlayerName(name);
    // "%8.2f" pads to eight characters, so 7.5 becomes "    7.50".
    const QString indexText = index ? QString::asprintf("%8.2f", *index) : QString();
    return csv::line({{QString::number(team)}, {split.last}, {split.first}, {indexText}, {member.trimmed()}});
}

} // namespace pinvale::players
