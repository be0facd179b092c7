/*
 * Drives the tee sheet screen's print tabs through a screen harness. The fixture seeds two rounds
 * of twelve two-player teams and points the harness at a tournament state. It registers a builder
 * for every PrintReport that logs its kind into `built` and returns one page, and it swaps the
 * preview dialog for a counter. Each test opens TTTFrm, clicks controls found by object name, and
 * checks which reports were built, which controls are enabled or visible, their labels, and the
 * stored rows. CardTabStart then checks that a Score Cards print equals a snapshot built directly
 * from a session, the settings and the stored print settings.
 */
#include "teesheet/TTTFrm.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/PrintRequest.h"

#include "core/report/ReportPreview.h"
#include "core/report/PreviewRunner.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using teesheet::PrintReport;
using teesheet::test::addEntryRow;
using teesheet::test::kKey;

// The tee sheet of twelve two-player teams over two rounds, with stand-in reports that count their runs.
struct PrintTabs : testing::Test
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    // Every registered builder appends its kind here, so a test clears it just before a print
    // click and compares it just after.
    std::vector<PrintReport> built;
    // Counts calls to the replaced runPreview, one per report run that reaches preview.
    int previews = 0;

    void SetUp() override
    {
        // Each team gets rows at positions 1 and 11, named with an A or B suffix. The tee order
        // equals the team number, and the last value is t*100+p, so team 5's second player gets
        // 511.
        for (int r = 1; r <= 2; ++r)
            for (int t = 1; t <= 12; ++t)
                for (int p : {1, 11})
                    addEntryRow(harness.database(), r, t, p, QStringLiteral("Player %1%2").arg(t).arg(p == 1 ? "A" : "B"),
                                t, t * 100 + p);
        // The tournament state matches the seeded field: two main rounds, two players per team,
        // round 1 current, and course id 1 in the first slot of every round.
        tournament.state.plyfld = kKey.plyfld;
        tournament.state.plyfldno = kKey.plyfldno;
        tournament.state.LB_Event = QStringLiteral("Spring Pairs");
        tournament.state.main_rnds = 2;
        tournament.state.playersPerTeam = 2;
        tournament.state.ttrndno = 1;
        for (auto& round : tournament.state.courseIds)
            round[0] = 1;
        // Must happen before TTTFrm opens, since the screen reads its tournament from the harness
        // context.
        harness.context().setCurrentTournament(&tournament);
        // Registers a builder for each PrintReport value from 0 through RosterMultiRound. k is
        // captured by value so each lambda logs its own kind.
        for (int k = 0; k <= int(PrintReport::RosterMultiRound); ++k)
            teesheet::registerPrintReport(PrintReport(k), [this, k](const teesheet::PrintRun&) {
                built.push_back(PrintReport(k));
                report::PageModel pages;
                pages.pages.resize(1);
                return pages;
            });
        // No real dialog runs, so a print click returns at once and only bumps the counter.
        report::reportDialogs().runPreview = [this](report::ReportPreview&) { ++previews; };
    }
    void TearDown() override
    {
        // Registrations and dialog hooks are global, so both are reset here, or the next test
        // would see this test's builders and counter.
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    // Looks up any button-like control (push, radio or check) by object name.
    QAbstractButton* button(const char* name) { return harness.control<QAbstractButton>(name); }
};

TEST_F(PrintTabs, EachTabResetsThenPreviewsItsChoice)
{
    harness.open<TTTFrm>();
    auto* pages = harness.control<QTabWidget>("PageControl1");
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    // Selects the fifth top-level node, which the single-team range labels then name, as in
    // "Scorecard for Player 5A team".
    tree->setCurrentItem(tree->topLevelItem(4));

    // For each tab: the page index, the range button that makes printing possible, the print
    // button, and the one report that click must build.
    const struct
    {
        int page;
        const char* range;
        const char* print;
        PrintReport report;
    } tabs[] = {
        {1, "CardRange5", "CardPrintBtn", PrintReport::LandscapeCard},
        {2, "SignRange0", "SignPrintBtn", PrintReport::CartSigns},
        {3, "RosterRange0", "RosterPrintBtn", PrintReport::RosterByHole},
        {5, "BoardRange6", "BoardPrintBtn", PrintReport::Scoreboard},
    };
    for (const auto& tab : tabs) {
        pages->setCurrentIndex(tab.page);
        // Each page is expected to arrive with printing disabled until a range is picked.
        EXPECT_FALSE(button(tab.print)->isEnabled()) << "page " << tab.page << " opens reset";
        button(tab.range)->click();
        ASSERT_TRUE(button(tab.print)->isEnabled()) << "page " << tab.page;
        // Clearing here leaves only the print click's builds, so each tab must build exactly its
        // one report.
        built.clear();
        button(tab.print)->click();
        EXPECT_EQ(built, std::vector<PrintReport>{tab.report}) << "page " << tab.page;
        harness.savePng(QStringLiteral("teesheet-print-page%1").arg(tab.page));
    }
    // Four previews, one for each tab's print.
    EXPECT_EQ(previews, 4);
    EXPECT_EQ(button("CardRange5")->text(), "Scorecard for Player 5A team");
    // The "on down" cart-sign range names the selected team and everything after it.
    EXPECT_EQ(button("SignRange6")->text(), "Cart Sign for Player 5A team and below");
    // Printing is expected to leave 2 in round 1's PPCART. scalar reads only the first matching
    // row.
    EXPECT_EQ(harness.database().scalar("SELECT PPCART FROM TEETIME WHERE RNDNO = 1").toInt(), 2);
    // The back button returns to the first page.
    button("BackBtn")->click();
    EXPECT_EQ(pages->currentIndex(), 0);
}

