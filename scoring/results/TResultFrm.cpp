#include "scoring/results/TResultFrm.h"

#include "core/database/RowModel.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/OwnerTab.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WidgetPrompts.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/CutSession.h"
#include "scoring/results/ResultGridModel.h"
#include "scoring/results/SkinsJunkTab.h"
#include "scoring/results/TCutForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace pinvale::results {
namespace {

const QStringList kPageCaptions{QStringLiteral("Events"),     QStringLiteral("Skins/Junk"),
                                QStringLiteral("League"),     QStringLiteral("Merged Pay"),
                                QStringLiteral("Match Play"), QStringLiteral("Pay Break"),
                                QStringLiteral("Calcutta")};

// A page whose content comes later: its sub-pages as tabs, nothing on them yet.
QWidget* subPages(const QStringList& captions)
{
    auto* page = new QWidget;
    if (captions.isEmpty())
        return page;
    auto* tabs = new QTabWidget(page);
    tabs->setGeometry(6, 6, 690, 600);
    for (const QString& caption : captions)
        tabs->addTab(new QWidget, caption);
    UseOwnerDrawnTabs(tabs);
    return page;
}

QTableView* makeGridView(QWidget* parent, const QString& name, QAbstractItemModel* model, const QRect& at)
{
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

TResultFrm::TResultFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("ResultFrm"));
    setWindowTitle(QStringLiteral("Results"));
    setFont(arial(13));
    buildGameList();
    buildOptions();
    buildPages();
    attachResizer();
    Formshow();
}

TResultFrm::~TResultFrm()
{
    FormClose();
}

void TResultFrm::buildGameList()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("GameListPanel"));
    panel->setGeometry(0, 0, 308, 660);
    fillBackground(panel, palette().color(QPalette::Window));

    const QFont header = arial(13, true);
    makeLabel(this, {}, QStringLiteral("               Event"), {4, 4, 170, 22}, header);
    makeLabel(this, {}, QStringLiteral("Pay"), {176, 4, 34, 22}, header);
    makeLabel(this, {}, QStringLiteral("Purse"), {212, 4, 50, 22}, header);
    makeLabel(this, {}, QStringLiteral("Select"), {262, 4, 44, 22}, header);

    m_gameList = new RowModel(context().dm(),
                              {{QStringLiteral("NAME")},
                               {QStringLiteral("PLACES"), {}, {}, Qt::AlignRight | Qt::AlignVCenter},
                               {QStringLiteral("PURSE"), {}, {}, Qt::AlignRight | Qt::AlignVCenter},
                               {QStringLiteral("CUSTOMPAY"),
                                {},
                                [](const QVariant& v) { return v.toInt() == 1 ? QStringLiteral("X") : QString(); },
                                Qt::AlignCenter}},
                              {QStringLiteral("TOURN_NO")}, this);
    m_gameView = makeGridView(this, QStringLiteral("GameList"), m_gameList, {4, 28, 300, 326});
    m_gameView->horizontalHeader()->hide();
    m_gameView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (const auto& [column, width] : {std::pair{1, 34}, std::pair{2, 54}, std::pair{3, 42}})
        m_gameView->setColumnWidth(column, width);
    setPaletteColour(m_gameView, QPalette::Base, QColor(192, 192, 192));
    connect(m_gameView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { Grid1Click(); });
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
    connect(m_parRelative, &QCheckBox::toggled, this, &TResultFrm::optionChanged);
    connect(m_showHdcps, &QCheckBox::toggled, this, &TResultFrm::optionChanged);
    connect(m_frontBack, &QCheckBox::toggled, this, &TResultFrm::listFilterChanged);
    connect(m_listOnlyChecked, &QCheckBox::toggled, this, &TResultFrm::listFilterChanged);

    auto* group = new QGroupBox(QStringLiteral("Tie Break"), this);
    group->setObjectName(QStringLiteral("TieGroup"));
    group->setGeometry(4, 440, 300, 110);
    group->setFont(arial(12, true));
    paintPanel(group);
    m_tieBreak = new QButtonGroup(this);
    int left = 8;
    for (const auto& [id, caption] :
         {std::pair{0, "None"}, std::pair{1, "All ties"}, std::pair{2, "Last place tie"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), group);
        radio->setObjectName(QStringLiteral("Tie%1").arg(id));
        radio->setFont(small);
        radio->setGeometry(left, 22, id == 2 ? 110 : 80, 22);
        m_tieBreak->addButton(radio, id);
        left += id == 0 ? 74 : 86;
    }
    auto* text = new QLabel(QStringLiteral("Tie-Break method is USGA recommended. Last nine hole score,"
                                           " last six, last three followed by last to first hole retrogression."),
                            group);
    text->setWordWrap(true);
    text->setFont(arial(11));
    text->setGeometry(8, 48, 284, 56);
    connect(m_tieBreak, &QButtonGroup::idClicked, this, &TResultFrm::TieGroupClick);

    auto* back = makeButton(this, QStringLiteral("Exit_but"), QStringLiteral("Back"), {8, 604, 86, 34},
                            arial(14, true));
    connect(back, &QPushButton::clicked, this, &TResultFrm::Exit_butClick);
    m_leaderBoard = makeButton(this, QStringLiteral("LBBut"), QStringLiteral("Leader Board"), {100, 604, 112, 34},
                               arial(13, true));
    m_leaderBoardMenu = new QMenu(this);
    m_leaderBoardMenu->addAction(QStringLiteral("JPGS for selected event only"))->setEnabled(false);
    m_leaderBoardMenu->addAction(QStringLiteral("JPGs for all LBoard checked"))->setEnabled(false);
    for (int k = 1; k <= kRoundCount; ++k) {
        m_roundJpgs[static_cast<std::size_t>(k - 1)] =
            m_leaderBoardMenu->addAction(QStringLiteral("JPGs for all LBoard ending round %1").arg(k));
        m_roundJpgs[static_cast<std::size_t>(k - 1)]->setEnabled(false);
    }
    m_scrolling = m_leaderBoardMenu->addAction(QStringLiteral("Scrolling Leader Board"));
    m_leaderBoard->setMenu(m_leaderBoardMenu);
    auto* info = makeButton(this, QStringLiteral("LBInfo"), QStringLiteral("LB Info"), {218, 604, 84, 34},
                            arial(13));
    connect(info, &QPushButton::clicked, this, [this] {
        context().inform(QStringLiteral(
            "The \"Scrolling Leader Board\" option opens a new window to display on a second screen and can update "
            "as you score the tournament. It scrolls through all events checked.The \"JPG Leader Board\" option "
            "produces images in jpg format. The images are stored to a folder of your choice and can be used as you "
            "wish. Send to participants etc."));
    });
}

