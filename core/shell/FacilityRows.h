#pragma once

#include "core/database/FacilityRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// Changes of the club and sponsor rows of FACILITY. Changes are committed with commit-retaining; every call
// reports a failure with the database's text.

// The club row, or nothing while FACILITY has no row 1.
std::optional<FacilityRow> loadClub(TDM& dm, QString* error = nullptr);
// True when the club row exists with a first name line; nothing when the read fails (then `error` says why), which
// tells nothing about the club.
std::optional<bool> clubHasName(TDM& dm, QString* error = nullptr);
// The club as the main window shows it: the row, or an empty one (no name, no logo) while there is none. Nothing
// when the read failed (then `error` says why): that tells nothing about the club, and what is shown stays.
std::optional<FacilityRow> clubToShow(TDM& dm, QString* error = nullptr);
// Stores the club's two name lines in row 1, creating the row when it is missing.
bool saveClubNames(TDM& dm, const QString& name1, const QString& name2, QString* error = nullptr);
// Stores the club's logo in row 1, creating the row when it is missing.
bool saveClubLogo(TDM& dm, const QByteArray& logo, QString* error = nullptr);

// The sponsors in FACILID order.
QList<FacilityRow> loadSponsors(TDM& dm, QString* error = nullptr);
std::optional<FacilityRow> loadSponsor(TDM& dm, int id, QString* error = nullptr);
// The FACILID a new sponsor takes: the highest FACILID + 1, never below 2.
int nextSponsorId(TDM& dm);
// Adds a sponsor with the values' names and lines and a copy of the club's logo; returns its FACILID.
std::optional<int> addSponsor(TDM& dm, const FacilityRow& values, QString* error = nullptr);
// Stores a sponsor's names and advertising lines (not its logo).
bool updateSponsor(TDM& dm, const FacilityRow& values, QString* error = nullptr);
bool saveSponsorLogo(TDM& dm, int id, const QByteArray& logo, QString* error = nullptr);
bool deleteSponsor(TDM& dm, int id, QString* error = nullptr);

} // namespace pinvale
