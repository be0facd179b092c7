#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// FACILITY holds the club as row 1 and the sponsors as the rows above 1; rows are addressed by FACILID, so that a
// sponsor can never be taken for the club. These reads serve the screens and the report layer alike.

inline constexpr int kClubFacilityId = 1;

struct FacilityRow
{
    int id = 0;
    QString name1, name2;
    QString blip1, blip2; // advertising lines of a sponsor
    QByteArray logo;
};

// The row of FACILID `id`; nothing when there is none or the read fails (then `error` holds the database's text).
std::optional<FacilityRow> readFacilityRow(TDM& dm, int id, QString* error = nullptr);

// The sponsor rows in FACILID order; empty when the read fails (then `error` holds the database's text).
QList<FacilityRow> readSponsorRows(TDM& dm, QString* error = nullptr);

} // namespace pinvale
