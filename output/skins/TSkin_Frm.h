#pragma once

#include "core/shell/AreaScreen.h"
#include "scoring/entry/ScoreEntryHandOvers.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;

namespace pinvale::output {

class SkinsWindowSession;
enum class SkinsReport;

// The skins window: hole by hole, who won the gross, net and team skins of one round of a game, who is left out
// of skins, and on a click the players tied for a hole. Not modal; it fills the main window's client area.
class TSkin_Frm : public AreaScreen
{
    Q_OBJECT
public:
    TSkin_Frm(ScreenContext& context, const scoring::SkinsHandOver& handOver, QWidget* parent = nullptr);
    ~TSkin_Frm() override;

    SkinsWindowSession& session() { return *m_session; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildChoices();
    void buildGrids();
    void buildLists();
    void FormShow();
    void runFill(const std::function<void()>& step);
    void showSession();
    void fillTable(QTableWidget* table, bool teamGrid);
    void cellClicked(bool teamGrid, int row, int column);
    void runReport(SkinsReport which, bool preview);
    QMenu* makeReportMenu(bool preview);

    std::unique_ptr<SkinsWindowSession> m_session;
    bool m_shown = false;
    bool m_filling = false;

    QLabel* m_heading = nullptr;
    QComboBox* m_games = nullptr;
    QComboBox* m_rounds = nullptr;
    QComboBox* m_flights = nullptr;
    QCheckBox* m_span = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QLabel* m_grossCaption = nullptr;
    QLabel* m_netCaption = nullptr;
    QLabel* m_teamCaption = nullptr;
    QTableWidget* m_individual = nullptr;
    QTableWidget* m_team = nullptr;
    QListWidget* m_grossOut = nullptr;
    QListWidget* m_netOut = nullptr;
    QListWidget* m_teamsOut = nullptr;
};

// Registers the skins window for score entry's and the results form's "Skin Details".
void registerSkinsWindow();

} // namespace pinvale::output
