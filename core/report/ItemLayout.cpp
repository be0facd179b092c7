/*
 * Turns a report item placed within its band into a page item in page coordinates by copying its
 * fields and moving its box by the band's origin. For texts it may first fit the font size, elide
 * the lines and narrow the box, and then places each line at its baseline. Rich text is laid out
 * into a QTextDocument and fitted to the box height. neededTextHeight reads the lines that
 * layoutTextLines stored, so it must run after it.
 */
#include "core/report/ItemLayout.h"

#include "core/util/FontFitting.h"
#include "core/report/RichTextFit.h"
#include "core/report/TextMeasure.h"

#include <QTextDocument>

#include <algorithm>

namespace pinvale::report {

namespace {

double widestLine(const TextMeasure& measure, const QString& text)
{
    double widest = 0;
    // Each line prints separately, so the text is as wide as its widest line.
    for (const QString& line : TextMeasure::lines(text))
        widest = std::max(widest, measure.width(line));
    return widest;
}

// Gives the box a new width, keeping its left edge, right edge or centre as the alignment says.
void reanchor(QRectF& rect, double width, Qt::Alignment alignment)
{
    // For a box from 100 to 200 and width 60: right-aligned it becomes 140–200, centred 120–180,
    // otherwise 100–160.
    if (alignment & Qt::AlignRight)
        rect.setLeft(rect.right() - width);
    else if (alignment & Qt::AlignHCenter)
        rect = QRectF(rect.center().x() - width / 2, rect.top(), width, rect.height());
    else
        rect.setWidth(width);
}

PageItem layoutText(const TextItem& item, PageItem result, int dpi)
{
    result.text = item.text;
    result.font = item.font;
    result.color = item.color;
    result.background = item.background;
    result.alignment = item.alignment;
    result.wordWrap = item.wordWrap;
    result.clip = item.clip;
    result.pageNumbers = item.pageNumbers;
    if (item.pageNumbers)
        result.pageNumberFormat = item.text;

    if (item.fit) {
        const FontFit fit = *item.fit;
        // Each candidate point size is measured at the design resolution as the width of the
        // widest line.
        const int size = pinvale::FitFontSize(fit.minSize, fit.maxSize, fit.width, [&](int points) {
            return widestLine(TextMeasure(item.font.withSize(points), dpi), item.text);
        }).size;
        result.font.pointSize = size;
        const TextMeasure measure(result.font, dpi);
        // Each line is elided to the fitting width, so a line still too wide at the chosen size is
        // cut.
        if (item.elideToFit) {
            QStringList lines = TextMeasure::lines(item.text);
            for (QString& line : lines)
                line = measure.elided(line, fit.width);
            result.text = lines.join(u'\n');
        }
        // A fitted label's width follows its text but never passes the fitting width.
        const double width = std::min(widestLine(measure, result.text), fit.width);
        reanchor(result.rect, width, item.alignment);
    } else if (item.autoSize && !item.wordWrap) {
        reanchor(result.rect, widestLine(TextMeasure(result.font, dpi), item.text), item.alignment);
    }
    layoutTextLines(result, dpi);
    return result;
}

} // namespace

void layoutTextLines(PageItem& item, int designDpi)
{
    const TextMeasure measure(item.font, designDpi);
    const QStringList lines =
        item.wordWrap ? measure.wrap(item.text, item.rect.width()) : TextMeasure::lines(item.text);
    // Spacing between the tops of the lines plus one full line height: 3 lines with spacing 14 and
    // height 12 give 40. No lines give 0.
    const double total = lines.size() > 0 ? (lines.size() - 1) * measure.lineSpacing() + measure.height() : 0;
    double top = item.rect.top();
    // The block of lines is placed in the box by the vertical alignment; the default is the top.
    if (item.alignment & Qt::AlignBottom)
        top = item.rect.bottom() - total;
    else if (item.alignment & Qt::AlignVCenter)
        top = item.rect.top() + (item.rect.height() - total) / 2;

    item.lines.clear();
    for (int i = 0; i < lines.size(); ++i) {
        const double width = measure.width(lines[i]);
        double x = item.rect.left();
        if (item.alignment & Qt::AlignRight)
            x = item.rect.right() - width;
        else if (item.alignment & Qt::AlignHCenter)
            x = item.rect.left() + (item.rect.width() - width) / 2;
        // Each line's point is its baseline: the line's top plus the font's ascent.
        item.lines.push_back({lines[i], QPointF(x, top + i * measure.lineSpacing() + measure.ascent())});
    }
}

double neededTextHeight(const PageItem& item, int designDpi)
{
    const TextMeasure measure(item.font, designDpi);
    const qsizetype count = item.lines.size();
    // Same formula as the layout, applied to the lines stored on the item.
    return count > 0 ? (count - 1) * measure.lineSpacing() + measure.height() : 0;
}

PageItem layoutItem(const ReportItem& item, const QPointF& origin, int designDpi, const QString& bandName)
{
    PageItem result;
    result.kind = item.kind();
    result.name = item.name;
    result.band = bandName;
    // The box moves from band coordinates to page coordinates.
    result.rect = item.rect.translated(origin);

    switch (item.kind()) {
    case ReportItem::Kind::Text:
        // Texts return here, since layoutText fills in the whole result.
        return layoutText(static_cast<const TextItem&>(item), std::move(result), designDpi);
    case ReportItem::Kind::Line: {
        const auto& line = static_cast<const LineItem&>(item);
        // The line is stored apart from the box, so it is moved by the origin as well.
        result.line = line.line.translated(origin);
        result.penWidth = line.width;
        result.penColor = line.color;
        result.penStyle = line.style;
        break;
    }
    case ReportItem::Kind::Shape: {
        const auto& shape = static_cast<const ShapeItem&>(item);
        result.shape = shape.shape;
        result.fill = shape.fill;
        result.penColor = shape.penColor;
        result.penWidth = shape.penWidth;
        result.cornerRadius = shape.cornerRadius;
        break;
    }
    case ReportItem::Kind::Image: {
        const auto& image = static_cast<const ImageItem&>(item);
        result.image = image.image;
        result.imageFit = image.fit;
        break;
    }
    case ReportItem::Kind::RichText: {
        const auto& rich = static_cast<const RichTextItem&>(item);
        result.html = rich.html;
        result.font = rich.defaultFont;
        // The text as printed: the lines that fit the box whole.
        const std::unique_ptr<QTextDocument> document =
            layoutRichText(rich.html, rich.defaultFont, item.rect.width(), designDpi);
        const RichTextFit fit = fitRichText(*document, item.rect.height(), designDpi, true);
        result.text = document->toPlainText();
        // Whether the first line was cut comes from the fit against the box height.
        result.firstLineCut = fit.firstLineCut;
        break;
    }
    }
    return result;
}

} // namespace pinvale::report
