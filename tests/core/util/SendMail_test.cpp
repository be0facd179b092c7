/*
 * Tests SendMail against local SMTP servers run by Python's aiosmtpd through LocalSmtpServer, each
 * reporting received mail as JSON objects. The fixture makes a self-signed certificate with
 * openssl once per suite. It then starts one server that requires STARTTLS and one that does not
 * offer it, and shares both across all tests. Before each test, SetUp checks that this setup
 * worked, drains mail left by earlier tests and writes two attachment files. The tests cover
 * envelope versus header recipients, header injection, login and certificate failures, the wording
 * of the report message, refusals made before any connection, and how LoadMailSettings reads
 * pinvale.ini.
 */
#include "core/util/IniSettings.h"
#include "core/util/SendMail.h"

#include "tests/support/LocalSmtpServer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pinvale;
using namespace pinvale::test;

namespace {

// Used as the login, the sender and the expected MAIL FROM.
const QString kAccount = QStringLiteral("club@pinvale.test");
// Checked to appear neither in the sent message nor in any error text.
const QString kPassword = QStringLiteral("Fairway-7-secret");

// Hex digest, compared against the hex digest the server reports for each attachment part.
QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// One certificate and two servers for all the tests: one that requires STARTTLS and one that does not offer it.
class SendMailTest : public ::testing::Test
{
protected:
    // Runs once for the suite. If Python or the certificate is missing, no servers are made, and
    // SetUp then fails every test with the reason instead of using null pointers.
    static void SetUpTestSuite()
    {
        s_python = pythonWithAiosmtpd();
        s_certDir = std::make_unique<QTemporaryDir>();
        s_certFile = s_certDir->filePath(QStringLiteral("cert.pem"));
        const QString keyFile = s_certDir->filePath(QStringLiteral("key.pem"));
        QString output;
        s_certMade = runProgram(QStringLiteral("openssl"),
                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                          QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                          QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), s_certFile, QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
                         &output);
        // openssl's output is kept only to explain a failure in SetUp.
        if (!s_certMade)
            s_certError = output;
        if (!s_python.isEmpty() && s_certMade) {
            // Only this server gets the certificate and key. The plain one below gets neither, so
            // it cannot offer STARTTLS.
            s_tlsServer = std::make_unique<LocalSmtpServer>(s_python, kAccount, kPassword, s_certFile, keyFile);
            s_plainServer = std::make_unique<LocalSmtpServer>(s_python, kAccount, kPassword);
        }
    }

    // The servers are released before the directory holding their certificate and key.
    static void TearDownTestSuite()
    {
        s_tlsServer.reset();
        s_plainServer.reset();
        s_certDir.reset();
    }

