/*
 * Checks amount text against integer cents. CentsToStr writes units, a point and two cent digits.
 * StrToCents reads decimal text exactly, dropping fractions of a cent toward zero and rejecting
 * anything else. A round-trip test ties the two together, and FixFloatNines and TenthsToStr cover
 * float amounts and tenths.
 */
#include "core/util/Money.h"

#include <QLocale>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace pinvale;

TEST(CentsToStr, WholeUnitsPointTwoDigitCents)
{
    const std::pair<qint64, const char*> cases[] = {
        {123456, "1234.56"}, {1205, "12.05"}, {1200, "12.00"}, {7, "0.07"}, {5, "0.05"}, {0, "0.00"},
        {100, "1.00"},       {1010, "10.10"}, {-1205, "-12.05"}, {-5, "-0.05"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08"},
    };
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(CentsToStr(cents), QString::fromLatin1(text)) << cents;
}

TEST(StrToCents, ReadsDecimalTextExactlyAndDropsFractionsOfACentTowardZero)
{
    const std::pair<const char*, qint64> cases[] = {
        {"12.53", 1253},    {"12.539", 1253},  {"500", 50000},    {"0.53", 53},
        {"12.34", 1234},    {"0.07", 7},       {"12.5", 1250},    {"12.", 1200},
        {".5", 50},         {" 3.10 ", 310},   {"+2.01", 201},    {"-12.539", -1253},
        {"-0.019", -1},     {"0.29", 29},      {"0.57", 57},      {"1.15", 115},
        {"4.35", 435},      {"99999.99", 9999999},
        {"92233720368547758.07", std::numeric_limits<qint64>::max()},
    };
    for (const auto& [text, cents] : cases) {
        const auto parsed = StrToCents(QString::fromLatin1(text));
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, cents) << text;
    }
}

TEST(StrToCents, RoundTripsEveryAmountItWrites)
{
    // Steps of 7 are coprime with 100, so the roughly 5700 amounts cover every two-digit cent
    // ending, negative, zero and positive.
    for (qint64 cents = -20000; cents <= 20000; cents += 7)
        EXPECT_EQ(StrToCents(CentsToStr(cents)), cents);
}

TEST(StrToCents, RejectsTextThatIsNoAmount)
{
    const char* garbage[] = {"",      " ",    "-",      ".",      "abc",    "12a",   "1.2.3", "1,234.00",
                             "1e3",   "--1",  "+-1",    "12 34",  "$12.00", "0x10",  "1.2a",
                             "92233720368547758.08", "99999999999999999999"};
    for (const char* text : garbage)
        EXPECT_FALSE(StrToCents(QString::fromLatin1(text)).has_value()) << text;
}

TEST(StrToCents, AcceptsTheLocaleDecimalSeparatorBesidesThePoint)
{
    // The default locale is changed for this test only and put back after, so the last check runs
    // in the previous locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StrToCents(u"12,53"), 1253);
    EXPECT_EQ(StrToCents(u"12.53"), 1253);
    QLocale::setDefault(previous);
    // Back in the previous locale the comma is refused, so it was read above only as the German
    // decimal separator.
    EXPECT_FALSE(StrToCents(u"12,53").has_value());
}

TEST(FixFloatNines, RaisesOnlyAmountsWhoseThousandthsEndInNine)
{
    // A 9 in the thousandths raises the value by one thousandth: 12.529999 becomes 12.530999,
    // which cuts to 1253 cents instead of 1252. Values without that 9, and negative values, are
    // returned unchanged.
    EXPECT_DOUBLE_EQ(FixFloatNines(12.529999), 12.530999);
    EXPECT_DOUBLE_EQ(FixFloatNines(0.009), 0.010);
    EXPECT_DOUBLE_EQ(FixFloatNines(12.53), 12.53);
    EXPECT_DOUBLE_EQ(FixFloatNines(12.5), 12.5);
    EXPECT_DOUBLE_EQ(FixFloatNines(0.0), 0.0);
    EXPECT_DOUBLE_EQ(FixFloatNines(-12.529999), -12.529999);
    // 33.3333 * 100 cut to cents is 3333; the helper leaves it alone.
    EXPECT_DOUBLE_EQ(FixFloatNines(33.3333), 33.3333);
}

TEST(TenthsToStr, UnitsPointTenths)
{
    const std::pair<qint64, const char*> cases[] = {
        {125, "12.5"}, {7, "0.7"}, {45, "4.5"}, {100, "10.0"}, {0, "0.0"}, {-5, "-0.5"}, {-125, "-12.5"},
    };
    // Tenths are written as units, a point and one digit, with a sign for negatives.
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(TenthsToStr(tenths), QString::fromLatin1(text)) << tenths;
}
