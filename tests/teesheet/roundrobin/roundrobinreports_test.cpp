/*
 * Checks the round robin pairing report and the season schedule report by building schedules in
 * memory, preparing their page models and counting pages, items named Line, texts and font sizes.
 * scheduleOf builds a shotgun schedule of n named teams, pairings prepares the report for one
 * choice, and linesOn counts the Line items of a page. The season tests feed seasonPageBreaks and
 * Tqrrrtree flat lists of level 0 round nodes and level 1 match nodes made by season. The last
 * test exports both reports to PDF and reads them back through the pdftotext tool.
 */
#include "teesheet/roundrobin/RoundRobinReports.h"

#include "core/report/ReportExport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

// Team t gets number t + 1, position t and a name with a space after the comma, so team 8 is
// "Smith8, John"; the report expectations below read it without that space. The single group entry
// is given all n teams, every odd grid slot is SlotAB with the even grid a copy, and CalcRR gets
// teamsPerGroup both as its argument and in its options.
TRoundRobinObject scheduleOf(int n, int teamsPerGroup)
{
    std::vector<RRTeam> teams;
    for (int t = 0; t < n; ++t)
        teams.push_back({.team_no = t + 1, .name = QStringLiteral("Smith%1, John").arg(t + 1), .position = t});
    TRoundRobinObject rr;
    rr.changetree(std::move(teams));
    TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = true;
    setup.groups[0].teams = n;
    setup.oddGrid.fill(SlotAB);
    setup.evenGrid = setup.oddGrid;
    rr.CalcRR(teamsPerGroup, setup, {.roundRobin = true, .teamsPerGroup = teamsPerGroup});
    return rr;
}

report::PageModel pairings(const TRoundRobinObject& rr, RoundRobinReportChoice choice)
{
    // The date and title strings are the same for every test here; the title is the one the PDF
    // test looks for.
    TRoundRobinReport report(rr, choice, {}, "6/13/2026", "Club Round Robin");
    return report.report().prepare();
}

int linesOn(const report::Page& page)
{
    // Only items named "Line" are counted, so headings and titles drawn under other names do not
    // add to the count.
    return int(page.itemsNamed("Line").size());
}

TEST(RoundRobinReport, ByRoundBreaksPagesAtGroupsExceptGroupsOfSix)
{
    // Twelve teams in groups of six play three matches a round per group; 2 * (1 + 3) is one
    // further Line item plus three matches for each of the two groups, all on a single page.
    const report::PageModel six = pairings(scheduleOf(12, 6), {.round = 1});
    ASSERT_EQ(six.pageCount(), 1);
    EXPECT_TRUE(six.pages[0].findText("Group 1"));
    EXPECT_TRUE(six.pages[0].findText("Group 2"));
    EXPECT_EQ(linesOn(six.pages[0]), 2 * (1 + 3));
    // Every round of both groups: the lines run on over the page, the groups still follow each other.
    const report::PageModel sixAll = pairings(scheduleOf(12, 6), {});
    ASSERT_EQ(sixAll.pageCount(), 2);
    EXPECT_TRUE(sixAll.pages[0].findText("Group 2"));

    // With groups of eight, round 1 of the second group opens a new page, so page two names Group
    // 2 and not Group 1.
    const report::PageModel eight = pairings(scheduleOf(16, 8), {.round = 1});
    ASSERT_EQ(eight.pageCount(), 2);
    EXPECT_TRUE(eight.pages[1].findText("Group 2"));
    EXPECT_FALSE(eight.pages[1].findText("Group 1"));
    // One round alone, its match lines fitted between 8 and 12 points.
    const report::PageModel roundThree = pairings(scheduleOf(16, 8), {.group = 2, .round = 3});
    ASSERT_EQ(roundThree.pageCount(), 1);
    // Group 2 of eight teams plays four matches in round 3, plus one further Line item: 1 + 4.
    EXPECT_EQ(linesOn(roundThree.pages[0]), 1 + 4);
    EXPECT_TRUE(roundThree.pages[0].findText("Round 3"));
    for (const report::PageItem* line : roundThree.pages[0].itemsNamed("Line")) {
        EXPECT_GE(line->font.pointSize, 8);
        EXPECT_LE(line->font.pointSize, 12);
    }
}

