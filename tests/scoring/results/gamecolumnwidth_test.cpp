// The results form's width shared between the game list's column and the pages: the column takes what its names
// need, from its share of the form up to what the pages can spare.
#include "scoring/results/GameColumnWidth.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace pinvale::results;

namespace {

// The list's width once its column is `column` pixels wide, each of its edges scaled and rounded on its own as the
// form's controls are.
int listWidthIn(int column, const GameColumnDesign& design = {})
{
    const double factor = double(column) / design.column;
    const int left = 4;
    return int(std::lround((left + design.listWidth) * factor)) - int(std::lround(left * factor));
}

TEST(GameColumnWidth, TheColumnTakesWhatItsNamesNeedBetweenItsShareAndWhatThePagesSpare)
{
    struct Case
    {
        const char* what;
        int form;
        int listWanted;
        int column;
    };
    const Case cases[] = {
        {"names shorter than the list: its share", 1022, 200, 308},
        {"names as wide as the list at its share", 1022, 299, 308},
        {"names a little wider", 1022, 340, 351},
        {"names wider than the pages can spare: the most", 1022, 900, 1022 - int(std::ceil(714 * kPagesKeep))},
        {"a form twice as wide: twice the share", 2044, 200, 616},
        {"a form twice as wide and long names", 2044, 700, 720},
        {"a form narrower than designed", 800, 200, 241},
        {"a form narrower than designed, long names: the most", 800, 900, 800 - int(std::ceil(559 * kPagesKeep))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameColumnWidth(c.form, c.listWanted), c.column) << c.what;
}

// Wherever the pages can spare it, the list is at least as wide as wanted; the pages never get less than they keep.
TEST(GameColumnWidth, TheListIsAsWideAsWantedOrThePagesKeepTheirLeast)
{
    const GameColumnDesign design;
    for (int form = 700; form <= 2600; form += 37)
        for (int wanted = 100; wanted <= 1200; wanted += 7) {
            const int column = gameColumnWidth(form, wanted);
            const double share = double(design.column) * form / design.form;
            const int pagesLeast = int(std::ceil((form - std::lround(share)) * kPagesKeep));
            ASSERT_GE(form - column, pagesLeast) << form << " wide, " << wanted << " wanted";
            ASSERT_GE(column, std::lround(share)) << form << " wide, " << wanted << " wanted";
            if (form - column > pagesLeast)
                ASSERT_GE(listWidthIn(column), wanted) << form << " wide, " << wanted << " wanted";
        }
}

} // namespace
