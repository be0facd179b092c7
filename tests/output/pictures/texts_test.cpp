// Texts of the large-type pages that are worked out from their fields.
#include "output/pictures/LeaderBoardTexts.h"

#include <gtest/gtest.h>

using namespace pinvale::output;

TEST(LeaderBoardTexts, IndexColumnPrintsEveryIndex)
{
    // The value is in tenths. Zero prints as an empty string; anything else gets one decimal and
    // keeps its sign, for example -5 gives -0.5 and 100 gives 10.0.
    const std::pair<int, const char*> cases[] = {{0, ""}, {4, "0.4"}, {-5, "-0.5"}, {-23, "-2.3"}, {125, "12.5"},
                                                 {-10, "-1.0"}, {100, "10.0"}};
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(indexText(tenths), QString::fromLatin1(text)) << tenths;
}

TEST(LeaderBoardTexts, MoneyCellSplitsAtItsDot)
{
    // The place is the text through the dot plus one space, and the name starts after the
    // remaining spaces. Text with no dot is all name, with an empty place.
    EXPECT_EQ(splitMoneyCell(QStringLiteral("12.   Smith, John")).place, QStringLiteral("12. "));
    EXPECT_EQ(splitMoneyCell(QStringLiteral("12.   Smith, John")).name, QStringLiteral("Smith, John"));
    EXPECT_EQ(splitMoneyCell(QStringLiteral("Smith John")).place, QString());
    EXPECT_EQ(splitMoneyCell(QStringLiteral("Smith John")).name, QStringLiteral("Smith John"));
}

TEST(LeaderBoardTexts, TitlePlaceAndScore)
{
    // "(thru RD 2 of 3)" is added only while rounds remain. With a third argument of 9 it is left
    // out even with rounds left.
    EXPECT_EQ(leaderBoardTitle(QStringLiteral("Open"), QStringLiteral("Gross"), 0, 2, 3),
              QStringLiteral("Open - Gross (thru RD 2 of 3)"));
    EXPECT_EQ(leaderBoardTitle(QStringLiteral("Open"), QStringLiteral("Gross"), 0, 3, 3), QStringLiteral("Open - Gross"));
    EXPECT_EQ(leaderBoardTitle(QStringLiteral("Open"), QStringLiteral("Skins"), 9, 1, 3), QStringLiteral("Open - Skins"));

    // placeColumn takes the place before the parenthesis and right-aligns it to five characters.
    // scoreColumn takes the number inside the parenthesis.
    EXPECT_EQ(placeColumn(QStringLiteral("2(-3)")), QStringLiteral("    2"));
    EXPECT_EQ(scoreColumn(QStringLiteral("T2(71)")), QStringLiteral("71"));
    // With -1 the sign of the value in parentheses is flipped. A value with no number in
    // parentheses, such as DNF, is returned unchanged.
    EXPECT_EQ(signedPlaceText(QStringLiteral("2(-3)"), -1, -3), QStringLiteral("2(+3)"));
    EXPECT_EQ(signedPlaceText(QStringLiteral("2(5)"), -1, 5), QStringLiteral("2(-5)"));
    EXPECT_EQ(signedPlaceText(QStringLiteral("DNF"), -1, 9997), QStringLiteral("DNF"));
}

TEST(LeaderBoardTexts, StrokeIndexLine)
{
    const std::array<int, 18> cap{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    // The line covers the holes from the start hole through 18, with ".." after every third hole.
    EXPECT_EQ(strokeIndexLine(cap, 1, 18),
              QStringLiteral("   1   3   5  ..   7   9 11  .. 13  15 17  ..   2   4   6  ..   8 10 12  .. 14 16 18"));
    EXPECT_EQ(strokeIndexLine(cap, 10, 18), QStringLiteral("   2   4   6  ..   8 10 12  .. 14 16 18"));
}