    void SetUp() override
    {
        // These asserts come before the server checks because the servers exist only when both
        // conditions hold.
        ASSERT_FALSE(s_python.isEmpty()) << "no python3 with aiosmtpd (Debian package python3-aiosmtpd)";
        ASSERT_TRUE(s_certMade) << "openssl could not make a test certificate: " << s_certError.toStdString();
        ASSERT_EQ(s_tlsServer->error(), QString()) << s_tlsServer->error().toStdString();
        ASSERT_EQ(s_plainServer->error(), QString()) << s_plainServer->error().toStdString();
        // Drains mail left by earlier tests, so each test counts only its own messages.
        s_tlsServer->takeMessages();
        s_plainServer->takeMessages();
        QDir files(m_files.path());
        m_jpeg = files.filePath(QStringLiteral("board-1.jpg"));
        m_pdf = files.filePath(QStringLiteral("Roster 2.pdf"));
        // 40 × 256 = 10240 bytes covering every byte value, including zero, CR and LF, so the hash
        // comparison needs a byte-exact attachment.
        for (int i = 0; i < 40; ++i)
            for (int b = 0; b < 256; ++b)
                m_jpegBytes.append(static_cast<char>(b));
        // A small PDF-like file of a little over 3000 bytes; its name contains a space, which must
        // survive as the part's filename.
        m_pdfBytes = QByteArray("%PDF-1.4\n% roster\n") + QByteArray(3000, 'x') + "\n%%EOF\n";
        write(m_jpeg, m_jpegBytes);
        write(m_pdf, m_pdfBytes);
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT_TRUE needs a void function, and on failure it returns only from this helper.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Points at the given server's port and trusts the test certificate through caFile. Each test
    // then changes one field to cause a failure.
    MailSettings settingsFor(const LocalSmtpServer& server) const
    {
        MailSettings settings;
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = server.port();
        settings.user = kAccount;
        settings.password = kPassword;
        settings.sender = kAccount;
        settings.recipient = QStringLiteral("pro@pinvale.test");
        settings.caFile = s_certFile;
        return settings;
    }

    // Static inline members are shared by every test in the suite and set up once in
    // SetUpTestSuite.
    static inline QString s_python;
    static inline std::unique_ptr<QTemporaryDir> s_certDir;
    static inline QString s_certFile;
    static inline bool s_certMade = false;
    static inline QString s_certError;
    static inline std::unique_ptr<LocalSmtpServer> s_tlsServer;
    static inline std::unique_ptr<LocalSmtpServer> s_plainServer;

    // A fresh temporary directory per test, removed with the fixture.
    QTemporaryDir m_files;
    QString m_jpeg;
    QString m_pdf;
    QByteArray m_jpegBytes;
    QByteArray m_pdfBytes;
};

TEST_F(SendMailTest, AttachmentsArriveInOrderAndBlindCopiesOnlyInTheEnvelope)
{
    // The To list ends in a semicolon. The blind-copy list holds a duplicate, a blank-padded entry
    // and one that is not an address.
    const MailResult result = SendMail(settingsFor(*s_tlsServer), QStringLiteral("pro@pinvale.test;"),
                                       QStringLiteral("p1@example.com;p2@example.net; not an address;p1@example.com;"),
                                       QStringLiteral("Brodmark Pinvale"), {m_pdf, m_jpeg},
                                       QStringLiteral("see attachments"));
    ASSERT_TRUE(result.sent) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    // Only the invalid entry is reported as skipped; the duplicate is not.
    EXPECT_EQ(result.skippedAddresses, QStringList{QStringLiteral("not an address")});

    const auto messages = s_tlsServer->takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    const QJsonObject message = messages[0];
    EXPECT_TRUE(message[u"tls"].toBool());
    EXPECT_EQ(message[u"mechanism"].toString(), QStringLiteral("LOGIN"));
    EXPECT_EQ(message[u"mail_from"].toString(), kAccount);
    // The envelope holds each valid address once: the To address, then p1 and p2, with the
    // repeated p1 dropped.
    EXPECT_EQ(jsonStrings(message[u"rcpt_tos"]), QStringList({QStringLiteral("pro@pinvale.test"),
                                                          QStringLiteral("p1@example.com"),
                                                          QStringLiteral("p2@example.net")}));

    // Header names as the server reports them, in lower case.
    const QStringList headerNames = jsonStrings(message[u"header_names"]);
    EXPECT_FALSE(headerNames.contains(QStringLiteral("bcc")));
    EXPECT_FALSE(headerNames.contains(QStringLiteral("cc")));
    const QString raw = message[u"raw"].toString();
    // Blind copies appear only in the envelope and never in the message text.
    EXPECT_FALSE(raw.contains(QStringLiteral("p1@example.com")));
    EXPECT_FALSE(raw.contains(QStringLiteral("p2@example.net")));
    EXPECT_FALSE(raw.contains(kPassword));
    const QJsonObject headers = message[u"headers"].toObject();
    EXPECT_EQ(headers[u"from"].toString(), kAccount);
    EXPECT_EQ(headers[u"to"].toString(), QStringLiteral("pro@pinvale.test"));
    EXPECT_EQ(headers[u"subject"].toString(), QStringLiteral("Brodmark Pinvale"));
    EXPECT_TRUE(headers.contains(u"date"));
    EXPECT_TRUE(headers.contains(u"message-id"));

    const QJsonArray parts = message[u"parts"].toArray();
    // The body comes first, then the attachments in the order they were passed, the PDF before the
    // JPEG.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0][u"content_type"].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(parts[0][u"text"].toString().trimmed(), QStringLiteral("see attachments"));
    EXPECT_EQ(parts[1][u"filename"].toString(), QStringLiteral("Roster 2.pdf"));
    EXPECT_EQ(parts[1][u"content_type"].toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(parts[1][u"sha256"].toString().toLatin1(), sha256Of(m_pdfBytes));
    EXPECT_EQ(parts[2][u"filename"].toString(), QStringLiteral("board-1.jpg"));
    EXPECT_EQ(parts[2][u"content_type"].toString(), QStringLiteral("image/jpeg"));
    EXPECT_EQ(parts[2][u"sha256"].toString().toLatin1(), sha256Of(m_jpegBytes));
}

TEST_F(SendMailTest, OnlyBlindCopiesAndNoAttachments)
{
    // An empty To, a single blind copy, and a subject carrying a CR LF that would start a Bcc
    // header if passed through unchanged.
    const MailResult result = SendMail(settingsFor(*s_tlsServer), QString(), kAccount + u';',
                                       QString::fromUtf8("Fr\u00fchjahr\r\nBcc: intruder@example.com"), {},
                                       QString::fromUtf8("Gr\u00fc\u00dfe"));
    ASSERT_TRUE(result.sent) << result.error.toStdString();
    const auto messages = s_tlsServer->takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(jsonStrings(messages[0][u"rcpt_tos"]), QStringList{kAccount});
    const QJsonObject headers = messages[0][u"headers"].toObject();
    EXPECT_FALSE(headers.contains(u"bcc"));
    // With no To address, the header falls back to the undisclosed-recipients group.
    EXPECT_EQ(headers[u"to"].toString(), QStringLiteral("undisclosed-recipients:;"));
    // CR and LF each become a space, so "Frühjahr\r\nBcc:" arrives as one subject containing two
    // spaces.
    EXPECT_EQ(headers[u"subject"].toString(), QString::fromUtf8("Fr\u00fchjahr  Bcc: intruder@example.com"));
    const QJsonArray parts = messages[0][u"parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0][u"text"].toString().trimmed(), QString::fromUtf8("Gr\u00fc\u00dfe"));
}

TEST_F(SendMailTest, WrongPasswordIsReportedWithoutThePassword)
{
    MailSettings settings = settingsFor(*s_tlsServer);
    settings.password = QStringLiteral("Bogey-9-wrong");
    const MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                       QStringLiteral("Brodmark Pinvale"), {m_pdf}, QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(result.error.contains(settings.password));
    EXPECT_TRUE(s_tlsServer->takeMessages().empty());
}

TEST_F(SendMailTest, ServerWithoutStartTlsGetsNothing)
{
    // The server that does not offer STARTTLS must receive no mail, even though it would accept
    // it.
    const MailResult result = SendMail(settingsFor(*s_plainServer), QStringLiteral("pro@pinvale.test"), QString(),
                                       QStringLiteral("Brodmark Pinvale"), {}, QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(s_plainServer->takeMessages().empty());
}

TEST_F(SendMailTest, UntrustedCertificateIsRefused)
{
    MailSettings settings = settingsFor(*s_tlsServer);
    // Without the test certificate as caFile, the self-signed server certificate fails
    // verification.
    settings.caFile.clear();
    const MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                       QStringLiteral("Brodmark Pinvale"), {}, QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.error.contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << result.error.toStdString();
    EXPECT_TRUE(s_tlsServer->takeMessages().empty());
}

TEST_F(SendMailTest, UnreachablePortIsReported)
{
    QTcpServer probe;
    // Listening on an ephemeral port and closing it right away yields a port where nothing
    // listens.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    MailSettings settings = settingsFor(*s_tlsServer);
    settings.port = probe.serverPort();
    probe.close();
    const MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                       QStringLiteral("Brodmark Pinvale"), {}, QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.error.contains(QStringLiteral("127.0.0.1:%1").arg(settings.port)))
        << result.error.toStdString();
}

// The report's message blames the network only when no connection was made; a server that answered and refused
// is named with the pinvale.ini keys that mend it.
TEST_F(SendMailTest, TheMessageBlamesTheNetworkOnlyWithoutAConnection)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int closedPort = probe.serverPort();
    probe.close();
    const QString internet = QStringLiteral("Likely not connected to the internet");
    // Each case changes one setting and lists the phrases the message must contain, and whether it
    // must blame the network.
    const struct
    {
        const char* what;
        std::function<void(MailSettings&)> change;
        QStringList says;
        bool blamesNetwork;
    } cases[] = {
        {"untrusted certificate", [](MailSettings& m) { m.caFile.clear(); },
         {QStringLiteral("certificate is not trusted by this machine"), QStringLiteral("mail/ca_file"),
          QStringLiteral("pinvale.ini")},
         false},
        {"refused login", [](MailSettings& m) { m.password = QStringLiteral("Bogey-9-wrong"); },
         {QStringLiteral("refused the login of ") + kAccount, QStringLiteral("mail/user"),
          QStringLiteral("mail/password")},
         false},
        {"nobody listening", [closedPort](MailSettings& m) { m.port = closedPort; },
         {QStringLiteral("127.0.0.1:%1").arg(closedPort)}, true},
    };
    for (const auto& c : cases) {
        MailSettings settings = settingsFor(*s_tlsServer);
        c.change(settings);
        const MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                           QStringLiteral("Brodmark Pinvale"), {}, QStringLiteral("see attachments"));
        ASSERT_FALSE(result.sent) << c.what;
        // notEmailedMessage builds the text shown to the user. Every case must end with one period
        // before "Report not emailed."
        const QString message = notEmailedMessage(result);
        for (const QString& part : c.says)
            EXPECT_TRUE(message.contains(part)) << c.what << ": " << message.toStdString();
        EXPECT_EQ(message.contains(internet), c.blamesNetwork) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral(". Report not emailed."))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral(".."))) << message.toStdString();
    }
    // No case in the table reached the point of delivering mail.
    EXPECT_TRUE(s_tlsServer->takeMessages().empty());
}

