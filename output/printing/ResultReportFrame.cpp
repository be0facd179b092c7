/*
 * Builds the layout the result reports share. buildResultPage sets the paper, and
 * buildResultFooter adds a framed footer whose two header texts and width are handed to
 * report.branding. buildResultFrame does both and adds a header with four labels and a logo slot.
 * It returns pointers to the labels so that the caller can fill them afterwards. IndentedLine
 * wraps one clipped text item of a detail band and moves its left edge for each line.
 */
#include "output/printing/ResultReportFrame.h"

namespace pinvale::output {

using namespace report;

IndentedLine::IndentedLine(Band& detail, double height, double width, double fontSize)
    : m_text(&detail.addText(QStringLiteral("Line"), QRectF(0, 2, width, height - 4), {}, ReportFont::arial(fontSize))),
      m_width(width)
{
    detail.height = height;
    // Clipping keeps a long line inside its rectangle instead of spilling past the right edge.
    m_text->clip = true;
}

void IndentedLine::set(double indent, const QString& text) const
{
    m_text->text = text;
    // The right edge always lands at the constructor's width: indent 40 with width 500 places the
    // text from 40 to 500.
    m_text->rect.setLeft(indent);
    m_text->rect.setWidth(m_width - indent);
}

void buildResultPage(Report& report, Orientation orientation)
{
    report.page.paper = Paper::Letter;
    report.page.orientation = orientation;
    report.page.margins = Margins::all(10);
    report.page.designDpi = 96;
}

void buildResultFooter(Report& report)
{
    // Texts are inset 10 on each side (x 10, width - 20); the page number spans the full width,
    // right-aligned.
    const double width = report.page.printableWidth();
    Band& footer = report.pageFooter();
    footer.height = 58;
    footer.frame.top = true;
    TextItem& first = footer.addText(QStringLiteral("HeaderFirst"), QRectF(10, 4, width - 20, 20), {},
                                     ReportFont::arial(12, true), Qt::AlignHCenter | Qt::AlignTop);
    TextItem& second = footer.addText(QStringLiteral("HeaderSecond"), QRectF(10, 24, width - 20, 16), {},
                                      ReportFont::arial(9), Qt::AlignHCenter | Qt::AlignTop);
    footer.addPageNumber(QStringLiteral("PageNumber"), QRectF(0, 42, width, 14), QStringLiteral("Page {page}"),
                         ReportFont::arial(8), Qt::AlignRight | Qt::AlignTop);
    // The footer texts start empty; report.branding keeps pointers to them and the width they may
    // use.
    report.branding.headerFirst = &first;
    report.branding.headerSecond = &second;
    report.branding.headerWidth = width - 20;
}

FrameLabels buildResultFrame(Report& report, Orientation orientation, const QString& heading)
{
    buildResultPage(report, orientation);
    const double width = report.page.printableWidth();
    // 140 is kept free on the right: 130 for the logo at width - 130, plus a gap of 10.
    const double textWidth = width - 140;
    Band& header = report.pageHeader();
    header.height = kFrameHeaderHeight;
    FrameLabels labels;
    labels.heading = &header.addText(QStringLiteral("Heading"), QRectF(0, 0, textWidth, 26), heading,
                                     ReportFont::arial(16, true));
    labels.title = &header.addText(QStringLiteral("Title"), QRectF(0, 28, textWidth, 24), {},
                                   ReportFont::arial(14, true));
    // The title's font is bounded between 9 and 14 points for textWidth; the game label below uses
    // 8 to 12.
    labels.title->fitFont(9, 14, textWidth);
    labels.game = &header.addText(QStringLiteral("GameLabel"), QRectF(0, 54, textWidth, 22), {},
                                  ReportFont::arial(12, true));
    labels.game->fitFont(8, 12, textWidth);
    labels.date = &header.addText(QStringLiteral("DateLabel"), QRectF(0, 78, textWidth, 20), {},
                                  ReportFont::arial(10));
    // The 96-high logo fits inside the 104-high header band.
    report.branding.logo = &header.addImage(QStringLiteral("Logo"), QRectF(width - 130, 0, 130, 96), {},
                                            ImageFit::KeepAspectCentered);
    buildResultFooter(report);
    return labels;
}

} // namespace pinvale::output
