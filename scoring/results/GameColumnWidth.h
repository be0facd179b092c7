#pragma once

#include <span>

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

// A caption on the pages: the pixels it needs to show whole, and the width its control has while the pages are
// laid out `pagesWidth` pixels wide. A control stretches across with the pages.
struct CaptionRoom
{
    int need = 0;
    int width = 0;
};

// The least width of the pages at which each of `captions`, measured with the pages `pagesWidth` wide, still shows
// whole: each control's edges are rounded on their own as the pages stretch, so each is kept two pixels to spare.
// 0 when no caption constrains them.
int pagesLeastWidth(std::span<const CaptionRoom> captions, int pagesWidth);

// The column's width in a form `formWidth` pixels wide whose list shows every name whole when it is `listWanted`
// pixels wide: the column's share of the form at the least, more where the list needs it, and never so much that
// the pages get less than `pagesLeast` pixels, unless that would leave the column less than its share.
int gameColumnWidth(int formWidth, int listWanted, int pagesLeast, const GameColumnDesign& design = {});

} // namespace pinvale::results
