/*
 * Builds the "Merged Pay" page: a tab widget with a "Totals" table and a "Details" tree, each with
 * a Report button, plus the round combo, a "Filter" button with a six-item menu, and two currency
 * boxes of which at most one stays ticked. prepare() resets the page and ends in chooseFilter,
 * which turns the chosen item into a MergedFilter and calls BuildMergedPay. BuildMergedPay
 * collects the form's settings, gathers contributions from the screen's data, sums them with
 * MergedPayBuilder, keeps the result, tree and money list, and redraws both tabs. Round and
 * currency changes rebuild only while the form's ResultsReady switch is set. fillHandOver passes
 * the last build on as it stands.
 */
#include "scoring/results/MergedPayPage.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "core/util/DesignFonts.h"
#include "core/util/OwnerTab.h"
#include "core/util/ScreenBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace pinvale::results {
namespace {

// The money column: right-aligned, 3 pixels in from the right and from the top.
class MoneyCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option from the model first, so this alignment overrides any
    // alignment the model gives a money cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignTop;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only unselected cells are inset; a selected cell is painted with its full rect, so its
        // text sits at the cell's edge.
        QStyleOptionViewItem inset(option);
        if (!(option.state & QStyle::State_Selected))
            inset.rect.adjust(0, 3, -3, 0);
        QStyledItemDelegate::paint(painter, inset, index);
    }
};

} // namespace

// Widgets are placed at fixed pixel positions. The constructor ends with fillRounds, so the combo
// holds the current round items before the first prepare().
MergedPayPage::MergedPayPage(ResultsFormAccess& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("MergedPayPage"));
    m_pcm = new QTabWidget(this);
    m_pcm->setObjectName(QStringLiteral("PCM"));
    m_pcm->setGeometry(6, 6, 450, 612);

    auto* totals = new QWidget;
    m_sgm = new QTableWidget(0, 3, totals);
    m_sgm->setObjectName(QStringLiteral("SGM"));
    m_sgm->setGeometry(4, 4, 436, 530);
    m_sgm->setHorizontalHeaderLabels({QStringLiteral("NAME"), QStringLiteral("$$$$"), QString()});
    m_sgm->verticalHeader()->hide();
    m_sgm->verticalHeader()->setDefaultSectionSize(20);
    m_sgm->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_sgm->setColumnWidth(1, 100);
    m_sgm->setColumnHidden(2, true); // the player id, kept with the row
    m_sgm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sgm->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sgm->setItemDelegateForColumn(1, new MoneyCellDelegate(m_sgm));
    m_sgm->setFont(arial(13));
    auto* totalsReport = makeButton(totals, QStringLiteral("PbtnMerge"), QStringLiteral("Report"), {4, 542, 90, 30});
    // The Totals button passes 4 and the Details button passes 5 to the form's report popup, with
    // the button itself as the anchor.
    connect(totalsReport, &QPushButton::clicked, this, [this, totalsReport] { m_form.openReportPopup(4, totalsReport); });
    m_pcm->addTab(totals, QStringLiteral("Totals"));

    auto* details = new QWidget;
    m_tree_view = new QTreeWidget(details);
    m_tree_view->setObjectName(QStringLiteral("MPTree"));
    m_tree_view->setGeometry(4, 4, 436, 530);
    m_tree_view->setHeaderHidden(true);
    m_tree_view->setFont(arial(13));
    auto* detailsReport = makeButton(details, QStringLiteral("PBtnMPD"), QStringLiteral("Report"), {4, 542, 90, 30});
    connect(detailsReport, &QPushButton::clicked, this,
            [this, detailsReport] { m_form.openReportPopup(5, detailsReport); });
    m_pcm->addTab(details, QStringLiteral("Details"));
    UseOwnerDrawnTabs(m_pcm);
    for (QPushButton* report : {totalsReport, detailsReport})
        report->setEnabled(static_cast<bool>(printingDialog()));
    connect(m_pcm, &QTabWidget::currentChanged, this, &MergedPayPage::PCMChange);

    const QFont small = arial(12);
    makeLabel(this, {}, QStringLiteral("Pay out for"), {466, 30, 220, 20}, arial(12, true));
    m_rounds = new QComboBox(this);
    m_rounds->setObjectName(QStringLiteral("MP_CB"));
    m_rounds->setGeometry(466, 52, 220, 26);
    m_rounds->setFont(small);
    // MP_CBChange rebuilds only when ready(), so index changes made while the results are not
    // ready do nothing.
    connect(m_rounds, &QComboBox::currentIndexChanged, this, &MergedPayPage::MP_CBChange);

    m_filterButton = makeButton(this, QStringLiteral("IncBut"), QStringLiteral("Filter"), {466, 92, 220, 30}, small);
    m_filterMenu = new QMenu(this);
    m_filterMenu->setObjectName(QStringLiteral("incpop"));
    // The six actions are created once with empty text; prepare() sets their captions and
    // visibility. The loop index is cast straight to FilterItemIndex, so menu position i must
    // match enum value i.
    for (int i = 0; i < 6; ++i) {
        QAction* item = m_filterMenu->addAction(QString());
        m_filterItems[static_cast<std::size_t>(i)] = item;
        connect(item, &QAction::triggered, this, [this, i] { chooseFilter(static_cast<FilterItemIndex>(i)); });
    }
    connect(m_filterButton, &QPushButton::clicked, this, [this] {
        // The menu opens just below the button's bottom-left corner.
        m_filterMenu->popup(m_filterButton->mapToGlobal(QPoint(0, m_filterButton->height())));
    });

    m_truncate = makeCheckBox(this, QStringLiteral("dollchkMerg"), QStringLiteral("Truncate currency"),
                              {466, 136, 220, 22}, small);
    m_round = makeCheckBox(this, QStringLiteral("dollRndMerg"), QStringLiteral("Round currency"), {466, 160, 220, 22},
                           small);
    // clicked fires for user clicks only, not for setChecked, so the untick inside
    // dollchkMergClick does not call back into it.
    connect(m_truncate, &QCheckBox::clicked, this, [this] { dollchkMergClick(true); });
    connect(m_round, &QCheckBox::clicked, this, [this] { dollchkMergClick(false); });

    m_total = makeLabel(this, QStringLiteral("MergedTotal"), {}, {466, 200, 220, 24}, arial(14, true));
    fillRounds();
}

