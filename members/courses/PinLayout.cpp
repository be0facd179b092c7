/*
 * Pure helpers for pin placement charts. They convert a hole's stored LR and FB columns into a
 * PinPlacement and back. They also work out and format the pin's offset from the green's centre,
 * build the sheet's title, and choose which drawing items print for a display mode and whether
 * widths exist.
 */
#include "members/courses/PinLayout.h"

namespace pinvale {
namespace {

// For example, LR 112 gives 12 paces from the right. LR 100 gives 0 paces from the left, because
// only values strictly above 100 count as right.
constexpr int kRightEdge = 100; // LR above this counts from the right edge
// This matches PinPlacement's own default of 10 paces for both distances.
constexpr int kUnsetPaces = 10;

} // namespace

PinPlacement pinFromStored(std::optional<int> lr, std::optional<int> fb)
{
    PinPlacement pin;
    pin.front = fb.value_or(kUnsetPaces);
    if (lr) {
        pin.paces = *lr % kRightEdge;
        pin.right = *lr > kRightEdge;
    } else {
        pin.paces = kUnsetPaces;
        pin.right = false;
    }
    return pin;
}

int storedLR(const PinPlacement& pin)
{
    // This is the inverse of pinFromStored for paces below 100: 12 paces from the right stores
    // 112.
    return pin.right ? pin.paces + kRightEdge : pin.paces;
}

std::optional<int> centreOffset(int front, std::optional<int> depth)
{
    if (!depth)
        return std::nullopt;
    // Integer division truncates, so for example front 7 with depth 25 gives 7 − 12 = −5.
    return front - *depth / 2;
}

QString centreOffsetText(std::optional<int> offset, int hole)
{
    if (!offset)
        return {};
    // QString::number already writes the minus sign. Zero prints as "0" on every hole.
    return *offset > 0 && hole == 1 ? QStringLiteral("+%1").arg(*offset) : QString::number(*offset);
}

QString pinSheetHeader(const QString& header, bool withTournament, const QString& tournament)
{
    QString text = header.trimmed();
    if (withTournament)
        text += QStringLiteral(" * ") + tournament.trimmed();
    return text;
}

PinDrawingItems pinDrawingItems(DepthWidthDisplay display, bool widthsRecorded)
{
    PinDrawingItems items;
    const bool textual = display == DepthWidthDisplay::Textual;
    // The depth number prints in both modes; every width item also requires recorded widths.
    items.depthNumber = true;
    items.depthBar = !textual;
    items.depthWord = textual;
    items.widthBar = !textual && widthsRecorded;
    items.widthBarNumber = !textual && widthsRecorded;
    items.widthWord = textual && widthsRecorded;
    items.widthWordNumber = textual && widthsRecorded;
    return items;
}

} // namespace pinvale
