// The steps every report follows: printer check, header and logo, preview with the PDF offer, printing copies.
#include "core/report/PdfSaving.h"
#include "core/report/Report.h"
#include "core/report/PreviewRunner.h"
#include "core/report/ReportDialogs.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportPrinting.h"
#include "core/report/ReportServices.h"
#include "core/util/Prompt.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pinvale::report;

namespace {

// A printer that only counts what it is given.
class CountingPrinter : public PrintTarget
{
public:
    QString printerName() const override { return QStringLiteral("Counting"); }
    int copyCount() const override { return copies; }
    void setCopyCount(int n) override { copies = n; }
    // Each call records the page count and the copy count in force, so a test can see both how
    // many jobs were sent and whether they went out as single copies; with fail set it returns
    // false and writes "paper jam", but only when an error pointer is given.
    bool print(const PageModel& pages, QString* error) override
    {
        jobs << pages.pageCount();
        copiesAtPrint << copies;
        if (fail && error)
            *error = QStringLiteral("paper jam");
        return !fail;
    }

    // Starts at 1; tests set it to 0 or 3 before printing to see how the copy count is used and
    // restored.
    int copies = 1;
    bool fail = false;
    QList<int> jobs;
    QList<int> copiesAtPrint;
};

// A two-record report with a page header holding a logo and two centred header lines wired into
// branding, so beforePrint has something to fill; newPageAfter on the detail band makes the two
// records two pages, which is why previews and print jobs count 2.
struct HeaderedReport
{
    Report report;
    // Counts calls of the report's own beforePrint hook; the print test expects 1 even for three
    // copies, so the report is prepared once and the same pages are sent each time.
    int prepared = 0;

    HeaderedReport()
    {
        Band& header = report.pageHeader();
        header.height = 100;
        report.branding.logo = &header.addImage(QStringLiteral("logo"), QRectF(0, 0, 80, 80));
        report.branding.headerFirst = &header.addText(QStringLiteral("head1"), QRectF(100, 0, 500, 30), {},
                                                      ReportFont::arial(12, true), Qt::AlignHCenter);
        report.branding.headerSecond = &header.addText(QStringLiteral("head2"), QRectF(100, 40, 500, 30), {},
                                                       ReportFont::arial(12, true), Qt::AlignHCenter);
        report.branding.headerWidth = 480;
        report.setRecordCount(2);
        report.detail().height = 30;
        report.detail().newPageAfter = true;
        // The lambda captures this, so a copy of a HeaderedReport would still count on the
        // original object.
        report.beforePrint = [this](ReportRun&) { ++prepared; };
    }
};

class ReportServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stands in for the preview window: records the page count and title, then presses Save or
        // Print when the test asks, so no real dialog opens; TearDown puts the normal dialog back
        // for later tests.
        reportDialogs().runPreview = [this](ReportPreview& preview) {
            previewedPages << preview.pageCount();
            previewTitles << preview.windowTitle();
            if (clickSaveInPreview)
                preview.save();
            if (clickPrintInPreview) {
                auto* print = preview.findChild<QPushButton*>(QStringLiteral("printButton"));
                // A missing button is recorded as false and nothing is clicked.
                printEnabled << (print && print->isEnabled());
                if (print)
                    print->click();
            }
        };
        // The report folder lives inside the temporary folder and is created up front, because the
        // PDF save dialog starts there.
        env.reportDir = folder.filePath(QStringLiteral("VYX_Reports"));
        QDir().mkpath(env.reportDir);
    }
    void TearDown() override { resetReportDialogs(); }

    // Questions take the queued answers (No when none is left), save dialogs the queued files.
    pinvale::PromptScript script;
    QTemporaryDir folder;
    ReportEnvironment env;
    CountingPrinter printer;
    bool clickSaveInPreview = false;
    bool clickPrintInPreview = false;
    QList<bool> printEnabled;
    QList<int> previewedPages;
    QStringList previewTitles;
};

