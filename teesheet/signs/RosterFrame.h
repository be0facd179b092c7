#pragma once

#include "core/report/Report.h"

#include <QString>

namespace pinvale::teesheet {

struct PrintSnapshot;

// What the tee rosters' common page header and footer show besides the club and sponsor rows.
struct RosterHeading
{
    QString roundLabel;          // "Round n", empty when hidden
    int titleMaxPoints = 22;     // the title is fitted from 10 points up to this
    QString pageFormat = QStringLiteral("Pg {page}");
};

// The title of a roster: the tournament's, followed by " - " and the flight's text when one flight is chosen.
QString rosterTitle(const PrintSnapshot& snapshot);
// "Round " + the round, empty for a tournament of one round.
QString rosterRoundLabel(const PrintSnapshot& snapshot);

// Letter portrait with 10 mm margins at 96 design pixels per inch; the page header (club lines, logo, "Tee Roster",
// round label, fitted title) and the page footer (page number; the sponsor's boxes only with "Use Sponsor").
void layRosterFrame(report::Report& report, const PrintSnapshot& snapshot, const RosterHeading& heading);

} // namespace pinvale::teesheet
