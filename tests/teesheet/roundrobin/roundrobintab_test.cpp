/*
 * Drives the tee sheet screen TTTFrm and the round robin print dialog through a screen harness and
 * a fake current tournament, checking round robin and league night behaviour as a user meets it.
 * The RoundRobinScreen fixture fills the tournament state in SetUp, and each test seeds the field
 * with roundRobinOf, leagueNight or leagueWithoutDivisions before opening the screen. Tests pick
 * rounds in the SpinL box, read the pairing tree TreeView1 and the schedule tree TreeView2 on the
 * round robin tab, and check the SCORES, TEETIME and LGSCORE rows, the prompts shown and the calls
 * made on the tournament. Several tests close and reopen the screen to check what it keeps, and
 * save screenshots.
 */
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/shell/AreaScreen.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/roundrobin/TRRPrintFrm.h"

#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/LeagueNightSheet.h"
#include "tests/teesheet/TeeSheetFixture.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QFontInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using teesheet::test::addPairs;
using teesheet::test::kKey;

// Index of the round robin tab in PageControl1, captioned "League Schd." on a league night.
constexpr int kRoundRobinPage = 6;

int firstTeam(QTreeWidget* tree, int k)
{
    // Reads the team number from the k-th top-level row: the text after the first "Cap" up to the
    // next comma, so "Cap6,Al-Mate6,Bo" gives 6.
    return tree->topLevelItem(k)->text(0).section(QStringLiteral("Cap"), 1).section(QLatin1Char(','), 0, 0).toInt();
}

struct RoundRobinScreen : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;

    void SetUp() override
    {
        // A one-round event of two-player teams on tee sheet round 1, each round's first course
        // being course 1.
        tournament.state.plyfld = kKey.plyfld;
        tournament.state.plyfldno = kKey.plyfldno;
        tournament.state.main_rnds = 1;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 1;
        tournament.state.LB_Event = QStringLiteral("Spring Round Robin");
        for (auto& round : tournament.state.courseIds)
            round[0] = 1;
        // The screen reaches the tournament through the harness context, set here before any test
        // opens a screen.
        harness.context().setCurrentTournament(&tournament);
    }

    void leagueNight(bool divisions, int divs, int teamsPerDivision, int rounds)
    {
        teesheet::test::leagueNight(tournament.state, divisions, divs, teamsPerDivision, rounds);
    }

    // A league of eight two-player teams 0..7 without divisions and seven rounds: the roster as the league screen
    // keeps it (a summary row per team, two rows per player) and the night's field from it.
    void leagueWithoutDivisions()
    {
        // One division of eight teams in seven rounds; the team count is set apart from the
        // helper.
        leagueNight(false, 1, 8, 7);
        tournament.state.leagnumteams = 8;
        tournament.state.league.name = QStringLiteral("Thursday");
        auto& db = harness.database();
        pinvale::test::run(db, "INSERT INTO LEAGUE (ID, NAME, DIVS, TPD, RNDS, NUMTEAMS, DIVISIONS) "
                               "VALUES (4, 'Thursday', 1, 8, 7, 8, 0)");
        addPairs(db, {0, 1, 2, 3, 4, 5, 6, 7});
        // Each team gets a summary row (PLYERID -99, T0_CP 20) and each player a row at net 0 and
        // at net 1: the captain at T0_CP 1 with id t*10+1, the mate at 10 with id t*10+2.
        for (int t = 0; t < 8; ++t) {
            pinvale::test::run(db, "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, T0_TM, T0_CP) VALUES (4, -99, 0, ?, 20)",
                               {t});
            for (int net : {0, 1}) {
                const QString sql = "INSERT INTO LGSCORE (LEAGUE, PLYERID, NET, ZNAME, T0_TM, T0_CP) "
                                    "VALUES (4, ?, ?, ?, ?, ?)";
                pinvale::test::run(db, sql, {t * 10 + 1, net, QStringLiteral("Cap%1, Al").arg(t), t, 1});
                pinvale::test::run(db, sql, {t * 10 + 2, net, QStringLiteral("Mate%1, Bo").arg(t), t, 10});
            }
        }
    }

    // Opens the "Order" menu by its button and clicks the item; a disabled item leaves the menu open, which Escape
    // then closes.
    void clickOrderItem(const QString& caption)
    {
        // ASSERT failures here return from this helper only, and the calling test goes on.
        QTest::mouseClick(harness.control<QPushButton>("OrderBtn"), Qt::LeftButton);
        auto* menu = harness.control<QMenu>("OrderMenu");
        ASSERT_TRUE(menu->isVisible());
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                item = action;
        ASSERT_NE(item, nullptr) << caption.toStdString();
        // Clicks at the centre of the item's own rectangle inside the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
        // Lets the events queued by the click run before the caller checks their effects.
        QApplication::processEvents();
    }

    // A round robin of `teams` two-player teams 1..teams in groups of `teamsPerGroup`.
    void roundRobinOf(int teams, int teamsPerGroup)
    {
        tournament.state.RoundRobinEvent = true;
        tournament.state.teamsPerGroup = teamsPerGroup;
        tournament.state.team_cnt = teams;
        std::vector<int> numbers;
        for (int t = 1; t <= teams; ++t)
            numbers.push_back(t);
        // Teams are numbered 1 to teams, the numbers the schedule and firstTeam read.
        addPairs(harness.database(), numbers);
    }
};

