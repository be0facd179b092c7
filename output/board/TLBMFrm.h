#pragma once

#include "output/board/BoardCodePlace.h"
#include "output/board/BoardSession.h"
#include "output/board/BoardSettings.h"
#include "output/board/LeaderBoardCycle.h"
#include "output/web/BoardWebPages.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace pinvale {
class ProportionalResizer;
namespace web {
class BoardWebService;
}
class ScreenContext;
}

namespace pinvale::board {

class BoardGrid;

// The scrolling leader board: a window of its own, not modal, meant for a second display. Its settings page chooses
// the tournament and the look; START runs the cycle on a timer while the operator goes on working in the main
// window. Closing it stores the settings and lets the main window and the results form open a board again.
class TLBMFrm : public QWidget, private CyclePorts
{
    Q_OBJECT
public:
    // `predeterminedTournamentIndex`: the item of the board's list to choose when shown; -1 takes the tournament
    // last used in the tournament editor.
    TLBMFrm(ScreenContext& context, int predeterminedTournamentIndex, QWidget* parent = nullptr);
    ~TLBMFrm() override;

    LeaderBoardCycle& cycle() { return m_cycle; }
    BoardSession& session() { return m_session; }
    const BoardSettings& boardSettings() const { return m_settings; }
    BoardGrid& grid() { return *m_grid; }

    // The timer's step, for tests that drive the cycle by hand.
    QTimer& timer() { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildSettingsPage(QWidget* page);
    void buildBoardPage(QWidget* page);
    void buildSplashPage(QWidget* page);
    void applyLook();
    void fillTournamentList();
    void chooseTournament(int index, bool fromStart);
    void applyBoxes(const ChoiceBoxes& boxes);
    ChoiceBoxes currentBoxes() const;
    PageChoices pageChoices() const;
    CycleOptions cycleOptions() const;
    void readSettingsFromControls();
    void setSplashTexts();
    void showBoardPage(const BoardPage& page);
    void fitPagesToStack();
    void fitTitlePanel();
    PageBuilt shown(std::optional<BoardPage> page, const QString& error);
    void reportError(const QString& error);
    void refitToScreen();

    void EvBtn1Click();
    void Button3Click();
    void ColorClick(int which);
    void Button9Click();
    void Button4Click();
    // "Show on the club network": the board served on the port chosen, or no longer.
    void WebOnClick(bool on);
    void showWebState();
    CodePlace codePlace() const;
    void placeWebCode();
    void fitBoardBesideCode();
    void followOnWeb();
    web::WebBoardChoices webChoices() const;

    // CyclePorts
    std::optional<int> requeryGames() override;
    std::optional<int> requeryTeamSkins() override;
    bool tournamentSelected() const override;
    std::optional<ListsRead> reloadTournament() override;
    PageBuilt buildGame(int index) override;
    PageBuilt buildIndividualSkins() override;
    PageBuilt buildTeamSkins(int index) override;
    bool addJunkMoney() override;
    bool moneyWinnersEmpty() const override;
    PageBuilt buildMoneyWinners() override;
    PageBuilt buildLeagueNight() override;
    PageBuilt buildSeason() override;
    int rowHeight() const override;
    int visibleHeight() const override;
    int gridHeight() const override;
    void setTimer(bool on, int intervalMs) override;
    void showPage(BoardPageShown page) override;
    void scrollToTop() override;
    void scrollBy(int pixels) override;
    void pageBy(int pixels) override;
    void setVisibleRows(int grow) override;
    void setPaused(bool paused) override;
    void raiseWindow() override;
    void message(const QString& text) override;

    ScreenContext& m_context;
    BoardSession m_session;
    LeaderBoardCycle m_cycle;
    BoardSettings m_settings;
    BoardSettings m_settingsAsRead; // what the close compares with: only this machine's changes are written
    int m_predetermined = -1;
    bool m_shownOnce = false;
    std::vector<TournamentItem> m_tournaments;
    int m_chosen = -1;
    QTimer m_timer;
    QTimer m_blank;

    QStackedWidget* m_pages = nullptr;
    QWidget* m_settingsPage = nullptr;
    QWidget* m_boardPage = nullptr;
    QWidget* m_splashPage = nullptr;
    // Settings page.
    QComboBox* ED_event = nullptr;
    QLineEdit* LB_Event = nullptr;
    QCheckBox *DispFacSpon = nullptr, *UsePhoto = nullptr, *ShowCaps = nullptr, *PageOrNot = nullptr;
    QComboBox* MP_CB = nullptr;
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr;
    QCheckBox *InCludeSkins = nullptr, *IncludeMW = nullptr, *IncJunkM = nullptr, *IncludeLeag = nullptr,
              *SpaceCB = nullptr;
    QButtonGroup *TieGroup = nullptr, *BasePay = nullptr;
    QCheckBox *dollchk = nullptr, *dollrnd = nullptr, *ParRelRes = nullptr, *FrontBack = nullptr;
    std::array<QPushButton*, 4> m_colourPanels{};
    QLabel *FontP1 = nullptr, *FontP2 = nullptr;
    // Board page.
    QWidget* PC2Panel = nullptr;
    QLabel* NM1_lab = nullptr;
    QPushButton* Button8 = nullptr;
    BoardGrid* m_grid = nullptr;
    // Splash page.
    QLabel *Image2 = nullptr, *EvLab = nullptr, *VYXLabel = nullptr;
    std::array<QLabel*, 4> m_sponsorTexts{};

    // The board on the club's network: the program's service (none in a run without it).
    web::BoardWebService* m_web = nullptr;
    QImage m_codeImage; // the address as a QR code, while served
    QCheckBox* WebOn = nullptr;
    QSpinBox* WebPort = nullptr;
    QLabel* WebAddress = nullptr;
    QLabel* WebCode = nullptr; // the code in a corner of the board and splash pages

    ProportionalResizer* m_resizer = nullptr;
};

} // namespace pinvale::board
