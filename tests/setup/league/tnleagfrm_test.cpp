// The league screen opened offscreen over a test database, its questions answered by the prompt seam.
#include "members/membership/TPlayerRev.h"
#include "setup/league/LeagueScreens.h"
#include "setup/league/TNLeagFrm.h"
#include "core/util/WidgetPrompts.h"
#include "tests/setup/league/LeagueFixture.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::kLeague;

// Opens TNLeagFrm through the fixture's harness and reaches its widgets by object name.
class LeagueScreen : public test::LeagueFixture
{
protected:
    // Processing events after opening lets queued work finish before the widgets are read.
    TNLeagFrm& openScreen()
    {
        TNLeagFrm& screen = harness.open<TNLeagFrm>();
        QApplication::processEvents();
        return screen;
    }
    QPushButton* button(const char* name) { return harness.control<QPushButton>(QString::fromLatin1(name)); }
    QSpinBox* spin(const char* name) { return harness.control<QSpinBox>(QString::fromLatin1(name)); }
    QAbstractItemModel* grid() { return harness.control<QTableView>(QStringLiteral("SG1"))->model(); }
    // Also delivers pending DeferredDelete events, which the isNull checks after a screen closes
    // rely on.
    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Records each area the context is asked to open, so a test can check what a button handed
    // over to.
    void recordOpenedAreas()
    {
        harness.context().onOpenArea = [this](Area area) { opened.push_back(area); };
    }
    std::vector<Area> opened;
};

