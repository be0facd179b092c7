// The results form's Events tab on a league night whose divisions are not full, opened offscreen on a fresh copy.
#include "LeagueNightField.h"
#include "ResultsFormFixture.h"

#include "scoring/results/TResultFrm.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

// Two divisions of six two-player teams with four teams in each (0-3 and 10-13), slots 4, 5, 14 and 15 left
// empty, the main event's individual net on.
struct LeagueSlotsEvents : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(buildLeagueNight(harness.database(), {0, 1, 2, 4, 3, 5, 10, 11, 12, 13, 14, 15}, {4, 5, 14, 15}));
        ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE EVENT SET IND_NET = 1 WHERE TOURN_NO = 0")));
        fake.state = leagueNightTournament();
        harness.context().setCurrentTournament(&fake);
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

// Every game of the night, the team event and the individual net alike, ranks the real teams' players only: no
// "(DNF)" line for an empty slot or its blank entries, in the grid the listings print from.
TEST_F(LeagueSlotsEvents, EmptySlotsHaveNoLineInAnyGame)
{
    harness.open<results::TResultFrm>();
    auto* list = harness.control<QTableView>("GameList");
    auto* ranked = harness.control<QTableView>("SG1");
    ASSERT_GT(list->model()->rowCount(), 1) << "the team event and the individual net";
    for (int game = 0; game < list->model()->rowCount(); ++game) {
        const QString name = cell(list, game);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(game, 0)).center());
        ASSERT_GT(ranked->model()->rowCount(), 0) << name.toStdString();
        for (int r = 0; r < ranked->model()->rowCount(); ++r)
            for (int c = 0; c < ranked->model()->columnCount(); ++c)
                EXPECT_FALSE(cell(ranked, r, c).contains(QStringLiteral("(DNF)")))
                    << name.toStdString() << ", row " << r << ": " << cell(ranked, r, 0).toStdString();
    }
}

} // namespace
} // namespace pinvale::test