// The account is optional: without a user the server is reached without a login, and one that wants a login says
// so with its own reason, not the network's.
TEST_F(SendMailTest, WithoutAnAccountTheServerIsReachedWithoutALogin)
{
    // A STARTTLS server with no account, which accepts mail without a login.
    LocalSmtpServer open(s_python, QString(), QString(), s_certFile, s_certDir->filePath(QStringLiteral("key.pem")));
    ASSERT_EQ(open.error(), QString()) << open.error().toStdString();
    MailSettings settings = settingsFor(*s_tlsServer);
    settings.user.clear();
    settings.password.clear();
    // An empty user and password still count as set up.
    ASSERT_TRUE(settings.isSetUp());
    settings.port = open.port();
    MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                 QStringLiteral("Brodmark Pinvale"), {}, QStringLiteral("see attachments"));
    EXPECT_TRUE(result.sent) << result.error.toStdString();
    const auto messages = open.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // A null mechanism means the server saw no AUTH command.
    EXPECT_TRUE(messages[0][u"mechanism"].isNull()) << "no login was made";
    EXPECT_TRUE(messages[0][u"tls"].toBool());

    // The same settings sent to the server that requires a login. The connection is made and then
    // refused, so the network is not blamed.
    settings.port = s_tlsServer->port();
    result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(), QStringLiteral("Brodmark Pinvale"), {},
                      QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.connected);
    EXPECT_FALSE(notEmailedMessage(result).contains(QStringLiteral("Likely not connected")))
        << notEmailedMessage(result).toStdString();
}

