#pragma once

#include "scoring/results/LeagueReportHandOver.h"
#include "scoring/results/LeagueScorer.h"
#include "scoring/results/SeasonStandings.h"

#include <QWidget>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace pinvale {
class CurrentTournament;
}

namespace pinvale::results {

class ResultsFormAccess;
class LeagueResultsSession;
struct LeagueChange;
struct LeagueNightSource;

// The results form's "League" tab: the league night's points ("League Matches") and the season table ("Season
// Results"). Every change of the options rebuilds the tree and posts it silently; "Post" confirms.
class LeaguePage : public QWidget
{
    Q_OBJECT

public:
    explicit LeaguePage(ResultsFormAccess& form, QWidget* parent = nullptr);
    ~LeaguePage() override;

    // Each opening of the form: false (the tab hidden) unless this is a round of a known, closed league.
    bool setUp();
    // Entering the tab.
    void entered();

    void ComboBox1Change();
    void ComboBox3Change();
    void ABCFormatBoxClick();
    void ABCOffLowClick();
    void PostLeagBtnClick();
    void PCLChange();
    void SeasRndChange();
    void SeasonResultsClick();
    void LeagRepButClick(bool season);

    LeagueOptions options() const;

private:
    CurrentTournament* tournament() const;
    void buildMatchesPage(QWidget* page);
    void buildSeasonPage(QWidget* page);
    LeagueNightSource nightSource() const;
    // The session's answer to a change: the choices it cleared, the tree, the buttons and any failure.
    void show(const LeagueChange& change);

    ResultsFormAccess& m_form;
    std::unique_ptr<LeagueResultsSession> m_session;
    int m_leagueId = -1;
    int m_round = 1;
    int m_ppt = 1;
    QString m_leagueName;
    std::vector<SeasonNode> m_seasonNodes;

    QTabWidget* m_pcl = nullptr;
    QLabel *m_leagLab = nullptr, *m_labMatch = nullptr, *m_labMatchX = nullptr, *m_labABC = nullptr,
           *m_labABCX = nullptr, *m_labField = nullptr;
    QGroupBox* m_leagGB = nullptr;
    QComboBox *m_comboBox1 = nullptr, *m_comboBox2 = nullptr, *m_comboBox3 = nullptr, *m_cbABC = nullptr,
              *m_cbABCX = nullptr;
    QGroupBox* m_abcFormatBox = nullptr;
    QButtonGroup* m_abcFormat = nullptr;
    QCheckBox* m_abcOffLow = nullptr;
    QTreeWidget* m_leagueTree = nullptr;
    QPushButton *m_post = nullptr, *m_report = nullptr;

    QComboBox *m_startRnd = nullptr, *m_endRnd = nullptr;
    QLabel* m_leagSeasLab = nullptr;
    QTreeWidget* m_seasonTree = nullptr;
    QPushButton* m_seasonReport = nullptr;
};

} // namespace pinvale::results
