/*
 * Runs the tee-sheet screen. The left side holds round tabs and a pairing tree, or a full-view
 * checklist of teams. The right side holds tabbed pages; the Set Up page edits start groups,
 * shotgun grids, x-somes and direction. All pairing and set-up state lives in a TeeSheetSession:
 * control edits reach it through readControls, and showSetup, showRound and refreshTree draw it
 * back. m_loading marks changes the screen makes itself, so the handlers don't send them back to
 * the session. The print pages and round robin tab reach the screen through callbacks, and
 * m_onceactive holds back saving until the constructor has shown the first round.
 */
#include "teesheet/TTTFrm.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/DesignFonts.h"
#include "core/util/OwnerTab.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/TypedCaption.h"
#include "teesheet/PairingDelegate.h"
#include "teesheet/StartSlots.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/cards/TSCBackFrm.h"
#include "teesheet/Xsome.h"
#include "teesheet/roundrobin/LeagueStore.h"
#include "teesheet/roundrobin/RoundRobinTab.h"
#include "teesheet/print/TeeSheetPrintPages.h"
#include "teesheet/signs/SignReports.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

namespace pinvale {

using namespace teesheet;

namespace {

// Index of the last tab: Set Up is 0 and the six other captions follow it.
constexpr int kRoundRobinPage = 6;

// Row letters of the hole grids and captions of the starting-tee buttons. A button's id is its
// position here, and that id is the value stored in the set-up.
const QStringList kLetters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("X")};

} // namespace

TTTFrm::TTTFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("TTFrm"));
    setWindowTitle(QStringLiteral("Tee Box"));
    setWindowCaption(WindowCaption::TournamentAndGame);
    setFont(arial(12));
    buildTreeSide();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(470, 44, 544, 570);
    auto* setupPage = new QWidget;
    m_pages->addTab(setupPage, QStringLiteral("    Set Up    "));
    for (const char* caption : {"Score Cards", "Cart Signs", "Tee Roster", "Board Labels", "Scoreboard", "Round Robin"})
        m_pages->addTab(new QWidget, QString::fromLatin1(caption));
    for (int page = 1; page < m_pages->count(); ++page)
        m_pages->setTabEnabled(page, false); // each page is enabled by the code that fills it
    UseOwnerDrawnTabs(m_pages);
    buildSetupPage(setupPage);
    buildMenus();

    CurrentTournament* tournament = context.currentTournament();
    // Without a tournament the screen still gets a session of an empty shape, so m_session is set
    // on both paths. The print pages and round robin tab stay null, and later handlers test for
    // that.
    if (!tournament) {
        context.showError(QStringLiteral("No tournament is open: the tee sheet needs the tournament screen."));
        m_session = std::make_unique<TeeSheetSession>(context.dm(), TeeSheetShape{});
        attachResizer();
        return;
    }
    const TournamentFields& fields = tournament->fields();
    m_session = std::make_unique<TeeSheetSession>(context.dm(), shapeFrom(fields, context.settings()));
    // The print pages reach back into the screen through three callbacks: save the round, redraw
    // after a tree change (refilling the x-some choices too), and read the Show Hdcps tick.
    m_printPages = new TeeSheetPrintPages(context, *m_session, m_pages,
                                          {.saveRound = [this] { return saveRound(); },
                                           .treeChanged = [this] { refillXsomes(); refreshTree(); },
                                           .showHdcps = [this] { return m_showHdcps->isChecked(); }},
                                          this);
    m_printPages->buildMatchPanel(setupPage, {4, 466, 530, 74});
    connect(m_pages, &QTabWidget::currentChanged, this, &TTTFrm::pageChanged);
    // Built before the resizer records the screen, so that its panel and tree scale with the rest.
    m_roundRobinTab = new RoundRobinTab(context, *m_session, this, m_pages, kRoundRobinPage,
                                        {.refresh = [this] { showSetup(); refreshTree(); },
                                         .roundTitle = [this](const QString& title) { m_rounds->setTabText(0, title); }});
    attachResizer();
    const TeeSheetShape& shape = m_session->shape();

    // m_loading keeps the control handlers from passing the tab and combo changes made here on to
    // the session.
    m_loading = true;
    // On a league night the first tab carries the league round's number.
    for (int r = 1; r <= shape.rounds; ++r)
        m_rounds->addTab(shape.leagueNight && r == 1 ? QStringLiteral("Round %1").arg(shape.leagueRound)
                                                     : QStringLiteral("Round %1").arg(r));
    // The x-some choices are filled without the match box here; refillXsomes fills them again with
    // it.
    m_xsomes->addItems(xsomeChoices(shape.playersPerTeam, false));
    m_up->setToolTip(shape.playersPerTeam > 1 ? QStringLiteral("Move selected team up")
                                              : QStringLiteral("Move selected player up"));
    m_down->setToolTip(shape.playersPerTeam > 1 ? QStringLiteral("Move selected team down")
                                                : QStringLiteral("Move selected player down"));
    m_spread->setText(spreadButtonCaption(shape.leagueNight));
    m_pages->setTabText(kRoundRobinPage,
                        shape.leagueNight ? QStringLiteral("League Schd.") : QStringLiteral("Round Robin"));
    // The round the tournament asks for, held to the rounds that exist.
    const int round = std::clamp(fields.ttrndno, 1, shape.rounds);
    m_rounds->setCurrentIndex(round - 1);
    m_roundLabel->setVisible(shape.rounds > 1 && !shape.leagueNight);
    m_loading = false;
    QString error;
    // prepareShow runs before the first round opens. m_onceactive is still false, so TabC1Change
    // opens the round instead of saving one and changing to another.
    if (!m_session->prepareShow(&error))
        showError(QStringLiteral("The tee orders could not be put back to the original order"), error);
    TabC1Change(round - 1);
    if (!m_session->finishShow(&error))
        context.inform(error);
    m_roundRobinTab->screenShown();
    refreshTree();
    m_printPages->groupSizeChanged();
    // From here on, page and round changes save, and closing the screen saves.
    m_onceactive = true;
}

