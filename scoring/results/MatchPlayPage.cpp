/*
 * Drives the match play screen for the left game's ranked entries. On the Any Two tab the user
 * ticks two list entries, and RunMatchBets and readMatchGrid supply their names, bet text and an
 * 18-hole grid; the All Play All tab runs allPlayAll over every listed entry and fills a tree.
 * gameShown rebuilds the round choices and the entry list that both calculations read. The 'All
 * Rnds' round item exists only while All Play All is current, and the two tabs' bet-kind groups
 * are copied into each other on each tab switch.
 */
#include "scoring/results/MatchPlayPage.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/BusyIndicator.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "scoring/results/MatchPlayRunner.h"
#include "scoring/results/ResultsHooks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace pinvale::results {
namespace {

// The list sorts its items, so each item carries its ranked index instead of relying on its row.
constexpr int kEntryRole = Qt::UserRole + 1; // index into the left game's ranked entries
// The hole grid has 20 columns: labels in 0, holes 1..9, this empty column, then holes 10..18 in
// 11..19.
constexpr int kGridGap = 10;                 // the column between the nines

// Button ids run 1..6 in caption order, the same numbers as BetKind, so checkedId casts straight
// to a kind. The first button (Nassau) starts checked.
QButtonGroup* makeKindGroup(QWidget* parent, const QString& name, const QRect& at, QObject* owner)
{
    auto* box = makeGroup(parent, name, QStringLiteral("Bet"), at);
    auto* group = new QButtonGroup(owner);
    const QStringList captions = betKindCaptions();
    for (int k = 0; k < captions.size(); ++k) {
        auto* button = new QRadioButton(captions[k], box);
        button->setObjectName(name + QString::number(k + 1));
        button->setGeometry(10, 20 + 22 * k, at.width() - 20, 22);
        group->addButton(button, k + 1);
    }
    group->button(1)->setChecked(true);
    return group;
}

int gridColumn(int hole)
{
    // Hole 9 stays in column 9 and hole 10 moves to 11, which leaves kGridGap free.
    return hole <= 9 ? hole : hole + 1;
}

void highlight(QLabel* label, bool on)
{
    // Turning the highlight off restores a default palette, so the aqua does not linger after
    // clearDisplay.
    label->setAutoFillBackground(on);
    if (on)
        setPaletteColour(label, QPalette::Window, leaderAqua());
    else
        label->setPalette(QPalette());
}

} // namespace

