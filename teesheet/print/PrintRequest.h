#pragma once

#include "teesheet/print/CardOptions.h"
#include "teesheet/print/PrintRange.h"
#include "teesheet/print/PrintSnapshot.h"

namespace pinvale {
class TDM;
}

namespace pinvale::teesheet {

class TeeSheetSession;

// The print tabs of the tee sheet, in the order of their pages.
enum class PrintTab {
    Cards,
    Signs,
    Roster,
    Board,
};

// What a print tab cuts its run from: the range chosen and the tab's count spin ("for n Cards/Signs", the
// scoreboard's count; the roster has none).
struct TabRange
{
    RangeChoice choice = RangeChoice::All;
    int count = 1;
};

// The request of a print tab's "Preview/Print" over the round the session has open.
SnapshotRequest snapshotRequest(TDM& dm, const TeeSheetSession& session, PrintTab tab, const PrintOptions& options,
                                const TeeSheetPrintSettings& settings, const TabRange& range);

// The Score Cards tab's choices as the tab first shows them over a round: the stored print settings, the card
// type (held to the types offered) and the duplex box, with the boxes the round ticks itself.
struct CardTabStart
{
    CardType type = CardType::Landscape;
    bool duplex = false;
    bool severalTees = false; // the tournament plays several tee boxes
};
PrintOptions cardTabOptions(const TeeSheetPrintSettings& settings, const TeeSheetSession& session,
                            const CardTabStart& start);

} // namespace pinvale::teesheet
