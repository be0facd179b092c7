// The Pay Break page's arithmetic: the pay-out of each place, the percentage used and its colour, and typed
// pay-outs.
#include "PayCases.h"

#include "scoring/results/PayBreak.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace pinvale::results;
using pinvale::test::percents;

namespace {

// The arguments are the places text, the purse text, the stored purse, the percentages and the
// truncate and round boxes. A purse of 1000 is 100000 cents, and 50/30/20 percent gives 500, 300
// and 200. Places beyond the count stay empty.
TEST(ShowPayOuts, ShowsEachPlacesMoneyAndThePercentageUsed)
{
    const PayOutsView view = ShowPayOuts("3", "1000", 1000, percents({50, 30, 20}), false, false);
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.placesShown, 3);
    EXPECT_EQ(view.payOuts[0], "500");
    EXPECT_EQ(view.payOuts[1], "300");
    EXPECT_EQ(view.payOuts[2], "200");
    EXPECT_TRUE(view.payOuts[3].isEmpty());
    EXPECT_EQ(view.moneyTotalCents, 100000);
    EXPECT_EQ(view.label, "100.0");
    EXPECT_FALSE(view.red);
}

TEST(ShowPayOuts, EdgeCasesOfThePage)
{
    struct Case
    {
        const char* what;
        QString places, purse;
        int storedPurse;
        Percentages percent;
        bool truncate = false, round = false;
        bool shown;
        QStringList payOuts;
        QString label;
        bool red;
    };
    // Worked cases: 50% of 25 is 12.5, which truncates to 12. 50% of 27 is 13.5, which rounds to
    // the even 14. The red case uses 60 + 50.05 = 110.05 percent, paying 1100.5 from a purse of
    // 1000. In the all-100 case the percentages are not round, but 12.34 + 99.99 + 187.67 adds to
    // exactly 300.
    const Case cases[] = {
        {"no places", "0", "1000", 1000, percents({50}), false, false, false, {}, {}, false},
        {"empty purse", "3", "", 0, percents({50}), false, false, false, {}, {}, false},
        {"cents halves to even and shortest text", "2", "25", 25, percents({50, 50}), false, false, true,
         {"12.5", "12.5"}, "100.0", false},
        {"a typed 333.33 of 1000 stored as 33.333 %", "1", "1000", 1000, percents({33.333}), false, false, true,
         {"333.33"}, "33.33", false},
        {"over 100 % while the pay-outs miss the purse turns red", "2", "1000", 1000, percents({60, 50.05}), false,
         false, true, {"600", "500.5"}, "110.05", true},
        {"pay-outs adding up to the purse read 100.0 whatever the percentages", "3", "300", 300,
         percents({4.113333333333333, 33.33, 62.556666666666665}), false, false, true, {"12.34", "99.99", "187.67"},
         "100.0", false},
        {"truncate shows whole units", "2", "25", 25, percents({50, 50}), true, false, true, {"12", "12"},
         "100.0", false},
        {"round shows whole units, halves to even", "2", "27", 27, percents({50, 50}), false, true, true,
         {"14", "14"}, "100.0", false},
        {"under 100 % stays black", "2", "1000", 1000, percents({50, 49.5}), false, false, true, {"500", "495"},
         "99.50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PayOutsView view = ShowPayOuts(c.places, c.purse, c.storedPurse, c.percent, c.truncate, c.round);
        EXPECT_EQ(view.shown, c.shown);
        // Only the places listed for a case are compared, so a case with no listed pay-outs checks
        // just shown, label and colour.
        for (int k = 0; k < c.payOuts.size(); ++k)
            EXPECT_EQ(view.payOuts[std::size_t(k)], c.payOuts[k]) << "place " << k + 1;
        EXPECT_EQ(view.label, c.label);
        EXPECT_EQ(view.red, c.red);
    }
}

// Totals are in hundredths of a percent. A whole percent keeps one decimal ("100.0", "99.0"), and
// any other total shows two ("99.50", "100.05").
TEST(ShowPayOuts, LabelTextOfTotals)
{
    for (const auto& [total, text] : {std::pair<qint64, const char*>{10000, "100.0"}, {9950, "99.50"},
                                      {9905, "99.05"}, {9900, "99.0"}, {10005, "100.05"}})
        EXPECT_EQ(percentUsedText(total), text) << total;
}

// Only ASCII digits and the first point survive, with at most two decimals and ten characters. In
// "1.2.3" the second point goes but its digit stays, giving "1.23". The minus sign and a non-ASCII
// digit are dropped.
TEST(PayOutBox, KeepsDigitsOnePointTwoDecimalsAndTenCharacters)
{
    for (const auto& [typed, kept] : {std::pair<const char*, const char*>{"12.345", "12.34"}, {"1a2", "12"},
                                      {"1.2.3", "1.23"}, {"-5", "5"}, {"12345678901", "1234567890"},
                                      {"", ""}, {"٣", ""}})
        EXPECT_EQ(filterPayOutText(QString::fromUtf8(typed)), kept) << typed;
}

// The percentage is the amount over the purse times 100, so 250 of 1000 is 25. No value comes back
// for an empty box, a lone point or a purse of 0, so the stored percentage is left alone.
TEST(PayOutBox, TurnsAnAmountIntoItsPercentage)
{
    EXPECT_DOUBLE_EQ(*percentOfPayOut("250", 1000), 25.0);
    EXPECT_NEAR(*percentOfPayOut("333.33", 1000), 33.333, 1e-12);
    EXPECT_FALSE(percentOfPayOut("", 1000)) << "an empty box keeps its percentage";
    EXPECT_FALSE(percentOfPayOut(".", 1000));
    EXPECT_FALSE(percentOfPayOut("12", 0));
}

// Each listed break is compared by places and purse, and the game passed as the second argument is
// skipped. Asking for game 3 finds game 0 first. Asking for game 0 skips game 1, whose purse is
// 500, and finds game 2. Game 1 has no other break with purse 500.
TEST(UpdateButton, CopiesTheFirstOtherGameOfTheSamePlacesAndPurse)
{
    const std::vector<ListedBreak> list{{0, 3, 1000}, {1, 3, 500}, {2, 3, 1000}, {3, 3, 1000}};
    EXPECT_EQ(firstSameBreak(list, 3, 3, 1000), 0);
    EXPECT_EQ(firstSameBreak(list, 0, 3, 1000), 2);
    EXPECT_FALSE(firstSameBreak(list, 1, 3, 500));
}

} // namespace
