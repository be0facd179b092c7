#pragma once

namespace pinvale::output {

// The size class of a large-type page: detail band height as a divisor of the report height, spacer below each
// line, the fonts of place, name and score (points) and the lines a page (or a column) takes.
struct LeaderBoardLayout
{
    double divisor = 25.5;
    int spacer = 2;
    int placeFont = 18;
    int nameFont = 20;
    int scoreFont = 24;
    int amountFont = 0; // 0: the label's design size
    int rowsPerPage = 16;
    bool smallFont = false; // framed lines in two page columns
    int columns = 1;

    bool operator==(const LeaderBoardLayout&) const = default;
};

// The layout of `lines` lines of a page of mode 6 to 12 whose entries have `playersPerEntry` players.
LeaderBoardLayout layoutFor(int mode, int lines, int playersPerEntry, bool smallFont, bool forceTwoColumns);

} // namespace pinvale::output
