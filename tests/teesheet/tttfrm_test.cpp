/*
 * Drives the TTTFrm tee sheet through a ScreenHarness: controls are found by object name and
 * clicked, and the pairing tree's top-level texts are read. Each test then checks what closing or
 * leaving the screen saved in the database. The TeeSheetScreen fixture makes a fake tournament
 * current before the screen opens, while the league-night tests build their own harness and
 * tournament per case. Prompts are answered and recorded by the harness, so answers are pushed
 * before a click and questions and errors are counted after. Tests close the screen and process
 * events before reading what was saved or opening the screen again.
 */
#include "teesheet/TTTFrm.h"

#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"

#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/LeagueNightSheet.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace pinvale {
namespace {

using teesheet::test::addField;
using teesheet::test::kKey;

// Collects column 0 of each top-level item, which is the tee sheet's rows in order.
QStringList treeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int k = 0; k < tree->topLevelItemCount(); ++k)
        texts << tree->topLevelItem(k)->text(0);
    return texts;
}

// Each test gets a fresh harness and fake tournament; SetUp sets the tournament state and makes it
// current before any screen opens.
struct TeeSheetScreen : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;

    void SetUp() override
    {
        tournament.state = teesheet::test::teeSheetTournament(2, 1);
        harness.context().setCurrentTournament(&tournament);
    }
};

TEST_F(TeeSheetScreen, BuildMoveUndoSaveAndReopen)
{
    // Six players in a field built with false show in twosomes, two to each 8-minute slot, so
    // player 5 starts the third slot at 8:16.
    addField(harness.database(), 1, 6, false);
    auto& screen = harness.open<TTTFrm>();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "8:00 - Player 01");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "8:00 - Player 02") << "a new round plays in twosomes";
    EXPECT_EQ(tree->topLevelItem(4)->text(0), "8:16 - Player 05");

    // Up on the third row swaps it with the second, and Undo puts it back.
    tree->setCurrentItem(tree->topLevelItem(2));
    harness.control<QPushButton>("UpButton")->click();
    EXPECT_TRUE(treeTexts(tree)[1].endsWith("Player 03"));
    auto* undo = harness.control<QPushButton>("UndoBtn");
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    EXPECT_TRUE(treeTexts(tree)[1].endsWith("Player 02"));

    // Two Up clicks take the last row from index 5 to index 3, and closing saves that order.
    tree->setCurrentItem(tree->topLevelItem(5));
    harness.control<QPushButton>("UpButton")->click();
    harness.control<QPushButton>("UpButton")->click();
    const QStringList moved = treeTexts(tree);
    EXPECT_TRUE(moved[3].endsWith("Player 06"));
    screen.close();
    QCoreApplication::processEvents();

    auto& again = harness.open<TTTFrm>();
    (void)again;
    EXPECT_EQ(treeTexts(harness.control<QTreeWidget>("TreeView1")), moved);
    // Team 6 stands fourth, so its saved TEEORDER is 4, its index 3 plus one.
    EXPECT_EQ(harness.database().scalar("SELECT TEEORDER FROM SCORES WHERE T0_TM = 6").toInt(), 4);
    harness.savePng("teesheet-reopened");
}

