// The results printing dialog opened offscreen through the openers it registers, answered through the prompt
// seam: its controls per mode, certificates printed and previewed, the remembered number and notice, the e-mail
// switch, and the leader-board seam of modes 6 to 12.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportExport.h"
#include "core/report/ReportPreview.h"
#include "output/printing/LeaderBoardPageHooks.h"
#include "output/printing/PrintingScreens.h"
#include "output/printing/Tresultprtfrm.h"
#include "scoring/results/ResultsHooks.h"
#include "teesheet/print/PrintReports.h"
#include "tests/output/printing/PrintingFixtures.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::output {
namespace {

struct PrintingDialog : ::testing::Test
{
    void SetUp() override
    {
        registerPrintingScreens();
        registerLeaderBoardPages({});
        // The event name feeds the mode-12 leader-board title ("Spring Open -- Tee Roster"), and
        // the date must parse into the DatePicker value that mode 1 checks (14 June 2026).
        tournament.state.LB_Event = "Spring Open";
        tournament.state.LB_Date = "6/14/2026";
        harness.context().setCurrentTournament(&tournament);
        // Counts each call to onSwitchesChanged; the stars test expects exactly one per
        // double-click.
        harness.context().onSwitchesChanged = [this] { ++labelUpdates; };
        report::setCurrentPrinter(&printer);
        // Replaces the preview dialog with a capture of its pages, so tests assert on `previewed`
        // instead of showing a window; a PNG of the first page is written only when
        // PINVALE_SCREENSHOTS is set.
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previewed = preview.pages();
            // The previewed first page, to be looked at, when pictures are asked for.
            if (const QString shots = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !shots.isEmpty() && !previewed.isEmpty())
                report::renderPageImage(previewed.pages[0], 60)
                    .save(QDir(shots).filePath(QString("preview-%1-%2.png")
                                                   .arg(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                                   .arg(++previews)));
        };
        harness.settings.pdf_verbose = false;
    }
    void TearDown() override
    {
        // Undoes every global hook SetUp installed, so no later test prints to this fixture's
        // printer or reaches its `previewed` through a stale lambda.
        report::setCurrentPrinter(nullptr);
        report::resetReportDialogs();
        // Clears any leader-board hooks a test registered, since that registration outlives the
        // fixture.
        registerLeaderBoardPages({});
    }

    // Opens the dialog as the results form does and runs `use` on it while it is shown.
    void openResults(const results::ReportHandOver& handOver, const std::function<void(QDialog&)>& use)
    {
        // The prompt seam calls `use` once the dialog is shown modally; `use` has to click Print
        // or Preview or reject the dialog itself.
        harness.prompts().onModal = use;
        results::printingDialog()(harness.context(), handOver);
    }

    // One event, first of two rounds, with entries numbered 1 to `entries`; only the first 11 get
    // 1000 as their last value, so mode1(12) has one entry without it.
    static results::ReportHandOver mode1(int entries)
    {
        results::ReportHandOver h;
        h.whichone = 1;
        h.game_name = "Main Event";
        h.rndsfin = 1;
        h.st_rnd = 1;
        h.num_rnds = 2;
        for (int t = 1; t <= entries; ++t)
            h.entries.push_back(fixture::entry(t, t, {QString("Player %1").arg(t)}, t <= 11 ? 1000 : 0));
        return h;
    }

    // A picture of the dialog as shown, into $PINVALE_SCREENSHOTS (else the temporary folder's "pinvale-screens").
    static void savePng(QDialog& d, const QString& name)
    {
        QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (folder.isEmpty())
            folder = QDir::temp().filePath("pinvale-screens");
        QDir().mkpath(folder);
        // The dialog is shown and events are processed before grabbing, so the picture holds the
        // laid-out widgets rather than an unpainted frame.
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(QDir(folder).filePath(name + ".png")));
    }

