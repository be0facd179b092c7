// The results form's commands on fake ranked games: choosing games, the enabling of Cut and One-way, the one-way
// rule, ordering by name, the page-change steps and what a report is handed.
#include "scoring/results/ResultCommands.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// ppt is taken from the number of player ids. pn defaults to one "x" per player, so entries of any
// size have names that line up with pid.
TTObj team(int teamNo, std::vector<int> pids, qint64 cents, std::vector<QString> names = {})
{
    TTObj entry;
    entry.team_no = teamNo;
    entry.ppt = static_cast<int>(pids.size());
    entry.pid = std::move(pids);
    entry.tamount = cents;
    entry.pn = names.empty() ? std::vector<QString>(entry.pid.size(), QStringLiteral("x")) : std::move(names);
    return entry;
}

// Builds a GameRow with code, purse and ppt only. Every other column keeps its default.
GameRow game(int code, int purse = 1000, int ppt = 2)
{
    GameRow row;
    row.code = code;
    row.purse = purse;
    row.ppt = ppt;
    return row;
}

TEST(Selection, ChoosingAThenBMovesAToTheRightAndBAgainOnlyPays)
{
    SelectionMemory memory;
    // The fourth argument is false while a show is still running, so only the pay is redone,
    // whatever is chosen.
    EXPECT_EQ(decideSelection(memory, 5, kNoGameShown, false), SelectionAction::RepayLeft) << "show still running";
    EXPECT_EQ(decideSelection(memory, 0, kNoGameShown, true), SelectionAction::RankLeft);
    // Choosing game 1 while game 0 is on the left moves 0 to the right and ranks 1 on the left.
    EXPECT_EQ(decideSelection(memory, 1, 0, true), SelectionAction::MoveLeftRightAndRank);
    EXPECT_EQ(decideSelection(memory, 1, 1, true), SelectionAction::RepayLeft);
    // The memory is reset to its default, so the same choice is treated as new and ranked, not
    // moved.
    memory = {}; // a list reload forgets the last choice
    EXPECT_EQ(decideSelection(memory, 1, 1, true), SelectionAction::RankLeft) << "ranked again, not moved";
}

TEST(Enabling, CutAndOneWay)
{
    GameRow main = game(0);
    main.rndsFin = 2;
    main.noOfRnds = 3;
    // Two of three rounds finished on game 0 allows a cut; once rndsFin reaches noOfRnds it does
    // not.
    EXPECT_TRUE(cutEnabled(main));
    main.rndsFin = 3;
    EXPECT_FALSE(cutEnabled(main)) << "every round finished";
    GameRow pairs = game(1);
    pairs.rndsFin = 1;
    pairs.noOfRnds = 2;
    EXPECT_FALSE(cutEnabled(pairs)) << "only the main event is cut";

    // The arguments are: entries removed, left game, left purse, right game. Each following line
    // changes one of them from the enabled case.
    EXPECT_TRUE(oneWayEnabled(false, game(1), 1000, game(2)));
    EXPECT_FALSE(oneWayEnabled(true, game(1), 1000, game(2))) << "entries removed";
    EXPECT_FALSE(oneWayEnabled(false, game(1), 0, game(2))) << "no purse on the left";
    EXPECT_FALSE(oneWayEnabled(false, game(1), 1000, game(2, 0)));
    EXPECT_FALSE(oneWayEnabled(false, game(1), 1000, game(2, 1000, 4))) << "other team size";
    EXPECT_FALSE(oneWayEnabled(false, game(1), 1000, game(kNoGameShown)));
}

TEST(FindDoubleWinner, TheSmallerPrizeLosesTheEntryAndEqualPrizesLeaveTheLeft)
{
    // The same players in the same order are paid on both sides. The smaller prize is on the left,
    // so the left entry is reported, with gap = 5000 − 8000 = −3000.
    const auto found = FindDoubleWinner({team(1, {11, 12}, 5000)}, {team(7, {11, 12}, 8000)});
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->fromLeft);
    EXPECT_EQ(found->team_no, 1);
    EXPECT_EQ(found->gap, -3000);

    const auto equal = FindDoubleWinner({team(1, {11, 12}, 8000)}, {team(7, {11, 12}, 8000)});
    ASSERT_TRUE(equal);
    EXPECT_FALSE(equal->fromLeft);
    EXPECT_EQ(equal->team_no, 7);

    // Players are matched by position, so the same two ids in another order are not treated as the
    // same entry.
    EXPECT_FALSE(FindDoubleWinner({team(1, {11, 12}, 8000)}, {team(7, {12, 11}, 8000)})) << "other order";
    EXPECT_FALSE(FindDoubleWinner({team(1, {11, 12}, 8000)}, {team(7, {11, 12}, 0)})) << "unpaid on the right";
    EXPECT_FALSE(FindDoubleWinner({team(1, {11}, 8000)}, {team(7, {11, 12}, 800)})) << "other team size";
}