// A failed save keeps the user where he was: on the round and page he had, with his moves, and the screen open.
TEST_F(TeeSheetScreen, AFailedSaveKeepsTheRoundThePageAndTheScreen)
{
    addField(harness.database(), 1, 4);
    addField(harness.database(), 2, 4);
    auto& screen = harness.open<TTTFrm>();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    tree->setCurrentItem(tree->topLevelItem(2));
    harness.control<QPushButton>("UpButton")->click();
    const QStringList moved = treeTexts(tree);
    // The trigger divides by zero, so every insert or update on TEETIME fails; commitRetaining
    // commits it before the screen tries to save.
    test::run(harness.database(),
              "CREATE TRIGGER TEETIME_REFUSED FOR TEETIME BEFORE INSERT OR UPDATE AS BEGIN NEW.XSOME = 1 / 0; END");
    ASSERT_TRUE(harness.database().dm().commitRetaining());

    auto* rounds = harness.control<QTabBar>("TabC1");
    // Changing the round tab first saves round 1; the failed save sets the tab back and keeps
    // round 1 in the session.
    rounds->setCurrentIndex(1);
    screen.TabC1Change(1);
    EXPECT_EQ(rounds->currentIndex(), 0);
    EXPECT_EQ(screen.session()->round(), 1);
    auto* pages = harness.control<QTabWidget>("PageControl1");
    // Moving to the print page also saves first, so that move is refused as well.
    pages->setCurrentIndex(1);
    EXPECT_EQ(pages->currentIndex(), 0) << "no print tab over the old order";
    // close returns false and leaves the screen up with the moves and the unsaved flag; each of
    // the three failed saves reported one error.
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(treeTexts(tree), moved);
    EXPECT_TRUE(screen.session()->unsaved());
    EXPECT_EQ(harness.prompts().errors.size(), 3);

    // With the trigger gone the close saves, and team 3, moved up to second place, gets TEEORDER
    // 2.
    test::run(harness.database(), "DROP TRIGGER TEETIME_REFUSED");
    ASSERT_TRUE(harness.database().dm().commitRetaining());
    EXPECT_TRUE(screen.close());
    QCoreApplication::processEvents();
    EXPECT_EQ(harness.database().scalar("SELECT TEEORDER FROM SCORES WHERE RNDNO = 1 AND T0_TM = 3").toInt(), 2);
}

TEST_F(TeeSheetScreen, ShotgunSetUpReTimesTheTree)
{
    // With 20 players, Direction1 walks forward and the A heading gives every odd-grid hole the
    // letter A. Twosomes put two players on each label, so player 5 is on hole 3.
    addField(harness.database(), 1, 20);
    harness.open<TTTFrm>();
    harness.control<QCheckBox>("ShotgunCB")->click();
    harness.control<QRadioButton>("Direction1")->click();
    harness.control<QPushButton>("OddGridHeadingA")->click();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "8:00--1-A - Player 01");
    EXPECT_EQ(tree->topLevelItem(4)->text(0), "8:00--3-A - Player 05");
    // BN19 stars back-nine labels, so player 20 on hole 10 shows as *1-A; from start hole 10 the
    // first pair's label is *1-A as well.
    harness.control<QCheckBox>("BN19")->click();
    EXPECT_EQ(tree->topLevelItem(19)->text(0), "8:00--*1-A - Player 20");
    harness.control<QSpinBox>("StartHole1")->setValue(10);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "8:00--*1-A - Player 01");

    // Down swaps players 2 and 3. Labels go with the row position, so player 2 takes the next
    // slot's *2-A, and the current item follows the moved row.
    tree->setCurrentItem(tree->topLevelItem(1));
    harness.control<QPushButton>("DownButton")->click();
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "8:00--*2-A - Player 02") << "the team takes the next slot's label";
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "8:00--*1-A - Player 03");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
    harness.savePng("teesheet-shotgun");
    // BackBtn saves: player 2 is now third, and the TEETIME row records the shotgun and start hole
    // 10.
    harness.control<QPushButton>("BackBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(harness.database().scalar("SELECT TEEORDER FROM SCORES WHERE T0_TM = 2").toInt(), 3);
    EXPECT_EQ(harness.database().scalar("SELECT SHOTGUN FROM TEETIME").toInt(), 1);
    EXPECT_EQ(harness.database().scalar("SELECT STARTHOLE FROM TEETIME").toInt(), 10);
}

TEST_F(TeeSheetScreen, StartingTeeFollowsTheStartHolesLetter)
{
    addField(harness.database(), 1, 8);
    harness.open<TTTFrm>();
    harness.control<QCheckBox>("ShotgunCB")->click();
    harness.control<QRadioButton>("Direction1")->click();
    // Giving hole 1 the letter C enables the B starting tee; starting at B puts the first pair on
    // 1-B and the next pair on 1-C.
    harness.control<QRadioButton>("OddGridHole1C")->click();
    auto* startB = harness.control<QRadioButton>("StartingTeeB");
    ASSERT_TRUE(startB->isEnabled());
    startB->click();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "8:00--1-B - Player 01");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "8:00--1-C - Player 03");
    // With hole 1 back to A alone, B is disabled, the choice falls back to A and the tree is
    // labelled again.
    harness.control<QRadioButton>("OddGridHole1A")->click();
    EXPECT_FALSE(startB->isEnabled());
    EXPECT_TRUE(harness.control<QRadioButton>("StartingTeeA")->isChecked());
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "8:00--1-A - Player 01");
}

