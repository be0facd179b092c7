/*
 * Turns what the League and Calcutta pages hand over into the inputs of their reports. Rows are
 * copied in order, and the caller's date is added, plus the tournament name for Calcutta.
 */
#include "output/printing/PageReports.h"

namespace pinvale::output {

LeagueReportInput leagueReportInput(const results::LeagueReportHandOver& handOver, const QString& date)
{
    LeagueReportInput input;
    // Only the value 2 selects the season report; every other value gives the round report.
    input.kind = handOver.round_or_season_report == 2 ? LeagueReportKind::Season : LeagueReportKind::Round;
    for (const results::LeagueReportLine& line : handOver.lines)
        input.tree.push_back({line.level, line.text});
    input.gameLabel = handOver.GAME_NAME;
    input.title = handOver.title;
    input.date = date;
    return input;
}

CalcuttaReportInput calcuttaReportInput(const results::CalcuttaReportHandOver& handOver, const QString& tournamentName,
                                        const QString& date)
{
    CalcuttaReportInput input;
    for (const results::CalcuttaLine& line : handOver.rows)
        input.rows.push_back({line.name, line.owner, qint64(line.price.value_or(0)) * 100});
    input.playerHeading = handOver.nameHeader;
    input.calcuttaTitle = handOver.title;
    input.tournamentName = tournamentName;
    input.date = date;
    input.total = handOver.total * 100;
    return input;
}

} // namespace pinvale::output
