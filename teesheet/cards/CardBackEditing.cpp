/*
 * Pure helpers for the card back editor. They give the text panel's rectangle, convert between
 * ruler marker pixels and paragraph indents in points, warn when text overflows the printed box,
 * build the status and caption texts, and decide what to do with the start file.
 */
#include "teesheet/cards/CardBackEditing.h"

#include "core/report/RichTextFit.h"
#include "teesheet/cards/CardBack.h"
#include "teesheet/cards/CardBackText.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace pinvale::teesheet {

QRect cardBackTextPanel(int cardType)
{
    return cardType == 2 ? QRect(0, 63, 411, 400) : QRect(0, 83, 411, 372);
}

int firstIndentPoints(double markerLeft, double dragOffset)
{
    // The gutter is removed, pixels are converted to points, and the result is truncated and
    // floored at 0. For example, marker 30 with offset 4 gives (34 − 6) / 1.3333 ≈ 21.
    return std::max(0, int(std::trunc((markerLeft + dragOffset - kRulerGutter) / kRulerAdjust)));
}

int leftIndentPoints(double markerLeft, double dragOffset, int firstIndent)
{
    // A left marker standing at the first-line marker gives 0.
    return std::max(0, int(std::trunc((markerLeft + dragOffset - kRulerGutter) / kRulerAdjust)) - firstIndent);
}

int rightIndentPoints(double rulerWidth, double markerLeft, double dragOffset)
{
    // The right indent is measured from the ruler's right end. Here the two gutters are subtracted
    // after converting to points.
    return std::max(0, int(std::trunc((rulerWidth + dragOffset - markerLeft - 2) / kRulerAdjust - 2 * kRulerGutter)));
}

RulerMarkers rulerMarkers(int firstIndent, int leftIndent, int rightIndent, double rulerWidth)
{
    RulerMarkers m;
    m.first = firstIndent * kRulerAdjust + kRulerGutter - kMarkerHalf;
    m.left = (firstIndent + leftIndent) * kRulerAdjust + kRulerGutter - kMarkerHalf;
    // This mirrors rightIndentPoints: the marker's left edge is pushed back by its half width
    // because it is held by its middle.
    m.right = rulerWidth + kMarkerHalf - 2 - (rightIndent + 2 * kRulerGutter) * kRulerAdjust;
    return m;
}

QString rulerCaption()
{
    return QStringLiteral("\t|").repeated(100);
}

QString cardBackFitWarning(const QString& html)
{
    // The text is laid out with the printed back's font, width and dpi, so the measured fit
    // matches the print.
    const auto document = report::layoutRichText(html, CardBack::textFont(), CardBack::kTextWidth, CardBack::kDesignDpi);
    const report::RichTextFit fit = report::fitRichText(*document, CardBack::kTextHeight, CardBack::kDesignDpi, false);
    // An empty firstLineCut means every line fits, and no warning is given.
    if (fit.firstLineCut.isEmpty())
        return {};
    return QStringLiteral("The printed back holds the first %1 lines: from \"%2\" on, the text will not print.")
        .arg(fit.linesShown)
        .arg(fit.firstLineCut);
}

QString caretText(int line, int column)
{
    // Each number is padded to three characters, so the panel's width stays steady as the caret
    // moves.
    return QString::asprintf("Line: %3d   Col: %3d", line, column);
}

StartFile startFileAction(const QString& path)
{
    // An empty path, or a path that does not exist, gives Action::None with no message.
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {StartFile::Action::Refuse, QStringLiteral("%1 is not a file: the card back keeps its text.").arg(path)};
    // A file of exactly 1 MB is refused as well.
    if (info.size() >= kStartFileLimit)
        return {StartFile::Action::Refuse,
                QStringLiteral("%1 is larger than 1 MB: the card back keeps its text.").arg(path)};
    return {StartFile::Action::Load, {}};
}

QString startFileHtml(const QByteArray& contents)
{
    return cardBackHtml(QString::fromUtf8(contents));
}

QString editorCaption(const QString& fileName, const QString& applicationTitle)
{
    return QStringLiteral("%1 - %2").arg(fileName.isEmpty() ? QStringLiteral("Untitled") : fileName, applicationTitle);
}

} // namespace pinvale::teesheet
