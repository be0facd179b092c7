#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pinvale {

// Text for a header field: line breaks and other control characters become blanks (so no text can add a header
// of its own), and text that is not plain ASCII becomes RFC 2047 encoded words.
QString EncodeMailHeaderText(const QString& text);

// The header lines of a message: From, To (every To address; "undisclosed-recipients:;" when there is none),
// Subject, Date and Message-ID. Blind copies never appear here.
QStringList MailHeaderLines(const QString& sender, const QStringList& to, const QString& subject,
                            const QDateTime& date, const QString& messageId);

// A new unique message id in the sender's domain: "<uuid@domain>".
QString NewMessageId(const QString& sender);

} // namespace pinvale
