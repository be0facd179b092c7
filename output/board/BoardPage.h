#pragma once

#include <QString>

#include <array>
#include <vector>

// One page of the board grid: rows of three texts, each knowing what it shows, and the title above them. Pages are
// built by the page builders and painted by the board grid; the rules that pick a row's colours live here.
namespace pinvale::board {

enum class PageKind
{
    Game,
    Notice,      // "No events checked" / "Select under Results"
    Skins,
    TeamSkins,
    MoneyWinners,
    LeagueNight,
    Season,
};

enum class RowKind
{
    Entry,  // the first row of an entry: place, first player, money
    Player, // a further player of the entry
    Spacer, // an empty row between entries or matches
    Heading,
    Line,   // any other line of an extra page
};

struct BoardRow
{
    std::array<QString, 3> texts;
    RowKind kind = RowKind::Line;
    bool dnf = false;   // an entry without a total
    int entryId = 0;    // the entry's team number or player id (0 for none)
    int playerId = 0;   // the player of a game page's name row (0 for none)
};

struct BoardPage
{
    PageKind kind = PageKind::Game;
    QString title;
    std::vector<BoardRow> rows;
    int groupRows = 1;   // rows per band on a game page (players per team, +1 with a space between teams)
    int leaguerows = 0;  // rows of one match on the league night page
    int columnShares = 1; // 1: 2:8:2, 2: 1:9:2 (league pages)
};

// Windows colour values of the two pairs.
struct BoardColours
{
    int panel = 0, altPanel = 0, font = 0, altFont = 0;
};

struct RowColours
{
    int background = 0;
    int text = 0;
};

inline constexpr int kMoneyBackground = 15793151; // cream (255, 251, 240)
inline constexpr int kMoneyText = 22272;          // dark green (0, 87, 0)
inline constexpr int kHiddenRowColour = 14671067; // the window colour (219, 220, 223)
inline constexpr int kDnfText = 255;              // red

// The colours of row `row` (DrawField). `paging`: rows from `grow` on are hidden in the window colour.
RowColours rowColours(const BoardPage& page, int row, const BoardColours& colours, bool paging, int grow);

// Column widths of the three board columns for a total width `width` (resetcolwidths).
std::array<int, 3> columnWidths(int width, int shares);
// SGAdjustColumnWidths: a shortfall against the usable width shared out equally, an excess taken equally.
std::array<int, 3> fitColumns(std::array<int, 3> widths, int usableWidth);
// The widths with the place column (and the amounts') widened to `needed` where their texts need more, the room
// taken from the name column as long as it keeps a third of the whole: a place is never cut at its left.
std::array<int, 3> keepTextsWhole(std::array<int, 3> widths, const std::array<int, 3>& needed);
// 15 + the font's pixel height.
int boardRowHeight(int fontPixelHeight);
// The grid and its scroll box: (row height + 2) × rows + 10 and + 30.
int boardGridHeight(int rowHeight, int rows);
int boardBoxHeight(int rowHeight, int rows);

// "  None"-style helpers shared by the page builders.
BoardRow textRow(const QString& c0, const QString& c1, const QString& c2 = {}, RowKind kind = RowKind::Line);

} // namespace pinvale::board