TTTFrm::~TTTFrm() = default;

void TTTFrm::buildTreeSide()
{
    m_rounds = new QTabBar(this);
    m_rounds->setObjectName(QStringLiteral("TabC1"));
    m_rounds->setGeometry(8, 8, 450, 30);
    UseOwnerDrawnTabs(m_rounds);
    // tabBarClicked comes only from clicks, so setCurrentIndex calls elsewhere never change the
    // round. The handler moves the tab itself before TabC1Change, which may move it back when a
    // save fails.
    connect(m_rounds, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0 && tab != m_rounds->currentIndex()) {
            m_rounds->setCurrentIndex(tab);
            TabC1Change(tab);
        }
    });
    m_roundLabel = makeLabel(this, QStringLiteral("RoundLabel"), {}, {470, 8, 200, 32}, arial(22, true));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setGeometry(8, 44, 400, 500);
    m_tree->setFont(arial(12, true));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setIndentation(0);
    m_tree->setMouseTracking(true);
    m_tree->setItemDelegate(new PairingDelegate(m_tree));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || m_loading)
            return;
        // Member nodes carry their team's index, so clicking a member selects its team.
        m_session->select(item->data(0, TeamIndexRole).toInt());
        if (m_printPages)
            m_printPages->selectionChanged();
        if (item->parent()) {
            // The current item moves to the team under m_loading, so this handler doesn't run a
            // second time.
            m_loading = true;
            m_tree->setCurrentItem(item->parent()); // selecting a member selects its team
            m_loading = false;
        }
    });

    m_fullList = new QListWidget(this);
    m_fullList->setObjectName(QStringLiteral("FullList"));
    m_fullList->setGeometry(8, 44, 400, 500);
    m_fullList->hide();
    connect(m_fullList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Member lines have no flags and are skipped. fullViewTicks takes every line's tick and
        // the clicked line, and returns the ticks to show.
        if (!(item->flags() & Qt::ItemIsEnabled))
            return;
        std::vector<bool> ticked;
        for (int k = 0; k < m_fullList->count(); ++k)
            ticked.push_back(m_fullList->item(k)->checkState() == Qt::Checked);
        ticked = fullViewTicks(std::move(ticked), std::size_t(m_fullList->row(item)));
        for (int k = 0; k < m_fullList->count(); ++k)
            m_fullList->item(k)->setCheckState(ticked[std::size_t(k)] ? Qt::Checked : Qt::Unchecked);
        // The switch buttons depend on how many teams are ticked.
        refreshButtons();
    });

    m_fullView = makeCheckBox(this, QStringLiteral("FullViewCB"), QStringLiteral("Full View"), {8, 550, 100, 24});
    m_captainsOnly = makeCheckBox(this, QStringLiteral("CaptainsCB"), QStringLiteral("Captains Only"), {112, 550, 130, 24});
    m_showHdcps = makeCheckBox(this, QStringLiteral("HdcpCB"), QStringLiteral("Show Hdcps"), {246, 550, 120, 24});
    connect(m_fullView, &QCheckBox::toggled, this, &TTTFrm::toggleFullView);
    connect(m_captainsOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading)
            return;
        QString error;
        if (!m_session->setCaptainsOnly(on, &error))
            showError(QStringLiteral("The pairings could not be rebuilt"), error);
        // Redraws whichever of the two views is shown.
        m_fullView->isChecked() ? refreshFullList() : refreshTree();
    });
    connect(m_showHdcps, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading)
            return;
        QString error;
        if (!m_session->setShowHdcps(on, &error))
            showError(QStringLiteral("The pairings could not be rebuilt"), error);
        refreshTree();
    });

    m_back = withHover(makeButton(this, QStringLiteral("BackBtn"), QStringLiteral("Back"), {8, 582, 90, 32}));
    m_order = withHover(makeButton(this, QStringLiteral("OrderBtn"), QStringLiteral("Order"), {104, 582, 90, 32}));
    m_prints =
        withHover(makeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("Print-outs"), {200, 582, 100, 32}));
    m_undo = makeButton(this, QStringLiteral("UndoBtn"), QStringLiteral("Undo"), {306, 582, 90, 32});
    m_spread = makeButton(this, QStringLiteral("MRPS_But"), QStringLiteral("Multi-Rnd Pairing Spread "),
                          {8, 620, 250, 32});
    connect(m_back, &QPushButton::clicked, this, &TTTFrm::back);
    connect(m_undo, &QPushButton::clicked, this, [this] {
        QString error;
        if (!m_session->undo(&error))
            showError(QStringLiteral("The pairings could not be read"), error);
        refreshTree();
    });
    connect(m_spread, &QPushButton::clicked, this, &TTTFrm::startSpread);

    m_up = makeButton(this, QStringLiteral("UpButton"), {}, {414, 200, 50, 30});
    m_down = makeButton(this, QStringLiteral("DownButton"), {}, {414, 234, 50, 30});
    m_upSome = makeButton(this, QStringLiteral("UpSome"), {}, {414, 290, 50, 30});
    m_downSome = makeButton(this, QStringLiteral("Downsome"), {}, {414, 324, 50, 30});
    // Each arrow runs one session move through a member pointer; nothing happens while no team is
    // selected.
    auto move = [this](void (TeeSheetSession::*step)()) {
        if (m_session->selected() < 0)
            return;
        (m_session.get()->*step)();
        refreshTree();
    };
    connect(m_up, &QPushButton::clicked, this, [=] { move(&TeeSheetSession::moveUp); });
    connect(m_down, &QPushButton::clicked, this, [=] { move(&TeeSheetSession::moveDown); });
    connect(m_upSome, &QPushButton::clicked, this, [=] { move(&TeeSheetSession::moveBlockUp); });
    connect(m_downSome, &QPushButton::clicked, this, [=] { move(&TeeSheetSession::moveBlockDown); });

    m_switch = makeButton(this, QStringLiteral("SwapBtn"), QStringLiteral("Switch"), {414, 400, 50, 30});
    m_switchXsome = makeButton(this, QStringLiteral("SwapXsome"), {}, {414, 434, 50, 46});
    // Both switch buttons belong to the full view: toggleFullView shows Switch, and applyButtons
    // decides on the x-some one.
    m_switch->hide();
    m_switchXsome->hide();
    connect(m_switch, &QPushButton::clicked, this, [this] { switchFull(false); });
    connect(m_switchXsome, &QPushButton::clicked, this, [this] { switchFull(true); });
}

