/*
 * The results screen: a game list whose current row ranks and pays a game into the first grid,
 * moving the game shown before to the second grid, beside a tab widget of result pages, several
 * built and driven through resultsPageHooks. Formshow loads a tournament's catalogue, options and
 * list and selects the first game; Grid1Click, rankAndPay and payOnly then rank through rankGame
 * and pay with the current tie rule, base-pay choice and currency conversion. m_holdList and
 * m_listSelects gate the list's row-change signal so that only user moves, selectFirstRow and
 * select choose a game. Page changes follow planPageChange, and FormClose saves pending edits and
 * the options once before the form may go.
 */
#include "scoring/results/TResultFrm.h"

#include "core/database/RowModel.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/OwnerTab.h"
#include "core/util/PlainToolTips.h"
#include "core/util/ProportionalResizer.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WidgetPrompts.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/GameColumnWidth.h"
#include "scoring/results/GameListEdits.h"
#include "scoring/results/GameListNames.h"
#include "scoring/results/ResultGridModel.h"
#include "core/util/BusyIndicator.h"
#include "scoring/results/CutSession.h"
#include "scoring/results/SkinsJunkSession.h"
#include "scoring/results/SkinsJunkTab.h"
#include "scoring/results/TCutForm.h"
#include "core/util/WidgetPrompts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace pinvale::results {
namespace {

// Indexed by EventsPage .. CalcuttaPage, the order buildPages adds the tabs in.
const QStringList kPageCaptions{QStringLiteral("Events"),     QStringLiteral("Skins/Junk"),
                                QStringLiteral("League"),     QStringLiteral("Merged Pay"),
                                QStringLiteral("Match Play"), QStringLiteral("Pay Break"),
                                QStringLiteral("Calcutta")};

// A page whose content comes later: its sub-pages as tabs, nothing on them yet.
QWidget* subPages(const QStringList& captions)
{
    auto* page = new QWidget;
    // With no captions the page stays bare, as Calcutta's placeholder does; otherwise each caption
    // gets an empty tab.
    if (captions.isEmpty())
        return page;
    auto* tabs = new QTabWidget(page);
    tabs->setGeometry(6, 6, 690, 600);
    for (const QString& caption : captions)
        tabs->addTab(new QWidget, caption);
    UseOwnerDrawnTabs(tabs);
    return page;
}

// The width of the grids' amount column at the design size.
constexpr int kAmountColumn = 76;

QTableView* makeGridView(QWidget* parent, const QString& name, QAbstractItemModel* model, const QRect& at)
{
    // Read-only, one whole row selected at a time, no row numbers; the game list changes its edit
    // triggers afterwards to become editable.
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setGeometry(at);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    return view;
}

} // namespace

// Notebook1Change casts a tab index straight to ResultsPage, so the enum and the tab constants
// must agree; these two pairs are checked at compile time.
static_assert(static_cast<int>(ResultsPage::PayBreak) == TResultFrm::PayBreakPage
              && static_cast<int>(ResultsPage::Calcutta) == TResultFrm::CalcuttaPage);

namespace {

// Which moves of the game list select the game under the cursor: a press, the Tab key, and Up or Down while the
// cursor is in Pay or Purse. Any other move only moves the cursor.
class ListMoves : public QObject
{
public:
    // The flags belong to the form; parenting to the view deletes the filter with the view.
    ListMoves(QTableView* view, bool& intent, bool& pressSelected)
        : QObject(view), m_view(view), m_intent(intent), m_pressSelected(pressSelected)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A press always counts as selecting and clears m_pressSelected, so the clicked handler
        // can tell whether currentRowChanged already chose the game.
        if (event->type() == QEvent::MouseButtonPress) {
            m_intent = true;
            m_pressSelected = false;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Read before the view handles the key, so the column is where the cursor was when Up
            // or Down was pressed.
            const int column = m_view->currentIndex().column();
            const bool inBox = column == GameListEdits::PayColumn || column == GameListEdits::PurseColumn;
            // Any other key clears the intent, so a cursor move made by it changes the row without
            // choosing a game.
            m_intent = key == Qt::Key_Tab || key == Qt::Key_Backtab
                       || (inBox && (key == Qt::Key_Up || key == Qt::Key_Down));
        }
        // Never consumes the event: the view still handles every press and key.
        return false;
    }

private:
    QTableView* m_view;
    bool& m_intent;
    bool& m_pressSelected;
};

} // namespace

TResultFrm::TResultFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("ResultFrm"));
    setWindowTitle(QStringLiteral("Results"));
    setWindowCaption(WindowCaption::Tournament);
    setFont(arial(13));
    // An empty-key pay row exists from the start, so m_payRow is never null even when Formshow
    // returns early for want of a tournament.
    m_payRow = std::make_unique<GamePayRow>(context.dm(), TournamentKey{});
    // kNoGameShown marks both grids empty; payOnly and rankAndPay do nothing for such a grid.
    m_left.code = m_right.code = kNoGameShown;
    buildGameList();
    buildOptions();
    buildPages();
    // Attached after every control exists, so it scales what the builders made; fitGameColumn
    // returns early until m_resizer is set.
    m_resizer = attachResizer();
    // Fonts grow with the window: every list's rows grow with them, so that no text is cut.
    m_resizer->fitRowsToFonts();
    Formshow();
}

TResultFrm::~TResultFrm()
{
    // FormClose returns at once when an earlier close already ran it, so destruction saves edits
    // only when the form went without closing.
    FormClose();
}

void TResultFrm::buildGameList()
{
    constexpr GameColumnDesign column;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("GameListPanel"));
    panel->setGeometry(0, 0, column.column, 660);
    fillBackground(panel, palette().color(QPalette::Window));

    // Four display columns, the fourth showing "X" for a CUSTOMPAY of 1, keyed by TOURN_NO, which
    // keyOf and rowOfKey use to find a game's row again after a reload.
    m_gameList = new RowModel(context().dm(),
                              {{QStringLiteral("NAME")},
                               {QStringLiteral("PLACES"), {}, {}, Qt::AlignRight | Qt::AlignVCenter},
                               {QStringLiteral("PURSE"), {}, {}, Qt::AlignRight | Qt::AlignVCenter},
                               {QStringLiteral("CUSTOMPAY"),
                                {},
                                [](const QVariant& v) { return v.toInt() == 1 ? QStringLiteral("X") : QString(); },
                                Qt::AlignCenter}},
                              {QStringLiteral("TOURN_NO")}, this);
    // The view shows the edits model, not m_gameList directly; changes made in its boxes come back
    // through its edited signal.
    m_listEdits = new GameListEdits(this);
    m_listEdits->setRows(m_gameList);
    // The list's own header names the columns, so each heading stays over its column whatever the widths.
    m_gameView = makeGridView(this, QStringLiteral("GameList"), m_listEdits, {4, 4, column.listWidth, 350});
    QHeaderView* headings = m_gameView->horizontalHeader();
    headings->setSectionsClickable(false);
    // Only the name column stretches; fitNumberColumns gives the fixed number columns their
    // widths.
    headings->setSectionResizeMode(QHeaderView::Fixed);
    headings->setSectionResizeMode(0, QHeaderView::Stretch);
    // The names refit whenever the list's room changes (a scroll bar coming or going included).
    m_gameView->viewport()->installEventFilter(this);
    // A name cut short shows whole, as typed, in its tooltip.
    showItemToolTipsAsPlainText(m_gameView);
    // Called before the resizer exists, so only the number columns and names fit now; the list
    // column waits for fitGameColumn.
    fitGameList();
    // One press both selects the game and opens the box pressed.
    m_gameView->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                                | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_gameView->setSelectionBehavior(QAbstractItemView::SelectRows);
    setPaletteColour(m_gameView, QPalette::Base, QColor(192, 192, 192));
    // Greyed while a page that does not choose from it shows, the list must still be read: its text and headings
    // keep the colours they have when enabled, selected row included.
    QPalette colours = m_gameView->palette();
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    colours.setColor(QPalette::Disabled, QPalette::Text, text);
    colours.setColor(QPalette::Disabled, QPalette::HighlightedText, text);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, colours.color(QPalette::Active, QPalette::ButtonText));
    m_gameView->setPalette(colours);
    // ListMoves writes m_listSelects and m_pressSelected; installed on the view for keys and on
    // the viewport, which receives the mouse presses.
    auto* moves = new ListMoves(m_gameView, m_listSelects, m_pressSelected);
    m_gameView->installEventFilter(moves);
    m_gameView->viewport()->installEventFilter(moves);
    connect(m_gameView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                // m_holdList silences cursor moves made by reloads; without m_listSelects a move
                // only moves the cursor.
                if (m_holdList || !m_listSelects)
                    return;
                m_listSelects = false;
                // Tells the clicked handler that this press already chose the game, so a press on
                // a new row ranks once, not twice.
                m_pressSelected = true;
                Grid1Click();
            });
    // A press on the row already under the cursor selects its game too (the same game is only paid again).
    connect(m_gameView, &QTableView::clicked, this, [this] {
        if (!m_pressSelected)
            Grid1Click();
        m_pressSelected = false;
        m_listSelects = false;
    });
    // Handled once the view has closed its editor: the save reloads the list.
    connect(m_listEdits, &GameListEdits::edited, this, &TResultFrm::listEdited, Qt::QueuedConnection);
}

