#pragma once

#include "core/database/Domain.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/CatalogueWalk.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/MergedPay.h"
#include "scoring/results/MgRepObj.h"
#include "scoring/results/Ranking.h"
#include "scoring/results/SkinsCalculator.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The results form's commands without its window: which game goes where when one is chosen, which commands are
// enabled, the one-way rule, ordering by name, the page-change steps and what a report is handed.
namespace pinvale::results {

// The form's pages, in tab order.
enum class ResultsPage
{
    Events,
    SkinsJunk,
    League,
    MergedPay,
    MatchPlay,
    PayBreak,
    Calcutta,
};

// What choosing a game in the list does with the two grids.
enum class SelectionAction
{
    MoveLeftRightAndRank, // the left game moves right, the chosen one is ranked and paid on the left
    RankLeft,             // the left grid was empty or showed this game after a reload: rank and pay it
    RepayLeft,            // the same game again (or the show still running): pay the left grid again
};

// The selection memory: the code chosen last, kNoGameShown after a show or a list reload.
struct SelectionMemory
{
    int lastSelected = kNoGameShown;
};

SelectionAction decideSelection(SelectionMemory& memory, int code, int leftCode, bool showFinished);

// "Cut": the main event on the left with rounds still to play.
bool cutEnabled(const GameRow& left);
// "One-way": no entry removed from either shown game, both with a purse, the same players per team.
bool oneWayEnabled(bool anyRemoved, const GameRow& left, int leftPurse, const GameRow& right);

// An entry paid in both shown games: the side that loses it (the one paying less; the right one when equal).
struct DoubleWinner
{
    qint64 gap = 0;        // left money - right money, in cents
    bool fromLeft = false;
    int team_no = 0;
};

// The first entry of `left` paid in `right` too: the same players per team and player ids in order, money on both
// sides.
std::optional<DoubleWinner> FindDoubleWinner(const std::vector<TTObj>& left, const std::vector<TTObj>& right);

// The two grids as the one-way rule works them.
class OneWayGrids
{
public:
    virtual ~OneWayGrids() = default;
    virtual const std::vector<TTObj>& entries(bool left) const = 0;
    // Removes the entry from that game (a REMOVED row) and ranks and pays that grid again; false with the reason.
    virtual bool remove(bool left, int teamNo, QString* error) = 0;
};

// "One-way": removes double winners until none is left. Stops at the first failed removal (false, with the reason)
// and when a removal leaves the same winner in place.
bool runOneWay(OneWayGrids& grids, QString* error = nullptr);

// "Order by name": whole entries, stable, by the ordinal text of their first player.
std::vector<TTObj> orderedByName(std::vector<TTObj> entries);

// The steps a page change takes, decided from where it goes.
struct PageChange
{
    ResultsPage from = ResultsPage::Events;
    ResultsPage to = ResultsPage::Events;
    bool payBreakWasLast = false;          // a pending Pay Break edit is completed first
    bool formReady = false;
    bool listOnlyTickedForExport = false;  // the JPEG export or Merged Pay ticked "List only checked"
    bool gameNumberCode = false;           // the list row is a game 0 .. 8 (the calcutta list is posted)
    bool calcuttaOpen = false;
};

struct PageChangePlan
{
    bool completePayBreakEdit = false;   // step 1
    bool postSkinsSettings = false;      // step 2
    bool tieBreakEnabled = false;        // step 4
    QString leaderBoardCaption;          // step 4
    bool leaderBoardEnabled = false;
    bool listToFirstRow = false;         // step 5
    bool postCalcutta = false;           // step 6
    bool postListRow = false;
    bool untickListOnlyChecked = false;
    bool selectCurrentGame = false;      // step 7: Events
    bool listEnabled = false;
    bool listGrey = false;
    bool showPayBreakPanels = false;     // step 8: Pay Break and Calcutta
    bool payBreakBecomesLast = false;
};

PageChangePlan planPageChange(const PageChange& change);

// The controls that hand over to the results printing dialog.
enum class ReportControl
{
    PdfReport,          // "PDF Report" of the report popup, after the "Report" button that opened it
    RightReport,        // the right grid's "Report"
    TeamSkinsReport,
    JpgReport,          // "JPG Report" of the popup, and "Skin JPG" / "Money Winner JPG"
    SelectedEventJpgs,  // "JPGS for selected event only"
    AllCheckedJpgs,     // "JPGs for all LBoard checked"
    RoundJpgs,          // "JPGs for all LBoard ending round k"
};

// What a hand-over's grid is.
enum class ReportGrid
{
    None,
    Left,
    Right,
    IndividualSkins,
    TeamSkins,
    MergedPay,
};

// The merged-pay page as printing reads it: the totals rows (`SGM`), the round choice's text, the "Filter" caption,
// the details tree (`MPTree`) and the money list (`mglist`).
struct MergedHandOver
{
    std::vector<MergedRow> rows;
    QString roundText;
    QString filterCaption;
    std::vector<MergedTreeNode> details;
    MergedMoneyList mglist;
};

struct HandOverInput
{
    ReportControl control = ReportControl::PdfReport;
    int whichbutton = 1;   // the popup's "Report": 1 left game, 2 individual skins, 4 merged pay, 5 merged details
    int round = 0;         // RoundJpgs: 1 .. 6
    ResultsPage page = ResultsPage::Events;
    bool mergedDetails = false; // Merged Pay shows its "Details" sub-page
    TournamentKey key;
    GameRow left, right;
    QString leftName, rightName;
    std::vector<TTObj> leftEntries, rightEntries; // ranked and paid
    int skinRounds = 0;    // skin_numrounds
    MergedHandOver merged; // filled by the Merged Pay page
    bool parRelative = false; // "Par relative Results"
    const SkinsResult* individualSkins = nullptr; // the skins page's last calculation (none while not built)
    const SkinsResult* teamSkins = nullptr;
};

// A money grid row after the heading row as a report reads it: the first cell and the amount (empty cell: none).
struct ReportGridRow
{
    QString first;
    std::optional<qint64> cents;
};

// A node of a tree in order, level 0 at the top.
struct ReportTreeLine
{
    int level = 0;
    QString text;
};

struct ReportHandOver
{
    TournamentKey key;
    int whichone = 0;
    QString game_name;
    ReportGrid grid = ReportGrid::None;
    std::vector<TTObj> entries;   // the grid's entries and money, for Left and Right
    int ppt = 1;
    std::optional<int> tourn_no, rndsfin, st_rnd, num_rnds, evidx;
    int roundofInterest = 0;
    bool emailShown = false;
    MergedHandOver merged; // ReportGrid::MergedPay; `entries` then holds each totals row's ranked entry
    CatalogueWalk* catalogue = nullptr; // the form's game list, walked by mode 7's pictures
    bool parRelative = false;
    SkinsResult skins;                      // 2, 9: individual skins; 3: team skins
    std::vector<ReportGridRow> mergedRows;  // 4, 8: the merged money grid after its heading row
    std::vector<ReportTreeLine> mergedTree; // 5: the merged-pay details tree
    QString mergedRoundText;                // 4: the round choice's text (empty for its first entry)
    QString mergedFilterCaption;            // 4: the filter button's caption
    MergedMoneyList mglist;                 // 10
};

// Mode 7: the first checked game is selected (with "List only checked" ticked) before the hand-over is made.
bool handOverSelectsFirstChecked(ReportControl control);

ReportHandOver reportHandOver(const HandOverInput& input);

} // namespace pinvale::results