// The card type combo index doubles as the card type, and changing it toggles duplex, margin and
// custom-text controls.
TEST_F(PrintTabs, CardTypeDuplexAndRosterOptions)
{
    harness.open<TTTFrm>();
    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* type = harness.control<QComboBox>("CardTypeBox");
    ASSERT_EQ(type->count(), 4);
    type->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the test
    // emits it to run the screen's handler.
    emit type->activated(0);
    EXPECT_FALSE(button("DuplexCB")->isEnabled());
    EXPECT_TRUE(button("AdjustMarginsCB")->isEnabled());
    EXPECT_FALSE(harness.control<QWidget>("CustomTextPanel")->isVisibleTo(harness.control<QWidget>("PageControl1")));
    type->setCurrentIndex(2);
    emit type->activated(2);
    // With duplex ticked, the separate back-side box is disabled, and one print builds the
    // portrait front and then its back.
    button("DuplexCB")->click();
    EXPECT_FALSE(button("BackSideCB")->isEnabled());
    button("CardRange0")->click();
    built.clear();
    button("CardPrintBtn")->click();
    EXPECT_EQ(built, (std::vector<PrintReport>{PrintReport::PortraitCard, PrintReport::PortraitBack}));

    harness.control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    button("RosterRange5")->click(); // "All by name"
    // The "All by name" roster range disables the one-row-per-group option.
    EXPECT_FALSE(button("XsomeRowCB")->isEnabled());
    button("RosterRange0")->click();
    button("XsomeRowCB")->click();
    EXPECT_TRUE(button("RoundNamesCB")->isVisibleTo(harness.control<QWidget>("PageControl1")));
    // Small font and one row per group exclude each other, so ticking small font unticks the
    // other.
    button("SmallFontCB")->click();
    EXPECT_FALSE(static_cast<QCheckBox*>(button("XsomeRowCB"))->isChecked()) << "the two exclude each other";
    EXPECT_FALSE(button("JpgBtn")->isEnabled()) << "no results printing dialog registered yet";
}

// Ticking the match box regroups the tree into matches and locks controls that do not apply.
// Unticking restores the per-team view.
TEST_F(PrintTabs, MatchBoxTickedAndUnticked)
{
    harness.open<TTTFrm>();
    auto* tree = harness.control<QTreeWidget>("TreeView1");
    auto* match = harness.control<QCheckBox>("MatchChkBox");
    ASSERT_TRUE(match->isVisibleTo(harness.control<QWidget>("PageControl1")));
    match->click();
    EXPECT_TRUE(match->isChecked());
    // Match mode disables captains, full view and moving nodes up.
    EXPECT_FALSE(harness.control<QCheckBox>("CaptainsCB")->isEnabled());
    EXPECT_FALSE(harness.control<QCheckBox>("FullViewCB")->isEnabled());
    EXPECT_FALSE(button("UpButton")->isEnabled());
    EXPECT_EQ(harness.control<QLabel>("CardsPerLabel")->text(), "Matches per Card");
    // Match mode sets two per card and raises the card count minimum to 2.
    EXPECT_EQ(harness.control<QSpinBox>("perspin")->value(), 2);
    EXPECT_EQ(harness.control<QSpinBox>("CardCount")->minimum(), 2);
    EXPECT_EQ(tree->topLevelItemCount(), 6) << "a node per match of four";
    // Ticking the box is expected to store match orders, here 3 for team 4's round-1 row.
    EXPECT_EQ(harness.database().scalar("SELECT MATCHORD FROM SCORES WHERE T0_TM = 4 AND RNDNO = 1").toInt(), 3);
    harness.savePng("teesheet-match-box");

    // At one match per card, the tree goes back to twelve nodes, ordered captains first.
    harness.control<QSpinBox>("perspin")->setValue(1);
    EXPECT_EQ(tree->topLevelItemCount(), 12) << "captains together, then the second players";
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains("Player 1A"));

    match->click();
    EXPECT_FALSE(match->isChecked());
    EXPECT_TRUE(harness.control<QCheckBox>("CaptainsCB")->isEnabled());
    EXPECT_EQ(tree->topLevelItemCount(), 12);
    EXPECT_EQ(harness.control<QSpinBox>("CardCount")->minimum(), 1);
}

