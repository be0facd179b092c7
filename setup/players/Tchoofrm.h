#pragma once

#include "core/shell/AreaScreen.h"
#include "setup/players/FieldCommands.h"
#include "setup/players/PlayersSession.h"

#include <QPoint>

#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace pinvale::players {

class RosterPanel;

// "Players": builds and arranges the field of the current tournament's game. The screen is the face of a
// PlayersSession: it shows the session's roster in sixteen panels under a two-row heading, the member list, the
// button groups and the rating tabs, and passes every click and edit to the session.
//
// The team draw, flighting, handicap recalculation and imports are FieldCommands, wired to their items, buttons
// and boxes in TchoofrmFieldCommands.cpp. The field report and export are added by their own code through the
// menus below: their items are present and disabled here.
class Tchoofrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit Tchoofrm(ScreenContext& context, QWidget* parent = nullptr);
    ~Tchoofrm() override;

    PlayersSession& session() { return m_session; }
    FieldCommands& commands() { return m_commands; }
    bool shown() const { return m_shown; }

    // Menus for the commands that other parts of the program fill in.
    QMenu* optionsMenu() const { return optpop; }
    QMenu* importMenu() const { return m_importMenu; }
    QMenu* teamDrawMenu() const { return m_teamDrawMenu; }
    QMenu* reportMenu() const { return m_reportMenu; }
    QAction* flightByHdcpAction = nullptr;
    QAction* flightByScoreAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* recalcAction = nullptr;
    QAction* updateIndexesAction = nullptr;
    QAction* refreshIndexesAction = nullptr;
    // Runs when a captain's flight letter is clicked (the change-flight dialog), with the roster row.
    std::function<void(int row)> onFlightClicked;

    // The roster row shown in panel 0, and moving the current entry by keyboard.
    int topRow() const { return m_top; }
    void goToRow(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the withdrawal commands the current entry allows.
    void showWithdrawalChoices();
    void buildTop();
    void buildHeading();
    void buildRoster();
    void buildMemberSide();
    void buildButtons();
    void buildFoot();
    void buildMenus();
    // The shared "Change Flight" dialog for the entry of a roster row.
    void changeFlight(int row);
    // The field commands' menu items, buttons and boxes (TchoofrmFieldCommands.cpp).
    void buildFieldCommands();
    void applyFieldCommands();
    void recalculate(FieldCommands::RecalcTrigger trigger);
    void showAllowances(const FieldCommands::Allowances& boxes);
    void openTournamentImport();
    void openFileImport();

    void applyGame();
    void applyState();
    void showPanels();
    // The member list's chosen rows (the current one when none is chosen), for the add commands.
    std::vector<int> chosenMembers();
    void showPanel(RosterPanel* panel, int row);
    void fitHeading();
    void fitMemberList();
    void panelEdited(RosterPanel* panel, RosterBox box, const QVariant& shown);
    void moveFrom(RosterPanel* panel, int step, bool toNameEnd);

    PlayersSession m_session;
    FieldCommands m_commands;
    bool m_shown = false;
    bool m_showing = false; // controls are being set from the session
    int m_top = 0;
    int m_dragSource = -1;
    QPoint m_dragStart;
    bool m_dragging = false;

    QPushButton* ExtBut = nullptr;
    QPushButton* OptBut = nullptr;
    QPushButton* EventBut = nullptr;
    QPushButton* RepBut = nullptr;
    QLineEdit* Srchfld = nullptr;
    QLineEdit* EDsrch = nullptr;
    QCheckBox* CB_LNF = nullptr;
    QTableWidget* TitleGrid = nullptr;
    QWidget* GGrid = nullptr;
    QScrollBar* m_scroll = nullptr;
    std::vector<RosterPanel*> m_panels;
    QTableView* MemGrid = nullptr;
    QGroupBox* GenderGR = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* m_gender = nullptr;
    QButtonGroup* m_order = nullptr;
    QButtonGroup* m_filter = nullptr;
    std::array<QRadioButton*, 4> m_orderButtons{};
    std::array<QRadioButton*, 5> m_filterButtons{};
    QGroupBox* MemBox = nullptr;
    QGroupBox* NonMemBox = nullptr;
    QWidget* RemPan = nullptr;
    QPushButton* NewTeamBtn = nullptr;
    QPushButton* NewPlayBtn = nullptr;
    QPushButton* secteambut = nullptr;
    QPushButton* ReplaceBut = nullptr;
    QPushButton* BlindMem = nullptr;
    QPushButton* AddTeamBtn = nullptr;
    QPushButton* AddPlayBtn = nullptr;
    QPushButton* NMReplaceBut = nullptr;
    QPushButton* BlindNon = nullptr;
    QSpinBox* m_blanks = nullptr;
    QLabel* m_blanksLabel = nullptr;
    QPushButton* RemTeamBtn = nullptr;
    QPushButton* RemPlayBtn = nullptr;
    QPushButton* BlindRem = nullptr;
    QWidget* m_foot = nullptr;
    QPushButton* TeamUpBut = nullptr;
    QPushButton* TeamDnBut = nullptr;
    QPushButton* playerUpBut = nullptr;
    QPushButton* playerDnBut = nullptr;
    QPushButton* RecalcBut = nullptr;
    QComboBox* CapCombo = nullptr;
    QComboBox* CapWCombo = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* CntLab = nullptr;
    QTabWidget* PC_Rnds = nullptr;
    std::array<QListWidget*, 7> m_ratingLists{};
    QCheckBox* AHCB = nullptr;
    QLabel* CG_leg = nullptr;
    QLabel* TeeBoxOf = nullptr;

    QMenu* optpop = nullptr;
    QMenu* evntpop = nullptr;
    QMenu* m_reportMenu = nullptr;
    QMenu* m_importMenu = nullptr;
    QMenu* m_orderMenu = nullptr;
    QMenu* m_teamDrawMenu = nullptr;
    QMenu* m_removeMenu = nullptr;
    QAction* m_orderFlight = nullptr;
    QAction* m_removeAll = nullptr;
    QAction* m_removeAllPlayers = nullptr;
    // "Withdraw from round N on" for rounds 2..6 (index N), and "Put back into round N": shown as the current
    // entry allows each time the menu opens.
    std::array<QAction*, kRoundCount + 1> m_withdraw{};
    QAction* m_putBack = nullptr;
    std::vector<QAction*> m_removeEvents;
    QAction* m_fromTournament = nullptr;
    QAction* m_fromFile = nullptr;
    QMenu* m_fromMainMenu = nullptr;
    QAction* m_allPlayers = nullptr;
    QAction* m_captainsOnly = nullptr;
    std::array<QAction*, 6> m_pairings{};
    std::vector<QAction*> m_fromGames;
};

} // namespace pinvale::players