void TResultFrm::buildOptions()
{
    auto* panel = new QWidget(this);
    panel->setGeometry(4, 358, 300, 78);
    paintPanel(panel);
    const QFont small = arial(12);
    m_truncate = makeCheckBox(this, QStringLiteral("TruncCB"), QStringLiteral("Truncate currency"), {8, 360, 146, 22},
                              small);
    m_round = makeCheckBox(this, QStringLiteral("RoundCB"), QStringLiteral("Round currency"), {156, 360, 146, 22},
                           small);
    m_listOnlyChecked = makeCheckBox(this, QStringLiteral("ListOnlyCB"), QStringLiteral("List only checked"),
                                     {8, 384, 146, 22}, small);
    m_frontBack = makeCheckBox(this, QStringLiteral("FrontBackCB"), QStringLiteral("Include Front Back"),
                               {156, 384, 146, 22}, small);
    m_parRelative = makeCheckBox(this, QStringLiteral("ParRelCB"), QStringLiteral("Par relative Results"),
                                 {8, 408, 146, 22}, small);
    m_showHdcps = makeCheckBox(this, QStringLiteral("ShowHdcpCB"), QStringLiteral("Show Player Hdcps"),
                               {156, 408, 146, 22}, small);
    // Par relative and handicaps change the ranking, so they rank the current game again; the two
    // filters below reload the list and start from its first row.
    connect(m_parRelative, &QCheckBox::toggled, this, &TResultFrm::optionChanged);
    connect(m_showHdcps, &QCheckBox::toggled, this, &TResultFrm::optionChanged);
    connect(m_frontBack, &QCheckBox::toggled, this, &TResultFrm::listFilterChanged);
    connect(m_listOnlyChecked, &QCheckBox::toggled, this, &TResultFrm::listFilterChanged);
    // clicked rather than toggled, so the setChecked calls of showCurrencyBoxes never run
    // dollchkClick again.
    connect(m_truncate, &QCheckBox::clicked, this, [this] { dollchkClick(true); });
    connect(m_round, &QCheckBox::clicked, this, [this] { dollchkClick(false); });

    auto* group = new QGroupBox(QStringLiteral("Tie Break"), this);
    group->setObjectName(QStringLiteral("TieGroup"));
    group->setGeometry(4, 440, 300, 110);
    group->setFont(arial(12, true));
    paintPanel(group);
    // Ids 0 .. 2 match the stored tiebreak setting; tieRule maps 1 and 2 and treats anything else
    // as None.
    m_tieBreak = new QButtonGroup(this);
    int left = 8;
    for (const auto& [id, caption] :
         {std::pair{0, "None"}, std::pair{1, "All ties"}, std::pair{2, "Last place tie"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), group);
        radio->setObjectName(QStringLiteral("Tie%1").arg(id));
        radio->setFont(small);
        radio->setGeometry(left, 22, id == 2 ? 110 : 80, 22);
        m_tieBreak->addButton(radio, id);
        // Radios at x 8, 82 and 168; the third is 110 wide for its longer caption.
        left += id == 0 ? 74 : 86;
    }
    auto* text = new QLabel(QStringLiteral("Tie-Break method is USGA recommended. Last nine hole score,"
                                           " last six, last three followed by last to first hole retrogression."),
                            group);
    text->setWordWrap(true);
    text->setFont(arial(11));
    text->setGeometry(8, 48, 284, 56);
    connect(m_tieBreak, &QButtonGroup::idClicked, this, &TResultFrm::TieGroupClick);

    // The leader board's caption changes with the page ("Money Winner JPG" the longest): it gets the most room.
    auto* back = makeButton(this, QStringLiteral("Exit_but"), QStringLiteral("Back"), {8, 604, 70, 34},
                            arial(14, true));
    connect(back, &QPushButton::clicked, this, &TResultFrm::Exit_butClick);
    m_leaderBoard = makeButton(this, QStringLiteral("LBBut"), QStringLiteral("Leader Board"), {82, 604, 148, 34},
                               arial(13, true));
    // Kept apart so fitLeaderBoardCaption always shrinks from the scaled font, never from one it
    // shrank before.
    m_leaderBoardFont = m_leaderBoard->font();
    connect(m_leaderBoard, &QPushButton::clicked, this, &TResultFrm::LBButClick);
    m_leaderBoardMenu = new QMenu(this);
    m_leaderBoardMenu->setObjectName(QStringLiteral("LeaderBoardMenu"));
    m_selectedJpgs = m_leaderBoardMenu->addAction(QStringLiteral("JPGS for selected event only"));
    connect(m_selectedJpgs, &QAction::triggered, this, [this] { PbtnClick(ReportControl::SelectedEventJpgs); });
    m_allCheckedJpgs = m_leaderBoardMenu->addAction(QStringLiteral("JPGs for all LBoard checked"));
    connect(m_allCheckedJpgs, &QAction::triggered, this, [this] { PbtnClick(ReportControl::AllCheckedJpgs); });
    for (int k = 1; k <= kRoundCount; ++k) {
        QAction* item = m_leaderBoardMenu->addAction(QStringLiteral("JPGs for all LBoard ending round %1").arg(k));
        // Round k's item is m_roundJpgs[k - 1]; Formshow sets each one's visibility from
        // roundJpgItemsShown.
        m_roundJpgs[static_cast<std::size_t>(k - 1)] = item;
        connect(item, &QAction::triggered, this, [this, k] { PbtnClick(ReportControl::RoundJpgs, k); });
    }
    m_scrolling = m_leaderBoardMenu->addAction(QStringLiteral("Scrolling Leader Board"));
    connect(m_scrolling, &QAction::triggered, this, &TResultFrm::LB3Click);
    // A board opened or closed from the main window meanwhile.
    connect(m_leaderBoardMenu, &QMenu::aboutToShow, this, &TResultFrm::enableScrollingBoard);

    m_reportMenu = new QMenu(this);
    m_reportMenu->setObjectName(QStringLiteral("ReportMenu"));
    // Both report items pass on m_whichbutton, which reportPopup sets just before the menu shows.
    connect(m_reportMenu->addAction(QStringLiteral("PDF Report")), &QAction::triggered, this,
            [this] { PbtnClick(ReportControl::PdfReport); });
    connect(m_reportMenu->addAction(QStringLiteral("JPG Report")), &QAction::triggered, this,
            [this] { PbtnClick(ReportControl::JpgReport); });

    auto* info = makeButton(this, QStringLiteral("LBInfo"), QStringLiteral("LB Info"), {234, 604, 68, 34},
                            arial(13));
    connect(info, &QPushButton::clicked, this, [this] {
        context().inform(QStringLiteral(
            "The \"Scrolling Leader Board\" option opens a new window to display on a second screen and can update "
            "as you score the tournament. It scrolls through all events checked.The \"JPG Leader Board\" option "
            "produces images in jpg format. The images are stored to a folder of your choice and can be used as you "
            "wish. Send to participants etc."));
    });
}

QWidget* TResultFrm::hookedPage(ResultsPage page, QWidget* placeholder)
{
    const ResultsPageHooks* hooks = resultsPageHooks(page);
    // Without a hook or its build, or when the build gives nothing, the placeholder stays.
    if (!hooks || !hooks->build)
        return placeholder;
    QWidget* built = hooks->build(*this);
    if (!built)
        return placeholder;
    // The placeholder has no parent until a tab takes it, so the one replaced is deleted here.
    delete placeholder;
    return built;
}