// Two grids whose removals re-pay like the form: a removed entry loses its money.
class FakeGrids : public OneWayGrids
{
public:
    std::vector<TTObj> left, right;
    // Compared with the count of removals already recorded, so 1 fails the second call. -1 never
    // matches.
    int failAt = -1; // the removal that fails (0 the first)
    // When set, a removal is recorded but the entry keeps its money, as if the write did not take
    // effect.
    bool ignoreRemovals = false;
    std::vector<std::pair<bool, int>> removed;

    const std::vector<TTObj>& entries(bool isLeft) const override { return isLeft ? left : right; }
    bool remove(bool isLeft, int teamNo, QString* error) override
    {
        // The failing call returns before recording, so `removed` holds only the removals that
        // succeeded.
        if (static_cast<int>(removed.size()) == failAt) {
            *error = QStringLiteral("write refused");
            return false;
        }
        removed.emplace_back(isLeft, teamNo);
        if (!ignoreRemovals)
            for (TTObj& entry : isLeft ? left : right)
                if (entry.team_no == teamNo) {
                    entry.rmvd = true;
                    // Zeroing the amount mirrors the form's re-pay, so the next search no longer
                    // sees this entry as paid twice.
                    entry.tamount = 0;
                }
        return true;
    }
};

TEST(OneWay, RemovesUntilNoEntryIsPaidTwiceAndStopsAtAFailedWrite)
{
    const std::vector<TTObj> left{team(1, {11, 12}, 5000), team(2, {21, 22}, 8000), team(3, {31, 32}, 1000)};
    const std::vector<TTObj> right{team(4, {21, 22}, 8000), team(5, {11, 12}, 8000), team(6, {41, 42}, 3000)};
    FakeGrids grids;
    grids.left = left;
    grids.right = right;
    QString error;
    // Team 1 (5000) loses to team 5 (8000), so left 1 is removed. Teams 2 and 4 tie at 8000, so
    // the right one, team 4, goes. Team 3 and team 6 share no players.
    EXPECT_TRUE(runOneWay(grids, &error));
    EXPECT_EQ(grids.removed, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 4}}));

    FakeGrids failing;
    failing.left = left;
    failing.right = right;
    // The second removal fails, so runOneWay returns false with the grid's error, and only the
    // first removal is recorded.
    failing.failAt = 1;
    EXPECT_FALSE(runOneWay(failing, &error));
    EXPECT_EQ(error, "write refused");
    EXPECT_EQ(failing.removed.size(), 1u);

    FakeGrids stuck; // a removal that does not take: stops instead of spinning
    stuck.left = {team(1, {11, 12}, 5000)};
    stuck.right = {team(5, {11, 12}, 8000)};
    stuck.ignoreRemovals = true;
    // Removing team 1 leaves it still paid twice. The run gives up after one attempt instead of
    // choosing it again forever.
    EXPECT_FALSE(runOneWay(stuck, &error));
    EXPECT_EQ(stuck.removed.size(), 1u);
}

TEST(OrderByName, MovesWholeEntriesOfAnySizeStably)
{
    std::vector<TTObj> ranked{team(1, {11, 12, 13}, 0, {"Moss,A", "Baker,B", "Cole,C"}),
                              team(2, {21}, 0, {"Adams,Z"}), team(3, {31, 32}, 0, {"Moss,A", "Zeal,Q"}),
                              team(4, {41, 42}, 0, {"adams,a", "Dunn,D"})};
    const std::vector<TTObj> byName = orderedByName(ranked);
    std::vector<int> teams;
    for (const TTObj& entry : byName)
        teams.push_back(entry.team_no);
    // The expected order matches an ordinal sort by each entry's first name. "Adams,Z" comes
    // first, and "adams,a" comes last because lower case sorts after capitals.
    EXPECT_EQ(teams, (std::vector<int>{2, 1, 3, 4})) << "ordinal: capitals first; equal names keep rank order";
    EXPECT_EQ(byName[1].pn.size(), 3u);
    // The three-player entry arrives whole, with its names still in their own order.
    EXPECT_EQ(byName[1].pn[2], "Cole,C");
}

