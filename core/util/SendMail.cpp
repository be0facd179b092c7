#include "core/util/SendMail.h"

#include "core/util/AppPaths.h"
#include "core/util/MailAddresses.h"
#include "core/util/MailHeaders.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace pinvale {

namespace {

struct CurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using MimeHandle = std::unique_ptr<curl_mime, CurlDeleter>;
using ListHandle = std::unique_ptr<curl_slist, CurlDeleter>;

bool initialiseCurl()
{
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

// Appends to a curl list; false when curl ran out of memory (the list is then left as it was).
bool append(ListHandle& list, const QString& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.toUtf8().constData());
    if (!grown)
        return false;
    list.release();
    list.reset(grown);
    return true;
}

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// The first attachment that cannot be sent, as the error text; empty when all of them can.
QString checkAttachments(const QStringList& attachments)
{
    for (const QString& file : attachments) {
        const QFileInfo info(file);
        if (!info.isFile() || !info.isReadable())
            return QStringLiteral("Attachment not found: ") + file;
        if (hasControlCharacters(info.fileName()))
            return QStringLiteral("Attachment name not usable: ") + info.fileName();
    }
    return {};
}

// The mail server's refusal the conversation ended on, kept from it as curl traces it: a refusal's own words, which
// curl reports only as an unexpected reply. The QUIT that follows a failure does not replace it.
struct ServerReply
{
    QByteArray lines;        // the reply being read
    bool commandSent = true; // the next line the server sends begins a new reply (a command went, or a reply ended)
    bool quitting = false;
    QString refusal;         // the last reply with a 4xx or 5xx code, on one line; empty once a later one succeeds

    static int trace(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        auto* reply = static_cast<ServerReply*>(user);
        if (type == CURLINFO_HEADER_OUT) {
            // What was sent is not kept: it holds the login.
            reply->commandSent = true;
            reply->quitting = size >= 4 && QByteArray(data, 4).toUpper() == "QUIT";
        } else if (type == CURLINFO_HEADER_IN) {
            if (reply->commandSent)
                reply->lines.clear();
            if (reply->lines.size() < 2048)
                reply->lines.append(data, qsizetype(std::min<size_t>(size, 2048)));
            // A reply's last line has a blank after its code ("250 OK"): whatever comes next is another reply, as
            // the answer to the message's end follows "354" with no command traced between them.
            reply->commandSent = size >= 4 && data[3] == ' ';
            const QString text = oneLine(reply->lines);
            if (text.startsWith(u'4') || text.startsWith(u'5'))
                reply->refusal = text;
            else if (!reply->quitting)
                reply->refusal.clear();
        }
        return 0;
    }

    // A reply on one line without control characters. A reply of several lines repeats its code on each
    // ("554-first", "554 last"): it is kept once, in front.
    static QString oneLine(const QByteArray& lines)
    {
        QStringList parts;
        for (const QString& line : QString::fromUtf8(lines).split(u'\n')) {
            QString text;
            for (const QChar c : line)
                text += c.unicode() < 0x20 || c.unicode() == 0x7f ? u' ' : c;
            text = text.simplified();
            if (text.isEmpty())
                continue;
            if (!parts.isEmpty() && text.size() >= 4 && (text[3] == u'-' || text[3] == u' '))
                text = text.mid(4).trimmed();
            else if (parts.isEmpty() && text.size() >= 4 && text[3] == u'-')
                text[3] = u' ';
            parts << text;
        }
        return parts.join(u' ').left(300);
    }
};

// The failure in the program's words where the fix lies in pinvale.ini, curl's own words otherwise; curl's
// detail follows in brackets, and the server's reply where it refused.
QString curlError(CURLcode code, const char* detail, const MailSettings& settings, const QString& refusal)
{
    QString reason;
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
        reason = QStringLiteral("the mail server's certificate is not trusted by this machine");
        break;
    case CURLE_SSL_CACERT_BADFILE:
        reason = QStringLiteral("the certificate authority file %1 could not be read").arg(settings.caFile);
        break;
    case CURLE_LOGIN_DENIED:
        reason = QStringLiteral("the mail server refused the login of %1").arg(settings.user);
        break;
    case CURLE_WEIRD_SERVER_REPLY:
        // curl's "Weird server reply" is a refusal it did not expect: the server's own words say what it was.
        reason = refusal.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code))
                                   : QStringLiteral("the mail server replied \"%1\"").arg(refusal);
        break;
    default:
        reason = QString::fromUtf8(curl_easy_strerror(code));
    }
    QString text =
        QStringLiteral("Sending e-mail through %1:%2 failed: %3").arg(settings.server).arg(settings.port).arg(reason);
    const QString more = QString::fromUtf8(detail).trimmed();
    if (!more.isEmpty())
        text += QStringLiteral(" (") + more + u')';
    if (!refusal.isEmpty() && code != CURLE_WEIRD_SERVER_REPLY && !more.contains(refusal))
        text += QStringLiteral(" (the mail server replied \"%1\")").arg(refusal);
    if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE)
        text += QStringLiteral(". A club's own certificate authority is named by the mail/ca_file key of %1")
                    .arg(paths::iniFile());
    else if (code == CURLE_LOGIN_DENIED)
        text += QStringLiteral(". The account is set by the mail/user and mail/password keys of %1")
                    .arg(paths::iniFile());
    return text;
}

bool addTextPart(curl_mime* mime, const QString& body)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    return part && curl_mime_data(part, body.toUtf8().constData(), CURL_ZERO_TERMINATED) == CURLE_OK &&
           curl_mime_type(part, "text/plain; charset=UTF-8") == CURLE_OK &&
           curl_mime_encoder(part, "quoted-printable") == CURLE_OK;
}

