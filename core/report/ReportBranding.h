#pragma once

#include "core/report/HeaderLines.h"

#include <QImage>
#include <QString>

namespace pinvale {
class TDM;
}

namespace pinvale::report {

class ImageItem;
class TextItem;
class Report;

// Whose lines and logo a printout shows: the tournament's "Use Sponsor" box and the main window's current
// sponsor (a FACILITY id above 1).
struct SponsorChoice
{
    bool useSponsor = false;
    int sponsorId = 0;
};

// Reads the club row (FACILID 1) and the current sponsor row. The current sponsor is the row of `sponsorId`;
// when no sponsor row has that id the first sponsor row (lowest id above 1) stands in, as the sponsor list
// starts there.
FacilityLines readFacilityLines(TDM& dm, int sponsorId, QString* error = nullptr);

// A stored logo as a picture (a null picture when none is stored or it cannot be read).
QImage logoPicture(const QByteArray& stored);

// Binds the report picture to the sponsor's logo (flag set) or the club's.
void SetReportLogo(ImageItem& picture, bool useSponsor, const FacilityLines& rows);

// Fills the two header labels: with the flag the sponsor pair, else the club pair. An empty second line is left
// out and the first line's font fitted between 10 and 20 points to the width; a second line of "*" is left out and
// the first fitted between 10 and 26 points; otherwise both print in the design's fonts. Callers pass the width
// of the header frame less 20.
void SetReportHeader(bool useSponsor, TextItem& first, TextItem& second, const HeaderLines& lines, double width);

// The report's before-print step for its registered logo and header labels (Report::branding).
void bindReportBranding(Report& report, const SponsorChoice& choice, const FacilityLines& rows);

} // namespace pinvale::report
