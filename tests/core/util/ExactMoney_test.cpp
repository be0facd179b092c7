/*
 * Tests exact money arithmetic on Fraction, whose values in these tests are counts of cents.
 * ConvertCents turns a Fraction into whole cents under each CurrencyConversion option.
 * FractionOfStoredDecimal reads a double as its shortest decimal text, and currencyConversion
 * picks an option from two flags.
 */
#include "core/util/ExactMoney.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Units as an exact fraction of cents.
Fraction units(__int128 numerator, __int128 denominator = 1)
{
    // units(500, 3) is 50000/3 cents, about 16666.67.
    return Fraction(numerator * 100, denominator);
}

} // namespace

TEST(ConvertCents, EachCurrencyOption)
{
    struct Case {
        const char* what;
        Fraction amount;
        qint64 cents, truncated, rounded;
    };
    // Cents cuts to whole cents (16666.67 gives 16666) and TruncateUnits cuts to whole units
    // (16600). RoundUnits rounds halves to even: 12.5 gives 1200 and 13.5 gives 1400. The last two
    // cases show that 1233.999999 cents counts as 1234, but 1233.99999 gives 1233.
    const Case cases[] = {
        {"500 / 3", units(500, 3), 16666, 16600, 16700},
        {"100 / 3", units(100, 3), 3333, 3300, 3300},
        {"25 / 3", units(25, 3), 833, 800, 800},
        {"12.5", units(125, 10), 1250, 1200, 1200},
        {"13.5", units(135, 10), 1350, 1300, 1400},
        {"12.99", units(1299, 100), 1299, 1200, 1300},
        {"0.29", units(29, 100), 29, 0, 0},
        {"1.15", units(115, 100), 115, 100, 100},
        {"4.35", units(435, 100), 435, 400, 400},
        {"99.991", units(99991, 1000), 9999, 9900, 10000},
        {"99.99 / 4", units(9999, 400), 2499, 2400, 2500},
        {"zero", Fraction(), 0, 0, 0},
        {"a millionth below a cent", Fraction(1234'000'000 - 1, 1'000'000), 1234, 1200, 1200},
        {"a hundred-thousandth below", Fraction(123'400'000 - 1, 100'000), 1233, 1200, 1200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertCents(c.amount, CurrencyConversion::Cents), c.cents) << c.what;
        EXPECT_EQ(ConvertCents(c.amount, CurrencyConversion::TruncateUnits), c.truncated) << c.what;
        EXPECT_EQ(ConvertCents(c.amount, CurrencyConversion::RoundUnits), c.rounded) << c.what;
    }
}

// A pay-out typed as money is stored as a binary percentage of the purse; paying it back must give the money typed.
TEST(ConvertCents, TypedPayOutsComeBackExactly)
{
    struct Case {
        double typed, purse;
        qint64 cents;
    };
    const Case cases[] = {{12.34, 300, 1234}, {99.99, 300, 9999}, {100, 300, 10000}, {333.33, 1000, 33333}};
    for (const Case& c : cases) {
        // 12.34 / 300 is a repeating decimal, so the stored percent cannot be exact; the product
        // below is therefore not exactly 1234 cents, yet it must convert to 1234.
        const double storedPercent = c.typed / c.purse * 100.0;
        const auto percent = FractionOfStoredDecimal(storedPercent);
        ASSERT_TRUE(percent) << c.typed;
        const auto purse = FractionOfStoredDecimal(c.purse);
        const Fraction pay = *purse * *percent;  // purse units x percent / 100 = cents
        EXPECT_EQ(ConvertCents(pay, CurrencyConversion::Cents), c.cents) << c.typed << " of " << c.purse;
    }
}

TEST(FractionOfStoredDecimal, ReadsTheShortestText)
{
    // The double nearest 12.34 is not exactly 12.34, but its shortest text is, so the fraction is
    // exactly 1234/100.
    EXPECT_EQ(FractionOfStoredDecimal(12.34), Fraction(1234, 100));
    EXPECT_EQ(FractionOfStoredDecimal(0.29), Fraction(29, 100));
    EXPECT_EQ(FractionOfStoredDecimal(-4.35), Fraction(-435, 100));
    EXPECT_EQ(FractionOfStoredDecimal(70), Fraction(70));
    // Infinity and NaN have no decimal text and give an empty result.
    EXPECT_FALSE(FractionOfStoredDecimal(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(FractionOfStoredDecimal(std::nan("")));
}

TEST(Fraction, ArithmeticStaysExactAndDivisionByZeroPaysNothing)
{
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, 3) * Fraction(3), Fraction(1));
    // Dividing by zero gives a zero Fraction instead of failing.
    EXPECT_EQ(Fraction(500) / Fraction(0), Fraction());
    // The sign moves to the numerator and the fraction is reduced, so 2/-4 equals -1/2.
    EXPECT_EQ(Fraction(2, -4), Fraction(-1, 2));
    EXPECT_TRUE(Fraction(1, 3) < Fraction(1, 2));
    // Both flags set gives TruncateUnits; only the second flag set gives RoundUnits.
    EXPECT_EQ(currencyConversion(true, true), CurrencyConversion::TruncateUnits);
    EXPECT_EQ(currencyConversion(false, true), CurrencyConversion::RoundUnits);
}
