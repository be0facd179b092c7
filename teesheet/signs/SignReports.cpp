/*
 * Registers each sign and roster report under its `PrintReport` key. Each entry is a factory that
 * builds the report from the run, calls `prepare` and returns the page model. Every report reads
 * the run's snapshot; only the multi-round roster also reads the run's later rounds.
 */
#include "teesheet/signs/SignReports.h"

#include "teesheet/print/PrintReports.h"
#include "teesheet/signs/BoardReports.h"
#include "teesheet/signs/RosterReports.h"
#include "teesheet/signs/Tqrcrtsgnfrm.h"

namespace pinvale::teesheet {

void registerSignReports()
{
    registerPrintReport(PrintReport::CartSigns, [](const PrintRun& run) { return Tqrcrtsgnfrm(run.snapshot).prepare(); });
    registerPrintReport(PrintReport::RosterByHole,
                        [](const PrintRun& run) { return Tqrttrosterrpt(run.snapshot).prepare(); });
    registerPrintReport(PrintReport::RosterByName,
                        [](const PrintRun& run) { return Tqrrosternames(run.snapshot).prepare(); });
    // `run.rounds` holds the per-round snapshots that `multiRoundRows` walks from the round shown
    // onwards.
    registerPrintReport(PrintReport::RosterMultiRound,
                        [](const PrintRun& run) { return TQRTRosFrm(run.snapshot, run.rounds).prepare(); });
    registerPrintReport(PrintReport::Scoreboard, [](const PrintRun& run) { return TQRBoard(run.snapshot).prepare(); });
    registerPrintReport(PrintReport::Banner, [](const PrintRun& run) { return TQRBanform(run.snapshot).prepare(); });
}

} // namespace pinvale::teesheet
