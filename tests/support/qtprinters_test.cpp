// Failure messages show Qt strings as text in every test program, also where a test source includes no printers
// of its own (tests/CMakeLists.txt compiles them ahead of every source): this source includes none.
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
