/*
 * Lays out the cart signs report, one detail band per `CartSign` from `composeCartSigns`. Each
 * band holds a header box, logo, title, time and tee boxes, an optional scoring code and five
 * name/course lines, and `beforePrint` fills them from the current sign. A child gap band prints
 * after each odd-numbered sign, so two signs share a sheet (541 + 110 + 541 = 1192 high).
 * `m_snapshot` is a reference, so the snapshot passed in must outlive the object until `prepare`,
 * which binds branding from it.
 */
#include "teesheet/signs/Tqrcrtsgnfrm.h"

#include "core/report/ReportBranding.h"
#include "teesheet/print/PrintSnapshot.h"

namespace pinvale::teesheet {

namespace {

using report::ReportFont;

constexpr double kLineTop = 240;  // the top line; player lines 1-4 follow
constexpr double kLineHeight = 58;
constexpr double kSignNameWidth = 560;

} // namespace

Tqrcrtsgnfrm::Tqrcrtsgnfrm(const PrintSnapshot& snapshot) : m_snapshot(snapshot), m_signs(composeCartSigns(snapshot))
{
    m_report.page.paper = report::Paper::Letter;
    m_report.page.orientation = report::Orientation::Portrait;
    m_report.page.margins = report::Margins::all(12.7);
    m_report.page.designDpi = 120;
    m_report.title = snapshot.title;

    report::Band& sign = m_report.detail();
    sign.height = kSignHeight;
    // A 2-wide top and bottom border separates signs.
    sign.frame = {.top = true, .bottom = true, .width = 2};

    const double boxWidth = 680;
    sign.addFrame(QStringLiteral("HeaderBox"), {0, 8, boxWidth, 72}, 1);
    auto& first = sign.addText(QStringLiteral("HeaderFirst"), {10, 12, boxWidth - 20, 30}, {},
                               ReportFont::arial(16, true), Qt::AlignHCenter | Qt::AlignTop);
    auto& second = sign.addText(QStringLiteral("HeaderSecond"), {10, 44, boxWidth - 20, 30}, {},
                                ReportFont::arial(14), Qt::AlignHCenter | Qt::AlignTop);
    // The logo and the two header lines are created empty and registered with the report's
    // branding; `bindReportBranding` in `prepare` fills them.
    m_report.branding.logo =
        &sign.addImage(QStringLiteral("Logo"), {700, 8, 200, 130}, {}, report::ImageFit::KeepAspectCentered);
    m_report.branding.headerFirst = &first;
    m_report.branding.headerSecond = &second;
    // The header width matches the header lines' width of `boxWidth - 20`.
    m_report.branding.headerWidth = boxWidth - 20;
    sign.addText(QStringLiteral("Title"), {0, 88, boxWidth, 48}, snapshot.title, ReportFont::arial(28, true, true),
                 Qt::AlignHCenter | Qt::AlignVCenter)
        .fitFont(12, 28, boxWidth);

    // The time box is 440 wide, and the tee box starts 20 after it at 460.
    report::ReportItem* timeBox = &sign.addFrame(QStringLiteral("TimeBox"), {0, 144, 440, 88}, 2);
    report::ReportItem* timeCaption = &sign.addText(QStringLiteral("TimeCaption"), {10, 150, 110, 76}, QStringLiteral("Time:"),
                                     ReportFont::arial(24, true), Qt::AlignLeft | Qt::AlignVCenter);
    report::TextItem* time = &sign.addText(QStringLiteral("Time"), {120, 150, 310, 76}, {}, ReportFont::arial(45, true),
                              Qt::AlignLeft | Qt::AlignVCenter);
    report::ReportItem* teeBox = &sign.addFrame(QStringLiteral("TeeBox"), {460, 144, 230, 88}, 2);
    report::TextItem* tee = &sign.addText(QStringLiteral("Tee"), {464, 146, 222, 84}, {}, ReportFont::arial(60, true),
                             Qt::AlignHCenter | Qt::AlignVCenter);
    // A long tee label shrinks from 60 points down to no less than 20.
    tee->fitFont(20, 60, 222);
    // Right of the start boxes, below the logo.
    if (snapshot.options.scoringCode)
        m_scoringCode = ScoringCodeItems(sign, {700, 144, 88, 88}, {792, 144, 108, 88}, 10);

    std::array<report::TextItem*, 5> names{};
    std::array<report::TextItem*, 5> courses{};
    for (std::size_t line = 0; line < 5; ++line) {
        const double y = kLineTop + double(line) * kLineHeight;
        names[line] = &sign.addText(QStringLiteral("Name%1").arg(line), {10, y, kSignNameWidth, kLineHeight}, {},
                                    ReportFont::arial(32, true), Qt::AlignLeft | Qt::AlignVCenter);
        names[line]->fitFont(16, 32, kSignNameWidth);
        // The course column starts 20 right of the names, at 580, and runs 320 to the sign's right
        // edge. It is inset 4 above and below.
        courses[line] = &sign.addText(QStringLiteral("Course%1").arg(line),
                                      {kSignNameWidth + 20, y + 4, kSignWidth - kSignNameWidth - 20, kLineHeight - 8}, {},
                                      ReportFont::arial(25, true, true), Qt::AlignRight | Qt::AlignVCenter);
        courses[line]->fitFont(12, 25, kSignWidth - kSignNameWidth - 20);
    }

    sign.beforePrint = [=, this](report::Band&) {
        const CartSign& current = m_signs[std::size_t(m_report.run()->recordNumber() - 1)];
        // The time box, its caption and the time are shown or hidden together.
        for (report::ReportItem* item : std::initializer_list<report::ReportItem*>{timeBox, timeCaption, time})
            item->visible = current.showTime;
        time->text = current.time;
        teeBox->visible = current.showTee;
        tee->visible = current.showTee;
        tee->text = current.tee;
        // `show` is called for every sign, including when the scoring-code option left
        // `m_scoringCode` default-constructed.
        m_scoringCode.show(current.scoringLink);
        for (std::size_t line = 0; line < 5; ++line) {
            names[line]->text = current.lines[line].name;
            courses[line]->text = current.lines[line].course;
            // Only the top line's course gets a yellow background, and only on a crossover sign.
            // Every other course has no background.
            courses[line]->background = line == 0 && current.crossover ? QColor(Qt::yellow) : QColor();
        }
        return true;
    };
    // The blank band after the first sign of a sheet.
    report::Band& gap = sign.addChild(QStringLiteral("Gap"), kGapHeight);
    // The gap follows records 1, 3, 5 and so on. The check on `run()` keeps the condition false
    // when no run is active.
    gap.condition = [this] { return m_report.run() && m_report.run()->recordNumber() % 2 == 1; };

    m_report.setRecordCount(int(m_signs.size()));
}

report::PageModel Tqrcrtsgnfrm::prepare()
{
    // Branding is bound on each `prepare`, from the snapshot's sponsor flag and facility.
    report::bindReportBranding(m_report, {m_snapshot.useSponsor, 0}, m_snapshot.facility);
    return m_report.prepare();
}

} // namespace pinvale::teesheet
