/*
 * Gives the question asked before a roster is saved as PDF and e-mailed, and builds the blind-copy
 * list that goes with it. With the e-mail switch off, only the sender's trimmed address is used
 * and the database is never read. With the switch on, one query collects the tournament players'
 * addresses, and a failed read yields no list at all rather than a partial one.
 */
#include "teesheet/print/RosterEmail.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

namespace pinvale::teesheet {

QString rosterEmailQuestion()
{
    return QStringLiteral("Do you want to email members the tee roster when you save to pdf?");
}

std::optional<QString> rosterBlindCopies(TDM& dm, const TournamentKey& key, bool emailBCCList,
                                         const QString& senderAddress, QString* error)
{
    if (!emailBCCList)
        return senderAddress.trimmed().isEmpty() ? QString() : senderAddress.trimmed() + u';';
    QString bcc;
    // Only SCORES rows for round 1 with net = 1 are read, so each player is found through one row.
    // Each address is trimmed and blank ones are skipped, so two players give "a;b;".
    const bool read = dm.forEachRow(QStringLiteral("select distinct(P.EmailAddress) EM from SCORES S "
                                                   "join PLAYERS P on P.ID = S.PlyerID "
                                                   "where S.plyfld = ? and S.plyfldno = ? "
                                                   "and S.rndno = 1 and S.net = 1 and S.plyerID = P.ID "
                                                   "and P.EmailAddress IS NOT NULL"),
                                    {key.plyfld, key.plyfldno},
                                    [&bcc](const QSqlRecord& row) {
                                        const QString address = row.value(0).toString().trimmed();
                                        if (!address.isEmpty())
                                            bcc += address + u';';
                                        return true;
                                    },
                                    error);
    // A false return means the query failed; the caller then gets nullopt, and any text that
    // forEachRow put in error.
    if (!read)
        return std::nullopt;
    return bcc;
}

} // namespace pinvale::teesheet
