#include "output/printing/Tqrgiftform.h"

#include "core/util/Money.h"
#include "output/printing/CertificateNumber.h"
#include "output/printing/ResultReportFrame.h"

namespace pinvale::output {

using namespace report;

// Prints merchandise award certificates, one detail band per listed line with a positive player
// amount, either portrait or landscape in two side-by-side columns. buildCertificate lays out the
// band once and points the report's branding at its logo and club lines. The band's beforePrint
// fills the name, the amount and a running certificate number. A spacer child band follows
// certificates, left out after every perSpacer-th one. The report's beforePrint fits the club
// fonts and resets the index, the printed count and the next number before each run.
Tqrgiftform::Tqrgiftform(CertificateInput input, CertificateLayout layout)
    : m_input(std::move(input)), m_layout(layout)
{
    m_report.title = m_input.tournamentName;
    const bool sideBySide = m_layout == CertificateLayout::SideBySide;
    buildResultPage(m_report, sideBySide ? Orientation::Landscape : Orientation::Portrait);
    if (sideBySide) {
        m_report.page.columns = 2;
        m_report.page.columnSpacing = 20;
    }
    // Read after the side-by-side columns are set, so the band is one column wide in that layout.
    const double width = m_report.page.columnWidth();
    buildCertificate(width, sideBySide ? 560 : 200);

    const int perSpacer = sideBySide ? 2 : 4;
    Band& spacer = m_report.detail().addChild(QStringLiteral("Spacer"), sideBySide ? 60 : 40);
    // m_printed counts only certificates actually printed. With perSpacer 4, the spacer is left
    // out whenever that count is a multiple of 4 (4, 8, ...).
    spacer.condition = [this, perSpacer] { return m_printed % perSpacer != 0; };

    m_report.beforePrint = [this, sideBySide](ReportRun&) {
        // Both club lines shrink to their box (with room for the printer's rounding of letter widths): a long club
        // name does not run into the certificate number.
        m_clubFirst->fitFont(6, sideBySide ? 14 : 12, m_clubFirst->rect.width() - 8);
        m_clubSecond->fitFont(6, sideBySide ? 11 : 9, m_clubSecond->rect.width() - 8);
        m_index = -1;
        m_printed = 0;
        // When startingNumber gives no value, m_next stays empty and every certificate number
        // prints blank.
        m_next = startingNumber(m_input.startingNumber);
    };
    // The data source offers every line; lines without a positive amount are dropped by the band's
    // beforePrint.
    m_report.setDataSource([this] { return ++m_index < static_cast<int>(m_input.lines.size()); });
}

void Tqrgiftform::buildCertificate(double w, double h)
{
    Band& band = m_report.detail();
    band.height = h;
    band.frame = BandFrame::box(2);
    const bool side = m_layout == CertificateLayout::SideBySide;
    // Rows of the design, as fractions of the band's height.
    const auto y = [h](double fraction) { return h * fraction; };
    const double big = side ? 20 : 16;

    ImageItem& logo = band.addImage(QStringLiteral("Logo"), QRectF(10, 10, side ? 110 : 90, y(0.3)), {},
                                    ImageFit::KeepAspectCentered);
    // The club's lines stay clear of the certificate number, which the horizontal layout keeps in the top corner.
    const double clubLeft = side ? 110 : 200;
    // The same margin is kept on both sides, so the club lines stay centred on the band.
    const double clubWidth = w - 2 * clubLeft;
    TextItem& club1 = band.addText(QStringLiteral("ClubFirst"), QRectF(clubLeft, y(0.04), clubWidth, 22), {},
                                   ReportFont::arial(side ? 14 : 12, true), Qt::AlignHCenter | Qt::AlignTop);
    TextItem& club2 = band.addText(QStringLiteral("ClubSecond"), QRectF(clubLeft, y(0.04) + 22, clubWidth, 18), {},
                                   ReportFont::arial(side ? 11 : 9), Qt::AlignHCenter | Qt::AlignTop);
    m_clubFirst = &club1;
    m_clubSecond = &club2;
    // The branding fields point at items the band owns, and the club lines are drawn with
    // headerWidth.
    m_report.branding.logo = &logo;
    m_report.branding.headerFirst = &club1;
    m_report.branding.headerSecond = &club2;
    m_report.branding.headerWidth = clubWidth;
    // Certificates carry the club's lines, sponsor or not.
    m_report.branding.lines = [](const FacilityLines& rows) {
        // The two club names fill both pairs of header lines.
        return HeaderLines{rows.clubName1, rows.clubName2, rows.clubName1, rows.clubName2};
    };

    band.addText(QStringLiteral("Award"), QRectF(110, y(0.04) + 44, w - 220, big + 10),
                 QStringLiteral("Merchandise Award"), ReportFont::arial(big + 2, true, true),
                 Qt::AlignHCenter | Qt::AlignTop);
    // Side by side, the number sits at 0.36 of 560, about 202. In portrait it sits at 0.05 of 200,
    // which is 10.
    band.addText(QStringLiteral("NoLabel"), QRectF(w - 190, y(side ? 0.36 : 0.05), 180, 18),
                 QStringLiteral("No. _________________"), ReportFont::arial(10));
    // The number box sits 4 points above its label so the digits print over the underscores.
    TextItem& number = band.addText(QStringLiteral("Number"), QRectF(w - 160, y(side ? 0.36 : 0.05) - 4, 140, 18), {},
                                    ReportFont::arial(11, true), Qt::AlignHCenter | Qt::AlignTop);

    // Tall enough for the letters below the line of a name in the large type.
    const double nameHeight = big + 14;
    const double row1 = y(side ? 0.46 : 0.44);
    band.addText(QStringLiteral("IssuedTo"), QRectF(20, row1 + 4, 80, 18), QStringLiteral("Issued to"),
                 ReportFont::arial(10));
    TextItem& name = band.addText(QStringLiteral("Name"), QRectF(100, row1, side ? w - 120 : w - 340, nameHeight), {},
                                  ReportFont::arial(big, true));
    // A long name shrinks to its box. Not cut: a fitted box is exactly as wide as the measured text, and a printer
    // that draws a letter a little wider would lose it.
    name.fitFont(10, int(big), name.rect.width() - 8);
    // Side by side, the amount goes on its own row below the name. In portrait it shares the
    // name's row at the right.
    const double amountY = side ? y(0.56) : row1;
    const double amountX = side ? 100 : w - 230;
    TextItem& amount = band.addText(QStringLiteral("Amount"), QRectF(amountX, amountY, 120, nameHeight), {},
                                    ReportFont::arial(big, true), Qt::AlignRight | Qt::AlignTop);
    band.addText(QStringLiteral("Dollars"), QRectF(amountX + 126, amountY + 4, 80, 18), QStringLiteral("Dollars"),
                 ReportFont::arial(10));

    const double row2 = y(side ? 0.66 : 0.60);
    band.addText(QStringLiteral("For"), QRectF(20, row2 + 2, 40, 18), QStringLiteral("for"), ReportFont::arial(10));
    band.addText(QStringLiteral("Tournament"), QRectF(60, row2, w - 80, 22), m_input.tournamentName,
                 ReportFont::arial(12, true))
        .fitFont(8, 12, w - 80);

    const double row3 = y(side ? 0.76 : 0.72);
    TextItem& expiry = band.addText(QStringLiteral("Expiration"), QRectF(20, row3, side ? w - 40 : w / 2, side ? 30 : 24),
                                    m_input.expiration, ReportFont::arial(9, false, true));
    expiry.wordWrap = true;
    const double row4 = y(side ? 0.9 : 0.84);
    band.addText(QStringLiteral("DateLine"), QRectF(20, row4, 200, 18), QStringLiteral("Date_______________"),
                 ReportFont::arial(10));
    band.addLine(QStringLiteral("SignatureLine"), QLineF(w - 260, row4 + 14, w - 20, row4 + 14));
    band.addText(QStringLiteral("Signature"), QRectF(w - 260, row4 + 16, 240, 14),
                 QStringLiteral("Authorized Signature"), ReportFont::arial(8), Qt::AlignHCenter | Qt::AlignTop);

    band.beforePrint = [this, &number, &name, &amount](Band&) {
        const mnObj& line = current();
        // Returning false prints nothing for this line, so no number is used up and m_printed does
        // not change.
        if (line.pamount <= 0)
            return false;
        name.text = line.pn.trimmed();
        amount.text = m_input.showamount ? CentsToStr(line.pamount) : QString();
        // Each printed certificate takes the current number and then moves it on, so a start of
        // 100 gives 100, 101, 102.
        number.text = m_next ? QString::number(*m_next) : QString();
        if (m_next)
            ++*m_next;
        ++m_printed;
        return true;
    };
}

} // namespace pinvale::output