// What prints without the screen (the engine tools) starts from the same choices and snapshot as the Score Cards
// tab does when it opens and "ALL" is chosen: each card type (and duplex) of `cases` over round 1 of `rows` rows.
struct CardTabStart : PrintTabs
{
    // One Score Cards run: a card type and whether duplex is ticked.
    struct Case
    {
        teesheet::CardType type;
        bool duplex;
    };

    // For each case, prints the whole round from the tab and rebuilds the same snapshot without
    // the screen, then requires both to match field for field. rows is the expected row count.
    void expectWhatPrints(const std::vector<Case>& cases, std::size_t rows)
    {
        std::optional<teesheet::PrintSnapshot> printed;
        // Registered after the fixture's builders, for the four card kinds only, so each card
        // print copies its snapshot out.
        for (PrintReport card :
             {PrintReport::CustomCard, PrintReport::LandscapeCard, PrintReport::PortraitCard, PrintReport::PgaCard})
            teesheet::registerPrintReport(card, [&](const teesheet::PrintRun& run) {
                printed = run.snapshot;
                report::PageModel pages;
                pages.pages.resize(1);
                return pages;
            });
        harness.open<TTTFrm>();
        auto* type = harness.control<QComboBox>("CardTypeBox");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << int(c.type) << (c.duplex ? " duplex" : ""));
            // Leaving for page 0 and coming back makes the card tab open afresh, as it does when
            // first shown.
            harness.control<QTabWidget>("PageControl1")->setCurrentIndex(0);
            harness.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
            type->setCurrentIndex(int(c.type));
            emit type->activated(int(c.type));
            // setChecked sets the state without a click, and this state is what cardTabOptions
            // gets as duplex.
            harness.control<QCheckBox>("DuplexCB")->setChecked(c.duplex);
            button("CardRange0")->click();
            // Reset so the assertion below proves this click built a card.
            printed.reset();
            button("CardPrintBtn")->click();
            ASSERT_TRUE(printed);

            // A second session on the same shape and settings, opened on round 1, stands apart
            // from the screen's own session. nineSideBox follows rr9 as the screen's does.
            SettingsFields& settings = harness.context().settings();
            teesheet::TeeSheetSession session(harness.database().dm(), teesheet::shapeFrom(tournament.state, settings));
            session.nineSideBox = settings.rr9 == 1;
            ASSERT_TRUE(session.openRound(1));
            const teesheet::TeeSheetPrintSettings stored = teesheet::loadPrintSettings(settings);
            // Options come from the stored print settings plus the case's type, duplex, and the
            // tournament's multiple-courses flag.
            teesheet::PrintOptions options = teesheet::cardTabOptions(
                stored, session, {.type = c.type, .duplex = c.duplex, .severalTees = tournament.state.multipleCourses});
            options.bannerText = printed->options.bannerText; // the Board Labels tab's; no card prints it
            EXPECT_EQ(options, printed->options);
            // "ALL" with a count of 1 is the range the tab used, so the row count and the whole
            // snapshot must match what was printed.
            const auto alone = teesheet::buildPrintSnapshot(
                harness.database().dm(), session, tournament.state, settings,
                teesheet::snapshotRequest(harness.database().dm(), session, teesheet::PrintTab::Cards, options, stored,
                                          {.choice = teesheet::RangeChoice::All, .count = 1}));
            ASSERT_TRUE(alone);
            EXPECT_EQ(alone->rows.size(), rows);
            EXPECT_TRUE(*alone == *printed);
        }
    }
};

// 24 rows is round 1's twelve teams times two players.
TEST_F(CardTabStart, TwoPlayerTeams)
{
    expectWhatPrints({{teesheet::CardType::Custom, false},
                      {teesheet::CardType::Landscape, false},
                      {teesheet::CardType::Portrait, true},
                      {teesheet::CardType::Pga, false},
                      {teesheet::CardType::Pga, true}},
                     24);
}

// Individuals: a card holds the playing group, the PGA card one player.
TEST_F(CardTabStart, Individuals)
{
    // Empties SCORES and seeds a fresh field with addField. With one player per team, round 1 then
    // prints 10 rows.
    pinvale::test::run(harness.database(), "DELETE FROM SCORES");
    teesheet::test::addField(harness.database(), 1, 10);
    tournament.state.playersPerTeam = 1;
    expectWhatPrints({{teesheet::CardType::Custom, false},
                      {teesheet::CardType::Portrait, false},
                      {teesheet::CardType::Landscape, true},
                      {teesheet::CardType::Pga, false}},
                     10);
}

} // namespace
} // namespace pinvale