void TTTFrm::buildGroupPanel(QWidget* page, int g, const QRect& at)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("GroupPanel%1").arg(g + 1));
    panel->setGeometry(at);
    paintPanel(panel);
    // The first group is always used and has no tick, and the fourth has no team count. So c.used
    // and c.teams can be null, and later loops test them.
    GroupControls& c = m_groups[std::size_t(g)];
    static const char* const kUsed[] = {nullptr, "Second Grp", "Third Grp", "Fourth Grp"};
    if (g == 0)
        makeLabel(panel, {}, QStringLiteral("First Grp"), {4, 2, 110, 22}, arial(12, true));
    else
        c.used = makeCheckBox(panel, QStringLiteral("Grp%1CB").arg(g + 1), QString::fromLatin1(kUsed[g]),
                              {4, 2, 120, 22}, arial(12, true));
    makeLabel(panel, {}, QStringLiteral("Start hole"), {4, 28, 70, 22});
    c.startHole = makeSpinBox(panel, QStringLiteral("StartHole%1").arg(g + 1), 1, 18, 1, {76, 28, 50, 22});
    c.firstTime = new QTimeEdit(panel);
    c.firstTime->setObjectName(QStringLiteral("DateTimePicker%1").arg(g + 1));
    c.firstTime->setDisplayFormat(QStringLiteral("h:mm AP"));
    c.firstTime->setGeometry(132, 28, 100, 22);
    makeLabel(panel, QStringLiteral("GapLabel%1").arg(g + 1), QStringLiteral("Minute Gap"), {4, 54, 70, 22});
    // The fourth group's gap may go down to 4 minutes, the others to 5.
    c.gap = makeSpinBox(panel, QStringLiteral("GapEd%1").arg(g + 1), g == 3 ? 4 : 5, 20, 1, {76, 54, 50, 22});
    makeLabel(panel, QStringLiteral("AltLabel%1").arg(g + 1), QStringLiteral("+"), {132, 54, 14, 22});
    c.addOn = makeSpinBox(panel, QStringLiteral("AltEd%1").arg(g + 1), 0, 5, 1, {148, 54, 44, 22});
    if (g < 3) {
        makeLabel(panel, {}, QStringLiteral("Teams in Grp%1").arg(g + 1), {4, 80, 110, 22});
        c.teams = makeSpinBox(panel, QStringLiteral("TeamsGrp%1").arg(g + 1), 2, 99, 1, {116, 80, 50, 22});
    }
    // Every control of the panel feeds readControls, which drops edits made while m_loading is
    // set.
    auto changed = [this] { readControls(); };
    if (c.used)
        connect(c.used, &QCheckBox::toggled, this, changed);
    for (QSpinBox* spin : {c.startHole, c.gap, c.addOn, c.teams})
        if (spin)
            connect(spin, &QSpinBox::valueChanged, this, changed);
    connect(c.firstTime, &QTimeEdit::timeChanged, this, changed);
}

QWidget* TTTFrm::buildGrid(const QString& name, std::array<QButtonGroup*, 18>& holes, bool even)
{
    auto* grid = new QWidget;
    grid->setObjectName(name);
    // Each hole column is a button group of four radios whose ids 0..3 are the row letters, so
    // checkedId is the grid value. A, B and C get heading buttons, while X gets only a label.
    for (int letter = 0; letter < 4; ++letter) {
        if (letter < 3) {
            auto* heading = makeButton(grid, QStringLiteral("%1Heading%2").arg(name, kLetters[letter]), kLetters[letter],
                                       {4, 24 + letter * 22, 22, 20});
            connect(heading, &QPushButton::clicked, this, [this, letter, even] {
                // A heading puts its letter on every hole of its own grid, and the whole set-up is
                // then read once.
                m_loading = true;
                for (QButtonGroup* hole : even ? m_evenHoles : m_oddHoles)
                    hole->button(letter)->setChecked(true);
                m_loading = false;
                readControls();
            });
        } else {
            makeLabel(grid, {}, kLetters[letter], {4, 24 + letter * 22, 22, 20}, {}, Qt::AlignCenter);
        }
    }
    for (int h = 0; h < 18; ++h) {
        makeLabel(grid, {}, QString::number(h + 1), {30 + h * 27, 2, 26, 20}, {}, Qt::AlignCenter);
        auto* group = new QButtonGroup(grid);
        for (int letter = 0; letter < 4; ++letter) {
            auto* radio = new QRadioButton(grid);
            radio->setObjectName(QStringLiteral("%1Hole%2%3").arg(name).arg(h + 1).arg(kLetters[letter]));
            radio->setGeometry(34 + h * 27, 24 + letter * 22, 20, 20);
            group->addButton(radio, letter);
        }
        // idClicked comes only from user clicks, so the checks that showSetup sets never come back
        // here.
        connect(group, &QButtonGroup::idClicked, this, [this] { readControls(); });
        holes[std::size_t(h)] = group;
    }
    return grid;
}

