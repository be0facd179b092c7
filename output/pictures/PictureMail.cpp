/*
 * Mails the run's pictures. memberAddresses reads the players' addresses, blindCopies joins them
 * into a ";"-separated blind copy list, and mailPictures sends the files to the settings'
 * recipient with that list. Failures are returned as a message in the outcome rather than shown
 * here, so the caller decides how to present them.
 */
#include "output/pictures/PictureMail.h"

#include "core/database/TDM.h"
#include "core/util/SendMail.h"

#include <QSqlRecord>

namespace pinvale::output {

std::optional<QStringList> memberAddresses(TDM& dm, const TournamentKey& key, QString* error)
{
    // Parameters bind in order, plyfld then plyfldno. Only rows with round 1 and net 1 are read,
    // and distinct drops repeated addresses.
    const QString sql = QStringLiteral("select distinct(P.EmailAddress) EM from SCORES S\n"
                                       "join PLAYERS P on P.ID = S.PlyerID\n"
                                       "where S.plyfld=:plyfld and S.plyfldno=:plyfldno\n"
                                       "and S.rndno = 1 and S.net = 1 and S.plyerID=P.ID\n"
                                       "and P.EmailAddress IS NOT NULL");
    QStringList addresses;
    const bool ok = dm.forEachRow(
        sql, {key.plyfld, key.plyfldno},
        [&](const QSqlRecord& record) {
            addresses << record.value(0).toString();
            // Returning true keeps forEachRow reading every row.
            return true;
        },
        error);
    // A failed query gives nullopt, which is distinct from an empty list of addresses.
    if (!ok)
        return std::nullopt;
    return addresses;
}

QString blindCopies(const QStringList& addresses, bool toPlayers, const QString& senderAddress)
{
    // With the players' copies off, the sender's own address, with its ";", is the whole blind
    // copy list.
    if (!toPlayers)
        return senderAddress + u';';
    QString bcc;
    for (const QString& address : addresses)
        if (!address.trimmed().isEmpty())
            bcc += address + u';';
    return bcc;
}

PictureMailOutcome mailPictures(TDM& dm, const TournamentKey& key, const QStringList& fns, bool toPlayers,
                                const MailSettings& settings)
{
    PictureMailOutcome outcome;
    QString error;
    const auto addresses = memberAddresses(dm, key, &error);
    if (!addresses) {
        // The database's failure: no connection to the mail server was tried, so the network is not blamed.
        outcome.message = notEmailedMessage(MailResult{.error = error});
        return outcome;
    }
    const QString bcc = blindCopies(*addresses, toPlayers, settings.sender);
    const MailResult result = SendMail(settings, settings.recipient, bcc, QStringLiteral("Brodmark Pinvale"), fns,
                                       QStringLiteral("see attachments"));
    // refused is copied before the sent check, so left-out addresses are reported even when the
    // send fails.
    outcome.refused = result.skippedAddresses;
    if (!result.sent) {
        outcome.message = notEmailedMessage(result);
        return outcome;
    }
    outcome.sent = true;
    // Sent with the players' blind copies: to every participant with a usable address, however many that is.
    outcome.toMembers = toPlayers;
    return outcome;
}

} // namespace pinvale::output