// The word passed in is placed after "save" in the first sentence.
TEST(PdfQuestion, AsksInTheseWords)
{
    EXPECT_EQ(pdfQuestion(QStringLiteral("report")),
              "Would you like to save report as a PDF? \n\n"
              "Clicking the save report icon on all report previews will also save to PDF. "
              "If you don't want to be asked for PDF report saves, disable under Maintenance.");
}

TEST_F(ReportServicesTest, PreviewWithoutThePdfQuestionClosesWithoutAsking)
{
    // With pdfVerbose off the preview ends without the PDF question and without a save dialog.
    env.pdfVerbose = false;
    HeaderedReport r;
    ReportServices services(env, printer);
    EXPECT_TRUE(services.preview(r.report, QStringLiteral("Spring Invitational")));
    EXPECT_EQ(previewedPages, QList<int>{2});
    EXPECT_EQ(previewTitles, QStringList{"Spring Invitational"});
    EXPECT_TRUE(script.questions.isEmpty());
    EXPECT_TRUE(script.saveRequests.isEmpty());
}

TEST_F(ReportServicesTest, EveryPreviewEndsWithThePdfQuestionWhileItIsOn)
{
    HeaderedReport r;
    ReportServices services(env, printer);
    // A single No answer: the question is asked once and nothing is saved.
    script.answers = {false};
    services.preview(r.report, QStringLiteral("Spring Invitational"));
    ASSERT_EQ(script.questions.size(), 1);
    EXPECT_EQ(script.questions[0], pdfQuestion(QStringLiteral("report")));
    EXPECT_TRUE(script.saveRequests.isEmpty()); // No: nothing saved

    script.answers = {true};
    const QString saveAs = folder.filePath(QStringLiteral("offer.pdf"));
    // The queued file is what the save dialog returns, and the PDF must actually be written there.
    script.files = {saveAs};
    const QString before = env.reportDir;
    services.preview(r.report, QStringLiteral("Spring Invitational"));
    ASSERT_EQ(script.saveRequests.size(), 1);
    EXPECT_EQ(script.saveRequests[0].folder, before);
    EXPECT_TRUE(QFileInfo::exists(saveAs));
    EXPECT_EQ(env.reportDir, before); // the offer does not move the report folder
}

TEST_F(ReportServicesTest, ThePreviewsSaveButtonMovesTheReportFolderForTheCallerAndEndsThePdfOffer)
{
    // The preview's own Save writes into a folder other than reportDir; afterwards env.reportDir
    // must point at that folder.
    const QString other = folder.filePath(QStringLiteral("league"));
    QDir().mkpath(other);
    const QString saveAs = other + QStringLiteral("/week1.pdf");
    script.files = {saveAs};
    clickSaveInPreview = true;
    HeaderedReport r;
    ReportServices(env, printer).preview(r.report, QStringLiteral("League"));
    EXPECT_TRUE(QFileInfo::exists(saveAs));
    EXPECT_EQ(env.reportDir, other);
    EXPECT_TRUE(script.questions.isEmpty()) << "saved once already: no second PDF question";
}

// The preview's Print button is there whatever printers this machine has: the pages go to the printer in use,
// and a printer that cannot take them says why.
TEST_F(ReportServicesTest, ThePreviewsPrintButtonSendsToThePrinterAndSaysWhyItFailed)
{
    env.pdfVerbose = false;
    clickPrintInPreview = true;
    HeaderedReport r;
    ReportServices(env, printer).preview(r.report, QStringLiteral("League"));
    EXPECT_EQ(printEnabled, QList<bool>{true});
    EXPECT_EQ(printer.jobs, QList<int>{2});
    EXPECT_TRUE(script.errors.isEmpty());

    // The same printer object, now failing: the error text from print reaches the user through
    // script.errors.
    printer.fail = true;
    ReportServices(env, printer).preview(r.report, QStringLiteral("League"));
    EXPECT_EQ(script.errors, QStringList{"paper jam"});
}

