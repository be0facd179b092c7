/*
 * Decides what the results form does on a selection, a page change and a report request, and runs
 * the one-way removal of entries paid in two games. Only SelectionMemory keeps state between
 * calls, and runOneWay drives the grids object it is given. Every other function maps its inputs
 * to a result. reportHandOver first fills the common hand-over according to the report control and
 * page, then adds the money-winner data when the chosen grid is the merged pay list.
 */
#include "scoring/results/ResultCommands.h"

#include <algorithm>

namespace pinvale::results {

SelectionAction decideSelection(SelectionMemory& memory, int code, int leftCode, bool showFinished)
{
    // Reselecting the last selected code, or any selection while finished games are hidden, only
    // repays the left grid and leaves the memory unchanged.
    if (!showFinished || code == memory.lastSelected)
        return SelectionAction::RepayLeft;
    memory.lastSelected = code;
    if (code == leftCode)
        return SelectionAction::RankLeft;
    // A different code is ranked on the left; the game already shown there moves to the right
    // first, unless nothing is shown.
    return leftCode == kNoGameShown ? SelectionAction::RankLeft : SelectionAction::MoveLeftRightAndRank;
}

bool cutEnabled(const GameRow& left)
{
    return left.code == kMainEvent && left.rndsFin < left.noOfRnds;
}

bool oneWayEnabled(bool anyRemoved, const GameRow& left, int leftPurse, const GameRow& right)
{
    // Requires that no entry is removed, that both grids show a game, that each purse is at least
    // 1 and that both games have the same players per team.
    return !anyRemoved && left.code != kNoGameShown && right.code != kNoGameShown && leftPurse >= 1
           && right.purse >= 1 && left.ppt == right.ppt;
}

std::optional<DoubleWinner> FindDoubleWinner(const std::vector<TTObj>& left, const std::vector<TTObj>& right)
{
    // Scans the left entries in order and, for each, the right entries in order, and stops at the
    // first pair of paid entries with the same players in the same order.
    for (const TTObj& a : left) {
        if (a.rmvd || a.tamount <= 0)
            continue;
        for (const TTObj& b : right) {
            if (b.rmvd || b.tamount <= 0 || a.ppt != b.ppt || a.pid != b.pid)
                continue;
            DoubleWinner found;
            // gap is left minus right: left 5000 and right 8000 cents give -3000, so fromLeft
            // names the left, the game paying less, and team_no is taken from that grid. Equal
            // amounts pick the right.
            found.gap = a.tamount - b.tamount;
            found.fromLeft = found.gap < 0;
            found.team_no = found.fromLeft ? a.team_no : b.team_no;
            return found;
        }
    }
    return std::nullopt;
}

bool runOneWay(OneWayGrids& grids, QString* error)
{
    std::optional<DoubleWinner> previous;
    // Each pass reads both grids again, so the next search sees the effect of the last removal.
    while (const auto found = FindDoubleWinner(grids.entries(true), grids.entries(false))) {
        // Finding the same entry again on the same side means the removal changed nothing;
        // stopping here keeps the loop from running forever.
        if (previous && previous->fromLeft == found->fromLeft && previous->team_no == found->team_no) {
            if (error)
                *error = QStringLiteral("Entry %1 is still paid in both games after it was removed.")
                             .arg(found->team_no);
            return false;
        }
        if (!grids.remove(found->fromLeft, found->team_no, error))
            return false;
        previous = found;
    }
    return true;
}

std::vector<TTObj> orderedByName(std::vector<TTObj> entries)
{
    // Entries without players sort under an empty name, before all others, and the stable sort
    // keeps rank order among equal names.
    const auto firstPlayer = [](const TTObj& entry) { return entry.pn.empty() ? QString() : entry.pn.front(); };
    std::stable_sort(entries.begin(), entries.end(), [&](const TTObj& a, const TTObj& b) {
        return QString::compare(firstPlayer(a), firstPlayer(b), Qt::CaseSensitive) < 0;
    });
    return entries;
}

PageChangePlan planPageChange(const PageChange& change)
{
    PageChangePlan plan;
    const ResultsPage to = change.to;
    // This follows payBreakWasLast alone, whatever the target page.
    plan.completePayBreakEdit = change.payBreakWasLast;
    plan.postSkinsSettings = change.formReady && to != ResultsPage::SkinsJunk;
    plan.tieBreakEnabled = to == ResultsPage::Events;
    plan.leaderBoardCaption = to == ResultsPage::SkinsJunk   ? QStringLiteral("Skin JPG")
                              : to == ResultsPage::MergedPay ? QStringLiteral("Money Winner JPG")
                                                             : QStringLiteral("Leader Board");
    plan.leaderBoardEnabled =
        to == ResultsPage::Events || to == ResultsPage::SkinsJunk || to == ResultsPage::MergedPay;
    // The list jumps to its first row on entering League or MergedPay and on leaving MergedPay.
    plan.listToFirstRow =
        to == ResultsPage::League || to == ResultsPage::MergedPay || change.from == ResultsPage::MergedPay;
    plan.postCalcutta = to != ResultsPage::Calcutta && change.calcuttaOpen && change.gameNumberCode;
    plan.postListRow = to != ResultsPage::PayBreak;
    plan.untickListOnlyChecked = to != ResultsPage::MergedPay && change.listOnlyTickedForExport;
    plan.selectCurrentGame = to == ResultsPage::Events;
    plan.listEnabled = to == ResultsPage::Events || to == ResultsPage::MatchPlay || to == ResultsPage::PayBreak
                       || to == ResultsPage::Calcutta;
    plan.listGrey = !plan.listEnabled;
    plan.showPayBreakPanels = to == ResultsPage::PayBreak || to == ResultsPage::Calcutta;
    plan.payBreakBecomesLast = to == ResultsPage::PayBreak;
    return plan;
}

bool handOverSelectsFirstChecked(ReportControl control)
{
    return control == ReportControl::AllCheckedJpgs || control == ReportControl::RoundJpgs;
}

namespace {

void takeGame(ReportHandOver& out, const GameRow& game, const QString& name, std::vector<TTObj> entries,
              ReportGrid grid)
{
    out.game_name = name;
    out.grid = grid;
    out.entries = std::move(entries);
    out.ppt = game.ppt;
    out.tourn_no = game.code;
    out.rndsfin = game.rndsFin;
    out.st_rnd = game.stRnd;
    out.num_rnds = game.noOfRnds;
}

ReportHandOver reportHandOverOfControl(const HandOverInput& input)
{
    ReportHandOver out;
    out.key = input.key;
    out.parRelative = input.parRelative;
    const auto takeSkins = [&](const SkinsResult* skins) {
        if (skins)
            out.skins = *skins;
    };
    const auto leftGame = [&](int whichone) {
        out.whichone = whichone;
        takeGame(out, input.left, input.leftName, input.leftEntries, ReportGrid::Left);
    };
    switch (input.control) {
    case ReportControl::PdfReport:
        // Button 2 is individual skins and buttons 4 and 5 are the two money-winner lists; any
        // other button reports the left game as 1.
        switch (input.whichbutton) {
        case 2:
            out.whichone = 2;
            out.game_name = QStringLiteral("Individual Skins");
            out.grid = ReportGrid::IndividualSkins;
            takeSkins(input.individualSkins);
            break;
        case 4:
        case 5:
            out.whichone = input.whichbutton;
            out.game_name = input.whichbutton == 4 ? QStringLiteral("Money Winners")
                                                   : QStringLiteral("Money Winners---Detail");
            out.grid = ReportGrid::MergedPay;
            break;
        default:
            leftGame(1);
        }
        return out;
    case ReportControl::RightReport:
        out.whichone = 1;
        takeGame(out, input.right, input.rightName, input.rightEntries, ReportGrid::Right);
        return out;
    case ReportControl::TeamSkinsReport:
        out.whichone = 3;
        out.game_name = QStringLiteral("Team Skins");
        out.grid = ReportGrid::TeamSkins;
        takeSkins(input.teamSkins);
        return out;
    case ReportControl::JpgReport:
        // On the merged-pay and skins pages the JPG report takes that page's data; on any other
        // page it falls through to the selected-event case.
        if (input.page == ResultsPage::MergedPay) {
            out.whichone = input.mergedDetails ? 10 : 8;
            out.game_name = input.mergedDetails ? QStringLiteral("Money Winners---Detail")
                                                : QStringLiteral("Money Winners");
            out.grid = ReportGrid::MergedPay;
            out.emailShown = true;
            return out;
        }
        // No grid is set here, so the hand-over keeps its default grid; the round count is the
        // skins' rather than the game's.
        if (input.page == ResultsPage::SkinsJunk) {
            out.whichone = 9;
            out.game_name = QStringLiteral("Individual Skins");
            out.rndsfin = input.skinRounds;
            out.emailShown = true;
            takeSkins(input.individualSkins);
            return out;
        }
        [[fallthrough]];
    case ReportControl::SelectedEventJpgs:
        leftGame(6);
        out.evidx = input.left.code % 2;
        out.emailShown = true;
        return out;
    case ReportControl::RoundJpgs:
        // Round JPGs differ from all-checked JPGs only in the round they carry.
        out.roundofInterest = input.round;
        [[fallthrough]];
    case ReportControl::AllCheckedJpgs:
        leftGame(7);
        out.emailShown = true;
        return out;
    }
    // Reached only for a value outside the named controls, in which case the hand-over holds only
    // the key and the par setting.
    return out;
}

} // namespace

ReportHandOver reportHandOver(const HandOverInput& input)
{
    ReportHandOver out = reportHandOverOfControl(input);
    // Only the merged grid gets these fields. Its entries come wholly from the merged rows,
    // because no game's entries were taken for it.
    if (out.grid == ReportGrid::MergedPay) {
        out.merged = input.merged;
        for (const MergedRow& row : input.merged.rows) {
            out.entries.push_back(mergedEntry(row));
            out.mergedRows.push_back({row.rankedName, row.cents});
        }
        // The printing dialog reads the page as a grid, a tree of lines and the money list.
        for (const MergedTreeNode& node : input.merged.details) {
            // The details tree is flattened in order, with each node at depth 0 followed by its
            // children at depth 1.
            out.mergedTree.push_back({0, node.text});
            for (const QString& child : node.children)
                out.mergedTree.push_back({1, child});
        }
        out.mergedRoundText = input.merged.roundText;
        out.mergedFilterCaption = input.merged.filterCaption;
        out.mglist = input.merged.mglist;
    }
    return out;
}

} // namespace pinvale::results