bool MergedPayPage::ready() const
{
    // Guards the rebuilds that combo and currency events trigger.
    return m_form.screenContext().switches().ResultsReady;
}

void MergedPayPage::fillRounds()
{
    const int scored = m_form.scoredRounds();
    // m_roundsFilled starts at -1, so the first call always fills; later calls refill only when
    // the number of scored rounds has changed.
    if (scored == m_roundsFilled)
        return;
    // Blocking signals keeps clear, addItems and setCurrentIndex from calling MP_CBChange and
    // rebuilding halfway through the fill.
    const QSignalBlocker quiet(m_rounds);
    m_rounds->clear();
    m_rounds->addItems(mergedRoundItems(scored));
    m_rounds->setCurrentIndex(0);
    m_roundsFilled = scored;
}

// With no skins setup every kind is false. Individual skins need the setup's skins option and,
// when there is a current tournament, at least one of gross, net or half-net; with no tournament
// the option alone decides. Each junk kind also needs its matching skins kind: team junk set with
// team skins unset gives teamJunk false.
MergedSkinsKinds MergedPayPage::skinsKinds() const
{
    MergedSkinsKinds kinds;
    const SkinsJunkSetup* setup = m_form.skinsSetup();
    if (!setup)
        return kinds;
    bool boxes = setup->options.skins;
    if (const CurrentTournament* tournament = m_form.screenContext().currentTournament()) {
        const TournamentFields& fields = tournament->fields();
        boxes = boxes && (fields.skinsGross || fields.skinsNet || fields.skinsHalfNet);
    }
    kinds.individualSkins = boxes;
    kinds.teamSkins = setup->options.teamSkins;
    kinds.individualJunk = kinds.individualSkins && skins_junk_menus(setup->options).individualJunk;
    kinds.teamJunk = kinds.teamSkins && setup->options.teamJunk;
    return kinds;
}

void MergedPayPage::prepare()
{
    {
        // Signals are blocked while Totals is brought to the front, so PCMChange does not run for
        // this switch.
        const QSignalBlocker quiet(m_pcm);
        m_pcm->setCurrentIndex(0);
    }
    fillRounds();
    // The boxes are loaded from the form before anything is built, because the build reads the
    // form's currency flags.
    m_truncate->setChecked(m_form.mergedTruncate());
    m_round->setChecked(m_form.mergedRound());
    const MergedSkinsKinds kinds = skinsKinds();
    const SkinsJunkSetup* setup = m_form.skinsSetup();
    // With no setup, the menu captions come from default-constructed options.
    const SkinsJunkMenus menus = skins_junk_menus(setup ? setup->options : SkinsJunkOptions{});
    const auto shown = mergedFilterItemsShown(kinds);
    for (std::size_t i = 0; i < m_filterItems.size(); ++i) {
        m_filterItems[i]->setText(menus.items[i].caption);
        m_filterItems[i]->setVisible(shown[i]);
    }
    m_filterButton->setVisible(mergedFilterShown(kinds));
    // Runs before chooseFilter, which builds the list as the last step of prepare().
    m_form.tickListOnlyChecked();
    chooseFilter(initialMergedFilter(kinds));
}

void MergedPayPage::chooseFilter(FilterItemIndex item)
{
    // The kinds are read fresh on each choice. Unlike round and currency changes, this rebuild
    // does not check ready().
    m_filter = mergedFilter(item, skinsKinds());
    m_filterButton->setText(m_filter.caption);
    BuildMergedPay();
}

