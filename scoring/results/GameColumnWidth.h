#pragma once

// How the results form shares its width between the game list's column (the list, the options under it and the
// form's buttons) and the pages beside it: a game's name shows whole where the pages can spare the room.
namespace pinvale::results {

// The form's layout across at its design size.
struct GameColumnDesign
{
    int form = 1022;  // the form
    int column = 308; // the list's column, up to the pages
    int listWidth = 300; // the list in it
};

// What the pages keep of their share of the form at the least: every caption on them still shows whole.
inline constexpr double kPagesKeep = 0.88;

// The column's width in a form `formWidth` pixels wide whose list shows every name whole when it is `listWanted`
// pixels wide: the column's share of the form at the least, more where the list needs it, and never so much that
// the pages get less than kPagesKeep of their share.
int gameColumnWidth(int formWidth, int listWanted, const GameColumnDesign& design = {});

} // namespace pinvale::results
