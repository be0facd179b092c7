#pragma once

#include "core/shell/AreaScreen.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/GameColumnWidth.h"
#include "scoring/results/GamePayRow.h"
#include "scoring/results/PayBreakPage.h"
#include "scoring/results/ResultCommands.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/ResultsSession.h"

#include <QFont>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCloseEvent;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pinvale {
class RowModel;
}

namespace pinvale::results {

class GameListEdits;
class ResultGridModel;
class SkinsJunkTab;

// The results form ("Results"): the game catalogue of the current tournament on the left, the ranked games on the
// Events page, and the pages of skins, league, merged pay, match play, pay break and calcutta. Each opening brings
// the catalogue up to date; choosing a game ranks and pays it into the left grid, moving the game shown there to
// the right.
class TResultFrm : public AreaScreen, public ResultsFormAccess, private PayBreakHost, private CatalogueWalk
{
    Q_OBJECT

public:
    TResultFrm(ScreenContext& context, QWidget* parent = nullptr);
    ~TResultFrm() override;

    // The pages, in tab order.
    enum Page
    {
        EventsPage,
        SkinsJunkPage,
        LeaguePage,
        MergedPayPage,
        MatchPlayPage,
        PayBreakPage,
        CalcuttaPage,
    };

    // "Back": saves the list row and closes the form, which hands its options back; a failure keeps it open.
    void Exit_butClick();
    // "The Cut" over the main event shown on the left: made or undone after its finished rounds, on strokes; once
    // it did, both grids are ranked and paid again.
    void CutButClick();

    // ResultsFormAccess
    ScreenContext& screenContext() override { return context(); }
    const TournamentKey& tournamentKey() const override { return m_key; }
    const GameRow& leftGame() const override { return m_left; }
    const std::vector<TTObj>& leftRanked() const override { return m_leftRanked; }
    CurrencyConversion conversion() const override;
    int currentCode() const override;
    void rankAndPayBoth() override;
    void handOver(const HandOverInput& input) override;
    void selectFirstGame() override;
    bool showPlayerHdcps() const override;
    const MainEventSettings& mainSettings() const override { return m_main; }
    RankingChoices rankingChoices() const override;
    BasePayChoice basePayChoice() const override;
    bool includeFrontBack() const override;
    int scoredRounds() const override { return m_alreadyScores; }
    const SkinsJunkSetup* skinsSetup() const override;
    void tickListOnlyChecked() override;
    bool mergedTruncate() const override { return m_mergedTruncate; }
    bool mergedRound() const override { return m_mergedRound; }
    void setMergedCurrency(bool truncate, bool round) override;
    void setExportCaption(const QString& caption) override;
    void openReportPopup(int whichbutton, QWidget* below) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // CatalogueWalk: the leader-board picture run over the game list.
    int currentRow() const override;
    int rowCount() const override;
    CatalogueWalk::Row row(int index) const override;
    CatalogueWalk::SelectedGame select(int index) override;

private:
    struct GridSide;

    bool FormClose();
    void buildGameList();
    void fitGameList();
    void fitNumberColumns();
    void fitGameColumn();
    std::vector<CaptionRoom> pageCaptions() const;
    void fitGameNames();
    void fitAmountColumns();
    int listTextMargin() const;
    void buildOptions();
    void buildPages();
    QWidget* buildEventsPage();
    void buildGridColumn(QWidget* page, int left, const QString& suffix, GridSide& side);
    QWidget* hookedPage(ResultsPage page, QWidget* placeholder);
    bool setUpPage(ResultsPage page);

    void Formshow();
    void applyMainEventOptions(const ShowOutcome& outcome);
    void LoadGameList();
    void reloadListKeepingRow();
    void Grid1Click();
    void selectFirstRow();
    ListedGame listedGame(int row) const;
    void moveLeftToRight();
    void ClearRightGame();
    void rankAndPay(bool left);
    void payOnly(bool left);
    void showEntries(bool left);
    void updateCommandStates();
    void optionChanged();
    void listFilterChanged();
    void TieGroupClick();
    void dollchkClick(bool truncateBox);
    CurrencyBoxes currencyBoxes() const;
    void showCurrencyBoxes(const CurrencyBoxes& boxes);
    void skinsFollowCurrency();
    void listEdited(int row, const QString& column, const QVariant& value);
    void StringGridClick(bool left);
    void removeEntry(bool left);
    // A grid's game as its removal left it: ranked and paid again; false, with the session's reason, when a step
    // failed (the grid keeps what it showed).
    bool showRankedAgain(bool left, RankedAgain outcome, QString* error);
    void Refresh1Click();
    void AAButClick();
    void Button3Click(bool left);
    void Notebook1Change(int index);
    void LBButClick();
    void LB3Click();
    // "Scrolling Leader Board" is enabled while no board runs.
    void enableScrollingBoard();
    void setLeaderBoardCaption(const QString& caption);
    void fitLeaderBoardCaption();
    void reportPopup(int whichbutton, QPushButton* below);
    void PbtnClick(ReportControl control, int round = 0);
    bool postListRow();
    void buildSkinsJunkTab(const ShowOutcome& outcome);
    TieRule tieRule() const;

