/*
 * Builds a one-page Letter report for either a sign-up sheet or two side-by-side signs. For each
 * of two halves, the title band holds a logo, two club name lines, the tournament name and the
 * sign title. The detail band holds a write-in line and four boxes per half, and repeats while
 * currentelement is at most kLines. beforePrint picks the layout from sign, copies the texts into
 * both halves and resets the counter to 1. Band hooks then copy the left logo to the right and, on
 * the sheet, set each line's weight.
 */
#include "setup/tournament/TQRSignage.h"

#include <algorithm>

namespace pinvale {

namespace {

using report::ReportFont;

// Design pixels at 96 per inch: a 720 wide print area on Letter, two halves of 313 with a gap between them.
constexpr double kBandWidth = 720;
constexpr double kTitleHeight = 209;
constexpr double kLineHeight = 48;
constexpr double kHalfWidth = 313;
// The right half starts 95 px after the left half ends at 313.
constexpr double kRightHalf = 408;
constexpr double kLeftMarginMm = 12.7; // (8.5 in - 720 px) / 2
constexpr QSizeF kLogo(104, 89);
constexpr double kClubLineLeft = 112; // beside the logo
constexpr double kClubLineWidth = 201;
constexpr double kSheetClubWidth = 401;
constexpr double kSheetTitleWidth = 414;
constexpr double kHeavyPen = 3, kThinPen = 1;
constexpr std::array<double, 4> kBoxOffsets{253, 269, 285, 301}; // from the half's left edge
// Each box's bottom rests on the write-in line: the box is 18 high and the line is at 40, so its
// top is at 22.
constexpr QSizeF kBox(11, 18);
constexpr double kWriteInY = 40;

void fitAcross(report::TextItem& text, double left, double width, int minSize, int maxSize)
{
    text.rect.setLeft(left);
    text.rect.setWidth(width);
    text.fitFont(minSize, maxSize, width);
}

} // namespace

// A value outside the three kinds gives an empty title.
QString signTitle(SignKind kind)
{
    switch (kind) {
    case SignKind::SignUpSheet:
        return QStringLiteral("Sign Up Sheet");
    case SignKind::ClosestToPin:
        return QStringLiteral("Closest to Pin");
    case SignKind::LongestDrive:
        return QStringLiteral("Longest Drive");
    }
    return {};
}

TQRSignage::TQRSignage(SignageData data) : m_data(std::move(data))
{
    sign = m_data.kind == SignKind::SignUpSheet ? 0 : 1;
    // ppt is at least 1, so the modulo in the detail hook never divides by zero.
    ppt = std::max(1, m_data.ppt);
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = report::Orientation::Portrait;
    m_report.page.margins = report::Margins::all(kLeftMarginMm);
    m_report.page.designDpi = 96;

    m_report.titleBand().height = kTitleHeight;
    m_report.detail().height = kLineHeight;
    buildHalf(m_left, 0, QString(), QStringLiteral("Longest Drive"));
    buildHalf(m_right, kRightHalf, QStringLiteral("R"), QStringLiteral("Closest to Pin "));
    m_left.title->text = signTitle(m_data.kind);
    // The services bind the left logo to the club's or the sponsor's; the right sign shows the same.
    m_report.branding.logo = m_left.logo;

    m_report.beforePrint = [this](report::ReportRun&) { beforePrint(); };
    m_report.titleBand().beforePrint = [this](report::Band&) {
        // The right logo takes the left's image each time the title band prints.
        m_right.logo->image = m_left.logo->image;
        return true;
    };
    // The counter starts at 1 and rises after each detail print, so the detail prints kLines
    // times.
    m_report.setDataSource([this] { return currentelement <= kLines; });
    m_report.detail().beforePrint = [this](report::Band&) {
        if (sign == 0)
            m_left.line->width = currentelement % ppt == 0 ? kHeavyPen : kThinPen;
        return true;
    };
    m_report.detail().afterPrint = [this](report::Band&) { ++currentelement; };
}

void TQRSignage::buildHalf(Half& half, double left, const QString& suffix, const QString& designTitle)
{
    report::Band& title = m_report.titleBand();
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    half.logo = &title.addImage(QStringLiteral("Logo") + suffix, QRectF(QPointF(left, 0), kLogo));
    half.club1 = &title.addText(QStringLiteral("ClubName1") + suffix, {left + kClubLineLeft, 16, kClubLineWidth, 30},
                                {}, ReportFont::arial(12, true, true), centred);
    half.club2 = &title.addText(QStringLiteral("ClubName2") + suffix, {left + kClubLineLeft, 56, kClubLineWidth, 30},
                                {}, ReportFont::arial(12, true, true), centred);
    half.tournament = &title.addText(QStringLiteral("Tournament") + suffix, {left, 112, kHalfWidth, 36}, {},
                                     ReportFont::arial(20, true), centred);
    half.title = &title.addText(QStringLiteral("SignTitle") + suffix, {left, 154, kHalfWidth, 40}, designTitle,
                                ReportFont::arial(20, true), centred);

    report::Band& detail = m_report.detail();
    half.line = &detail.addLine(QStringLiteral("WriteIn") + suffix, {left, kWriteInY, left + kHalfWidth, kWriteInY},
                                kHeavyPen);
    for (int k = 0; k < int(kBoxOffsets.size()); ++k)
        half.boxes[k] = &detail.addFrame(QStringLiteral("Box") + suffix,
                                         QRectF(QPointF(left + kBoxOffsets[k], kWriteInY - kBox.height()), kBox));
}

void TQRSignage::beforePrint()
{
    if (sign == 1)
        layOutSigns();
    else
        layOutSheet();
    // The right title copies the left after layout, so both signs read the same.
    m_right.title->text = m_left.title->text;
    currentelement = 1;
    for (Half* half : {&m_left, &m_right}) {
        half->club1->text = m_data.clubName1;
        half->club2->text = m_data.clubName2;
        half->tournament->text = m_data.tournamentName;
    }
}

void TQRSignage::layOutSigns()
{
    for (Half* half : {&m_left, &m_right}) {
        // Signs show no boxes, and each text is fitted to its own half's width.
        for (report::ShapeItem* box : half->boxes)
            box->visible = false;
        half->club1->fitFont(9, 12, kClubLineWidth);
        half->club2->fitFont(9, 12, kClubLineWidth);
        half->tournament->fitFont(9, 20, kHalfWidth);
        half->title->fitFont(9, 20, kHalfWidth);
    }
}

void TQRSignage::layOutSheet()
{
    // Sheet texts are centred across the band: (720 - 414) / 2 puts the titles at 153, and (720 -
    // 401) / 2 puts the club lines at 159.5, with 9 as the smallest size.
    fitAcross(*m_left.tournament, (kBandWidth - kSheetTitleWidth) / 2, kSheetTitleWidth, 9, 22);
    fitAcross(*m_left.title, (kBandWidth - kSheetTitleWidth) / 2, kSheetTitleWidth, 9, 22);
    fitAcross(*m_left.club1, (kBandWidth - kSheetClubWidth) / 2, kSheetClubWidth, 9, 14);
    fitAcross(*m_left.club2, (kBandWidth - kSheetClubWidth) / 2, kSheetClubWidth, 9, 14);
    // The sheet uses only the left title items, so the right half's texts and logo are hidden
    // while both halves' boxes are shown.
    for (report::ReportItem* item : std::initializer_list<report::ReportItem*>{
             m_right.tournament, m_right.title, m_right.club1, m_right.club2, m_right.logo})
        item->visible = false;
    for (Half* half : {&m_left, &m_right})
        for (report::ShapeItem* box : half->boxes)
            box->visible = true;
}

} // namespace pinvale