void TResultFrm::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Notebook1"));
    m_pages->setGeometry(312, 4, 706, 652);
    m_pages->addTab(buildEventsPage(), kPageCaptions[EventsPage]);
    m_skinsHost = new QWidget;
    m_skinsHost->setObjectName(QStringLiteral("SkinsJunkHost"));
    m_pages->addTab(m_skinsHost, kPageCaptions[SkinsJunkPage]);
    m_pages->addTab(subPages({QStringLiteral("League Matches"), QStringLiteral("Season Results")}),
                    kPageCaptions[LeaguePage]);
    auto* merged = subPages({QStringLiteral("Totals"), QStringLiteral("Details")});
    m_mergedRounds = new QComboBox(merged);
    m_mergedRounds->setObjectName(QStringLiteral("MergedRounds"));
    m_mergedRounds->setGeometry(520, 4, 170, 24);
    m_pages->addTab(merged, kPageCaptions[MergedPayPage]);
    m_pages->addTab(subPages({QStringLiteral("Any Two"), QStringLiteral("All Play All")}),
                    kPageCaptions[MatchPlayPage]);
    m_pages->addTab(subPages({}), kPageCaptions[PayBreakPage]);
    m_pages->addTab(subPages({}), kPageCaptions[CalcuttaPage]);
    UseOwnerDrawnTabs(m_pages);
    connect(m_pages, &QTabWidget::currentChanged, this, &TResultFrm::pageChanged);
}

QWidget* TResultFrm::buildEventsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EventsPage"));
    buildGridColumn(page, 4, QStringLiteral("1"), m_leftView, m_leftGrid, m_leftName, m_leftRounds);
    buildGridColumn(page, 392, QStringLiteral("2"), m_rightView, m_rightGrid, m_rightName, m_rightRounds);
    int top = 220;
    for (const auto& [name, caption] :
         {std::pair{"Refresh1", "Refresh"}, std::pair{"AABut", "One-way"}, std::pair{"CutBut", "Cut"}}) {
        auto* button = makeButton(page, QString::fromLatin1(name), QString::fromLatin1(caption), {308, top, 80, 30});
        button->setEnabled(false);
        if (QLatin1String(name) == QLatin1String("CutBut")) {
            m_cut = button;
            connect(button, &QPushButton::clicked, this, &TResultFrm::CutButClick);
        }
        top += 40;
    }
    return page;
}