TEST(PageChange, StepsDependOnWhereItGoes)
{
    // The five flags are given in declaration order of PageChange; only the page pair and the
    // results checked below are read here.
    PageChange toPayBreak{ResultsPage::Events, ResultsPage::PayBreak, false, true, false, false, false};
    PageChangePlan plan = planPageChange(toPayBreak);
    EXPECT_TRUE(plan.postSkinsSettings);
    EXPECT_FALSE(plan.tieBreakEnabled);
    EXPECT_FALSE(plan.postListRow) << "Pay Break keeps editing the row";
    EXPECT_TRUE(plan.listEnabled);
    EXPECT_TRUE(plan.payBreakBecomesLast);
    EXPECT_FALSE(plan.leaderBoardEnabled);

    PageChange back{ResultsPage::PayBreak, ResultsPage::Events, true, true, true, true, true};
    plan = planPageChange(back);
    // The flag values differ between `back` and `toPayBreak`, so these expectations show what
    // leaving Pay Break adds.
    EXPECT_TRUE(plan.completePayBreakEdit);
    EXPECT_TRUE(plan.selectCurrentGame);
    EXPECT_TRUE(plan.tieBreakEnabled);
    EXPECT_TRUE(plan.untickListOnlyChecked);
    EXPECT_TRUE(plan.postCalcutta);
    EXPECT_EQ(plan.leaderBoardCaption, "Leader Board");

    plan = planPageChange({ResultsPage::Events, ResultsPage::MergedPay, false, true, true, false, false});
    EXPECT_FALSE(plan.untickListOnlyChecked) << "Merged Pay keeps its own tick";
    EXPECT_TRUE(plan.listToFirstRow);
    EXPECT_TRUE(plan.listGrey);
    EXPECT_EQ(plan.leaderBoardCaption, "Money Winner JPG");
    plan = planPageChange({ResultsPage::MergedPay, ResultsPage::League, false, true, false, false, false});
    EXPECT_TRUE(plan.listToFirstRow);
    EXPECT_FALSE(plan.listEnabled);
    plan = planPageChange({ResultsPage::Events, ResultsPage::SkinsJunk, false, true, false, false, false});
    EXPECT_FALSE(plan.postSkinsSettings);
    EXPECT_EQ(plan.leaderBoardCaption, "Skin JPG");
}

