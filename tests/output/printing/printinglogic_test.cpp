// The results printing dialog's decisions without its window: the modes, the lines, their orders, the option
// coupling, the certificate number box and the hand-overs of the three openers.
#include "output/printing/CertificateNumber.h"
#include "output/printing/PrintOptions.h"
#include "output/printing/PrintingHandOvers.h"
#include "output/printing/PrintingModes.h"
#include "output/printing/ResultLines.h"
#include "output/printing/ResultsPrintingSession.h"
#include "tests/output/printing/PrintingFixtures.h"

#include <gtest/gtest.h>

namespace pinvale::output {
namespace {

using fixture::entry;

// One mode's expected setup: the first choice's caption and report, which control groups show,
// whether the first choice is enabled, and the title built from "Open" and "Net".
struct ModeRow
{
    int mode;
    const char* caption;
    ResultReport report;
    bool listingChoices, certificates, reportGroup, leaderBoard, smallFont, firstEnabled;
    const char* title; // for tournament "Open" and game "Net"
};

// Across modes 1 to 12, only mode 1 offers listing choices and enables its first choice. Modes 1
// to 5 offer certificates; modes 6 to 12 show the leader board instead. Modes 11 and 12 drop the
// report group and the small font. Modes 1 to 5 keep the tournament name alone as title. Modes 6
// to 8 append the game name after " -- ". Modes 9 to 12 append a fixed name in place of the game
// name.
TEST(PrintingModes, EachModeShowsItsChoicesAndTitle)
{
    using R = ResultReport;
    const ModeRow rows[] = {
        {1, "Listed by Standing", R::ResultsListing, true, true, true, false, true, true, "Open"},
        {2, "Skins", R::SkinsTree, false, true, true, false, true, false, "Open"},
        {3, "Team Skins", R::SkinsTree, false, true, true, false, true, false, "Open"},
        {4, "Tournament money winners", R::PayoutList, false, true, true, false, true, false, "Open"},
        {5, "Money Winners", R::BreakdownTree, false, true, true, false, true, false, "Open"},
        {6, "Leader Board", R::LargeType, false, false, true, true, true, false, "Open -- Net"},
        {7, "Leader Board", R::LargeType, false, false, true, true, true, false, "Open -- Net"},
        {8, "Tournament money winners", R::LargeType, false, false, true, true, true, false, "Open -- Net"},
        {9, "Leader Board", R::LargeType, false, false, true, true, true, false, "Open -- Skins"},
        {10, "Leader Board", R::LargeType, false, false, true, true, true, false, "Open -- Winnings Breakdown"},
        {11, "Leader Board", R::LargeType, false, false, false, true, false, false, "Open -- Hole by Hole"},
        {12, "Leader Board", R::LargeType, false, false, false, true, false, false, "Open -- Tee Roster"},
    };
    for (const ModeRow& row : rows) {
        // Failures in the loop are labelled with the mode number.
        SCOPED_TRACE(row.mode);
        const ModeSetup& s = modeSetup(row.mode);
        EXPECT_EQ(s.firstCaption, row.caption);
        EXPECT_EQ(s.firstReport, row.report);
        EXPECT_EQ(s.listingChoices, row.listingChoices);
        EXPECT_EQ(s.certificates, row.certificates);
        EXPECT_EQ(s.reportGroup, row.reportGroup);
        EXPECT_EQ(s.leaderBoard, row.leaderBoard);
        EXPECT_EQ(s.smallFont, row.smallFont);
        EXPECT_EQ(s.firstEnabled, row.firstEnabled);
        EXPECT_EQ(reportTitle(s, "Open", "Net"), row.title);
    }
    // Of the two leader board modes checked here, only 12 sets indexes.
    EXPECT_TRUE(modeSetup(12).indexes);
    EXPECT_FALSE(modeSetup(11).indexes);
}

// Fill_TList makes one line per named player, so an entry's empty name slot makes no line. perTeam
// reports the players per entry, 2 here. The entry amount 5000 is split over its two players, 2500
// each. The removed flag, entry number, game name and date are copied onto each of the entry's
// lines. The first player gets capt 1 and the others 10.
TEST(ResultLines, FillTListMakesALinePerNamedPlayerWithTheEntrysValues)
{
    results::TTObj first = entry(7, 1, {"Ann", "Bob"}, 5000);
    first.rmvd = true;
    results::TTObj second = entry(3, 2, {"Cy", ""}, 0, 72);
    int perTeam = 0;
    const std::vector<mnObj> tl = Fill_TList({first, second}, "Two-Man", "6/14/2026", &perTeam);

    ASSERT_EQ(tl.size(), 3u); // the empty slot makes no line
    EXPECT_EQ(perTeam, 2);
    EXPECT_EQ(tl[0].pn, "Ann");
    EXPECT_EQ(tl[0].capt, 1);
    EXPECT_EQ(tl[1].pn, "Bob");
    EXPECT_EQ(tl[1].capt, 10);
    EXPECT_EQ(tl[1].pid, 71);
    EXPECT_EQ(tl[1].team_no, 7);
    EXPECT_EQ(tl[1].tamount, 5000);
    EXPECT_EQ(tl[1].pamount, 2500);
    EXPECT_TRUE(tl[1].rmvd);
    EXPECT_EQ(tl[1].placestr, "1(70)");
    EXPECT_EQ(tl[1].game_name, "Two-Man");
    EXPECT_EQ(tl[1].eventdate, "6/14/2026");
    EXPECT_EQ(tl[2].pn, "Cy");
    // The total given to the second entry (72) reaches its line unchanged.
    EXPECT_EQ(tl[2].total, 72);
}

// Grid rows keep their names exactly, leading spaces included. A row without an amount becomes
// pamount 0.
TEST(ResultLines, GridRowsGiveNameAndAmountAndAnEmptyAmountIsZero)
{
    const std::vector<mnObj> tl =
        linesFromGrid({{"   Ann", 1250}, {"   Bob", std::nullopt}}, "Money Winners", "6/14/2026");
    ASSERT_EQ(tl.size(), 2u);
    EXPECT_EQ(tl[0].pn, "   Ann");
    EXPECT_EQ(tl[0].pamount, 1250);
    EXPECT_EQ(tl[1].pamount, 0);
}

// sortByPlaceTeam orders by place, then team, then capt with 1 first, keeping input order for
// equal lines. The place-1 line "a" comes first. Team 4 gives b, b1, b2, with b1 before b2 as
// given. Team 9 gives c, d. sortByTeamPosition ignores place: team 4, then 9, then 12, so "a"
// moves to the end.
TEST(ResultLines, TiesGoByTeamThenTheFirstPlayerAndEqualLinesKeepTheirOrder)
{
    const auto line = [](int place, int team, int capt, const char* name) {
        mnObj m;
        m.place = place;
        m.team_no = team;
        m.capt = capt;
        m.pn = name;
        return m;
    };
    std::vector<mnObj> tl{line(2, 9, 10, "d"), line(2, 9, 1, "c"), line(2, 4, 10, "b1"), line(2, 4, 10, "b2"),
                          line(1, 12, 1, "a"), line(2, 4, 1, "b")};
    sortByPlaceTeam(tl);
    QStringList order;
    for (const mnObj& m : tl)
        order << m.pn;
    EXPECT_EQ(order, (QStringList{"a", "b", "b1", "b2", "c", "d"}));

    sortByTeamPosition(tl);
    order.clear();
    for (const mnObj& m : tl)
        order << m.pn;
    EXPECT_EQ(order, (QStringList{"b", "b1", "b2", "c", "d", "a"}));
}

// Without moneyOnly, coupledOptions leaves excludeRemoved false and showDollars as set. With
// moneyOnly, both are forced on.
TEST(PrintOptions, MoneyWinnersOnlyTicksAmountsAndExcludesRemoved)
{
    PrintOptions options;
    options.showDollars = false;
    EXPECT_FALSE(coupledOptions(options).excludeRemoved);
    EXPECT_FALSE(coupledOptions(options).showDollars);
    options.moneyOnly = true;
    EXPECT_TRUE(coupledOptions(options).excludeRemoved);
    EXPECT_TRUE(coupledOptions(options).showDollars);
}

// The box accepts an empty text or one to eight digits, with no sign and no spaces. A blank text
// reads as -1, meaning no number, and leading zeros are dropped. Turning -1 back into text gives
// an empty box.
TEST(CertificateNumber, TheBoxTakesUpToEightDigitsAndEmptyMeansNone)
{
    EXPECT_TRUE(acceptableCertificateText(""));
    EXPECT_TRUE(acceptableCertificateText("12345678"));
    EXPECT_FALSE(acceptableCertificateText("123456789"));
    EXPECT_FALSE(acceptableCertificateText("12a"));
    EXPECT_FALSE(acceptableCertificateText("-5"));
    EXPECT_FALSE(acceptableCertificateText(" 5"));
    EXPECT_EQ(certnoFromText("  "), -1);
    EXPECT_EQ(certnoFromText("0100"), 100);
    EXPECT_EQ(certificateText(-1), "");
    EXPECT_EQ(certificateText(111), "111");
}

// entry(team, place, ...) gives places 2, 2 and 1. By default the lines follow place, so Al (place
// 1) leads. ByEntry orders by entry number, so entry 2's Bea leads. SideBySide returns to place
// order and counts as a certificate choice. Compressed switches the report to the compressed
// listing.
TEST(ResultsPrintingSession, ChoicesSortTheLinesAndPickTheirReport)
{
    PrintingHandOver handOver;
    handOver.whichone = 1;
    handOver.game_name = "Net";
    handOver.entries = {entry(5, 2, {"Eve", "Fay"}), entry(2, 2, {"Bea", "Cal"}), entry(9, 1, {"Al", "Di"})};
    ResultsPrintingSession session(handOver, {"Open", "6/14/2026"});
    EXPECT_EQ(session.lines().front().pn, "Al"); // by place when shown
    EXPECT_EQ(session.report(), ResultReport::ResultsListing);
    EXPECT_EQ(session.title(), "Open");

    session.choose(ReportChoice::ByEntry);
    EXPECT_EQ(session.lines().front().pn, "Bea");
    EXPECT_EQ(session.report(), ResultReport::ResultsListing);
    session.choose(ReportChoice::SideBySide);
    EXPECT_EQ(session.lines().front().pn, "Al");
    EXPECT_TRUE(session.certificateChosen());
    session.choose(ReportChoice::Compressed);
    EXPECT_EQ(session.report(), ResultReport::CompressedListing);
}

// A tee roster becomes mode 12 with game name "Tee Roster", keeping its shotgun flag. Its player
// list is viewed rather than copied. A session over it makes no result lines and leaves the list
// unchanged.
TEST(PrintingHandOvers, TheListsOfTheOpenersAreViewedNotCopied)
{
    teesheet::JpgRosterHandOver roster;
    roster.rndsfin = roster.st_rnd = 2;
    roster.shotgun = true;
    roster.pList.resize(3);
    roster.pList[1].name = "Smith, Al";
    const std::vector<teesheet::TTObj> before = roster.pList;
    PrintingHandOver handOver = printingHandOver(roster);
    EXPECT_EQ(handOver.whichone, 12);
    EXPECT_EQ(handOver.game_name, "Tee Roster");
    EXPECT_TRUE(handOver.shotgun);
    // The same data pointer shows the hand-over views the roster's list, so the roster must
    // outlive the hand-over and any session over it.
    EXPECT_EQ(handOver.roster.data(), roster.pList.data());
    {
        // The session is scoped so it is destroyed before the roster is compared with its earlier
        // copy.
        ResultsPrintingSession session(handOver, {"Open", "6/14/2026"});
        EXPECT_TRUE(session.lines().empty());
        EXPECT_EQ(session.title(), "Open -- Tee Roster");
    }
    EXPECT_EQ(roster.pList, before);

    results::ReportHandOver skins;
    skins.whichone = 2;
    results::SkinHeader round;
    round.text = "Round 1 Gross, 2 at $50.00/skin";
    round.skins.push_back({"3----(2) Ann", {}});
    skins.skins.tree = {round};
    skins.skins.winnings = {{1, "Ann", 5000}};
    skins.skins.sklist.resize(1);
    // A skins hand-over flattens each header into a level-0 tree line followed by its skins at
    // level 1: 1 + 1 = 2 lines here. Winnings become grid rows that keep their cents. sklist is
    // viewed through skinsWinners, not copied.
    handOver = printingHandOver(skins);
    ASSERT_EQ(handOver.tree.size(), 2u);
    EXPECT_EQ(handOver.tree[1].level, 1);
    ASSERT_EQ(handOver.grid.size(), 1u);
    EXPECT_EQ(handOver.grid[0].cents, 5000);
    EXPECT_EQ(handOver.skinsWinners.data(), skins.skins.sklist.data());
}

} // namespace
} // namespace pinvale::output