MatchPlayPage::MatchPlayPage(ResultsFormAccess& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("MatchPlayPage"));
    m_rg1 = makeGroup(this, QStringLiteral("RG1"), QStringLiteral("Round"), {4, 2, 694, 54});
    m_rounds = new QButtonGroup(this);
    connect(m_rounds, &QButtonGroup::idClicked, this, &MatchPlayPage::RG1Click);

    m_pc1 = new QTabWidget(this);
    m_pc1->setObjectName(QStringLiteral("PC1"));
    m_pc1->setGeometry(4, 60, 694, 560);
    auto* anyTwo = new QWidget;
    auto* allPlay = new QWidget;
    m_pc1->addTab(anyTwo, QStringLiteral("Any Two"));
    m_pc1->addTab(allPlay, QStringLiteral("All Play All"));

    m_fullList = placeControl(new QListWidget(anyTwo), QStringLiteral("FullList"), {4, 4, 440, 290});
    m_fullList->setSortingEnabled(true);
    // Sorting makes row order differ from ranking order. Resizing the list must redo the
    // two-column grid, hence the event filter.
    m_fullList->installEventFilter(this);
    m_matchLow = makeCheckBox(anyTwo, QStringLiteral("MatchLowCB"), QStringLiteral("Match off low HDCP"),
                              {456, 4, 220, 24});
    m_matchGroup = makeKindGroup(anyTwo, QStringLiteral("matchgroup"), {456, 30, 220, 160}, this);
    m_matchBut = makeButton(anyTwo, QStringLiteral("MatchBut"), QStringLiteral("&Calculate"), {456, 200, 110, 30});
    m_mplay1 = makeLabel(anyTwo, QStringLiteral("mplay1"), {}, {4, 302, 300, 24});
    m_vsLab = makeLabel(anyTwo, QStringLiteral("VsLab"), {}, {310, 302, 40, 24}, {}, Qt::AlignCenter);
    m_mplay2 = makeLabel(anyTwo, QStringLiteral("mplay2"), {}, {356, 302, 320, 24});
    m_mresults = makeLabel(anyTwo, QStringLiteral("mresults"), {}, {4, 330, 676, 24});
    m_mpsg = placeControl(new QTableWidget(3, 20, anyTwo), QStringLiteral("MPSG"), {4, 360, 680, 80});
    m_mpsg->horizontalHeader()->hide();
    m_mpsg->verticalHeader()->hide();
    m_mpsg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mpsg->setSelectionMode(QAbstractItemView::NoSelection);
    m_mpsg->setColumnWidth(0, 60);
    for (int c = 1; c < 20; ++c)
        m_mpsg->setColumnWidth(c, 32);
    m_mpsg->verticalHeader()->setDefaultSectionSize(24);

    m_mgb = makeKindGroup(allPlay, QStringLiteral("MGB"), {4, 4, 220, 160}, this);
    makeLabel(allPlay, {}, QStringLiteral("Currency per Point"), {236, 10, 140, 24});
    m_mult = makeSpinBox(allPlay, QStringLiteral("Mult"), 1, 9, 1, {380, 10, 50, 24});
    m_allMatchBut = makeButton(allPlay, QStringLiteral("AllMatchBut"), QStringLiteral("&Calculate"),
                               {236, 44, 110, 30});
    auto* collapse = makeButton(allPlay, QStringLiteral("MatchCollapse"), QStringLiteral("Collapse"),
                                {356, 44, 90, 30});
    m_label7 = makeLabel(allPlay, QStringLiteral("Label7"), {}, {236, 84, 440, 24});
    m_label7->hide();
    m_matchTree = placeControl(new QTreeWidget(allPlay), QStringLiteral("MatchTree"), {4, 170, 680, 366},
                               QFont(QStringLiteral("Liberation Mono"), 10));
    m_matchTree->setHeaderHidden(true);

    connect(m_fullList, &QListWidget::itemChanged, this, &MatchPlayPage::FullListClick);
    // With no item exempt, unticking would only matter if more than two were ticked; otherwise the
    // ticked pair is recalculated with the changed off-low choice.
    connect(m_matchLow, &QCheckBox::clicked, this, [this] { FullListClick(nullptr); });
    connect(m_matchGroup, &QButtonGroup::idClicked, this, [this] {
        clearDisplay();
        if (m_pc1->currentIndex() == 0 && m_matchBut->isEnabled())
            MatchButClick();
    });
    // A kind chosen on All Play All is also checked on Any Two. setChecked does not emit
    // idClicked, so this does not trigger the Any Two recalculation.
    connect(m_mgb, &QButtonGroup::idClicked, this, [this](int kind) {
        m_matchGroup->button(kind)->setChecked(true);
        m_matchTree->clear();
    });
    connect(m_matchBut, &QPushButton::clicked, this, &MatchPlayPage::MatchButClick);
    connect(m_allMatchBut, &QPushButton::clicked, this, &MatchPlayPage::AllMatchButClick);
    connect(collapse, &QPushButton::clicked, m_matchTree, &QTreeWidget::collapseAll);
    connect(m_pc1, &QTabWidget::currentChanged, this, &MatchPlayPage::PC1Change);
}

BetKind MatchPlayPage::betKind() const
{
    // With no button checked, checkedId is -1 and the kind falls back to Nassau.
    return static_cast<BetKind>(std::max(m_matchGroup->checkedId(), 1));
}

int MatchPlayPage::scoredRounds() const
{
    const CurrentTournament* current = m_form.screenContext().currentTournament();
    return current ? current->fields().alreadyscores : 0;
}

void MatchPlayPage::setRoundItems(const QStringList& items, int selected)
{
    // Old buttons are deleted, not just removed, because each rebuild creates new ones parented to
    // the round box.
    for (QAbstractButton* button : m_rounds->buttons()) {
        m_rounds->removeButton(button);
        delete button;
    }
    m_roundItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], m_rg1);
        button->setObjectName(QStringLiteral("RG1Item%1").arg(i));
        // One column per item.
        button->setGeometry(10 + i * 110, 24, 104, 24);
        // Buttons added after the box is shown stay hidden without show().
        button->show();
        m_rounds->addButton(button, i);
    }
    // An out-of-range selection, such as -1 for an empty list, leaves no round checked, and
    // MatchButClick then does nothing.
    if (QAbstractButton* button = m_rounds->button(selected))
        button->setChecked(true);
}