void TResultFrm::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Notebook1"));
    m_pages->setGeometry(312, 4, 706, 652);
    m_pages->addTab(buildEventsPage(), kPageCaptions[EventsPage]);
    // Starts empty; buildSkinsJunkTab fills it for each tournament shown.
    m_skinsHost = new QWidget;
    m_skinsHost->setObjectName(QStringLiteral("SkinsJunkHost"));
    // The tab built for the tournament fills the page as the other pages' content does.
    auto* skinsLayout = new QVBoxLayout(m_skinsHost);
    skinsLayout->setContentsMargins(0, 0, 0, 0);
    m_pages->addTab(m_skinsHost, kPageCaptions[SkinsJunkPage]);
    m_pages->addTab(hookedPage(ResultsPage::League,
                               subPages({QStringLiteral("League Matches"), QStringLiteral("Season Results")})),
                    kPageCaptions[LeaguePage]);
    m_pages->addTab(hookedPage(ResultsPage::MergedPay, subPages({QStringLiteral("Totals"), QStringLiteral("Details")})),
                    kPageCaptions[MergedPayPage]);
    m_pages->addTab(hookedPage(ResultsPage::MatchPlay,
                               subPages({QStringLiteral("Any Two"), QStringLiteral("All Play All")})),
                    kPageCaptions[MatchPlayPage]);
    // Built here rather than through a hook: the form calls it directly for defaults, pay outs and
    // the base-pay choice.
    m_payBreak = new PayBreakSheet(*this);
    m_pages->addTab(m_payBreak, kPageCaptions[PayBreakPage]);
    m_pages->addTab(hookedPage(ResultsPage::Calcutta, subPages({})), kPageCaptions[CalcuttaPage]);
    UseOwnerDrawnTabs(m_pages);
    // Connected after the tabs exist, so adding them, which makes the first tab current, never
    // runs Notebook1Change.
    connect(m_pages, &QTabWidget::currentChanged, this, &TResultFrm::Notebook1Change);
}

QWidget* TResultFrm::buildEventsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EventsPage"));
    buildGridColumn(page, 4, QStringLiteral("1"), m_leftSide);
    buildGridColumn(page, 392, QStringLiteral("2"), m_rightSide);
    m_refresh = makeButton(page, QStringLiteral("Refresh1"), QStringLiteral("Refresh"), {308, 220, 80, 30});
    m_oneWay = makeButton(page, QStringLiteral("AABut"), QStringLiteral("One-way"), {308, 260, 80, 30});
    m_cut = makeButton(page, QStringLiteral("CutBut"), QStringLiteral("Cut"), {308, 300, 80, 30});
    // Disabled until updateCommandStates knows which games are shown.
    for (QPushButton* button : {m_refresh, m_oneWay, m_cut})
        button->setEnabled(false);
    connect(m_refresh, &QPushButton::clicked, this, &TResultFrm::Refresh1Click);
    connect(m_oneWay, &QPushButton::clicked, this, &TResultFrm::AAButClick);
    // With no cut dialog opener registered the button does nothing.
    connect(m_cut, &QPushButton::clicked, this, [this] {
        if (const CutDialogOpener& open = cutDialog())
            open(*this);
    });
    return page;
}

void TResultFrm::buildGridColumn(QWidget* page, int left, const QString& suffix, GridSide& grid)
{
    // Suffix "1" is the left grid, which holds the game chosen last.
    const bool leftSide = suffix == QLatin1String("1");
    grid.name = makeLabel(page, QStringLiteral("GameName") + suffix, {}, {left, 4, 300, 24}, arial(15, true),
                          Qt::AlignCenter);
    // The title refits whenever the window gives it another width or font.
    grid.name->installEventFilter(this);
    grid.rounds = makeLabel(page, QStringLiteral("Rounds") + suffix, {}, {left, 28, 300, 20}, arial(12),
                            Qt::AlignCenter);
    grid.model = new ResultGridModel(this);
    grid.model->setEntryTone(third_tone);
    grid.view = makeGridView(page, QStringLiteral("SG") + suffix, grid.model, {left, 50, 300, 480});
    // Names stretch; the amount column starts at its design width and fitAmountColumns rescales it
    // with the form.
    grid.view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid.view->setColumnWidth(1, kAmountColumn);
    grid.view->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    connect(grid.view, &QTableView::clicked, this, [this, leftSide] { StringGridClick(leftSide); });

    grid.report = makeButton(page, QStringLiteral("ReportPbtn") + suffix, QStringLiteral("Report"),
                             {left, 536, 90, 30});
    grid.remove = makeButton(page, QStringLiteral("Rmve_but") + suffix, QStringLiteral("Remove"),
                             {left + 94, 536, 90, 30});
    grid.order = makeButton(page, QStringLiteral("OrderBtn") + suffix, QStringLiteral("Order by name"),
                            {left + 188, 536, 112, 30});
    for (QPushButton* button : {grid.report, grid.remove, grid.order})
        button->setEnabled(false);
    // The right grid's order button stays hidden until moveLeftToRight shows it.
    if (!leftSide)
        grid.order->hide();
    // The left Report opens the PDF/JPG menu under the button; the right one hands over
    // RightReport at once.
    connect(grid.report, &QPushButton::clicked, this, [this, leftSide] {
        if (leftSide)
            reportPopup(1, side(true).report);
        else
            PbtnClick(ReportControl::RightReport);
    });
    connect(grid.remove, &QPushButton::clicked, this, [this, leftSide] { removeEntry(leftSide); });
    connect(grid.order, &QPushButton::clicked, this, [this, leftSide] { Button3Click(leftSide); });
}

void TResultFrm::Formshow()
{
    ResultsShowScope show(context().switches());
    CurrentTournament* tournament = context().currentTournament();
    // Without a tournament m_alreadyIn stays false, so the list and page handlers return early and
    // the form stays as built.
    if (!tournament) {
        context().showError(QStringLiteral("The results need the tournament editor open on a tournament."));
        return;
    }
    const TournamentFields& fields = tournament->fields();
    // The key every query of the form binds; the pay row is rebuilt for it just below.
    m_key = {fields.plyfld, fields.plyfldno};
    m_listEdits->setFlightNames(fields.flgt_arry);
    m_payRow = std::make_unique<GamePayRow>(context().dm(), m_key);
    m_basePay = context().settings().basepay;
    m_payBreak->setBasePayChoice(m_basePay);
    m_matchPlay = context().settings().matchplay;
    m_pages->setCurrentIndex(EventsPage);
    // Both grids empty and the selection forgotten, so the first game chosen ranks afresh rather
    // than repaying.
    m_left.code = m_right.code = kNoGameShown;
    m_selection = {};

    // A failed catalogue update is shown, but the show goes on with the list as stored.
    const ShowOutcome outcome = updateCatalogue(context().dm(), fields);
    if (!outcome.error.isEmpty())
        context().showError(QStringLiteral("The game list could not be brought up to date; it is shown as stored.\n")
                            + outcome.error);
    m_scoredRounds = outcome.scoredRounds;
    // Sets the currency boxes before the skins tab is built, so the tab starts with the conversion
    // those boxes give.
    applyMainEventOptions(outcome);
    buildSkinsJunkTab(outcome);

    // The leader board's JPEG items (and merged pay's round choice): rounds the tournament has scored.
    const int scored = fields.alreadyscores;
    m_alreadyScores = scored;
    const auto roundItems = roundJpgItemsShown(scored, m_main.rounds);
    for (std::size_t k = 0; k < roundItems.size(); ++k)
        m_roundJpgs[k]->setVisible(roundItems[k]);
    // Without a printing dialog opener the JPEG items stay disabled.
    const bool printing = static_cast<bool>(printingDialog());
    for (QAction* item : {m_selectedJpgs, m_allCheckedJpgs})
        item->setEnabled(printing);
    for (QAction* item : m_roundJpgs)
        item->setEnabled(printing);
    enableScrollingBoard();

    ClearRightGame();
    m_listOnlyChecked->setChecked(false);
    m_gameView->setEnabled(true);
    LoadGameList();
    // A stored tiebreak id with no button, outside 0 .. 2, falls back to None.
    if (QAbstractButton* tie = m_tieBreak->button(context().settings().tiebreak))
        tie->setChecked(true);
    else
        m_tieBreak->button(0)->setChecked(true);
    // Set only once the list, options and tie break are in place: until now Grid1Click and
    // Notebook1Change return early, so nothing above ranked a game.
    m_alreadyIn = true;

    m_pages->setTabVisible(LeaguePage, outcome.leaguePage);
    // Ranks the first game before the hooked pages set up, since they work over the main event
    // ranked on the left.
    selectFirstRow();
    // The pages set up over the main event ranked on the left; the league page hides when it cannot score.
    if (outcome.leaguePage && !setUpPage(ResultsPage::League))
        m_pages->setTabVisible(LeaguePage, false);
    setUpPage(ResultsPage::MatchPlay);
    // Back on Events with m_previousPage matching, so the next tab change is planned from Events.
    m_pages->setCurrentIndex(EventsPage);
    m_previousPage = EventsPage;
}