    // Finds a widget by object name; when it is absent, the failure names it and null is returned.
    template <class T> static T* child(QDialog& d, const char* name)
    {
        T* found = d.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    fixture::RecordingPrinter printer;
    // Filled only by the runPreview hook, so it stays empty when no preview ran.
    report::PageModel previewed;
    int labelUpdates = 0;
    // Numbers the preview pictures within one test so successive previews do not overwrite each
    // other.
    int previews = 0;
};

TEST_F(PrintingDialog, ModeOneOffersTheListingsAndCertificates)
{
    openResults(mode1(3), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Results Printing");
        EXPECT_EQ(child<QPushButton>(d, "PrintBtn")->text(), "Print");
        EXPECT_TRUE(child<QRadioButton>(d, "StandingRB")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "StandingRB")->isEnabled());
        EXPECT_FALSE(child<QRadioButton>(d, "CompressedRB")->isHidden());
        EXPECT_FALSE(child<QRadioButton>(d, "ByEntryRB")->isHidden());
        EXPECT_TRUE(child<QWidget>(d, "HdcpPanel")->isHidden());
        EXPECT_TRUE(child<QCheckBox>(d, "EmailReport")->isHidden());
        EXPECT_TRUE(child<QLineEdit>(d, "CertNumber")->isHidden());
        EXPECT_EQ(child<QDateEdit>(d, "DatePicker")->date(), QDate(2026, 6, 14));
        EXPECT_TRUE(child<QCheckBox>(d, "DollarsCB")->isChecked());

        // Clearing Dollars first shows that clicking Money Only turns it back on, along with
        // Exclude Removed.
        child<QCheckBox>(d, "DollarsCB")->setChecked(false);
        child<QCheckBox>(d, "MoneyOnlyCB")->click();
        EXPECT_TRUE(child<QCheckBox>(d, "DollarsCB")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "ExcludeRemovedCB")->isChecked());

        // A certificate choice reveals the certificate number and clears Standing, since the
        // report radios are exclusive.
        child<QRadioButton>(d, "HorizontalRB")->click();
        EXPECT_FALSE(child<QLineEdit>(d, "CertNumber")->isHidden());
        EXPECT_FALSE(child<QRadioButton>(d, "StandingRB")->isChecked());
        savePng(d, "results-printing-mode1");
        // Going back to a listing hides the number box again.
        child<QRadioButton>(d, "CompressedRB")->click();
        EXPECT_FALSE(child<QRadioButton>(d, "HorizontalRB")->isChecked());
        EXPECT_TRUE(child<QLineEdit>(d, "CertNumber")->isHidden());
        child<QPushButton>(d, "PreviewBtn")->click();
    });
    // Three entries fit the compressed payoff listing on a single page.
    ASSERT_EQ(previewed.pageCount(), 1);
    EXPECT_TRUE(previewed.pages[0].findText("Payoff"));
}

TEST_F(PrintingDialog, EachChoiceOfModeOnePreviewsItsReport)
{
    struct Choice
    {
        const char* radio;
        const char* text;
        report::Orientation orientation;
    };
    using report::Orientation;
    // Each report choice is paired with a text its first page must contain and the page
    // orientation it must use.
    for (const Choice c : {Choice{"StandingRB", "Round 1", Orientation::Portrait},
                           Choice{"CompressedRB", "Payoff", Orientation::Landscape},
                           Choice{"ByEntryRB", "Round 1", Orientation::Portrait},
                           Choice{"HorizontalRB", "Merchandise Award", Orientation::Portrait},
                           Choice{"SideBySideRB", "Merchandise Award", Orientation::Landscape}}) {
        SCOPED_TRACE(c.radio);
        // Reset, so a choice that previews nothing fails the assertion instead of passing on the
        // previous choice's pages.
        previewed = {};
        openResults(mode1(3), [&](QDialog& d) {
            child<QRadioButton>(d, c.radio)->click();
            child<QPushButton>(d, "PreviewBtn")->click();
        });
        ASSERT_FALSE(previewed.isEmpty());
        EXPECT_TRUE(previewed.pages[0].findText(c.text));
        EXPECT_EQ(previewed.pages[0].orientation, c.orientation);
    }
}