TEST_F(TeeSheetScreen, PriorRoundSettingsLoadTheRoundBeforesSetUp)
{
    addField(harness.database(), 1, 6);
    addField(harness.database(), 2, 6);
    auto& screen = harness.open<TTTFrm>();
    auto* prior = harness.control<QCheckBox>("PriorRoundCB");
    // Round 1 has no earlier round, so the box is off; the gap of 12 set here is saved with round
    // 1 when the round tab changes.
    EXPECT_FALSE(prior->isEnabled()) << "round 1 has no round before";
    harness.control<QSpinBox>("GapEd1")->setValue(12);
    screen.TabC1Change(1);
    ASSERT_TRUE(prior->isEnabled());
    auto* gap = harness.control<QSpinBox>("GapEd1");
    EXPECT_EQ(gap->value(), 8) << "round 2 has a set-up of its own";

    // Ticking the box loads round 1's gap of 12 and re-times the tree, moving the second pair to
    // 8:12; unticking restores round 2's own 8.
    prior->click();
    EXPECT_EQ(gap->value(), 12);
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "8:12 - Player 03") << "the tree is re-timed";
    prior->click();
    EXPECT_EQ(gap->value(), 8);

    // With the box ticked again and the round left, round 2's saved gap divided by 10 reads 12.
    prior->click();
    screen.TabC1Change(0);
    EXPECT_EQ(harness.database().scalar("SELECT GAPMINUTES FROM TEETIME WHERE RNDNO = 2").toInt() / 10, 12)
        << "the settings taken over are saved with the round";
}

TEST_F(TeeSheetScreen, RoundRobinOpensOnTwoWavesOfWholeGroups)
{
    // Eighteen teams of 6 make three groups; the first wave takes two of them, 12 teams, and the
    // spin box steps by whole groups of 6.
    tournament.state.RoundRobinEvent = true;
    tournament.state.teamsPerGroup = 6;
    tournament.state.team_cnt = 18;
    addField(harness.database(), 1, 18);
    harness.open<TTTFrm>();
    EXPECT_TRUE(harness.control<QCheckBox>("ShotgunCB")->isChecked());
    EXPECT_TRUE(harness.control<QCheckBox>("Grp2CB")->isChecked());
    EXPECT_EQ(harness.control<QCheckBox>("NineSideCB")->text(), "Round Robin Front and Back Nine Play");
    EXPECT_FALSE(harness.control<QRadioButton>("Direction0")->isEnabled());
    EXPECT_TRUE(harness.control<QRadioButton>("Direction1")->isChecked());
    auto* teams = harness.control<QSpinBox>("TeamsGrp1");
    EXPECT_EQ(teams->value(), 12) << "three groups: the odd one in the first wave";
    EXPECT_EQ(teams->singleStep(), 6);
    auto* hole1 = harness.control<QSpinBox>("StartHole1");
    auto* hole2 = harness.control<QSpinBox>("StartHole2");
    EXPECT_EQ(hole1->value(), 1);
    EXPECT_EQ(hole2->value(), 10);
    // Raising the first wave's start hole from 1 to 10 moves the second wave to 1, so the waves
    // keep opposite nines. The tree labels follow: row 0 is on hole 10 and row 12, the first of
    // the second wave, is on hole 1.
    hole1->stepUp();
    EXPECT_EQ(hole1->value(), 10);
    EXPECT_EQ(hole2->value(), 1) << "the second wave takes the other nine";
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains("--10-")) << tree->topLevelItem(0)->text(0).toStdString();
    EXPECT_TRUE(tree->topLevelItem(12)->text(0).contains("--1-")) << tree->topLevelItem(12)->text(0).toStdString();
}

