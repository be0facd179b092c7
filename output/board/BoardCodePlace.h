#pragma once

#include <QRect>
#include <QSize>

// Where the board's QR code stands on a page of the board window: in the page's bottom right corner, in a column at
// the right that the board's rows keep out of (and that the centred splash texts keep out of on both sides), so
// that it hides no name and no money on any page.
namespace pinvale::board {

inline constexpr int kCodeMargin = 12;
inline constexpr int kCodeLargest = 240;

struct CodePlace
{
    QRect code;     // in the page's pixels
    int scale = 0;  // whole pixels per module, so that it stays sharp for a camera
    int column = 0; // the width kept free at the right of the page
};

// `codeSide`: the code's side in modules, its quiet zone included. At most a quarter of the page's height (and
// kCodeLargest) is taken, at least two pixels per module.
CodePlace boardCodePlace(QSize page, int codeSide);

} // namespace pinvale::board
