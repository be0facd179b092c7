#pragma once

#include "core/report/Band.h"
#include "core/report/PageSetup.h"
#include "core/report/ReportFont.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace pinvale::report {

// One line of a laid-out text: its text and the start of its base line on the page.
struct TextLine
{
    QString text;
    QPointF origin;
};

// A positioned item of a laid-out page, in the page's design pixels from the sheet's top left corner.
struct PageItem
{
    ReportItem::Kind kind = ReportItem::Kind::Text;
    QString name;           // the design item's name
    QString band;           // the name of the band that placed it
    QRectF rect;

    // Text and rich text: the text as printed (rich text: its plain text, down to the last line that fits whole).
    QString text;
    ReportFont font;        // after fitting
    QColor color = Qt::black;
    QColor background;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = false;
    bool pageNumbers = false;
    std::vector<TextLine> lines;
    QString pageNumberFormat; // the text before page numbers were filled in

    // Lines and shapes.
    QLineF line;
    double penWidth = 0;
    QColor penColor;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill;
    ShapeItem::Shape shape = ShapeItem::Shape::Rectangle;
    double cornerRadius = 0;

    QImage image;
    ImageFit imageFit = ImageFit::Stretch;

    QString html;
    QString firstLineCut; // rich text: the first line that did not fit the box, left out; empty when all fit
};

struct PlacedBand
{
    QString name;
    BandKind kind = BandKind::Detail;
    QRectF rect;
    int column = 0;
};

// One laid-out page. Its measures are design pixels at its own resolution, so pages of reports designed at
// different resolutions can share one job.
struct Page
{
    int number = 0;             // within its report, from 1
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    int designDpi = 96;
    QSizeF size;                // the whole sheet
    QColor background;
    std::vector<PlacedBand> bands;
    std::vector<PageItem> items;

    QSizeF sizeInches() const { return size / designDpi; }
    // Every text on the page, in the order placed.
    QStringList texts() const;
    // The first text (or rich text) item with exactly this text.
    const PageItem* findText(const QString& text) const;
    const PageItem* findItem(const QString& name) const;
    std::vector<const PageItem*> itemsNamed(const QString& name) const;
    int bandCount(const QString& bandName) const;
    bool hasBand(const QString& bandName) const { return bandCount(bandName) > 0; }
};

// The prepared report: its pages in print order.
struct PageModel
{
    QString title;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.empty(); }
    // Number (from 1) of the first page holding this text, 0 when none does.
    int pageOfText(const QString& text) const;
};

} // namespace pinvale::report
