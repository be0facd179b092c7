/*
 * Mails a saved roster PDF to the configured recipient. The first overload takes the sender as a
 * parameter; the second loads the settings and binds the sender to `SendMail`.
 */
#include "teesheet/signs/RosterMail.h"

namespace pinvale::teesheet {

QString emailSavedRoster(const QString& pdfFile, const QString& bccstr, const MailSettings& settings,
                         const MailSender& send)
{
    // The PDF is the only attachment; the subject and body are fixed.
    const MailResult result = send(settings.recipient, bccstr, kRosterMailSubject, {pdfFile}, kRosterMailBody);
    // An empty string means the mail was sent.
    return result.sent ? QString() : notEmailedMessage(result);
}

QString emailSavedRoster(const QString& pdfFile, const QString& bccstr)
{
    const MailSettings settings = LoadMailSettings();
    // The lambda uses the `settings` loaded just above by reference; the call finishes before that
    // local goes away.
    return emailSavedRoster(pdfFile, bccstr, settings,
                            [&settings](const QString& to, const QString& bcc, const QString& subject,
                                        const QStringList& files, const QString& body) {
                                return SendMail(settings, to, bcc, subject, files, body);
                            });
}

} // namespace pinvale::teesheet