void TResultFrm::applyMainEventOptions(const ShowOutcome& outcome)
{
    m_main = outcome.main;
    showCurrencyBoxes(storedCurrencyBoxes(m_main.truncateCurrency, m_main.roundCurrency));
    // Front/back applies only to a main event that is not nine-hole; a nine-hole one unticks and
    // disables the box.
    m_frontBack->setChecked(m_main.includeFrontBack && !m_main.nineHole);
    m_frontBack->setEnabled(!m_main.nineHole);
    m_parRelative->setChecked(m_main.parRelative);
    m_pages->setTabVisible(SkinsJunkPage, outcome.skinsPage);
}

void TResultFrm::LoadGameList()
{
    GameListFilter filter;
    filter.includeFrontBack = m_frontBack->isChecked();
    filter.onlyChecked = m_listOnlyChecked->isChecked();
    const GameListQuery query = gameListQuery(m_key, filter);
    m_gameList->setQuery(query.sql, query.values);
    QString error;
    // m_holdList keeps the refresh's row changes from choosing a game.
    m_holdList = true;
    if (!m_gameList->refresh(&error))
        context().showError(QStringLiteral("The game list could not be read: ") + error);
    m_holdList = false;
    // An empty list is disabled.
    m_gameView->setEnabled(m_gameList->rowCount() > 0);
    // The selection memory goes with the old rows: the next choice is treated as a first one.
    m_selection = {};
    fitGameList();
}

// The list read again with the cursor back on its row, selecting nothing.
void TResultFrm::reloadListKeepingRow()
{
    // The key, not the row number, finds the game again, since the refresh may reorder or drop
    // rows; a game gone from the list leaves the cursor where the refresh left it.
    const QVariantList key = m_gameList->keyOf(m_gameView->currentIndex().row());
    // With no current index the column is -1; it becomes 0.
    const int column = std::max(m_gameView->currentIndex().column(), 0);
    QString error;
    m_holdList = true;
    if (!m_gameList->refresh(&error))
        context().showError(QStringLiteral("The game list could not be read: ") + error);
    const int row = m_gameList->rowOfKey(key);
    // Moved under m_holdList, so putting the cursor back chooses nothing.
    if (row >= 0)
        m_gameView->setCurrentIndex(m_listEdits->index(row, column));
    m_holdList = false;
    fitGameList(); // an amount typed may need more room, or less
}

void TResultFrm::selectFirstRow()
{
    if (m_gameList->rowCount() == 0)
        return;
    // The row-change handler clears m_listSelects when the row actually changes and ranks there;
    // if it is still set after setCurrentIndex, no signal came and Grid1Click runs here instead.
    // Either way the first game ranks exactly once.
    m_listSelects = true;
    m_gameView->setCurrentIndex(m_listEdits->index(0, 0));
    if (m_listSelects) { // the row was current already
        m_listSelects = false;
        Grid1Click();
    }
}

ListedGame TResultFrm::listedGame(int row) const
{
    return listedGameFrom(m_gameList->record(row));
}

int TResultFrm::currentCode() const
{
    const int row = m_gameView->currentIndex().row();
    // No current row gives kNoGameShown.
    return row < 0 ? kNoGameShown : listedGame(row).code;
}

void TResultFrm::Grid1Click()
{
    if (!m_alreadyIn)
        return;
    const int row = m_gameView->currentIndex().row();
    if (row < 0 || m_gameList->rowCount() == 0)
        return;
    const int code = currentCode();
    QString error;
    // The pay row reloads only when the game changes, so unsaved edits in it survive another click
    // on the same game.
    if (m_payRow->code() != code && !m_payRow->load(code, &error)) {
        context().showError(QStringLiteral("The game could not be read: ") + error);
        return;
    }
    const auto game = storedGame(code);
    if (!game)
        return;

    // decideSelection weighs the code against the left game and the last selection: the same game
    // only pays again, another may first move the left game to the right.
    const SelectionAction action = decideSelection(m_selection, code, m_left.code, m_alreadyIn);
    if (action == SelectionAction::RepayLeft) {
        // m_payingAgain stops a second repay from starting while ShowPayBreak and payOnly are
        // still running.
        if (m_payingAgain)
            return;
        m_payingAgain = true;
        if (!m_payBreak->writingDefaults())
            m_payBreak->ShowPayBreak();
        payOnly(true);
        m_payingAgain = false;
        return;
    }
    if (action == SelectionAction::MoveLeftRightAndRank)
        moveLeftToRight();
    m_left = *game;
    setGameTitle(m_leftSide, m_left.name);
    // For example "Rounds 2 of 4" from two finished rounds of four.
    m_leftSide.rounds->setText(QStringLiteral("Rounds %1 of %2").arg(m_left.rndsFin).arg(m_left.noOfRnds));
    if (!m_payBreak->writingDefaults())
        m_payBreak->ShowPayBreak();
    rankAndPay(true);
    // The page on top hears of the new game only after the grid is ranked and paid.
    if (const ResultsPageHooks* hooks = resultsPageHooks(static_cast<ResultsPage>(m_pages->currentIndex()));
        hooks && hooks->gameChosen)
        hooks->gameChosen(*this);
}

bool TResultFrm::setUpPage(ResultsPage page)
{
    const ResultsPageHooks* hooks = resultsPageHooks(page);
    // A page without hooks or without setUp counts as ready; only a setUp that returns false
    // fails.
    return !hooks || !hooks->setUp || hooks->setUp(*this);
}

void TResultFrm::selectFirstGame()
{
    selectFirstRow();
}

bool TResultFrm::showPlayerHdcps() const
{
    return m_showHdcps->isChecked();
}

void TResultFrm::ClearRightGame()
{
    m_right = {};
    m_right.code = kNoGameShown;
    m_right.ppt = -1;
    m_right.thernd = -1;
    m_rightSide.ranked.clear();
    m_rightSide.byName = false;
    m_rightSide.model->clear();
    setGameTitle(m_rightSide, {});
    m_rightSide.rounds->clear();
    m_rightSide.order->hide();
    m_rightSide.remove->setEnabled(false);
    m_rightSide.report->setEnabled(false);
}

void TResultFrm::moveLeftToRight()
{
    // Cleared first, so none of the right side's old state mixes with the game copied over.
    ClearRightGame();
    m_right = m_left;
    m_rightSide.ranked = m_leftSide.ranked;
    m_rightSide.byName = m_leftSide.byName;
    setGameTitle(m_rightSide, m_leftSide.title);
    m_rightSide.rounds->setText(m_leftSide.rounds->text());
    m_rightSide.remove->setEnabled(m_leftSide.remove->isEnabled());
    m_rightSide.order->setText(m_leftSide.order->text());
    // Order shows only when the left grid had a title, that is, a game.
    m_rightSide.order->setVisible(!m_leftSide.title.isEmpty());
    m_rightSide.order->setEnabled(true);
    showEntries(false);
}

// The game of a grid as it is paid: grid 1 from the list row as it stands (edits count), grid 2 from its stored
// row.
void TResultFrm::payOnly(bool left)
{
    GridSide& grid = side(left);
    // An empty grid pays nothing but still brings the command buttons up to date.
    if (grid.game.code == kNoGameShown) {
        updateCommandStates();
        return;
    }
    PayGame game;
    // Only grid 1 uses the pay row, and only while it holds this game; otherwise the stored row
    // pays, and if that read fails the default PayGame does.
    if (left && m_payRow->loaded() && m_payRow->code() == grid.game.code) {
        game = m_payRow->payGame();
    } else if (const auto stored = storedGame(grid.game.code)) {
        game = {stored->purse, stored->places, stored->basePay, stored->percent};
    }
    // The purse paid is kept on the grid's game, where updateCommandStates passes m_left.purse to
    // oneWayEnabled.
    grid.game.purse = game.purse;
    pay(grid.ranked, game, basePayChoice(), conversion());
    showEntries(left);
    updateCommandStates();
}

void TResultFrm::rankAndPay(bool left)
{
    GridSide& grid = side(left);
    if (grid.game.code == kNoGameShown)
        return;
    QString error;
    auto entries = rankGame(context().dm(), m_key, grid.game, m_main, rankingChoices(), &error);
    // A ranking failure leaves the grid's previous entries in place.
    if (!entries) {
        context().showError(QStringLiteral("The game could not be ranked: ") + error);
        return;
    }
    grid.ranked = std::move(*entries);
    // A new ranking always shows in place order.
    grid.byName = false;
    payOnly(left);
}

void TResultFrm::rankAndPayBoth()
{
    rankAndPay(true);
    rankAndPay(false);
}

void TResultFrm::showEntries(bool left)
{
    GridSide& grid = side(left);
    // A ppt below 1 is passed as 1.
    grid.model->setEntries(grid.byName ? orderedByName(grid.ranked) : grid.ranked, std::max(grid.game.ppt, 1));
    grid.order->setText(grid.byName ? QStringLiteral("Order by Place") : QStringLiteral("Order by name"));
}

