#pragma once

namespace pinvale::teesheet {

// The "Copies" spins of the print tabs.
enum class CopiesSpin
{
    Cards,  // 1-4, 3 skipped
    Signs,  // 1-4, 3 skipped
    Roster, // 1-9
    Board,  // 1-4, 3 skipped
};
int copiesMaximum(CopiesSpin spin);
// The value a spin shows after moving from `previous` to `value`: 3 is skipped on cards, signs and board.
int stepCopies(CopiesSpin spin, int previous, int value);

struct Copies
{
    int cards = 1, signs = 1, roster = 1, board = 1;
    bool operator==(const Copies&) const = default;
};
// When the screen is shown and when the playing group size changes: all 1; cart signs 2 with three or more
// players per team outside match play.
Copies resetCopies(int playersPerTeam, bool matchBox);

// Who repeats a printout: the printer's copy count, or the report itself while the printer prints one copy.
struct CopyHandling
{
    int printerCopies = 1;
    int reportRepeats = 1;
    bool operator==(const CopyHandling&) const = default;
};
// `reportRepeats` true for cart signs and the two-per-page and PGA cards.
CopyHandling copyHandling(int copies, bool reportRepeats);

} // namespace pinvale::teesheet
