// Skins played only as a secondary game: the results form shows its Skins/Junk tab and pays the side game's skins.
#include "ResultsFormFixture.h"

#include "scoring/results/TResultFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <map>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// One round, individual gross and net, no skins in the main event; game 1 "Skins" of single players, gross,
// with its format skins ticked. Four players, 4 on every hole but: player 1 a 3 on hole 2, player 2 a 3 on
// hole 5, player 3 a 3 on holes 7 and 9, so the side game has four skins.
bool buildSideSkinsDay(TestDatabase& db)
{
    if (!insertCourse(db))
        return false;
    EventSpec main;
    main.name = QStringLiteral("Club Day");
    EventSpec skins;
    skins.game = 1;
    skins.name = QStringLiteral("Skins");
    if (!insertEvent(db, main) || !insertEvent(db, skins)
        || !run(db, QStringLiteral("UPDATE EVENT SET IND_GRS = 1, IND_NET = 1, SKINS = 0, NETSKINS = 0, "
                                   "TM_SKINS = 0 WHERE TOURN_NO = 0"))
        || !run(db, QStringLiteral("UPDATE EVENT SET TM_SKINS = 1 WHERE TOURN_NO = 1")))
        return false;
    if (!enterNumberedPlayers(db, 4, 2)
        || !run(db, QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, 1, 1, 1)"), {kPf, kPfn}))
        return false;
    const std::map<int, std::vector<int>> birdies{{90001, {2}}, {90002, {5}}, {90003, {7, 9}}, {90004, {}}};
    for (const auto& [pid, holesWon] : birdies) {
        std::array<int, 18> holes;
        holes.fill(4);
        for (int hole : holesWon)
            holes[std::size_t(hole - 1)] = 3;
        if (!setHoles(db, pid, 1, holes)
            || !run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"), {kPf, kPfn, pid, holes[8]}))
            return false;
    }
    return db.dm().commitRetaining();
}

class SideGameSkins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildSideSkinsDay(harness.database()));
        fake.state = resultsFieldTournament();
        fake.state.main_rnds = 1;
        fake.state.main_flights = 1;
        fake.state.flightSpin = 1;
        fake.state.alreadyscores = 1;
        fake.state.LB_Event = QStringLiteral("Club Day");
        fake.state.skinsGross = true;
        harness.context().setCurrentTournament(&fake);
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

TEST_F(SideGameSkins, TheTabShowsAndPaysTheSideGamesSkins)
{
    harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    ASSERT_TRUE(pages->tabBar()->isTabVisible(TResultFrm::SkinsJunkPage)) << "the side game plays skins";
    clickTabCaptioned(pages, QStringLiteral("Skins/Junk"));
    ASSERT_EQ(pages->currentIndex(), TResultFrm::SkinsJunkPage);
    clickTabCaptioned(harness.control<QTabWidget>("PCS"), QStringLiteral("Event Skins"));

    auto* purse = harness.control<QLineEdit>("TPR1");
    ASSERT_TRUE(purse->isVisible() && purse->isEnabled());
    QTest::mouseClick(purse, Qt::LeftButton);
    purse->selectAll();
    QTest::keyClicks(purse, QStringLiteral("100"));
    QTest::keyClick(purse, Qt::Key_Tab);
    QTest::mouseClick(harness.control<QPushButton>("TmCalcBut"), Qt::LeftButton);

    auto* tree = harness.control<QTreeWidget>("TVTeamsk");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem* round = tree->topLevelItem(0);
    EXPECT_TRUE(round->text(0).startsWith("Rnd 1 (Skins)")) << round->text(0).toStdString();
    EXPECT_TRUE(round->text(0).contains("4 at $25.00/skin")) << round->text(0).toStdString();
    EXPECT_EQ(round->childCount(), 4);

    auto* winnings = harness.control<QTableWidget>("SGT");
    ASSERT_EQ(winnings->rowCount(), 3);
    EXPECT_EQ(winnings->item(0, 0)->text().trimmed(), "Player 3");
    EXPECT_EQ(winnings->item(0, 1)->text(), "50.00");
    EXPECT_EQ(winnings->item(1, 1)->text(), "25.00");
    EXPECT_EQ(winnings->item(2, 1)->text(), "25.00");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    harness.savePng("results_side_game_skins");
}

} // namespace
