/*
 * Builds the header lines of an outgoing e-mail. EncodeMailHeaderText turns every control
 * character into a blank and, when anything non-ASCII is left, turns the whole text into UTF-8
 * base64 encoded words, each on its own folded line. MailHeaderLines puts together five fields,
 * and only the subject passes through that encoding. NewMessageId makes the id that
 * MailHeaderLines takes as its last argument.
 */
#include "core/util/MailHeaders.h"

#include <QUuid>

namespace pinvale {

namespace {

// Control characters are already blanks when EncodeMailHeaderText calls this, so in practice only
// characters from 0x7f upward make it fail.
bool isPlainAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

// Encoded words may be at most 75 characters long; 45 bytes of UTF-8 give 60 characters of base64. A character is
// never split between two words.
QString encodedWords(const QString& text)
{
    QStringList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so its four UTF-8 bytes stay in one word.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Example: "é" is 2 UTF-8 bytes, so 22 of them fill 44 bytes and the 23rd starts a new
        // word. Each word is at most 10 + 60 + 2 = 72 characters.
        if (chunk.size() + character.size() > 45) {
            words << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
            chunk.clear();
        }
        chunk += character;
        i += length;
    }
    if (!chunk.isEmpty())
        words << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
    // CRLF plus a blank folds each further word onto a continuation line of the same header.
    return words.join(QStringLiteral("\r\n "));
}

} // namespace

QString EncodeMailHeaderText(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return isPlainAscii(clean) ? clean : encodedWords(clean);
}

QStringList MailHeaderLines(const QString& sender, const QStringList& to, const QString& subject,
                            const QDateTime& date, const QString& messageId)
{
    // Long lists of addresses are folded, one address to a line.
    const QString toField = to.isEmpty() ? QStringLiteral("undisclosed-recipients:;") : to.join(QStringLiteral(",\r\n "));
    return {
        QStringLiteral("From: ") + sender,
        QStringLiteral("To: ") + toField,
        QStringLiteral("Subject: ") + EncodeMailHeaderText(subject),
        QStringLiteral("Date: ") + date.toString(Qt::RFC2822Date),
        QStringLiteral("Message-ID: ") + messageId,
    };
}

QString NewMessageId(const QString& sender)
{
    // The domain is the text after the first "@"; an empty result becomes "localhost".
    const QString domain = sender.mid(sender.indexOf(u'@') + 1);
    return u'<' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' +
           (domain.isEmpty() ? QStringLiteral("localhost") : domain) + u'>';
}

} // namespace pinvale
