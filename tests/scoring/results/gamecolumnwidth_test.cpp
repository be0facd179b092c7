// The results form's width shared between the game list's column and the pages: the column takes what its names
// need, from its share of the form up to what the pages can spare.
#include "scoring/results/GameColumnWidth.h"

#include <cmath>
#include <vector>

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
        int pagesLeast;
        int column;
    };
    const Case cases[] = {
        {"names shorter than the list: its share", 1022, 200, 600, 308},
        {"names as wide as the list at its share", 1022, 299, 600, 308},
        {"names a little wider", 1022, 340, 600, 351},
        {"names wider than the pages can spare: the most", 1022, 900, 600, 422},
        {"the pages' captions need little: more room for the names", 1022, 900, 500, 522},
        {"the pages need more than their share: the column keeps its share", 1022, 900, 800, 308},
        {"a form twice as wide: twice the share", 2044, 200, 1200, 616},
        {"a form twice as wide and long names", 2044, 700, 1200, 720},
        {"a form narrower than designed", 800, 200, 470, 241},
        {"a form narrower than designed, long names: the most", 800, 900, 470, 330},
        {"nothing on the pages needs room: as wide as the names want", 1024, 400, 0, 412},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameColumnWidth(c.form, c.listWanted, c.pagesLeast), c.column) << c.what;
}

// Wherever the pages can spare it, the list is at least as wide as wanted; the pages never get less than they need
// unless the column is at its share.
TEST(GameColumnWidth, TheListIsAsWideAsWantedOrThePagesKeepTheirLeast)
{
    const GameColumnDesign design;
    for (int form = 700; form <= 2600; form += 37)
        for (int wanted = 100; wanted <= 1200; wanted += 7)
            for (const double keep : {0.0, 0.5, 0.85, 0.88, 1.0, 1.2}) {
                const int share = int(std::lround(double(design.column) * form / design.form));
                const int pagesLeast = int(std::ceil((form - share) * keep));
                const int column = gameColumnWidth(form, wanted, pagesLeast);
                ASSERT_GE(column, share) << form << " wide, " << wanted << " wanted";
                if (column > share)
                    ASSERT_GE(form - column, pagesLeast) << form << " wide, " << wanted << " wanted";
                if (form - column > pagesLeast)
                    ASSERT_GE(listWidthIn(column), wanted) << form << " wide, " << wanted << " wanted";
            }
}

// The pages' least width is the one at which the caption that is shortest of room still shows whole, two pixels
// kept for the rounding of its control's edges as the pages stretch.
TEST(GameColumnWidth, ThePagesLeastWidthIsWhatTheirTightestCaptionNeeds)
{
    struct Case
    {
        const char* what;
        std::vector<CaptionRoom> captions;
        int pagesWidth;
        int least;
    };
    const Case cases[] = {
        {"no captions", {}, 700, 0},
        {"a caption with room to spare", {{48, 100}}, 700, 350},
        {"a caption just whole", {{98, 100}}, 700, 700},
        {"a caption cut: the pages need more", {{118, 100}}, 700, 840},
        {"the tightest of several holds", {{48, 100}, {78, 80}, {10, 200}}, 700, 700},
        {"a tab bar as wide as the pages' tabs", {{500, 706}, {60, 90}}, 706, 502},
        {"a control not laid out tells nothing", {{60, 0}, {48, 100}}, 700, 350},
        {"measured at another width, the same least", {{48, 50}}, 350, 350},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagesLeastWidth(c.captions, c.pagesWidth), c.least) << c.what;
}

} // namespace