void TResultFrm::updateCommandStates()
{
    const bool printing = static_cast<bool>(printingDialog());
    std::vector<int> shown;
    for (const GameRow* game : {&m_left, &m_right})
        if (game->code != kNoGameShown)
            shown.push_back(game->code);
    QString error;
    // One query over both games shown: Refresh is enabled only when one of them has removed
    // entries.
    const auto removed = RemovedEntries(context().dm(), m_key).any(shown, &error);
    if (!removed)
        context().showError(QStringLiteral("The removed entries could not be read: ") + error);
    // A read failure counts as none removed, disabling Refresh.
    const bool anyRemoved = removed.value_or(false);
    m_refresh->setEnabled(anyRemoved);
    m_oneWay->setEnabled(oneWayEnabled(anyRemoved, m_left, m_left.purse, m_right));
    m_cut->setEnabled(cutDialog() && cutEnabled(m_left));
    m_leftSide.report->setEnabled(printing && m_left.code != kNoGameShown);
    m_leftSide.order->setEnabled(m_left.code != kNoGameShown);
    m_rightSide.report->setEnabled(printing && m_right.code != kNoGameShown && m_rightSide.model->rowCount() >= 2
                                   && m_rightSide.model->entryAt(0) != nullptr);
}

void TResultFrm::StringGridClick(bool left)
{
    GridSide& grid = side(left);
    const int row = grid.view->currentIndex().row();
    // entryRowOf maps a clicked row to its entry's row; when they differ the selection moves
    // there, and -1 leaves Remove disabled.
    const int entryRow = grid.model->entryRowOf(row);
    if (entryRow >= 0 && entryRow != row)
        grid.view->selectRow(entryRow);
    // Only the clicked side's Remove can be enabled; the other side's is always disabled.
    m_leftSide.remove->setEnabled(left && entryRow >= 0);
    m_rightSide.remove->setEnabled(!left && entryRow >= 0);
}

void TResultFrm::removeEntry(bool left)
{
    GridSide& grid = side(left);
    const auto team = teamToRemove(grid.model->entryAt(grid.model->entryRowOf(grid.view->currentIndex().row())),
                                   grid.game.code);
    if (!team)
        return;
    QString error;
    if (!showRankedAgain(left, results::removeEntry(context().dm(), m_key, grid.game, *team, m_main, rankingChoices()),
                         &error)) {
        context().showError(error);
        return;
    }
    // Disabled after a removal until another entry is clicked.
    grid.remove->setEnabled(false);
}

bool TResultFrm::showRankedAgain(bool left, RankedAgain outcome, QString* error)
{
    if (!outcome.error.isEmpty()) {
        *error = outcome.error;
        return false;
    }
    GridSide& grid = side(left);
    grid.ranked = std::move(outcome.ranked);
    grid.byName = false;
    payOnly(left);
    return true;
}

void TResultFrm::Refresh1Click()
{
    std::vector<int> codes;
    for (const GameRow* game : {&m_left, &m_right})
        if (game->code != kNoGameShown)
            codes.push_back(game->code);
    QString error;
    // Restores the removed entries of both shown games, then ranks and pays both grids again.
    if (!restoreRemovedEntries(context().dm(), m_key, codes, &error)) {
        context().showError(error);
        return;
    }
    rankAndPayBoth();
}

void TResultFrm::AAButClick()
{
    // Adapter through which runOneWay reads both grids' entries and removes a team, each removal
    // ranking and paying that grid again so the next step sees the new order.
    struct Grids : OneWayGrids
    {
        TResultFrm& form;
        explicit Grids(TResultFrm& f) : form(f) {}
        const std::vector<TTObj>& entries(bool left) const override { return form.side(left).ranked; }
        bool remove(bool left, int teamNo, QString* error) override
        {
            return form.showRankedAgain(left,
                                        results::removeEntry(form.context().dm(), form.m_key, form.side(left).game, teamNo,
                                                    form.m_main, form.rankingChoices()),
                                        error);
        }
    } grids(*this);
    BusyScope busy;
    QString error;
    if (!runOneWay(grids, &error))
        context().showError(QStringLiteral("One-way stopped: ") + error);
    updateCommandStates();
}

void TResultFrm::Button3Click(bool left)
{
    GridSide& grid = side(left);
    // Going back to place order ranks again rather than re-sorting, so the grid also picks up any
    // change since.
    if (grid.byName) {
        rankAndPay(left);
        return;
    }
    grid.byName = true;
    showEntries(left);
}

void TResultFrm::optionChanged()
{
    if (!context().switches().ResultsReady)
        return;
    // The row is kept, the right grid dropped and the selection forgotten, so the current game
    // ranks fresh as a first choice with the new option.
    reloadListKeepingRow();
    ClearRightGame();
    m_selection = {};
    Grid1Click();
}

void TResultFrm::listFilterChanged()
{
    if (!context().switches().ResultsReady)
        return;
    LoadGameList();
    ClearRightGame();
    // The left game is cleared too, so the first row ranks as a new game, never as a repay.
    m_left.code = kNoGameShown;
    selectFirstRow();
}

void TResultFrm::TieGroupClick()
{
    // Only on the Events page, where the grids show.
    if (!context().switches().ResultsReady || m_pages->currentIndex() != EventsPage)
        return;
    rankAndPayBoth();
}

void TResultFrm::dollchkClick(bool truncateBox)
{
    if (!context().switches().ResultsReady)
        return;
    // currencyBoxClicked gives the new state of all four boxes; showCurrencyBoxes shows it without
    // emitting clicked.
    showCurrencyBoxes(currencyBoxClicked(currencyBoxes(), truncateBox));
    // Currency changes amounts only: both grids pay again without ranking, then the pay break and
    // skins follow.
    payOnly(true);
    payOnly(false);
    m_payBreak->ShowPayOuts();
    skinsFollowCurrency();
    if (m_skinsTab && m_pages->currentIndex() == SkinsJunkPage)
        m_skinsTab->recalculate();
    // Merged pay shows its boxes and totals again.
    if (m_pages->currentIndex() == MergedPayPage)
        if (const ResultsPageHooks* hooks = resultsPageHooks(ResultsPage::MergedPay); hooks && hooks->prepare)
            hooks->prepare(*this);
}

// An edit of Pay, Purse or Select in the list: saved by the session, then the list, the break and grid 1 shown
// again as it says.
void TResultFrm::listEdited(int row, const QString& column, const QVariant& value)
{
    const int code = listedGame(row).code;
    // saveListEdit also gets the left game's code; its outcome says whether to show the pay break
    // and pay grid 1 again.
    const ListEditOutcome outcome = saveListEdit(*m_payRow, {code, column, value}, m_left.code);
    if (!outcome.error.isEmpty())
        context().showError(outcome.error);
    // Runs through the queued connection, so the view's editor is closed before this reload
    // replaces the rows.
    reloadListKeepingRow();
    if (outcome.showPayBreak)
        m_payBreak->ShowPayBreak();
    if (outcome.payLeft)
        payOnly(true);
}

bool TResultFrm::postListRow()
{
    // Nothing loaded or nothing changed counts as saved.
    if (!m_payRow->loaded() || !m_payRow->isModified())
        return true;
    QStringList problems;
    if (m_payRow->save(&problems))
        return true;
    // Every problem shown at once, one per line; false keeps FormClose from letting the form go.
    context().showError(problems.join(u'\n'));
    return false;
}