void TTTFrm::buildSetupPage(QWidget* page)
{
    buildGroupPanel(page, 0, {4, 4, 260, 108});
    buildGroupPanel(page, 1, {270, 4, 260, 108});
    buildGroupPanel(page, 2, {4, 116, 260, 108});
    buildGroupPanel(page, 3, {270, 116, 260, 108});

    m_shotgun = makeCheckBox(page, QStringLiteral("ShotgunCB"), QStringLiteral("Shotgun Start"), {4, 232, 130, 24},
                             arial(12, true));
    connect(m_shotgun, &QCheckBox::toggled, this, [this] { readControls(); });
    makeLabel(page, QStringLiteral("XsomeLabel"), QStringLiteral("X-somes"), {150, 232, 60, 24});
    m_xsomes = new QComboBox(page);
    m_xsomes->setObjectName(QStringLiteral("XsomeBox"));
    m_xsomes->setGeometry(212, 232, 90, 24);
    // activated fires only for user choices. dwxsome turns the choice index into an x-some for the
    // team size and match box, and the print pages then follow the new group size.
    connect(m_xsomes, &QComboBox::activated, this, [this](int index) {
        QString error;
        if (!m_session->setXsome(dwxsome(m_session->shape().playersPerTeam, index, m_session->matchBox()), &error))
            showError(QStringLiteral("The pairings could not be rebuilt"), error);
        if (m_printPages)
            m_printPages->groupSizeChanged();
        refreshTree();
    });
    // A round robin of two-player teams plays foursomes: this label stands in place of the choice.
    m_fourSomes = makeLabel(page, QStringLiteral("FourSomesLabel"), QStringLiteral("4 - somes"), m_xsomes->geometry());
    m_fourSomes->hide();
    m_backNineStars = makeCheckBox(page, QStringLiteral("BN19"), QStringLiteral("Back Nine labeled *1- *9"),
                                   {310, 232, 220, 24});
    connect(m_backNineStars, &QCheckBox::toggled, this, [this](bool on) {
        m_session->backNineStars = on;
        m_session->retime();
        refreshTree();
    });

    m_directionPanel = new QWidget(page);
    m_directionPanel->setObjectName(QStringLiteral("DirectionPanel"));
    m_directionPanel->setGeometry(4, 262, 526, 28);
    makeLabel(m_directionPanel, {}, QStringLiteral("Direction"), {0, 2, 66, 22});
    m_direction = new QButtonGroup(m_directionPanel);
    const char* const directions[] = {"Backward", "Forward"};
    // Button ids are 0 Backward and 1 Forward; readControls takes id 1 as forward.
    for (int d = 0; d < 2; ++d) {
        auto* radio = new QRadioButton(QString::fromLatin1(directions[d]), m_directionPanel);
        radio->setObjectName(QStringLiteral("Direction%1").arg(d));
        radio->setGeometry(68 + d * 96, 2, 94, 22);
        m_direction->addButton(radio, d);
    }
    makeLabel(m_directionPanel, QStringLiteral("StartingTeeLabel"), QStringLiteral("Starting Tee Group"),
              {264, 2, 124, 22});
    m_startingTee = new QButtonGroup(m_directionPanel);
    for (int t = 0; t < 3; ++t) {
        auto* radio = new QRadioButton(kLetters[t], m_directionPanel);
        radio->setObjectName(QStringLiteral("StartingTee%1").arg(kLetters[t]));
        radio->setGeometry(390 + t * 44, 2, 42, 22);
        m_startingTee->addButton(radio, t);
    }
    connect(m_direction, &QButtonGroup::idClicked, this, [this] { readControls(); });
    connect(m_startingTee, &QButtonGroup::idClicked, this, [this] { readControls(); });
    m_nineSide = makeCheckBox(page, QStringLiteral("NineSideCB"), QStringLiteral("Stroke only front or back nine"),
                              {4, 292, 300, 24});
    connect(m_nineSide, &QCheckBox::toggled, this, [this](bool on) {
        // showSetup sets this tick under m_loading, and that must not reach the session.
        if (m_loading)
            return;
        m_session->nineSideBox = on;
        m_session->retime();
        refreshTree();
    });

    m_priorSettings = makeCheckBox(page, QStringLiteral("PriorRoundCB"), QStringLiteral("Prior Round Settings"),
                                   {310, 292, 220, 24});
    connect(m_priorSettings, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading)
            return;
        // The set-up changes with this tick, so the whole round is redrawn, order menu included.
        m_session->loadRoundSetup(on);
        showRound();
    });

    m_gridPages = new QTabWidget(page);
    m_gridPages->setObjectName(QStringLiteral("GridPages"));
    m_gridPages->setGeometry(4, 320, 530, 140);
    // The shotgun labels read the odd grid, except in even applied round-robin rounds without
    // custom holes, which read the second tab's grid.
    m_gridPages->addTab(buildGrid(QStringLiteral("OddGrid"), m_oddHoles, false), QStringLiteral("Shotgun Grid"));
    m_gridPages->addTab(buildGrid(QStringLiteral("EvenGrid"), m_evenHoles, true), QStringLiteral("Even Rounds "));
    UseOwnerDrawnTabs(m_gridPages);
}

void TTTFrm::buildMenus()
{
    m_orderMenu = new QMenu(this);
    m_orderMenu->setObjectName(QStringLiteral("OrderMenu"));
    connect(m_order, &QPushButton::clicked, this, [this] {
        // Both menu buttons pop their menus just below themselves.
        m_orderMenu->popup(m_order->mapToGlobal(QPoint(0, m_order->height())));
    });
    m_printMenu = new QMenu(this);
    m_printMenu->setObjectName(QStringLiteral("PrintMenu"));
    const std::pair<const char*, int> items[] = {{"Score Cards", TeeSheetPrintPages::CardsPage},
                                                 {"Cart Signs", TeeSheetPrintPages::SignsPage},
                                                 {"Tee Roster", TeeSheetPrintPages::RosterPage},
                                                 {"Scoreboard", TeeSheetPrintPages::BoardPage}};
    for (const auto& [caption, page] : items)
        m_printMenu->addAction(QString::fromLatin1(caption), this, [this, page = page] { m_pages->setCurrentIndex(page); });
    m_printMenu->addAction(QStringLiteral("Round Robin"))->setEnabled(false);
    // Exit goes through back, so it leaves the full view or returns to Set Up before closing.
    m_printMenu->addAction(QStringLiteral("Exit "), this, &TTTFrm::back);
    connect(m_prints, &QPushButton::clicked, this, [this] {
        m_printMenu->popup(m_prints->mapToGlobal(QPoint(0, m_prints->height())));
    });
}