TEST_F(TeeSheetScreen, RoundRobinPageNamesTheLeagueScheduleInSight)
{
    // The name of tab 6 depends on mainclosedleague. Its rectangle, shifted by the tab bar's
    // position into the tab widget's coordinates, must lie within the widget.
    for (const bool league : {false, true}) {
        tournament.state.mainclosedleague = league;
        auto& screen = harness.open<TTTFrm>();
        auto* pages = harness.control<QTabWidget>("PageControl1");
        EXPECT_EQ(pages->tabText(6), league ? "League Schd." : "Round Robin");
        // In sight at the design size, not behind the tab bar's scroll buttons.
        const QRect last = pages->tabBar()->tabRect(6).translated(pages->tabBar()->pos());
        EXPECT_TRUE(pages->rect().contains(last)) << "the last page tab ends at " << last.right() << " of "
                                                  << pages->width();
        screen.close();
        QCoreApplication::processEvents();
    }
}

// League nights of teams of every size, eight teams without divisions over seven rounds: the first night's tee sheet
// opens with X-somes holding two teams, offers "Create League Schedule", and the season it makes pairs every two
// teams once, each team once a night. Before it is made, the "League Schd." tab says how to make it.
TEST(TeeSheetLeagueNight, TheFirstLeagueNightOfEveryTeamSizeCreatesTheSeason)
{
    // XsomeBox names the group by player count: two teams of size players make 2 * size, from Two
    // for singles up to Ten for teams of five.
    const QStringList sixes = {"Two", "Four", "Six", "Eight", "Ten"};
    for (int size = 1; size <= 5; ++size) {
        SCOPED_TRACE(size);
        test::ScreenHarness harness;
        test::FakeCurrentTournament night;
        // Each size gets a fresh harness, database and tournament, so nothing made for an earlier
        // size carries over.
        night.state = teesheet::test::teeSheetTournament(1, size);
        teesheet::test::leagueNight(night.state, false, 1, 8, 7);
        harness.context().setCurrentTournament(&night);
        for (int t = 1; t <= 8; ++t) {
            for (int p = 0; p < size; ++p) {
                // Player ids are the team times 10 plus the place, which stays unique while a team
                // has fewer than ten players. Each player also gets an LGSCORE row of league 4,
                // and each team gets one more with PLYERID -99.
                const int id = t * 10 + p;
                teesheet::test::addEntryRow(harness.database(), 1, t, p == 0 ? 1 : 9 + p,
                                            QStringLiteral("Team%1 Player%2, Al").arg(t).arg(p), t, id);
                test::run(harness.database(), "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (4, ?, ?)",
                          {id, t});
            }
            test::run(harness.database(), "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (4, -99, ?)", {t});
        }
        auto& screen = harness.open<TTTFrm>();
        EXPECT_EQ(harness.control<QComboBox>("XsomeBox")->currentText(), sixes[size - 1]) << "two teams a group";
        auto* pages = harness.control<QTabWidget>("PageControl1");
        auto* season = harness.control<QTreeWidget>("TreeView2");
        // Before the season exists, the first round node holds a single note child saying how to
        // make the season.
        ASSERT_TRUE(test::openTab(pages, "League Schd."));
        ASSERT_EQ(season->topLevelItemCount(), 7);
        ASSERT_EQ(season->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(season->topLevelItem(0)->child(0)->text(0),
                  "No season schedule yet: on the tee sheet of the league's round 1, click \"Create League Schedule\".");
        ASSERT_TRUE(test::openTab(pages, pages->tabText(0)));

        auto* create = harness.control<QPushButton>("MRPS_But");
        ASSERT_EQ(create->text(), "Create League Schedule");
        // The queued true answers the one confirmation question, and afterwards the screen shows
        // the League Schd. tab.
        harness.prompts().answers.push_back(true);
        ASSERT_TRUE(test::clickOn(create));
        ASSERT_EQ(harness.prompts().questions.size(), 1);
        EXPECT_TRUE(harness.prompts().questions[0].endsWith("Create league schedule now?"));
        ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
        ASSERT_EQ(pages->tabText(pages->currentIndex()), "League Schd.");
        if (size == 3)
            harness.savePng("league-of-threes-season");

        // Every two teams once over the seven nights, each team once a night: the teams read by their names.
        std::map<std::pair<int, int>, int> met;
        ASSERT_EQ(season->topLevelItemCount(), 7);
        for (int r = 0; r < 7; ++r) {
            QTreeWidgetItem* round = season->topLevelItem(r);
            EXPECT_EQ(round->text(0), QStringLiteral("Round %1").arg(r + 1));
            EXPECT_EQ(round->childCount(), 4) << "round " << r + 1;
            std::set<int> playing;
            for (int m = 0; m < round->childCount(); ++m) {
                // A match reads "side VS side". The part of a side before '-' starts with "Team"
                // and its number, read from position 4 up to the first space, or as one digit when
                // there is no space.
                const QStringList sides = round->child(m)->text(0).split(" VS ");
                ASSERT_EQ(sides.size(), 2) << round->child(m)->text(0).toStdString();
                std::vector<int> teams;
                for (const QString& side : sides) {
                    const QString first = side.section('-', 0, 0).trimmed();
                    teams.push_back(first.mid(4, first.indexOf(' ') > 0 ? first.indexOf(' ') - 4 : 1).toInt());
                    EXPECT_TRUE(playing.insert(teams.back()).second)
                        << "round " << r + 1 << ": team " << teams.back() << " twice";
                }
                ++met[{std::min(teams[0], teams[1]), std::max(teams[0], teams[1])}];
            }
        }
        // Eight teams make 8 * 7 / 2 = 28 pairs; with four matches a night for seven nights, each
        // pair must meet exactly once.
        EXPECT_EQ(met.size(), 28u);
        for (const auto& [pair, times] : met)
            EXPECT_EQ(times, 1) << "teams " << pair.first << " and " << pair.second;
        screen.close();
        QCoreApplication::processEvents();
    }
}

// The chair looks at "League Schd." first, which says there is no schedule yet, and makes it from there: the tab
// shows the season at once, and its Preview/Print saved as PDF prints that season, every round with its matches.
// The first night of a league of eight two-player teams over seven rounds, no season schedule made yet.
void leagueOfEightPairs(test::ScreenHarness& harness, test::FakeCurrentTournament& night)
{
    // Builds eight teams of two, gives each player an LGSCORE row of league 4 and each team one
    // more with -99, and names the league.
    night.state = teesheet::test::teeSheetTournament(1, 2);
    teesheet::test::leagueNight(night.state, false, 1, 8, 7);
    night.state.league.name = QStringLiteral("Tuesday Pairs");
    harness.context().setCurrentTournament(&night);
    for (int t = 1; t <= 8; ++t) {
        for (int p = 0; p < 2; ++p) {
            const int id = t * 10 + p;
            teesheet::test::addEntryRow(harness.database(), 1, t, p == 0 ? 1 : 10 + p,
                                        QStringLiteral("Team%1 Player%2, Al").arg(t).arg(p), t, id);
            test::run(harness.database(), "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (4, ?, ?)", {id, t});
        }
        test::run(harness.database(), "INSERT INTO LGSCORE (LEAGUE, PLYERID, T0_TM) VALUES (4, -99, ?)", {t});
    }
}

// Before the season is made, "League Schd." says how to make it under each round: at 1024x768 as at 1600x1000 the
// note reads whole, on as many lines as the tab's width needs.
TEST(TeeSheetLeagueNight, TheNoteThatNoScheduleIsMadeReadsWholeOnTheTab)
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament night;
    leagueOfEightPairs(harness, night);
    auto& screen = harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    auto* season = harness.control<QTreeWidget>("TreeView2");
    ASSERT_TRUE(test::openTab(pages, "League Schd."));
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        // Both the host and the screen are resized, then events are processed so the tree lays out
        // at that size before its rows are measured.
        harness.host().resize(size);
        screen.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(season->topLevelItemCount(), 7);
        QTreeWidgetItem* note = season->topLevelItem(0)->child(0);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->text(0).startsWith("No season schedule yet"));
        const QRect row = season->visualItemRect(note);
        const QFontMetrics metrics(season->font());
        // The text area of the row: its rectangle less the item's margins on each side.
        const int margin = season->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, season) + 1;
        const QRect text = row.adjusted(margin, 0, -margin, 0);
        EXPECT_LE(row.right(), season->viewport()->width()) << "the row ends within the tab";
        // The note must wrap within its row: its word-wrapped height in the text area may not
        // exceed the row's height.
        EXPECT_LE(metrics.boundingRect(text, Qt::TextWordWrap, note->text(0)).height(), row.height())
            << "the note's lines fit its row";
        harness.savePng(QStringLiteral("league-schedule-note-%1").arg(size.width()));
    }
    screen.close();
    QCoreApplication::processEvents();
}

