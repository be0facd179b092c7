#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The team grid of a league: one row per team, column 0 for the division labels and columns 1 .. players per team
// for the positions. Teams are numbered division x 10 + team within the division, both from 0, where row r gives
// division r / TPD and team r mod TPD; the same numbering holds without divisions.
namespace pinvale {

struct TeamGridShape
{
    int divs = 1;
    int tpd = 6;
    bool useDivisions = true;
    int numTeams = 6;
    int ppt = 1;

    int rows() const { return useDivisions ? divs * tpd : numTeams; }
    int playerColumns() const { return ppt; }
};

struct GridCell
{
    int row = 0;
    int column = 1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

int teamCodeOfRow(int row, int tpd);
// The row of a team code, or none when the code has no row in the grid.
std::optional<int> rowOfTeamCode(int teamCode, const TeamGridShape& shape);

// Position codes: 1 for the first column, column + 8 for columns 2 to 5; stored codes 2 to 5 (older data) read as
// columns 2 to 5.
int positionOfColumn(int column);
// The column of a stored position code, or none when it has no column in the grid.
std::optional<int> columnOfPosition(int position, const TeamGridShape& shape);

// The label of a row: set on the first row of each division when divisions are used.
QString divisionLabel(int row, const TeamGridShape& shape);

// The colours of a player cell: divisions 2, 4, 6 and 8 shaded with black text, the others white with blue text.
struct CellColours
{
    QColor background;
    QColor text;
};
CellColours cellColours(int row, const TeamGridShape& shape);

// Column widths for a grid `width` pixels wide: the label column a fourteenth, each player column its share of the
// rest (shared by at least 3) less 8 pixels.
struct ColumnWidths
{
    int label = 0;
    int player = 0;
};
ColumnWidths columnWidths(int width, int playerColumns);

// Removing a player: with more than two distinct positions in the team (its summary row counted) only the player's
// rows go; otherwise the player is the team's only one and every row of its position and above goes, the summary
// row included.
struct RemovePlan
{
    int position = 0;
    bool andHigher = false;
};
RemovePlan removePlan(int distinctPositions, int position);

// Whether a cell holds a player.
using FilledFn = std::function<bool(const GridCell&)>;

// Adding goes to the team's first column while that is empty.
GridCell addTarget(const GridCell& cursor, const FilledFn& filled);
// After an add: the next cell of the row when empty, or from the last column the next row's first cell when empty.
GridCell cursorAfterAdd(const GridCell& added, const TeamGridShape& shape, const FilledFn& filled);
// After removing a player: the next filled cell of the row, or from the last column the next row's first cell when
// filled.
GridCell cursorAfterRemove(const GridCell& removed, const TeamGridShape& shape, const FilledFn& filled);
// After removing a team: column 1, on the next row when that row's first cell is filled.
GridCell cursorAfterTeamRemoval(int row, const TeamGridShape& shape, const FilledFn& filled);

// The member list's row after the member at `addedRow` left it: the one before it, or the one after when it was
// first (now row 0); -1 when the list is left empty.
int memberRowAfterAdd(int addedRow, int rowsLeft);

} // namespace pinvale
