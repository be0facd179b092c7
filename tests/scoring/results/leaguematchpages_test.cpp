// The "League" and "Match Play" tabs of the results form, opened offscreen on fresh database copies.
#include "LeagueNightField.h"
#include "ResultsFormFixture.h"

#include "scoring/results/LeagueMatchPages.h"
#include "scoring/results/MatchPlayPage.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/TResultFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// The two tabs registered for one test.
struct PagesRegistered
{
    // Registers both tabs before anything else in the fixture is built. It is declared as the
    // fixture's first member, so it is constructed before the harness opens a form and destroyed
    // only after the harness is gone.
    PagesRegistered() { registerLeagueAndMatchPages(); }
    // Resets each registration to an empty value, so the next test starts with neither tab nor a
    // league report hook. Because members are destroyed in reverse order, this runs after the form
    // and harness are torn down.
    ~PagesRegistered()
    {
        registerResultsPage(ResultsPage::League, {});
        registerResultsPage(ResultsPage::MatchPlay, {});
        registerLeagueReport({});
    }
};

class LeagueTab : public ::testing::Test
{
protected:
    // A failed build stops the test here, before any tournament is installed. The fake tournament
    // then becomes the context's current one, and the form reads it on opening.
    void SetUp() override
    {
        ASSERT_TRUE(buildLeagueNight(harness.database()));
        fake.state = leagueNightTournament();
        harness.context().setCurrentTournament(&fake);
    }

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a void function. A form
    // that raised error prompts while opening is still returned, so the test can go on and report
    // more.
    TResultFrm& open()
    {
        TResultFrm& form = harness.open<TResultFrm>();
        EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
        return form;
    }

    // Looks up the form's tab widget by object name.
    QTabWidget* pages() { return harness.control<QTabWidget>("Notebook1"); }
    QTreeWidget* tree() { return harness.control<QTreeWidget>("LeagueTree"); }
    QComboBox* combo(const char* name) { return harness.control<QComboBox>(name); }
    // Counts the recorded calls that contain "saveleagInfo". Each one is a store of the league
    // options through the fake tournament.
    int saves() const { return static_cast<int>(fake.calls.filter("saveleagInfo").size()); }

    // Member order matters: registration, then harness, then the fake tournament that SetUp
    // installs into the harness context.
    PagesRegistered registered;
    ScreenHarness harness;
    FakeCurrentTournament fake;
};

TEST_F(LeagueTab, HiddenUnlessARoundOfAKnownClosedLeague)
{
    // The fixture's league is replaced by an id with no league row, so the opening check fails and
    // the tab stays hidden.
    fake.state.league.id = 7; // no such league
    open();
    EXPECT_FALSE(pages()->isTabVisible(TResultFrm::LeaguePage));
}

TEST_F(LeagueTab, OpenLeagueHidesTheTab)
{
    // Only a closed league shows the tab; marking the league open hides it.
    fake.state.leagopen = true;
    open();
    EXPECT_FALSE(pages()->isTabVisible(TResultFrm::LeaguePage));
}