void TResultFrm::buildGridColumn(QWidget* page, int left, const QString& suffix, QTableView*& view,
                                 ResultGridModel*& model, QLabel*& name, QLabel*& rounds)
{
    name = makeLabel(page, QStringLiteral("GameName") + suffix, {}, {left, 4, 300, 24}, arial(15, true),
                     Qt::AlignCenter);
    rounds = makeLabel(page, QStringLiteral("Rounds") + suffix, {}, {left, 28, 300, 20}, arial(12),
                       Qt::AlignCenter);
    model = new ResultGridModel(this);
    model->setEntryTone(third_tone);
    view = makeGridView(page, QStringLiteral("SG") + suffix, model, {left, 50, 300, 480});
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->setColumnWidth(1, 76);
    view->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    int x = left;
    for (const auto& [stem, caption, width] : {std::tuple{"ReportPbtn", "Report", 90}, std::tuple{"Rmve_but", "Remove", 90},
                                              std::tuple{"OrderBtn", "Order by name", 112}}) {
        auto* button = makeButton(page, QString::fromLatin1(stem) + suffix, QString::fromLatin1(caption),
                                  {x, 536, width, 30});
        button->setEnabled(false);
        if (suffix == QLatin1String("2") && QLatin1String(stem) == QLatin1String("OrderBtn"))
            button->hide();
        x += width + 4;
    }
}

void TResultFrm::Formshow()
{
    ResultsShowScope show(context().switches());
    CurrentTournament* tournament = context().currentTournament();
    if (!tournament) {
        context().showError(QStringLiteral("The results need the tournament editor open on a tournament."));
        return;
    }
    const TournamentFields& fields = tournament->fields();
    m_key = {fields.plyfld, fields.plyfldno};
    m_basePay = context().settings().basepay;
    m_matchPlay = context().settings().matchplay;
    m_pages->setCurrentIndex(EventsPage);
    m_left.code = m_right.code = kNoGameShown;

    const ShowOutcome outcome = updateCatalogue(context().dm(), fields);
    if (!outcome.error.isEmpty())
        context().showError(QStringLiteral("The game list could not be brought up to date; it is shown as stored.\n")
                            + outcome.error);
    m_scoredRounds = outcome.scoredRounds;
    applyMainEventOptions(outcome);
    buildSkinsJunkTab(outcome);

    // Merged pay rounds and the leader board's JPEG items: rounds the tournament has scored.
    const int scored = fields.alreadyscores;
    m_mergedRounds->clear();
    m_mergedRounds->addItem(QStringLiteral("-- All --"));
    for (int k = 1; k <= scored; ++k)
        m_mergedRounds->addItem(QStringLiteral("Round %1").arg(k));
    for (int k = 2; k <= scored; ++k)
        m_mergedRounds->addItem(QStringLiteral("Thru Round %1").arg(k));
    m_mergedRounds->setCurrentIndex(0);
    for (int k = 1; k <= kRoundCount; ++k)
        m_roundJpgs[static_cast<std::size_t>(k - 1)]->setVisible(k <= scored && !(k == 1 && m_main.rounds == 1));
    m_scrolling->setEnabled(!context().switches().LBthreadStarted);

    m_rightGrid->clear();
    m_rightName->clear();
    m_rightRounds->clear();
    m_listOnlyChecked->setChecked(false);
    m_gameView->setEnabled(true);
    LoadGameList();
    if (QAbstractButton* tie = m_tieBreak->button(context().settings().tiebreak))
        tie->setChecked(true);
    else
        m_tieBreak->button(0)->setChecked(true);
    m_alreadyIn = true;

    m_pages->setTabVisible(LeaguePage, outcome.leaguePage);
    if (m_gameList->rowCount() > 0)
        m_gameView->setCurrentIndex(m_gameList->index(0, 0));
    m_pages->setCurrentIndex(EventsPage);
}

void TResultFrm::applyMainEventOptions(const ShowOutcome& outcome)
{
    m_main = outcome.main;
    m_truncate->setChecked(m_main.truncateCurrency == 1);
    m_mergedTruncate = m_main.truncateCurrency == 2;
    m_round->setChecked(m_main.roundCurrency == 1);
    m_mergedRound = m_main.roundCurrency == 2;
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
    if (!m_gameList->refresh(&error))
        context().showError(QStringLiteral("The game list could not be read: ") + error);
    m_gameView->setEnabled(m_gameList->rowCount() > 0);
}

void TResultFrm::Grid1Click()
{
    if (!m_alreadyIn)
        return;
    const int row = m_gameView->currentIndex().row();
    if (row < 0)
        return;
    const int code = m_gameList->value(row, QStringLiteral("TOURN_NO")).toInt();
    QString error;
    const auto game = CatalogueRepository(context().dm(), m_key).gameRow(code, &error);
    if (!game) {
        if (!error.isEmpty())
            context().showError(QStringLiteral("The game could not be read: ") + error);
        return;
    }
    if (code != m_left.code && m_left.code != kNoGameShown)
        moveLeftToRight();
    m_left = *game;
    m_leftName->setText(m_left.name);
    m_leftRounds->setText(QStringLiteral("Rounds %1 of %2").arg(m_left.rndsFin).arg(m_left.noOfRnds));
    m_cut->setEnabled(code == 0 && m_left.rndsFin < m_left.noOfRnds);
    rankLeft();
}

