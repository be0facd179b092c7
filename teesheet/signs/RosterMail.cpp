#include "teesheet/signs/RosterMail.h"

namespace pinvale::teesheet {

QString emailSavedRoster(const QString& pdfFile, const QString& bccstr, const MailSettings& settings,
                         const MailSender& send)
{
    const MailResult result = send(settings.recipient, bccstr, kRosterMailSubject, {pdfFile}, kRosterMailBody);
    if (result.sent)
        return {};
    QString why = result.error.trimmed();
    while (why.endsWith(u'.'))
        why.chop(1);
    if (why.isEmpty())
        why = QStringLiteral("The e-mail was not sent");
    return why + QStringLiteral(". Likely not connected to the internet. Report not emailed.");
}

QString emailSavedRoster(const QString& pdfFile, const QString& bccstr)
{
    const MailSettings settings = LoadMailSettings();
    return emailSavedRoster(pdfFile, bccstr, settings,
                            [&settings](const QString& to, const QString& bcc, const QString& subject,
                                        const QStringList& files, const QString& body) {
                                return SendMail(settings, to, bcc, subject, files, body);
                            });
}

} // namespace pinvale::teesheet