TEST(TeeSheetLeagueNight, TheSeasonMadeWhileItsTabIsShownIsShownAndPrintedAtOnce)
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament night;
    leagueOfEightPairs(harness, night);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("season.pdf"));
    // Previews are saved at once instead of shown, and the scope guard restores the dialogs when
    // the test ends, even after a failed ASSERT.
    report::reportDialogs().runPreview = [](report::ReportPreview& preview) { preview.save(); };
    const auto resetDialogs = qScopeGuard([] { report::resetReportDialogs(); });
    auto& screen = harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    auto* season = harness.control<QTreeWidget>("TreeView2");
    ASSERT_TRUE(test::openTab(pages, "League Schd."));
    ASSERT_EQ(season->topLevelItemCount(), 7);
    ASSERT_TRUE(season->topLevelItem(0)->child(0)->text(0).startsWith("No season schedule yet"));

    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>("MRPS_But")));
    ASSERT_EQ(harness.prompts().questions.size(), 1);
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    ASSERT_EQ(pages->tabText(pages->currentIndex()), "League Schd.");
    ASSERT_EQ(season->topLevelItemCount(), 7);
    QStringList shown;
    for (int r = 0; r < 7; ++r) {
        QTreeWidgetItem* round = season->topLevelItem(r);
        EXPECT_EQ(round->childCount(), 4) << "round " << r + 1 << " shows its matches";
        for (int m = 0; m < round->childCount(); ++m) {
            EXPECT_TRUE(round->child(m)->text(0).contains(" VS ")) << round->child(m)->text(0).toStdString();
            shown << round->child(m)->text(0);
        }
    }
    harness.savePng("league-season-made-on-its-tab");

    // The harness answers the save dialog with the temporary file.
    harness.prompts().files = {file};
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>("RRPrintBtn")));
    ASSERT_TRUE(QFile::exists(file));
    if (const QString screens = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !screens.isEmpty())
        QFile::copy(file, QDir(screens).filePath(QStringLiteral("league-season-made-on-its-tab.pdf"))); // to look at
    QProcess text;
    // pdftotext writes the PDF's text, laid out, to standard output, and the wait lasts up to 30
    // seconds.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_FALSE(printed.contains("No season schedule yet")) << printed.toStdString();
    // The printout must hold the 28 matches and each shown match text, compared with runs of
    // whitespace collapsed because the layout spaces out columns.
    EXPECT_EQ(printed.count(" VS "), 28) << printed.toStdString();
    for (const QString& match : shown)
        EXPECT_TRUE(printed.simplified().contains(match.simplified())) << match.toStdString();
    screen.close();
    QCoreApplication::processEvents();
}

TEST_F(TeeSheetScreen, EmptyRoundAndMissingCourse)
{
    // Setting this course id to -1 leaves a course missing. With no entries the tree is empty, and
    // the move, undo and full-view controls must cope with that; switching to round 2 then shows a
    // prompt naming Round 2.
    tournament.state.courseIds[1][0] = -1;
    auto& screen = harness.open<TTTFrm>();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    for (const char* button : {"UpButton", "DownButton", "UndoBtn"})
        harness.control<QPushButton>(button)->click();
    harness.control<QCheckBox>("FullViewCB")->click();
    harness.control<QCheckBox>("FullViewCB")->click();
    screen.TabC1Change(1);
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    EXPECT_TRUE(harness.prompts().shown.last().contains("Round 2")) << harness.prompts().shown.last().toStdString();
}

} // namespace
} // namespace pinvale
