/*
 * Turns paper, orientation and margins into design-pixel geometry and Qt page objects. Sheet sizes
 * come from paperSizeInches, are swapped for landscape and multiplied by designDpi. Margins in
 * millimetres pass through mmToDesign, and the printable area and column width are derived from
 * those.
 */
#include "core/report/PageSetup.h"

#include <algorithm>

namespace pinvale::report {

Margins Margins::fromHundredthsOfInch(double left, double top, double right, double bottom)
{
    // One hundredth of an inch is 0.254 mm, so 50 hundredths (half an inch) become 12.7 mm.
    const double mmPerHundredth = 25.4 / 100.0;
    return {left * mmPerHundredth, top * mmPerHundredth, right * mmPerHundredth, bottom * mmPerHundredth};
}

QSizeF paperSizeInches(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return {8.5, 11.0};
    case Paper::Legal:
        return {8.5, 14.0};
    case Paper::Tabloid:
        return {11.0, 17.0};
    case Paper::A5:
        return {148.0 / 25.4, 210.0 / 25.4};
    }
    // Any enum value outside the switch falls back to Letter.
    return {8.5, 11.0};
}

QPageSize toQPageSize(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case Paper::Legal:
        return QPageSize(QPageSize::Legal);
    case Paper::Tabloid:
        return QPageSize(QPageSize::Tabloid);
    case Paper::A5:
        return QPageSize(QPageSize::A5);
    }
    return QPageSize(QPageSize::Letter);
}

QPageLayout toQPageLayout(Paper paper, Orientation orientation)
{
    return QPageLayout(toQPageSize(paper),
                       orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QSizeF PageSetup::pageSize() const
{
    QSizeF inches = paperSizeInches(paper);
    if (orientation == Orientation::Landscape)
        inches.transpose();
    // Example: Letter in landscape at 96 dpi is 11 × 8.5 inches, which is 1056×816 design pixels.
    return inches * designDpi;
}

QRectF PageSetup::printableRect() const
{
    const QSizeF size = pageSize();
    const double left = mmToDesign(margins.left);
    const double top = mmToDesign(margins.top);
    // Margins wider than the sheet clamp to a width or height of zero instead of a negative one.
    const double width = std::max(0.0, size.width() - left - mmToDesign(margins.right));
    const double height = std::max(0.0, size.height() - top - mmToDesign(margins.bottom));
    return {left, top, width, height};
}

double PageSetup::columnWidth() const
{
    const int n = std::max(1, columns);
    // Column counts below 1 count as one. Example: a printable width of 720 with 3 columns 12
    // apart gives (720 − 24) / 3 = 232.
    return std::max(0.0, (printableWidth() - (n - 1) * columnSpacing) / n);
}

PageSetup letterColumnsPage(double marginMm, int columns, double columnSpacing)
{
    PageSetup page;
    page.paper = Paper::Letter;
    page.orientation = Orientation::Portrait;
    page.margins = Margins::all(marginMm);
    page.designDpi = 96;
    page.columns = columns;
    page.columnSpacing = columnSpacing;
    return page;
}

} // namespace pinvale::report
