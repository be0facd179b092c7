/*
 * Reads the club's and a sponsor's name lines and logos, then applies them to a report's branding
 * slots. readFacilityLines falls back from the requested sponsor to the first listed sponsor.
 * bindReportBranding picks the club's or the sponsor's values according to the choice and fills
 * only the slots that are bound.
 */
#include "core/report/ReportBranding.h"

#include "core/database/FacilityRecords.h"
#include "core/report/Report.h"

namespace pinvale::report {

FacilityLines readFacilityLines(TDM& dm, int sponsorId, QString* error)
{
    FacilityLines lines;
    if (const std::optional<FacilityRow> club = readFacilityRow(dm, kClubFacilityId, error)) {
        lines.clubName1 = club->name1;
        lines.clubName2 = club->name2;
        lines.clubLogo = club->logo;
    }

    std::optional<FacilityRow> sponsor;
    // Only ids above the club's id are read as a sponsor. Any other id, or one that reads nothing,
    // falls back to the first sponsor row, and with no rows hasSponsor stays false.
    if (sponsorId > kClubFacilityId)
        sponsor = readFacilityRow(dm, sponsorId, error);
    if (!sponsor) {
        const QList<FacilityRow> sponsors = readSponsorRows(dm, error);
        if (!sponsors.isEmpty())
            sponsor = sponsors.first();
    }
    lines.hasSponsor = sponsor.has_value();
    if (sponsor) {
        lines.sponsorName1 = sponsor->name1;
        lines.sponsorName2 = sponsor->name2;
        lines.sponsorBlip1 = sponsor->blip1;
        lines.sponsorBlip2 = sponsor->blip2;
        lines.sponsorLogo = sponsor->logo;
    }
    return lines;
}

QImage logoPicture(const QByteArray& stored)
{
    // An empty stored logo gives a null image, and so does data QImage cannot decode.
    if (stored.isEmpty())
        return {};
    return QImage::fromData(stored);
}

void SetReportLogo(ImageItem& picture, bool useSponsor, const FacilityLines& rows)
{
    picture.image = logoPicture(useSponsor ? rows.sponsorLogo : rows.clubLogo);
}

void SetReportHeader(bool useSponsor, TextItem& first, TextItem& second, const HeaderLines& lines, double width)
{
    first.text = useSponsor ? lines.sponsor1 : lines.club1;
    second.text = useSponsor ? lines.sponsor2 : lines.club2;
    // With an empty second line or the "*" marker, the second line is hidden and the first is
    // fitted to the width on its own, with a larger upper limit for "*".
    if (second.text.isEmpty()) {
        second.visible = false;
        first.fitFont(10, 20, width);
    } else if (second.text == QLatin1String("*")) {
        second.visible = false;
        first.fitFont(10, 26, width);
    } else {
        // A report prepared again after an earlier run keeps no fitting from that run.
        second.visible = true;
        first.fit.reset();
    }
}

void bindReportBranding(Report& report, const SponsorChoice& choice, const FacilityLines& rows)
{
    BrandingSlots& branding = report.branding;
    if (branding.logo)
        SetReportLogo(*branding.logo, choice.useSponsor, rows);
    if (branding.headerFirst && branding.headerSecond) {
        // Without a custom lines function the standard pairs are used, and the header is set only
        // when both text slots are bound.
        const HeaderLines lines = branding.lines ? branding.lines(rows) : HeaderLines::standard(rows);
        SetReportHeader(choice.useSponsor, *branding.headerFirst, *branding.headerSecond, lines, branding.headerWidth);
    }
}

} // namespace pinvale::report