TEST_F(PrintingDialog, CertificateNumbersAndTheNoticeAreRememberedBetweenOpenings)
{
    // The stored number and notice are seeded so the dialog's boxes can be checked against them.
    harness.settings.certno = 100;
    harness.settings.expiretext = "Valid for one year";
    openResults(mode1(12), [&](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "CertNumber")->text(), "100");
        EXPECT_EQ(child<QLineEdit>(d, "Expiration")->text(), "Valid for one year");
        QLineEdit* box = child<QLineEdit>(d, "CertNumber");
        box->selectAll();
        // The number box takes digits only: typing "12x" over the selection leaves "12".
        QTest::keyClicks(box, "12x"); // a letter does not enter
        EXPECT_EQ(box->text(), "12");
        box->setText("100");
        child<QRadioButton>(d, "HorizontalRB")->click();
        child<QPushButton>(d, "PreviewBtn")->click();
    });
    // Twelve entries give three pages of horizontal certificates.
    EXPECT_EQ(previewed.pageCount(), 3);
    EXPECT_EQ(harness.settings.certno, 100); // a preview uses no numbers

    openResults(mode1(12), [&](QDialog& d) {
        child<QRadioButton>(d, "HorizontalRB")->click();
        child<QLineEdit>(d, "Expiration")->setText("Good until June");
        child<QPushButton>(d, "PrintBtn")->click();
    });
    EXPECT_EQ(printer.jobs, 1);
    // Printing the twelve entries moves the stored number from 100 to 111, one step for each of
    // the 11 entries given 1000, and the edited notice is saved too.
    EXPECT_EQ(harness.settings.certno, 111);
    EXPECT_EQ(harness.settings.expiretext, "Good until June");

    // With the printer refusing, the number is not advanced and the refusal reaches the prompts as
    // an error.
    printer.fails = true;
    openResults(mode1(12), [&](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "CertNumber")->text(), "111");
        child<QRadioButton>(d, "SideBySideRB")->click();
        child<QPushButton>(d, "PrintBtn")->click();
    });
    EXPECT_EQ(harness.settings.certno, 111);
    EXPECT_EQ(harness.prompts().errors, QStringList{"The printer refused the job"});

    openResults(mode1(1), [&](QDialog& d) {
        // A blank number is stored as -1 even though the dialog is then rejected.
        child<QLineEdit>(d, "CertNumber")->setText("  ");
        d.reject();
    });
    EXPECT_EQ(harness.settings.certno, -1);
}

TEST_F(PrintingDialog, ModeFourListsTheMergedPayout)
{
    results::ReportHandOver h;
    h.whichone = 4;
    h.game_name = "Money Winners";
    // The second row has no amount; the first, 2500, has to print as "25.00".
    h.mergedRows = {{"   Ann Able", 2500}, {"   Bob Baker", std::nullopt}};
    h.mergedRoundText = "Round 1";
    h.mergedFilterCaption = "Skins";
    // Mode 4 keeps a single disabled "money winners" listing and shows the certificate panel.
    openResults(h, [&](QDialog& d) {
        QRadioButton* first = child<QRadioButton>(d, "StandingRB");
        EXPECT_EQ(first->text(), "Tournament money winners");
        EXPECT_FALSE(first->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(d, "CompressedRB")->isHidden());
        EXPECT_FALSE(child<QWidget>(d, "CertificatePanel")->isHidden());
        child<QPushButton>(d, "PreviewBtn")->click();
    });
    ASSERT_EQ(previewed.pageCount(), 1);
    // The filter caption is appended to "Payout - " in the page text.
    EXPECT_TRUE(previewed.pages[0].findText("Payout - Skins"));
    EXPECT_TRUE(previewed.pages[0].findText("Round 1"));
    EXPECT_TRUE(previewed.pages[0].findText("25.00"));
}