void TResultFrm::Notebook1Change(int index)
{
    // Ignored during construction and until a tournament has shown.
    if (!m_alreadyIn)
        return;
    PageChange change;
    change.from = static_cast<ResultsPage>(m_previousPage);
    change.to = static_cast<ResultsPage>(index);
    change.payBreakWasLast = m_payBreakLast;
    change.formReady = context().switches().ResultsReady;
    change.listOnlyTickedForExport = m_listOnlyTickedForExport;
    // True when the list's current code is a game number, 0 .. kGameCount - 1.
    change.gameNumberCode = currentCode() >= 0 && currentCode() < kGameCount;
    change.calcuttaOpen = change.from == ResultsPage::Calcutta;
    const PageChangePlan plan = planPageChange(change);

    if (plan.completePayBreakEdit)
        m_payBreak->completePendingEdit();
    // Cleared before the plan may set it again below.
    m_payBreakLast = false;
    // Leaving the Skins/Junk page posts its rows.
    if (m_skinsTab && change.from == ResultsPage::SkinsJunk && change.to != ResultsPage::SkinsJunk)
        m_skinsTab->left();
    for (QAbstractButton* tie : m_tieBreak->buttons())
        tie->setEnabled(plan.tieBreakEnabled);
    setLeaderBoardCaption(plan.leaderBoardCaption);
    m_leaderBoard->setEnabled(plan.leaderBoardEnabled);

    // The key is taken before any posting or reload, so the cursor can come back to the same game,
    // or the first row when the plan asks.
    const QVariantList key = m_gameList->keyOf(plan.listToFirstRow ? 0 : m_gameView->currentIndex().row());
    if (plan.postCalcutta)
        if (const ResultsPageHooks* hooks = resultsPageHooks(ResultsPage::Calcutta); hooks && hooks->postPending)
            hooks->postPending(*this);
    if (plan.postListRow)
        postListRow();
    if (plan.untickListOnlyChecked) {
        m_listOnlyTickedForExport = false;
        // Signals blocked: unticking here must not run listFilterChanged, which would choose and
        // rank the first row.
        const QSignalBlocker quiet(m_listOnlyChecked);
        m_listOnlyChecked->setChecked(false);
    }
    LoadGameList();
    if (const int row = m_gameList->rowOfKey(key); row >= 0) {
        // m_holdList keeps putting the cursor back from choosing the game again.
        m_holdList = true;
        m_gameView->setCurrentIndex(m_listEdits->index(row, 0));
        m_holdList = false;
    }

    m_gameView->setEnabled(plan.listEnabled && m_gameList->rowCount() > 0);
    m_listOnlyChecked->setEnabled(plan.listEnabled);
    m_frontBack->setEnabled(plan.listEnabled && !m_main.nineHole);
    // A grey highlight shows the list is not choosing for this page.
    setPaletteColour(m_gameView, QPalette::Highlight,
                     plan.listGrey ? QColor(Qt::gray) : palette().color(QPalette::Highlight));
    if (plan.selectCurrentGame) {
        const GridsOnEvents grids = gridsOnEvents(currentCode(), m_left.code, m_right.code);
        m_selection = {};
        if (grids.rankLeft) {
            if (currentCode() == kNoGameShown)
                rankAndPay(true);
            else
                Grid1Click(); // moves the left game right when the list's game is another
        }
        if (grids.rankRight)
            rankAndPay(false);
        m_selection.lastSelected = currentCode();
        m_leftSide.view->setFocus();
    }
    if (const ResultsPageHooks* hooks = resultsPageHooks(change.to); hooks && hooks->prepare)
        hooks->prepare(*this);
    // Opening it prepares and calculates the sub-page on top.
    if (m_skinsTab && change.to == ResultsPage::SkinsJunk && context().switches().ResultsReady)
        m_skinsTab->opened();
    if (plan.payBreakBecomesLast) {
        m_payBreakLast = true;
        m_payBreak->ShowPayBreak();
    }
    // Updated last, so every step above saw the page being left.
    m_previousPage = index;
    if (QString error; !commitPageChange(context().dm(), &error))
        context().showError(error);
}

void TResultFrm::reportPopup(int whichbutton, QPushButton* below)
{
    // Remembered for PbtnClick, which passes it into the hand-over with the menu's choice.
    m_whichbutton = whichbutton;
    m_reportMenu->popup(below->mapToGlobal(QPoint(0, below->height())));
}

void TResultFrm::LBButClick()
{
    const int page = m_pages->currentIndex();
    // On Skins/Junk and Merged Pay the button hands over a JPG report at once, without the menu.
    if (page == SkinsJunkPage || page == MergedPayPage) {
        PbtnClick(ReportControl::JpgReport);
        return;
    }
    // All checked needs a printing opener and more than one listed game.
    m_allCheckedJpgs->setEnabled(printingDialog() && m_gameList->rowCount() > 1);
    m_leaderBoardMenu->popup(m_leaderBoard->mapToGlobal(QPoint(0, m_leaderBoard->height())));
}

void TResultFrm::LB3Click()
{
    const ScrollingLeaderBoardOpener& open = scrollingLeaderBoard();
    if (!open)
        return;
    // Set before opening so a second board cannot start; if the opener gives no board the flag
    // goes back to false at once.
    context().switches().LBthreadStarted = true;
    m_scrolling->setEnabled(false);
    const CurrentTournament* tournament = context().currentTournament();
    // The board releases LBthreadStarted as it closes; the command comes back with it.
    if (QWidget* board = open(context(), tournament ? tournament->fields().eventIndex - 1 : -1))
        connect(board, &QObject::destroyed, this, &TResultFrm::enableScrollingBoard);
    else
        context().switches().LBthreadStarted = false;
    enableScrollingBoard();
}

void TResultFrm::enableScrollingBoard()
{
    m_scrolling->setEnabled(scrollingLeaderBoard() && !context().switches().LBthreadStarted);
}

void TResultFrm::PbtnClick(ReportControl control, int round)
{
    // Hand-overs that walk the checked games first limit the list to them; ticking the box runs
    // listFilterChanged, and m_listOnlyTickedForExport lets a later page change untick it.
    if (handOverSelectsFirstChecked(control)) {
        if (!m_listOnlyChecked->isChecked()) {
            m_listOnlyTickedForExport = true;
            m_listOnlyChecked->setChecked(true); // reloads the list and selects its first game
        } else {
            selectFirstRow();
        }
        // Lets events queued by the reload and selection be handled before the grids are read into
        // the hand-over.
        QCoreApplication::processEvents();
    }
    HandOverInput input;
    input.control = control;
    input.whichbutton = m_whichbutton;
    input.round = round;
    input.page = static_cast<ResultsPage>(m_pages->currentIndex());
    input.key = m_key;
    input.left = m_left;
    input.right = m_right;
    input.leftName = m_leftSide.title;
    input.rightName = m_rightSide.title;
    input.leftEntries = m_leftSide.ranked;
    input.rightEntries = m_rightSide.ranked;
    input.skinRounds = skinRoundsOf(m_left, m_main);
    if (const ResultsPageHooks* hooks = resultsPageHooks(input.page); hooks && hooks->fillHandOver)
        hooks->fillHandOver(*this, input);
    // Set after the hook, so the hand-over always carries the tick box's state.
    input.parRelative = m_parRelative->isChecked();
    // Pointers into the tab's session: valid only while m_skinsTab lives.
    if (m_skinsTab) {
        input.individualSkins = &m_skinsTab->session().individualResult();
        input.teamSkins = &m_skinsTab->session().teamResult();
    }
    handOver(input);
}

void TResultFrm::handOver(const HandOverInput& input)
{
    const PrintingDialogOpener& open = printingDialog();
    if (!open)
        return;
    ReportHandOver handOver = reportHandOver(input);
    // The form itself is the CatalogueWalk, so the report can walk list rows and select games
    // through row and select.
    handOver.catalogue = static_cast<CatalogueWalk*>(this);
    open(context(), handOver);
}

int TResultFrm::currentRow() const
{
    return m_gameView->currentIndex().row();
}

int TResultFrm::rowCount() const
{
    return m_gameList->rowCount();
}

CatalogueWalk::Row TResultFrm::row(int index) const
{
    const ListedGame game = listedGame(index);
    return {game.rndsFin, game.stRnd, game.noOfRnds, game.code};
}

CatalogueWalk::SelectedGame TResultFrm::select(int index)
{
    // Selects as selectFirstRow does, ranking exactly once, then returns what the left grid now
    // shows.
    m_listSelects = true;
    m_gameView->setCurrentIndex(m_listEdits->index(index, 0));
    if (m_listSelects) { // the row was current already
        m_listSelects = false;
        Grid1Click();
    }
    return {m_leftSide.title, m_leftSide.ranked, m_left.ppt};
}

CurrencyConversion TResultFrm::conversion() const
{
    return currencyConversion(m_truncate->isChecked(), m_round->isChecked());
}

bool TResultFrm::truncateCurrency() const
{
    return m_truncate->isChecked();
}

bool TResultFrm::roundCurrency() const
{
    return m_round->isChecked();
}

std::vector<ListedBreak> TResultFrm::listedBreaks() const
{
    std::vector<ListedBreak> list;
    for (int row = 0; row < m_gameList->rowCount(); ++row) {
        const ListedGame game = listedGame(row);
        list.push_back({game.code, game.places, game.purse});
    }
    return list;
}

std::optional<GameRow> TResultFrm::storedGame(int code)
{
    QString error;
    auto game = readGame(context().dm(), m_key, code, &error);
    // A game not found without error text is passed over silently; only a read error is shown.
    if (!game && !error.isEmpty())
        context().showError(QStringLiteral("The game could not be read: ") + error);
    return game;
}

void TResultFrm::payRowSaved()
{
    reloadListKeepingRow();
}

void TResultFrm::reportError(const QString& message)
{
    context().showError(message);
}

