/*
 * Checks the number text helpers: padding numbers for columns, reading hole numbers from start
 * labels, and telling digit strings apart.
 */
#include "core/util/NumberText.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace Qt::StringLiterals;

TEST(PadNum3, PadsByTheNumbersSize)
{
    EXPECT_EQ(PadNum3(99, u"x"_s), u" x "_s);
    // A one-digit number gets the pad text twice in front, and two- and three-digit numbers get it
    // once.
    EXPECT_EQ(PadNum3(5, u"x"_s), u"xx5"_s);
    EXPECT_EQ(PadNum3(0, u"x"_s), u"xx0"_s);
    EXPECT_EQ(PadNum3(42, u"x"_s), u"x42"_s);
    EXPECT_EQ(PadNum3(10, u"x"_s), u"x10"_s);
    EXPECT_EQ(PadNum3(98, u"x"_s), u"x98"_s);
    EXPECT_EQ(PadNum3(100, u"x"_s), u"x100"_s);
    EXPECT_EQ(PadNum3(7, u"  "_s), u"    7"_s);
}

TEST(PadDigits, TwoBlanksPerMissingDigit)
{
    // Two blanks are added for each digit the second number lacks against the first. 12345 has
    // five digits and 123 three, so four blanks are added; a second number as long or longer adds
    // none.
    EXPECT_EQ(PadDigits(12345, 123, u"1.23"_s), u"    1.23"_s);
    EXPECT_EQ(PadDigits(12345, 1234, u"12.34"_s), u"  12.34"_s);
    EXPECT_EQ(PadDigits(123, 123, u"1.23"_s), u"1.23"_s);
    EXPECT_EQ(PadDigits(12, 12345, u"123.45"_s), u"123.45"_s);
    EXPECT_EQ(PadDigits(0, 5, u"0.05"_s), u"0.05"_s);
}

TEST(HoleLabelToNum, ReadsStartLabels)
{
    const std::pair<const char*, int> cases[] = {
        {"12-B", 12}, {"1-A", 1}, {"*3-A", 12}, {"*9-B", 18}, {"7", 7}, {" 7 ", 7}, {"18", 18},
    };
    for (const auto& [label, hole] : cases)
        EXPECT_EQ(HoleLabelToNum(QString::fromLatin1(label)), hole) << label;
}

TEST(HoleLabelToNum, NoNumberForOtherText)
{
    // A star needs a number and a dash after it, and "12B" without a dash reads as no number.
    for (const char* label : {"", "A", "x-B", "*-A", "*3", "*x-A", "12B"})
        EXPECT_FALSE(HoleLabelToNum(QString::fromLatin1(label)).has_value()) << label;
}

TEST(IsNumStr, DigitsAndAtMostOnePoint)
{
    // The second argument allows a single point; empty text counts as a number either way, while
    // signs and blanks do not.
    EXPECT_TRUE(IsNumStr(u"12.5"_s, true));
    EXPECT_FALSE(IsNumStr(u"1.2.5"_s, true));
    EXPECT_TRUE(IsNumStr(u""_s, true));
    EXPECT_TRUE(IsNumStr(u""_s, false));
    EXPECT_TRUE(IsNumStr(u"125"_s, false));
    EXPECT_FALSE(IsNumStr(u"12.5"_s, false));
    EXPECT_FALSE(IsNumStr(u"-12"_s, true));
    EXPECT_FALSE(IsNumStr(u"1 2"_s, true));
    EXPECT_TRUE(IsNumStr(u".5"_s, true));
    EXPECT_FALSE(IsNumStr(QString::fromUtf8("\u0661\u0662"), true)); // digits of other scripts do not count
}

TEST(IsDigits, NotEmptyAndOnlyDigits)
{
    // Unlike IsNumStr, IsDigits refuses empty text.
    EXPECT_FALSE(IsDigits(u""_s));
    EXPECT_TRUE(IsDigits(u"0123456789"_s));
    EXPECT_FALSE(IsDigits(u"12.5"_s));
    EXPECT_FALSE(IsDigits(u" 12"_s));
    EXPECT_FALSE(IsDigits(u"-1"_s));
}
