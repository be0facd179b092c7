#include "teesheet/TTTFrm.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/signs/SignReports.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/report/TextMeasure.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using teesheet::test::addEntryRow;
using teesheet::test::kKey;

// The tee sheet of eight two-player teams over two rounds with the real printouts; each preview is pictured.
struct SignTabs : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    QStringList previewed; // the first texts of each preview's first page
    std::function<void(report::ReportPreview&)> onPreview;

    void SetUp() override
    {
        for (int r = 1; r <= 2; ++r)
            for (int t = 1; t <= 8; ++t)
                for (int p : {1, 11})
                    addEntryRow(harness.database(), r, t, p,
                                QStringLiteral("Player %1%2").arg(t).arg(p == 1 ? "A" : "B"), t, t * 100 + p);
        tournament.state.plyfld = kKey.plyfld;
        tournament.state.plyfldno = kKey.plyfldno;
        tournament.state.LB_Event = QStringLiteral("Spring Pairs");
        tournament.state.main_rnds = 2;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 2;
        harness.context().setCurrentTournament(&tournament);
        teesheet::registerSignReports();
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previewed << preview.pages().pages.front().texts().join(u'|');
            preview.resize(900, 700);
            preview.show();
            preview.grab().save(QDir(screens()).filePath(QStringLiteral("signs-preview-%1.png").arg(previewed.size())));
            if (onPreview)
                onPreview(preview);
        };
    }
    void TearDown() override
    {
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    static QString screens()
    {
        QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (folder.isEmpty())
            folder = QDir::temp().filePath(QStringLiteral("pinvale-screens"));
        QDir().mkpath(folder);
        return folder;
    }
    QAbstractButton* button(const char* name) { return harness.control<QAbstractButton>(name); }
};

TEST_F(SignTabs, EachPrintoutPreviewsFromItsTab)
{
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    const struct
    {
        int page;
        const char* range;
        const char* print;
        const char* expected;
    } tabs[] = {
        {2, "SignRange0", "SignPrintBtn", "Player 1A"},
        {3, "RosterRange0", "RosterPrintBtn", "Tee Roster"},
        {3, "RosterRange5", "RosterPrintBtn", "Time"},
        {5, "BoardRange0", "BoardPrintBtn", "Player 1A"},
        {5, "BoardRange0", "BannerPrintBtn", "Spring Pairs"},
    };
    for (const auto& tab : tabs) {
        pages->setCurrentIndex(tab.page);
        button(tab.range)->click();
        ASSERT_TRUE(button(tab.print)->isEnabled()) << tab.print;
        const qsizetype before = previewed.size();
        button(tab.print)->click();
        ASSERT_EQ(previewed.size(), before + 1) << tab.print;
        EXPECT_TRUE(previewed.back().contains(QString::fromLatin1(tab.expected))) << previewed.back().toStdString();
        harness.savePng(QStringLiteral("signs-tab-%1").arg(previewed.size()));
    }
}

// The scoreboard in the board font's smallest size with handicaps shown: a name longer than its box at that size
// ends in an ellipsis short of the handicap and the score boxes, never running over them; the names that fit print
// whole.
TEST_F(SignTabs, TheScoreboardKeepsEveryNameInsideItsBox)
{
    const QString longName = QStringLiteral("Vandenberghe-Ashworth, Maximilia"); // as long as a name is kept
    test::run(harness.database(), QStringLiteral("UPDATE SCORES SET ZNAME = ? WHERE T0_TM = 3 AND T0_CP = 1"),
              {longName});
    harness.settings.bsize2 = 16;
    harness.open<TTTFrm>();
    report::PageModel board;
    onPreview = [&](report::ReportPreview& preview) { board = preview.pages(); };
    ASSERT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), QStringLiteral("Scoreboard")));
    auto* handicaps = harness.control<QCheckBox>("ShowHandicapsCB");
    if (!handicaps->isChecked())
        ASSERT_TRUE(test::clickOn(handicaps));
    ASSERT_TRUE(test::clickOn(button("BoardRange0")));
    ASSERT_TRUE(test::clickOn(button("BoardPrintBtn")));
    ASSERT_FALSE(board.pages.empty());

    const report::Page& page = board.pages.front();
    const auto names = page.itemsNamed("Name");
    const auto handicapLabels = page.itemsNamed("Handicap");
    ASSERT_EQ(names.size(), 16u);
    ASSERT_FALSE(handicapLabels.empty());
    const double handicapLeft = handicapLabels.front()->rect.left();
    QStringList printed;
    for (const report::PageItem* name : names) {
        ASSERT_EQ(name->lines.size(), 1u) << name->text.toStdString();
        const report::TextLine& line = name->lines.front();
        const double right = line.origin.x() + report::TextMeasure(name->font, page.designDpi).width(line.text);
        EXPECT_LT(right, handicapLeft) << line.text.toStdString() << " runs over the handicap";
        printed << line.text;
    }
    EXPECT_TRUE(printed.contains(QStringLiteral("Player 1A"))) << printed.join(u'|').toStdString();
    const QString cut = printed.filter(QStringLiteral("Vandenberghe")).value(0);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)) && longName.startsWith(cut.chopped(1))) << cut.toStdString();
}

TEST_F(SignTabs, TheSavedRosterIsEmailedAndAFailureLeavesThePdf)
{
    harness.open<TTTFrm>();
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    button("RosterRange0")->click();
    button("XsomeRowCB")->click();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("roster.pdf"));
    harness.prompts().answers = {true}; // e-mail the roster when saved
    harness.prompts().files = {file};
    onPreview = [](report::ReportPreview& preview) { preview.save(); };
    button("RosterPrintBtn")->click();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed.front().contains("Round 2"));
    EXPECT_TRUE(QFile::exists(file)) << "the PDF stays";
    ASSERT_FALSE(harness.prompts().errors.isEmpty()) << "no mail route is set up in a test";
    // No connection was tried: the network is not blamed.
    const QString told = harness.prompts().errors.back();
    EXPECT_TRUE(told.startsWith("E-mail is not set up") && told.endsWith(". Report not emailed.")) << told.toStdString();
    EXPECT_FALSE(told.contains("Likely not connected")) << told.toStdString();
}

} // namespace
} // namespace pinvale
