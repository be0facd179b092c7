#pragma once

#include "scoring/results/MatchPlay.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace pinvale::results {

class ResultsFormAccess;

// The results form's "Match Play" tab: bets between two ticked entries of the game on the left ("Any Two"), or
// every entry against every other ("All Play All").
class MatchPlayPage : public QWidget
{
    Q_OBJECT

public:
    explicit MatchPlayPage(ResultsFormAccess& form, QWidget* parent = nullptr);

    // Entering the tab or choosing a game on it: the round choice refilled and the entry list rebuilt.
    void gameShown();
    void FillMatchEntryList();
    void FullListClick(QListWidgetItem* clicked);
    void MatchButClick();
    void AllMatchButClick();
    void PC1Change();
    void RG1Click();

    QStringList roundChoice() const { return m_roundItems; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BetKind betKind() const;
    void fitEntryColumns();
    void setRoundItems(const QStringList& items, int selected);
    void clearDisplay();
    std::vector<QListWidgetItem*> tickedItems() const;
    int scoredRounds() const;

    ResultsFormAccess& m_form;
    QStringList m_roundItems;
    bool m_running = false;
    bool m_twoColumns = false; // the entry list's names side by side

    QGroupBox* m_rg1 = nullptr;
    QButtonGroup* m_rounds = nullptr;
    QTabWidget* m_pc1 = nullptr;
    QListWidget* m_fullList = nullptr;
    QCheckBox* m_matchLow = nullptr;
    QButtonGroup *m_matchGroup = nullptr, *m_mgb = nullptr;
    QPushButton *m_matchBut = nullptr, *m_allMatchBut = nullptr;
    QLabel *m_mplay1 = nullptr, *m_mplay2 = nullptr, *m_vsLab = nullptr, *m_mresults = nullptr, *m_label7 = nullptr;
    QTableWidget* m_mpsg = nullptr;
    QSpinBox* m_mult = nullptr;
    QTreeWidget* m_matchTree = nullptr;
};

} // namespace pinvale::results