TEST(RoundRobinReport, ByTeamPrintsAPagePerTeamOrTheChosenTeam)
{
    const TRoundRobinObject rr = scheduleOf(12, 6);
    const report::PageModel all = pairings(rr, {.byTeam = true});
    // One page per team, so twelve teams give twelve pages. Page index 7 is team 8, the second
    // team of group 2 when groups hold six, and holds one further Line item plus five, one for
    // each of its five group mates.
    ASSERT_EQ(all.pageCount(), 12);
    EXPECT_EQ(linesOn(all.pages[7]), 1 + 5);
    EXPECT_TRUE(all.pages[7].findText("Group 2        Team 2 (Smith8,John)"));
    EXPECT_FALSE(all.pages[7].findItem("GroupName"));

    // The group counts from 1 and the team from 0, so group 2, team 1 is the second team of the
    // second group, captioned Team 2; exactly one text on the page contains "Team ".
    const report::PageModel one = pairings(rr, {.byTeam = true, .group = 2, .team = 1});
    ASSERT_EQ(one.pageCount(), 1);
    EXPECT_EQ(one.pages[0].texts().filter("Team ").size(), 1);
    EXPECT_TRUE(one.pages[0].findText("Group 2        Team 2 (Smith8,John)"));
}

TEST(RoundRobinReport, AnEmptyScheduleIsTheHeaderAlone)
{
    // A schedule of no teams may give no page or a single page; either passes, and a page, if
    // there is one, must hold no Line item.
    const report::PageModel empty = pairings(scheduleOf(0, 8), {});
    ASSERT_LE(empty.pageCount(), 1);
    if (empty.pageCount() == 1) {
        EXPECT_EQ(linesOn(empty.pages[0]), 0);
    }
}

TEST(RoundRobinReport, SpecificTeamFollowsTheTypeAndTheChosenNode)
{
    const TRoundRobinObject rr = scheduleOf(20, 10); // two groups of ten
    ASSERT_EQ(rr.FGroups, 2);
    const ScheduleSelection teamNode{.kind = ScheduleNodeKind::Team, .group = 2, .team = 9};
    ScheduleSelection roundNode = teamNode;
    roundNode.kind = ScheduleNodeKind::TeamRound;
    const ScheduleSelection otherNode{}; // a heading, a branch, a "By Round" line, whatever its caption
    ScheduleSelection noSuchTeam = teamNode;
    noSuchTeam.team = 10;
    ScheduleSelection noSuchGroup = teamNode;
    noSuchGroup.group = 3;
    // Each case is a label, the byTeam flag, the chosen tree node or none, and whether Specific
    // Team should be enabled. Team indices count from 0, so in a group of ten team 10 lies past
    // the end, and group 3 lies past the two groups the schedule has.
    const std::vector<std::tuple<const char*, bool, std::optional<ScheduleSelection>, bool>> cases = {
        {"a team node by team", true, teamNode, true},
        {"one of its rounds", true, roundNode, true},
        {"by round", false, teamNode, false},
        {"nothing chosen", true, std::nullopt, false},
        {"another node", true, otherNode, false},
        {"a team the schedule lacks", true, noSuchTeam, false},
        {"a group the schedule lacks", true, noSuchGroup, false},
    };
    for (const auto& [name, byTeam, selection, enabled] : cases) {
        SCOPED_TRACE(name);
        const SpecificTeamState state = specificTeamState(byTeam, selection, &rr);
        EXPECT_EQ(state.enabled, enabled);
        // The caption names the team from the schedule (team 10 has two digits).
        EXPECT_EQ(state.caption, enabled ? "Team 10 (" + rr.findteam(2, 9) + ")" : "Selected Team");
        if (enabled) {
            EXPECT_EQ(state.group, 2);
            EXPECT_EQ(state.team, 9);
        }
    }
    // Even a valid team node is refused when there is no schedule to look it up in.
    EXPECT_FALSE(specificTeamState(true, teamNode, nullptr).enabled) << "no schedule, no team";
}

// Each round is a level 0 node "Round r" followed by `matches` level 1 nodes pairing teams 2m-1
// and 2m, so season(2, 3) gives Round 1, three matches, Round 2, three matches: eight nodes.
std::vector<ScheduleNode> season(int rounds, int matches)
{
    std::vector<ScheduleNode> nodes;
    for (int r = 1; r <= rounds; ++r) {
        nodes.push_back({0, QStringLiteral("Round %1").arg(r)});
        for (int m = 1; m <= matches; ++m)
            nodes.push_back({1, QStringLiteral("Team %1 VS Team %2").arg(2 * m - 1).arg(2 * m)});
    }
    return nodes;
}

