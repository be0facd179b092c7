#pragma once

#include "core/database/Domain.h"

#include <QDate>
#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

// The tournament a tool's DATE and NUMBER arguments name. NUMBER is the tournament's number on its date (from 0, in
// the order that day's tournaments were made; no screen shows it) or the tournament's title as the Tournaments list
// shows it. When neither names one, the message lists the date's tournaments, number and title.
namespace pinvale::tools {

struct TournamentChoice
{
    std::optional<TournamentKey> key;
    QString message; // why there is none
    int exitCode = 0; // kBadInput when nothing matches, kDatabaseError when the list could not be read
};

TournamentChoice chooseTournament(TDM& dm, const QDate& date, const QString& numberOrTitle);

} // namespace pinvale::tools
