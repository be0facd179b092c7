/*
 * Picks the page geometry of a large-type leaderboard from its mode and line count. For the small
 * font it then overwrites the sizes and sets two framed columns. largeLayout tests its cases in
 * order and returns at the first match, so modes 11 and 12 win over any line count, and lists of
 * 12 lines or fewer win over the mode 9 and 10 rule.
 */
#include "output/pictures/LeaderBoardLayout.h"

namespace pinvale::output {

namespace {

constexpr LeaderBoardLayout kSixteen{25.5, 2, 18, 20, 24, 0, 16};
constexpr LeaderBoardLayout kTwelve{19.6, 4, 24, 26, 30, 0, 12};

LeaderBoardLayout largeLayout(int mode, int lines, int playersPerEntry)
{
    if (mode == 11)
        return {25.5, 2, 16, 16, 20, 0, 16};
    if (mode == 12)
        return {25.5, 2, 18, 20, 20, 0, 16};
    // These line-count cases come after modes 11 and 12, so those two modes keep their own sizes
    // whatever the line count.
    if (lines <= 8)
        return {13.6, 8, 30, 32, 36, 0, 8};
    if (lines == 9)
        return {14.6, 4, 28, 30, 34, 0, 9};
    if (lines == 10)
        return {16.5, 5, 26, 28, 32, 0, 10};
    if (lines == 11 || lines == 12)
        return kTwelve;
    if ((mode == 9 || mode == 10) && lines > 15)
        return kSixteen;
    // Long lists of small entries run over pages of 12, so that no entry is split by a page of 16.
    if (lines > 16 && playersPerEntry < 5)
        return kTwelve;
    return kSixteen;
}

} // namespace

LeaderBoardLayout layoutFor(int mode, int lines, int playersPerEntry, bool smallFont, bool forceTwoColumns)
{
    LeaderBoardLayout layout = largeLayout(mode, lines, playersPerEntry);
    if (!smallFont)
        return layout;
    layout.divisor = 39.5;
    layout.spacer = 2;
    layout.placeFont = 10;
    layout.nameFont = 12;
    layout.scoreFont = 12;
    layout.amountFont = 12;
    layout.smallFont = true;
    layout.columns = 2;
    // With forceTwoColumns and at most 44 lines, the lines are split evenly over the two columns:
    // 7 lines give (7 + 1) / 2 = 4 rows, so the columns hold 4 and 3. Otherwise each column takes
    // 24 rows.
    layout.rowsPerPage = forceTwoColumns && lines <= 44 ? (lines + 1) / 2 : 24;
    // Zero lines give (0 + 1) / 2 = 0 rows, and the page break test needs a positive row count, so
    // it is raised to 1.
    if (layout.rowsPerPage < 1)
        layout.rowsPerPage = 1;
    return layout;
}

} // namespace pinvale::output