TEST(HandOver, EachControlHandsItsGameAndFields)
{
    HandOverInput input;
    // The key is copied through unchanged; each case below checks it comes back equal.
    input.key = {QDate(2026, 5, 1), 3};
    input.left = game(-51, 500, 1);
    input.left.rndsFin = 2;
    input.left.stRnd = 1;
    input.left.noOfRnds = 3;
    input.right = game(1);
    input.right.rndsFin = 1;
    input.leftName = QStringLiteral("B - Flight Net");
    input.rightName = QStringLiteral("Pairs");
    input.leftEntries = {team(9, {9}, 2500)};
    input.rightEntries = {team(1, {11, 12}, 8000), team(2, {21, 22}, 0)};
    // Only the Skins/Junk JPG case hands over a rounds value with no tournament number, and the
    // test expects it to be these 3 skin rounds.
    input.skinRounds = 3;

    struct Case
    {
        const char* what;
        ReportControl control;
        int whichbutton;
        ResultsPage page;
        bool details;
        int whichone;
        QString name;
        ReportGrid grid;
        std::optional<int> tournNo, rndsfin, evidx;
        bool email;
        int round;
    };
    const Case cases[] = {
        {"PDF after the left Report", ReportControl::PdfReport, 1, ResultsPage::Events, false, 1, "B - Flight Net",
         ReportGrid::Left, -51, 2, {}, false, 0},
        {"right Report", ReportControl::RightReport, 1, ResultsPage::Events, false, 1, "Pairs", ReportGrid::Right, 1,
         1, {}, false, 0},
        {"PDF after individual skins", ReportControl::PdfReport, 2, ResultsPage::SkinsJunk, false, 2,
         "Individual Skins", ReportGrid::IndividualSkins, {}, {}, {}, false, 0},
        {"team skins", ReportControl::TeamSkinsReport, 1, ResultsPage::SkinsJunk, false, 3, "Team Skins",
         ReportGrid::TeamSkins, {}, {}, {}, false, 0},
        {"PDF after merged totals", ReportControl::PdfReport, 4, ResultsPage::MergedPay, false, 4, "Money Winners",
         ReportGrid::MergedPay, {}, {}, {}, false, 0},
        {"PDF after merged details", ReportControl::PdfReport, 5, ResultsPage::MergedPay, true, 5,
         "Money Winners---Detail", ReportGrid::MergedPay, {}, {}, {}, false, 0},
        {"JPG on Merged Pay details", ReportControl::JpgReport, 1, ResultsPage::MergedPay, true, 10,
         "Money Winners---Detail", ReportGrid::MergedPay, {}, {}, {}, true, 0},
        {"JPG on Merged Pay totals", ReportControl::JpgReport, 1, ResultsPage::MergedPay, false, 8, "Money Winners",
         ReportGrid::MergedPay, {}, {}, {}, true, 0},
        {"JPG on Skins/Junk", ReportControl::JpgReport, 1, ResultsPage::SkinsJunk, false, 9, "Individual Skins",
         ReportGrid::None, {}, 3, {}, true, 0},
        {"JPG on Events: the selected event", ReportControl::JpgReport, 1, ResultsPage::Events, false, 6,
         "B - Flight Net", ReportGrid::Left, -51, 2, -1, true, 0},
        {"selected event only", ReportControl::SelectedEventJpgs, 1, ResultsPage::Events, false, 6,
         "B - Flight Net", ReportGrid::Left, -51, 2, -1, true, 0},
        {"all checked", ReportControl::AllCheckedJpgs, 1, ResultsPage::Events, false, 7, "B - Flight Net",
         ReportGrid::Left, -51, 2, {}, true, 0},
        {"all checked ending round 2", ReportControl::RoundJpgs, 1, ResultsPage::Events, false, 7,
         "B - Flight Net", ReportGrid::Left, -51, 2, {}, true, 2},
    };
    // The same input is reused; each case overwrites only the control, button, page, details flag
    // and round before handing over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.control = c.control;
        input.whichbutton = c.whichbutton;
        input.page = c.page;
        input.mergedDetails = c.details;
        input.round = c.round;
        const ReportHandOver out = reportHandOver(input);
        EXPECT_EQ(out.key, input.key);
        EXPECT_EQ(out.whichone, c.whichone);
        EXPECT_EQ(out.game_name, c.name);
        EXPECT_EQ(out.grid, c.grid);
        EXPECT_EQ(out.tourn_no, c.tournNo);
        EXPECT_EQ(out.rndsfin, c.rndsfin);
        // evidx is -1 only for the two Events cases that hand over the selected event; every other
        // case hands over no evidx.
        EXPECT_EQ(out.evidx, c.evidx);
        EXPECT_EQ(out.emailShown, c.email);
        EXPECT_EQ(out.roundofInterest, c.round);
        // The tests expect only whichone 7, the all-checked and round JPG runs, to select the
        // first checked game.
        EXPECT_EQ(handOverSelectsFirstChecked(c.control), c.whichone == 7);
        if (c.grid == ReportGrid::Left) {
            ASSERT_EQ(out.entries.size(), 1u);
            // The left entry's 2500 is read back from the copy handed over, matched to
            // leftEntries.
            EXPECT_EQ(out.entries[0].tamount, 2500) << "the money travels as a value";
            EXPECT_EQ(out.st_rnd, 1);
            EXPECT_EQ(out.num_rnds, 3);
        }
        if (c.grid == ReportGrid::Right) {
            // Both right entries are handed over, including the unpaid one.
            EXPECT_EQ(out.entries.size(), 2u);
        }
    }
}

} // namespace