TEST_F(PrintingDialog, ModeTwelveHandsTheRosterToTheLeaderBoardPagesAndLeavesItAsItWas)
{
    teesheet::JpgRosterHandOver roster;
    roster.rndsfin = roster.st_rnd = 2;
    // Four roster entries, only the first named; `before` keeps a copy so the dialog can be shown
    // not to change the roster it is handed.
    roster.pList.resize(4);
    roster.pList[0].name = "Able, Ann";
    const std::vector<teesheet::TTObj> before = roster.pList;

    // First opening, with no leader-board hooks: the buttons are renamed for leader boards and
    // Create is disabled, handicap options show, and the report group is hidden.
    harness.prompts().onModal = [&](QDialog& d) {
        EXPECT_EQ(child<QPushButton>(d, "PrintBtn")->text(), "Create LB");
        EXPECT_EQ(child<QPushButton>(d, "PreviewBtn")->text(), "Preview LB");
        EXPECT_FALSE(child<QPushButton>(d, "PrintBtn")->isEnabled()); // nothing registered
        EXPECT_FALSE(child<QWidget>(d, "HdcpPanel")->isHidden());
        EXPECT_TRUE(child<QCheckBox>(d, "ShowHdcpCB")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "ShowIndexCB")->isHidden());
        EXPECT_TRUE(child<QCheckBox>(d, "SmallFontCB")->isHidden());
        EXPECT_TRUE(child<QWidget>(d, "ReportGroup")->isHidden());
        EXPECT_FALSE(child<QCheckBox>(d, "EmailReport")->isHidden());
        savePng(d, "results-printing-mode12");
        d.reject();
    };
    (*teesheet::jpgRosterOpener())(harness.context(), roster);

    QString title;
    std::size_t rosterSize = 0;
    QStringList mailed;
    LeaderBoardPageHooks hooks;
    // The create hook records the title and the roster size it is handed and returns one file
    // name, which must then reach the e-mail hook.
    hooks.create = [&](LeaderBoardRequest& request) {
        title = request.title;
        rosterSize = request.handOver->roster.size();
        return QStringList{"lb001.jpg"};
    };
    hooks.preview = [](LeaderBoardRequest&) {};
    hooks.email = [&](LeaderBoardRequest&, const QStringList& files) { mailed = files; };
    registerLeaderBoardPages(hooks);
    harness.prompts().onModal = [&](QDialog& d) {
        // With e-mail checked, Create hands the created file list to the email hook.
        child<QCheckBox>(d, "EmailReport")->setChecked(true);
        child<QPushButton>(d, "PrintBtn")->click();
    };
    (*teesheet::jpgRosterOpener())(harness.context(), roster);
    EXPECT_EQ(title, "Spring Open -- Tee Roster");
    EXPECT_EQ(rosterSize, 4u);
    EXPECT_EQ(mailed, QStringList{"lb001.jpg"});
    EXPECT_EQ(roster.pList, before);
    // Leader boards go through the hooks only; nothing is sent to the printer.
    EXPECT_EQ(printer.jobs, 0);
}

TEST_F(PrintingDialog, DoubleClickingTheStarsTwiceRestoresTheEmailSwitch)
{
    openResults(mode1(1), [&](QDialog& d) {
        QLabel* stars = child<QLabel>(d, "StarsLabel");
        // The switch starts on, shown by a transparent label; each double-click flips
        // EmailBCCList, fills or clears the background, and reports one switch change.
        EXPECT_FALSE(stars->autoFillBackground()); // on: transparent
        QTest::mouseDClick(stars, Qt::LeftButton);
        EXPECT_FALSE(harness.switches.EmailBCCList);
        EXPECT_TRUE(stars->autoFillBackground());
        EXPECT_EQ(labelUpdates, 1);
        QTest::mouseDClick(stars, Qt::LeftButton);
        EXPECT_TRUE(harness.switches.EmailBCCList);
        EXPECT_FALSE(stars->autoFillBackground());
        EXPECT_EQ(labelUpdates, 2);
        d.reject();
    });
}

} // namespace
} // namespace pinvale::output
