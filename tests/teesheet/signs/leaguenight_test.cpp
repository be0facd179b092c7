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

#include <algorithm>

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

// The real teams' names in tree order: captains only, or every player.
QStringList realNames(bool players)
{
    QStringList names;
    for (int t : {0, 1, 2, 3, 10, 11, 12, 13}) {
        names << QStringLiteral("Cap%1, Al").arg(t);
        if (players)
            names << QStringLiteral("Mate%1, Bo").arg(t);
    }
    return names;
}

// An empty slot gets no cart sign, no roster line and no scoreboard line; its opponent keeps its own.
TEST_F(LeagueNightPrintouts, EmptySlotsGetNoSignRosterLineOrScoreboardLine)
{
    QStringList byName = realNames(true);
    std::sort(byName.begin(), byName.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    const struct
    {
        QString tab;
        const char* range;
        const char* tick; // a tick box clicked before printing, or none
        const char* print;
        QString item;     // the design item printing a name
        QStringList names;
        qsizetype times;  // lines with a start time
    } printouts[] = {
        {"Cart Signs", "SignRange0", nullptr, "SignPrintBtn", "Name1", realNames(false), 8},
        {"Tee Roster", "RosterRange0", nullptr, "RosterPrintBtn", "Name0", realNames(false), 8},
        {"Tee Roster", "RosterRange5", nullptr, "RosterPrintBtn", "Name", byName, 16},
        // A row per playing group: the night's groups of two teams, the first team of each with a team in it.
        {"Tee Roster", "RosterRange0", "XsomeRowCB", "RosterPrintBtn", "Name0",
         {"Cap0, Al", "Cap2, Al", "Cap3, Al", "Cap10, Al", "Cap12, Al"}, 5},
        {"Scoreboard", "BoardRange0", nullptr, "BoardPrintBtn", "Name", realNames(true), 0},
    };
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.tab.toStdString() + " " + printout.range + " " + printout.item.toStdString());
        EXPECT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), printout.tab));
        EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>(printout.range)));
        if (printout.tick) {
            EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>(printout.tick)));
        }
        const std::size_t before = previews.size();
        EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>(printout.print)));
        ASSERT_EQ(previews.size(), before + 1);
        EXPECT_EQ(joined(printed(previews.back(), printout.item)), joined(printout.names));
        EXPECT_EQ(printed(previews.back(), "Time").size(), printout.times);
    }
}

// The roster's pictures ("JPG Report") leave the empty slots out too.
TEST_F(LeagueNightPrintouts, RosterPicturesLeaveEmptySlotsOut)
{
    EXPECT_TRUE(test::openTab(harness.control<QTabWidget>("PageControl1"), QStringLiteral("Tee Roster")));
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("RosterRange0")));
    EXPECT_TRUE(test::clickOn(harness.control<QAbstractButton>("JpgBtn")));
    EXPECT_EQ(joined(pictured), joined(realNames(true)));
}

} // namespace
} // namespace pinvale