void TResultFrm::buildSkinsJunkTab(const ShowOutcome& outcome)
{
    // The previous tournament's tab goes first, so a second Formshow never leaves two tabs in the
    // host.
    delete m_skinsTab;
    m_skinsTab = nullptr;
    CurrentTournament* tournament = context().currentTournament();
    // No skins page or no tournament leaves the host empty and m_skinsTab null, which every skins
    // call above checks.
    if (!outcome.skinsPage || !tournament)
        return;
    const TournamentFields& fields = tournament->fields();
    SkinsJunkSetup setup;
    setup.key = m_key;
    setup.rounds = fields.main_rnds;
    setup.flights = fields.flightSpin;
    setup.flightNames = fields.flgt_arry;
    setup.multipleCourses = fields.multipleCourses;
    setup.courseQuantity = fields.courseQuantity;
    setup.halfNet = fields.skinsHalfNet;
    setup.options.junk = fields.junk;
    setup.options.multipleCourses = fields.multipleCourses;
    setup.options.spanTees = fields.skinsSpanTees;
    setup.options.skins = outcome.individualSkinsPage;
    setup.options.teamSkins = outcome.teamSkins;
    setup.allGames = outcome.games;
    // Only team-skins games go to setup.games; team junk is on when any of them has it.
    for (const CatalogueGame& game : outcome.games) {
        if (!game.teamSkins)
            continue;
        setup.games.push_back(game);
        setup.options.teamJunk = setup.options.teamJunk || game.teamJunk;
    }
    setup.conversion = currencyConversion(m_truncate->isChecked(), m_round->isChecked());
    // Captures the tournament pointer, so the tournament must outlive the tab.
    setup.courseText = [tournament](int round, int group) { return tournament->getcoursetext(round, group); };
    m_skinsTab = new SkinsJunkTab(context(), std::move(setup), m_skinsHost);
    m_skinsHost->layout()->addWidget(m_skinsTab);
    // Built at its design size once the form has scaled: it scales with the form from here.
    m_resizer->adopt(m_skinsTab);
    m_skinsTab->show();
    m_pages->setTabText(SkinsJunkPage, m_skinsTab->caption());
}

// "Cut": the dialog makes or undoes the cut after the main event's finished rounds; once it did, the first grid is
// ranked again.
void TResultFrm::CutButClick()
{
    // Only the main event, code 0, can be cut.
    if (m_left.code != 0)
        return;
    // Copied so the ranking callback uses the game as it was when the dialog opened.
    const GameRow mainEvent = m_left;
    CutSession session(context().dm(), m_key, mainEvent.rndsFin, [this, mainEvent](QString* error) {
        return rankOnStrokes(context().dm(), m_key, mainEvent, m_main, rankingChoices(), error);
    });
    TCutForm dialog(context(), session, this);
    if (execModal(dialog) == QDialog::Accepted)
        rankAndPayBoth();
}

TieRule TResultFrm::tieRule() const
{
    const int id = m_tieBreak->checkedId();
    // Ids 1 and 2 map to their rules; 0, and -1 with nothing checked, give None.
    return id == 1 ? TieRule::AllTies : id == 2 ? TieRule::LastPlaceTie : TieRule::None;
}

BasePayChoice TResultFrm::basePayChoice() const
{
    // Sheet choice 1 is OnlyThoseNotPlacing; any other value is AllFinishers.
    return m_payBreak->basePayChoice() == 1 ? BasePayChoice::OnlyThoseNotPlacing : BasePayChoice::AllFinishers;
}

RankingChoices TResultFrm::rankingChoices() const
{
    return {tieRule(), m_parRelative->isChecked(), m_showHdcps->isChecked()};
}

bool TResultFrm::includeFrontBack() const
{
    return m_frontBack->isChecked();
}

const SkinsJunkSetup* TResultFrm::skinsSetup() const
{
    return m_skinsTab ? &m_skinsTab->session().setup() : nullptr;
}

void TResultFrm::tickListOnlyChecked()
{
    if (m_listOnlyChecked->isChecked())
        return;
    m_listOnlyTickedForExport = true;
    {
        // Ticked without signals, so listFilterChanged does not run: the list reloads here and the
        // cursor goes to the first row under m_holdList, choosing no game.
        const QSignalBlocker quiet(m_listOnlyChecked);
        m_listOnlyChecked->setChecked(true);
    }
    // The list keeps the enabled state it had before, but is disabled when the reload leaves it
    // empty.
    const bool enabled = m_gameView->isEnabled();
    LoadGameList();
    if (m_gameList->rowCount() > 0) {
        m_holdList = true;
        m_gameView->setCurrentIndex(m_listEdits->index(0, 0));
        m_holdList = false;
    }
    m_gameView->setEnabled(enabled && m_gameList->rowCount() > 0);
}

void TResultFrm::setMergedCurrency(bool truncate, bool round)
{
    showCurrencyBoxes(mergedCurrencySet(currencyBoxes(), truncate, round));
    skinsFollowCurrency();
    payOnly(true);
    payOnly(false);
}

CurrencyBoxes TResultFrm::currencyBoxes() const
{
    return {m_truncate->isChecked(), m_round->isChecked(), m_mergedTruncate, m_mergedRound};
}

void TResultFrm::showCurrencyBoxes(const CurrencyBoxes& boxes)
{
    m_truncate->setChecked(boxes.truncate);
    m_round->setChecked(boxes.round);
    m_mergedTruncate = boxes.mergedTruncate;
    m_mergedRound = boxes.mergedRound;
}

// The skins and junk money converts as game payouts do, from the moment a box changes.
void TResultFrm::skinsFollowCurrency()
{
    if (m_skinsTab)
        m_skinsTab->setConversion(conversion());
}

void TResultFrm::setExportCaption(const QString& caption)
{
    setLeaderBoardCaption(caption);
}

void TResultFrm::setLeaderBoardCaption(const QString& caption)
{
    m_leaderBoard->setText(caption);
    fitLeaderBoardCaption();
}

// The caption shows whole: from the font the window's size gives, smaller steps until it fits the button.
void TResultFrm::fitLeaderBoardCaption()
{
    const QStyle* style = m_leaderBoard->style();
    // Text room is the button's width less its margin and two frame widths.
    const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_leaderBoard)
                      + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_leaderBoard);
    QFont font = m_leaderBoardFont;
    // Steps down a pixel at a time from the scaled font, stopping at 8 even if the text still
    // overflows; a font sized in points has pixelSize -1 and is left as it is.
    while (font.pixelSize() > 8
           && QFontMetrics(font).horizontalAdvance(m_leaderBoard->text()) + frame > m_leaderBoard->width())
        font.setPixelSize(font.pixelSize() - 1);
    m_leaderBoard->setFont(font);
}

void TResultFrm::openReportPopup(int whichbutton, QWidget* below)
{
    // Only a push button anchors the menu; any other widget is ignored.
    if (auto* button = qobject_cast<QPushButton*>(below))
        reportPopup(whichbutton, button);
}

void TResultFrm::Exit_butClick()
{
    // FormClose runs first, so a failed save keeps the form open; closeEvent then finds m_closed
    // set and lets it go.
    if (!FormClose())
        return;
    close();
}

void TResultFrm::fitGameList()
{
    // Order matters: the number columns first, then the list column that depends on them, then the
    // names from the room left, then the grids' amounts.
    fitNumberColumns();
    fitGameColumn();
    fitGameNames();
    fitAmountColumns();
}

// The pages may be narrower than their share of the window: the grids' amounts keep the room they have at the
// share, and the players' names give it up.
void TResultFrm::fitAmountColumns()
{
    // Scales the design width by the form's width over its design width; a form 1.5 times its
    // design width gives 76 × 1.5 = 114.
    const int width = qRound(double(kAmountColumn) * this->width() / GameColumnDesign{}.form);
    for (const GridSide* grid : {&m_leftSide, &m_rightSide})
        if (grid->view)
            grid->view->setColumnWidth(1, width);
}

void TResultFrm::setGameTitle(GridSide& grid, const QString& title)
{
    grid.title = title;
    fitGameTitle(grid);
}

// A grid's title as it fits over the grid, the parts that tell games apart kept whole; cut short, it shows whole in
// its tooltip.
void TResultFrm::fitGameTitle(GridSide& grid)
{
    // An empty title shows nothing; otherwise the name is fitted to the label's contents width in
    // its current font.
    const QString shown =
        grid.title.isEmpty() ? QString()
                             : fittedGameName(gameNameParts(grid.game.code, grid.title, m_listEdits->flightNames()),
                                              QFontMetrics(grid.name->font()), grid.name->contentsRect().width());
    grid.name->setText(shown);
    // A tooltip only when the shown text was shortened.
    grid.name->setToolTip(shown == grid.title ? QString() : plainToolTip(grid.title));
}

