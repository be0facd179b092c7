// The team grid's arithmetic: team codes, position codes, labels, colours, widths, the remove plan and the cursor.
#include "setup/league/TeamGrid.h"

#include <set>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// A divisions shape with every division full, so numTeams is divs * tpd.
TeamGridShape divisions(int divs, int tpd, int ppt = 4)
{
    return {.divs = divs, .tpd = tpd, .useDivisions = true, .numTeams = divs * tpd, .ppt = ppt};
}

// A shape without divisions: one division and the given numTeams, with tpd still used for the team
// codes.
TeamGridShape plain(int numTeams, int tpd, int ppt = 4)
{
    return {.divs = 1, .tpd = tpd, .useDivisions = false, .numTeams = numTeams, .ppt = ppt};
}

// One parameterised case: a row in a shape and the team code it must map to and from.
struct CodeCase
{
    const char* name;
    TeamGridShape shape;
    int row;
    int code;
};

class TeamCodes : public ::testing::TestWithParam<CodeCase>
{
};

// The cases fit code = (row / tpd) * 10 + row % tpd. Row 7 with six per division is 1*10 + 1 = 11,
// and row 18 is 3*10 + 0 = 30.
TEST_P(TeamCodes, RowAndCodeMapBothWays)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(teamCodeOfRow(c.row, c.shape.tpd), c.code);
    EXPECT_EQ(rowOfTeamCode(c.code, c.shape), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, TeamCodes,
    ::testing::Values(CodeCase{"first_team", divisions(1, 6), 0, 0},
                      CodeCase{"two_divisions_tpd8_row8_is_first_of_division_2", divisions(2, 8), 8, 10},
                      CodeCase{"last_team_of_8_by_10", divisions(8, 10), 79, 79},
                      CodeCase{"without_divisions_tpd6_row7_is_team_11", plain(20, 6), 7, 11},
                      CodeCase{"without_divisions_row_18_of_tpd6", plain(20, 6), 18, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes are rejected when the units digit reaches tpd, the division is past divs, or the code is
// negative. Without divisions, any code past numTeams fails too: 31 is row 3*6 + 1 = 19, but 32
// would be row 20.
TEST(TeamGrid, CodesWithoutACellHaveNoRow)
{
    EXPECT_FALSE(rowOfTeamCode(7, divisions(2, 6))) << "team 7 of a division of 6";
    EXPECT_FALSE(rowOfTeamCode(20, divisions(2, 6))) << "a third division";
    EXPECT_FALSE(rowOfTeamCode(-1, divisions(2, 6)));
    EXPECT_EQ(rowOfTeamCode(31, plain(20, 6)), 19) << "the last of 20 teams";
    EXPECT_FALSE(rowOfTeamCode(32, plain(20, 6))) << "a 21st team";
}

// Column 1 stores position 1, and each column c from 2 on stores c + 8. Reading back, 10 to 12
// give columns 2 to 4, older codes 2 and 3 map to their own column, and codes with no column among
// four give nullopt.
TEST(TeamGrid, PositionCodesAndColumns)
{
    const TeamGridShape four = divisions(1, 6, 4);
    EXPECT_EQ(positionOfColumn(1), 1);
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(positionOfColumn(column), column + 8);
    const std::pair<int, std::optional<int>> stored[] = {{1, 1},  {10, 2}, {11, 3}, {12, 4},           {2, 2},
                                                         {3, 3},  {5, std::nullopt}, {13, std::nullopt}, {20, std::nullopt},
                                                         {0, std::nullopt}};
    for (const auto& [position, column] : stored)
        EXPECT_EQ(columnOfPosition(position, four), column) << "position " << position;
    EXPECT_EQ(columnOfPosition(10, divisions(1, 6, 1)), std::nullopt) << "one player per team has one column";
}

TEST(TeamGrid, DivisionLabelsOnTheFirstRowOfEachDivision)
{
    // Collects the non-empty labels as row:label, so a whole shape is checked in one string.
    const auto labels = [](const TeamGridShape& shape) {
        QStringList shown;
        for (int row = 0; row < shape.rows(); ++row)
            if (const QString label = divisionLabel(row, shape); !label.isEmpty())
                shown << QStringLiteral("%1:%2").arg(row).arg(label);
        return shown.join(u' ');
    };
    // Up to two divisions read Div n. With four or eight, the first division of each half is
    // marked C1 or C2, and the others are dashed.
    EXPECT_EQ(labels(divisions(1, 6)), QStringLiteral("0:Div 1"));
    EXPECT_EQ(labels(divisions(2, 8)), QStringLiteral("0:Div 1 8:Div 2"));
    EXPECT_EQ(labels(divisions(4, 6)), QStringLiteral("0:C1-D1 6:-----D2 12:C2-D3 18:-----D4"));
    EXPECT_EQ(labels(divisions(8, 6)),
              QStringLiteral("0:C1-D1 6:-----D2 12:-----D3 18:-----D4 24:C2-D5 30:-----D6 36:-----D7 42:-----D8"));
    EXPECT_EQ(labels(plain(12, 6)), QString()) << "no labels without divisions";
}

// Odd divisions are white with blue text and even ones are shaded with black text; rows 6 and 23
// fall in divisions 2 and 4.
TEST(TeamGrid, EvenDivisionsAreShaded)
{
    const QColor shaded(233, 232, 211);
    const TeamGridShape shape = divisions(4, 6);
    EXPECT_EQ(cellColours(0, shape).background, QColor(Qt::white));
    EXPECT_EQ(cellColours(0, shape).text, QColor(Qt::blue));
    EXPECT_EQ(cellColours(6, shape).background, shaded) << "division 2";
    EXPECT_EQ(cellColours(6, shape).text, QColor(Qt::black));
    EXPECT_EQ(cellColours(12, shape).background, QColor(Qt::white)) << "division 3";
    EXPECT_EQ(cellColours(23, shape).background, shaded) << "division 4";
    EXPECT_EQ(cellColours(7, plain(12, 6)).background, QColor(Qt::white)) << "no shading without divisions";
}

// 50 of the 700 go to the label column. The other 650 are split by the player count, but never by
// fewer than three, less 8 each.
TEST(TeamGrid, ColumnWidthsShareByAtLeastThree)
{
    EXPECT_EQ(columnWidths(700, 4).label, 50);
    EXPECT_EQ(columnWidths(700, 4).player, 650 / 4 - 8);
    EXPECT_EQ(columnWidths(700, 1).player, 650 / 3 - 8) << "one column still takes a third";
    EXPECT_EQ(columnWidths(700, 2).player, 650 / 3 - 8);
}

TEST(TeamGrid, RemovePlan)
{
    EXPECT_FALSE(removePlan(3, 10).andHigher) << "first, second and summary: only the player goes";
    EXPECT_EQ(removePlan(3, 10).position, 10);
    EXPECT_TRUE(removePlan(2, 1).andHigher) << "the only player: its position and above, summary row included";
    EXPECT_TRUE(removePlan(1, 10).andHigher);
}

// isFilled reads the set, so each expectation follows the cells inserted just before it, in a
// shape of six rows by three columns.
TEST(TeamGrid, CursorMoves)
{
    const TeamGridShape shape = divisions(1, 6, 3);
    std::set<std::pair<int, int>> filled;
    const FilledFn isFilled = [&filled](const GridCell& c) { return filled.contains({c.row, c.column}); };

    EXPECT_EQ(addTarget({2, 3}, isFilled), (GridCell{2, 1})) << "a team's first player comes first";
    filled.insert({2, 1});
    EXPECT_EQ(addTarget({2, 3}, isFilled), (GridCell{2, 3}));

    // After an add, the cursor goes to the next column, or from the last column to the next team's
    // empty first cell. When that cell is filled, or on the last row, it stays.
    EXPECT_EQ(cursorAfterAdd({2, 1}, shape, isFilled), (GridCell{2, 2}));
    filled.insert({2, 3});
    EXPECT_EQ(cursorAfterAdd({2, 3}, shape, isFilled), (GridCell{3, 1})) << "from the last column to the next team";
    filled.insert({3, 1});
    EXPECT_EQ(cursorAfterAdd({2, 3}, shape, isFilled), (GridCell{2, 3})) << "the next team is started: stay";
    EXPECT_EQ(cursorAfterAdd({5, 3}, shape, isFilled), (GridCell{5, 3})) << "no row below the last";

    // After a removal, the cursor finds the next filled cell in the row, then the next row's. A
    // team removal lands on {3, 1} from row 2 and from row 3.
    EXPECT_EQ(cursorAfterRemove({2, 1}, shape, isFilled), (GridCell{2, 3})) << "the next filled cell of the row";
    EXPECT_EQ(cursorAfterRemove({2, 3}, shape, isFilled), (GridCell{3, 1}));
    EXPECT_EQ(cursorAfterTeamRemoval(2, shape, isFilled), (GridCell{3, 1}));
    EXPECT_EQ(cursorAfterTeamRemoval(3, shape, isFilled), (GridCell{3, 1}));
}

// The arguments are the added row and the list size. The result is the row before it, 0 when row 0
// was added, and -1 for an empty list.
TEST(TeamGrid, MemberListKeepsItsNeighbourAfterAnAdd)
{
    EXPECT_EQ(memberRowAfterAdd(4, 9), 3) << "the member before the one added";
    EXPECT_EQ(memberRowAfterAdd(0, 9), 0) << "the first added: the one after it, now first";
    EXPECT_EQ(memberRowAfterAdd(9, 9), 8);
    EXPECT_EQ(memberRowAfterAdd(0, 0), -1) << "the list is empty";
}

} // namespace
} // namespace pinvale