// Two divisions of six with three players per team give a 12-row grid with four columns: a label
// and three players.
TEST_F(LeagueScreen, ShowsATwoDivisionLeagueWithItsPlayers)
{
    setLeague(QStringLiteral("NAME = 'Thursday Mixed', DIVS = 2, PPT = 3, RNDS = 9, R2 = 1"));
    {
        // A separate session adds the members and is destroyed at the end of the block, before the
        // screen reads the database.
        LeagueSession seeding(harness.context());
        ASSERT_TRUE(seeding.open());
        // Pairs of member id and grid row. Each member goes into the first empty column of its
        // row, so members 1 and 2 fill row 0 in columns 1 and 2.
        const int rows[][2] = {{1, 0}, {2, 0}, {3, 1}, {4, 6}, {5, 6}, {6, 7}, {7, 8}};
        for (const auto& [member, row] : rows)
            for (int m = 0; m < seeding.members().rowCount(); ++m)
                if (seeding.members().idAt(m) == member) {
                    GridCell cell{row, 1};
                    while (seeding.roster().filled(cell))
                        ++cell.column;
                    seeding.addMember(cell, m);
                    break;
                }
    }
    openScreen();
    EXPECT_EQ(harness.control<QLineEdit>(QStringLiteral("LB_LEAG"))->text(), QStringLiteral("Thursday Mixed"));
    EXPECT_EQ(grid()->rowCount(), 12);
    EXPECT_EQ(grid()->columnCount(), 4);
    EXPECT_EQ(grid()->index(0, 0).data().toString(), QStringLiteral("Div 1"));
    EXPECT_EQ(grid()->index(6, 0).data().toString(), QStringLiteral("Div 2"));
    EXPECT_EQ(grid()->index(0, 2).data().toString(), QStringLiteral("Baker, P"));
    EXPECT_EQ(grid()->index(6, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(233, 232, 211));
    EXPECT_EQ(grid()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_EQ(harness.control<QComboBox>(QStringLiteral("Box2"))->currentText(), QStringLiteral("XX"));
    EXPECT_TRUE(harness.control<QComboBox>(QStringLiteral("box9"))->isVisibleTo(&harness.host()));
    EXPECT_FALSE(harness.control<QComboBox>(QStringLiteral("box10"))->isVisibleTo(&harness.host()));
    EXPECT_FALSE(spin("Spin2")->isEnabled()) << "players per team is locked while the league has players";
    EXPECT_FALSE(harness.control<QComboBox>(QStringLiteral("ComboBox2"))->isEnabled());
    EXPECT_TRUE(harness.control<QComboBox>(QStringLiteral("ComboBox1"))->isEnabled());
    EXPECT_TRUE(spin("Spin1")->findChild<QLineEdit*>()->isReadOnly()) << "arrows only";
    EXPECT_EQ(harness.control<QTableView>(QStringLiteral("DBGrid1"))->model()->rowCount(), 1) << "Hill is left";
    EXPECT_TRUE(prompts().shown.isEmpty());
    harness.savePng(QStringLiteral("league-two-divisions"));
}

// LASTRND 3 makes round 4 the one handed to the tournaments screen, along with the league's 9
// rounds.
TEST_F(LeagueScreen, CreateNewTournamentHandsTheNextRoundOverAndRunsTheTournamentsCommand)
{
    setLeague(QStringLiteral("LASTRND = 3, RNDS = 9"));
    recordOpenedAreas();
    bool membershipClosed = false;
    harness.switches.LeaguesFromMembers = true;
    // The screen was entered from members, so leaving for tournaments must also close the
    // membership screen, which this switch records.
    harness.switches.closeMembership = [&membershipClosed] { membershipClosed = true; };
    QPointer<TNLeagFrm> screen = &openScreen();
    EXPECT_TRUE(screen->enteredFromMembers());

    screen->createTournament();
    settle();
    EXPECT_TRUE(harness.switches.CreateTournamentFromLeagueFrm);
    EXPECT_EQ(harness.switches.CreateFromLeagueFrmIDX, kLeague);
    EXPECT_EQ(harness.switches.CreateFromLeagueFrmRND, 4);
    EXPECT_EQ(harness.switches.CreateFromLeagueNORNDS, 9);
    EXPECT_EQ(opened, std::vector<Area>{Area::Tournaments});
    EXPECT_TRUE(membershipClosed);
    EXPECT_TRUE(screen.isNull()) << "the league screen closed";
    EXPECT_EQ(harness.settings.leagidx, kLeague);
}

TEST_F(LeagueScreen, ReturnToTournamentScreenWithABadFormulaStays)
{
    recordOpenedAreas();
    QPointer<TNLeagFrm> screen = &openScreen();
    // These values are refused as a formula, so the screen stays open and nothing is handed over.
    spin("Spinlast")->setValue(6);
    spin("SpinHi")->setValue(4);
    spin("SpinLo")->setValue(2);
    screen->returnToTournaments();
    settle();
    EXPECT_EQ(prompts().shown.value(0),
              QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed."));
    EXPECT_FALSE(screen.isNull());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(harness.switches.CreateTournamentFromLeagueFrm);

    // Lowering SpinLo to 1 makes the formula valid. This way out opens tournaments with NO_LEAGUE
    // as the index.
    spin("SpinLo")->setValue(1);
    screen->returnToTournaments();
    settle();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(harness.switches.CreateTournamentFromLeagueFrm);
    EXPECT_EQ(harness.switches.CreateFromLeagueFrmIDX, NO_LEAGUE);
    EXPECT_EQ(opened, std::vector<Area>{Area::Tournaments});
}

// Button1 swaps the name box for the league list. The league picked and the Spin1 change must
// reach that league's RNDS when BitBtn5 closes the screen.
TEST_F(LeagueScreen, BackStoresTheLeagueAndRemembersIt)
{
    harness.settings.leagidx = 0;
    QPointer<TNLeagFrm> screen = &openScreen();
    auto* list = harness.control<QComboBox>(QStringLiteral("LeagueBox"));
    EXPECT_FALSE(list->isVisibleTo(&harness.host())) << "the name box shows at opening";
    button("Button1")->click();
    EXPECT_TRUE(list->isVisibleTo(&harness.host()));
    emit list->activated(kLeague + 1);
    EXPECT_EQ(harness.control<QLineEdit>(QStringLiteral("LB_LEAG"))->text(), QStringLiteral("League D"));
    spin("Spin1")->setValue(12);
    button("BitBtn5")->click();
    settle();
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(harness.settings.leagidx, kLeague + 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RNDS FROM LEAGUE WHERE ID = ?"), {kLeague + 1}).toInt(), 12);
}

// registerLeagueScreens lets the membership screen's LeagBut open the league screen in the same
// host.
TEST_F(LeagueScreen, TheMembershipScreensLeaguesButtonOpensIt)
{
    registerLeagueScreens();
    harness.open<TPlayerRev>();
    QPushButton* leagues = button("LeagBut");
    ASSERT_TRUE(leagues->isEnabled());
    leagues->click();
    QApplication::processEvents();
    auto* screen = harness.host().findChild<TNLeagFrm*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->enteredFromMembers());
    EXPECT_TRUE(screen->isVisible());
}

// Team row 1 is empty, so a drop on column 2 puts Clark in column 1, and the member list then
// moves to the row before Clark.
TEST_F(LeagueScreen, AddAndRemoveThroughTheButtons)
{
    setLeague(QStringLiteral("PPT = 2"));
    openScreen();
    auto* members = harness.control<QTableView>(QStringLiteral("DBGrid1"));
    members->setCurrentIndex(members->model()->index(2, 0)); // Clark
    harness.control<QTableView>(QStringLiteral("SG1"))->setCurrentIndex(grid()->index(1, 2));
    // Remove needs a filled cell, so it is disabled while the empty cell is current.
    ASSERT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    button("BitBtn1")->click();
    EXPECT_EQ(grid()->index(1, 1).data().toString(), QStringLiteral("Clark, P"));
    EXPECT_EQ(members->currentIndex().data().toString(), QStringLiteral("Baker, P"));
    EXPECT_EQ(roster(), (QStringList{"3/0/1/1", "3/1/1/1", "-99/0/1/20"}));
    harness.control<QTableView>(QStringLiteral("SG1"))->setCurrentIndex(grid()->index(1, 1));
    ASSERT_TRUE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("MoveLeftBtn")->isEnabled()) << "nothing left of the first column";
    // Clark is the league's only player, so removing him empties the roster and unlocks Spin2.
    button("BitBtn2")->click();
    EXPECT_TRUE(roster().isEmpty());
    EXPECT_TRUE(spin("Spin2")->isEnabled());
}

// Clark added by a click on Add: the keyboard focus is back on the roster, so a Space meant as another Add removes
// nothing (it went on to "Remove Team" before). "Remove Team" on Adams and Baker's team, which has a result posted in
// round 1, asks first naming both and the round: No keeps every row, Yes removes the team.
TEST_F(LeagueScreen, RemoveTeamAsksFirstAndAddLeavesTheFocusOnTheRoster)
{
    // Adams and Baker are seeded onto team 0, and a round 1 result is posted on its summary row.
    // The commit lets the screen see it.
    setLeague(QStringLiteral("PPT = 2"));
    {
        LeagueSession seeding(harness.context());
        ASSERT_TRUE(seeding.open());
        for (const auto& [member, cell] : {std::pair{1, GridCell{0, 1}}, std::pair{2, GridCell{0, 2}}})
            for (int m = 0; m < seeding.members().rowCount(); ++m)
                if (seeding.members().idAt(m) == member)
                    seeding.addMember(cell, m);
    }
    run(db(), QStringLiteral("UPDATE LGSCORE SET H_1 = 3 WHERE LEAGUE = ? AND PLYERID = -99 AND T0_TM = 0"), {kLeague});
    harness.dm().commitRetaining();
    // Real message boxes are used so the question can be answered on screen; the scope guard
    // clears the backend when the test ends.
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    prompts().questionsOnScreen = true;
    openScreen();
    auto* members = harness.control<QTableView>(QStringLiteral("DBGrid1"));
    auto* teams = harness.control<QTableView>(QStringLiteral("SG1"));
    // Clicks the centre of a cell in the viewport, as a user would, so selection and focus change
    // the same way.
    const auto clickCell = [](QTableView* view, int row, int column) {
        return test::clickOn(view->viewport(), view->visualRect(view->model()->index(row, column)).center());
    };

    ASSERT_TRUE(clickCell(members, 0, 0)); // Clark, the first left
    ASSERT_EQ(members->currentIndex().data().toString(), QStringLiteral("Clark, P"));
    ASSERT_TRUE(clickCell(teams, 1, 1));
    ASSERT_TRUE(test::clickOn(button("BitBtn1")));
    EXPECT_EQ(grid()->index(1, 1).data().toString(), QStringLiteral("Clark, P"));
    EXPECT_TRUE(teams->hasFocus()) << "the focus is on "
                                   << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                   : std::string("nothing"));
    const QStringList withClark = roster();
    test::pressKey(teams, Qt::Key_Space);
    EXPECT_EQ(roster(), withClark) << "a Space after Add removes nothing";

    ASSERT_TRUE(clickCell(teams, 0, 2));
    // The text names the team by row + 1, its players and the round with a posted result.
    const QString question =
        "Remove team 1 (Adams, P; Baker, P) from the league? Its posted results go too: round 1.";
    // answerQuestion presses the named button on the box the click raises and returns the question
    // it showed.
    EXPECT_EQ(test::answerQuestion([&] { test::clickOn(button("BitBtn4")); }, QStringLiteral("No")), question);
    EXPECT_EQ(roster(), withClark) << "No keeps the team and its results";
    EXPECT_EQ(grid()->index(0, 1).data().toString(), QStringLiteral("Adams, P"));
    EXPECT_EQ(test::answerQuestion([&] { test::clickOn(button("BitBtn4")); }, QStringLiteral("Yes")), question);
    EXPECT_EQ(roster(), (QStringList{"3/0/1/1", "3/1/1/1", "-99/0/1/20"}));
    EXPECT_EQ(grid()->index(0, 1).data().toString(), QString());
}

} // namespace
} // namespace pinvale
