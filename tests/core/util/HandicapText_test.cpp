#include "core/util/HandicapText.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pinvale;

// An index is rounded by its decimal value, halves away from zero, wherever it is shown or used: the binary number
// of 7.05 is a hair below it, and printing that number with one decimal gave 7.0 on one screen and 7.1 on another.
TEST(IndexRounding, HalvesGoAwayFromZeroByTheDecimalValue)
{
    const struct
    {
        double stored;
        long long tenths;
        const char* shown;
    } cases[] = {
        {7.05, 71, "7.1"},   {7.45, 75, "7.5"},   {7.15, 72, "7.2"},   {0.05, 1, "0.1"},     {12.35, 124, "12.4"},
        {44.95, 450, "45.0"}, {7.04, 70, "7.0"},  {7.049, 70, "7.0"},  {7.0, 70, "7.0"},     {-2.05, -21, "-2.1"},
        {-0.05, -1, "-0.1"}, {-0.04, 0, "0.0"},   {-7.45, -75, "-7.5"}, {8.25, 83, "8.3"},   {8.35, 84, "8.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(indexTenths(c.stored), c.tenths);
        EXPECT_DOUBLE_EQ(roundedIndex(c.stored), double(c.tenths) / 10.0);
        EXPECT_EQ(indexText(c.stored), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(indexText(std::nullopt), QString());
}

// A plus handicap is written "+2.1" and kept as the negative value; any other number reads as it stands.
TEST(HandicapText, APlusHandicapReadsAsTheNegativeValue)
{
    const struct
    {
        const char* typed;
        std::optional<double> read;
        std::optional<int> whole;
    } cases[] = {
        {"+2.1", -2.1, std::nullopt}, {" +2 ", -2.0, -2},        {"+0", 0.0, 0},      {"+0.3", -0.3, std::nullopt},
        {"-2.1", -2.1, std::nullopt}, {"2.1", 2.1, std::nullopt}, {"12", 12.0, 12},   {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt}, {"+-1", std::nullopt, std::nullopt}, {"++1", std::nullopt, std::nullopt},
        {"2,1", std::nullopt, std::nullopt}, {"abc", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(readHandicapText(QString::fromLatin1(c.typed)), c.read);
        EXPECT_EQ(readWholeHandicapText(QString::fromLatin1(c.typed)), c.whole);
    }
}