TEST_F(RoundRobinScreen, TwoGroupsAppliedRoundByRoundAndUnlocked)
{
    roundRobinOf(16, 8);
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    auto* spin = harness.control<QComboBox>("SpinL");
    ASSERT_TRUE(pages->isTabEnabled(kRoundRobinPage));
    // Seven entries: a group of eight plays seven rounds.
    ASSERT_EQ(spin->count(), 7);
    EXPECT_EQ(harness.control<QLabel>("SpinLCaption")->text(), "Round-Robin,Order Rnd #:");

    pages->setCurrentIndex(kRoundRobinPage);
    auto* schedule = harness.control<QTreeWidget>("TreeView2");
    // One top-level node per group; a group's first child is the By Team branch, one node per team
    // with its seven rounds, and its second child holds the rounds, round 1 with four matches.
    ASSERT_EQ(schedule->topLevelItemCount(), 2);
    EXPECT_EQ(schedule->topLevelItem(1)->text(0), "Group 2");
    QTreeWidgetItem* byTeam = schedule->topLevelItem(0)->child(0);
    EXPECT_EQ(byTeam->text(0), "By Team");
    EXPECT_EQ(byTeam->child(0)->text(0), "Team 1 (Cap1,Al-Mate1,Bo)");
    EXPECT_EQ(byTeam->child(0)->childCount(), 7);
    EXPECT_EQ(schedule->topLevelItem(0)->child(1)->child(0)->childCount(), 4) << "four matches in round 1";
    harness.savePng("roundrobin_schedule");

    // Round 2 pairs 5-7, 3-6, 0-2, 1-4 of each group.
    spin->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so
    // the test emits it to run the screen's handler.
    emit spin->activated(1);
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    ASSERT_EQ(tree->topLevelItemCount(), 16);
    // Each team takes its own row and the two teams of a match are adjacent: rows 0 and 1 are
    // teams 6 and 8 (indices 5 and 7), and row 8 opens group two with team 14, its index 5.
    EXPECT_EQ(firstTeam(tree, 0), 6);
    EXPECT_EQ(firstTeam(tree, 1), 8);
    EXPECT_EQ(firstTeam(tree, 8), 14);
    EXPECT_EQ(harness.control<QTabBar>("TabC1")->tabText(0), "Round 2");
    // Applying a round switches to the first tab, shows Unlock, disables the shotgun box and
    // leaves GAP4 one below GAP3.
    EXPECT_EQ(pages->currentIndex(), 0);
    auto* unlock = harness.control<QPushButton>("UnlockBtn");
    EXPECT_TRUE(unlock->isVisible());
    EXPECT_FALSE(harness.control<QCheckBox>("ShotgunCB")->isEnabled());
    EXPECT_EQ(harness.database().scalar("SELECT GAP4 - GAP3 FROM TEETIME").toInt(), -1);
    harness.savePng("roundrobin_round2");

    spin->setCurrentIndex(2);
    emit spin->activated(2);
    EXPECT_EQ(firstTeam(tree, 0), 3);
    EXPECT_EQ(firstTeam(tree, 1), 6);

    // Unlocking puts team 1 first and 16 last, enables the shotgun box again and sets GAP4 back
    // equal to GAP3.
    unlock->click();
    EXPECT_FALSE(unlock->isVisible());
    EXPECT_EQ(firstTeam(tree, 0), 1);
    EXPECT_EQ(firstTeam(tree, 15), 16);
    EXPECT_TRUE(harness.control<QCheckBox>("ShotgunCB")->isEnabled());
    EXPECT_EQ(harness.database().scalar("SELECT GAP4 - GAP3 FROM TEETIME").toInt(), 0);
}