TEST_F(SendMailTest, MissingAttachmentFailsBeforeConnecting)
{
    QTcpServer listener;
    // The listener never accepts a connection, so a pending one would show up in
    // waitForNewConnection.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    MailSettings settings = settingsFor(*s_tlsServer);
    settings.port = listener.serverPort();
    const QString missing = QDir(m_files.path()).filePath(QStringLiteral("gone.jpg"));
    const MailResult result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(),
                                       QStringLiteral("Brodmark Pinvale"), {m_pdf, missing},
                                       QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error, QStringLiteral("Attachment not found: ") + missing);
    // The missing file is found before any connection is opened: no connection arrives within 200
    // ms.
    EXPECT_FALSE(listener.waitForNewConnection(200));
}

TEST(SendMail, RefusesAtOnceWhenNotSetUpOrWithoutRecipients)
{
    // This SendMail overload reads its settings from the empty pinvale.ini that TestHome provides.
    test::TestHome home; // an empty pinvale.ini
    MailResult result = SendMail(QStringLiteral("pro@pinvale.test"), QString(), QStringLiteral("Brodmark Pinvale"), {},
                                 QStringLiteral("see attachments"));
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("E-mail is not set up"))) << result.error.toStdString();
    // No connection was tried, so the message is the error plus the suffix, with no network
    // phrase.
    EXPECT_EQ(notEmailedMessage(result), result.error + QStringLiteral(". Report not emailed."))
        << "no connection was tried: the network is not to blame";

    MailSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.user = settings.sender = kAccount;
    settings.password = kPassword;
    // Neither list has a valid address, and the error quotes the one that is not valid.
    result = SendMail(settings, QStringLiteral("not valid"), QStringLiteral(";"), QStringLiteral("x"), {}, QString());
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error, QStringLiteral("No valid recipient address (not valid: not valid)"));

    // A sender containing CR LF is refused before sending.
    settings.sender = QStringLiteral("club\r\nBcc: x@example.com");
    result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(), QStringLiteral("x"), {}, QString());
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("The sender address"))) << result.error.toStdString();

    settings.sender = kAccount;
    // A server name containing a slash is refused.
    settings.server = QStringLiteral("mail.example.com/evil");
    result = SendMail(settings, QStringLiteral("pro@pinvale.test"), QString(), QStringLiteral("x"), {}, QString());
    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("The mail server name"))) << result.error.toStdString();
}