int firstPageRounds(const report::PageModel& model)
{
    // Counts first-page texts that are exactly "Round" and a number, which is how many rounds the
    // first page holds.
    return int(model.pages.front().texts().filter(QRegularExpression("^Round \\d+$")).size());
}

std::vector<bool> roundBreaks(const std::vector<ScheduleNode>& nodes, int teams)
{
    // seasonPageBreaks gives one flag per node; only the flags of level 0 round nodes are kept, in
    // order, since the tests compare breaks at rounds.
    const std::vector<bool> breaks = seasonPageBreaks(nodes, teams);
    std::vector<bool> atRounds;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k].level == 0)
            atRounds.push_back(breaks[k]);
    return atRounds;
}

TEST(SeasonSchedule, ThePageCounterStartsAtMinusOneAboveFiftyTwoTeams)
{
    // 60 teams: the first round asks for no break; every later round starts a page.
    EXPECT_EQ(roundBreaks(season(4, 30), 60), (std::vector<bool>{false, true, true, true}));
    // Four rounds with a break before each of rounds 2 to 4 give four pages, the first holding a
    // single round.
    const report::PageModel sixty = Tqrrrtree(season(4, 30), 60, "Tuesday League").report().prepare();
    EXPECT_EQ(sixty.pageCount(), 4);
    EXPECT_EQ(firstPageRounds(sixty), 1);
    // 52 teams: the first round asks for a break on the empty first page, which leaves no blank page.
    EXPECT_EQ(roundBreaks(season(3, 26), 52), (std::vector<bool>{true, true, true}));
    const report::PageModel fiftyTwo = Tqrrrtree(season(3, 26), 52, "Tuesday League").report().prepare();
    EXPECT_EQ(fiftyTwo.pageCount(), 3);
    EXPECT_TRUE(fiftyTwo.pages.front().findText("Round 1"));
    // Small leagues keep several rounds to a page: 6 teams count 5 lines a round, a page after five rounds.
    EXPECT_EQ(roundBreaks(season(7, 3), 6), (std::vector<bool>{false, false, false, false, false, true, false}));
    // Small leagues keep several rounds to a page; lines are indented by level.
    const report::PageModel small = Tqrrrtree(season(4, 3), 6, "Tuesday League").report().prepare();
    EXPECT_EQ(small.pageCount(), 1);
    const report::Page& page = small.pages.front();
    // The round heading sits 20 units to the left of its match lines.
    EXPECT_DOUBLE_EQ(page.findText("Round 1")->rect.left() - page.findText("Team 1 VS Team 2")->rect.left(), -20);
    EXPECT_TRUE(page.findText("Tuesday League"));
    EXPECT_TRUE(page.findText("Page - 1"));
}

TEST(SeasonSchedule, AnEmptyTreePrintsNothingButTheHeader)
{
    // Zero nodes and zero teams: as with the pairing report, zero or one page passes, with no Line
    // item on it.
    const report::PageModel empty = Tqrrrtree({}, 0, "Tuesday League").report().prepare();
    ASSERT_LE(empty.pageCount(), 1);
    if (empty.pageCount() == 1) {
        EXPECT_TRUE(empty.pages[0].itemsNamed("Line").empty());
    }
}

QString pdfText(const report::PageModel& model)
{
    // The directory and the PDF in it are removed when dir goes out of scope at return, after
    // pdftotext has read the file.
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    QString error;
    EXPECT_TRUE(report::exportPdf(model, file, &error)) << error.toStdString();
    QProcess pdftotext;
    // -layout keeps the page's columns and "-" sends the text to standard output; if the tool
    // cannot start or runs past the 30-second wait, the text read is empty or partial and the
    // contains checks below fail.
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(RoundRobinReport, RendersToAReadablePdf)
{
    const QString text = pdfText(pairings(scheduleOf(12, 6), {}));
    // The match line shows names without the space after the comma that scheduleOf gave them, and
    // team 1 meets team 2 in some round of group 1.
    for (const char* expected : {"Round Robin Pairings", "Club Round Robin", "Group 2", "Smith1,John VS Smith2,John"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    const QString seasonText = pdfText(Tqrrrtree(season(2, 3), 6, "Tuesday League").report().prepare());
    for (const char* expected : {"Season Schedule", "Tuesday League", "Page - 1", "Team 5 VS Team 6"})
        EXPECT_TRUE(seasonText.contains(QString::fromLatin1(expected))) << expected;
}

} // namespace
} // namespace pinvale::teesheet
