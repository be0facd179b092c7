#pragma once

#include "core/util/SendMail.h"

#include <QString>

#include <functional>

namespace pinvale::teesheet {

inline const QString kRosterMailSubject = QStringLiteral("Brodmark Pinvale");
inline const QString kRosterMailBody = QStringLiteral("see attachments");

// Sends one message: (to, bcc, subject, attachments, body).
using MailSender = std::function<MailResult(const QString&, const QString&, const QString&, const QStringList&,
                                            const QString&)>;

// E-mails the saved roster PDF to the configured main recipient with the blind copies. Empty when it was sent,
// else the message to show; the file stays where it was saved either way.
QString emailSavedRoster(const QString& pdfFile, const QString& bccstr, const MailSettings& settings,
                         const MailSender& send);
// The same through the program's mail route.
QString emailSavedRoster(const QString& pdfFile, const QString& bccstr);

} // namespace pinvale::teesheet