void MatchPlayPage::gameShown()
{
    const GameRow& game = m_form.leftGame();
    const QStringList items = roundItems(game.stRnd, game.noOfRnds, scoredRounds());
    setRoundItems(items, static_cast<int>(items.size()) - 1);
    m_rg1->show();
    FillMatchEntryList();
}

void MatchPlayPage::FillMatchEntryList()
{
    const std::vector<TTObj>& ranked = m_form.leftRanked();
    const int ppt = std::max(m_form.leftGame().ppt, 1);
    // The list is hidden while it is refilled, and the signal blocker stops each new item from
    // firing itemChanged into FullListClick.
    m_fullList->hide();
    {
        const QSignalBlocker quiet(m_fullList);
        m_fullList->clear();
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            // The two leading blanks become part of the entry text that the labels and the tree
            // later show.
            auto* item = new QListWidgetItem(QStringLiteral("  ") + matchEntryName(ranked[i].pn, ppt));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setData(kEntryRole, static_cast<int>(i));
            m_fullList->addItem(item);
        }
    }
    // Short entries (one or two names) side by side in two columns, longer ones one per line.
    m_twoColumns = ppt <= 2;
    m_fullList->setFlow(m_twoColumns ? QListView::LeftToRight : QListView::TopToBottom);
    m_fullList->setWrapping(m_twoColumns);
    fitEntryColumns();
    m_fullList->show();

    // A new list has nothing ticked, so the display and tree are cleared and Calculate stays off
    // until two entries are ticked.
    clearDisplay();
    m_matchBut->setEnabled(false);
    m_matchTree->clear();
    // More than kAllPlayAllLimit entries disables the all-play run and shows the reason in Label7.
    const bool tooMany = ranked.size() > static_cast<std::size_t>(kAllPlayAllLimit);
    m_label7->setText(QStringLiteral("Not available for events with over ") + QString::number(kAllPlayAllLimit)
                      + QStringLiteral(" teams"));
    m_label7->setVisible(tooMany);
    m_allMatchBut->setEnabled(!tooMany);
    {
        const QSignalBlocker quiet(m_pc1);
        // The tab switch is made silently and PC1Change is called directly, so it runs exactly
        // once even when tab 0 was already current and currentChanged would not fire.
        m_pc1->setCurrentIndex(0);
    }
    PC1Change();
}

// Two columns halve the list's width, a scroll bar's room kept (a bar that comes with more entries than fit must
// not push the second column under the first).
void MatchPlayPage::fitEntryColumns()
{
    if (!m_twoColumns) {
        m_fullList->setGridSize(QSize());
        return;
    }
    const int bar = m_fullList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                      m_fullList->verticalScrollBar());
    // E.g. a contents width of 440 with a 16-pixel bar gives columns of (440 - 16 - 2) / 2 = 211.
    // With no rows yet the height comes from the font, and both sizes are kept at least 1.
    const int width = m_fullList->contentsRect().width() - bar - 2;
    const int height = m_fullList->count() > 0 ? m_fullList->sizeHintForRow(0) : m_fullList->fontMetrics().height() + 4;
    m_fullList->setGridSize(QSize(std::max(width / 2, 1), std::max(height, 1)));
}

bool MatchPlayPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fullList && event->type() == QEvent::Resize)
        fitEntryColumns();
    return QWidget::eventFilter(watched, event);
}

std::vector<QListWidgetItem*> MatchPlayPage::tickedItems() const
{
    std::vector<QListWidgetItem*> ticked;
    // Items come in the list's current sorted order, so ticked[0] is the upper row, not
    // necessarily the first in ranking.
    for (int i = 0; i < m_fullList->count(); ++i)
        if (m_fullList->item(i)->checkState() == Qt::Checked)
            ticked.push_back(m_fullList->item(i));
    return ticked;
}

void MatchPlayPage::FullListClick(QListWidgetItem* clicked)
{
    clearDisplay();
    m_fullList->clearSelection();
    // Ticking a third entry unticks every other, leaving only the clicked one, so Calculate is off
    // until a second is ticked. E.g. with A and B ticked, ticking C leaves only C.
    if (tickedItems().size() > 2) {
        const QSignalBlocker quiet(m_fullList);
        for (QListWidgetItem* item : tickedItems())
            if (item != clicked)
                item->setCheckState(Qt::Unchecked);
    }
    const bool two = tickedItems().size() == 2;
    m_matchBut->setEnabled(two);
    if (two)
        MatchButClick();
}

