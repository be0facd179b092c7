#pragma once

#include "teesheet/roundrobin/RoundRobinReports.h"

#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::teesheet {

class TeeSheetSession;

// The tee sheet's round-robin and league parts: the round choice `SpinL`, the "Round Robin" / "League Schd." tab
// with its schedule tree, and on the Set Up tab "Custom Hole assignments", "Pairings Locked" and "Unlock".
class RoundRobinTab : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void()> refresh;                  // the screen shows the session again
        std::function<void(const QString&)> roundTitle; // the first round tab's caption
    };
    RoundRobinTab(ScreenContext& context, TeeSheetSession& session, QWidget* screen, QTabWidget* pages, int page,
                  Hooks hooks);

    // The screen was shown: the choice box and the tab for the tournament's kind.
    void screenShown();
    // The set-up's lock and the round-robin controls follow the session; run after every refresh.
    void followSession();
    // The screen closes: a round robin puts every tee order back to the original order, a league night hands the
    // chosen league round back to the tournament.
    void closing();
    // SpinL: applies a round-robin round or a league round.
    void roundChosen(int value);
    // ShowRoundRobin / ShowDivisionSchedule / ShowLeagueSchedule.
    void showSchedule();
    // "Preview/Print" of the tab.
    void printSchedule();

    QTreeWidget* tree() const { return m_tree; }

private:
    QStringList groupNames() const;
    std::vector<ScheduleNode> scheduleNodes() const;
    void fillRoundRobin();
    void fillSeason();
    void leaveFullView();

    ScreenContext& m_context;
    TeeSheetSession& m_session;
    QWidget* m_screen;
    QTabWidget* m_pages;
    int m_page;
    Hooks m_hooks;
    bool m_loading = false;

    QWidget* m_spinPanel = nullptr;
    QLabel* m_spinCaption = nullptr;
    QComboBox* m_spinL = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_flightNote = nullptr;
    QPushButton* m_print = nullptr;
    QWidget* m_customPanel = nullptr;
    QCheckBox* m_customHoles = nullptr;
    QLabel* m_lockedNote = nullptr;
    QPushButton* m_unlock = nullptr;
};

// Roles of the schedule tree's nodes: what the node is (a ScheduleNodeKind; none on other nodes) and, on team nodes
// and their rounds, their group (1 up) and team within the group (0 up).
inline constexpr int ScheduleGroupRole = 0x0100 + 40;
inline constexpr int ScheduleTeamRole = 0x0100 + 41;
inline constexpr int ScheduleNodeRole = 0x0100 + 42;

} // namespace pinvale::teesheet
