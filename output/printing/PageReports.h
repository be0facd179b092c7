#pragma once

#include "output/printing/TQRLeagRnd.h"
#include "output/printing/TqrCalcuttaFrm.h"
#include "scoring/results/CalcuttaReport.h"
#include "scoring/results/LeagueReportHandOver.h"

// The reports the results form's League and Calcutta pages print with their own "Report" buttons: their inputs
// from what the pages hand over, with the tournament's name and date.
namespace pinvale::output {

LeagueReportInput leagueReportInput(const results::LeagueReportHandOver& handOver, const QString& date);
CalcuttaReportInput calcuttaReportInput(const results::CalcuttaReportHandOver& handOver, const QString& tournamentName,
                                        const QString& date);

} // namespace pinvale::output