void MatchPlayPage::clearDisplay()
{
    highlight(m_mplay1, false);
    highlight(m_mplay2, false);
    m_mplay1->clear();
    m_mplay2->clear();
    m_vsLab->clear();
    m_mresults->clear();
    m_mpsg->clearContents();
}

void MatchPlayPage::MatchButClick()
{
    const auto ticked = tickedItems();
    clearDisplay();
    // Needs exactly two ticked entries and a chosen round; the display was cleared either way.
    if (ticked.size() != 2 || m_rounds->checkedId() < 0)
        return;
    const std::vector<TTObj>& ranked = m_form.leftRanked();
    const TTObj& first = ranked[static_cast<std::size_t>(ticked[0]->data(kEntryRole).toInt())];
    const TTObj& second = ranked[static_cast<std::size_t>(ticked[1]->data(kEntryRole).toInt())];
    const GameRow& game = m_form.leftGame();
    // A code with no side type is passed on as -1.
    const int sideType = matchSideType(game.code, m_matchLow->isChecked()).value_or(-1);
    // The button id is the item's offset from the game's start round; on this tab no 'All Rnds'
    // item exists.
    const int round = game.stRnd + m_rounds->checkedId();
    const MatchSide one{first.team_no, ticked[0]->text()};
    const MatchSide two{second.team_no, ticked[1]->text()};
    ScreenContext& context = m_form.screenContext();

    MatchBets bets;
    QString error;
    MatchCall call(context.dm());
    const auto result = RunMatchBets(call, m_form.tournamentKey(), betKind(), sideType, one, two, round, &bets,
                                     &error);
    // The grid is read only after the bets succeed, and either failure shows the same error text.
    const auto grid = result ? readMatchGrid(context.dm(), m_form.tournamentKey(), sideType, round, one, two, &error)
                             : std::nullopt;
    if (!result || !grid) {
        context.showError(error);
        return;
    }

    QString textOne = one.name + QStringLiteral("    ");
    QString textTwo = two.name + QStringLiteral("    ");
    // Only net side types show each side's handicap, with 0 when the grid has none.
    if (sideType == match_sides::kPlayersNet || sideType == match_sides::kPlayersNetOffLow) {
        textOne += QStringLiteral("(%1) ").arg(grid->handicapOne.value_or(0));
        textTwo += QStringLiteral("(%1) ").arg(grid->handicapTwo.value_or(0));
    }
    m_mplay1->setText(textOne);
    m_mplay2->setText(textTwo);
    m_vsLab->setText(QStringLiteral("VS"));
    // The side with the positive net count gets the aqua label; a square result lights neither
    // side.
    highlight(m_mplay1, result->count > 0);
    highlight(m_mplay2, result->count < 0);
    m_mresults->setText(result->text);

    // One-player entries get 'J.S.'-style initials, and teams get the letters of their hyphenated
    // names.
    const bool players = std::max(game.ppt, 1) == 1;
    const auto cell = [this](int row, int column, const QString& text, const QColor& colour = {}) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(Qt::black);
        if (colour.isValid())
            item->setBackground(colour);
        m_mpsg->setItem(row, column, item);
    };
    cell(0, 0, QStringLiteral("Hole"));
    cell(1, 0, players ? PlayerInitials(one.name) : TeamInitials(one.name));
    cell(2, 0, players ? PlayerInitials(two.name) : TeamInitials(two.name));
    // Colours come from the Any Two kind and from the bets that RunMatchBets filled in.
    const HoleColours colours = holeColours(betKind(), bets, grid->one, grid->two);
    for (int h = 1; h <= 18; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        cell(0, gridColumn(h), h < 10 ? QStringLiteral("  %1").arg(h) : QString::number(h));
        cell(1, gridColumn(h), grid->one[i] ? QString::number(*grid->one[i]) : QString(), colours.one[i]);
        cell(2, gridColumn(h), grid->two[i] ? QString::number(*grid->two[i]) : QString(), colours.two[i]);
    }
    cell(0, kGridGap, {});
}

