#pragma once

// Skins played only as a secondary game, for the results form's tests:
//
// One round, individual gross and net, no skins in the main event "Club Day"; game 1 "Skins" of single players,
// gross, with its format skins ticked. Four players, 4 on every hole but: player 1 a 3 on hole 2, player 2 a 3 on
// hole 5, player 3 a 3 on holes 7 and 9, so the side game has four skins.
#include "ResultsFormFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace pinvale::test {

inline bool buildSideSkinsDay(TestDatabase& db)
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

// The side-game skins day under a harness, the tournament editor's fields handed over by a fake.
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

// "Skins/Junk", then its "Event Skins" page, opened as a chair opens them.
inline void openEventSkins(ScreenHarness& harness)
{
    clickTabCaptioned(harness.control<QTabWidget>("Notebook1"), QStringLiteral("Skins/Junk"));
    clickTabCaptioned(harness.control<QTabWidget>("PCS"), QStringLiteral("Event Skins"));
}

// On the open "Event Skins" page: the round's purse typed in, then "Calculate" pressed.
inline void calculateEventSkins(ScreenHarness& harness, const QString& purse)
{
    auto* box = harness.control<QLineEdit>("TPR1");
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, purse);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::mouseClick(harness.control<QPushButton>("TmCalcBut"), Qt::LeftButton);
}

} // namespace pinvale::test
