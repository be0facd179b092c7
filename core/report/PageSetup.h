#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace pinvale::report {

enum class Paper { Letter, Legal, Tabloid, A5 };
enum class Orientation { Portrait, Landscape };

// Page margins in millimetres. Some settings store hundredths of an inch; fromHundredthsOfInch converts those.
struct Margins
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Margins all(double mm) { return {mm, mm, mm, mm}; }
    static Margins fromHundredthsOfInch(double left, double top, double right, double bottom);
};

// The page set-up of a report. Every measurement of a report's design (band heights, item rectangles, column
// spacing) is in design pixels at `designDpi` per inch (96 or 120); rendering scales them to the device.
struct PageSetup
{
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    int designDpi = 96;
    int columns = 1;            // detail flows down a column, then across to the next
    double columnSpacing = 0;   // design pixels between columns
    QColor pageColor;           // invalid: plain paper

    // Whole sheet in design pixels (orientation applied).
    QSizeF pageSize() const;
    // The area inside the margins, in design pixels from the sheet's top left corner.
    QRectF printableRect() const;
    double printableWidth() const { return printableRect().width(); }
    double printableHeight() const { return printableRect().height(); }
    double columnWidth() const;

    double mmToDesign(double mm) const { return mm / 25.4 * designDpi; }
    double inchesToDesign(double inches) const { return inches * designDpi; }
};

// A letter sheet upright at 96 design pixels per inch, with the same margin all round and its detail flowing in
// `columns` columns `columnSpacing` apart: the lists of names (the members, a tournament's field).
PageSetup letterColumnsPage(double marginMm, int columns, double columnSpacing);

// Sheet size in inches, portrait.
QSizeF paperSizeInches(Paper paper);
QPageSize toQPageSize(Paper paper);
QPageLayout toQPageLayout(Paper paper, Orientation orientation);

} // namespace pinvale::report
