#pragma once

#include "core/shell/AreaScreen.h"
#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/ResultsSession.h"

#include <array>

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

class ResultGridModel;
class SkinsJunkTab;

// The results form ("Results"): the game catalogue of the current tournament on the left, the ranked games on the
// Events page, and the pages of skins, league, merged pay, match play, pay break and calcutta. Each opening brings
// the catalogue up to date; choosing a game ranks it into the left grid, moving the game shown there to the right.
class TResultFrm : public AreaScreen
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

    // "Back": closes the form, which hands its options back.
    void Exit_butClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void buildGameList();
    void buildOptions();
    void buildPages();
    QWidget* buildEventsPage();
    void buildGridColumn(QWidget* page, int left, const QString& suffix, QTableView*& grid, ResultGridModel*& model,
                         QLabel*& name, QLabel*& rounds);

    void Formshow();
    void applyMainEventOptions(const ShowOutcome& outcome);
    void LoadGameList();
    void Grid1Click();
    void rankLeft();
    void moveLeftToRight();
    void optionChanged();
    void listFilterChanged();
    void TieGroupClick();
    void CutButClick();
    void buildSkinsJunkTab(const ShowOutcome& outcome);
    void pageChanged(int index);
    RankingChoices rankingChoices() const;
    TieRule tieRule() const;

    TournamentKey m_key;
    MainEventSettings m_main;
    GameRow m_left, m_right;
    bool m_alreadyIn = false;
    bool m_closed = false;
    int m_scoredRounds = 0;
    int m_basePay = 0, m_matchPlay = 0;
    bool m_mergedTruncate = false, m_mergedRound = false;

    RowModel* m_gameList = nullptr;
    QTableView* m_gameView = nullptr;
    QCheckBox *m_truncate = nullptr, *m_round = nullptr, *m_listOnlyChecked = nullptr, *m_frontBack = nullptr,
              *m_parRelative = nullptr, *m_showHdcps = nullptr;
    QButtonGroup* m_tieBreak = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_skinsHost = nullptr;
    SkinsJunkTab* m_skinsTab = nullptr;
    int m_lastPage = EventsPage;
    QTableView *m_leftView = nullptr, *m_rightView = nullptr;
    ResultGridModel *m_leftGrid = nullptr, *m_rightGrid = nullptr;
    QLabel *m_leftName = nullptr, *m_rightName = nullptr, *m_leftRounds = nullptr, *m_rightRounds = nullptr;
    QPushButton *m_cut = nullptr, *m_leaderBoard = nullptr;
    QComboBox* m_mergedRounds = nullptr;
    QMenu* m_leaderBoardMenu = nullptr;
    std::array<QAction*, 6> m_roundJpgs{};
    QAction* m_scrolling = nullptr;
};

} // namespace pinvale::results
