// Score entry of a league night whose divisions are not full, offscreen over a fresh template copy.
#include "core/database/RowModel.h"
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/scoring/results/LeagueNightField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace pinvale::scoring {
namespace {

// Two divisions of six two-player teams with four teams in each (0-3 and 10-13): slots 4, 5, 14 and 15 hold blank
// entries. In tee order team 2 meets slot 4 and team 3 meets slot 5; slots 14 and 15 meet each other.
struct LeagueNightEntry : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::buildLeagueNight(harness.database(), {0, 1, 2, 4, 3, 5, 10, 11, 12, 13, 14, 15},
                                           {4, 5, 14, 15}));
        tournament.state = test::leagueNightTournament();
        harness.context().setCurrentTournament(&tournament);
    }
    void TearDown() override { report::resetReportDialogs(); }

    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
};

// The rows to score are the real teams' only: an empty slot offers no card, and the hole-by-hole report has no line
// for it.
TEST_F(LeagueNightEntry, EmptySlotsOfferNoCardToScore)
{
    TScorefrm& screen = harness.open<TScorefrm>(0);
    QStringList expected;
    for (int team : {0, 1, 2, 3, 10, 11, 12, 13})
        expected << QStringLiteral("Last%1A, First").arg(team) << QStringLiteral("Last%1B, First").arg(team) << QString();

    const RowModel& rows = screen.session()->rows();
    QStringList shown;
    for (int r = 0; r < rows.rowCount(); ++r)
        shown << rows.value(r, QStringLiteral("THENAME")).toString().trimmed();
    EXPECT_EQ(shown.join(u'|').toStdString(), expected.join(u'|').toStdString());

    QStringList printed;
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) {
        for (const report::Page& page : preview.pages().pages)
            for (const report::PageItem* item : page.itemsNamed(QStringLiteral("thename")))
                printed << item->text.trimmed();
    };
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>("ReportBtn")));
    ASSERT_TRUE(test::chooseFromMenu(harness.control<QMenu>("ReportMenu"), QStringLiteral("PDF Report")));
    EXPECT_EQ(printed.join(u'|').toStdString(), expected.join(u'|').toStdString());
}

} // namespace
} // namespace pinvale::scoring
