#include "teesheet/TTTFrm.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/signs/SignReports.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/LeagueNightSheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// A league night of two divisions of six two-player teams with four teams in each: slots 4, 5, 14 and 15 hold no
// players. In tee order team 2 meets slot 4 and team 3 meets slot 5 (byes); slots 14 and 15 meet each other.
struct LeagueNightPrintouts : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    std::vector<report::PageModel> previews;
    QStringList pictured; // the nodes handed to the roster's pictures

    void SetUp() override
    {
        tournament.state.plyfld = teesheet::test::kKey.plyfld;
        tournament.state.plyfldno = teesheet::test::kKey.plyfldno;
        tournament.state.LB_Event = QStringLiteral("Tuesday League");
        tournament.state.main_rnds = 1;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 1;
        teesheet::test::leagueNight(tournament.state, true, 2, 6, 3);
        teesheet::test::addPairs(harness.database(), {0, 1, 2, 4, 3, 5, 10, 11, 12, 13, 14, 15}, {4, 5, 14, 15});
        harness.context().setCurrentTournament(&tournament);
        teesheet::registerSignReports();
        teesheet::registerJpgRosterOpener([this](ScreenContext&, const teesheet::JpgRosterHandOver& roster) {
            for (const teesheet::TTObj& node : roster.pList)
                pictured << node.name.trimmed();
        });
        report::reportDialogs().runPreview = [this](report::ReportPreview& preview) {
            previews.push_back(preview.pages());
            const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
            if (!folder.isEmpty() && QDir().mkpath(folder)) {
                preview.resize(900, 700);
                preview.show();
                preview.grab().save(QDir(folder).filePath(QStringLiteral("league-night-%1.png").arg(previews.size())));
            }
        };
        harness.open<TTTFrm>();
    }
    void TearDown() override
    {
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    // The printout previewed by `print` on tab `tab` with the range `range` chosen.
    const report::PageModel* print(const QString& tab, const char* range, const char* print)
    {
        EXPECT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), tab));
        EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>(range)));
        const std::size_t before = previews.size();
        EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>(print)));
        return previews.size() == before + 1 ? &previews.back() : nullptr;
    }
};

// The texts printed by the design item `item` on every page, in order.
QStringList printed(const report::PageModel& pages, const QString& item)
{
    QStringList texts;
    for (const report::Page& page : pages.pages)
        for (const report::PageItem& placed : page.items)
            if (placed.name == item)
                texts << placed.text;
    return texts;
}

// A list as the failure messages show it.
std::string joined(const QStringList& texts)
{
    return texts.join(u'|').toStdString();
}

QStringList captains(std::initializer_list<int> teams)
{
    QStringList names;
    for (int t : teams)
        names << QStringLiteral("Cap%1, Al").arg(t);
    return names;
}

// An empty slot gets no cart sign, no roster line and no scoreboard line; its opponent keeps its own.
TEST_F(LeagueNightPrintouts, EmptySlotsGetNoSignRosterLineOrScoreboardLine)
{
    const QStringList real = captains({0, 1, 2, 3, 10, 11, 12, 13});

    const report::PageModel* signs = print(QStringLiteral("Cart Signs"), "SignRange0", "SignPrintBtn");
    ASSERT_NE(signs, nullptr);
    EXPECT_EQ(joined(printed(*signs, "Name1")), joined(real));
    EXPECT_EQ(printed(*signs, "Time").size(), real.size()) << "one sign per team";

    const report::PageModel* roster = print(QStringLiteral("Tee Roster"), "RosterRange0", "RosterPrintBtn");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(joined(printed(*roster, "Name0")), joined(real));
    EXPECT_EQ(printed(*roster, "Time").size(), real.size());

    const report::PageModel* byName = print(QStringLiteral("Tee Roster"), "RosterRange5", "RosterPrintBtn");
    ASSERT_NE(byName, nullptr);
    const QStringList names = printed(*byName, "Name");
    EXPECT_EQ(names.size(), 2 * real.size()) << joined(names);
    EXPECT_FALSE(names.contains(QString())) << joined(names);

    // A row per playing group of two (the night's twosomes): no row for an empty slot.
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("RosterRange0")));
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("XsomeRowCB")));
    const report::PageModel* rows = print(QStringLiteral("Tee Roster"), "RosterRange0", "RosterPrintBtn");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(joined(printed(*rows, "Name0")), joined(real));
    EXPECT_EQ(printed(*rows, "Time").size(), real.size());

    const report::PageModel* board = print(QStringLiteral("Scoreboard"), "BoardRange0", "BoardPrintBtn");
    ASSERT_NE(board, nullptr);
    const QStringList lines = printed(*board, "Name");
    EXPECT_EQ(lines.size(), 2 * real.size()) << joined(lines);
    EXPECT_FALSE(lines.contains(QString())) << joined(lines);
}

// The roster's pictures ("JPG Report") leave the empty slots out too.
TEST_F(LeagueNightPrintouts, RosterPicturesLeaveEmptySlotsOut)
{
    EXPECT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), QStringLiteral("Tee Roster")));
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("RosterRange0")));
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("JpgBtn")));
    QStringList expected;
    for (int t : {0, 1, 2, 3, 10, 11, 12, 13})
        expected << QStringLiteral("Cap%1, Al").arg(t) << QStringLiteral("Mate%1, Bo").arg(t);
    EXPECT_EQ(joined(pictured), joined(expected));
}

} // namespace
} // namespace pinvale
