#pragma once

#include "scoring/results/MergedPayGathering.h"
#include "scoring/results/ResultsHooks.h"

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace pinvale::results {

// The results form's "Merged Pay" page: "Totals" (the players by money with their rank) and "Details" (where each
// amount comes from), the round choice, the skins/junk filter and the merged currency boxes. Rebuilt on entering the
// page and on every filter, round and currency change; nothing is stored.
class MergedPayPage : public QWidget
{
    Q_OBJECT

public:
    explicit MergedPayPage(ResultsFormAccess& form, QWidget* parent = nullptr);

    // Entering the page: Totals on top, the filter as the tournament plays skins, "List only checked" ticked, the
    // initial filter chosen (which builds the list).
    void prepare();
    // skinsClick: a filter item chosen.
    void chooseFilter(FilterItemIndex item);
    // BuildMergedPay.
    void BuildMergedPay();
    void fillHandOver(HandOverInput& input) const;

    const MergedPayResult& result() const { return m_result; }
    const MergedFilter& filter() const { return m_filter; }
    const MergedSourceTimes& times() const { return m_times; }

private:
    void PCMChange(int index);
    void MP_CBChange();
    void dollchkMergClick(bool truncateBox);
    void fillRounds();
    void showTotals();
    void showDetails();
    MergedSkinsKinds skinsKinds() const;
    bool ready() const;

    ResultsFormAccess& m_form;
    MergedFilter m_filter;
    MergedPayResult m_result;
    std::vector<MergedTreeNode> m_tree;
    MergedMoneyList m_mglist;
    MergedSourceTimes m_times;
    int m_roundsFilled = -1;

    QTabWidget* m_pcm = nullptr;
    QTableWidget* m_sgm = nullptr;
    QTreeWidget* m_tree_view = nullptr;
    QComboBox* m_rounds = nullptr;
    QPushButton* m_filterButton = nullptr;
    QMenu* m_filterMenu = nullptr;
    std::array<QAction*, 6> m_filterItems{};
    QCheckBox *m_truncate = nullptr, *m_round = nullptr;
    QLabel* m_total = nullptr;
};

} // namespace pinvale::results