void MergedPayPage::MP_CBChange()
{
    if (ready())
        BuildMergedPay();
}

void MergedPayPage::dollchkMergClick(bool truncateBox)
{
    if (!ready())
        return;
    // Ticking one box clears the other; unticking leaves both clear. Both states are written to
    // the form before the build, which reads them back from the form.
    QCheckBox* clicked = truncateBox ? m_truncate : m_round;
    QCheckBox* other = truncateBox ? m_round : m_truncate;
    if (clicked->isChecked())
        other->setChecked(false);
    m_form.setMergedCurrency(m_truncate->isChecked(), m_round->isChecked());
    BuildMergedPay();
}

void MergedPayPage::BuildMergedPay()
{
    // The busy indicator lasts until the method returns. The total label is cleared first, so it
    // stays empty until the new total is set.
    BusyScope busy;
    m_total->clear();
    MergedPayInputs in;
    in.key = m_form.tournamentKey();
    in.main = m_form.mainSettings();
    in.ranking = m_form.rankingChoices();
    in.basePay = m_form.basePayChoice();
    in.conversion = m_form.conversion();
    in.includeFrontBack = m_form.includeFrontBack();
    // Uses the count the combo was last filled with, so the index is read against the same item
    // list.
    in.roundChoice = mergedRoundChoice(m_rounds->currentIndex(), m_roundsFilled);
    in.filter = m_filter;
    // At least 1: main settings with 0 rounds and no skins setup give 1. When a skins setup
    // exists, its round count (also at least 1) takes over.
    in.tournamentRounds = std::max(m_form.mainSettings().rounds, 1);
    if (const SkinsJunkSetup* setup = m_form.skinsSetup()) {
        in.skins = *setup;
        in.tournamentRounds = std::max(setup->rounds, 1);
    }
    const MergedGathering gathered = gatherMergedPay(m_form.screenContext().dm(), in);
    m_times = gathered.times;
    MergedPayBuilder builder;
    for (const MergedContribution& c : gathered.contributions)
        builder.add(c);
    // Contributions are added in the order they were gathered; the form's truncate and round flags
    // pick the currency conversion.
    m_result = builder.finish(currencyConversion(m_form.mergedTruncate(), m_form.mergedRound()));
    m_tree = mergedTree(m_result.rows);
    m_mglist = mergedMoneyList(m_result.rows);
    showTotals();
    showDetails();
    m_total->setText(mergedTotalText(m_result.totalCents));
    // Problems are reported after the page shows what could be read, joined one per line.
    if (!gathered.problems.isEmpty())
        m_form.screenContext().showError(QStringLiteral("Merged pay leaves out what could not be read:\n")
                                         + gathered.problems.join(u'\n'));
}

void MergedPayPage::showTotals()
{
    // Setting the row count to 0 first drops every old item before the table is resized to the new
    // result.
    m_sgm->setRowCount(0);
    m_sgm->setRowCount(static_cast<int>(m_result.rows.size()));
    for (int r = 0; r < static_cast<int>(m_result.rows.size()); ++r) {
        const MergedRow& row = m_result.rows[static_cast<std::size_t>(r)];
        m_sgm->setItem(r, 0, new QTableWidgetItem(row.rankedName));
        m_sgm->setItem(r, 1, new QTableWidgetItem(row.moneyText));
        // The player id goes into the hidden third column, so it stays with its row.
        m_sgm->setItem(r, 2, new QTableWidgetItem(QString::number(row.playerId)));
    }
}

void MergedPayPage::showDetails()
{
    // Two levels: one top item per node with its texts as children, all expanded.
    m_tree_view->clear();
    for (const MergedTreeNode& node : m_tree) {
        auto* top = new QTreeWidgetItem(m_tree_view, {node.text});
        for (const QString& child : node.children)
            new QTreeWidgetItem(top, {child});
    }
    m_tree_view->expandAll();
}

void MergedPayPage::PCMChange(int index)
{
    // Entering Details (index 1) rebuilds the tree and money list from the stored result. Totals
    // needs nothing here, since every build fills it.
    if (index == 1) {
        m_tree = mergedTree(m_result.rows);
        m_mglist = mergedMoneyList(m_result.rows);
        showDetails();
    }
    m_form.setExportCaption(index == 1 ? QStringLiteral("Money JPG Detail") : QStringLiteral("Money JPG"));
}

void MergedPayPage::fillHandOver(HandOverInput& input) const
{
    // Everything comes from the last build and the widgets as they show now; nothing is rebuilt.
    input.mergedDetails = m_pcm->currentIndex() == 1;
    input.merged.rows = m_result.rows;
    input.merged.roundText = m_rounds->currentText();
    input.merged.filterCaption = m_filterButton->text();
    input.merged.details = m_tree;
    input.merged.mglist = m_mglist;
}

} // namespace pinvale::results

#include "moc_MergedPayPage.cpp"
