// The League and Calcutta pages' own reports: what their hand-overs become, and that the pages find them.
#include "output/printing/PageReports.h"
#include "output/printing/PrintingScreens.h"
#include "scoring/results/ResultsHooks.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::output;

// The hand-over's prices are whole amounts (125), and the report input holds them as cents
// (12500). A row with no price becomes 0, and the total is scaled the same way. The name header
// passes through unchanged, leading space included.
TEST(PageReports, TheCalcuttaSheetPrintsItsRowsInCents)
{
    results::CalcuttaReportHandOver sheet;
    sheet.title = "Calcutta sheet for \"Pairs\"";
    sheet.nameHeader = " Team Captain";
    sheet.rows = {{1, "Adams, Al", "Baker", 125}, {2, "Cole, Cy", "", std::nullopt}};
    sheet.total = 125;
    const CalcuttaReportInput input = calcuttaReportInput(sheet, "Club Open", "6/1/2024");
    ASSERT_EQ(input.rows.size(), 2u);
    EXPECT_EQ(input.rows[0].price, 12500);
    EXPECT_EQ(input.rows[1].price, 0) << "no price entered";
    EXPECT_EQ(input.total, 12500);
    EXPECT_EQ(input.playerHeading, " Team Captain");

    TqrCalcuttaFrm form(input);
    // Only the first page's texts are checked. On failure, all of them are printed joined by "|".
    const QStringList texts = form.prepare().pages.at(0).texts();
    EXPECT_TRUE(texts.contains("Adams, Al")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Baker"));
}

// round_or_season_report 2 gives the Season kind. Each tree line keeps its level, and GAME_NAME
// becomes the game label unchanged.
TEST(PageReports, TheLeagueTreeKeepsItsLevelsAndKind)
{
    results::LeagueReportHandOver night;
    night.GAME_NAME = "Tuesday League (Round 3)";
    night.round_or_season_report = 2;
    night.title = "Tuesday Night";
    night.lines = {{0, "Team 1 ... (12.0)"}, {1, "4.0|2.5|1.0"}};
    const LeagueReportInput input = leagueReportInput(night, "6/1/2024");
    EXPECT_EQ(input.kind, LeagueReportKind::Season);
    ASSERT_EQ(input.tree.size(), 2u);
    EXPECT_EQ(input.tree[1].level, 1);
    EXPECT_EQ(input.gameLabel, "Tuesday League (Round 3)");

    TQRLeagRnd form(input);
    EXPECT_GE(form.prepare().pageCount(), 1);
}

// Checks that registering the printing screens gives each page's report hook a callable target.
TEST(PageReports, ThePagesReportButtonsFindTheirReports)
{
    registerPrintingScreens();
    EXPECT_TRUE(static_cast<bool>(results::leagueReport()));
    EXPECT_TRUE(static_cast<bool>(results::calcuttaReport()));
}
