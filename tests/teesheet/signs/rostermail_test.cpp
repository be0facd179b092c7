/*
 * Checks that a saved roster PDF is e-mailed through a real SMTP exchange, and that a failed send
 * comes back as text. savedRoster exports the through-rounds roster into a temporary folder.
 * settingsFor points MailSettings at a server on a chosen port. sendThrough hands emailSavedRoster
 * a sender lambda that calls SendMail with those same settings. The first test needs a python with
 * aiosmtpd and a test certificate, then reads what the local server received as JSON. The second
 * test uses a freed port and then empty settings to get the two failure texts, and checks that the
 * PDF is still there after each.
 */
#include "core/report/ReportExport.h"
#include "teesheet/signs/RosterMail.h"
#include "teesheet/signs/RosterReports.h"
#include "tests/support/LocalSmtpServer.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

const QString kAccount = QStringLiteral("club@pinvale.test");
const QString kPassword = QStringLiteral("Tee-Box-4-secret");

// The roster through rounds saved as the preview's Save button saves it.
QString savedRoster(const QTemporaryDir& dir)
{
    const PrintSnapshot s = test::snapshotOf({{{"Able", "Ann"}}, {{"Baker", "Bo"}}}, 2);
    const QString file = dir.filePath(QStringLiteral("Tee Roster.pdf"));
    // EXPECT rather than ASSERT because the function returns a value and gtest's fatal assertions
    // need a void function. A failed export is still recorded, and later checks then fail on the
    // missing file.
    EXPECT_TRUE(report::exportPdf(TQRTRosFrm(s, {}).prepare(), file));
    return file;
}

// The user and the sender are both the one account the local server accepts. caFile lets the
// client trust the test certificate; the failure test passes an empty one because no handshake is
// ever reached.
MailSettings settingsFor(int port, const QString& caFile)
{
    MailSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.user = kAccount;
    settings.password = kPassword;
    settings.sender = kAccount;
    settings.recipient = QStringLiteral("pro@pinvale.test");
    settings.caFile = caFile;
    return settings;
}

QString sendThrough(const QString& file, const QString& bcc, const MailSettings& settings)
{
    // emailSavedRoster calls the sender back while it runs, so capturing settings by reference
    // stays valid for the whole send. Through this lambda the test exercises the real SendMail
    // path.
    return emailSavedRoster(file, bcc, settings,
                            [&settings](const QString& to, const QString& blind, const QString& subject,
                                        const QStringList& files, const QString& body) {
                                return SendMail(settings, to, blind, subject, files, body);
                            });
}

TEST(RosterEmail, TheSavedPdfReachesTheRecipientWithBlindCopiesInTheEnvelopeOnly)
{
    const QString python = pinvale::test::pythonWithAiosmtpd();
    ASSERT_FALSE(python.isEmpty()) << "no python3 with aiosmtpd (Debian package python3-aiosmtpd)";
    const pinvale::test::TestCertificate certificate = pinvale::test::makeTestCertificate();
    ASSERT_TRUE(certificate.error.isEmpty()) << certificate.error.toStdString();
    pinvale::test::LocalSmtpServer server(python, kAccount, kPassword, certificate.certFile, certificate.keyFile);
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();

    QTemporaryDir dir;
    const QString file = savedRoster(dir);
    // The blind copies are separated by semicolons and end with a trailing one; the envelope check
    // below shows that the empty last entry adds no recipient.
    const QString failure = sendThrough(file, QStringLiteral("ann@club.test;bo@club.test;"),
                                        settingsFor(server.port(), certificate.certFile));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();

    // Exactly one message means the recipient and both blind copies went out in a single
    // transaction, not as separate mails.
    const auto messages = server.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    const QJsonObject message = messages[0];
    QStringList envelope;
    for (const QJsonValue& to : message[u"rcpt_tos"].toArray())
        envelope << to.toString();
    // The envelope lists the recipient first, then the blind copies in the order given.
    EXPECT_EQ(envelope, (QStringList{"pro@pinvale.test", "ann@club.test", "bo@club.test"}));
    const QString raw = message[u"raw"].toString();
    EXPECT_FALSE(raw.contains(QStringLiteral("ann@club.test"))) << "blind copies stay out of the message";
    EXPECT_EQ(message[u"headers"].toObject()[u"subject"].toString(), "Brodmark Pinvale");
    // Two MIME parts: the body text and the attachment. The SHA-256 comparison below proves that
    // the attached bytes equal the saved file.
    const QJsonArray parts = message[u"parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject()[u"text"].toString().trimmed(), "see attachments");
    EXPECT_EQ(parts[1].toObject()[u"filename"].toString(), "Tee Roster.pdf");
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(parts[1].toObject()[u"sha256"].toString(),
              QString::fromLatin1(QCryptographicHash::hash(pdf.readAll(), QCryptographicHash::Sha256).toHex()));
}

TEST(RosterEmail, AFailureIsReportedAndThePdfStays)
{
    // A port nobody listens on: taken, then freed.
    QTcpServer probe;
    // listen with no port asks the system for a free one; closing it straight away leaves a port
    // where the connection is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();

    QTemporaryDir dir;
    const QString file = savedRoster(dir);
    const QString failure = sendThrough(file, QStringLiteral("ann@club.test;"), settingsFor(port, {}));
    // The routine's own message and the appended sentence meet at a single full stop, which the
    // next-but-one check guards.
    EXPECT_TRUE(failure.endsWith(". Likely not connected to the internet. Report not emailed.")) << failure.toStdString();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Sending e-mail through 127.0.0.1"))) << "the mail routine's own words";
    EXPECT_FALSE(failure.contains(QStringLiteral(".."))) << failure.toStdString();
    EXPECT_TRUE(QFile::exists(file));

    // A default MailSettings has no server, so the send is refused before any connection is tried,
    // and the text says so instead of blaming the network.
    const QString notSetUp = sendThrough(file, {}, MailSettings{});
    EXPECT_TRUE(notSetUp.startsWith(QStringLiteral("E-mail is not set up"))) << notSetUp.toStdString();
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
} // namespace pinvale::teesheet