// "Round Robin Front and Back Nine Play" is ticked for a new round; a round already set up shows the choice the
// user last left it in, kept through the settings when the screen closes.
TEST_F(RoundRobinScreen, FrontAndBackNineBoxTickedForANewRoundThenAsLeft)
{
    roundRobinOf(8, 8);
    // rr9 starts at 0, yet a new round still ticks the box.
    harness.settings.rr9 = 0;
    auto* screen = &harness.open<TTTFrm>();
    auto* box = harness.control<QCheckBox>("NineSideCB");
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text(), "Round Robin Front and Back Nine Play");
    EXPECT_TRUE(box->isChecked()) << "a new round";
    harness.savePng("roundrobin_new_round_nine_side");

    // The first click unticks the box and the second ticks it again; each close stores the state
    // in rr9, and the reopened screen, no longer a new round, shows it.
    for (bool left : {false, true}) {
        SCOPED_TRACE(testing::Message() << "left " << (left ? "ticked" : "unticked"));
        // Clicks near the left edge, where the check indicator is drawn.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_EQ(box->isChecked(), left);
        screen->close();
        EXPECT_EQ(harness.settings.rr9, left ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed screen goes
        screen = &harness.open<TTTFrm>();
        box = harness.control<QCheckBox>("NineSideCB");
        EXPECT_FALSE(screen->session()->newRound());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->isChecked(), left);
    }
}

TEST_F(RoundRobinScreen, ClosingPutsTheOriginalOrderBackAndTheNextShowAppliesRoundOne)
{
    roundRobinOf(12, 6);
    auto& screen = harness.open<TTTFrm>();
    auto* spin = harness.control<QComboBox>("SpinL");
    // Index 3 is round 4.
    spin->setCurrentIndex(3);
    emit spin->activated(3);
    ASSERT_EQ(screen.session()->rrRoundNo(), 4);
    screen.close();
    // Closing leaves every TEEORDER equal to ORGORDER while GAP4 stays one below GAP3.
    EXPECT_EQ(harness.database().scalar("SELECT COUNT(*) FROM SCORES WHERE TEEORDER <> ORGORDER").toInt(), 0);
    EXPECT_EQ(harness.database().scalar("SELECT GAP4 - GAP3 FROM TEETIME").toInt(), -1);

    auto& again = harness.open<TTTFrm>();
    // Reopening applies round 1 and locks it, and the box shows round 1.
    EXPECT_EQ(again.session()->rrRoundNo(), 1);
    EXPECT_TRUE(again.session()->locked);
    EXPECT_EQ(harness.control<QComboBox>("SpinL")->currentText(), "1");
}

