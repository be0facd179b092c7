#pragma once

#include <QByteArray>
#include <QString>

namespace pinvale::report {

// The club row (FACILITY FACILID 1) and the current sponsor row as printouts use them.
struct FacilityLines
{
    QString clubName1;
    QString clubName2;
    QByteArray clubLogo;
    bool hasSponsor = false;
    QString sponsorName1;
    QString sponsorName2;
    QString sponsorBlip1; // advertising lines
    QString sponsorBlip2;
    QByteArray sponsorLogo;

    // "Sponsored by " + the sponsor's two name lines.
    QString sponsoredBy() const
    {
        return QStringLiteral("Sponsored by ") + sponsorName1 + u' ' + sponsorName2;
    }
    bool operator==(const FacilityLines&) const = default;
};

// The two header pairs a report offers: the club pair and the sponsor pair.
struct HeaderLines
{
    QString club1;
    QString club2;
    QString sponsor1;
    QString sponsor2;

    // The usual pairs: the club's name lines; "Sponsored by" + the sponsor's names and its first advertising line.
    static HeaderLines standard(const FacilityLines& rows)
    {
        return {rows.clubName1, rows.clubName2, rows.sponsoredBy(), rows.sponsorBlip1};
    }
};

} // namespace pinvale::report
