#pragma once

#include <QString>

#include <optional>

namespace pinvale {

// Where the pin is cut on one green: paces from the front edge, and paces from the left or the right edge.
struct PinPlacement
{
    int front = 10;
    int paces = 10;
    bool right = false;

    bool operator==(const PinPlacement&) const = default;
};

// The placement a hole's stored LR and FB columns give: LR mod 100 paces, from the right when LR is 101 or more;
// an empty LR is "Left", 10 paces; an empty FB is 10 paces.
PinPlacement pinFromStored(std::optional<int> lr, std::optional<int> fb);
// LR as stored: the paces, plus 100 from the right.
int storedLR(const PinPlacement& pin);

// The pin's distance from the middle of the green: front − Trunc(depth / 2); nothing without a depth.
std::optional<int> centreOffset(int front, std::optional<int> depth);
// The offset of hole `hole` as printed: "-" before a negative value; "+" before a positive one on hole 1 only (the
// first box shows the sign convention, the others read by it); empty without an offset.
QString centreOffsetText(std::optional<int> offset, int hole);

// The pin sheet's title: the header text, and with "Tournament" ticked " * " and the tournament's name, each
// trimmed.
QString pinSheetHeader(const QString& header, bool withTournament, const QString& tournament);

enum class DepthWidthDisplay { Graphical, Textual };

// Which parts of a hole's drawing print. Graphical: the width bar above the green (with its number) and the depth
// bar beside it; Textual: the words "Depth" and "Width" with their numbers instead. The depth number prints in
// both. Without widths (WD1 empty) no width item prints at all.
struct PinDrawingItems
{
    bool widthBar = false;
    bool widthBarNumber = false;
    bool depthBar = false;
    bool depthNumber = true;
    bool depthWord = false;
    bool widthWord = false;
    bool widthWordNumber = false;

    bool operator==(const PinDrawingItems&) const = default;
};

PinDrawingItems pinDrawingItems(DepthWidthDisplay display, bool widthsRecorded);

} // namespace pinvale