bool addFilePart(curl_mime* mime, const QString& file)
{
    static const QMimeDatabase types;
    const QFileInfo info(file);
    const QByteArray type = types.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1();
    curl_mimepart* part = curl_mime_addpart(mime);
    return part && curl_mime_filedata(part, QFile::encodeName(info.absoluteFilePath()).constData()) == CURLE_OK &&
           curl_mime_filename(part, info.fileName().toUtf8().constData()) == CURLE_OK &&
           curl_mime_type(part, type.constData()) == CURLE_OK && curl_mime_encoder(part, "base64") == CURLE_OK;
}

} // namespace

MailResult SendMail(const QString& to, const QString& bcc, const QString& subject, const QStringList& attachments,
                    const QString& body)
{
    return SendMail(LoadMailSettings(), to, bcc, subject, attachments, body);
}

MailResult SendMail(const MailSettings& settings, const QString& to, const QString& bcc, const QString& subject,
                    const QStringList& attachments, const QString& body)
{
    MailResult result;
    const auto fail = [&result](const QString& error) {
        result.error = error;
        return result;
    };

    if (!settings.isSetUp())
        return fail(QStringLiteral("E-mail is not set up: the mail server, port and sender belong in pinvale.ini "
                                   "(the account, mail/user and mail/password, only where the server asks for a "
                                   "login)"));
    if (!IsAcceptableMailAddress(settings.sender))
        return fail(QStringLiteral("The sender address in pinvale.ini is not a valid e-mail address: ") +
                    settings.sender);
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(settings.server, QUrl::StrictMode);
    url.setPort(settings.port);
    if (!url.isValid() || url.host().isEmpty())
        return fail(QStringLiteral("The mail server name in pinvale.ini is not valid: ") + settings.server);

    const MailAddressList toList = SplitMailAddresses(to);
    const MailAddressList bccList = SplitMailAddresses(bcc);
    result.skippedAddresses = toList.rejected + bccList.rejected;
    QStringList envelope = toList.accepted;
    for (const QString& address : bccList.accepted)
        if (!envelope.contains(address, Qt::CaseInsensitive))
            envelope << address;
    if (envelope.isEmpty()) {
        QString error = QStringLiteral("No valid recipient address");
        if (!result.skippedAddresses.isEmpty())
            error += QStringLiteral(" (not valid: ") + result.skippedAddresses.join(QStringLiteral(", ")) + u')';
        return fail(error);
    }
    if (const QString error = checkAttachments(attachments); !error.isEmpty())
        return fail(error);

    if (!initialiseCurl())
        return fail(QStringLiteral("The mail library could not be started"));
    CurlHandle curl(curl_easy_init());
    MimeHandle mime(curl ? curl_mime_init(curl.get()) : nullptr);
    if (!curl || !mime)
        return fail(QStringLiteral("The mail library could not be started"));

    ListHandle recipients;
    for (const QString& address : envelope)
        if (!append(recipients, u'<' + address + u'>'))
            return fail(QStringLiteral("Out of memory while preparing e-mail"));
    ListHandle headers;
    for (const QString& line : MailHeaderLines(settings.sender, toList.accepted, subject,
                                               QDateTime::currentDateTime(), NewMessageId(settings.sender)))
        if (!append(headers, line))
            return fail(QStringLiteral("Out of memory while preparing e-mail"));
    if (!addTextPart(mime.get(), body))
        return fail(QStringLiteral("Out of memory while preparing e-mail"));
    for (const QString& file : attachments)
        if (!addFilePart(mime.get(), file))
            return fail(QStringLiteral("Attachment could not be added: ") + file);

    char detail[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    const QByteArray urlText = url.toEncoded();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    const QByteArray from = (u'<' + settings.sender + u'>').toUtf8();
    const QByteArray caFile = QFile::encodeName(settings.caFile);
    ServerReply reply;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    // The trace is kept in memory, never written out: it gives the server's reply to a failed send.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &ServerReply::trace);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &reply);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // STARTTLS is required: a server that does not offer it gets nothing, not even the password.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // Without a user no login is tried: a server that takes the clubhouse's mail without one is reached as it is.
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    // Bounded waits: the call blocks its caller until the server answers or gives up.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 600L);

    result.attempted = true;
    const CURLcode code = curl_easy_perform(c);
    long connects = 0;
    curl_easy_getinfo(c, CURLINFO_NUM_CONNECTS, &connects);
    result.connected = connects > 0;
    if (code != CURLE_OK)
        return fail(curlError(code, detail, settings, reply.refusal));
    result.sent = true;
    return result;
}

// The failure's text without its closing full stops, for a sentence to follow it.
static QString reasonOf(const QString& error)
{
    QString why = error.trimmed();
    while (why.endsWith(u'.'))
        why.chop(1);
    return why;
}

QString notEmailedMessage(const QString& error)
{
    QString why = reasonOf(error);
    if (why.isEmpty())
        why = QStringLiteral("The e-mail was not sent");
    return why + QStringLiteral(". Likely not connected to the internet. Report not emailed.");
}

QString notEmailedMessage(const MailResult& result)
{
    // The network is blamed only where a connection was tried and none was made.
    if (result.attempted && !result.connected)
        return notEmailedMessage(result.error);
    QString why = reasonOf(result.error);
    if (why.isEmpty())
        why = QStringLiteral("The e-mail was not sent");
    return why + QStringLiteral(". Report not emailed.");
}

} // namespace pinvale
