/*
 * Reads and writes FACILITY rows through TDM: row kClubFacilityId is the club, and any higher
 * FACILID is a sponsor. Every write goes through execAndCommit. Club writes choose UPDATE or
 * INSERT by counting the row first. Sponsor writes refuse any id at or below the club's through
 * fail, without touching the database.
 */
#include "core/shell/FacilityRows.h"
#include "core/util/ErrorOut.h"

#include "core/database/TDM.h"

#include <algorithm>

namespace pinvale {
namespace {

bool execAndCommit(TDM& dm, const QString& sql, const QVariantList& values, QString* error)
{
    // && short-circuits, so a statement that failed is never committed and its error text is what
    // reaches the caller.
    return dm.exec(sql, values, error) && dm.commitRetaining(error);
}

bool clubRowExists(TDM& dm, QString* error)
{
    return dm.scalar(QStringLiteral("SELECT COUNT(*) FROM FACILITY WHERE FACILID = ?"), {kClubFacilityId}, error)
               .toInt()
        > 0;
}

} // namespace

std::optional<FacilityRow> loadClub(TDM& dm, QString* error)
{
    return readFacilityRow(dm, kClubFacilityId, error);
}

std::optional<bool> clubHasName(TDM& dm, QString* error)
{
    QString why;
    const std::optional<FacilityRow> club = loadClub(dm, &why);
    // A missing row with an empty error is a club without a name, which gives false. Only a
    // non-empty error means the read failed.
    if (!club && !why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return club && !club->name1.trimmed().isEmpty();
}

std::optional<FacilityRow> clubToShow(TDM& dm, QString* error)
{
    // A connection that was lost and could not be opened again is closed too, yet it tells nothing about the club:
    // what the window showed before stays.
    if (dm.connectionLost()) {
        if (error)
            *error = dm.lostMessage();
        return std::nullopt;
    }
    // A closed database that was not lost shows an empty club rather than an error.
    if (!dm.isOpen())
        return FacilityRow{};
    QString why;
    const std::optional<FacilityRow> club = loadClub(dm, &why);
    if (club)
        return club;
    // No row and no error means FACILITY simply has no club row yet, so an empty one is shown.
    if (why.isEmpty())
        return FacilityRow{};
    if (error)
        *error = why;
    return std::nullopt;
}

bool saveClubNames(TDM& dm, const QString& name1, const QString& name2, QString* error)
{
    // The row count picks UPDATE or INSERT. The INSERT sets only FACILID, NAME1 and NAME2.
    if (clubRowExists(dm, error))
        return execAndCommit(dm, QStringLiteral("UPDATE FACILITY SET NAME1 = ?, NAME2 = ? WHERE FACILID = ?"),
                             {name1, name2, kClubFacilityId}, error);
    return execAndCommit(dm, QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (?, ?, ?)"),
                         {kClubFacilityId, name1, name2}, error);
}

bool saveClubLogo(TDM& dm, const QByteArray& logo, QString* error)
{
    // The same choice as for the names, but this INSERT sets only FACILID and LOGO.
    if (clubRowExists(dm, error))
        return execAndCommit(dm, QStringLiteral("UPDATE FACILITY SET LOGO = ? WHERE FACILID = ?"),
                             {logo, kClubFacilityId}, error);
    return execAndCommit(dm, QStringLiteral("INSERT INTO FACILITY (FACILID, LOGO) VALUES (?, ?)"),
                         {kClubFacilityId, logo}, error);
}

QList<FacilityRow> loadSponsors(TDM& dm, QString* error)
{
    return readSponsorRows(dm, error);
}

std::optional<FacilityRow> loadSponsor(TDM& dm, int id, QString* error)
{
    // The club id and anything below it are never sponsors, so loadSponsor(kClubFacilityId)
    // returns nothing without reading.
    if (id <= kClubFacilityId)
        return std::nullopt;
    return readFacilityRow(dm, id, error);
}

int nextSponsorId(TDM& dm)
{
    const QVariant highest = dm.scalar(QStringLiteral("SELECT MAX(FACILID) FROM FACILITY"));
    // MAX over an empty table is NULL, which gives 0, then raised to kClubFacilityId + 1. With
    // sponsors up to 7 the result is 8; with only the club row it is the club id + 1.
    return std::max(highest.isNull() ? 0 : highest.toInt() + 1, kClubFacilityId + 1);
}

std::optional<int> addSponsor(TDM& dm, const FacilityRow& values, QString* error)
{
    const int id = nextSponsorId(dm);
    const std::optional<FacilityRow> club = loadClub(dm);
    // With no club row or an empty club logo, a null byte-array value is bound rather than an
    // empty blob.
    const QVariant logo = club && !club->logo.isEmpty() ? QVariant(club->logo) : QVariant(QMetaType(QMetaType::QByteArray));
    if (!execAndCommit(dm,
                       QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2, BLIP1, BLIP2, LOGO) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, values.name1, values.name2, values.blip1, values.blip2, logo}, error))
        return std::nullopt;
    return id;
}

bool updateSponsor(TDM& dm, const FacilityRow& values, QString* error)
{
    // An id at or below the club's means no sponsor is selected, which also keeps this statement
    // from overwriting the club row.
    if (values.id <= kClubFacilityId)
        return fail(error, QStringLiteral("No sponsor is selected."));
    return execAndCommit(dm,
                         QStringLiteral("UPDATE FACILITY SET NAME1 = ?, NAME2 = ?, BLIP1 = ?, BLIP2 = ? "
                                        "WHERE FACILID = ?"),
                         {values.name1, values.name2, values.blip1, values.blip2, values.id}, error);
}

bool saveSponsorLogo(TDM& dm, int id, const QByteArray& logo, QString* error)
{
    if (id <= kClubFacilityId)
        return fail(error, QStringLiteral("No sponsor is selected."));
    return execAndCommit(dm, QStringLiteral("UPDATE FACILITY SET LOGO = ? WHERE FACILID = ?"), {logo, id}, error);
}

bool deleteSponsor(TDM& dm, int id, QString* error)
{
    if (id <= kClubFacilityId)
        return fail(error, QStringLiteral("No sponsor is selected."));
    return execAndCommit(dm, QStringLiteral("DELETE FROM FACILITY WHERE FACILID = ?"), {id}, error);
}

} // namespace pinvale