void TResultFrm::rankLeft()
{
    if (m_left.code == kNoGameShown)
        return;
    QString error;
    auto entries = rankGame(context().dm(), m_key, m_left, m_main, rankingChoices(), &error);
    if (!entries) {
        context().showError(QStringLiteral("The game could not be ranked: ") + error);
        return;
    }
    m_leftGrid->setEntries(std::move(*entries), m_left.ppt);
}

void TResultFrm::moveLeftToRight()
{
    m_right = m_left;
    m_rightGrid->setEntries(m_leftGrid->entries(), m_left.ppt);
    m_rightName->setText(m_leftName->text());
    m_rightRounds->setText(m_leftRounds->text());
}

void TResultFrm::optionChanged()
{
    if (!context().switches().ResultsReady)
        return;
    m_right.code = kNoGameShown;
    m_rightGrid->clear();
    m_rightName->clear();
    m_rightRounds->clear();
    rankLeft();
}

void TResultFrm::listFilterChanged()
{
    if (!context().switches().ResultsReady)
        return;
    LoadGameList();
    m_right.code = kNoGameShown;
    m_rightGrid->clear();
    m_rightName->clear();
    m_rightRounds->clear();
    if (m_gameList->rowCount() > 0)
        m_gameView->setCurrentIndex(m_gameList->index(0, 0));
}

void TResultFrm::TieGroupClick()
{
    if (!context().switches().ResultsReady || m_pages->currentIndex() != EventsPage)
        return;
    rankLeft();
    if (m_right.code == kNoGameShown)
        return;
    QString error;
    if (auto entries = rankGame(context().dm(), m_key, m_right, m_main, rankingChoices(), &error))
        m_rightGrid->setEntries(std::move(*entries), m_right.ppt);
}

void TResultFrm::buildSkinsJunkTab(const ShowOutcome& outcome)
{
    delete m_skinsTab;
    m_skinsTab = nullptr;
    CurrentTournament* tournament = context().currentTournament();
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
    for (const CatalogueGame& game : outcome.games) {
        if (!game.teamSkins)
            continue;
        setup.games.push_back(game);
        setup.options.teamJunk = setup.options.teamJunk || game.teamJunk;
    }
    setup.conversion = currencyConversion(m_truncate->isChecked(), m_round->isChecked());
    setup.courseText = [tournament](int round, int group) { return tournament->getcoursetext(round, group); };
    m_skinsTab = new SkinsJunkTab(context(), std::move(setup), m_skinsHost);
    m_skinsTab->show();
    m_pages->setTabText(SkinsJunkPage, m_skinsTab->caption());
}

// Leaving the Skins/Junk page posts its rows; opening it prepares and calculates the sub-page on top.
void TResultFrm::pageChanged(int index)
{
    if (m_skinsTab && m_lastPage == SkinsJunkPage && index != SkinsJunkPage)
        m_skinsTab->left();
    m_lastPage = index;
    if (m_skinsTab && index == SkinsJunkPage && context().switches().ResultsReady)
        m_skinsTab->opened();
}

// "Cut": the dialog makes or undoes the cut after the main event's finished rounds; once it did, the first grid is
// ranked again.
void TResultFrm::CutButClick()
{
    if (m_left.code != 0)
        return;
    const GameRow mainEvent = m_left;
    CutSession session(context().dm(), m_key, mainEvent.rndsFin, [this, mainEvent](QString* error) {
        return rankOnStrokes(context().dm(), m_key, mainEvent, m_main, rankingChoices(), error);
    });
    TCutForm dialog(context(), session, this);
    if (execModal(dialog) == QDialog::Accepted)
        rankLeft();
}

TieRule TResultFrm::tieRule() const
{
    const int id = m_tieBreak->checkedId();
    return id == 1 ? TieRule::AllTies : id == 2 ? TieRule::LastPlaceTie : TieRule::None;
}

RankingChoices TResultFrm::rankingChoices() const
{
    return {tieRule(), m_parRelative->isChecked(), m_showHdcps->isChecked()};
}

void TResultFrm::Exit_butClick()
{
    close();
}

void TResultFrm::closeEvent(QCloseEvent* event)
{
    FormClose();
    AreaScreen::closeEvent(event);
}

// However the form goes, the options go back once.
void TResultFrm::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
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
    choices.basePay = m_basePay;
    choices.matchPlay = m_matchPlay;
    QString error;
    if (!closeResults(context().dm(), choices, context().switches(), context().settings(),
                      context().currentTournament(), &error))
        context().showError(QStringLiteral("The results could not be committed: ") + error);
    if (QWidget* window = context().window())
        window->setWindowTitle(QStringLiteral("VYX Pinvale"));
}

} // namespace pinvale::results
