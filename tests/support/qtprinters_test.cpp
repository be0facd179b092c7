// Failure messages show Qt strings and bytes and the program's enumerations as text in every test program, also
// where a test source includes no printers of its own (tests/CMakeLists.txt compiles them ahead of every source):
// this source includes none of those; the program's results that hold several values print by ResultPrinters.h.
#include "output/board/BoardPage.h"
#include "scoring/phones/PhoneWrite.h"
#include "tests/support/ResultPrinters.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

TEST(QtPrinters, QtStringsPrintAsTextWithoutAnIncludeOfTheirOwn)
{
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("Núñez")), "\"Núñez\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("Ann"), QStringLiteral("Cid")}), "[Ann, Cid]");
    EXPECT_EQ(::testing::PrintToString(std::optional<QString>(QStringLiteral("4F2A"))), "(\"4F2A\")");
}

TEST(QtPrinters, BytesAndTheProgramsEnumerationsPrintAsText)
{
    // An ETag, a body with a line break and a byte that is no text.
    EXPECT_EQ(::testing::PrintToString(QByteArray("\"1a2b\"")), "\"\\\"1a2b\\\"\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("ok\r\n\x01")), "\"ok\\r\\n\\x01\"");
    // A JSON value as the page's script gives it: the text "5" is not the number 5.
    EXPECT_EQ(::testing::PrintToString(QJsonValue(QStringLiteral("5"))), "\"5\"");
    EXPECT_EQ(::testing::PrintToString(std::optional<QJsonValue>(QJsonValue(5))), "(5)");
    EXPECT_EQ(::testing::PrintToString(QJsonValue()), "null");
    // An enumeration of the program by its type and value; one with a printer of its own by its value's name.
    EXPECT_EQ(::testing::PrintToString(pinvale::board::PageKind::Skins), "pinvale::board::PageKind(2)");
    EXPECT_EQ(::testing::PrintToString(pinvale::scoring::HoleWriteOutcome::Locked), "HoleWriteOutcome::Locked");
    pinvale::scoring::HoleWriteResult result;
    result.outcome = pinvale::scoring::HoleWriteOutcome::ChangedMeanwhile;
    result.stored = 5;
    result.storedByPhone = true;
    EXPECT_EQ(::testing::PrintToString(result), "{outcome ChangedMeanwhile, stored 5 by a phone}");
}
