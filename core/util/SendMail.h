#pragma once

#include "core/util/MailSettings.h"

#include <QString>
#include <QStringList>

namespace pinvale {

struct MailResult
{
    bool sent = false;
    QString error;                // why nothing was sent; empty when sent
    bool attempted = false;       // a connection to the mail server was tried (not so when refused beforehand)
    bool connected = false;       // a connection to the mail server was made (so the network is not to blame)
    QStringList skippedAddresses; // addresses that were not valid and were left out
};

// Sends one message with file attachments (one part each, in the given order) over SMTP with STARTTLS required,
// the server's certificate checked and LOGIN authentication where an account is set, from the configured sender. `to` and `bcc` hold
// addresses separated by ";"; blind copies go only to the mail server's envelope, never into the message.
// A missing attachment fails the send before any connection is made. Blocks until the server has answered.
MailResult SendMail(const QString& to, const QString& bcc, const QString& subject, const QStringList& attachments,
                    const QString& body);

// The same with the settings given instead of read from pinvale.ini.
MailResult SendMail(const MailSettings& settings, const QString& to, const QString& bcc, const QString& subject,
                    const QStringList& attachments, const QString& body);

// What a report's e-mail failure shows: the failure's own text (the server's or curl's reason) first, then
// ". Likely not connected to the internet. Report not emailed."
QString notEmailedMessage(const QString& error);

// The same for a send: the network is blamed only when a connection to the mail server was tried and none was made;
// a server that answered and refused (its certificate, the login), or a send refused before any connection (e-mail
// not set up, no valid address), gets its reason and ". Report not emailed." alone.
QString notEmailedMessage(const MailResult& result);

} // namespace pinvale