// A round robin of two-player teams plays its matches in foursomes: "4 - somes" stands where the "X-somes" choice
// would, beside its caption and on top, at the sizes a club's screens give the window; and both teams of a match go
// on one card each time the tee sheet opens, whatever was chosen the time before.
TEST_F(RoundRobinScreen, FourSomesStandBesideTheCaptionAndTwoTeamsGoOnACardAtEveryOpening)
{
    roundRobinOf(16, 8);
    // Two window sizes, each opened twice; the first opening lowers teams per card to 1, so the
    // second checks that the value is back at 2.
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 768)}) {
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", opening " << opening);
            harness.host().resize(size);
            auto& screen = harness.open<TTTFrm>();
            ASSERT_EQ(screen.size(), size);
            auto* caption = harness.control<QLabel>("XsomeLabel");
            auto* fours = harness.control<QLabel>("FourSomesLabel");
            EXPECT_FALSE(harness.control<QComboBox>("XsomeBox")->isVisible());
            ASSERT_TRUE(fours->isVisible());
            EXPECT_EQ(fours->text(), "4 - somes");
            // Both rectangles are mapped into the screen's coordinates so their positions can be
            // compared.
            const QRect besides(caption->mapTo(&screen, QPoint(0, 0)), caption->size());
            const QRect shown(fours->mapTo(&screen, QPoint(0, 0)), fours->size());
            EXPECT_NEAR(shown.center().y(), besides.center().y(), 2) << "on the caption's line";
            EXPECT_GT(shown.left(), besides.right()) << "right of the caption";
            EXPECT_LT(shown.left() - besides.right(), besides.width()) << "next to it";
            // childAt at the label's centre returns the label only when no other widget lies over
            // that point.
            EXPECT_EQ(screen.childAt(shown.center()), fours) << "nothing drawn over it";
            EXPECT_EQ(test::cutLabels(screen), QStringList());

            auto* perCard = harness.control<QSpinBox>("perspin");
            EXPECT_TRUE(perCard->isVisible());
            EXPECT_EQ(harness.control<QLabel>("CardsPerLabel")->text(), "Teams per Card");
            EXPECT_EQ(perCard->value(), 2);
            EXPECT_EQ(screen.session()->cardsPer(), 2);
            harness.savePng(QStringLiteral("teesheet-round-robin-%1x%2-opening%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(opening));
            if (opening == 1) { // the operator prints one team a card this time
                EXPECT_TRUE(test::clickArrowsTo(perCard, 1));
            }
            screen.close();
            // Deletes the closed screen before the next opening, so the controls the harness finds
            // belong to the new screen.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(RoundRobinScreen, TheReportDialogPrintsTheChosenTeam)
{
    roundRobinOf(12, 6);
    // As many flights as groups, in order: the groups take the flights' names.
    tournament.state.flightSpin = 2;
    tournament.state.flgt_arry[0] = QStringLiteral("Eagles");
    tournament.state.flgt_arry[1] = QStringLiteral("Hawks");
    pinvale::test::run(harness.database(),
                       "UPDATE SCORES SET THE_FLIGHT = CASE WHEN T0_TM <= 6 THEN 'A' ELSE 'B' END");
    auto& screen = harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    pages->setCurrentIndex(kRoundRobinPage);
    auto* schedule = harness.control<QTreeWidget>("TreeView2");
    EXPECT_EQ(schedule->topLevelItem(0)->text(0), "Eagles");
    EXPECT_EQ(schedule->topLevelItem(1)->text(0), "Hawks");
    EXPECT_EQ(harness.control<QLabel>("FourSomesLabel")->text(), "4 - somes");
    // Team 4 of group 2, one of its rounds chosen.
    schedule->setCurrentItem(schedule->topLevelItem(1)->child(0)->child(3)->child(2));

    // The dialog gets its own group names and the schedule tree, whose current item decides the
    // Specific Team box.
    teesheet::TRRPrintFrm dialog(harness.context(),
                                 {.rr = &screen.session()->roundRobin(), .groupNames = {"Group 1", "Group 2"}},
                                 schedule, "Preview/Print");
    auto* specific = dialog.findChild<QCheckBox*>("SpecificTeamCB");
    // The box starts disabled because the dialog opens in By Round mode.
    EXPECT_FALSE(specific->isEnabled()) << "By Round";
    dialog.findChild<QRadioButton*>("ByTeamRB")->setChecked(true);
    ASSERT_TRUE(specific->isEnabled());
    // The fourth team of group two is team 10 overall, hence Cap10; the choice gives the group
    // from 1 and the team from 0.
    EXPECT_EQ(specific->text(), "Team 4 (Cap10,Al-Mate10,Bo)");
    // In By Team mode the round panel is hidden.
    EXPECT_FALSE(dialog.findChild<QWidget*>("RoundPanel")->isVisibleTo(&dialog));
    specific->setChecked(true);
    const teesheet::RoundRobinReportChoice choice = dialog.choice();
    EXPECT_TRUE(choice.byTeam);
    EXPECT_EQ(choice.group, 2);
    EXPECT_EQ(choice.team, 3);
    dialog.show();
    // Saves a screenshot under PINVALE_SCREENSHOTS, or /tmp when that is unset.
    dialog.grab().save(qEnvironmentVariable("PINVALE_SCREENSHOTS", "/tmp") + "/roundrobin_dialog.png");
    // "Close" clears "Specific Team ".
    dialog.findChild<QPushButton*>("CloseBtn")->click();
    EXPECT_FALSE(specific->isChecked());
}

TEST_F(RoundRobinScreen, LeagueNightChoosesItsRoundAndShowsTheSeason)
{
    leagueNight(true, 2, 6, 3);
    pinvale::test::run(harness.database(),
                       "INSERT INTO LEAGUE (ID, NAME, DIVS, TPD, RNDS, R1, R2, R3) VALUES (4, 'Tuesday', 2, 6, 3, 1, 0, 2)");
    addPairs(harness.database(), {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15});
    auto& screen = harness.open<TTTFrm>();
    auto* spin = harness.control<QComboBox>("SpinL");
    EXPECT_EQ(harness.control<QLabel>("SpinLCaption")->text(), "Order for League Round #:");
    // Three entries, one per league round.
    ASSERT_EQ(spin->count(), 3);

    spin->setCurrentIndex(1);
    emit spin->activated(1);
    // Applying round 2 hands it to the tournament and sets leagsave.
    EXPECT_TRUE(tournament.calls.contains("setLeagueRound 2"));
    EXPECT_TRUE(tournament.state.leagsave);
    EXPECT_EQ(harness.control<QTabBar>("TabC1")->tabText(0), "Round 2");

    // A round without matches for two divisions says so and keeps the order.
    const QVariant before = harness.database().scalar("SELECT LIST(TEEORDER) FROM SCORES");
    spin->setCurrentIndex(2);
    emit spin->activated(2);
    // The refused round raises a prompt giving its reason.
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    EXPECT_EQ(harness.prompts().shown.last(), "League round 3 has no matches for this division set-up.");
    EXPECT_EQ(harness.database().scalar("SELECT LIST(TEEORDER) FROM SCORES"), before);
    EXPECT_FALSE(tournament.calls.contains("setLeagueRound 3")) << "a refused round is not handed over";
    EXPECT_EQ(spin->currentIndex(), 1) << "the box shows the round still applied";
    EXPECT_EQ(harness.control<QTabBar>("TabC1")->tabText(0), "Round 2");

    auto* pages = harness.control<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(kRoundRobinPage), "League Schd.");
    pages->setCurrentIndex(kRoundRobinPage);
    auto* schedule = harness.control<QTreeWidget>("TreeView2");
    ASSERT_EQ(schedule->topLevelItemCount(), 3);
    // Round 1, of type 1, pairs team 0 of division one with team 11 of division two; reading the
    // season leaves TEEORDER unchanged.
    EXPECT_EQ(schedule->topLevelItem(0)->child(0)->text(0), "Cap0,Al-Mate0,Bo VS Cap11,Al-Mate11,Bo");
    EXPECT_EQ(harness.database().scalar("SELECT LIST(TEEORDER) FROM SCORES"), before);
    harness.savePng("league_schedule");

    // At a larger window the round choice stays clear of the round's tab and the schedule's text grows with it.
    const int designTreeFont = QFontInfo(schedule->font()).pixelSize();
    screen.resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_FALSE(harness.control<QWidget>("SpinLPanel")->geometry().intersects(harness.control<QTabBar>("TabC1")->geometry()));
    EXPECT_EQ(test::cutLabels(screen), QStringList());
    EXPECT_GT(QFontInfo(schedule->font()).pixelSize(), designTreeFont);
    EXPECT_GT(QFontInfo(harness.control<QTreeWidget>("TreeView1")->font()).pixelSize(),
              QFontInfo(harness.control<QComboBox>("SpinL")->font()).pixelSize() - 3)
        << "the pairing tree's text is as large as the controls beside it";
    // Back to the design size before closing.
    screen.resize(AreaScreen::designSize());
    // Closing hands the applied league round back to the tournament once more.
    screen.close();
    // Closing hands round 2 once more: two calls in all, and never round 3.
    EXPECT_EQ(tournament.calls.count("setLeagueRound 2"), 2);
    EXPECT_FALSE(tournament.calls.contains("setLeagueRound 3"));
}

// The schedule of a league without divisions made on the tee sheet in foursomes, read on its tab and in its report.
TEST_F(RoundRobinScreen, ASeasonWithoutDivisionsReadsOneLinePerMatch)
{
    leagueWithoutDivisions();
    const std::vector<int> teams = {0, 1, 2, 3, 4, 5, 6, 7};
    auto& screen = harness.open<TTTFrm>();
    // A league night opens in groups of two teams: the matches the season's schedule pairs.
    auto* xsomes = harness.control<QComboBox>("XsomeBox");
    // The night opens in foursomes, where the Create League Schedule button shows.
    ASSERT_EQ(xsomes->currentText(), "Four");
    auto* create = harness.control<QPushButton>("MRPS_But");
    ASSERT_TRUE(create->isVisible() && create->isEnabled());
    EXPECT_EQ(create->text(), "Create League Schedule");
    // Queues a yes for the question the button asks.
    harness.prompts().answers.push_back(true);
    QTest::mouseClick(create, Qt::LeftButton);
    auto* pages = harness.control<QTabWidget>("PageControl1");
    // On success the screen moves to the round robin tab; otherwise the shown prompts say why.
    ASSERT_EQ(pages->currentIndex(), kRoundRobinPage) << harness.prompts().shown.join('|').toStdString();

    // Every round: four matches, each a pair of two different teams, every team once; over the seven rounds every
    // team meets each of the seven others once.
    const QStringList names = [&] {
        QStringList all;
        for (int t : teams)
            all << QStringLiteral("Cap%1,Al-Mate%1,Bo").arg(t);
        return all;
    }();
    auto* tree = harness.control<QTreeWidget>("TreeView2");
    ASSERT_EQ(tree->topLevelItemCount(), 7);
    QStringList lines;
    QSet<QString> met;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* round = tree->topLevelItem(r);
        EXPECT_EQ(round->text(0), QStringLiteral("Round %1").arg(r + 1));
        ASSERT_EQ(round->childCount(), 4) << "round " << r + 1;
        QSet<QString> playing;
        for (int m = 0; m < round->childCount(); ++m) {
            const QString line = round->child(m)->text(0);
            const QStringList sides = line.split(QStringLiteral(" VS "));
            ASSERT_EQ(sides.size(), 2) << line.toStdString();
            EXPECT_NE(sides[0], sides[1]) << line.toStdString();
            EXPECT_TRUE(names.contains(sides[0]) && names.contains(sides[1])) << line.toStdString();
            playing << sides[0] << sides[1];
            lines << line;
            // Each pair is stored with the smaller name first, so A VS B and B VS A count as one
            // meeting; eight teams have 8 * 7 / 2 = 28 pairs.
            met << (sides[0] < sides[1] ? sides[0] + u'|' + sides[1] : sides[1] + u'|' + sides[0]);
        }
        EXPECT_EQ(playing.size(), 8) << "round " << r + 1;
    }
    EXPECT_EQ(met.size(), 28) << "no re-match while another pair never meets";

    // The "Season Schedule" report prints the same lines.
    QString printed;
    // Replaces the preview with a capture of its pages as PDF text; resetReportDialogs puts the
    // default back after the click.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) { printed = teesheet::test::pdfText(preview.pages(), "season-schedule"); };
    QTest::mouseClick(harness.control<QPushButton>("RRPrintBtn"), Qt::LeftButton);
    report::resetReportDialogs();
    EXPECT_TRUE(printed.contains("Season Schedule")) << printed.toStdString();
    for (const QString& line : lines)
        EXPECT_EQ(printed.count(line), lines.count(line)) << line.toStdString();
    // Four matches in each of seven rounds: 28 VS lines printed.
    EXPECT_EQ(printed.count(" VS "), 28) << printed.toStdString();
    screen.close();
}