// The order menu follows the round: rebuilt whenever a round is shown.
static void addOrderPair(QMenu* menu, const QString& caption, const std::function<void(bool)>& choose)
{
    // Each pair is a submenu whose two items pass descending as false and as true.
    QMenu* sub = menu->addMenu(caption);
    sub->addAction(QStringLiteral("Ascending"), [choose] { choose(false); });
    sub->addAction(QStringLiteral("Descending"), [choose] { choose(true); });
}

void TTTFrm::showSetup()
{
    const TeeTimeSetup& setup = m_session->setup();
    const TeeSheetShape& shape = m_session->shape();
    const SetupLimits limits = m_session->limits();
    // The previous m_loading is put back at the end, so a call made while already loading leaves
    // it set.
    const bool previous = m_loading;
    m_loading = true;
    for (int g = 0; g < kStartGroups; ++g) {
        const GroupControls& c = m_groups[std::size_t(g)];
        const StartGroupSetup& s = setup.groups[std::size_t(g)];
        const SpinLimits& hole = limits.startHoles[std::size_t(g)];
        // Ranges go in before values so that setValue is not clamped by the old range; only the
        // first group's team count has limits.
        c.startHole->setRange(hole.minimum, hole.maximum);
        c.startHole->setSingleStep(hole.step);
        if (g == 0) {
            c.teams->setRange(limits.firstGroupTeams.minimum, limits.firstGroupTeams.maximum);
            c.teams->setSingleStep(limits.firstGroupTeams.step);
        }
        c.startHole->setValue(s.startHole);
        c.firstTime->setTime(s.firstTime);
        c.gap->setValue(s.gap);
        c.addOn->setValue(s.addOn);
        if (c.teams)
            c.teams->setValue(s.teams);
        if (c.used)
            c.used->setChecked(s.used);
    }
    m_shotgun->setChecked(setup.shotgun);
    m_direction->button(setup.forward ? 1 : 0)->setChecked(true);
    // Direction is locked in a round robin.
    for (QAbstractButton* direction : m_direction->buttons())
        direction->setEnabled(!shape.roundRobin);
    m_nineSide->setText(shape.roundRobin ? QStringLiteral("Round Robin Front and Back Nine Play")
                                         : QStringLiteral("Stroke only front or back nine"));
    m_nineSide->setChecked(m_session->nineSideTicked());
    m_startingTee->button(setup.startingTee)->setChecked(true);
    for (int h = 0; h < 18; ++h) {
        m_oddHoles[std::size_t(h)]->button(setup.oddGrid[std::size_t(h)])->setChecked(true);
        m_evenHoles[std::size_t(h)]->button(setup.evenGrid[std::size_t(h)])->setChecked(true);
        // Holes marked unplayable keep their grid value, but their radios are disabled.
        const bool playable = limits.holesPlayable[std::size_t(h)];
        for (int letter = 0; letter < 4; ++letter) {
            m_oddHoles[std::size_t(h)]->button(letter)->setEnabled(playable);
            m_evenHoles[std::size_t(h)]->button(letter)->setEnabled(playable);
        }
    }
    m_xsomes->setCurrentIndex(xsomeChoiceIndex(shape.playersPerTeam, m_session->matchBox(), setup.xsome));
    m_roundLabel->setText(QStringLiteral("Round %1").arg(m_session->round()));
    m_captainsOnly->setChecked(m_session->captainsOnly());
    m_priorSettings->setEnabled(m_session->priorSettingsOffered());
    m_loading = previous;
}

void TTTFrm::showRound()
{
    showSetup();
    if (m_printPages)
        m_printPages->roundShown();
    const TeeSheetShape& shape = m_session->shape();

    // The order menu is built anew each time, from the session's menu state for the shown round.
    m_orderMenu->clear();
    const OrderMenuState menu = m_session->orderMenu();
    // choose turns a menu pick into an OrderChoice of order, direction and game, with game 0 when
    // no game is passed.
    auto choose = [this](EntryOrder order, bool descending = false, int game = 0) {
        chooseOrder({order, descending, game});
    };
    m_orderMenu->addAction(QStringLiteral("Original"), [=] { choose(EntryOrder::Original); });
    QMenu* secondary = m_orderMenu->addMenu(QStringLiteral("Secondary Events "));
    secondary->setEnabled(!menu.secondaryEvents.empty());
    for (const auto& [game, name] : menu.secondaryEvents)
        secondary->addAction(typedCaption(name), [=, game = game] { choose(EntryOrder::SecondaryEvent, false, game); });
    m_orderMenu->addAction(QStringLiteral("Prior Round Tee Times"), [=] { choose(EntryOrder::PriorTeeTimes); })
        ->setEnabled(menu.priorTeeTimes);
    m_orderMenu->addAction(QStringLiteral("Reverse Prior Round Tee Times"),
                           [=] { choose(EntryOrder::PriorTeeTimesReverse); })
        ->setEnabled(menu.priorTeeTimes);
    addOrderPair(m_orderMenu, QStringLiteral("Prior Round Standings (PRS)"),
                 [=](bool d) { choose(EntryOrder::PriorStandings, d); });
    // The submenu addOrderPair just added is the menu's last action, so this enables or disables
    // both of its items.
    m_orderMenu->actions().last()->setEnabled(menu.priorStandings);
    QMenu* secondaryPrs = m_orderMenu->addMenu(QStringLiteral("Secondary Event PRS"));
    secondaryPrs->setEnabled(!menu.secondaryStandings.empty());
    for (const auto& [game, name] : menu.secondaryStandings)
        addOrderPair(secondaryPrs, name, [=, game = game](bool d) { choose(EntryOrder::PriorStandings, d, game); });
    addOrderPair(m_orderMenu, QStringLiteral("Flighted"), [=](bool d) { choose(EntryOrder::Flighted, d); });
    m_orderMenu->actions().last()->setEnabled(menu.flighted);
    addOrderPair(m_orderMenu, QStringLiteral("Flighted Prior Round Standings "),
                 [=](bool d) { choose(EntryOrder::FlightedPriorStandings, d); });
    m_orderMenu->actions().last()->setEnabled(menu.flightedPriorStandings);
    addOrderPair(m_orderMenu, QStringLiteral("Handicap"), [=](bool d) { choose(EntryOrder::Handicap, d); });
    addOrderPair(m_orderMenu, menu.nameCaption, [=](bool d) { choose(EntryOrder::Name, d); });
    const auto switches = roundSwitchItems(shape.rounds, shape.roundRobin);
    QMenu* switchMenu = m_orderMenu->addMenu(QStringLiteral("Switch Round Pairings"));
    switchMenu->setEnabled(!switches.empty());
    QMenu* from = nullptr;
    // Consecutive pairs with the same first round share one "Switch Round x with" submenu,
    // recognised by its round property.
    for (const auto& [x, y] : switches) {
        if (!from || from->property("round").toInt() != x) {
            from = switchMenu->addMenu(QStringLiteral("Switch Round %1 with").arg(x));
            from->setProperty("round", x);
        }
        from->addAction(QStringLiteral("Round %1").arg(y), [this, x = x, y = y] { askSwitchRounds(x, y); });
    }
    // Kept so that applyButtons can enable or disable the spread item.
    m_spreadItem = m_orderMenu->addAction(QStringLiteral("Multi-Round Pairing Spread"), this, &TTTFrm::startSpread);
    m_spreadItem->setObjectName(QStringLiteral("SpreadItem"));
    refreshTree();
}

