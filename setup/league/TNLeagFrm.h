#pragma once

#include "core/shell/AreaScreen.h"
#include "setup/league/LeagueSession.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace pinvale {

class RosterGridView;

// League set-up: the ten leagues with their names, structure, round types and handicap formula, the open-league
// switch and the clears, the team grid with the members not yet in the league, and the hand-over of the league's
// next round to the tournament editor. What the screen decides lives in LeagueSession; this is its face.
class TNLeagFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit TNLeagFrm(ScreenContext& context, QWidget* parent = nullptr);

    LeagueSession& session() { return m_session; }
    bool enteredFromMembers() const { return m_enteredFromMembers; }

    void Button1Click();   // "League"
    void BitBtn1Click();   // Add
    void BitBtn2Click();   // Remove
    void BitBtn4Click();   // Remove Team
    void BitBtn3Click();   // Remove All
    void MoveLeftBtnClick();
    void BitBtn5Click();   // Back
    void LBInfoBtnClick(); // Information
    // The "Tournaments" menu.
    void createTournament();
    void returnToTournaments();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildStructure();
    void buildRounds();
    void buildFormula();
    void buildRoster();

    // Shows the league of the session in every box without running the boxes' handlers.
    void showSettings();
    // After a refused store: the stored league when the operator chose to see it.
    void afterRefusedStore();
    void showRoundBoxes();
    void showStructureState();
    void showRosterButtons();
    void fitGridColumns();
    void setCurrentCell(const GridCell& cell);
    void selectMember(int row);
    void showNameBox();
    void handOver(bool createTournament);

    LeagueSession m_session;
    bool m_enteredFromMembers = false;
    std::function<void()> m_closeMembership;
    bool m_showing = false; // boxes are being set from the session

    QPushButton* m_leagueButton = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QComboBox* m_leagueBox = nullptr;
    QCheckBox* m_openLeague = nullptr;
    QWidget* m_structurePanel = nullptr;
    QCheckBox* m_useDivisions = nullptr;
    QLabel* m_divisionsLabel = nullptr;
    QComboBox* m_divisions = nullptr;
    QLabel* m_teamsPerDivisionLabel = nullptr;
    QComboBox* m_teamsPerDivision = nullptr;
    QLabel* m_numTeamsLabel = nullptr;
    QSpinBox* m_numTeams = nullptr;
    QSpinBox* m_playersPerTeam = nullptr;
    QSpinBox* m_rounds = nullptr;
    QGroupBox* m_roundsGroup = nullptr;
    std::array<QLabel*, kLeagueRoundCount> m_roundLabels{};
    std::array<QComboBox*, kLeagueRoundCount> m_roundBoxes{};
    QLabel* m_legend = nullptr;
    QSpinBox* m_keepLast = nullptr;
    QSpinBox* m_hiThrow = nullptr;
    QSpinBox* m_loThrow = nullptr;
    QWidget* m_rosterPanel = nullptr;
    RosterGridView* m_grid = nullptr;
    QTableView* m_memberGrid = nullptr;
    QLineEdit* m_search = nullptr;
    QRadioButton* m_men = nullptr;
    QRadioButton* m_women = nullptr;
    QRadioButton* m_both = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_removeTeam = nullptr;
    QPushButton* m_removeAll = nullptr;
    QPushButton* m_moveLeft = nullptr;
    QMenu* m_clearMenu = nullptr;
    QMenu* m_tournamentMenu = nullptr;
};

} // namespace pinvale