TEST_F(LeagueTab, SetUpBuildsAndPostsSilentlyWithoutStoringTheOptions)
{
    open();
    ASSERT_TRUE(pages()->isTabVisible(TResultFrm::LeaguePage));
    EXPECT_EQ(harness.control<QLabel>("LeagLab")->text(), "Tuesday Men - Round 2");
    EXPECT_EQ(harness.control<QGroupBox>("LeagGB")->title(), "Points (R2)");
    EXPECT_EQ(harness.control<QLabel>("LabMatch")->text(), "Team Match Play Points/Hole");
    EXPECT_EQ(harness.control<QGroupBox>("ABCFormatBox")->title(), "AB Format");
    EXPECT_EQ(harness.control<QCheckBox>("ABCOffLow")->text(), "AB Net off low hdcp");
    EXPECT_EQ(combo("ComboBox2")->itemText(1), "One for team match, half/tie");
    EXPECT_EQ(combo("ComboBox2")->itemText(7), "One per nassau match play");
    EXPECT_EQ(combo("CB_ABCX")->itemText(7), "One per nassau medal play");
    // Index 1 comes from the league's stored options, not from a default of the combo.
    EXPECT_EQ(combo("ComboBox1")->currentIndex(), 1) << "the league's saved option";
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
    // Team 1's 4s beat team 2's 5s on every hole, which gives 18.0 points against 0.0.
    EXPECT_TRUE(tree()->topLevelItem(0)->text(0).endsWith("(18.0) vs Last2A/Last2B(0.0)"));
    // The options are applied and posted during opening, before the results are ready, so nothing
    // is stored.
    EXPECT_EQ(saves(), 0) << "the set-up runs before the form is ready";
    // Team 1's round-2 season column already holds 180 right after opening. The column stores
    // tenths of points, so 180 is the 18.0 shown in the tree.
    EXPECT_EQ(harness.database()
                  .scalar("SELECT H_2 FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = -99 AND T0_TM = 1", {kLeagueId})
                  .toInt(),
              180);
    EXPECT_TRUE(harness.control<QPushButton>("PostLeagBtn")->isEnabled());
    // PagesRegistered registers no report, so the report button stays disabled.
    EXPECT_FALSE(harness.control<QPushButton>("LeagRepBut")->isEnabled()) << "no league report registered";

    // Every display posted already: "Post" re-posts, once stored.
    harness.control<QPushButton>("PostLeagBtn")->click();
    // Checks that a prompt was shown before reading the last one.
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    EXPECT_EQ(harness.prompts().shown.last(), "League match results for round 2 successfully re-posted!");
}

TEST_F(LeagueTab, PlayerMatchesNetOffLowHandicap)
{
    // Team match points (2), one point per player match (1), net scoring (1) and net off low
    // handicap (1), set before the form opens.
    fake.state.league.points = 2;
    fake.state.league.abcpoints = 1;
    fake.state.league.abcnet = 1;
    fake.state.league.abcofflow = 1;
    // Team 2's first player gets handicap 14 against the field's 10, so off the low handicap he
    // receives 14 − 10 = 4 strokes.
    ASSERT_TRUE(harness.database().exec("UPDATE SCORES SET HDCP = 14 WHERE PLYERID = ?", {leaguePlayerId(2, 1)}));
    open();
    pages()->setCurrentIndex(TResultFrm::LeaguePage);
    // The stored off-low flag shows as a ticked box.
    EXPECT_TRUE(harness.control<QCheckBox>("ABCOffLow")->isChecked());
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    // Child 0 is the team line ("Tm ..."). The player labels and lines follow, one place later
    // than without team points.
    ASSERT_EQ(first->childCount(), 9);
    EXPECT_TRUE(first->child(0)->text(0).startsWith("Tm Last1A"));
    // Child 5 is team 2's first player's line. Its " 4>:" prefix marks the four strokes received.
    EXPECT_TRUE(first->child(5)->text(0).startsWith(" 4>:")) << first->child(5)->text(0).toStdString();
    // Expands every node so the saved image shows the player lines.
    tree()->expandAll();
    harness.savePng("league_matches");
}

