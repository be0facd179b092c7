#pragma once

#include "core/shell/AreaScreen.h"
#include "scoring/entry/CallowayCommands.h"
#include "scoring/entry/PictureLines.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTableView;

namespace pinvale::scoring {

class EntryGrid;
class KeysTypedAhead;
class PhonePanel;
class ScoreGridDelegate;

// "Score Entry/Review": the cards of one round of one game of the current tournament, typed hole by hole or as
// totals, posted, reviewed and cleared. Everything it decides is the session's; the screen shows it.
class TScorefrm : public AreaScreen
{
    Q_OBJECT
public:
    // Opens on round tab `startTab` (0 the game's first round).
    TScorefrm(ScreenContext& context, int startTab, QWidget* parent = nullptr);
    ~TScorefrm() override;

    // Null when the screen could not open (no current tournament, or the tournament has no main event).
    ScoreEntrySession* session() const { return m_opened ? m_session.get() : nullptr; }

    // The picture lines of the last "JPG Report" (the results printing dialog reads them while it is open).
    const std::vector<JPGOBj>& HHList() const { return m_hhList; }

    // The commands of the "Handicap" and "Report" menus and the buttons that open other windows.
    void changeHdcp();
    void useCallowayChosen();
    void callowayForAllChosen();
    void pdfReport();
    void jpgReport();
    void skinDetails();
    void flightVsFlight();
    // "Results": the results form on the main event.
    void resultsClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTop();
    void buildCoursePanel();
    void buildGrid();
    void buildSidePanel();
    void buildEntryArea();
    void buildTotalsPanel();
    void connectSession();

    void setupGame();
    void fillGameMenu();
    void showRows();
    void showCurrentRow();
    void showCoursePanel();
    void alignCoursePanel();
    void showTotalsMode();
    void showCounts(const ScoreCounts* counts);
    void optionsChanged();
    void showResult(bool ok, const QString& error);
    void postClicked();
    void allClicked();
    void clearChosen(ClearCode code);
    void postTotals();
    TotalsPanel typedTotals() const;
    void totalsLeft(QLineEdit* edit);
    ScoreEntrySession::TotalsBox totalsBoxOf(const QLineEdit* edit) const;
    QLineEdit* totalsEditOf(ScoreEntrySession::TotalsBox box) const;
    void showTotals();
    void showTypedCard();
    void focusEntry();
    void buildCommandMenus();
    void callowayMenuShown();
    QString tabCaption() const;
    bool writesAllowed() const;
    bool startAction();
    // The screen's messages and questions: the keys typed before one shows are kept for the card, not given to
    // its box, and the card's keys go to the entry row again after it.
    void tellError(const QString& text);
    void tellInfo(const QString& text);
    bool ask(const QString& text);

    std::unique_ptr<KeysTypedAhead> m_typedAhead;
    std::unique_ptr<ScoreEntrySession> m_session;
    ScoreGridDelegate* m_delegate = nullptr;
    bool m_settingUp = false;
    bool m_opened = false;
    bool m_postingTotals = false;

    QPushButton* BackBtn = nullptr;
    QLabel* TitleLabel = nullptr;
    QPushButton* GameBtn = nullptr;
    QMenu* GameMenu = nullptr;
    QWidget* CoursePanel = nullptr;
    QLabel* TeeName = nullptr;
    QLabel* ParTotal = nullptr;
    QLabel* RatingLabel = nullptr;
    QLabel* SlopeLabel = nullptr;
    QLabel* MultipleTees = nullptr;
    QLabel* CourseProblem = nullptr;
    std::array<QLabel*, 18> ParLabels{};
    std::array<QLabel*, 18> CapLabels{};
    QTabBar* RoundTabs = nullptr;
    QTableView* ScoreGrid = nullptr;

    QComboBox* OrderBox = nullptr;
    QComboBox* FlightBox = nullptr;
    QCheckBox* NetBox = nullptr;
    QCheckBox* HalfNetBox = nullptr;
    QCheckBox* TotalsOnlyBox = nullptr;
    QCheckBox* HiLiteBox = nullptr;
    QWidget* HiLitePanel = nullptr;
    std::array<QCheckBox*, 5> TypeBoxes{};
    QPushButton* CountBtn = nullptr;
    QCheckBox* SkinsBox = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    QPushButton* TopBtn = nullptr;
    QPushButton* BottomBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QMenu* ClearMenu = nullptr;
    QPushButton* SkinDetailsBtn = nullptr;
    QPushButton* HandicapBtn = nullptr;
    QPushButton* ReportBtn = nullptr;
    QPushButton* FlightVsFlightBtn = nullptr;
    QPushButton* ResultsBtn = nullptr;
    PhonePanel* Phones = nullptr;
    QMenu* HandicapMenu = nullptr;
    QAction* UseItem = nullptr;
    QAction* CallowayOtherItem = nullptr;
    QMenu* ReportMenu = nullptr;
    QAction* JpgReportItem = nullptr;
    CallowayChoice m_calloway;
    std::vector<JPGOBj> m_hhList;

    EntryGrid* Entry = nullptr;
    QLabel* HintLabel = nullptr;
    QLabel* OutLabel = nullptr;
    QLabel* InLabel = nullptr;
    QLabel* TotLabel = nullptr;
    QPushButton* PostBtn = nullptr;
    QPushButton* AllBtn = nullptr;

    QWidget* TotalsPanelBox = nullptr;
    QLabel* BigLabel = nullptr;
    QLineEdit* TotalEdit = nullptr;
    QCheckBox* ByNinesBox = nullptr;
    QWidget* NinesPanel = nullptr;
    QLineEdit* FrontEdit = nullptr;
    QLineEdit* BackEdit = nullptr;
    QLabel* AdjLabel = nullptr;
    QLineEdit* AdjEdit = nullptr;
};

} // namespace pinvale::scoring