void TTTFrm::readControls()
{
    // The constructor builds the controls before the session exists, and showSetup loads them
    // under m_loading; edits in both cases are dropped.
    if (m_loading || !m_session)
        return;
    // Every control is read into the set-up within one change, so the session gets the whole
    // set-up at once.
    m_session->changeSetup([this](TeeTimeSetup& s) {
        for (int g = 0; g < kStartGroups; ++g) {
            const GroupControls& c = m_groups[std::size_t(g)];
            StartGroupSetup& group = s.groups[std::size_t(g)];
            group.startHole = c.startHole->value();
            group.firstTime = c.firstTime->time();
            group.gap = c.gap->value();
            group.addOn = c.addOn->value();
            if (c.teams)
                group.teams = c.teams->value();
            if (c.used)
                group.used = c.used->isChecked();
        }
        s.shotgun = m_shotgun->isChecked();
        s.forward = m_direction->checkedId() == 1;
        // checkedId is -1 while no button is checked, and that becomes letter A (0).
        s.startingTee = std::max(0, m_startingTee->checkedId());
        for (int h = 0; h < 18; ++h) {
            s.oddGrid[std::size_t(h)] = std::max(0, m_oddHoles[std::size_t(h)]->checkedId());
            s.evenGrid[std::size_t(h)] = std::max(0, m_evenHoles[std::size_t(h)]->checkedId());
        }
    });
    showSetup(); // the set-up may have followed the edit further
    refreshTree();
}

void TTTFrm::refreshTree()
{
    if (!m_session)
        return;
    const PairingTree& tree = m_session->tree();
    const bool shotgun = m_session->setup().shotgun;
    auto* delegate = static_cast<PairingDelegate*>(m_tree->itemDelegate());
    delegate->xsome = m_session->setup().xsome;
    // The tree is rebuilt under m_loading, so clearing it and setting the current item select
    // nothing in the session.
    m_loading = true;
    m_tree->clear();
    int position = 0;
    QTreeWidgetItem* selected = nullptr;
    // Each team becomes a top-level item with its flight and walker images, and its members become
    // child items.
    for (int t = 0; t < tree.teamCount(); ++t) {
        const PairingTeam& team = tree.teams()[std::size_t(t)];
        auto* item = new QTreeWidgetItem(m_tree, {teamNodeText(team.record, shotgun)});
        // Positions count every node in tree order, members included: a team of three at the top
        // takes 0 and its members 1 and 2, so the next team takes 3.
        item->setData(0, NodePositionRole, position++);
        item->setData(0, TeamIndexRole, t);
        item->setData(0, FlightImageRole, team.image);
        item->setData(0, WalkerImageRole, team.stateImage);
        for (const TTObj& member : team.members) {
            auto* child = new QTreeWidgetItem(item, {memberNodeText(member)});
            child->setData(0, NodePositionRole, position++);
            child->setData(0, TeamIndexRole, t);
        }
        // The session's selected team becomes current again once its item exists.
        if (t == m_session->selected())
            selected = item;
    }
    m_tree->expandAll();
    if (selected)
        m_tree->setCurrentItem(selected);
    m_loading = false;
    // The slots' own controls show what the set-up implies.
    const TeeSheetControls shown = m_session->controls(m_fullView->isChecked(), tickedTeams());
    for (const GroupControls& c : m_groups) {
        c.gap->setVisible(shown.gapsShown);
        c.addOn->setVisible(shown.gapsShown);
    }
    // Gap labels are not kept as members, so they are found by their name prefix.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QStringLiteral("GapLabel"))
            || label->objectName().startsWith(QStringLiteral("AltLabel")))
            label->setVisible(shown.gapsShown);
    for (int t = 0; t < 3; ++t) {
        m_startingTee->button(t)->setEnabled(shown.startingTeeEnabled[std::size_t(t)]);
        m_startingTee->button(t)->setVisible(shown.startingTeeShown);
    }
    // The set-up's starting tee is checked again after its buttons were enabled or hidden.
    m_startingTee->button(m_session->setup().startingTee)->setChecked(true);
    findChild<QLabel*>(QStringLiteral("StartingTeeLabel"))->setVisible(shown.startingTeeShown);
    m_gridPages->setVisible(shown.gridsShown);
    m_directionPanel->setVisible(shown.directionShown);
    m_gridPages->setTabVisible(1, shown.evenGridTab);
    // Groups 3 and 4 always have a used tick, so these pointers are set.
    m_groups[2].used->setEnabled(shown.thirdGroupEnabled);
    m_groups[3].used->setEnabled(shown.fourthGroupEnabled);
    m_nineSide->setVisible(shown.nineSideShown);
    m_xsomes->setVisible(shown.xsomeChoiceShown);
    m_fourSomes->setVisible(shown.fourSomesLabelShown);
    applyButtons(shown);
}

