// Each result report kind written as PDF and read back as text.
#include "core/report/ReportExport.h"
#include "output/printing/TQRLeagRnd.h"
#include "output/printing/TQRgridfrm.h"
#include "output/printing/TQRskins1frm.h"
#include "output/printing/TQRskinsfrm.h"
#include "output/printing/TqrCOMPResultsReportFrm.h"
#include "output/printing/TqrCalcuttaFrm.h"
#include "output/printing/TqrResultsReportFrm.h"
#include "output/printing/Tqrgiftform.h"
#include "tests/output/printing/PrintingFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pinvale::output {
namespace {

// The report's PDF as text; a copy of the PDF goes to $PINVALE_SCREENSHOTS when that is set, to be looked at.
QString pdfText(ResultReportForm& form, const QString& name)
{
    // The temporary folder and the PDF in it are removed when pdfText returns, after the text has
    // been read. If the export fails, an empty string is returned, so every expected text fails
    // and the empty output is shown.
    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    if (!report::exportPdf(form.prepare(), file))
        return {};
    if (const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        // QFile::copy does not overwrite an existing file, so an older copy is removed first.
        QFile::remove(QDir(shots).filePath(name + ".pdf"));
        QFile::copy(file, QDir(shots).filePath(name + ".pdf"));
    }
    QProcess pdftotext;
    // -layout keeps columns on their lines, and "-" sends the text to standard output, which is
    // read once the process ends or after 30 s. If the tool cannot run, the output is empty.
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The listing shared by both listing cases: a fixture field titled "Spring Open" with one round
// finished.
ListingInput listing()
{
    ListingInput input;
    input.lines = fixture::lines(3, 2, 2);
    input.title = "Spring Open";
    input.rndsfin = 1;
    return input;
}

// kind labels failures and, with spaces turned into hyphens, names the screenshot copy. make
// builds a new form. expected lists the texts that must appear somewhere in the PDF text.
struct PdfCase
{
    const char* kind;
    std::function<std::unique_ptr<ResultReportForm>()> make;
    QStringList expected;
};

TEST(ResultPdf, EachReportShowsItsHeadingsNamesAndAmounts)
{
    const std::vector<PdfCase> cases{
        {"results listing", [] { return std::make_unique<TqrResultsReportFrm>(listing()); },
         {"Results", "Spring Open", "Place", "Round 1", "Payout", "1(61)", "P1-2", "20.00", "10.00"}},
        {"compressed listing", [] { return std::make_unique<TqrCOMPResultsReportFrm>(listing()); },
         {"Spring Open", "Place", "Payoff", "P3-2", "20.00"}},
        {"payout list",
         [] {
             PayoutInput input;
             // Amounts are cents and print with two decimals: 2500 as "25.00", 1250 as "12.50".
             // The leading spaces of the names are not part of the expected texts.
             input.rows = {{"   Ann Able", 2500}, {"   Bob Baker", 1250}};
             input.title = "Spring Open";
             input.filterCaption = "Skins";
             return std::make_unique<TQRgridfrm>(input);
         },
         {"Payout - Skins", "Player", "Ann Able", "25.00", "12.50"}},
        {"skins tree",
         [] {
             SkinsTreeInput input;
             input.heading = "Skins";
             input.title = "Spring Open";
             input.gameLabel = "Individual Skins";
             // Level 0 is a round header and level 1 its skins. The grid rows add the totals block
             // checked by "Total Skin Winnings----" and "Bob Baker ...".
             input.tree = {{0, "Round 1 Gross, 2 at $50.00/skin"}, {1, "3----(2) Ann Able"}, {1, "7----(3) Bob Baker"}};
             input.grid = {{"   Ann Able", 5000}, {"   Bob Baker", 5000}};
             return std::make_unique<TQRskinsfrm>(input);
         },
         {"Skins", "Individual Skins", "Round 1 Gross", "Ann Able", "Total Skin Winnings----", "Bob Baker ...", "$50.00"}},
        {"league round",
         [] {
             LeagueReportInput input;
             input.gameLabel = "Tuesday Men (Round 2)";
             input.title = "Spring Open";
             input.tree = {{0, "Team 1 vs Team 2"}, {1, "Ann Able 2 pts"}};
             return std::make_unique<TQRLeagRnd>(input);
         },
         {"Tuesday Men (Round 2)", "Team 1 vs Team 2", "Ann Able 2 pts"}},
        {"calcutta",
         [] {
             CalcuttaReportInput input;
             input.calcuttaTitle = "Calcutta";
             input.tournamentName = "Spring Open";
             input.date = "6/14/2026";
             // One row of 12000 cents prints as "120.00", both as its price and as the total.
             input.rows = {{"Ann Able", "Carl Cook", 12000}};
             input.total = 12000;
             return std::make_unique<TqrCalcuttaFrm>(input);
         },
         {"Calcutta", "Buyer", "Price", "Ann Able", "Carl Cook", "Total....", "120.00"}},
        {"certificates",
         [] {
             CertificateInput input;
             input.lines = fixture::lines(2, 1, 2);
             input.showamount = true;
             // With the box at "500", the expected "501" shows the number running on to the second
             // certificate.
             input.startingNumber = "500";
             input.expiration = "Good to December 31st from year of issuance";
             input.tournamentName = "Spring Open";
             return std::make_unique<Tqrgiftform>(input, CertificateLayout::SideBySide);
         },
         {"Merchandise Award", "Issued to", "P2-1", "10.00", "Dollars", "501", "Authorized Signature",
          "Good to December 31st"}},
        {"skins grid",
         [] {
             SkinsGridInput input;
             input.title = "Skins for Main Event";
             input.gameLabel = "Format Skins";
             input.tournamentName = "Spring Open";
             // The first row holds the column headings. Each row's first cell is "x" and
             // startColumn is 1; the expected texts check only later cells.
             input.rows = {{"x", "Hole", "Skin", "Score"}, {"x", "3", "Ann Able", "2"}};
             input.startColumn = 1;
             return std::make_unique<TQRskins1frm>(input);
         },
         {"Skins for Main Event", "Format Skins", "Hole", "Ann Able"}},
    };
    for (const PdfCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<ResultReportForm> form = c.make();
        // Spaces in the kind become hyphens so the screenshot file name has none.
        const QString text = pdfText(*form, QString(c.kind).replace(' ', '-'));
        for (const QString& expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace pinvale::output
