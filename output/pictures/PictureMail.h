#pragma once

#include "core/database/Domain.h"
#include "core/util/MailSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pinvale {
class TDM;
}

// The e-mail step of the printing dialog: the pictures made since it opened, to the main recipient with the
// tournament's players as blind copies.
namespace pinvale::output {

// The distinct addresses of the players entered in round 1 of the tournament that have one, as stored.
std::optional<QStringList> memberAddresses(TDM& dm, const TournamentKey& key, QString* error = nullptr);

// Every address followed by ";" (empty ones dropped); the sender's own address alone while the players' blind
// copies are switched off.
QString blindCopies(const QStringList& addresses, bool toPlayers, const QString& senderAddress);

struct PictureMailOutcome
{
    bool sent = false;
    bool toMembers = false;     // sent with the players' blind copies switched on
    QString message;            // shown to the user when not empty
    QStringList refused;        // addresses left out
};

// Sends `fns`. A failure (query, mail not set up, the send) gives the error text with ". Report not emailed.", and
// "Likely not connected to the internet" before it only where no connection to the mail server could be made.
PictureMailOutcome mailPictures(TDM& dm, const TournamentKey& key, const QStringList& fns, bool toPlayers,
                                const MailSettings& settings);

} // namespace pinvale::output