int TTTFrm::tickedTeams() const
{
    // Only team lines are checkable; member lines carry no check state and count as unchecked.
    int ticked = 0;
    for (int k = 0; k < m_fullList->count(); ++k)
        ticked += m_fullList->item(k)->checkState() == Qt::Checked;
    return ticked;
}

void TTTFrm::refreshButtons()
{
    applyButtons(m_session->controls(m_fullView->isChecked(), tickedTeams()));
}

void TTTFrm::applyButtons(const TeeSheetControls& shown)
{
    // Captions come from the session's move buttons; visibility and enabling come from the
    // controls passed in.
    const MoveButtons moves = m_session->moveButtons();
    m_up->setText(moves.teamCaption);
    m_down->setText(moves.teamCaption);
    m_upSome->setText(moves.xsomeCaption);
    m_downSome->setText(moves.xsomeCaption);
    m_switchXsome->setText(moves.switchXsomeCaption);
    for (QPushButton* button : {m_up, m_down})
        button->setEnabled(shown.moveEnabled);
    for (QPushButton* button : {m_upSome, m_downSome}) {
        button->setVisible(shown.blockMovesShown);
        button->setEnabled(shown.blockMovesEnabled);
    }
    m_captainsOnly->setEnabled(shown.captainsOnlyEnabled);
    m_fullView->setEnabled(shown.fullViewEnabled);
    m_order->setEnabled(shown.orderEnabled);
    m_undo->setEnabled(m_session->undoEnabled());
    m_spread->setVisible(shown.spreadShown);
    if (m_spreadItem)
        m_spreadItem->setEnabled(shown.spreadItemEnabled);
    m_switch->setEnabled(shown.switchEnabled);
    m_switchXsome->setEnabled(shown.switchXsomeEnabled);
    m_switchXsome->setVisible(shown.switchXsomeShown);
    // The round robin tab follows the session after every button update.
    if (m_roundRobinTab)
        m_roundRobinTab->followSession();
}

void TTTFrm::refreshFullList()
{
    m_fullList->clear();
    const PairingTree& tree = m_session->tree();
    const int xsome = std::max(1, m_session->setup().xsome);
    const QColor third = third_tone.isValid() ? third_tone : QColor(Qt::lightGray);
    int line = 0;
    for (int t = 0; t < tree.teamCount(); ++t) {
        const PairingTeam& team = tree.teams()[std::size_t(t)];
        auto* item = new QListWidgetItem(teamNodeText(team.record, m_session->setup().shotgun), m_fullList);
        // Team lines are checkable and carry their team's index for switchFull.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(TeamIndexRole, t);
        item->setBackground(line++ % (2 * xsome) < xsome ? third : QColor(Qt::white));
        if (m_captainsOnly->isChecked())
            continue;
        for (const TTObj& member : team.members) {
            auto* sub = new QListWidgetItem(QString(12, QLatin1Char(' ')) + member.name, m_fullList);
            // Member lines can be neither clicked nor ticked.
            sub->setFlags(Qt::NoItemFlags);
            sub->setBackground(line++ % (2 * xsome) < xsome ? third : QColor(Qt::white));
        }
    }
    refreshButtons();
}

void TTTFrm::showError(const QString& what, const QString& error)
{
    context().showError(what + QStringLiteral(":\n") + error);
}

bool TTTFrm::saveRound()
{
    // Saves the tee order; the print pages reach this through their saveRound callback.
    QString error;
    if (m_session->save(OrderSave::TeeOrder, &error))
        return true;
    showError(QStringLiteral("Round %1 could not be saved").arg(m_session->round()), error);
    return false;
}

void TTTFrm::TabC1Change(int tab)
{
    const int round = tab + 1;
    QString error;
    // Before the screen is first shown the round is only opened. After that, changeRound saves the
    // current round and may report a failed save or a failed read.
    const auto change = m_onceactive ? m_session->changeRound(round, m_priorSettings->isChecked(), &error)
                        : m_session->openRound(round, &error, m_priorSettings->isChecked())
                            ? TeeSheetSession::RoundChange::Opened
                            : TeeSheetSession::RoundChange::ReadFailed;
    // A failed save keeps the current round: the tab goes back to it and nothing is redrawn.
    if (change == TeeSheetSession::RoundChange::SaveFailed) {
        showError(QStringLiteral("Round %1 could not be saved").arg(m_session->round()), error);
        m_loading = true;
        m_rounds->setCurrentIndex(m_session->round() - 1);
        m_loading = false;
        return;
    }
    // A negative course means none is chosen for the round; the round is shown all the same.
    if (m_session->shape().courses[std::size_t(std::clamp(round, 1, kRoundCount) - 1)] < 0)
        context().inform(QStringLiteral("Round %1 has no course chosen: choose it on the tournament screen.").arg(round));
    // A failed read is reported, but the round is still shown.
    if (change == TeeSheetSession::RoundChange::ReadFailed)
        showError(QStringLiteral("The pairings of round %1 could not be read").arg(round), error);
    showRound();
}

void TTTFrm::chooseOrder(const OrderChoice& choice)
{
    QString error;
    if (!m_session->applyOrder(choice, &error))
        showError(QStringLiteral("The pairings could not be ordered"), error);
    // The tree is redrawn even when ordering failed.
    refreshTree();
}

void TTTFrm::toggleFullView(bool on)
{
    // The tree and the checklist share one place; while the list is shown, the round tabs and
    // print-outs are locked.
    m_tree->setVisible(!on);
    m_fullList->setVisible(on);
    m_rounds->setEnabled(!on);
    m_prints->setEnabled(!on);
    m_captainsOnly->setEnabled(!on);
    // Switch shows only with the list, where the ticks it needs exist.
    m_switch->setVisible(on);
    if (on)
        refreshFullList();
    else
        refreshTree();
}