// The order menu offers the spread exactly when its button is shown: in twosomes two-player teams make no matches.
TEST_F(RoundRobinScreen, TheSpreadItemFollowsTheButton)
{
    leagueWithoutDivisions();
    harness.open<TTTFrm>();
    auto* xsomes = harness.control<QComboBox>("XsomeBox");
    auto* button = harness.control<QPushButton>("MRPS_But");
    const QString item = QStringLiteral("Multi-Round Pairing Spread");
    const QString question = QStringLiteral("This will create team matches across the 7 league rounds ");
    // True once any question asked starts with the spread's question text.
    auto asked = [&] {
        for (const QString& text : harness.prompts().questions)
            if (text.startsWith(question))
                return true;
        return false;
    };
    // The night opens in groups of two teams, where the spread is offered.
    ASSERT_EQ(xsomes->currentText(), "Four");
    EXPECT_TRUE(button->isVisible());
    // Answers no, so the spread is asked about but not run.
    harness.prompts().answers.push_back(false);
    clickOrderItem(item);
    EXPECT_TRUE(asked()) << harness.prompts().questions.join('|').toStdString();

    harness.prompts().questions.clear();
    xsomes->setFocus();
    // The Up key moves the box from Four to Two, which hides the spread button.
    QTest::keyClick(xsomes, Qt::Key_Up);
    ASSERT_EQ(xsomes->currentText(), "Two");
    EXPECT_FALSE(button->isVisible());
    clickOrderItem(item);
    EXPECT_FALSE(asked()) << "a hidden spread is not run from the menu";
    // COUNT(ORD2) counts non-null round 2 orders: none are stored, neither by the declined first
    // run nor by the hidden item.
    EXPECT_EQ(harness.database().scalar("SELECT COUNT(ORD2) FROM LGSCORE").toInt(), 0);
}

} // namespace
} // namespace pinvale
