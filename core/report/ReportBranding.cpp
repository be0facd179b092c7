#include "core/report/ReportBranding.h"

#include "core/database/TDM.h"
#include "core/report/Report.h"

#include <QSqlError>
#include <QSqlQuery>

namespace pinvale::report {

namespace {

struct FacilityRow
{
    bool found = false;
    QString name1, name2, blip1, blip2;
    QByteArray logo;
};

FacilityRow readRow(TDM& dm, const QString& sql, const QVariantList& values, QString* error)
{
    FacilityRow row;
    QSqlQuery query(dm.db());
    if (!query.prepare(sql)) {
        if (error)
            *error = sqlErrorText(query.lastError());
        return row;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        if (error)
            *error = sqlErrorText(query.lastError());
        return row;
    }
    if (query.next()) {
        row.found = true;
        row.name1 = query.value(0).toString();
        row.name2 = query.value(1).toString();
        row.blip1 = query.value(2).toString();
        row.blip2 = query.value(3).toString();
        row.logo = query.value(4).toByteArray();
    }
    return row;
}

} // namespace

FacilityLines readFacilityLines(TDM& dm, int sponsorId, QString* error)
{
    static const QString byId = QStringLiteral(
        "SELECT NAME1, NAME2, BLIP1, BLIP2, LOGO FROM FACILITY WHERE FACILID = ?");
    static const QString firstSponsor = QStringLiteral(
        "SELECT FIRST 1 NAME1, NAME2, BLIP1, BLIP2, LOGO FROM FACILITY WHERE FACILID > 1 ORDER BY FACILID");

    FacilityLines lines;
    const FacilityRow club = readRow(dm, byId, {1}, error);
    lines.clubName1 = club.name1;
    lines.clubName2 = club.name2;
    lines.clubLogo = club.logo;

    FacilityRow sponsor;
    if (sponsorId > 1)
        sponsor = readRow(dm, byId, {sponsorId}, error);
    if (!sponsor.found)
        sponsor = readRow(dm, firstSponsor, {}, error);
    lines.hasSponsor = sponsor.found;
    lines.sponsorName1 = sponsor.name1;
    lines.sponsorName2 = sponsor.name2;
    lines.sponsorBlip1 = sponsor.blip1;
    lines.sponsorBlip2 = sponsor.blip2;
    lines.sponsorLogo = sponsor.logo;
    return lines;
}

QImage logoPicture(const QByteArray& stored)
{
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
        const HeaderLines lines = branding.lines ? branding.lines(rows) : HeaderLines::standard(rows);
        SetReportHeader(choice.useSponsor, *branding.headerFirst, *branding.headerSecond, lines, branding.headerWidth);
    }
}

} // namespace pinvale::report