// The list's column as wide as its names need, where the pages beside it can spare the room.
void TResultFrm::fitGameColumn()
{
    if (!m_resizer) // built before the resizer: the column is fitted once the form has its size
        return;
    // Beside the names: the frame, the room of a scroll bar whether or not the rows need one yet (so a row added
    // never cuts the names), and the number columns.
    int beside = 2 * m_gameView->frameWidth() + m_gameView->verticalScrollBar()->sizeHint().width();
    for (int column : {GameListEdits::PayColumn, GameListEdits::PurseColumn, GameListEdits::SelectColumn})
        beside += m_gameView->columnWidth(column);
    // The widest name plus its margins plus everything beside it.
    const int wanted = m_listEdits->widestName(QFontMetrics(m_gameView->font())) + 2 * listTextMargin() + beside;
    const std::vector<CaptionRoom> captions = pageCaptions();
    const int pagesWidth = m_pages->width();
    // gameColumnWidth weighs that against the form's width and the least width the pages' captions
    // need.
    const int width = gameColumnWidth(this->width(), wanted, pagesLeastWidth(captions, pagesWidth));
    // An unchanged width returns before splitAcross lays the form out again.
    if (width == m_gameColumnWidth)
        return;
    m_gameColumnWidth = width;
    m_resizer->splitAcross(GameColumnDesign{}.column, width);
    // The resizer stretched the number columns with the list and gave the leader board button its font again.
    fitNumberColumns();
    m_leaderBoardFont = m_leaderBoard->font();
    fitLeaderBoardCaption();
}

// Every caption on the pages a user can open, as the resizer has laid them out: the room each button's, tick box's,
// label's and tab's caption needs, beside its control's width. The grids' titles are left out: they are cut to
// their room with their whole name in the tooltip.
std::vector<CaptionRoom> TResultFrm::pageCaptions() const
{
    std::vector<CaptionRoom> captions;
    const auto textNeed = [](const QWidget* control, const QString& text, int flags) {
        return QFontMetrics(control->font()).size(flags, text).width();
    };
    // The widths of the visible tabs added up, set against the tab widget's own width.
    const auto tabsNeed = [](const QTabWidget* tabs) {
        int need = 0;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                need += tabs->tabBar()->tabRect(i).width();
        return need;
    };
    captions.push_back({tabsNeed(m_pages), m_pages->width()});
    for (int page = 0; page < m_pages->count(); ++page) {
        if (!m_pages->isTabVisible(page))
            continue;
        const QWidget* holder = m_pages->widget(page);
        // Every descendant, so controls inside group boxes and sub-tabs count too.
        for (const QWidget* control : holder->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(holder) || control == m_leftSide.name || control == m_rightSide.name)
                continue;
            const QStyle* style = control->style();
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                // Wrapped or rich-text labels are skipped: their width does not come from one line
                // of plain text.
                if (label->wordWrap() || Qt::mightBeRichText(label->text()))
                    continue;
                // With a buddy, an & marks a mnemonic and is not drawn, so it takes no room.
                const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
                // The label's frame adds the difference between its width and its contents width.
                captions.push_back({textNeed(label, label->text(), flags) + 2 * label->margin()
                                        + label->width() - label->contentsRect().width(),
                                    label->width()});
            } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
                captions.push_back({textNeed(box, box->text(), Qt::TextShowMnemonic)
                                        + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                                        + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box),
                                    box->width()});
            } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
                captions.push_back({textNeed(radio, radio->text(), Qt::TextShowMnemonic)
                                        + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                                        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio),
                                    radio->width()});
            } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
                captions.push_back({textNeed(button, button->text(), Qt::TextShowMnemonic)
                                        + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button),
                                    button->width()});
            } else if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) {
                captions.push_back({tabsNeed(tabs), tabs->width()});
            }
        }
    }
    return captions;
}

void TResultFrm::fitNumberColumns()
{
    // The headings take the list's own (scaled) font in bold, and each number column is as wide as its heading or
    // its largest value, whichever is wider; the event names take all the rest.
    QHeaderView* headings = m_gameView->horizontalHeader();
    QFont bold = m_gameView->font();
    bold.setBold(true);
    headings->setFont(bold);
    // At least 24 pixels high, otherwise the bold font's height plus 8.
    headings->setFixedHeight(std::max(24, QFontMetrics(bold).height() + 8));
    const QFontMetrics metrics(m_gameView->font());
    const int margins = 2 * listTextMargin();
    // The Select column's need: the tick indicator plus the text margins.
    const int tick = m_gameView->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_gameView) + margins;
    // The numbers take what the amounts shown need, not room kept for amounts no game has: the rest is the names'.
    const auto widestShown = [&](int column) {
        int widest = 0;
        for (int row = 0; row < m_listEdits->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(m_listEdits->index(row, column).data().toString()));
        return widest + margins;
    };
    // Indexed by the column constants: entry 0, the names, is unused, so Pay, Purse and Select
    // must be columns 1, 2 and 3 in that order.
    const int widest[] = {0, widestShown(GameListEdits::PayColumn), widestShown(GameListEdits::PurseColumn), tick};
    for (int column : {GameListEdits::PayColumn, GameListEdits::PurseColumn, GameListEdits::SelectColumn})
        m_gameView->setColumnWidth(column, std::max(widest[column], headings->sectionSizeHint(column)));
}

int TResultFrm::listTextMargin() const
{
    return m_gameView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_gameView) + 1;
}

// The names column stretches over what the number columns leave of the list's viewport; its width is worked out
// here since the header lays its stretched section out only later.
void TResultFrm::fitGameNames()
{
    int room = m_gameView->viewport()->width();
    for (int column : {GameListEdits::PayColumn, GameListEdits::PurseColumn, GameListEdits::SelectColumn})
        room -= m_gameView->columnWidth(column);
    // Room is the viewport less the three fixed columns and the names' own margins.
    m_listEdits->fitNames(QFontMetrics(m_gameView->font()), room - 2 * listTextMargin());
}

bool TResultFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Viewport resizes include a scroll bar appearing or going.
    if (m_gameView && watched == m_gameView->viewport() && event->type() == QEvent::Resize)
        fitGameNames();
    for (GridSide* grid : {&m_leftSide, &m_rightSide})
        if (watched == grid->name && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            fitGameTitle(*grid);
    return AreaScreen::eventFilter(watched, event);
}

void TResultFrm::resizeEvent(QResizeEvent* event)
{
    // The base scales the controls first, so the fits below work on their new sizes and fonts.
    AreaScreen::resizeEvent(event);
    // The resizer has just given the button its font for this size.
    if (m_leaderBoard) {
        m_leaderBoardFont = m_leaderBoard->font();
        fitLeaderBoardCaption();
    }
    if (m_gameView)
        fitGameList();
}

void TResultFrm::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        // A failed save ignores the close and keeps the form open.
        event->ignore();
        return;
    }
    AreaScreen::closeEvent(event);
}

// However the form goes, the pending edits are saved and the options go back once; a failure keeps it open.
bool TResultFrm::FormClose()
{
    // Runs once: later calls from closeEvent or the destructor return true at once.
    if (m_closed)
        return true;
    m_payBreak->completePendingEdit();
    if (!postListRow())
        return false;
    // Calcutta's pending edits are posted only when its page is on top.
    if (m_pages->currentIndex() == CalcuttaPage)
        if (const ResultsPageHooks* hooks = resultsPageHooks(ResultsPage::Calcutta); hooks && hooks->postPending)
            hooks->postPending(*this);
    if (m_skinsTab)
        m_skinsTab->left(); // the skins and junk rows as they stand
    ResultsCloseChoices choices;
    choices.includeFrontBack = m_frontBack->isChecked();
    choices.truncateCurrency = m_truncate->isChecked();
    choices.mergedTruncateCurrency = m_mergedTruncate;
    choices.roundCurrency = m_round->isChecked();
    choices.mergedRoundCurrency = m_mergedRound;
    choices.parRelative = m_parRelative->isChecked();
    choices.tieRule = tieRule();
    choices.basePay = m_payBreak->basePayChoice();
    choices.matchPlay = m_matchPlay;
    QString error;
    // closeResults stores the options and commits; on failure m_closed stays false, so the next
    // close tries again.
    if (!closeResults(context().dm(), choices, context().switches(), context().settings(),
                      context().currentTournament(), &error)) {
        context().showError(QStringLiteral("The results could not be committed: ") + error);
        return false;
    }
    // Set only after everything saved, so no failed step is ever skipped by a later close.
    m_closed = true;
    return true;
}

} // namespace pinvale::results

#include "moc_TResultFrm.cpp"