TEST_F(LeagueTab, FieldAndMatchOptionsExcludeEachOtherAndAreStoredOnceReady)
{
    open();
    pages()->setCurrentIndex(TResultFrm::LeaguePage);
    // Choosing a field (medal) option clears both match combos.
    combo("ComboBox3")->setCurrentIndex(2);
    EXPECT_EQ(combo("ComboBox1")->currentIndex(), -1);
    EXPECT_EQ(combo("CB_ABC")->currentIndex(), -1);
    // Scoring against the field gives one node per ranked entry: all five teams.
    EXPECT_EQ(tree()->topLevelItemCount(), 5) << "one node per ranked entry";
    // The stored numbers mirror the combos, with 2 for the field choice and −1 for the cleared
    // match choices. The form is ready now, so the change is stored.
    EXPECT_TRUE(fake.calls.last().startsWith("saveleagInfo -1 -1 2 -1 -1 0 ")) << fake.calls.last().toStdString();

    // A match choice in turn clears the field combo, and the tree returns to the two matches.
    combo("ComboBox2")->setCurrentIndex(1);
    EXPECT_EQ(combo("ComboBox3")->currentIndex(), -1);
    EXPECT_EQ(tree()->topLevelItemCount(), 2);

    // Index 0 means no match scoring. Nothing is left to build, so the tree empties and both
    // buttons are disabled.
    combo("ComboBox2")->setCurrentIndex(0);
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(harness.control<QPushButton>("PostLeagBtn")->isEnabled());
    EXPECT_FALSE(harness.control<QPushButton>("LeagRepBut")->isEnabled());
    // One store per combo change made above (three changes).
    EXPECT_EQ(saves(), 3);

    // "Gross" unticks and disables the off-low box; "Net" enables it.
    harness.control<QRadioButton>("ABCNet")->click();
    // After "Net" is chosen the off-low box is enabled again and can be ticked.
    EXPECT_TRUE(harness.control<QCheckBox>("ABCOffLow")->isEnabled());
    harness.control<QCheckBox>("ABCOffLow")->click();
    EXPECT_TRUE(harness.control<QCheckBox>("ABCOffLow")->isChecked());
    harness.control<QRadioButton>("ABCGross")->click();
    EXPECT_FALSE(harness.control<QCheckBox>("ABCOffLow")->isChecked());
    EXPECT_FALSE(harness.control<QCheckBox>("ABCOffLow")->isEnabled());
}

TEST_F(LeagueTab, ReportsHandOverTheRoundAndTheSeason)
{
    std::vector<LeagueReportHandOver> handed;
    // Captures every hand-over instead of printing, so the fields can be checked.
    registerLeagueReport([&](ScreenContext&, const LeagueReportHandOver& handOver) { handed.push_back(handOver); });
    // Gives team 3 40 tenths (4.0 points) in round 1, so the season standing below has a non-zero
    // first round.
    ASSERT_TRUE(harness.database().exec(
        "UPDATE LGSCORE SET H_1 = 40 WHERE LEAGUE = ? AND PLYERID = -99 AND T0_TM = 3", {kLeagueId}));
    open();
    pages()->setCurrentIndex(TResultFrm::LeaguePage);
    harness.control<QPushButton>("LeagRepBut")->click();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].GAME_NAME, "Tuesday Men (Round 2)");
    // 1 marks a round report; the season report below passes 2.
    EXPECT_EQ(handed[0].round_or_season_report, 1);
    EXPECT_EQ(handed[0].title, "Tuesday Night");
    ASSERT_FALSE(handed[0].lines.empty());
    // Level 0 lines are match headers; level 1 lines are their children.
    EXPECT_EQ(handed[0].lines[0].level, 0);
    EXPECT_EQ(handed[0].lines[1].level, 1);

    // Page 1 of the league notebook is the season standing.
    harness.control<QTabWidget>("PCL")->setCurrentIndex(1);
    EXPECT_EQ(harness.control<QLabel>("LeagSeasLab")->text(), "Season Standing (Round 1 thru Round 2)");
    auto* season = harness.control<QTreeWidget>("SeasonTree");
    ASSERT_EQ(season->topLevelItemCount(), 5);
    // The child shows each round's points separated by "|": 0.0 in round 1 and 18.0 in round 2.
    // Round 2 is there because opening the form posted it.
    EXPECT_EQ(season->topLevelItem(0)->text(0), "Last1A/Last1B ... (18.0)") << "round 2 was posted by the set-up";
    EXPECT_EQ(season->topLevelItem(0)->child(0)->text(0), "0.0|18.0");
    // Team 3's 4.0 is the round-1 value set above; it has nothing in round 2.
    EXPECT_EQ(season->topLevelItem(1)->text(0), "Last3A/Last3B ... (4.0)");
    EXPECT_EQ(season->topLevelItem(1)->child(0)->text(0), "4.0|0.0");
    harness.control<QPushButton>("SeasRepBut")->click();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].GAME_NAME, "Tuesday Men (Round 1 thru Round 2)");
    EXPECT_EQ(handed[1].round_or_season_report, 2);

    // Start after end: the combo change computes nothing; "&Calculate" says why.
    combo("StartRnd")->setCurrentIndex(4);
    EXPECT_EQ(season->topLevelItemCount(), 0);
    harness.control<QPushButton>("SeasonResults")->click();
    EXPECT_EQ(harness.prompts().errors.last(), "Starting Round cannot be greater than Ending Round!");
    combo("StartRnd")->setCurrentIndex(2);
    combo("EndRnd")->setCurrentIndex(2);
    // With both combos at index 2, the child line holds a single round's value instead of one per
    // round.
    EXPECT_EQ(season->topLevelItem(0)->child(0)->text(0), "0.0");
    // Saves an image of the season page after the last change.
    harness.savePng("league_season");
}