void MatchPlayPage::AllMatchButClick()
{
    // processEvents during the run can deliver another click, and this flag turns it away until
    // the run ends.
    if (m_running)
        return;
    m_running = true;
    const GameRow& game = m_form.leftGame();
    const std::vector<TTObj>& ranked = m_form.leftRanked();
    const int chosen = m_rounds->checkedId();
    // The chosen item's text is passed so that 'All Rnds' selects every finished round; otherwise
    // its index is the offset from the start round.
    const std::vector<int> rounds = roundsToRun(chosen >= 0 && chosen < m_roundItems.size() ? m_roundItems[chosen]
                                                                                          : QString(),
                                                chosen, game.stRnd, game.rndsFin);
    std::vector<AllPlayEntry> entries;
    std::vector<int> sideTypes;
    // Entries follow the list's sorted order, and allPlayAll's indexes refer to that order.
    for (int i = 0; i < m_fullList->count(); ++i) {
        const TTObj& entry = ranked[static_cast<std::size_t>(m_fullList->item(i)->data(kEntryRole).toInt())];
        entries.push_back({m_fullList->item(i)->text(), entry.team_no});
        // Here the side type comes from each entry's tourn_no, never off the low handicap.
        sideTypes.push_back(matchSideType(entry.tourn_no, false).value_or(-1));
    }
    ScreenContext& context = m_form.screenContext();
    QString error;
    m_matchTree->clear();
    m_matchTree->hide();
    // The whole page is disabled and the tree hidden while the run lasts; both are restored before
    // any error is shown.
    setEnabled(false);
    std::optional<std::vector<AllPlayNode>> nodes;
    {
        BusyScope busy;
        ShowStatus(3);
        // The kind is read from the All Play All group, or Nassau if none is checked.
        const BetKind kind = static_cast<BetKind>(std::max(m_mgb->checkedId(), 1));
        MatchCall call(context.dm());
        nodes = allPlayAll(
            entries, rounds, m_mult->value(),
            [&](int one, int two, int round) {
                const auto& a = entries[static_cast<std::size_t>(one)];
                const auto& b = entries[static_cast<std::size_t>(two)];
                // error is shared with every pair's call and is what gets shown if the run fails;
                // an empty result stops allPlayAll.
                return RunMatchBets(call, m_form.tournamentKey(), kind,
                                    sideTypes[static_cast<std::size_t>(one)], {a.number, a.text},
                                    {b.number, b.text}, round, nullptr, &error);
            },
            [] { QCoreApplication::processEvents(); });
    }
    setEnabled(true);
    m_matchTree->show();
    m_running = false;
    if (!nodes) {
        context.showError(error);
        return;
    }
    for (const AllPlayNode& node : *nodes) {
        auto* top = new QTreeWidgetItem(m_matchTree, {node.text});
        // Each top item keeps its total under Qt::UserRole, with one child per opponent line and
        // the bet text below that.
        top->setData(0, Qt::UserRole, node.totbets);
        for (const auto& [opponent, bets] : node.children) {
            auto* child = new QTreeWidgetItem(top, {opponent});
            new QTreeWidgetItem(child, {bets});
        }
    }
}

void MatchPlayPage::PC1Change()
{
    const GameRow& game = m_form.leftGame();
    const int selected = m_rounds->checkedId();
    if (m_pc1->currentIndex() == 0) {
        m_matchLow->show();
        // Back on Any Two, the kind chosen on All Play All carries over and 'All Rnds' is dropped.
        // If that item was selected, its index is clamped to the last real round.
        m_matchGroup->button(std::max(m_mgb->checkedId(), 1))->setChecked(true);
        if (m_roundItems.contains(allRoundsItem())) {
            QStringList items = m_roundItems;
            items.removeAll(allRoundsItem());
            setRoundItems(items, std::min(selected, static_cast<int>(items.size()) - 1));
        }
        return;
    }
    m_matchLow->hide();
    m_mgb->button(std::max(m_matchGroup->checkedId(), 1))->setChecked(true);
    // 'All Rnds' is offered only for a game of several rounds whose offered items equal its
    // finished rounds, and never twice.
    if (game.noOfRnds > 1 && m_roundItems.size() == game.rndsFin && !m_roundItems.contains(allRoundsItem()))
        setRoundItems(m_roundItems + QStringList{allRoundsItem()}, selected);
}

void MatchPlayPage::RG1Click()
{
    m_matchTree->clear();
    clearDisplay();
    // Recalculates only while the page is shown, on Any Two, with two entries ticked.
    if (isVisible() && m_pc1->currentIndex() == 0 && m_matchBut->isEnabled())
        MatchButClick();
}

} // namespace pinvale::results

#include "moc_MatchPlayPage.cpp"
