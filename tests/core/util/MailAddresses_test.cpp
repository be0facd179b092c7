/*
 * Checks the mail helpers: which single addresses pass, how a semicolon list splits into accepted
 * and rejected parts, how header text is encoded, and which header lines a message gets. The
 * address cases show that a passing address has one at-sign with text on both sides. It must have
 * no blanks, control characters, angle brackets, commas, quotes or non-ASCII letters.
 */
#include "core/util/MailAddresses.h"
#include "core/util/MailHeaders.h"

#include <QRegularExpression>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(MailAddresses, WhichAddressesAreAccepted)
{
    const std::pair<const char*, bool> cases[] = {
        {"player@example.com", true},
        {"first.last+golf@sub.example.org", true},
        {"a@b", true},
        {"no-at-sign.example.com", false},
        {"two@@example.com", false},
        {"two@at@example.com", false},
        {"@example.com", false},
        {"player@", false},
        {"with blank@example.com", false},
        {"line\r\nbreak@example.com", false},
        {"tab\t@example.com", false},
        {"Name <player@example.com>", false},
        {"player@example.com>", false},
        {"a,b@example.com", false},
        {"\"quoted\"@example.com", false},
        {"", false},
    };
    for (const auto& [address, accepted] : cases)
        EXPECT_EQ(IsAcceptableMailAddress(QString::fromUtf8(address)), accepted) << address;
    // A single non-ASCII letter is enough for rejection, although the rest of the address is
    // plain.
    EXPECT_FALSE(IsAcceptableMailAddress(QString::fromUtf8("j\u00fcrgen@example.de")));
}

TEST(MailAddresses, SplitOnSemicolonsSkippingEmptyPartsAndNamingBadOnes)
{
    const MailAddressList list = SplitMailAddresses(
        QStringLiteral("a@example.com; b@example.com;;bad address;c@example.com\n;A@example.com;x\r\ny@example.com;"));
    EXPECT_EQ(list.accepted, QStringList({QStringLiteral("a@example.com"), QStringLiteral("b@example.com"),
                                          QStringLiteral("c@example.com")}));
    EXPECT_EQ(list.rejected, QStringList({QStringLiteral("bad address"), QStringLiteral("x\r\ny@example.com")}));

    EXPECT_TRUE(SplitMailAddresses(QString()).accepted.isEmpty());
    // Parts made only of blanks count as empty, not as rejected addresses.
    EXPECT_TRUE(SplitMailAddresses(QStringLiteral(" ; ;")).rejected.isEmpty());
}

TEST(MailHeaders, HeaderTextCannotStartAHeaderOfItsOwn)
{
    EXPECT_EQ(EncodeMailHeaderText(QStringLiteral("Brodmark Pinvale")), QStringLiteral("Brodmark Pinvale"));
    // CR and LF each become a blank, so the Bcc text stays inside this header instead of starting
    // a line of its own.
    EXPECT_EQ(EncodeMailHeaderText(QStringLiteral("Roster\r\nBcc: x@example.com")),
              QStringLiteral("Roster  Bcc: x@example.com"));
}

TEST(MailHeaders, NonAsciiTextBecomesShortEncodedWords)
{
    // Sixty two-byte letters after the dash make the text too long for one encoded word, so it
    // must be split over several.
    const QString subject = QString::fromUtf8("Fr\u00fchjahrsturnier \u2013 ") + QString(60, QChar(0x00e9));
    const QString encoded = EncodeMailHeaderText(subject);
    // Words are joined by a line break followed by a blank, which folds them into one header.
    const QStringList words = encoded.split(QStringLiteral("\r\n "));
    ASSERT_GT(words.size(), 1);
    QByteArray decoded;
    const QRegularExpression word(QStringLiteral("^=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]+)\\?=$"));
    for (const QString& w : words) {
        // 75 characters is the longest an encoded word may be.
        EXPECT_LE(w.size(), 75);
        const auto match = word.match(w);
        ASSERT_TRUE(match.hasMatch()) << w.toStdString();
        const QByteArray bytes = QByteArray::fromBase64(match.captured(1).toLatin1());
        // If a word ended inside a multi-byte character, decoding and re-encoding would not give
        // back the same bytes.
        EXPECT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes) << "a character was split between words";
        decoded += bytes;
    }
    // The words' bytes joined in order decode back to the whole subject.
    EXPECT_EQ(QString::fromUtf8(decoded), subject);
}

TEST(MailHeaders, LinesNameNoBlindCopies)
{
    const QDateTime date(QDate(2026, 5, 3), QTime(14, 30), Qt::UTC);
    // With an empty recipient list, the To line names undisclosed recipients, and no line lists
    // any address but the sender's.
    const QStringList lines = MailHeaderLines(QStringLiteral("club@example.com"), {}, QStringLiteral("Roster"),
                                              date, QStringLiteral("<id@example.com>"));
    // The lines come in this order, and the UTC date is written as day, month name, year and time
    // with +0000.
    EXPECT_EQ(lines, QStringList({QStringLiteral("From: club@example.com"),
                                  QStringLiteral("To: undisclosed-recipients:;"), QStringLiteral("Subject: Roster"),
                                  QStringLiteral("Date: 03 May 2026 14:30:00 +0000"),
                                  QStringLiteral("Message-ID: <id@example.com>")}));
    // The new message id ends with the sender's domain and a closing angle bracket.
    EXPECT_TRUE(NewMessageId(QStringLiteral("club@example.com")).endsWith(QStringLiteral("@example.com>")));
}
