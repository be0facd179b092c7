// The skins window over the small results field: its choices, the tie of three on a hole and the names a click
// lists, the excluded teams of the main event and of a secondary game, and the editor's span box.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "output/printing/PrintingScreens.h"
#include "output/skins/SkinsGridPlan.h"
#include "output/skins/SkinsGridReport.h"
#include "output/skins/SkinsWindowSession.h"
#include "output/skins/TSkin_Frm.h"

#include "tests/output/printing/PrintingFixtures.h"
#include "tests/scoring/results/ResultsField.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;
using namespace pinvale::test;

namespace {

scoring::SkinsHandOver handOver(int rndno = 11)
{
    scoring::SkinsHandOver h;
    h.plyfld = kPf;
    h.plyfldno = kPfn;
    h.rndno = rndno;
    h.the_events_count = 1;
    h.the_events = {QStringLiteral("Club Open"), QStringLiteral("Pairs")};
    h.the_events_ppt = {1, 2};
    h.the_events_strtRd = {1, 1};
    h.the_events_maxRnd = {kFieldRounds, 2};
    h.the_events_flights = {2, 1};
    h.flightItems = {QStringLiteral("Total Field"), QStringLiteral("A - Flight"), QStringLiteral("B - Flight")};
    return h;
}

// Round 1 of the results field: players 1 and 3 share the low gross 4 on holes 2 to 16; player 2 joins them on
// hole 5, so three share it.
class SkinsWindowField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from the results field built fresh in the harness database; an
        // assertion failing here stops the test before any window opens.
        ASSERT_TRUE(buildResultsField(harness.database()));
        // Sets 1 in both skins columns of round 1 on every score row, so the whole field takes
        // part before the individual tests change anything.
        ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")));
        // Player 90002 gets a 4 on hole 5 of round 1, which turns the two-way tie there into the
        // tie of three that later tests click.
        ASSERT_TRUE(run(harness.database(),
                        QStringLiteral("UPDATE SCORES SET H_5 = 4, DUMMY = 1 WHERE PLYERID = 90002 AND RNDNO = 1")));
        // The edits are committed before any session reads the scores.
        ASSERT_TRUE(harness.dm().commitRetaining());
        fake.state = resultsFieldTournament();
        // Only gross skins are switched on; the net half of the grid therefore stays empty, which
        // the tie test relies on.
        fake.state.skinsGross = true;
        // The fake stands as the current tournament for both the session and the window, so its
        // state, course texts, pars and recorded calls drive what they show.
        harness.context().setCurrentTournament(&fake);
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

TEST_F(SkinsWindowField, TieOfThreeIsListedOnItsClick)
{
    // The hand-over's default round number 11 opens round 1; the round test below shows that 13
    // opens round 3.
    SkinsWindowSession session(harness.dm(), &fake, handOver());
    session.show();
    ASSERT_TRUE(session.error.isEmpty()) << session.error.toStdString();
    EXPECT_EQ(session.heading, QStringLiteral("Skins (Rd 1)"));
    // Row 6 of the individual grid is hole 5: row 0 holds headings. Column 1 is the number who
    // share the low score and column 2 is that score.
    EXPECT_EQ(session.grids.individual[6][1], QStringLiteral("3"));
    EXPECT_EQ(session.grids.individual[6][2], QStringLiteral("4"));
    // The first argument selects the grid: false is the individual grid and true the team grid, as
    // the divider check further down shows.
    const auto message = session.tieMessage(false, 6, 1);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->startsWith(QStringLiteral("Players with 4s on hole# 5\n\n"))) << message->toStdString();
    for (const QString& name : {QStringLiteral("Player 1"), QStringLiteral("Player 2"), QStringLiteral("Player 3")})
        EXPECT_TRUE(message->contains(name)) << message->toStdString();
    EXPECT_FALSE(session.tieMessage(false, 6, 2)) << "the score cell does not react";
    EXPECT_FALSE(session.tieMessage(false, 6, 5)) << "net skins are off: the net half is empty";

