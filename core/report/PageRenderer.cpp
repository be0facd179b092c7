/*
 * Paints one laid-out Page onto any QPainter. paint scales the painter from the page's design
 * pixels to device pixels and fills the background. It then hands each item, by kind and in the
 * items' order, to a helper, so later items paint over earlier ones; the helpers save and restore
 * the painter around their pen, brush, font and clip changes. Text fonts get their own scale
 * because Qt turns point sizes into pixels at the device's resolution before the painter's scale
 * applies. Rich text is laid out again from its html and cut with fitRichText.
 */
#include "core/report/PageRenderer.h"

#include "core/report/RichTextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace pinvale::report {

namespace {

QPen penFor(const PageItem& item)
{
    // An invalid colour or a width of zero or less gives no outline, so a shape with only a fill
    // has no border. Flat caps and miter joins make lines end exactly at their end points instead
    // of running on by half the pen width.
    if (!item.penColor.isValid() || item.penWidth <= 0)
        return Qt::NoPen;
    QPen pen(item.penColor, item.penWidth, item.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The painter is scaled to design pixels; a font's point size is turned into pixels by the device's resolution,
// so the size is corrected by the scale to come out at its true size.
QFont deviceFont(const ReportFont& font, double scale)
{
    QFont qfont = font.toQFont();
    // Example: 12 pt on a 96-dpi page sent to a 300-dpi printer gives a scale of 3.125 and a font
    // of 3.84 pt. At 300 dpi that is 16 pixels, and the painter's 3.125 scale brings it to 50
    // device pixels, which is the size of 12 pt at 300 dpi.
    qfont.setPointSizeF(font.pointSize / scale);
    return qfont;
}

void paintText(QPainter& painter, const PageItem& item, double fontScale)
{
    // The background fills the whole box outside the clip. Alignment and wrapping come entirely
    // from item.lines, drawn at their base-line origins, so an item with no lines paints only its
    // background.
    if (item.background.isValid())
        painter.fillRect(item.rect, item.background);
    painter.save();
    if (item.clip)
        painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.setFont(deviceFont(item.font, fontScale));
    painter.setPen(item.color.isValid() ? item.color : QColor(Qt::black));
    for (const TextLine& line : item.lines)
        painter.drawText(line.origin, line.text);
    painter.restore();
}

void paintShape(QPainter& painter, const PageItem& item)
{
    painter.save();
    painter.setPen(penFor(item));
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    switch (item.shape) {
    case ShapeItem::Shape::Rectangle:
        painter.drawRect(item.rect);
        break;
    case ShapeItem::Shape::RoundedRectangle:
        painter.drawRoundedRect(item.rect, item.cornerRadius, item.cornerRadius);
        break;
    case ShapeItem::Shape::Ellipse:
        painter.drawEllipse(item.rect);
        break;
    }
    painter.restore();
}

void paintImage(QPainter& painter, const PageItem& item)
{
    // A null image or an empty box paints nothing.
    if (item.image.isNull() || item.rect.isEmpty())
        return;
    QRectF target = item.rect;
    const QSizeF imageSize = item.image.size();
    switch (item.imageFit) {
    case ImageFit::Stretch:
        break;
    case ImageFit::KeepAspect:
    case ImageFit::KeepAspectCentered: {
        // Example: a 200×100 image in a 150×150 box scales to 150×75. KeepAspect leaves it at the
        // box's top left, while KeepAspectCentered moves it 37.5 down to the box's centre.
        const QSizeF scaled = imageSize.scaled(item.rect.size(), Qt::KeepAspectRatio);
        target.setSize(scaled);
        if (item.imageFit == ImageFit::KeepAspectCentered)
            target.moveCenter(item.rect.center());
        break;
    }
    case ImageFit::Original:
        // Original uses the image's pixel size as design pixels from the box's top left, and the
        // clip below cuts off whatever overhangs the box.
        target.setSize(imageSize);
        break;
    }
    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, item.image);
    painter.restore();
}

void paintRichText(QPainter& painter, const PageItem& item, int designDpi)
{
    // Laid out as the page model measured it, and cut after the last line that fits the box whole.
    const std::unique_ptr<QTextDocument> document =
        layoutRichText(item.html, item.font, item.rect.width(), designDpi);
    fitRichText(*document, item.rect.height(), designDpi, true);
    // toDesign converts the document's units at kRichTextDpi into design pixels, and the paint
    // clip is divided by it to bring the box into document units.
    const double toDesign = double(designDpi) / kRichTextDpi;

    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    // Translating before scaling keeps the box offset in design pixels; scaling first would also
    // scale the offset.
    painter.translate(item.rect.topLeft());
    painter.scale(toDesign, toDesign);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, item.rect.width() / toDesign, item.rect.height() / toDesign);
    context.palette.setColor(QPalette::Text, Qt::black);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

void PageRenderer::paint(QPainter& painter, const Page& page, double dpiX, double dpiY)
{
    painter.save();
    // Example: a 96-dpi page on a 600-dpi device scales by 6.25, so an 816×1056 Letter sheet fills
    // 5100×6600 device pixels.
    const double scaleX = dpiX / page.designDpi;
    const double scaleY = dpiY / page.designDpi;
    painter.scale(scaleX, scaleY);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The painter turns points into pixels at the device's own resolution and then applies the scale above.
    const double deviceFontDpi = painter.device() ? painter.device()->logicalDpiY() : dpiY;
    const double fontScale = deviceFontDpi / page.designDpi;
    if (page.background.isValid())
        painter.fillRect(QRectF(QPointF(0, 0), page.size), page.background);

    // Items paint in placement order, so an item drawn later covers any earlier one it overlaps.
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case ReportItem::Kind::Text:
            paintText(painter, item, fontScale);
            break;
        case ReportItem::Kind::Line:
            painter.save();
            painter.setPen(penFor(item));
            painter.drawLine(item.line);
            painter.restore();
            break;
        case ReportItem::Kind::Shape:
            paintShape(painter, item);
            break;
        case ReportItem::Kind::Image:
            paintImage(painter, item);
            break;
        case ReportItem::Kind::RichText:
            paintRichText(painter, item, page.designDpi);
            break;
        }
    }
    painter.restore();
}

void PageRenderer::paint(QPainter& painter, const Page& page)
{
    QPaintDevice* device = painter.device();
    // Without a device both resolutions equal the page's designDpi, so the scale is 1 and design
    // pixels are painted as they are.
    const double dpiX = device ? device->logicalDpiX() : page.designDpi;
    const double dpiY = device ? device->logicalDpiY() : page.designDpi;
    paint(painter, page, dpiX, dpiY);
}

} // namespace pinvale::report