// A league night of a league whose divisions are not full: the empty team slots (blank entries only, no season row)
// make no match, no points, no entry and no line of the report; the team drawn against one has a bye.
TEST_F(LeagueTab, EmptySlotsAreNoTeamsAndTheirOpponentHasABye)
{
    // Adds three empty team slots. The round-1 update below gives each real team its own code in
    // tenths: 1.0 for team 1 up to 5.0 for team 5.
    ASSERT_TRUE(addEmptySlot(harness.database(), 6, 6) && addEmptySlot(harness.database(), 7, 7)
                && addEmptySlot(harness.database(), 8, 8));
    ASSERT_TRUE(harness.database().exec(
        "UPDATE LGSCORE SET H_1 = T0_TM * 10 WHERE LEAGUE = ? AND PLYERID = -99", {kLeagueId}));
    std::vector<LeagueReportHandOver> handed;
    registerLeagueReport([&](ScreenContext&, const LeagueReportHandOver& handOver) { handed.push_back(handOver); });
    open();
    QTabBar* tabs = pages()->tabBar();
    // Switches tabs with a real mouse click on the tab bar rather than setCurrentIndex, so the tab
    // bar's own click path is exercised.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TResultFrm::LeaguePage).center());
    ASSERT_EQ(pages()->currentIndex(), TResultFrm::LeaguePage);

    // The main event ranks the five teams and no empty slot.
    auto* ranked = harness.control<QTableView>("SG1");
    // Scans every cell of the ranking table. An empty slot ranked as an entry would show "(DNF)".
    for (int r = 0; r < ranked->model()->rowCount(); ++r)
        for (int c = 0; c < ranked->model()->columnCount(); ++c)
            EXPECT_FALSE(ranked->model()->index(r, c).data().toString().contains("(DNF)")) << "row " << r;

    // Three nodes: 1 vs 2, 3 vs 4, and team 5 against an empty slot. Two slots drawn against each
    // other make no node.
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_TRUE(tree()->topLevelItem(0)->text(0).endsWith("(18.0) vs Last2A/Last2B(0.0)"));
    EXPECT_EQ(tree()->topLevelItem(2)->text(0), "Last5A/Last5B(18.0) vs bye");
    ASSERT_EQ(tree()->topLevelItem(2)->childCount(), 1) << "the team's own line";
    // A bye node has only the team's own line, with no player labels.
    EXPECT_TRUE(tree()->topLevelItem(2)->child(0)->text(0).startsWith("  <:"));

    QTest::mouseClick(harness.control<QPushButton>("PostLeagBtn"), Qt::LeftButton);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    EXPECT_EQ(harness.prompts().shown.last(), "League match results for round 2 successfully re-posted!");
    // No season row is written for any team code above 5, so nothing is posted for a slot.
    EXPECT_EQ(harness.database().scalar("SELECT COUNT(*) FROM LGSCORE WHERE T0_TM > 5").toInt(), 0);

    QTest::mouseClick(harness.control<QPushButton>("LeagRepBut"), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1u);
    QStringList reported;
    // Keeps only the level-0 lines, one per match. There are three, and the bye comes last.
    for (const LeagueReportLine& line : handed[0].lines)
        if (line.level == 0)
            reported << line.text;
    EXPECT_EQ(reported.size(), 3);
    EXPECT_EQ(reported.last(), "Last5A/Last5B(18.0) vs bye");

    // The season of the real teams: round 1 as stored, round 2 as the Part scores it (the bye's team keeps its
    // match's points).
    QTabBar* leagueTabs = harness.control<QTabWidget>("PCL")->tabBar();
    QTest::mouseClick(leagueTabs, Qt::LeftButton, {}, leagueTabs->tabRect(1).center());
    auto* season = harness.control<QTreeWidget>("SeasonTree");
    QStringList standings;
    for (int k = 0; k < season->topLevelItemCount(); ++k)
        standings << season->topLevelItem(k)->text(0) + " " + season->topLevelItem(k)->child(0)->text(0);
    // Each total is round 1 plus round 2. For example, team 5 has 5.0 + 18.0 = 23.0 and team 1 has
    // 1.0 + 18.0 = 19.0; the losers keep only their round-1 tenths.
    EXPECT_EQ(standings, (QStringList{"Last5A/Last5B ... (23.0) 5.0|18.0", "Last1A/Last1B ... (19.0) 1.0|18.0",
                                      "Last4A/Last4B ... (4.0) 4.0|0.0", "Last3A/Last3B ... (3.0) 3.0|0.0",
                                      "Last2A/Last2B ... (2.0) 2.0|0.0"}));

    // Points against the field: one per ranked team.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TResultFrm::LeaguePage).center());
    QTest::mouseClick(leagueTabs, Qt::LeftButton, {}, leagueTabs->tabRect(0).center());
    QComboBox* field = combo("ComboBox3");
    field->setFocus();
    // With nothing chosen, Down selects the first field option.
    QTest::keyClick(field, Qt::Key_Down);
    ASSERT_EQ(field->currentIndex(), 0);
    // Field scoring lists the five real teams; each name starts with "Last", so no empty slot
    // slipped in.
    EXPECT_EQ(tree()->topLevelItemCount(), 5);
    for (int k = 0; k < tree()->topLevelItemCount(); ++k)
        EXPECT_TRUE(tree()->topLevelItem(k)->text(0).startsWith("Last")) << tree()->topLevelItem(k)->text(0).toStdString();
}

