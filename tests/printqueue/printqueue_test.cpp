// The program's Print commands sent through a real printer queue: a private cupsd with a cups-pdf printer as the
// default, whose PDFs are read back (pages, copies, text).
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportPrinting.h"
#include "members/membership/TPlayerRev.h"
#include "output/printing/LeaderBoardPageHooks.h"
#include "output/printing/PrintingScreens.h"
#include "scoring/results/ResultsHooks.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/signs/SignReports.h"
#include "tests/members/MemberRows.h"
#include "tests/output/printing/PrintingFixtures.h"
#include "tests/printqueue/CupsQueue.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pinvale {
namespace {

// One queue for the whole program: libcups keeps the first server it was pointed at, so the queue starts before
// any test asks for a printer.
test::CupsQueue* g_queue = nullptr;

class QueueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { g_queue = new test::CupsQueue; }
    void TearDown() override
    {
        delete g_queue;
        g_queue = nullptr;
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QueueEnvironment);

// What a test printed: the queue's jobs since the test began and the PDFs they left.
struct Printed
{
    QList<test::CupsQueue::Job> jobs;
    QStringList files;
};

class PrintQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(g_queue, nullptr);
        // The cups-pdf backend runs only as root (as the test machines do); elsewhere each test skips, saying why,
        // and the run fails, since nothing was printed (tests/support/RunTests.h).
        if (::geteuid() != 0)
            GTEST_SKIP() << g_queue->error().toStdString();
        ASSERT_TRUE(g_queue->error().isEmpty()) << g_queue->error().toStdString();
        g_queue->takeFiles();
        m_jobsBefore = int(g_queue->finishedJobs().size());
        // The preview's own Print button sends the pages, then the user closes the preview.
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previewedPages = preview.pageCount();
            previewWords.clear();
            for (const QString& text : preview.pages().pages.front().texts())
                previewWords += text.split(u' ', Qt::SkipEmptyParts);
            auto* print = preview.findChild<QPushButton*>(QStringLiteral("printButton"));
            ASSERT_NE(print, nullptr);
            EXPECT_TRUE(print->isEnabled()) << "the queue's printer is installed";
            print->click();
        };
    }
    void TearDown() override
    {
        report::resetReportDialogs();
        teesheet::clearPrintReports();
    }

    // Waits for `jobs` more finished jobs and takes the PDFs they wrote (one file for jobs of the same title: cups-pdf
    // names its files after the title).
    Printed waitForPrinted(int jobs)
    {
        Printed printed;
        EXPECT_TRUE(g_queue->waitForJobs(m_jobsBefore + jobs, 1)) << "the queue did not finish the jobs";
        printed.jobs = g_queue->finishedJobs().mid(m_jobsBefore);
        printed.files = g_queue->takeFiles();
        m_jobsBefore += int(printed.jobs.size());
        return printed;
    }

    // The tee sheet of eight two-player teams in one round, as the tee sheet and print tabs show it.
    void teeSheetField(test::ScreenHarness& harness, test::FakeCurrentTournament& tournament)
    {
        using teesheet::test::kKey;
        for (int t = 1; t <= 8; ++t)
            for (int p : {1, 11})
                teesheet::test::addEntryRow(harness.database(), 1, t, p,
                                            QStringLiteral("Player %1%2").arg(t).arg(p == 1 ? "A" : "B"), t,
                                            t * 100 + p);
        tournament.state.plyfld = kKey.plyfld;
        tournament.state.plyfldno = kKey.plyfldno;
        tournament.state.LB_Event = QStringLiteral("Spring Pairs");
        tournament.state.main_rnds = 1;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 1;
        for (auto& round : tournament.state.courseIds)
            round[0] = 1;
        harness.context().setCurrentTournament(&tournament);
    }

    int previewedPages = 0;
    QStringList previewWords; // the words of the previewed first page

private:
    int m_jobsBefore = 0;
};

TEST_F(PrintQueue, TheProgramFindsTheQueueAsItsDefaultPrinter)
{
    EXPECT_EQ(report::PrintersAvailable(), 1);
    EXPECT_EQ(report::currentPrinter().printerName(), QStringLiteral("PDF"));
}

