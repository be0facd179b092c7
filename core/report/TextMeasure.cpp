/*
 * Measures report text in design pixels by laying it out against a small image set to a fixed
 * measuring resolution and scaling the results by designDpi / kMeasureDpi. The font metrics are
 * taken once in the constructor. Width, elision and wrapping build metrics or a layout on each
 * call, dividing design widths by the scale to get measuring pixels and multiplying the results
 * back.
 */
#include "core/report/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace pinvale::report {

namespace {

constexpr int kMeasureDpi = 1200;

// A tiny picture whose resolution is the measuring resolution: fonts given in points get their pixel size from it.
const QImage& measuringDevice()
{
    static const QImage device = [] {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

TextMeasure::TextMeasure(const ReportFont& font, int designDpi)
    : m_font(font.toQFont()), m_scale(double(designDpi) / kMeasureDpi)
{
    const QFontMetricsF metrics(m_font, &measuringDevice());
    m_ascent = metrics.ascent() * m_scale;
    m_descent = metrics.descent() * m_scale;
    m_lineSpacing = metrics.lineSpacing() * m_scale;
}

double TextMeasure::width(const QString& text) const
{
    const QFontMetricsF metrics(m_font, &measuringDevice());
    return metrics.horizontalAdvance(text) * m_scale;
}

QStringList TextMeasure::lines(const QString& text)
{
    QString normalised = text;
    // CRLF is replaced first, so it becomes one break rather than two. Example: "a\r\nb\rc" gives
    // ["a", "b", "c"], and an empty text gives one empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    return normalised.split(u'\n');
}

QString TextMeasure::elided(const QString& line, double width) const
{
    const QFontMetricsF metrics(m_font, &measuringDevice());
    return metrics.elidedText(line, Qt::ElideRight, width / m_scale);
}

QStringList TextMeasure::wrap(const QString& text, double width) const
{
    QStringList result;
    const double measureWidth = width / m_scale;
    for (const QString& paragraph : lines(text)) {
        // Empty paragraphs are kept as empty lines, so blank lines in the text survive wrapping.
        if (paragraph.isEmpty()) {
            result << QString();
            continue;
        }
        QTextLayout layout(paragraph, m_font, &measuringDevice());
        QTextOption option;
        // A word wider than the width is broken anywhere within it.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(measureWidth);
            // Trailing blanks of a wrapped line take no room on the page.
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Only spaces are trimmed; tabs and other blanks stay.
            while (part.endsWith(u' '))
                part.chop(1);
            result << part;
        }
        layout.endLayout();
    }
    return result;
}

} // namespace pinvale::report