using MatchPlayTab = ResultsFormFixture;

TEST_F(MatchPlayTab, AnyTwoTicksAndAllRoundsItem)
{
    // ResultsFormFixture has no registration member, so each test registers the tabs itself before
    // opening the form.
    PagesRegistered registered;
    harness.open<TResultFrm>();
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::MatchPlayPage);
    auto& page = *harness.control<MatchPlayPage>("MatchPlayPage");
    EXPECT_EQ(page.roundChoice(), (QStringList{"Rnd 1", "Rnd 2"}));
    auto* list = harness.control<QListWidget>("FullList");
    // The fixture's game has five entries.
    ASSERT_EQ(list->count(), 5);
    list->item(0)->setCheckState(Qt::Checked);
    // One tick is not a match: the button stays disabled until a second entry is ticked.
    EXPECT_FALSE(harness.control<QPushButton>("MatchBut")->isEnabled());
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(harness.control<QPushButton>("MatchBut")->isEnabled());
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    EXPECT_TRUE(harness.control<QLabel>("mresults")->text().startsWith("Out.."));
    EXPECT_EQ(harness.control<QLabel>("VsLab")->text(), "VS");
    EXPECT_EQ(harness.control<QTableWidget>("MPSG")->item(0, 11)->text(), "10");
    harness.savePng("match_any_two");

    // A third tick leaves only the newly ticked entry checked and disables the button again.
    list->item(2)->setCheckState(Qt::Checked);
    int ticked = 0;
    for (int i = 0; i < list->count(); ++i)
        ticked += list->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    EXPECT_FALSE(harness.control<QPushButton>("MatchBut")->isEnabled());

    auto* pc1 = harness.control<QTabWidget>("PC1");
    pc1->setCurrentIndex(1);
    // The all-play-all page adds an "All Rnds" choice to the round list.
    EXPECT_EQ(page.roundChoice(), (QStringList{"Rnd 1", "Rnd 2", "All Rnds"}));
    harness.control<QRadioButton>("RG1Item2")->click();
    harness.control<QPushButton>("AllMatchBut")->click();
    auto* tree = harness.control<QTreeWidget>("MatchTree");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    // Each entry meets four opponents in each of two rounds, so each has eight children labelled
    // by round ("R1-").
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 8) << "four opponents in two rounds";
    EXPECT_TRUE(tree->topLevelItem(0)->child(0)->text(0).startsWith("R1-"));
    harness.savePng("match_all_play_all");
    pc1->setCurrentIndex(0);
    // Back on the two-entry page the "All Rnds" choice is gone.
    EXPECT_EQ(page.roundChoice(), (QStringList{"Rnd 1", "Rnd 2"}));
}