void TTTFrm::switchFull(bool wholeSlots)
{
    std::vector<int> ticked;
    for (int k = 0; k < m_fullList->count(); ++k)
        if (m_fullList->item(k)->checkState() == Qt::Checked)
            ticked.push_back(m_fullList->item(k)->data(TeamIndexRole).toInt());
    // Exactly two ticked teams are needed; the ticks go when the list is rebuilt.
    if (ticked.size() != 2)
        return;
    // wholeSlots exchanges the teams of the two slots; otherwise only the two ticked teams change
    // places.
    if (wholeSlots)
        m_session->switchSlots(ticked[0], ticked[1]);
    else
        m_session->switchTeams(ticked[0], ticked[1]);
    refreshFullList();
}

void TTTFrm::askSwitchRounds(int x, int y)
{
    // Nothing changes without a yes.
    if (!context().askYesNo(roundSwitchQuestion(x, y)))
        return;
    QString error;
    if (!m_session->switchRounds(x, y, &error))
        showError(QStringLiteral("The pairings of rounds %1 and %2 could not be switched").arg(x).arg(y), error);
    refreshTree();
}

void TTTFrm::startSpread()
{
    const TeeSheetSession::SpreadStart start = m_session->spreadStart();
    // The session decides whether the spread is not offered, refused with a message, failed on
    // reading round 1, or to be confirmed with its question.
    switch (start.kind) {
    case TeeSheetSession::SpreadStart::Kind::NotOffered:
        return;
    case TeeSheetSession::SpreadStart::Kind::ReadFailed:
        showError(QStringLiteral("The teams of round 1 could not be read"), start.text);
        return;
    case TeeSheetSession::SpreadStart::Kind::Refused:
        context().inform(start.text);
        return;
    case TeeSheetSession::SpreadStart::Kind::Ask:
        break;
    }
    if (!context().askYesNo(start.text))
        return;
    const bool leagueNight = m_session->shape().leagueNight;
    QString error;
    if (!m_session->runSpread(&error))
        showError(QStringLiteral("The pairings could not be spread"), error);
    // The spread may leave the session on another round, so the tab follows it under m_loading.
    m_loading = true;
    m_rounds->setCurrentIndex(m_session->round() - 1);
    m_loading = false;
    showRound();
    if (leagueNight) { // the season just made, on the "League Schd." tab, also when the tab was shown already
        if (m_pages->currentIndex() == kRoundRobinPage)
            m_roundRobinTab->showSchedule();
        else
            m_pages->setCurrentIndex(kRoundRobinPage);
    }
}

void TTTFrm::back()
{
    // Back steps out one level at a time: the full view first, then any page other than Set Up,
    // and only then the screen.
    if (m_fullView->isChecked()) {
        m_fullView->setChecked(false);
        return;
    }
    if (m_pages->currentIndex() != 0) {
        m_pages->setCurrentIndex(0);
        return;
    }
    close();
}

void TTTFrm::pageChanged(int page)
{
    QString error;
    const int from = m_onceactive ? m_page : page; // nothing is saved while the screen is being built
    // changePage may save the round when leaving a page. On failure the tab is put back, which
    // runs this handler again with m_page on both sides.
    if (!m_session->changePage(from, page, &error)) {
        showError(QStringLiteral("Round %1 could not be saved").arg(m_session->round()), error);
        m_pages->setCurrentIndex(m_page); // back to Set Up, where the moves still are
        return;
    }
    m_page = page;
    // Pages other than Set Up are handed to the print pages when opened.
    if (page != 0 && m_printPages)
        m_printPages->pageOpened(page);
    refreshButtons();
}

void TTTFrm::refillXsomes()
{
    // The x-some choices depend on team size and match box, so they are refilled under m_loading
    // and the set-up is shown again.
    const int ppt = m_session->shape().playersPerTeam;
    const bool matches = m_session->matchBox();
    m_loading = true;
    m_xsomes->clear();
    m_xsomes->addItems(xsomeChoices(ppt, matches));
    m_xsomes->setCurrentIndex(xsomeChoiceIndex(ppt, matches, m_session->setup().xsome));
    m_loading = false;
    showSetup();
}

void TTTFrm::closeEvent(QCloseEvent* event)
{
    QString error;
    // Nothing is saved before the first show; a failed save keeps the window open.
    if (m_onceactive && !m_session->saveAtClose(&error)) {
        showError(QStringLiteral("Round %1 could not be saved").arg(m_session->round()), error);
        event->ignore();
        return;
    }
    // The print pages' settings, and the session's gap time and rr9 value, go into the settings
    // only when the print pages exist, which is when a tournament was open.
    if (m_printPages) {
        m_printPages->storeSettings();
        context().settings().gaptime = m_session->gaptimeAtClose();
        context().settings().rr9 = m_session->rr9AtClose();
    }
    if (m_roundRobinTab && m_onceactive)
        m_roundRobinTab->closing();
    event->accept();
    // The screen frees itself once closed.
    deleteLater();
}

void registerTeeSheetScreens()
{
    // Registers the card, card back and sign reports, then the screen's factory.
    teesheet::registerCardReports();
    teesheet::registerCardBackEditor();
    teesheet::registerSignReports();
    registerTournamentScreen(TournamentScreen::TeeSheet, [](ScreenContext& context, int round) {
        // A round of 1 or more is written to the tournament's ttrndno, which the constructor reads
        // to pick the round it opens.
        if (CurrentTournament* tournament = context.currentTournament())
            if (round >= 1)
                tournament->fields().ttrndno = round;
        auto* screen = new TTTFrm(context, context.window());
        // A host screen takes the new screen when one is set; otherwise it shows as its own
        // window.
        if (context.onHostScreen)
            context.onHostScreen(screen);
        else
            screen->show();
    });
}

} // namespace pinvale

#include "moc_TTTFrm.cpp"
