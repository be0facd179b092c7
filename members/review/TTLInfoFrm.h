#pragma once

#include "core/shell/AreaScreen.h"
#include "members/review/HandicapReviewSession.h"

#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace pinvale {

class HdcpListModel;

// The handicap review ("Tournament/League Info"): one member's postings in one handicap list (a league's or the
// club's tournament list), the index the database works out from them under the list's formula, scores posted and
// corrected by hand, the removals, the re-collection of the list's tournament rounds and the score list report.
// Looking changes nothing: the list and index are read as the index procedure's tidying leaves them, inside a
// savepoint that is rolled back. Every change is committed at once; a refused change is shown and nothing else
// happens. The session decides; the screen shows what it holds and hands it what the user did.
class TTLInfoFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit TTLInfoFrm(ScreenContext& context, QWidget* parent = nullptr);

    // "League/Tournament" and the player list, as chosen by the user.
    void chooseLeague(int item);
    void choosePlayer(int item);
    void SearchPlyrButClick();

    void AddScoreClick();
    void post(PostCommand command);
    void RemoveSelectedScore();
    void RemoveAllScoresForPlayer();
    void RemoveEventScores();
    void Button2Click(); // "Retrieve Current Scores"
    void PrintClick();

    // Reads the list and index again, keeping the selected posting where it still is (or selecting `key`).
    void refresh(const std::optional<HdcpKey>& key = std::nullopt);

    int plyerid() const { return m_session.plyerid(); }
    const TInFLeagueObj& league() const { return m_session.league(); }
    const HdcpListModel& list() const { return *m_model; }
    const HandicapReviewState& state() const { return m_session.state(); }

private:
    void buildHeader();
    void buildGrid();
    void buildEntryPanel();
    void buildCommands();
    void showPlayers();
    void showFormula();
    void showList(const std::optional<HdcpKey>& key);
    void showErrors(const QStringList& errors);
    void updateControls();
    void showSelectedRow();
    void beginScore(bool keepCourse);
    void rowChanged();
    std::optional<HdcpKey> selectedKey() const;
    void selectRow(int row);
    void afterChange(const QString& failure);

    HandicapReviewSession m_session;
    bool m_moving = false; // the grid's row is being set from code

    HdcpListModel* m_model = nullptr;
    QComboBox* m_leagueBox = nullptr;
    QComboBox* m_playerBox = nullptr;
    QLabel* m_playerName = nullptr;
    QLabel* m_usgaIndex = nullptr;
    QLabel* m_listIndex = nullptr;
    QLabel* m_keepLast = nullptr;
    QLabel* m_hiThrow = nullptr;
    QLabel* m_loThrow = nullptr;
    QTableView* m_grid = nullptr;
    QLineEdit* m_course = nullptr;
    QLineEdit* m_rating = nullptr;
    QLineEdit* m_slope = nullptr;
    QLineEdit* m_adjusted = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_addScore = nullptr;
    QPushButton* m_postAdd = nullptr;
    QPushButton* m_post = nullptr;
    QPushButton* m_retrieve = nullptr;
    QPushButton* m_removeButton = nullptr;
    QMenu* m_removeMenu = nullptr;
    QAction* m_removeSelected = nullptr;
    QAction* m_removeAll = nullptr;
    QAction* m_removeEvent = nullptr;
};

} // namespace pinvale