TEST_F(ReportServicesTest, PrintingPrintsThePreparedReportOncePerCopyAsSingleCopies)
{
    // Three copies: expected result is three jobs of two pages, each sent with copy count 1, and
    // both the printer and the report left at 1 afterwards.
    printer.copies = 3;
    HeaderedReport r;
    ReportServices services(env, printer);
    QString error;
    ASSERT_TRUE(services.print(r.report, &error)) << error.toStdString();
    EXPECT_EQ(r.prepared, 1);
    EXPECT_EQ(printer.jobs, (QList<int>{2, 2, 2}));
    EXPECT_EQ(printer.copiesAtPrint, (QList<int>{1, 1, 1}));
    EXPECT_EQ(printer.copies, 1);
    EXPECT_EQ(r.report.copies, 1);
}

TEST_F(ReportServicesTest, ACopyCountOfZeroPrintsOnceAndAFailureIsReported)
{
    // A copy count of 0 is treated as one job.
    printer.copies = 0;
    HeaderedReport r;
    EXPECT_TRUE(PrintCopies(r.report, printer));
    EXPECT_EQ(printer.jobs.size(), 1);

    printer.copies = 2;
    printer.fail = true;
    QString error;
    // This overload takes already prepared pages; with two copies asked and a failing printer,
    // jobs grows from 1 to 2, so only one attempt is made.
    EXPECT_FALSE(PrintCopies(r.report.prepare(), printer, &error));
    EXPECT_EQ(error, "paper jam");
    EXPECT_EQ(printer.jobs.size(), 2); // stops at the first failure
}

TEST_F(ReportServicesTest, BeforePrintShowsTheClubOrTheSponsorFromTheDatabase)
{
    pinvale::test::TestDatabase db;
    // Facility 1 supplies the club's two header lines; facility 4, marked in BLIP1, supplies the
    // sponsor text used below.
    ASSERT_TRUE(db.exec("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale GC', 'Est. 1921')"));
    ASSERT_TRUE(db.exec("INSERT INTO FACILITY (FACILID, NAME1, NAME2, BLIP1) VALUES (4, 'Fairway', 'Hardware', '*')"));
    env.dm = &db.dm();
    // With useSponsor off, the headers are expected to come from facility 1.
    env.sponsor = {false, 4};
    env.pdfVerbose = false;
    {
        HeaderedReport r;
        ReportServices services(env, printer);
        services.beforePrint(r.report);
        const PageModel model = r.report.prepare();
        EXPECT_EQ(model.pages[0].findItem("head1")->text, "Pinvale GC");
        EXPECT_EQ(model.pages[0].findItem("head2")->text, "Est. 1921");
        // beforePrint takes the report's copy count from the printer in use.
        EXPECT_EQ(r.report.copies, printer.copies);
    }
    // With the sponsor on, the first header line reads "Sponsored by" followed by both names of
    // facility 4, and the second line is removed from the page.
    env.sponsor.useSponsor = true;
    HeaderedReport r;
    ReportServices(env, printer).beforePrint(r.report);
    const PageModel model = r.report.prepare();
    const PageItem* first = model.pages[0].findItem("head1");
    EXPECT_EQ(first->text, "Sponsored by Fairway Hardware");
    EXPECT_EQ(model.pages[0].findItem("head2"), nullptr);
    EXPECT_GT(first->font.pointSize, 12); // alone on its line, fitted up to 26 points
}

TEST(ReportPrinting, ThePrinterCheckPassesAndPrintersAreCountedForReal)
{
    // Printers are counted on the real machine, so the count may be zero; the block below runs
    // only then.
    EXPECT_TRUE(printdialogshow());
    EXPECT_GE(PrintersAvailable(), 0);
    // Without a printer nothing is sent anywhere, and the reason is given.
    if (PrintersAvailable() == 0) {
        SystemPrinter system;
        QString error;
        EXPECT_FALSE(system.print(PageModel{QString(), {Page{}}}, &error));
        EXPECT_EQ(error, "There is no printer available");
    }
    CountingPrinter counting;
    // Replacing the current printer and then passing nullptr must give back a printer other than
    // the counting one.
    setCurrentPrinter(&counting);
    EXPECT_EQ(&currentPrinter(), &counting);
    setCurrentPrinter(nullptr);
    EXPECT_NE(&currentPrinter(), &counting);
}

} // namespace
