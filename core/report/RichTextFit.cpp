/*
 * Lays out HTML or plain text at the resolution kRichTextDpi on one shared off-screen image, then
 * finds which lines fit whole within a height. It can also cut the document after the last of
 * those lines. Widths and heights passed in are design pixels, converted to document units by
 * kRichTextDpi / designDpi, and shownHeight is converted back.
 */
#include "core/report/RichTextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

namespace pinvale::report {

namespace {

// The image is never drawn on; only its dots per meter set the layout resolution. It is built
// once, on the first call, and shared by every document.
QImage* layoutDevice()
{
    static QImage device = [] {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        // Dots per meter are dots per inch divided by 0.0254 metres per inch.
        const int dotsPerMeter = qRound(kRichTextDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// Example: at designDpi 300, one design pixel is 4 document units when kRichTextDpi is 1200.
double toDocument(int designDpi)
{
    return double(kRichTextDpi) / designDpi;
}

} // namespace

std::unique_ptr<QTextDocument> layoutRichText(const QString& html, const ReportFont& font, double width, int designDpi)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(layoutDevice());
    document->setDefaultFont(font.toQFont());
    document->setDocumentMargin(0);
    // Text that does not look like rich text is set as plain text, so characters such as '<'
    // appear as typed.
    if (Qt::mightBeRichText(html))
        document->setHtml(html);
    else
        document->setPlainText(html);
    document->setTextWidth(width * toDocument(designDpi));
    return document;
}

RichTextFit fitRichText(QTextDocument& document, double height, int designDpi, bool cut)
{
    const double limit = height * toDocument(designDpi);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    RichTextFit fit;
    // Once one line fails to fit, every later line counts as cut even if it would fit, so the
    // shown lines are always an unbroken run from the top.
    std::optional<int> cutAt; // where the first line that does not fit begins
    double bottom = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            ++fit.lines;
            // line.y() is relative to its block, so the block's top is added.
            const double lineBottom = top + line.y() + line.height();
            if (cutAt || lineBottom > limit) {
                if (!cutAt)
                    cutAt = block.position() + line.textStart();
                // Empty lines below the box lose nothing: the first line with text is the one named.
                if (fit.firstLineCut.isEmpty())
                    fit.firstLineCut = block.text().mid(line.textStart(), line.textLength()).trimmed();
                continue;
            }
            ++fit.linesShown;
            bottom = lineBottom;
        }
    }
    // 0 when not even the first line fits.
    fit.shownHeight = bottom / toDocument(designDpi);
    if (cut && cutAt) {
        QTextCursor cursor(&document);
        cursor.setPosition(*cutAt);
        // The paragraph break before a cut at a paragraph's start goes too, so no empty line is left below.
        if (cursor.atBlockStart() && *cutAt > 0)
            cursor.setPosition(*cutAt - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return fit;
}

} // namespace pinvale::report
