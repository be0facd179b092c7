#pragma once

#include "core/shell/AreaScreen.h"
#include "teesheet/TeeSheetSession.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QTimeEdit;
class QTreeWidget;

namespace pinvale::teesheet {
class RoundRobinTab;
}

namespace pinvale {

namespace teesheet {
class TeeSheetPrintPages;
}

// "Tee Box": the pairings of the current tournament's rounds, built in an order, timed from the start set-up,
// edited by hand and saved. Everything it decides is in teesheet::TeeSheetSession.
class TTTFrm : public AreaScreen
{
    Q_OBJECT
public:
    // Opens on the current tournament's round `ttrndno`.
    TTTFrm(ScreenContext& context, QWidget* parent = nullptr);
    ~TTTFrm() override;

    teesheet::TeeSheetSession* session() { return m_session.get(); }
    // TabC1Change: shows another round, saving the round left.
    void TabC1Change(int tab);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct GroupControls
    {
        QCheckBox* used = nullptr; // none for group 1
        QSpinBox* startHole = nullptr;
        QTimeEdit* firstTime = nullptr;
        QSpinBox* gap = nullptr;
        QSpinBox* addOn = nullptr;
        QSpinBox* teams = nullptr; // none for group 4
    };

    void buildTreeSide();
    void buildSetupPage(QWidget* page);
    void buildGroupPanel(QWidget* page, int group, const QRect& at);
    QWidget* buildGrid(const QString& name, std::array<QButtonGroup*, 18>& holes, bool even);
    void buildMenus();

    void showRound();        // the round's set-up and menus into the controls, then the tree
    void showSetup();        // the session's set-up into the controls
    void readControls();     // the controls into the session's set-up, re-timed
    void refreshTree();
    void refreshButtons();
    void applyButtons(const teesheet::TeeSheetControls& shown);
    int tickedTeams() const; // teams ticked in the full view's list
    void refreshFullList();
    void showError(const QString& what, const QString& error);
    bool saveRound();

    void chooseOrder(const teesheet::OrderChoice& choice);
    void toggleFullView(bool on);
    void switchFull(bool wholeSlots);
    void askSwitchRounds(int x, int y);
    void startSpread();
    void back();
    void pageChanged(int page);
    void refillXsomes();

    std::unique_ptr<teesheet::TeeSheetSession> m_session;
    bool m_loading = false; // controls set from code run no handler
    bool m_onceactive = false;

    QTabBar* m_rounds = nullptr;
    QLabel* m_roundLabel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_fullList = nullptr;
    QCheckBox* m_fullView = nullptr;
    QCheckBox* m_captainsOnly = nullptr;
    QCheckBox* m_showHdcps = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_order = nullptr;
    QPushButton* m_prints = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_upSome = nullptr;
    QPushButton* m_downSome = nullptr;
    QPushButton* m_switch = nullptr;
    QPushButton* m_switchXsome = nullptr;
    QPushButton* m_spread = nullptr;
    QPointer<QAction> m_spreadItem; // the order menu's spread item; the menu is rebuilt with each round
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_gridPages = nullptr;
    QCheckBox* m_shotgun = nullptr;
    QCheckBox* m_backNineStars = nullptr;
    QCheckBox* m_nineSide = nullptr;
    QCheckBox* m_priorSettings = nullptr;
    QComboBox* m_xsomes = nullptr;
    QLabel* m_fourSomes = nullptr; // "4 - somes", in place of "X-somes"
    QButtonGroup* m_direction = nullptr;
    QButtonGroup* m_startingTee = nullptr;
    QWidget* m_directionPanel = nullptr;
    std::array<GroupControls, teesheet::kStartGroups> m_groups{};
    std::array<QButtonGroup*, 18> m_oddHoles{};
    std::array<QButtonGroup*, 18> m_evenHoles{};
    QMenu* m_orderMenu = nullptr;
    QMenu* m_printMenu = nullptr;
    teesheet::RoundRobinTab* m_roundRobinTab = nullptr; // "Round Robin" / "League Schd." and the round choice
    teesheet::TeeSheetPrintPages* m_printPages = nullptr;
    int m_page = 0;
};

// Registers the tee sheet as the tournament editor's "Tee Box".
void registerTeeSheetScreens();

} // namespace pinvale