TEST_F(MatchPlayTab, AllPlayAllOfATeamGame)
{
    PagesRegistered registered;
    harness.open<TResultFrm>();
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::MatchPlayPage);
    auto* list = harness.control<QTableView>("GameList");
    int pairs = -1;
    // Finds the "Pairs" game's row by its first-column text; the test fails if no row has that
    // name.
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (list->model()->index(r, 0).data().toString() == "Pairs")
            pairs = r;
    ASSERT_GE(pairs, 0);
    list->setCurrentIndex(list->model()->index(pairs, 0));
    // Sets the current row and also clicks it, so the page reacts to the click on the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(pairs, 0)).center());
    auto* entries = harness.control<QListWidget>("FullList");
    ASSERT_EQ(entries->count(), 3);
    // "  Player" sorts before "  Player-Player", so the one-player team 3 comes first.
    EXPECT_EQ(entries->item(0)->text(), "  Player") << "team 3 has one player; the list is sorted";
    EXPECT_EQ(entries->item(1)->text(), "  Player-Player");
    harness.control<QTabWidget>("PC1")->setCurrentIndex(1);
    harness.control<QSpinBox>("Mult")->setValue(5);
    harness.control<QPushButton>("AllMatchBut")->click();
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    auto* tree = harness.control<QTreeWidget>("MatchTree");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    int total = 0;
    // Sums each entry's stored amount in UserRole. Every bet appears once as a win and once as a
    // loss, so the total is zero.
    for (int i = 0; i < 3; ++i)
        total += tree->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    EXPECT_EQ(total, 0) << "every bet won is lost by the other side";
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains("    $"));
    tree->expandAll();
    harness.savePng("match_team_all_play_all");
}