// The score card run and the cart signs from the tee sheet's print tabs, each printed from its preview.
TEST_F(PrintQueue, ScoreCardsAndCartSignsFromTheTeeSheet)
{
    teesheet::registerCardReports();
    teesheet::registerSignReports();
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    teeSheetField(harness, tournament);
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>(QStringLiteral("PageControl1"));

    for (const auto& run : {std::pair{1, "Card"}, std::pair{2, "Sign"}}) {
        SCOPED_TRACE(run.second);
        pages->setCurrentIndex(run.first);
        harness.control<QAbstractButton>(QStringLiteral("%1Range0").arg(run.second))->click();
        previewedPages = 0;
        harness.control<QAbstractButton>(QStringLiteral("%1PrintBtn").arg(run.second))->click();
        ASSERT_GT(previewedPages, 0);
        EXPECT_TRUE(previewWords.contains(QStringLiteral("1A"))) << previewWords.join(u' ').toStdString();
        const Printed printed = waitForPrinted(1);
        ASSERT_EQ(printed.jobs.size(), 1);
        EXPECT_EQ(printed.jobs[0].pages, previewedPages);
        ASSERT_EQ(printed.files.size(), 1);
        EXPECT_EQ(test::pdfPages(printed.files[0]), previewedPages);
        // What the preview showed is what the printer got.
        const QString text = test::pdfText(printed.files[0]);
        for (const QString& word : previewWords)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " not in:\n" << text.toStdString();
    }
}

// The results listing printed from the results printing dialog with the printer set to two copies: two jobs of
// the whole listing, and the printer back at one copy.
TEST_F(PrintQueue, ResultsListingInTwoCopies)
{
    output::registerPrintingScreens();
    output::registerLeaderBoardPages({});
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    tournament.state.LB_Event = QStringLiteral("Spring Open");
    tournament.state.LB_Date = QStringLiteral("6/14/2026");
    harness.context().setCurrentTournament(&tournament);
    harness.settings.pdf_verbose = false;

    results::ReportHandOver handOver;
    handOver.whichone = 1;
    handOver.game_name = QStringLiteral("Main Event");
    handOver.rndsfin = 1;
    handOver.st_rnd = 1;
    handOver.num_rnds = 1;
    const QStringList names = {"Núñez, José", "Baker, Ann", "Young, Al"};
    for (int t = 1; t <= int(names.size()); ++t)
        handOver.entries.push_back(output::fixture::entry(t, t, {names[t - 1]}, t == 1 ? 2550 : 0, 69 + t));

    report::currentPrinter().setCopyCount(2);
    bool printedFromDialog = false;
    harness.prompts().onModal = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Results Printing"));
        auto* standing = dialog.findChild<QRadioButton*>(QStringLiteral("StandingRB"));
        ASSERT_NE(standing, nullptr);
        standing->click();
        dialog.findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();
        printedFromDialog = true;
    };
    results::printingDialog()(harness.context(), handOver);
    ASSERT_TRUE(printedFromDialog);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join(u'\n').toStdString();
    EXPECT_EQ(report::currentPrinter().copyCount(), 1);

    const Printed printed = waitForPrinted(2);
    ASSERT_EQ(printed.jobs.size(), 2) << "one job per copy";
    EXPECT_EQ(printed.jobs[0].title, printed.jobs[1].title);
    EXPECT_EQ(printed.jobs[0].pages, printed.jobs[1].pages);
    ASSERT_FALSE(printed.files.isEmpty());
    for (const QString& file : printed.files) {
        EXPECT_EQ(test::pdfPages(file), printed.jobs[0].pages);
        const QString text = test::pdfText(file);
        for (const QString& name : names)
            EXPECT_TRUE(text.contains(name)) << name.toStdString() << " not in:\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("25.50"))) << text.toStdString();
    }
}

// The member list's Print command of the membership screen: one job of every member in name order.
TEST_F(PrintQueue, MemberListFromTheMembershipScreen)
{
    test::ScreenHarness harness;
    test::addPlayer(harness.database(), 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
    test::addPlayer(harness.database(), 2, QStringLiteral("Núñez"), QStringLiteral("José"), QStringLiteral("M"));
    test::addPlayer(harness.database(), 3, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("F"));
    harness.open<TPlayerRev>();
    QApplication::processEvents();
    auto* menu = harness.host().findChild<QMenu*>(QStringLiteral("MemberListMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* print = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Print"))
            print = action;
    ASSERT_NE(print, nullptr);
    print->trigger();
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join(u'\n').toStdString();

    const Printed printed = waitForPrinted(1);
    ASSERT_EQ(printed.jobs.size(), 1);
    EXPECT_EQ(printed.jobs[0].title, QStringLiteral("Membership Listing"));
    ASSERT_EQ(printed.files.size(), 1);
    EXPECT_EQ(test::pdfPages(printed.files[0]), 1);
    const QString text = test::pdfText(printed.files[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Membership Listing")));
    const qsizetype baker = text.indexOf(QStringLiteral("Baker, Ann"));
    const qsizetype nunez = text.indexOf(QStringLiteral("Núñez, José"));
    const qsizetype young = text.indexOf(QStringLiteral("Young, Al"));
    EXPECT_TRUE(baker >= 0 && nunez > baker && young > nunez) << text.toStdString();
}

} // namespace
} // namespace pinvale