TEST(MailSettings, ReadFromTheIniFileWithNothingBuiltIn)
{
    test::TestHome home;
    MailSettings empty = LoadMailSettings();
    EXPECT_TRUE(empty.server.isEmpty());
    EXPECT_TRUE(empty.user.isEmpty());
    EXPECT_TRUE(empty.password.isEmpty());
    EXPECT_TRUE(empty.sender.isEmpty());
    // With nothing in the file, the port defaults to 587.
    EXPECT_EQ(empty.port, 587);
    EXPECT_FALSE(empty.isSetUp());

    {
        // The block ends the settings handle's life before LoadMailSettings reads the file.
        auto ini = openIniSettings();
        ini->setValue(QStringLiteral("mail/server"), QStringLiteral("smtp.example.com"));
        ini->setValue(QStringLiteral("mail/port"), 2525);
        ini->setValue(QStringLiteral("mail/user"), kAccount);
        ini->setValue(QStringLiteral("mail/password"), kPassword);
        ini->setValue(QStringLiteral("mail/sender"), kAccount);
        ini->setValue(QStringLiteral("mail/recipient"), QStringLiteral("pro@pinvale.test"));
        // Only the older key name for the CA file is written here.
        ini->setValue(QStringLiteral("mail/test_extra_ca_file"), QStringLiteral("/etc/club/old-name.pem"));
    }
    EXPECT_EQ(LoadMailSettings().caFile, QStringLiteral("/etc/club/old-name.pem")) << "the key's earlier name is read";
    // Once mail/ca_file is written, it takes precedence over the older key.
    openIniSettings()->setValue(QStringLiteral("mail/ca_file"), QStringLiteral("/etc/club/ca.pem"));
    const MailSettings settings = LoadMailSettings();
    EXPECT_EQ(settings.server, QStringLiteral("smtp.example.com"));
    EXPECT_EQ(settings.port, 2525);
    EXPECT_EQ(settings.user, kAccount);
    EXPECT_EQ(settings.password, kPassword);
    EXPECT_EQ(settings.sender, kAccount);
    EXPECT_EQ(settings.recipient, QStringLiteral("pro@pinvale.test"));
    EXPECT_EQ(settings.caFile, QStringLiteral("/etc/club/ca.pem")) << "the key's own name wins";
    EXPECT_TRUE(settings.isSetUp());
}

} // namespace
