/*
 * Builds the pin sheet report from a PinSheetData snapshot. The constructor sets up the page, a
 * title band and one detail band whose named items form a template for a single hole. The report's
 * beforePrint resets currentitem to 1, the data source answers true while currentitem is at most
 * kHoleCount, and the detail band's beforePrint fills the template for currentitem and then
 * advances it, so the detail band is printed once for each of holes 1 to 18. currentitem is the
 * only state shared between these callbacks, and all of them capture this, so the object must
 * outlive every run of its report.
 */
#include "members/courses/TQRPinFrm.h"
#include "core/util/OptionalValues.h"

#include <QLocale>

namespace pinvale {
namespace {

using report::ReportFont;

// Three columns of eighteen drawings means six bands per column: 6 × 150 + the 50 of the title =
// 950 design pixels.
constexpr double kBandHeight = 150;
constexpr double kTitleHeight = 50;

// The green and the marks around it, in design pixels within a hole's band.
constexpr QRectF kGreen(110, 36, 100, 100);
constexpr double kMiddleY = 86;
// With this gap the width bar sits at y = 36 − 10 = 26 and the depth bar at x = 110 − 10 − 4 = 96.
constexpr double kBarGap = 10;

} // namespace

TQRPinFrm::TQRPinFrm(PinSheetData data) : m_data(std::move(data))
{
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = report::Orientation::Portrait;
    m_report.page.margins = report::Margins::all(10);
    m_report.page.designDpi = 96;
    m_report.page.columns = 3;
    m_report.page.columnSpacing = 10;
    buildTitle();
    buildHole();
    // Resetting here lets a second run, such as a print after a preview, start again at hole 1.
    m_report.beforePrint = [this](report::ReportRun&) { currentitem = 1; };
    m_report.setDataSource([this] { return currentitem <= kHoleCount; });
}

void TQRPinFrm::buildTitle()
{
    report::Band& title = m_report.titleBand();
    title.height = kTitleHeight;
    const double width = m_report.page.printableWidth();
    // The header box stops 10 short of the date box, which starts at width − 120.
    title.addText(QStringLiteral("Header"), {0, 4, width - 130, 30}, m_data.header, ReportFont::arial(16, true))
        .fitFont(10, 16, width - 130);
    // The date uses the default locale's short format.
    title.addText(QStringLiteral("Date"), {width - 120, 8, 120, 24},
                  QLocale().toString(m_data.date, QLocale::ShortFormat), ReportFont::arial(12),
                  Qt::AlignRight | Qt::AlignTop);
}

void TQRPinFrm::buildHole()
{
    report::Band& band = m_report.detail();
    band.height = kBandHeight;
    const ReportFont number = ReportFont::arial(10);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;

    // The hole label and the other empty texts are filled per hole by fillHole; the frame and the
    // offset text share one rectangle, so the offset is centred inside the frame.
    band.addText(QStringLiteral("HoleLabel"), {4, 2, 80, 32}, {}, ReportFont::arial(20, true));
    band.addFrame(QStringLiteral("OffsetFrame"), {8, 40, 52, 28});
    band.addText(QStringLiteral("Offset"), {8, 40, 52, 28}, {}, ReportFont::arial(12, true), centred);

    band.addCircle(QStringLiteral("Green"), kGreen, QColor(), Qt::black, 2);

    // Width bar above the green, depth bar left of it, each with short end marks.
    const double barY = kGreen.top() - kBarGap;
    band.addLine(QStringLiteral("WidthBar"), {kGreen.left(), barY, kGreen.right(), barY});
    band.addLine(QStringLiteral("WidthBarStart"), {kGreen.left(), barY - 4, kGreen.left(), barY + 4});
    band.addLine(QStringLiteral("WidthBarEnd"), {kGreen.right(), barY - 4, kGreen.right(), barY + 4});
    // Centred over the green's middle: x 145 to 175, y 8 to 24, above the bar at 26.
    band.addText(QStringLiteral("WidthBarNumber"), {kGreen.center().x() - 15, barY - 18, 30, 16}, {}, number, centred);
    const double barX = kGreen.left() - kBarGap - 4;
    band.addLine(QStringLiteral("DepthBar"), {barX, kGreen.top(), barX, kGreen.bottom()});
    band.addLine(QStringLiteral("DepthBarStart"), {barX - 4, kGreen.top(), barX + 4, kGreen.top()});
    band.addLine(QStringLiteral("DepthBarEnd"), {barX - 4, kGreen.bottom(), barX + 4, kGreen.bottom()});
    // Right-aligned in x 64 to 90, ending just left of the depth bar at 96.
    band.addText(QStringLiteral("DepthNumber"), {barX - 32, kMiddleY - 8, 26, 16}, {}, number,
                 Qt::AlignRight | Qt::AlignVCenter);

    // Textual display: the words beside the numbers, at the left of the drawing.
    band.addText(QStringLiteral("DepthWord"), {4, kMiddleY - 8, barX - 38, 16}, QStringLiteral("Depth"), number,
                 Qt::AlignRight | Qt::AlignVCenter);
    // The word boxes run from x 4 to 62 (barX − 38 = 58 wide) and end just before the number boxes
    // at 64, so the textual lines read as "Depth n" and "Width n", one above the other.
    band.addText(QStringLiteral("WidthWord"), {4, kMiddleY + 12, barX - 38, 16}, QStringLiteral("Width"), number,
                 Qt::AlignRight | Qt::AlignVCenter);
    band.addText(QStringLiteral("WidthWordNumber"), {barX - 32, kMiddleY + 12, 26, 16}, {}, number,
                 Qt::AlignRight | Qt::AlignVCenter);

    // Side marker from the left or the right edge towards the middle, its paces above it.
    const double inset = 40;
    // Both markers are built: the left one runs from 110 to 150 and the right one from 210 to 170,
    // both at y 86; fillHole shows only the one for the pin's side.
    band.addLine(QStringLiteral("LeftMarker"), {kGreen.left(), kMiddleY, kGreen.left() + inset, kMiddleY}, 2);
    band.addText(QStringLiteral("LeftNumber"), {kGreen.left() + 5, kMiddleY - 18, 30, 16}, {}, number, centred);
    band.addLine(QStringLiteral("RightMarker"), {kGreen.right(), kMiddleY, kGreen.right() - inset, kMiddleY}, 2);
    band.addText(QStringLiteral("RightNumber"), {kGreen.right() - 35, kMiddleY - 18, 30, 16}, {}, number, centred);

    // Front line up from the front edge, its paces beside it.
    const double frontX = kGreen.center().x();
    // Rises 30 from the front edge at the green's centre, from y 136 to 106, with the number at x
    // 164.
    band.addLine(QStringLiteral("FrontLine"), {frontX, kGreen.bottom(), frontX, kGreen.bottom() - 30}, 2);
    band.addText(QStringLiteral("FrontNumber"), {frontX + 4, kGreen.bottom() - 24, 30, 16}, {}, number,
                 Qt::AlignLeft | Qt::AlignVCenter);

    // fillHole runs before the increment, so the band for a given printing carries the 1-based
    // hole in currentitem.
    band.beforePrint = [this](report::Band&) {
        fillHole(currentitem);
        ++currentitem;
        return true;
    };
}

void TQRPinFrm::fillHole(int hole)
{
    report::Band& band = m_report.detail();
    const CourseRow& course = m_data.course;
    // Holes are 1-based and the arrays 0-based, hence hole − 1.
    const PinPlacement& pin = m_data.pins[hole - 1];
    const std::optional<int> depth = course.dp[hole - 1];
    // Whether widths are shown at all is judged from hole 1's width only.
    const PinDrawingItems shown = pinDrawingItems(m_data.display, course.wd[0].has_value());

    auto text = [&band](const char* name) -> report::TextItem& { return *band.text(QString::fromLatin1(name)); };
    auto show = [&band](const char* name, bool visible) { band.item(QString::fromLatin1(name))->visible = visible; };

    text("HoleLabel").text = QStringLiteral("#%1").arg(hole);
    // The offset is worked out from the front paces and the hole's depth.
    text("Offset").text = centreOffsetText(centreOffset(pin.front, depth), hole);
    text("DepthNumber").text = numberText(depth);
    text("WidthBarNumber").text = numberText(course.wd[hole - 1]);
    text("WidthWordNumber").text = numberText(course.wd[hole - 1]);
    text("FrontNumber").text = QString::number(pin.front);
    // Only the pin's side gets its paces; the other side's text is cleared as well as hidden
    // below.
    text("LeftNumber").text = pin.right ? QString() : QString::number(pin.paces);
    text("RightNumber").text = pin.right ? QString::number(pin.paces) : QString();

    // Each bar and its two end marks share one visibility flag.
    for (const char* name : {"WidthBar", "WidthBarStart", "WidthBarEnd"})
        show(name, shown.widthBar);
    show("WidthBarNumber", shown.widthBarNumber);
    for (const char* name : {"DepthBar", "DepthBarStart", "DepthBarEnd"})
        show(name, shown.depthBar);
    // A hole without a depth (only from outside data) prints neither depth nor offset.
    show("OffsetFrame", depth.has_value());
    // The depth bar itself follows the display only, even for a hole without a depth.
    show("Offset", depth.has_value());
    // The depth number needs both the display's choice and a depth.
    show("DepthNumber", shown.depthNumber && depth.has_value());
    show("DepthWord", shown.depthWord);
    show("WidthWord", shown.widthWord);
    show("WidthWordNumber", shown.widthWordNumber);
    // Exactly one marker and its number are shown, chosen by the pin's side.
    show("LeftMarker", !pin.right);
    show("LeftNumber", !pin.right);
    show("RightMarker", pin.right);
    show("RightNumber", pin.right);
}

} // namespace pinvale