    // A count of six or more does not react.
    session.grids.individual[6][1] = QStringLiteral("6");
    EXPECT_FALSE(session.tieMessage(false, 6, 1));
    EXPECT_TRUE(session.grossCaption.startsWith(QStringLiteral("GROSS  (")));
}

TEST_F(SkinsWindowField, TwoGroupWindowDrawsItsTiesBlueAndListsThem)
{
    // Players 3 and 4 play the second course group: on hole 5 players 1 and 2 share the low 4 of group 1.
    ASSERT_TRUE(run(harness.database(),
                    QStringLiteral("UPDATE SCORES SET COURSE_GRP = 2, DUMMY = 1 WHERE PLYERID IN (90003, 90004)")));
    // Two course groups with their own texts and pars; the texts keep their two trailing spaces,
    // which reappear in the tie message.
    fake.state.multipleCourses = true;
    fake.state.courseQuantity = 2;
    fake.courseTexts[{1, 1}] = QStringLiteral("Test Links  ");
    fake.courseTexts[{1, 2}] = QStringLiteral("Pine Hollow  ");
    // Hole 5 has par 4 in the first group, which is why row 6 reads "5......4": the hole, dots,
    // then its par.
    fake.pars[{1, 1}] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    fake.pars[{1, 2}] = {5, 4, 3, 4, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    auto& window = harness.open<TSkin_Frm>(handOver());
    auto* grid = harness.control<QTableWidget>(QStringLiteral("IndividualGrid"));
    ASSERT_NE(grid, nullptr);
    // The row counts checked in these tests (20 for one group, 39 for two, 58 for three) fit one
    // leading row plus 19 rows per course group.
    EXPECT_EQ(grid->rowCount(), 39);
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Test Links  "));
    EXPECT_EQ(grid->item(20, 1)->text(), QStringLiteral("Pine Hollow  "));
    EXPECT_TRUE(grid->item(20, 1)->font().underline());
    ASSERT_NE(grid->item(6, 1), nullptr);
    EXPECT_EQ(grid->item(6, 0)->text(), QStringLiteral("5......4"));
    EXPECT_EQ(grid->item(6, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(grid->item(6, 1)->foreground().color(), QColor(Qt::blue));
    EXPECT_TRUE(grid->item(6, 1)->font().underline());
    // Emitting the signal stands in for a mouse click; the window answers through the harness
    // prompts, whose last shown message is read next.
    emit grid->cellClicked(6, 1);
    ASSERT_FALSE(harness.prompts().shown.isEmpty());
    const QString message = harness.prompts().shown.last();
    // With several groups the message names the clicked row's course, with the text's own trailing
    // spaces before the added one.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Players with 4s on hole# 5 for course Test Links   \n\n")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Player 1")) && message.contains(QStringLiteral("Player 2")));
    EXPECT_FALSE(message.contains(QStringLiteral("Player 3"))) << "the other course group is not asked";
    harness.savePng(QStringLiteral("skins-window-two-groups"));
    window.close();
}

TEST_F(SkinsWindowField, TheSessionDecidesEachCellsLookAndWhatEachReportPrints)
{
    SkinsWindowSession session(harness.dm(), &fake, handOver());
    session.show();
    ASSERT_TRUE(session.error.isEmpty()) << session.error.toStdString();
    // gridRows must match the stored grid, since reportInput below copies that many rows for each
    // report.
    ASSERT_EQ(session.gridRows(false), int(session.grids.individual.size()));
    EXPECT_EQ(session.cellText(false, 6, 1), QStringLiteral("3"));

    // cellLook decides bold, tie colour, underline, divider and title tone from the grid, row and
    // column alone, so these checks need no window.
    const SkinsCellLook heading = session.cellLook(false, 0, 2);
    EXPECT_TRUE(heading.bold);
    EXPECT_FALSE(heading.tie || heading.underline);
    const SkinsCellLook tie = session.cellLook(false, 6, 1); // three share hole 5
    EXPECT_TRUE(tie.tie && tie.bold && tie.underline);
    EXPECT_FALSE(tie.titleTone) << "a short grid has no title rows";
    const SkinsCellLook score = session.cellLook(false, 6, 2);
    EXPECT_FALSE(score.tie || score.bold) << "the score beside it is plain";
    // Column 3 separates the gross half (columns 0 to 2) from the net half, which begins at column
    // 4 and is therefore the net report's start column.
    EXPECT_TRUE(session.cellLook(false, 6, 3).divider);
    EXPECT_FALSE(session.cellLook(true, 0, 2).divider) << "the team grid has no divider";

    // Each report's expected game label, first column and row count; gross and net share the
    // individual rows, and the team report uses the team grid's rows.
    const struct
    {
        SkinsReport which;
        QString label;
        int startColumn;
        int rows;
    } reports[] = {
        {SkinsReport::IndividualGross, QStringLiteral("Individual ") + session.grossCaption, 0, session.gridRows(false)},
        {SkinsReport::IndividualNet, QStringLiteral("Individual ") + session.netCaption, 4, session.gridRows(false)},
        {SkinsReport::Team, QStringLiteral("Format Skins"), 0, session.gridRows(true)},
    };
    for (const auto& r : reports) {
        const SkinsGridInput input = session.reportInput(r.which);
        // The title is the heading, " for ", and the current game item as it stands; the print
        // test shows that item as " Club Open " with its spaces.
        EXPECT_EQ(input.title, QStringLiteral("Skins (Rd 1) for ") + session.gameItems.value(session.gameIndex));
        EXPECT_EQ(input.gameLabel, r.label);
        EXPECT_EQ(input.startColumn, r.startColumn) << r.label.toStdString();
        EXPECT_EQ(int(input.rows.size()), r.rows) << r.label.toStdString();
        EXPECT_EQ(input.tournamentName, fake.fields().LB_Event);
        EXPECT_EQ(input.date, fake.fields().LB_Date);
    }
}

TEST_F(SkinsWindowField, OpensOnTheRoundScoreEntryHandsOver)
{
    SkinsWindowSession session(harness.dm(), &fake, handOver(13));
    session.show();
    EXPECT_EQ(session.roundItems.value(session.roundIndex), QStringLiteral(".. Round 3"));
    EXPECT_EQ(session.round(), 3);
    EXPECT_EQ(session.heading, QStringLiteral("Skins (Rd 3)"));

    // roundChanged takes a list index from 0, so index 1 is round 2.
    session.roundChanged(1);
    EXPECT_EQ(session.round(), 2);
    // Index 1 is Pairs: its largest round, 2, limits the round list, and its single flight leaves
    // only the total field.
    session.gameChanged(1);
    EXPECT_EQ(session.roundItems, QStringList({QStringLiteral(".. Round 1"), QStringLiteral(".. Round 2")}));
    // Only the prefix is compared; the rest of the caption is not fixed by this test.
    EXPECT_EQ(session.teamCaption.left(17), QStringLiteral("Team Format Skins"));
    EXPECT_EQ(session.flightItems, QStringList{QStringLiteral("Total Field")}) << "Pairs has one flight";
}

TEST_F(SkinsWindowField, ExcludedTeamsFollowTheGamesFlag)
{
    // Team 1 of the main event is out of its team skins (flag 0); Pairs' team 2 is out of its own (flag 3).
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE SCORES SET SK_R2 = 1, DUMMY = 1")));
    ASSERT_TRUE(run(harness.database(),
                    QStringLiteral("UPDATE SCORES SET SK_R2 = 0, DUMMY = 1 WHERE PLYERID = 90001 AND RNDNO = 1")));
    ASSERT_TRUE(run(harness.database(),
                    QStringLiteral("UPDATE SCORES SET SK_R2 = 3, DUMMY = 1 WHERE PLYERID = 90003 AND RNDNO = 1")));
    const TournamentKey key{kPf, kPfn};
    // The third argument is the game index: 0 is the main event and 1 is Pairs.
    const auto main = excludedFromSkins(harness.dm(), key, 0, false, false, true);
    const auto pairs = excludedFromSkins(harness.dm(), key, 1, false, false, true);
    ASSERT_TRUE(main && pairs);
    EXPECT_EQ(main->teams, QStringList{QStringLiteral("Player 1")});
    EXPECT_EQ(pairs->teams, QStringList{QStringLiteral("Player 3")});
}

TEST_F(SkinsWindowField, FlightWithSeveralCoursesSpansTheEditorsTees)
{
    // Three course groups make the total-field grid 58 rows and show the span box, unticked.
    fake.state.multipleCourses = true;
    fake.state.courseQuantity = 3;
    SkinsWindowSession session(harness.dm(), &fake, handOver());
    session.show();
    EXPECT_TRUE(session.spanShown);
    EXPECT_FALSE(session.spanChecked);
    EXPECT_EQ(session.grids.individual.size(), 58u);

    // Choosing the A flight writes the span setting through the fake, ticks the box, shrinks the
    // grid to 20 rows and adds the flight to the heading.
    session.flightChanged(1);
    EXPECT_TRUE(fake.calls.contains(QStringLiteral("setSkinsSpanTees 1")));
    EXPECT_TRUE(session.spanChecked);
    EXPECT_EQ(session.grids.individual.size(), 20u);
    EXPECT_EQ(session.heading, QStringLiteral("Skins (Rd 1) (A - Flight)"));

    // Unticking writes the setting back and returns the session to flight 0, the total field,
    // which restores the full grid.
    session.spanClicked(false);
    EXPECT_TRUE(fake.calls.contains(QStringLiteral("setSkinsSpanTees 0")));
    EXPECT_EQ(session.flightIndex, 0) << "unticking returns to the total field";
    EXPECT_EQ(session.grids.individual.size(), 58u);
}

TEST_F(SkinsWindowField, PrintAndPreviewMenusRunTheSkinsGridReport)
{
    registerPrintingScreens();
    output::fixture::RecordingPrinter printer;
    // Two copies are set so the print check below can tell one print job per copy.
    printer.setCopyCount(2);
    report::setCurrentPrinter(&printer);
    report::PageModel previewed;
    // The preview dialog is replaced by a capture of its pages, so nothing is shown and the pages
    // can be searched.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) { previewed = preview.pages(); };
    harness.settings.pdf_verbose = false;
    harness.open<TSkin_Frm>(handOver());

    auto* preview = harness.control<QPushButton>(QStringLiteral("PreviewBtn"));
    auto* print = harness.control<QPushButton>(QStringLiteral("PrintBtn"));
    ASSERT_TRUE(preview->isEnabled() && print->isEnabled());
    preview->menu()->actions().at(0)->trigger(); // "Individual Gross"
    ASSERT_EQ(previewed.pageCount(), 1);
    const report::Page& page = previewed.pages[0];
    EXPECT_TRUE(page.findText(QStringLiteral("Skins (Rd 1) for  Club Open ")));
    EXPECT_TRUE(page.findText(QStringLiteral("Club Open")));
    EXPECT_TRUE(page.findText(QStringLiteral("Individual GROSS  (5 players)")));
    EXPECT_TRUE(page.findText(QStringLiteral("Gross Skin")));
    EXPECT_TRUE(page.findText(QStringLiteral("5......"))); // no course in the field: the hole without its par
    // Previewing prints nothing.
    EXPECT_EQ(printer.jobs, 0);

    print->menu()->actions().at(0)->trigger();
    EXPECT_EQ(printer.jobs, 2) << "once per printer copy";

    // The printer, the report dialogs and the skins report registration are global; they are put
    // back so later tests start from their usual state.
    report::setCurrentPrinter(nullptr);
    report::resetReportDialogs();
    registerSkinsGridReport({});
}

} // namespace