// A form with many entries, for the all-play-all limit.
class ManyEntriesForm : public ResultsFormAccess
{
public:
    // Builds a one-round game with team size playersPerTeam and `entries` numbered entries. For
    // example, entry 3's second player is "   Player 03b": the number is zero-padded to two digits
    // and the letter is 'a' + p − 1.
    explicit ManyEntriesForm(ScreenContext& context, int entries, int playersPerTeam = 1) : m_context(context)
    {
        m_game.code = 0;
        m_game.noOfRnds = 1;
        m_game.ppt = playersPerTeam;
        for (int i = 1; i <= entries; ++i) {
            TTObj entry;
            entry.team_no = i;
            for (int p = 1; p <= playersPerTeam; ++p)
                entry.pn.push_back(QStringLiteral("   Player %1%2").arg(i, 2, 10, QChar('0')).arg(QChar(u'a' + p - 1)));
            m_entries.push_back(entry);
        }
    }
    // The overrides return empty defaults or do nothing; only the context, game and entries carry
    // data.
    ScreenContext& screenContext() override { return m_context; }
    const TournamentKey& tournamentKey() const override { return m_key; }
    const GameRow& leftGame() const override { return m_game; }
    const std::vector<TTObj>& leftRanked() const override { return m_entries; }
    CurrencyConversion conversion() const override { return {}; }
    int currentCode() const override { return 0; }
    void rankAndPayBoth() override {}
    void handOver(const HandOverInput&) override {}
    void selectFirstGame() override {}
    bool showPlayerHdcps() const override { return false; }
    const MainEventSettings& mainSettings() const override { return m_main; }
    RankingChoices rankingChoices() const override { return {}; }
    BasePayChoice basePayChoice() const override { return BasePayChoice::AllFinishers; }
    bool includeFrontBack() const override { return false; }
    int scoredRounds() const override { return 1; }
    const SkinsJunkSetup* skinsSetup() const override { return nullptr; }
    void tickListOnlyChecked() override {}
    bool mergedTruncate() const override { return false; }
    bool mergedRound() const override { return false; }
    void setMergedCurrency(bool, bool) override {}
    void setExportCaption(const QString&) override {}
    void openReportPopup(int, QWidget*) override {}

private:
    // Held by reference: the context must outlive the form.
    ScreenContext& m_context;
    MainEventSettings m_main;
    TournamentKey m_key;
    GameRow m_game;
    std::vector<TTObj> m_entries;
};

TEST(MatchPlayLimit, FortyNineEntriesOnlyAnyTwo)
{
    ScreenHarness harness;
    for (int entries : {48, 49}) {
        // A fresh form and page for each count; gameShown fills the page from the form.
        ManyEntriesForm form(harness.context(), entries);
        MatchPlayPage page(form);
        page.gameShown();
        auto* notice = page.findChild<QLabel*>("Label7");
        // 48 entries still allow all-play-all; 49 disables it.
        EXPECT_EQ(page.findChild<QPushButton*>("AllMatchBut")->isEnabled(), entries == 48);
        // The page is never shown, so isVisible would be false either way. isHidden checks only
        // the notice's own flag.
        EXPECT_EQ(!notice->isHidden(), entries == 49);
        // The notice text is the same for both counts; only its visibility changes.
        EXPECT_EQ(notice->text(), "Not available for events with over 48 teams");
        // The list holds every entry even when all-play-all is unavailable.
        EXPECT_EQ(page.findChild<QListWidget*>("FullList")->count(), entries);
    }
}

// The entry list as painted: one- and two-player entries side by side in two columns, larger teams one per line;
// every entry in view.
TEST(MatchPlayEntryList, ShortEntriesInTwoColumnsLargerTeamsInOne)
{
    ScreenHarness harness;
    for (const int playersPerTeam : {1, 2, 4}) {
        SCOPED_TRACE(playersPerTeam);
        ManyEntriesForm form(harness.context(), 8, playersPerTeam);
        // The page is parented to the host, sized to it, shown, and left to process events, so the
        // list is laid out before the item rectangles are read.
        MatchPlayPage page(form, &harness.host());
        page.setGeometry(harness.host().rect());
        page.show();
        page.gameShown();
        QApplication::processEvents();
        auto* list = page.findChild<QListWidget*>("FullList");
        ASSERT_EQ(list->count(), 8);
        std::set<int> columns;
        for (int i = 0; i < list->count(); ++i) {
            // Each item must be painted wholly inside the viewport.
            const QRect painted = list->visualItemRect(list->item(i));
            EXPECT_TRUE(list->viewport()->rect().contains(painted)) << list->item(i)->text().toStdString();
            // Collects the distinct left edges of the painted items, one per column.
            columns.insert(painted.left());
        }
        // One- and two-player entries use two columns; four-player teams use one.
        EXPECT_EQ(columns.size(), playersPerTeam <= 2 ? 2U : 1U);
        if (playersPerTeam == 2)
            harness.savePng("match_entry_list_two_player");
    }
}

} // namespace