    // PayBreakHost
    GamePayRow& payRow() override { return *m_payRow; }
    bool truncateCurrency() const override;
    bool roundCurrency() const override;
    std::vector<ListedBreak> listedBreaks() const override;
    std::optional<GameRow> storedGame(int code) override;
    void payRowSaved() override;
    void reportError(const QString& message) override;

    struct GridSide
    {
        GameRow game;                   // the descriptor (code kNoGameShown: no game)
        std::vector<TTObj> ranked;      // ranked order, paid
        bool byName = false;
        QTableView* view = nullptr;
        ResultGridModel* model = nullptr;
        QString title; // the game's name over the grid, whole; `name` shows it as it fits
        QLabel *name = nullptr, *rounds = nullptr;
        QPushButton *report = nullptr, *remove = nullptr, *order = nullptr;
    };
    GridSide& side(bool left) { return left ? m_leftSide : m_rightSide; }
    void setGameTitle(GridSide& grid, const QString& title);
    void fitGameTitle(GridSide& grid);

    TournamentKey m_key;
    MainEventSettings m_main;
    GridSide m_leftSide, m_rightSide;
    GameRow& m_left = m_leftSide.game;
    GameRow& m_right = m_rightSide.game;
    std::vector<TTObj>& m_leftRanked = m_leftSide.ranked;
    std::unique_ptr<GamePayRow> m_payRow;
    SelectionMemory m_selection;
    bool m_alreadyIn = false;
    bool m_closed = false;
    bool m_holdList = false;
    bool m_listSelects = false;   // the last move of the list was one that selects its game
    bool m_pressSelected = false; // the press that moved the cursor has selected the game already      // the list is being reloaded: a row change selects nothing
    bool m_payingAgain = false;   // the re-pay of a repeated selection is running
    bool m_payBreakLast = false;
    bool m_listOnlyTickedForExport = false;
    int m_previousPage = EventsPage;
    int m_whichbutton = 1;
    int m_scoredRounds = 0;
    int m_alreadyScores = 0; // the editor's rounds already scored (merged pay's round choice)
    int m_basePay = 0, m_matchPlay = 0;
    bool m_mergedTruncate = false, m_mergedRound = false;

    RowModel* m_gameList = nullptr;
    GameListEdits* m_listEdits = nullptr;
    QTableView* m_gameView = nullptr;
    QCheckBox *m_truncate = nullptr, *m_round = nullptr, *m_listOnlyChecked = nullptr, *m_frontBack = nullptr,
              *m_parRelative = nullptr, *m_showHdcps = nullptr;
    QButtonGroup* m_tieBreak = nullptr;
    QTabWidget* m_pages = nullptr;
    PayBreakSheet* m_payBreak = nullptr;
    QPushButton *m_cut = nullptr, *m_refresh = nullptr, *m_oneWay = nullptr, *m_leaderBoard = nullptr;
    ProportionalResizer* m_resizer = nullptr;
    int m_gameColumnWidth = -1; // the game list's column as last fitted, in pixels
    QWidget* m_skinsHost = nullptr;
    SkinsJunkTab* m_skinsTab = nullptr;
    QMenu *m_leaderBoardMenu = nullptr, *m_reportMenu = nullptr;
    QAction *m_selectedJpgs = nullptr, *m_allCheckedJpgs = nullptr;
    std::array<QAction*, 6> m_roundJpgs{};
    QAction* m_scrolling = nullptr;
    QFont m_leaderBoardFont; // the button's font at the window's size, before fitting its caption
};

} // namespace pinvale::results
